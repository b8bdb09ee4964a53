#pragma once

#include "gnamerule.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class GGlobal;
class GSettingRanges;

// The project and project-group exchange texts, without any widget: their
// layout, the writer of a project's text, the reader that checks a text
// before anything of it is used, and the importers that write a checked text
// into the database as one change.
//
// A project text is the kind line, a header of eleven fields joined by the
// byte 0x07, then the rows of CsProject, CsDevice and the five point tables,
// each row preceded by CR LF and its values joined by 0x07; the text does not
// end with a line break. A group text is its kind line, the group's name and
// project count, and each project's text after a line of thirty ";".
// Texts are UTF-8 in files and kept unchanged in memory.
namespace GExchange {

inline const QString kProjectKind = QStringLiteral("Zandrel Database File");
inline const QString kGroupKind = QStringLiteral("Zandrel Database Group File");
inline const QString kLibraryKind = QStringLiteral("Zandrel Library File");
inline const QString kFormatVersion = QStringLiteral("V5.0.0");
inline constexpr QChar kFieldSeparator = QChar(0x07);
inline const QString kRowBreak = QStringLiteral("\r\n");
// Stands between the group header and each project text of a group text.
inline const QString kProjectSeparator = QLatin1Char('\n') + QString(30, QLatin1Char(';')) + QLatin1Char('\n');
inline constexpr int kHeaderFieldCount = 11;
// The largest exchange file read: the largest project the rack holds is
// about 0.2 MB, so a larger file is refused before it is read whole.
inline constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

// The tables of a project text, in the order of their sections.
enum Table { Project, Device, PointAi, PointDi, PointAo, PointDo, PointAcc, TableCount };

struct TableLayout
{
    QString table;
    QStringList columns;   // in file order; also the names of the insert's placeholders
};

const TableLayout &layout(Table table);

// Builds the project text of a project. False, with the reason, when the
// project does not exist, a statement failed, or the text read back does not
// hold the rows its header announces. changes, when set, receives the stored
// names and descriptions that hold characters their rules refuse, which the
// text keeps as stored and an import takes out.
bool buildProjectText(GGlobal &global, int projectId, QString &text, QString *reason = nullptr,
                      QList<GNameRule::Change> *changes = nullptr);

// Builds the group text of a group from its projects' texts. progress, when
// set, is told (projects done, projects in all); changes as for a project,
// each project's named by its place in the group.
bool buildGroupText(GGlobal &global, int groupId, QString &text, QString *reason = nullptr,
                    const std::function<void(int, int)> &progress = {},
                    QList<GNameRule::Change> *changes = nullptr);

// What the last export or import of an exchange or library file has to tell
// beside its result: the names and descriptions it met with characters their
// rules refuse, and how an import takes them. Empty when there were none.
QString &lastChanges();
// Sets lastChanges() to the changes an export (exported) or an import of the
// file met; all of them go to the log.
void tellChanges(const QList<GNameRule::Change> &changes, bool exported, const QString &fileName);

// Result codes of the group import.
enum GroupResult {
    GroupOk = 0,
    GroupUnreadable = 1,    // the file is empty or cannot be read
    GroupPartFailed = 2,    // one of its projects was refused: nothing was written
    GroupIsProject = 3,
    GroupIsLibrary = 4,
    GroupUnknown = 5,       // no group text, or nothing after the kind line
    GroupMalformed = 6,     // the header disagrees with its projects: refused
    GroupWriteFailed = 7,   // the database refused a row: nothing was written
    GroupOutOfRange = 8,    // a device setting of one project beyond its range: nothing was written
    GroupOutcomeUnknown = 9,  // the connection was lost as the import was being
                             // committed: whether it stands is not known
};

struct GroupText
{
    QString name;           // the header's first non-empty field, as an import takes it
    QStringList projects;   // the project texts, in file order
    QList<GNameRule::Change> changes;   // of the group's name
};

// Splits a group text into its header and its project texts (which are not
// read here). The header's project count must agree with the texts found.
GroupResult readGroupText(const QString &text, GroupText &group, QString *reason = nullptr);

// Imports a group text into a new group "Imported of <name>", all of it as
// one change. progress, when set, is told (parts handled, parts in all) with
// the header as the first part; changes, when set, receives the names and
// descriptions taken without the characters their rules refuse.
GroupResult importGroupText(GGlobal &global, const QString &text, int *newGroupId = nullptr,
                            QString *reason = nullptr,
                            const std::function<void(int, int)> &progress = {},
                            const GSettingRanges *ranges = nullptr,
                            QList<GNameRule::Change> *changes = nullptr);

} // namespace GExchange

// One project text, read and checked. Reading writes nothing; a text that
// read() accepts has a project row, every row with its table's number of
// fields, every id it is keyed by a number, and at least as many rows as its
// header announces (surplus lines are ignored).
struct GProjectText
{
    Q_DECLARE_TR_FUNCTIONS(GProjectText)

public:
    // Result codes of reading and of the project import.
    enum Result {
        Ok = 0,
        Unreadable = 1,     // the file is empty or cannot be read
        GroupKind = 2,      // a project-group text
        LibraryKind = 3,    // a library text
        UnknownKind = 4,    // no exchange text at all
        OldFormat = 5,      // the header's format version is not V5.0.0
        Cancelled = 6,      // the user cancelled at the name clash
        Malformed = 7,      // damaged, incomplete or hostile text: refused
        WriteFailed = 8,    // the database refused a row: nothing was written
        OutOfRange = 9,     // a device setting beyond its range: refused, the reason says where to change it
        OutcomeUnknown = 10, // the connection was lost as the import was being
                            // committed: whether it stands is not known
    };

    // Ok also for a text without any line, which then holds nothing
    // (isEmpty()); reason tells why a text was refused. With ranges, the
    // settings of every device row are held to them too: OutOfRange, with
    // where to change the setting, for the first that is not.
    Result read(const QString &text, QString *reason = nullptr, const GSettingRanges *ranges = nullptr);

    bool isEmpty() const { return projectRow.isEmpty(); }
    // Old id of the project row (0 for an empty text).
    int projectId() const;

    // Lines after the last section that the header does not account for.
    int surplusLines = 0;
    // The project's name is held to the rule of the project dialogs, as the
    // import of a file must; the export reading its own text back, a copy and
    // an upload carry what the database holds and leave this off.
    bool holdNameToRule = true;
    // An empty or blank project name is refused also where the name rule is
    // left off (the upload of an image, a copy): no project of this program
    // has one. Only the export reading its own text back leaves this off.
    bool refuseBlankName = true;

    // The names and descriptions that held characters their rules refuse:
    // taken out when the name rule holds, else only listed.
    QList<GNameRule::Change> changes;

    QString projectName;
    QString groupName;
    QString projectVersion;
    QString buildDate;
    QStringList projectRow;
    // Each row as its line of the text (fields joined by 0x07), so that a
    // text read keeps its memory close to the text's own size; fields()
    // splits one. rows[Project] stays empty.
    QList<QString> rows[GExchange::TableCount];
    static QStringList fields(const QString &row);

    // Why an import was not written (WriteFailed): the database refused a
    // row, or what kept the rows from it (the connection lost, the server
    // silent, rows held by another session), named as the user hears it.
    static QString notWrittenReason();
};

// Writes a project text into the database with new ids for the project, its
// devices and its points, as one change.
class GProjectImporter
{
    Q_DECLARE_TR_FUNCTIONS(GProjectImporter)

public:
    enum ClashAnswer { Overwrite, CreateNew, Cancel };
    // What the question about a project of the same name is told.
    struct Clash
    {
        QString currentVersion;
        QString currentBuildDate;
        QString importedVersion;
        QString importedBuildDate;
    };
    using ClashQuestion = std::function<ClashAnswer(const Clash &)>;

    // Works on the global's database through its shared query.
    explicit GProjectImporter(GGlobal &global);

    // Asked when the group named by the header already holds a project of the
    // text's name; without a question the project is imported as "Create New".
    void setClashQuestion(ClashQuestion question) { m_question = std::move(question); }
    // Put before the name of every imported project ("Imported ", "Copy Of ").
    void setNamePrefix(const QString &prefix) { m_namePrefix = prefix; }

    // Imports a text that read() accepted. groupId -1 takes the group named in
    // the header (created when missing, else the name clash is checked); any
    // other value is the receiving group. Returns Ok, Cancelled, WriteFailed
    // or OutcomeUnknown; *newProjectId is set only when a project row was
    // written (also when the outcome is unknown: the row it would be).
    GProjectText::Result import(const GProjectText &text, int groupId, int *newProjectId);
    // Reads the text (with ranges, holding its settings to them) and imports it.
    GProjectText::Result import(const QString &text, int groupId, int *newProjectId,
                                QString *reason = nullptr, const GSettingRanges *ranges = nullptr);

    // The text's project name is held to the rule of the project dialogs, as
    // the name in a file brought in must be; a copy of a project and the
    // upload of an image carry the name the database holds and leave it off.
    bool holdNameToRule = true;

    // The names and descriptions the last import of a text took without the
    // characters their rules refuse (listed only when the name rule is off).
    QList<GNameRule::Change> changes;

    // Old id to new id, of the last import's project and of its devices.
    QMap<int, int> projectIds;
    QMap<int, int> deviceIds;

private:
    bool writeRows(const GProjectText &text, int groupId, const QString &projectName, int *newProjectId);

    GGlobal &m_global;
    ClashQuestion m_question;
    QString m_namePrefix;
};
