/*
 * Turns outside text into file names and image paths that stay in their folder, and finds the
 * reason when a write fails. safeFileName filters a name character by character and shortens it by
 * its UTF-8 length, adding part of a hash where the name alone would not do. confinedImagePath
 * compares cleaned absolute paths. The failure functions look at the file system after the event,
 * from the folder down to the free space, and fall back on the system's text.
 */
#include "gfilenames.h"

#include "gtextdirection.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QStorageInfo>

namespace {

// Characters a file name leaves out: controls, line and paragraph
// separators, lone surrogates, and the format characters, among them the
// direction marks, embeddings, overrides and isolates. The joiners stay: Persian
// spelling needs the zero-width non-joiner.
bool leftOut(char32_t c)
{
    // Both code points belong to the category Other_Format, so they must be let through before the
    // switch drops them.
    if (c == 0x200C || c == 0x200D)
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// The list is the same on each system, so a name gives the same file name wherever the program
// runs.
bool replaced(char32_t c)
{
    switch (c) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return true;
    default:
        return false;
    }
}

// The longest beginning of text whose UTF-8 form takes at most bytes bytes;
// a character is never split.
QString cutToBytes(const QString &text, int bytes)
{
    const QList<uint> codes = text.toUcs4();
    QString out;
    int used = 0;
    for (const uint c : codes) {
        const int size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        // Stops at the first character that does not fit instead of trying shorter ones behind it.
        // Two ASCII letters and two Persian ones, cut to 5 bytes, use 1 + 1 + 2 = 4; the last
        // letter would make 6 and is left out.
        if (used + size > bytes)
            break;
        used += size;
        out += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    }
    return out;
}

} // namespace

QString safeFileName(const QString &name, int extraBytes)
{
    QString result;
    result.reserve(name.size());
    // Goes by code points, so that a character stored as a surrogate pair is judged and copied
    // whole.
    for (const uint c : name.toUcs4()) {
        if (leftOut(c))
            continue;
        if (replaced(c))
            result += QLatin1Char('_');
        else
            result += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    }
    // Must follow the loop: two dots with a direction mark between them only become ".." once the
    // mark is gone. Three dots give "__.".
    result.replace(QLatin1String(".."), QLatin1String("__"));
    result = result.trimmed();
    // The hash is taken from the name as given, not from the filtered result, so long names that
    // differ only in replaced characters still end differently.
    const QString tail = QLatin1Char('~')
            + QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    // Names with nothing left of them stay apart from each other and from "_".
    if (result.isEmpty() || result == QLatin1String("."))
        return QLatin1Char('_') + tail;

    // With 20 extra bytes the budget is 235, and a longer name is cut to 226 bytes plus the 9 of
    // the tail. The floor of 16 leaves 7 bytes for the name when extraBytes is very large; the
    // total may then pass the limit.
    const int budget = qMax(16, kMaxFileNameBytes - extraBytes);
    if (result.toUtf8().size() <= budget)
        return result;
    // The cut can fall just behind a blank, so the beginning is trimmed again before the tail is
    // joined to it.
    return cutToBytes(result, budget - int(tail.size())).trimmed() + tail;
}

QString confinedImagePath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QDir work = QDir::current();
    const QString images = QDir::cleanPath(work.absoluteFilePath(QStringLiteral("images")));
    // Backslashes are turned first so that cleanPath sees them as separators and resolves any ".."
    // before the comparison: "images\..\a.png" ends up outside the folder and is refused.
    const QString absolute = QDir::cleanPath(work.absoluteFilePath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))));
    // The slash belongs to the test; without it a folder "images2" would pass. The images folder
    // itself gives the empty text too.
    if (!absolute.startsWith(images + QLatin1Char('/')))
        return QString();
    return QStringLiteral("./") + work.relativeFilePath(absolute);
}

QString shownPath(const QString &path)
{
    return leftToRight(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

QString writeFailureCause(const QString &path, const QString &systemText)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // isDir is false both for a missing folder and for a file in its place; exists() tells the two
    // apart for the message.
    if (!folder.isDir())
        return (folder.exists() ? QCoreApplication::translate("GFileNames", "%1 is no folder")
                                : QCoreApplication::translate("GFileNames", "the folder %1 does not exist"))
                .arg(shownPath(folder.filePath()));
    if (file.isDir())
        return QCoreApplication::translate("GFileNames", "a folder of that name is in the way");
    if (file.fileName().toUtf8().size() > kMaxFileNameBytes)
        return QCoreApplication::translate("GFileNames", "the file name is too long");
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return QCoreApplication::translate("GFileNames", "there is no right to write it");
    // Asked of the folder, because the file itself may not exist after the failed write.
    const QStorageInfo storage(folder.absoluteFilePath());
    // A write that failed on a disk with next to nothing free failed for that.
    if (storage.isValid() && storage.bytesAvailable() < 1024 * 1024)
        return QCoreApplication::translate("GFileNames", "the disk is full");
    return systemText;
}

QString besideFileFailureCause(const QString &path, const QString &systemText)
{
    if (QFileInfo(path).isDir())
        return QCoreApplication::translate("GFileNames", "the folder %1 is in the way").arg(shownPath(path));
    return writeFailureCause(path, systemText);
}

bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        // A write of 0 bytes counts as a failure too; otherwise the loop would repeat the same
        // request without end. With no bytes to write, the loop is skipped and the result is true.
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}
