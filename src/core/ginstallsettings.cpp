#include "ginstallsettings.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>

namespace {

QString g_path = QStringLiteral("./init/csInstall.conf");

const char kHashKey[] = "Login/PasswordHash";
const char kSaltKey[] = "Login/PasswordSalt";
constexpr int kIterations = 20000;
constexpr int kKeyLength = 32;

QByteArray derive(const QString &password, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                              password.toUtf8(), salt,
                                              kIterations, kKeyLength);
}

// Constant-time comparison, so that the time taken tells nothing of the hash.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

QByteArray fixedLength(const QString &text, const QString &fallback, int length)
{
    QByteArray bytes = text.toLatin1();
    if (bytes.size() != length)
        bytes = fallback.toLatin1();
    return bytes;
}

} // namespace

QString GInstallSettings::filePath() { return g_path; }

QString GInstallSettings::value(const QString &key, const QString &fallback)
{
    QSettings settings(g_path, QSettings::IniFormat);
    return settings.value(key, fallback).toString();
}

bool GInstallSettings::hasLoginPassword()
{
    return !value(QLatin1String(kHashKey), QString()).isEmpty();
}

bool GInstallSettings::checkLoginPassword(const QString &password)
{
    const QByteArray hash = QByteArray::fromHex(value(QLatin1String(kHashKey), QString()).toLatin1());
    if (hash.isEmpty())
        return password.isEmpty();
    const QByteArray salt = QByteArray::fromHex(value(QLatin1String(kSaltKey), QString()).toLatin1());
    return sameBytes(derive(password, salt), hash);
}

bool GInstallSettings::setLoginPassword(const QString &password)
{
    QSettings settings(g_path, QSettings::IniFormat);
    if (password.isEmpty()) {
        settings.remove(QLatin1String(kHashKey));
        settings.remove(QLatin1String(kSaltKey));
    } else {
        QByteArray salt(16, Qt::Uninitialized);
        QRandomGenerator::system()->generate(salt.begin(), salt.end());
        settings.setValue(QLatin1String(kSaltKey), QString::fromLatin1(salt.toHex()));
        settings.setValue(QLatin1String(kHashKey), QString::fromLatin1(derive(password, salt).toHex()));
    }
    settings.sync();
    return settings.status() == QSettings::NoError;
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

int GInstallSettings::imageChecksumAddend()
{
    bool ok = false;
    const int addend = value(QStringLiteral("Image/ChecksumAddend"), QStringLiteral("7")).toInt(&ok);
    return ok ? (addend & 0xFF) : 7;
}
