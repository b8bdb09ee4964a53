#pragma once

#include <QByteArray>
#include <QString>

// Settings of the installation that are kept apart from csSysParam.conf because
// they are secrets: the login password (as a salted hash), the maintenance
// access words, the RTU's clear-database word and the configuration-image
// checksum addend. Stored in init/csInstall.conf, readable by its owner only;
// never logged.
class GInstallSettings
{
public:
    static QString filePath();

    // What the file says of the login password. Unusable: the file is
    // missing, unreadable, empty or damaged (no [Login] section, a line that
    // is no setting, a hash or salt that is no hex text of its length); then
    // no password, not even the empty one, is accepted.
    enum LoginState { NoPassword, PasswordSet, Unusable };
    static LoginState loginState(QString *problem = nullptr);

    // Login: only a readable file that sets no password accepts the empty
    // password; with a password set only that password is accepted.
    static bool hasLoginPassword();
    static bool checkLoginPassword(const QString &password);
    // Sets the password (empty clears it) in the [Login] section, keeping the
    // file's other lines and comments; the file is written readable by its
    // owner only. False when the file exists but cannot be read, or cannot be
    // written.
    static bool setLoginPassword(const QString &password);

    static QByteArray accessWordA();      // 6 characters
    static QByteArray accessWordB();      // 6 characters
    static QByteArray clearDatabaseWord(); // 12 characters
    static int imageChecksumAddend();

private:
    static QString value(const QString &key, const QString &fallback);
};
