// The exchange texts of projects and project groups: writer, reader and
// importers. Nothing here touches a widget, so that tests, benchmarks and the
// fuzz target drive it without a window.
#include "gexchangefile.h"

#include "csprojectgrouprecord.h"
#include "csprojectrecord.h"
#include "csrackrecord.h"
#include "gdbutil.h"
#include "gglobal.h"
#include "gnamerule.h"
#include "growbatch.h"
#include "gpmlayout.h"
#include "gsettingranges.h"
#include "gsqllog.h"
#include "gtextdirection.h"

#include <QPair>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

namespace GExchange {

const TableLayout &layout(Table table)
{
    static const TableLayout layouts[TableCount] = {
        {QStringLiteral("CsProject"),
         {QStringLiteral("Id"), QStringLiteral("Name"), QStringLiteral("ProjectGroupId"), QStringLiteral("ProjectType"),
          QStringLiteral("Description"), QStringLiteral("DeviceNum"), QStringLiteral("CsVersion"),
          QStringLiteral("EngineerName"), QStringLiteral("Company"), QStringLiteral("Department"),
          QStringLiteral("ProjectNumber"), QStringLiteral("ProjectVersion"), QStringLiteral("BuildDate"),
          QStringLiteral("LicensedPointCount"), QStringLiteral("UsedPointCount"), QStringLiteral("Comment"),
          QStringLiteral("ImagePath")}},
        {QStringLiteral("CsDevice"),
         {QStringLiteral("Id"), QStringLiteral("ProjectId"), QStringLiteral("DeviceId"), QStringLiteral("Name"),
          QStringLiteral("manuId"), QStringLiteral("Category"), QStringLiteral("ModelId"),
          QStringLiteral("ConnectionType"), QStringLiteral("ConfigParam1"), QStringLiteral("ConfigChsParam1"),
          QStringLiteral("ConfigParam2"), QStringLiteral("ConfigChsParam2"), QStringLiteral("ConfigParam3"),
          QStringLiteral("ConfigChsParam3"), QStringLiteral("ConfigParam4"), QStringLiteral("ConfigChsParam4"),
          QStringLiteral("ConfigParam5"), QStringLiteral("ConfigChsParam5"), QStringLiteral("CsvContent1"),
          QStringLiteral("CsvContent2"), QStringLiteral("CsvContent3"), QStringLiteral("CsvContent4"),
          QStringLiteral("CsVersion"), QStringLiteral("Description")}},
        {QStringLiteral("CsPointAi"),
         {QStringLiteral("Id"), QStringLiteral("ProjectId"), QStringLiteral("DeviceId"), QStringLiteral("SeqId"),
          QStringLiteral("ChannelName"), QStringLiteral("ProvPoint"), QStringLiteral("PointName"),
          QStringLiteral("Class"), QStringLiteral("Type"), QStringLiteral("Deadband"), QStringLiteral("IedType"),
          QStringLiteral("IedReference"), QStringLiteral("IedMaxEu"), QStringLiteral("IedRegNum"),
          QStringLiteral("IedScanType"), QStringLiteral("IsHex"), QStringLiteral("ValueType"),
          QStringLiteral("EngFactor"), QStringLiteral("EngOffset")}},
        {QStringLiteral("CsPointDi"),
         {QStringLiteral("Id"), QStringLiteral("ProjectId"), QStringLiteral("DeviceID"), QStringLiteral("SeqId"),
          QStringLiteral("ChannelName"), QStringLiteral("ProvPoint"), QStringLiteral("PointName"),
          QStringLiteral("Class"), QStringLiteral("Type"), QStringLiteral("IedType"), QStringLiteral("IedMask"),
          QStringLiteral("IedRegNum"), QStringLiteral("IedScanType"), QStringLiteral("IsHex")}},
        {QStringLiteral("CsPointAo"),
         {QStringLiteral("Id"), QStringLiteral("ProjectId"), QStringLiteral("DeviceId"), QStringLiteral("SeqId"),
          QStringLiteral("ChannelName"), QStringLiteral("ProvPoint"), QStringLiteral("PointName"),
          QStringLiteral("Device1"), QStringLiteral("Device2"), QStringLiteral("Offset")}},
        {QStringLiteral("CsPointDo"),
         {QStringLiteral("Id"), QStringLiteral("ProjectId"), QStringLiteral("DeviceId"), QStringLiteral("SeqId"),
          QStringLiteral("ChannelName"), QStringLiteral("ProvPoint"), QStringLiteral("PointName"),
          QStringLiteral("Attribute"), QStringLiteral("TimeTick"), QStringLiteral("Type"),
          QStringLiteral("IedDeviceNo"), QStringLiteral("IedOpType"), QStringLiteral("IedStartAddr"),
          QStringLiteral("IedOnData"), QStringLiteral("IedOffData"), QStringLiteral("IedRegNum"),
          QStringLiteral("IedScanType"), QStringLiteral("IedInvert")}},
        {QStringLiteral("CsPointAcc"),
         {QStringLiteral("Id"), QStringLiteral("ProjectId"), QStringLiteral("DeviceId"), QStringLiteral("SeqId"),
          QStringLiteral("ChannelName"), QStringLiteral("ProvPoint"), QStringLiteral("PointName"),
          QStringLiteral("FrozenClass"), QStringLiteral("Type"), QStringLiteral("Deadband"),
          QStringLiteral("IedType"), QStringLiteral("IedRegNum"), QStringLiteral("IedScanType"),
          QStringLiteral("IsHex"), QStringLiteral("ValueType"), QStringLiteral("EngFactor"),
          QStringLiteral("EngOffset")}},
    };
    return layouts[table];
}

} // namespace GExchange

using namespace GExchange;

namespace {

// The columns of a table that hold names or descriptions, each with
// whether it is a description.
QList<QPair<QString, bool>> textColumns(Table table)
{
    if (table == Project)
        return {{QStringLiteral("Name"), false}, {QStringLiteral("Description"), true},
                {QStringLiteral("EngineerName"), true}};
    if (table == Device)
        return {{QStringLiteral("Name"), false}, {QStringLiteral("Description"), true}};
    return {{QStringLiteral("ChannelName"), false}, {QStringLiteral("PointName"), false}};
}

// Whether a line may hold a character that the rule of names or of
// descriptions refuses: a quick look before its fields are split.
bool mayHoldRefused(QStringView line)
{
    return std::any_of(line.begin(), line.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && c != kFieldSeparator) || (u >= 0x7F && u <= 0x9F) || (u >= 0x2028 && u <= 0x202E)
                || (u >= 0x2066 && u <= 0x2069);
    });
}

// Column positions shared by every table: the row's own id, and in device and
// point rows the project id; in point rows the device id.
constexpr int kIdField = 0;
constexpr int kProjectIdField = 1;
constexpr int kDeviceIdField = 2;
// Positions in the CsProject row.
constexpr int kProjectNameField = 1;
constexpr int kProjectGroupField = 2;
constexpr int kProjectTypeField = 3;
constexpr int kDeviceNumField = 5;
constexpr int kProjectVersionField = 11;
constexpr int kBuildDateField = 12;

QStringList splitFields(const QString &line)
{
    return line.split(kFieldSeparator, Qt::KeepEmptyParts);
}

QString columnList(Table table)
{
    return GDb::sqlColumns(layout(table).columns);
}

bool isPointTable(Table table)
{
    return table >= PointAi;
}

bool readInt(const QString &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

// Positions in the CsDevice row.
constexpr int kDeviceNameField = 3;
constexpr int kCategoryField = 5;
constexpr int kConnectionTypeField = 7;
constexpr int kConfigParam1Field = 8;
constexpr int kConfigParam2Field = 10;
constexpr int kConfigLayoutField = 11;   // ConfigChsParam2
constexpr int kConfigParam3Field = 12;
constexpr int kConfigChsParam4Field = 15;   // the setup rows' numbers
constexpr int kConfigParam5Field = 16;

// A stored number that a record reads as a number is in [lowest, highest];
// a text that is no number reads as 0 and counts as in range.
bool numberWithin(const QString &text, qint64 lowest, qint64 highest)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return !ok || (lowest <= value && value <= highest);
}

// Whether the slot or position a device row keeps is one that some rack has:
// the loader places each device where its row says, and a value outside
// every rack could never be placed.
bool placeWithinRack(const QStringList &device)
{
    const QString category = device.at(kCategoryField).trimmed();
    const QString &param = device.at(kConfigParam1Field);
    if (category == QLatin1String("2"))
        return numberWithin(param, 0, CsRackPlaces::kCardSlots - 1);
    if (category == QLatin1String("7"))
        return numberWithin(param, CsRackPlaces::kLowestModemSlot, CsRackPlaces::kCardSlots - 1);
    if (category == QLatin1String("1") || category == QLatin1String("6")) {
        // IedIndex and PmIndex are fields 7 and 8 of the "@"-joined text.
        const QStringList fields = GDb::splitParams(param);
        if (!numberWithin(GDb::paramAt(fields, 6), 0, CsRackPlaces::kIedPositions - 1))
            return false;
        return category == QLatin1String("1")
                || numberWithin(GDb::paramAt(fields, 7), CsRackPlaces::kLowestMeterPosition,
                                CsRackPlaces::kPowerMeterPositions - 1);
    }
    return true;
}

// A text bound as an empty text, never as NULL.
QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

} // namespace

// ---------------------------------------------------------------------------
// Reading

int GProjectText::projectId() const
{
    return projectRow.isEmpty() ? 0 : projectRow.at(kIdField).toInt();
}

QStringList GProjectText::fields(const QString &row)
{
    return splitFields(row);
}

QString GProjectText::notWrittenReason()
{
    const QString cause = failureCauseText();
    return cause.isEmpty() ? tr("The database refused a row; nothing was imported.")
                           : tr("The rows could not be written to the database; nothing was imported.\n%1").arg(cause);
}

GProjectText::Result GProjectText::read(const QString &text, QString *reason, const GSettingRanges *ranges)
{
    const bool nameRule = holdNameToRule;
    const bool blankRule = refuseBlankName;
    *this = GProjectText();
    holdNameToRule = nameRule;
    refuseBlankName = blankRule;
    // The lines are taken one after another from the text itself: no list
    // of all lines, and only the rows themselves are kept.
    qsizetype position = 0;
    auto nextLine = [&text, &position](QStringView &line) {
        while (position < text.size()) {
            qsizetype end = text.indexOf(QLatin1Char('\n'), position);
            if (end < 0)
                end = text.size();
            line = QStringView(text).mid(position, end - position).trimmed();
            position = end + 1;
            if (!line.isEmpty())
                return true;
        }
        return false;
    };

    QStringView line;
    if (!nextLine(line))
        return Ok;
    if (!line.contains(kProjectKind)) {
        if (line.contains(kGroupKind))
            return GroupKind;
        if (line.contains(kLibraryKind))
            return LibraryKind;
        return UnknownKind;
    }
    if (!nextLine(line)) {
        setReason(reason, tr("The file holds no project header."));
        return Malformed;
    }

    const QStringList header = splitFields(line.toString());
    if (header.at(0) != kFormatVersion)
        return OldFormat;
    if (header.size() != kHeaderFieldCount) {
        setReason(reason, tr("The project header has %1 fields instead of %2.")
                  .arg(isolated(header.size()), isolated(kHeaderFieldCount)));
        return Malformed;
    }
    int counts[TableCount] = {1};
    qint64 announced = 0;
    for (int t = Device; t < TableCount; ++t) {
        if (!readInt(header.at(t), counts[t]) || counts[t] < 0) {
            setReason(reason, tr("The project header gives no row count for %1.").arg(isolated(layout(Table(t)).table)));
            return Malformed;
        }
        announced += counts[t];
    }
    projectName = header.at(7);
    groupName = header.at(8);
    projectVersion = header.at(9);
    buildDate = header.at(10);

    if (!nextLine(line)) {
        setReason(reason, tr("The file holds no project row."));
        return Malformed;
    }

    // Every row has its table's number of fields, and the ids that the import
    // translates are numbers. A setting out of its range is no damage: the
    // file may well be this program's export of what an earlier build stored,
    // and the user is told where to change the setting.
    bool outOfRange = false;
    auto checkRow = [&](Table table, QStringView row, int lineIndex) {
        const qsizetype expected = layout(table).columns.size();
        const qsizetype found = row.count(kFieldSeparator) + 1;
        if (found != expected) {
            setReason(reason, tr("Line %1 (%2) has %3 fields instead of %4.")
                      .arg(isolated(lineIndex + 1), isolated(layout(table).table), isolated(found), isolated(expected)));
            return false;
        }
        const int ids = table == Project ? 1 : isPointTable(table) ? 3 : 2;
        qsizetype start = 0;
        for (int i = 0; i < ids; ++i) {
            const qsizetype end = row.indexOf(kFieldSeparator, start);
            bool ok = false;
            static_cast<void>(row.mid(start, end - start).toInt(&ok));
            if (!ok) {
                setReason(reason, tr("Line %1 (%2) has an id that is not a number.")
                          .arg(isolated(lineIndex + 1), isolated(layout(table).table)));
                return false;
            }
            start = end + 1;
        }
        if (table == Device && !placeWithinRack(splitFields(row.toString()))) {
            setReason(reason, tr("Line %1 (%2) keeps a slot or position that no rack has.")
                      .arg(isolated(lineIndex + 1), isolated(layout(table).table)));
            return false;
        }
        if (table == Device && ranges) {
            const QStringList device = splitFields(row.toString());
            const QString category = device.at(kCategoryField).trimmed();
            const QString kind = device.at(kConnectionTypeField).trimmed();
            // Values of a layout no build made are not read in today's rows:
            // they are brought in as they are and told when the device is read.
            GSettingRanges::Refusal refused = GSettingRanges::addressRefused(category, device.at(kConfigParam1Field));
            if (!refused.isRefused())
                refused = ranges->refused(
                        category, kind,
                        GPmLayout::todaysValues(kind, device.at(kConfigParam2Field), device.at(kConfigLayoutField)),
                        device.at(kConfigParam3Field), device.at(kConfigParam5Field));
            if (!refused.isRefused() && (category == QLatin1String("1") || category == QLatin1String("6")))
                refused = GSettingRanges::setupRowRefused(device.at(kConfigChsParam4Field));
            if (refused.isRefused()) {
                // A card's slot names its page.
                bool slotKept = false;
                const int slot = device.at(kConfigParam1Field).trimmed().toInt(&slotKept, 10);
                setReason(reason, tr("The setting \"%1\" of the device \"%2\" holds %3, %4.\r\n"
                                     "Change it on %5 in the project this file was exported from, save the "
                                     "project and export it again.")
                                          .arg(isolated(refused.setting), isolated(device.at(kDeviceNameField)),
                                               isolated(refused.value), refused.verdict(),
                                               refused.where(category == QLatin1String("2") && slotKept ? slot : -1)));
                outOfRange = true;
                return false;
            }
        }
        return true;
    };

    // A file brings no name or description that the user could not have
    // typed: the characters their rules refuse are taken out, and each text
    // so changed is listed with where it stands. A name of which nothing is
    // left is refused, naming it. A text that keeps what a database holds
    // (a copy, an upload, the export reading its own text back) keeps its
    // characters; the changes an import would make are listed all the same.
    auto takeTexts = [&](Table table, QString &row, int lineIndex) {
        if (!mayHoldRefused(row))
            return true;
        QStringList values = splitFields(row);
        bool changed = false;
        for (const auto &[column, description] : textColumns(table)) {
            const int at = layout(table).columns.indexOf(column);
            GNameRule::Change change;
            if (!GNameRule::changeOf(values.at(at), description, change))
                continue;
            change.where = GNameRule::place(lineIndex + 1, layout(table).table, column);
            if (holdNameToRule && !description && change.taken.trimmed().isEmpty()) {
                setReason(reason, tr("%1 holds nothing but %2 and blanks: without them no name is left.")
                                          .arg(change.where, isolated(change.codes)));
                return false;
            }
            changes.append(change);
            if (holdNameToRule) {
                values[at] = change.taken;
                changed = true;
            }
        }
        if (changed)
            row = values.join(kFieldSeparator);
        return true;
    };

    if (!checkRow(Project, line, 2))
        return Malformed;
    QString projectLine = line.toString();
    if (!takeTexts(Project, projectLine, 2))
        return Malformed;
    const QStringList project = splitFields(projectLine);
    // The header names the project as its row does. Its group's name serves
    // only an upload, which keeps what the database held; a file is imported
    // into the group the user chose.
    if (holdNameToRule) {
        projectName = GNameRule::cleaned(projectName);
        groupName = GNameRule::cleaned(groupName);
    }
    // The name is held to the rule of the project dialogs: a file brings no
    // blank name. A text that keeps what a database holds keeps its
    // characters, but no project of this program has a blank name.
    const QString name = project.at(kProjectNameField);
    if ((holdNameToRule || refuseBlankName) && name.trimmed().isEmpty()) {
        setReason(reason, CsProjectRecord::nameRefusal(name));
        return Malformed;
    }

    int index = 3;
    qint64 available = 0;
    for (int t = Device; t < TableCount; ++t) {
        rows[t].reserve(counts[t]);
        for (int n = 0; n < counts[t]; ++n, ++index) {
            if (!nextLine(line))
                break;
            ++available;
            QString row = line.toString();
            if (!checkRow(Table(t), line, index) || !takeTexts(Table(t), row, index)) {
                for (QList<QString> &section : rows)
                    section.clear();
                return outOfRange ? OutOfRange : Malformed;
            }
            rows[t].append(row);
        }
    }
    if (available < announced) {
        // Count the rest for the message.
        while (nextLine(line))
            ++available;
        for (QList<QString> &section : rows)
            section.clear();
        setReason(reason, tr("The file holds %1 rows where its header announces %2.")
                  .arg(isolated(available), isolated(announced)));
        return Malformed;
    }
    while (nextLine(line))
        ++surplusLines;
    projectRow = project;
    return Ok;
}

// ---------------------------------------------------------------------------
// Writing

bool GExchange::buildProjectText(GGlobal &global, int projectId, QString &text, QString *reason,
                                 QList<GNameRule::Change> *changes)
{
    text.clear();
    QString row;
    if (!global.selectRows(row, columnList(Project), layout(Project).table, QStringLiteral("Id"), projectId)) {
        setReason(reason, GProjectText::tr("The project could not be read from the database."));
        return false;
    }
    const QStringList project = splitFields(row.trimmed());
    if (row.isEmpty() || project.size() != layout(Project).columns.size()) {
        setReason(reason, GProjectText::tr("There is no project with the id %1.").arg(isolated(projectId)));
        return false;
    }
    QString groupRow;
    global.selectRows(groupRow, QStringLiteral("Id,Name"), QStringLiteral("CsProjectGroup"),
                      QStringLiteral("Id"), project.at(kProjectGroupField).toInt());
    const QString groupName = splitFields(groupRow.trimmed()).value(1);

    // Each table is read once; the header counts the rows read.
    QString sections;
    QStringList header;
    header << kFormatVersion;
    for (int t = Device; t < TableCount; ++t) {
        int rows = 0;
        if (!global.selectRows(sections, columnList(Table(t)), layout(Table(t)).table, QStringLiteral("ProjectId"),
                               projectId, &rows)) {
            setReason(reason, GProjectText::tr("The rows of %1 could not be read from the database.")
                      .arg(isolated(layout(Table(t)).table)));
            return false;
        }
        header << QString::number(rows);
    }
    header << project.at(kProjectNameField) << groupName << project.at(kProjectVersionField)
           << project.at(kBuildDateField);
    text = kProjectKind + kRowBreak + header.join(kFieldSeparator) + row + sections;

    // The text must read back as exactly the rows its header announces: a
    // count that failed, or a value that breaks the line or field structure,
    // would otherwise lose rows on the way. The values themselves are what
    // the database holds: their ranges are for the import of a file and the
    // image build to hold them to.
    GProjectText check;
    check.holdNameToRule = false;
    check.refuseBlankName = false;
    QString why;
    if (check.read(text, &why) != GProjectText::Ok || check.surplusLines != 0) {
        text.clear();
        setReason(reason, why.isEmpty() ? GProjectText::tr("The project's rows do not agree with their count.")
                                        : why);
        return false;
    }
    if (changes)
        *changes = check.changes;
    return true;
}

bool GExchange::buildGroupText(GGlobal &global, int groupId, QString &text, QString *reason,
                               const std::function<void(int, int)> &progress, QList<GNameRule::Change> *changes)
{
    text.clear();
    QSqlQuery &query = *global.query;
    QList<int> ids;
    if (!GDB_EXEC(query, QLatin1String("select Id from CSProject where ProjectGroupId = ") + QString::number(groupId))) {
        setReason(reason, GProjectText::tr("The projects of the group could not be selected."));
        return false;
    }
    while (query.next())
        ids << query.value(0).toInt();

    QString body;
    QList<GNameRule::Change> found;
    const QString name = global.selectValue(QStringLiteral("CSProjectGroup"), QStringLiteral("Name"),
                                            QStringLiteral("ID"), groupId);
    GNameRule::Change groupChange;
    if (GNameRule::changeOf(name, false, groupChange)) {
        groupChange.where = GProjectText::tr("Line 2 (the header's group name)");
        found << groupChange;
    }
    for (int i = 0; i < ids.size(); ++i) {
        QString project;
        QList<GNameRule::Change> projectChanges;
        if (!buildProjectText(global, ids.at(i), project, reason, &projectChanges))
            return false;
        for (GNameRule::Change &change : projectChanges) {
            change.where = GProjectText::tr("Project %1 of the group, %2").arg(isolated(i + 1), change.where);
            found << change;
        }
        body += kProjectSeparator + project;
        if (progress)
            progress(i + 1, ids.size());
    }
    if (changes)
        *changes = found;
    text = kGroupKind + kRowBreak + name + kFieldSeparator + QString::number(ids.size()) + kFieldSeparator + body;
    return true;
}

// ---------------------------------------------------------------------------
// Importing a project

GProjectImporter::GProjectImporter(GGlobal &global)
    : m_global(global)
{
}

GProjectText::Result GProjectImporter::import(const QString &text, int groupId, int *newProjectId, QString *reason,
                                              const GSettingRanges *ranges)
{
    GProjectText read;
    read.holdNameToRule = holdNameToRule;
    const GProjectText::Result result = read.read(text, reason, ranges);
    changes = read.changes;
    if (result != GProjectText::Ok)
        return result;
    return import(read, groupId, newProjectId);
}

GProjectText::Result GProjectImporter::import(const GProjectText &text, int groupId, int *newProjectId)
{
    projectIds.clear();
    deviceIds.clear();
    if (text.isEmpty())
        return GProjectText::Ok;
    if (!m_global.query || !m_global.database)
        return GProjectText::WriteFailed;
    QSqlQuery &query = *m_global.query;

    // Questions first, writes afterwards: the receiving group, and whether a
    // project of that name is replaced, kept beside the new one or left alone.
    QString projectName = text.projectRow.at(kProjectNameField);
    bool createGroup = false;
    int replacedProject = 0;
    if (groupId == -1) {
        groupId = m_global.selectIntValueByText(QStringLiteral("CsProjectGroup"), QStringLiteral("Id"),
                                                QStringLiteral("Name"), text.groupName);
        createGroup = groupId == 0;
        if (!createGroup) {
            query.prepare(QLatin1String("select Id, ProjectVersion, BuildDate from CsProject where ProjectGroupId = ")
                          + QString::number(groupId) + QLatin1String(" and Name = :Name"));
            query.bindValue(QStringLiteral(":Name"), textValue(text.projectName));
            if (!GDB_EXEC_PREPARED(query))
                return GProjectText::WriteFailed;
            if (query.next()) {
                const int existing = query.value(0).toInt();
                const Clash clash{query.value(1).toString(), query.value(2).toString(), text.projectVersion,
                                  text.buildDate};
                query.finish();
                switch (m_question ? m_question(clash) : CreateNew) {
                case Overwrite:
                    replacedProject = existing;
                    break;
                case CreateNew:
                    projectName = QLatin1String("UP: ") + projectName;
                    break;
                case Cancel:
                    return GProjectText::Cancelled;
                }
            }
            query.finish();
        }
    }

    projectName.prepend(m_namePrefix);
    int projectId = 0;
    const GGlobal::ChangeOutcome outcome = GGlobal::commitChange(
            query,
            [&] {
                bool ok = true;
                // The rows wait here and go to the database as a few
                // statements per table.
                GRowBatch rows(query);
                if (createGroup) {
                    CsProjectGroupRecord group;
                    group.Name = text.groupName;
                    groupId = group.insert(query);
                    ok = groupId > 0;
                }
                if (ok && replacedProject != 0)
                    ok = m_global.removeProject(query, replacedProject) == GGlobal::ChangeOutcome::Done;
                ok = ok && writeRows(text, groupId, projectName, &projectId) && rows.send();
                // The project's row with its name shows the import.
                if (ok) {
                    const QString check = QLatin1String("select count(*) from CsProject where Id = ")
                            + QString::number(projectId) + QLatin1String(" and Name = :Name");
                    const QVariantMap name{{QStringLiteral(":Name"), textValue(projectName)}};
                    GGlobal::confirmCommitBy(query,
                                             GDb::countCheck(check, 1, name));
                }
                return ok;
            },
            nullptr);
    if (outcome != GGlobal::ChangeOutcome::Done) {
        projectIds.clear();
        deviceIds.clear();
        if (outcome == GGlobal::ChangeOutcome::Unknown) {
            if (newProjectId)
                *newProjectId = projectId;
            return GProjectText::OutcomeUnknown;
        }
        return GProjectText::WriteFailed;
    }
    if (newProjectId)
        *newProjectId = projectId;
    return GProjectText::Ok;
}

// Every row gets the next id of its table (counted from the table's largest id
// at the start, which the open transaction keeps valid); device and point rows
// refer to the new ids. Rows of another project, and points of a device that
// the text does not hold, are left out.
bool GProjectImporter::writeRows(const GProjectText &text, int groupId, const QString &projectName,
                                 int *newProjectId)
{
    QSqlQuery &query = *m_global.query;
    int nextIds[TableCount];
    for (int t = Project; t < TableCount; ++t) {
        nextIds[t] = GDB_NEXT_ID(query, layout(Table(t)).table);
        if (nextIds[t] < 0)
            return false;
    }

    // The project row.
    const QStringList &columns = layout(Project).columns;
    const int projectId = nextIds[Project];
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) {
        const QString &field = text.projectRow.at(i);
        switch (i) {
        case kIdField:
            values << projectId;
            break;
        case kProjectNameField:
            values << textValue(projectName);
            break;
        case kProjectGroupField:
            values << groupId;
            break;
        case kProjectTypeField:
        case kDeviceNumField:
            values << field.toInt();
            break;
        default:
            values << textValue(field);
        }
    }
    if (!GDB_INSERT_ROW(query, layout(Project).table, columns, values))
        return false;
    projectIds.insert(text.projectId(), projectId);

    for (int t = Device; t < TableCount; ++t) {
        const Table table = Table(t);
        const QStringList &names = layout(table).columns;
        const QSqlRecord declared = GDb::declaredColumns(*m_global.database, layout(table).table);
        for (const QString &row : text.rows[t]) {
            const QStringList fields = splitFields(row);
            const auto project = projectIds.constFind(fields.at(kProjectIdField).toInt());
            if (project == projectIds.constEnd())
                continue;
            int deviceId = 0;
            if (isPointTable(table)) {
                deviceId = fields.at(kDeviceIdField).toInt();
                if (deviceId != 0) {
                    const auto device = deviceIds.constFind(deviceId);
                    if (device == deviceIds.constEnd())
                        continue;
                    deviceId = *device;
                }
            }
            const int id = nextIds[t]++;
            values.clear();
            for (int i = 0; i < names.size(); ++i) {
                if (i == kIdField)
                    values << id;
                else if (i == kProjectIdField)
                    values << *project;
                else if (i == kDeviceIdField && isPointTable(table))
                    values << deviceId;
                else
                    values << GDb::fileValue(query, declared, names.at(i), fields.at(i));
            }
            if (!GDB_INSERT_ROW(query, layout(table).table, names, values))
                return false;
            if (table == Device)
                deviceIds.insert(fields.at(kIdField).toInt(), id);
        }
    }
    *newProjectId = projectId;
    return true;
}

// ---------------------------------------------------------------------------
// Project groups

GroupResult GExchange::readGroupText(const QString &text, GroupText &group, QString *reason)
{
    group = GroupText();
    if (!text.startsWith(kGroupKind)) {
        if (text.startsWith(kProjectKind))
            return GroupIsProject;
        if (text.startsWith(kLibraryKind))
            return GroupIsLibrary;
        return GroupUnknown;
    }
    const int lineEnd = text.indexOf(QLatin1Char('\n'));
    if (lineEnd < 0)
        return GroupUnknown;
    QStringList parts = text.mid(lineEnd + 1).split(kProjectSeparator, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return GroupUnknown;

    const QString header = parts.takeFirst();
    const QStringList fields = header.split(kFieldSeparator, Qt::SkipEmptyParts);
    group.name = fields.value(0);
    // The group's name as a file brings it: without the characters the rule
    // of every name refuses, and refused when nothing is left.
    GNameRule::Change change;
    if (GNameRule::changeOf(group.name, false, change)) {
        change.where = GProjectText::tr("Line 2 (the header's group name)");
        if (change.taken.trimmed().isEmpty()) {
            setReason(reason, GProjectText::tr("%1 holds nothing but %2 and blanks: without them no name is left.")
                                      .arg(change.where, isolated(change.codes)));
            return GroupMalformed;
        }
        group.name = change.taken;
        group.changes << change;
    }
    int announced = -1;
    if (!readInt(header.split(kFieldSeparator).value(1).trimmed(), announced) || announced != parts.size()) {
        setReason(reason, GProjectText::tr("The group header announces %1 projects; the file holds %2.")
                  .arg(isolated(header.split(kFieldSeparator).value(1).trimmed()), isolated(parts.size())));
        return GroupMalformed;
    }
    group.projects = parts;
    return GroupOk;
}

GroupResult GExchange::importGroupText(GGlobal &global, const QString &text, int *newGroupId, QString *reason,
                                       const std::function<void(int, int)> &progress, const GSettingRanges *ranges,
                                       QList<GNameRule::Change> *changes)
{
    GroupText group;
    const GroupResult result = readGroupText(text, group, reason);
    if (result != GroupOk)
        return result;
    QList<GNameRule::Change> taken = group.changes;
    // Every project is read and checked before anything is written.
    QList<GProjectText> projects;
    projects.reserve(group.projects.size());
    for (int i = 0; i < group.projects.size(); ++i) {
        GProjectText project;
        QString why;
        const GProjectText::Result read = project.read(group.projects.at(i), &why, ranges);
        if (read == GProjectText::OutOfRange) {
            setReason(reason, GProjectText::tr("The project \"%1\" of the group: %2").arg(isolated(project.projectName), why));
            return GroupOutOfRange;
        }
        if (read != GProjectText::Ok) {
            setReason(reason, GProjectText::tr("Project %1 of the group cannot be imported (code %2). %3")
                      .arg(isolated(i + 1), isolated(int(read)), why).trimmed());
            return GroupPartFailed;
        }
        for (GNameRule::Change change : std::as_const(project.changes)) {
            change.where = GProjectText::tr("Project %1 of the group, %2").arg(isolated(i + 1), change.where);
            taken << change;
        }
        projects.append(std::move(project));
    }
    if (!global.query || !global.database)
        return GroupWriteFailed;

    QSqlQuery &query = *global.query;
    const int parts = projects.size() + 1;
    CsProjectGroupRecord record;
    record.Name = QLatin1String("Imported of ") + group.name;
    const GGlobal::ChangeOutcome outcome = GGlobal::commitChange(
            query,
            [&] {
                // Every project's rows wait here and go to the database
                // together; each project's check joins the group's.
                GRowBatch rows(query);
                bool ok = record.insert(query) > 0;
                if (ok) {
                    const QString check = QLatin1String("select count(*) from CsProjectGroup where Id = ")
                            + QString::number(record.Id);
                    GGlobal::confirmCommitBy(query, GDb::countCheck(check, 1));
                }
                if (ok && progress)
                    progress(1, parts);
                GProjectImporter importer(global);
                for (int i = 0; ok && i < projects.size(); ++i) {
                    int projectId = 0;
                    ok = importer.import(projects.at(i), record.Id, &projectId) == GProjectText::Ok;
                    if (ok && progress)
                        progress(i + 2, parts);
                }
                return ok && rows.send();
            },
            nullptr);
    if (outcome == GGlobal::ChangeOutcome::Unknown) {
        setReason(reason, GProjectText::tr("The connection to the database server was lost while the import was "
                                           "being committed; it is not known whether it was made."));
        return GroupOutcomeUnknown;
    }
    if (outcome != GGlobal::ChangeOutcome::Done) {
        setReason(reason, GProjectText::notWrittenReason());
        return GroupWriteFailed;
    }
    if (newGroupId)
        *newGroupId = record.Id;
    if (changes)
        *changes = taken;
    if (!group.projects.isEmpty())
        global.exportedProjectText = group.projects.last();
    return GroupOk;
}
