#include "testinstallation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        if (!QFile::copy(file, target))
            return false;
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

} // namespace

QString TestInstallation::sourceDir() { return QStringLiteral(ZANDREL_SOURCE_DIR); }
QString TestInstallation::builtInstallationDir() { return QStringLiteral(ZANDREL_INSTALL_DIR); }

TestInstallation::TestInstallation(bool withDatabase)
{
    if (!m_dir.isValid())
        return;
    const QString root = m_dir.path();
    bool ok = copyTree(sourceDir() + QStringLiteral("/data/init"), root + QStringLiteral("/init"))
            && copyTree(sourceDir() + QStringLiteral("/data/images"), root + QStringLiteral("/images"))
            && copyTree(builtInstallationDir() + QStringLiteral("/qm"), root + QStringLiteral("/qm"));
    QDir(root).mkpath(QStringLiteral("log"));
    QDir(root).mkpath(QStringLiteral("tmp"));
    QDir(root).mkpath(QStringLiteral("database"));
    if (withDatabase) {
        ok = ok && QFile::copy(builtInstallationDir() + QStringLiteral("/database/zandrel.db"),
                               root + QStringLiteral("/database/zandrel.db"));
        QFile(root + QStringLiteral("/database/zandrel.db")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    m_previous = QDir::currentPath();
    m_valid = ok && QDir::setCurrent(root);
}

TestInstallation::~TestInstallation()
{
    if (!m_previous.isEmpty())
        QDir::setCurrent(m_previous);
}

bool TestInstallation::writeFile(const QString &relative, const QByteArray &bytes) const
{
    QFile file(m_dir.filePath(relative));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

QByteArray TestInstallation::readFile(const QString &relative) const
{
    QFile file(m_dir.filePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
