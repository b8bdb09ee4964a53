/*
 * Reads the program's UTF-8 definition and settings files and reports what is wrong with them. For
 * definition files, readConfSections makes one pass in which each wanted section follows its own
 * blocks, then splits the kept lines into fields; readConfSection asks it for a single name, and
 * keptConfSection puts a cache shared under a mutex in front of that. checkTableDefinitionFile
 * goes through a file separately, testing define lines with the same splitter and telling the
 * notices and the log. Settings files have no sections here: readSettingValues takes values by
 * line number, and readDbConnectionFile fills the connection from them.
 */
#include "gconfreader.h"

#include "glog.h"
#include "gfilenames.h"
#include "gnotice.h"
#include "gtextdirection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {

// Limits every reader of the definition syntax keeps to.
constexpr int kMaxDefineLines = 100;
constexpr int kMaxLinePiece = 4095;
// Damaged lines a notice names in its text; the rest are in its details, so
// that the box stays on the screen however damaged the file is.
constexpr int kShownDamagedLines = 10;
constexpr int kShownKeyLength = 40;

// The expression is a local static, built at the first call and shared afterwards, since it is
// matched against each line piece read.
const QRegularExpression &blockStart()
{
    static const QRegularExpression re(QStringLiteral("^\\s*\\["));
    return re;
}

const QRegularExpression &blankLine()
{
    static const QRegularExpression re(QStringLiteral("^\\s+$"));
    return re;
}

const QRegularExpression &defineLine()
{
    // Only the word at the start is tested, not the colon, so "define a@b" counts as a definition
    // line too.
    static const QRegularExpression re(QStringLiteral("^\\s*define"));
    return re;
}

// The fields of one definition line.
QStringList splitDefineFields(const QString &definition)
{
    static const QRegularExpression prefix(QStringLiteral("^\\s*define\\s*:\\s*"));
    static const QRegularExpression separator(QStringLiteral("\\s*@\\s*"));
    static const QRegularExpression trailing(QStringLiteral("\\s+$"));

    // Blanks at the end go first, then the prefix, then the blanks round each "@". "define: key @
    // Label " becomes "key@Label", then "key@Label@", and splits into "key", "Label" and an empty
    // field. Without a colon the prefix does not match, and the word "define" stays in the first
    // field.
    QString text = definition;
    text.remove(trailing);
    text.remove(prefix);
    text.replace(separator, QStringLiteral("@"));
    text += QLatin1Char('@');   // the end of the line is one more separator
    return text.split(QLatin1Char('@'));
}

} // namespace

namespace {

// The problem texts of the readers, naming the file.
QString fileProblem(const char *text, const QString &path, const QString &detail = QString())
{
    // QT_TRANSLATE_NOOP in the callers only marks a text for translation; the lookup happens here,
    // so the context must be the same in both places.
    const QString message = QCoreApplication::translate("GConfReader", text);
    return detail.isEmpty() ? message.arg(shownPath(path)) : message.arg(shownPath(path), detail);
}

} // namespace

bool readConfSection(const QString &path, const QString &section, QList<QStringList> &lines, QString *problem)
{
    QHash<QString, QList<QStringList>> found;
    if (!readConfSections(path, {section}, found, problem))
        return false;
    // An entry exists as soon as a header of that name opened a block, even with no lines in it,
    // so a missing entry means that the header was not found.
    if (!found.contains(section)) {
        if (problem)
            *problem = fileProblem(QT_TRANSLATE_NOOP("GConfReader", "The definition file %1 has no section [%2]: "
                                                                    "it is damaged or of another version."),
                                   path, isolated(section));
        return false;
    }
    const QList<QStringList> &kept = found[section];
    if (kept.isEmpty()) {
        // A section may be empty on purpose (a meter without setpoints).
        if (problem)
            problem->clear();
        return false;
    }
    // The lines are added behind what the caller's list already holds; on the false returns above
    // the list is untouched.
    lines.append(kept);
    return true;
}

bool readConfSections(const QString &path, const QStringList &sections, QHash<QString, QList<QStringList>> &lines,
                      QString *problem)
{
    // Gives back false, so that each failure can fill the problem and leave the function in one
    // statement.
    const auto fail = [problem, &path](const char *text, const QString &detail = QString()) {
        if (problem)
            *problem = fileProblem(text, path, detail);
        return false;
    };
    QFile file(path);
    if (!QFileInfo::exists(path))
        return fail(QT_TRANSLATE_NOOP("GConfReader", "The definition file %1 is missing."));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QT_TRANSLATE_NOOP("GConfReader", "The definition file %1 cannot be read (%2)."),
                    file.errorString());

    // Each section is read as if it were the only one: its own block state,
    // so that one section's block never hides another's header.
    struct Wanted
    {
        QRegularExpression header;
        bool inBlock = false;
        bool found = false;
        QStringList kept;
    };
    QList<Wanted> wanted;
    // The name is escaped, so a bracket or dot in it is matched as written. The closing bracket is
    // part of the pattern: "[Meter]" opens the section Meter and "[Meter2]" does not. Text after
    // the bracket is ignored.
    for (const QString &section : sections)
        wanted.append({QRegularExpression(QStringLiteral("^\\s*\\[") + QRegularExpression::escape(section)
                                          + QStringLiteral("\\]")),
                       false, false, {}});
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);

    bool anyText = false;
    while (!in.atEnd()) {
        QString whole = in.readLine();
        if (whole.endsWith(QLatin1Char('\r')))
            whole.chop(1);
        // Text anywhere counts, inside a section or not, so only a file of nothing but blanks is
        // reported as empty.
        anyText = anyText || !whole.trimmed().isEmpty();
        // A longer line is read in pieces, each taken as a line of its own.
        for (qsizetype at = 0; at == 0 || at < whole.size(); at += kMaxLinePiece) {
            // A line of 5000 characters gives pieces of 4095 and 905. The second is dropped unless
            // it happens to begin like a header or a definition itself. An empty line still passes
            // once, through the test for at == 0, and matches nothing.
            const QString line = whole.mid(at, kMaxLinePiece);
            // A leading "[" is enough to end a block, whether or not a wanted name follows it.
            if (blockStart().match(line).hasMatch()) {
                for (Wanted &section : wanted) {
                    // The line that ends a block is not tested as an opening:
                    // a block of the same name right after it is not read.
                    if (section.inBlock) {
                        // With three headers [A] in a row, the first opens the block, the second
                        // only closes it and the third opens it again. When [B] follows [A], the
                        // same line closes A and opens B, because each section keeps its own
                        // state.
                        section.inBlock = false;
                        continue;
                    }
                    section.inBlock = section.header.match(line).hasMatch();
                    // Once set, this stays set after the block ends; it tells a section without
                    // lines from one that is absent.
                    section.found = section.found || section.inBlock;
                }
                continue;
            }
            if (blankLine().match(line).hasMatch() || !defineLine().match(line).hasMatch())
                continue;
            for (Wanted &section : wanted) {
                // The list belongs to the section and not to one block, so the limit counts the
                // lines of its blocks together; further lines are dropped without a message.
                if (section.inBlock && section.kept.size() < kMaxDefineLines)
                    section.kept << line;
            }
        }
    }
    file.close();

    if (!anyText)
        return fail(QT_TRANSLATE_NOOP("GConfReader", "The definition file %1 is empty."));
    // wanted was filled in the order of sections, so the same index names the same section in
    // both. A name asked for twice gets its lines twice in its one entry.
    for (int i = 0; i < sections.size(); ++i) {
        if (!wanted.at(i).found)
            continue;
        // The index operator creates the entry even when no line follows, which is how a section
        // without lines shows up as found.
        QList<QStringList> &section = lines[sections.at(i)];
        for (const QString &line : std::as_const(wanted.at(i).kept))
            section.append(splitDefineFields(line));
    }
    return true;
}

namespace {

// A section read, and the file as it was when it was read.
struct KeptSection
{
    QDateTime modified;
    QDateTime changed;
    qint64 size = 0;
    // The result of readConfSection, kept so that a failed reading is answered from here as well,
    // together with its problem.
    bool read = false;
    QList<QStringList> lines;
    QString problem;
    quint64 stamp = 0;
};

} // namespace

bool keptConfSection(const QString &path, const QString &section, QList<QStringList> &lines, QString *problem,
                     quint64 *stamp)
{
    // Guards both the table and the counter. It stays locked during the reading, so a second
    // thread that wants the same section waits and then finds the new entry.
    static QMutex mutex;
    static QHash<QString, KeptSection> kept;
    static quint64 readings = 0;

    // QFileInfo caches what it has learnt about a file, so a fresh object for each call is what
    // lets a change be noticed.
    const QFileInfo file(path);
    if (!file.exists())
        return readConfSection(path, section, lines, problem);
    // The absolute path keeps the entries of a relative path apart when the working directory
    // changes, and the line break separates it from the section name.
    const QString key = file.absoluteFilePath() + QLatin1Char('\n') + section;
    // Times and size are taken before the reading. If the file changes while it is read, the entry
    // carries the older values, and the next call sees the difference and reads again.
    const QDateTime modified = file.lastModified();
    const QDateTime changed = file.metadataChangeTime();
    const qint64 size = file.size();
    QMutexLocker lock(&mutex);
    auto it = kept.find(key);
    // The test is for a difference, not for a later time, so an older copy put back in place is
    // read again too.
    if (it == kept.end() || it->modified != modified || it->changed != changed || it->size != size) {
        KeptSection entry;
        entry.modified = modified;
        entry.changed = changed;
        entry.size = size;
        // The counter is raised before it is used and shared by the entries: the first reading
        // gets 1, 0 is not given out, and two readings do not share a number.
        entry.stamp = ++readings;
        entry.read = readConfSection(path, section, entry.lines, &entry.problem);
        it = kept.insert(key, entry);
    }
    // Set before the result is looked at, so the caller gets the stamp of a failed reading as
    // well.
    if (stamp)
        *stamp = it->stamp;
    if (!it->read) {
        if (problem)
            *problem = it->problem;
        return false;
    }
    lines.append(it->lines);
    return true;
}

QString tableDefinitionLineProblem(const QStringList &split)
{
    // Only one empty field is taken off. When the editor field itself is empty, the line ends in
    // two empty fields, one remains as the seventh, and it is refused as an unknown editor.
    QStringList fields = split;
    if (!fields.isEmpty() && fields.last().isEmpty())
        fields.removeLast();   // the end of the line
    if (fields.size() < 7 || fields.at(0).trimmed().isEmpty())
        return QCoreApplication::translate("GConfReader", "too few fields");
    // The positions count from zero while the message counts from one: a bad width at position 2
    // is reported as field 3.
    for (int i : {2, 3, 4}) {
        bool number = false;
        fields.at(i).trimmed().toInt(&number, 10);
        if (!number)
            return QCoreApplication::translate("GConfReader", "field %1 is no number").arg(isolated(i + 1));
    }
    // The editor's name and its arguments are separated by "!": "spinbox!0!100" gives "spinbox",
    // "0" and "100". The name must match exactly, in lower case and without blanks before the "!".
    const QStringList parts = fields.at(6).split(QLatin1Char('!'));
    const QString kind = parts.first();
    static const QStringList kKinds = {QStringLiteral("text"), QStringLiteral("checkbox"), QStringLiteral("combo"),
                                       QStringLiteral("color"), QStringLiteral("image"), QStringLiteral("spinbox"),
                                       QStringLiteral("dlg"), QStringLiteral("checklist")};
    if (!kKinds.contains(kind))
        return QCoreApplication::translate("GConfReader", "the editor \"%1\" is unknown").arg(isolated(kind));
    if (kind == QLatin1String("combo") || kind == QLatin1String("checklist")) {
        // "combo!table" needs two more parts that are not empty. Any other list needs some text
        // after its name: "combo!A!B" passes, while "combo!!" joins to nothing and is refused.
        const bool fromTable = parts.value(1) == QLatin1String("table");
        if (fromTable ? parts.value(2).isEmpty() || parts.value(3).isEmpty()
                      : parts.mid(1).join(QString()).trimmed().isEmpty())
            return QCoreApplication::translate("GConfReader", "the list has no options");
    }
    if (kind == QLatin1String("spinbox")) {
        // value() gives an empty text for a part that is not there, and toInt fails on it, so
        // "spinbox!0" is refused for its missing upper bound.
        bool low = false, high = false;
        parts.value(1).trimmed().toInt(&low, 10);
        parts.value(2).trimmed().toInt(&high, 10);
        if (!low || !high)
            return QCoreApplication::translate("GConfReader", "the spin box has no bounds");
    }
    return QString();
}

void checkTableDefinitionFile(const QString &path)
{
    static QSet<QString> checked;
    if (checked.contains(path))
        return;
    // Entered before the file is opened, so one that cannot be opened now is not tried again in
    // this run.
    checked.insert(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;   // a missing file is told by the reader of its sections
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QStringList bad;
    QStringList shown;
    // Counts the lines that are skipped as well, so that the numbers told are those a text editor
    // shows.
    for (int number = 1; !in.atEnd(); ++number) {
        const QString line = in.readLine();
        if (!defineLine().match(line).hasMatch())
            continue;
        const QStringList fields = splitDefineFields(line);
        const QString problem = tableDefinitionLineProblem(fields);
        if (problem.isEmpty())
            continue;
        const QString key = fields.value(0).trimmed();
        const QString text = QCoreApplication::translate("GConfReader", "line %1 (%2): %3");
        // The key and the reason go in through one arg call. In two calls, a "%1" inside the key,
        // which comes from the file, would be taken for a place to fill.
        bad << text.arg(isolated(number)).arg(isolated(key), problem);
        if (shown.size() < kShownDamagedLines)
            shown << text.arg(isolated(number))
                             .arg(isolated(key.size() > kShownKeyLength ? key.left(kShownKeyLength) + QChar(0x2026) : key),
                                  problem);
    }
    if (bad.isEmpty())
        return;
    const QString intro = QCoreApplication::translate("GConfReader", "The definition file %1 has %2 lines that the "
                                                                     "program cannot use; what they define is left "
                                                                     "out or stays empty:")
                                  .arg(shownPath(path), isolated(bad.size()));
    QString text = intro + QLatin1Char('\n') + shown.join(QLatin1Char('\n'));
    // With 13 damaged lines the box names ten, adds that there are 3 more, and the details hold
    // all 13.
    if (bad.size() > shown.size())
        text += QLatin1Char('\n')
                + QCoreApplication::translate("GConfReader", "... and %1 more; the details list every line.")
                          .arg(isolated(bad.size() - shown.size()));
    // The suffix makes this key differ from the plain path that noticeDefinitionFileProblem uses,
    // so the two notices about one file are told apart. The log gets the full list, not just the
    // lines shown.
    if (noticeInstallationProblem(path + QStringLiteral("#lines"), text,
                                  bad.size() > shown.size() ? bad.join(QLatin1Char('\n')) : QString()))
        writeLog(intro + QLatin1Char('\n') + bad.join(QLatin1Char('\n')));
}

QString settingValue(const QString &line)
{
    // Only the ends of the whole line are stripped: " Port = 5 " gives " 5", with the blank after
    // the "=". A line without "=" gives an empty value.
    const QStringList pieces = line.trimmed().split(QLatin1Char('='));
    return pieces.size() > 1 ? pieces.at(1) : QString();
}

bool readSettingValues(const QString &path, int lineCount, QStringList &values)
{
    // Cleared before the file is opened, so no old values remain after a failure.
    values.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // Runs to lineCount even past the end of the file, so on success the list has exactly that
    // many entries; readDbConnectionFile relies on this for its fixed positions.
    for (int line = 1; line <= lineCount; ++line)
        values << (in.atEnd() ? QString() : settingValue(in.readLine()));
    return true;
}

void noticeDefinitionFileProblem(const QString &path, const QString &problem)
{
    if (!problem.isEmpty() && noticeInstallationProblem(path, problem))
        writeLog(problem);
}

void keepConnectionFilePrivate(const QString &path)
{
    constexpr QFileDevice::Permissions kOwner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions now = QFile::permissions(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Mode 0644 has read bits for group and others, so the file becomes 0600; a file already at
    // 0600 is not touched. setPermissions replaces the whole set, so an execute bit of the owner
    // goes as well.
    if ((now & others) && !QFile::setPermissions(path, kOwner))
        writeLog(QStringLiteral("The database connection file %1 is readable by other users, and its permissions "
                                "could not be narrowed to its owner.").arg(path));
}

bool readDbConnectionFile(const QString &path, DbConnectionValues &connection)
{
    // Comes before the reading, and a failure to narrow the permissions is only logged: the values
    // are read all the same.
    keepConnectionFilePrivate(path);
    QStringList values;
    if (!readSettingValues(path, 8, values))
        return false;
    // The first line, at position 0, is passed over. A port that is no number becomes 0. When the
    // file cannot be opened, connection keeps what it held.
    connection.databaseName = values.at(1);
    connection.driverType = values.at(2);
    connection.odbcDriver = values.at(3);
    connection.port = values.at(4).toInt();
    connection.hostName = values.at(5);
    connection.userName = values.at(6);
    connection.password = values.at(7);
    return true;
}
