/*
 * Keeps the installation's secrets in one INI file and reads it by two routes. The login part is
 * parsed line by line into a LoginSection, afresh at each query, so that an edit on disk counts at
 * the next call; the other values go through QSettings and fall back when absent or malformed.
 * Setting a password rewrites the file as plain lines and hashes with the same function that the
 * login check uses, so both sides must keep the same parameters.
 */
#include "ginstallsettings.h"

#include "gfilenames.h"
#include "gtextdirection.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>

namespace {

// Relative, so it is resolved against the working directory of the process at each access.
QString g_path = QStringLiteral("./init/csInstall.conf");

// The count is not stored in the file: with another value here, the hashes already stored no
// longer match their passwords. The two lengths below are in bytes; the file holds them as 64 and
// 32 hex digits.
constexpr int kIterations = 20000;
constexpr int kKeyLength = 32;
constexpr int kSaltLength = 16;
const char kByteOrderMark[] = "\xEF\xBB\xBF";

QByteArray derive(const QString &password, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                              password.toUtf8(), salt,
                                              kIterations, kKeyLength);
}

// Constant-time comparison, so that the time taken tells nothing of the hash.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // This early return depends on the lengths alone; the login check compares two keys of 32
    // bytes.
    if (a.size() != b.size())
        return false;
    // Differing bits gather here and no later pair can clear them: 0x41 against 0x43 leaves 0x02
    // to the end. The loop must not stop at the first difference.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

// A text of the wrong length is replaced whole, neither padded nor cut: five characters where six
// are wanted give the fallback. The fallback's own length is not checked, so the caller passes one
// that fits.
QByteArray fixedLength(const QString &text, const QString &fallback, int length)
{
    QByteArray bytes = text.toLatin1();
    if (bytes.size() != length)
        bytes = fallback.toLatin1();
    return bytes;
}

} // namespace

QString GInstallSettings::filePath() { return g_path; }

// The part of the key before the slash names the INI section, the rest the entry in it.
QString GInstallSettings::value(const QString &key, const QString &fallback)
{
    QSettings settings(g_path, QSettings::IniFormat);
    return settings.value(key, fallback).toString();
}

namespace {

// Starts as Unusable, so a reader that returns early with just a problem text refuses the login.
// Hash and salt are filled only together with PasswordSet.
struct LoginSection
{
    GInstallSettings::LoginState state = GInstallSettings::Unusable;
    QString problem;
    QByteArray hash;
    QByteArray salt;
};

bool isHexOfLength(const QString &text, int bytes)
{
    // The pattern also matches an empty text; the length test is what rejects it.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]*$"));
    return text.size() == 2 * bytes && hex.match(text).hasMatch();
}

QString problemText(const char *text)
{
    return QCoreApplication::translate("GInstallSettings", text);
}

// Reads the [Login] section. The file is read line by line rather than through
// QSettings so that a damaged file is told from one that sets no password.
LoginSection readLoginSection()
{
    LoginSection login;
    QFile file(g_path);
    if (!file.exists()) {
        login.problem = problemText(QT_TRANSLATE_NOOP("GInstallSettings", "The file is missing."));
        return login;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        login.problem = problemText(QT_TRANSLATE_NOOP("GInstallSettings", "The file cannot be read."));
        return login;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Blank lines leave this true, while a comment line clears it: a file of comments alone is
    // reported as having no [Login] section, not as empty.
    bool empty = true;
    bool inLogin = false;
    bool sawLogin = false;
    QString hashText;
    QString saltText;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = QString::fromUtf8(lines.at(i)).trimmed();
        if (i == 0 && line.startsWith(QChar(0xFEFF)))   // a byte-order mark that an editor added
            line = line.mid(1).trimmed();
        if (line.isEmpty())
            continue;
        empty = false;
        if (line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // The match is exact, case included; any other section line ends the login part. A
            // repeated [Login] is read too, and its later values win.
            inLogin = line == QLatin1String("[Login]");
            sawLogin = sawLogin || inLogin;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // Covers both a missing equals sign (-1) and a missing key (0). The test comes before the
        // section is looked at, so a bad line in any section makes the file unusable.
        if (equals <= 0) {
            login.problem = problemText(QT_TRANSLATE_NOOP("GInstallSettings", "Line %1 is no setting.")).arg(isolated(i + 1));
            return login;
        }
        if (!inLogin)
            continue;
        const QString key = line.left(equals).trimmed();
        if (key == QLatin1String("PasswordHash"))
            hashText = line.mid(equals + 1).trimmed();
        else if (key == QLatin1String("PasswordSalt"))
            saltText = line.mid(equals + 1).trimmed();
    }
    if (empty) {
        login.problem = problemText(QT_TRANSLATE_NOOP("GInstallSettings", "The file is empty."));
        return login;
    }
    if (!sawLogin) {
        login.problem = problemText(QT_TRANSLATE_NOOP("GInstallSettings", "The file has no [Login] section."));
        return login;
    }
    // Without a hash there is no password, whatever the salt says; this is reached only when the
    // section was seen.
    if (hashText.isEmpty()) {
        login.state = GInstallSettings::NoPassword;
        return login;
    }
    // Has to precede the decoding below, because fromHex skips characters that are no hex digits
    // instead of failing.
    if (!isHexOfLength(hashText, kKeyLength) || !isHexOfLength(saltText, kSaltLength)) {
        login.problem = problemText(QT_TRANSLATE_NOOP("GInstallSettings", "The password hash is damaged."));
        return login;
    }
    login.state = GInstallSettings::PasswordSet;
    login.hash = QByteArray::fromHex(hashText.toLatin1());
    login.salt = QByteArray::fromHex(saltText.toLatin1());
    return login;
}

} // namespace

// Overwrites *problem in every case; it is left empty unless the state is Unusable.
GInstallSettings::LoginState GInstallSettings::loginState(QString *problem)
{
    const LoginSection login = readLoginSection();
    if (problem)
        *problem = login.problem;
    return login.state;
}

// True for an unusable file as well, so that damage is not taken for an installation without a
// password.
bool GInstallSettings::hasLoginPassword()
{
    return loginState() != NoPassword;
}

bool GInstallSettings::checkLoginPassword(const QString &password)
{
    const LoginSection login = readLoginSection();
    switch (login.state) {
    case NoPassword:
        return password.isEmpty();
    case PasswordSet:
        // The stored hash cannot be turned back, so the entered password is hashed with the stored
        // salt and the results are compared.
        return sameBytes(derive(password, login.salt), login.hash);
    case Unusable:
        break;
    }
    return false;
}

bool GInstallSettings::setLoginPassword(const QString &password)
{
    // The lines of the file as they are, so that comments and other sections
    // survive; a missing file starts empty.
    QList<QByteArray> lines;
    QByteArray lineEnd("\n");
    {
        // The inner block closes this file before the new one replaces it; Windows does not
        // replace a file that is still open.
        QFile file(g_path);
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray bytes = file.readAll();
            // A single CRLF decides the line end of the whole rewritten file.
            if (bytes.contains("\r\n"))
                lineEnd = "\r\n";
            lines = bytes.split('\n');
            for (QByteArray &line : lines) {
                if (line.endsWith('\r'))
                    line.chop(1);
            }
            // "a\nb\n" splits into "a", "b" and an empty piece. Kept, that piece would add a blank
            // line at every save, since each line gets its line end back when written.
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
        }
    }

    // Stays empty for an empty password, which leaves [Login] without a hash and so reads back as
    // NoPassword.
    QList<QByteArray> settings;
    if (!password.isEmpty()) {
        // Left uninitialized because the generator fills every byte next. A new salt each time
        // gives the same password a different hash.
        QByteArray salt(kSaltLength, Qt::Uninitialized);
        QRandomGenerator::system()->generate(salt.begin(), salt.end());
        settings << QByteArray("PasswordHash=") + derive(password, salt).toHex()
                 << QByteArray("PasswordSalt=") + salt.toHex();
    }

    // Drop the old hash and salt of [Login] and put the new ones right after
    // its section line; a file without the section gets one at its end.
    QList<QByteArray> out;
    bool inLogin = false;
    // Only the first [Login] receives the new lines, but old entries are dropped from every one; a
    // leftover in a later section would win when the file is read.
    bool placed = false;
    for (const QByteArray &line : std::as_const(lines)) {
        QByteArray trimmed = line.trimmed();
        // The mark is cut from the working copy only; the line itself is written back with it.
        if (trimmed.startsWith(kByteOrderMark))
            trimmed = trimmed.mid(3).trimmed();
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            inLogin = trimmed == "[Login]";
            out << line;
            if (inLogin && !placed) {
                out << settings;
                placed = true;
            }
            continue;
        }
        if (inLogin) {
            // The whole key is compared, so a commented-out ";PasswordHash=" line is kept.
            const QByteArray key = trimmed.left(trimmed.indexOf('=')).trimmed();
            if (trimmed.contains('=') && (key == "PasswordHash" || key == "PasswordSalt"))
                continue;
        }
        out << line;
    }
    if (!placed) {
        if (!out.isEmpty() && !out.last().trimmed().isEmpty())
            out << QByteArray();
        out << QByteArray("[Login]") << settings;
    }

    // The bytes go to a temporary file that takes the old one's place at commit; a failure before
    // that leaves the old file as it was.
    QSaveFile file(g_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Set before any content is written, so that the hash is not readable by others in the
    // meantime.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray bytes;
    for (const QByteArray &line : std::as_const(out))
        bytes += line + lineEnd;
    return writeAll(file, bytes) && file.commit()
            && QFile::setPermissions(g_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QByteArray GInstallSettings::accessWordA()
{
    return fixedLength(value(QStringLiteral("Maintenance/AccessWordA"), QString()),
                       QStringLiteral("QK=MWZ"), 6);
}

QByteArray GInstallSettings::accessWordB()
{
    return fixedLength(value(QStringLiteral("Maintenance/AccessWordB"), QString()),
                       QStringLiteral("QWMRYD"), 6);
}

QByteArray GInstallSettings::clearDatabaseWord()
{
    return fixedLength(value(QStringLiteral("Maintenance/ClearDatabaseWord"), QString()),
                       QStringLiteral("ERASE-RTU-DB"), 12);
}

// Text that is no integer gives 7; a number is reduced to its low byte, so 300 gives 44 and -1
// gives 255.
int GInstallSettings::imageChecksumAddend()
{
    bool ok = false;
    const int addend = value(QStringLiteral("Image/ChecksumAddend"), QStringLiteral("7")).toInt(&ok);
    return ok ? (addend & 0xFF) : 7;
}
