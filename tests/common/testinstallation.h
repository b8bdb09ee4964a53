#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh installation folder for one test: init/ and images/ from the
// source tree, the built database and translations, empty log/ and tmp/.
// The constructor makes it the working directory; the destructor goes back.
class TestInstallation
{
public:
    explicit TestInstallation(bool withDatabase = true);
    ~TestInstallation();

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }
    bool isValid() const { return m_valid; }

    // Writes a file of the installation (relative path) with the given bytes.
    bool writeFile(const QString &relative, const QByteArray &bytes) const;
    QByteArray readFile(const QString &relative) const;

    static QString sourceDir();
    static QString builtInstallationDir();

private:
    QTemporaryDir m_dir;
    QString m_previous;
    bool m_valid = false;
};
