#pragma once

#include <QByteArray>
#include <QString>

// Settings of the installation that are kept apart from csSysParam.conf because
// they are secrets: the login password (as a salted hash), the maintenance
// access words, the RTU's clear-database word and the configuration-image
// checksum addend. Stored in init/csInstall.conf; never logged.
class GInstallSettings
{
public:
    static QString filePath();

    // Login: with no password set, only the empty password is accepted.
    static bool hasLoginPassword();
    static bool checkLoginPassword(const QString &password);
    static bool setLoginPassword(const QString &password);   // empty clears it

    static QByteArray accessWordA();      // 6 characters
    static QByteArray accessWordB();      // 6 characters
    static QByteArray clearDatabaseWord(); // 12 characters
    static int imageChecksumAddend();

private:
    static QString value(const QString &key, const QString &fallback);
};
