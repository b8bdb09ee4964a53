#include "gfilenames.h"

#include "gtextdirection.h"

#include <QDir>
#include <QFileInfo>

QString safeFileName(const QString &name)
{
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"')
            || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|')
            || c.category() == QChar::Other_Control) {
            result += QLatin1Char('_');
        } else {
            result += c;
        }
    }
    result.replace(QLatin1String(".."), QLatin1String("__"));
    result = result.trimmed();
    if (result.isEmpty() || result == QLatin1String("."))
        result = QStringLiteral("_");
    return result;
}

QString confinedImagePath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QDir work = QDir::current();
    const QString images = QDir::cleanPath(work.absoluteFilePath(QStringLiteral("images")));
    const QString absolute = QDir::cleanPath(work.absoluteFilePath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))));
    if (!absolute.startsWith(images + QLatin1Char('/')))
        return QString();
    return QStringLiteral("./") + work.relativeFilePath(absolute);
}

QString shownPath(const QString &path)
{
    return leftToRight(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}
