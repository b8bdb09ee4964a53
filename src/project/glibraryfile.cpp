// The library file: writer, reader and importer. Nothing here touches a
// widget, so that tests drive it without a window.
#include "glibraryfile.h"

#include "gdbutil.h"
#include "gglobal.h"
#include "gnamerule.h"
#include "gpmlayout.h"
#include "growbatch.h"
#include "gsettingranges.h"
#include "gtextdirection.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// read() splits at each of these characters, so a value that held one would push the later fields
// of its row one place on.
constexpr QChar kFieldSeparator = QChar(0x07);
const QString kRowBreak = QStringLiteral("\r\n");

// Nothing is trimmed: a blank after a comma would become part of the column name, and the lookups
// by name in read() would miss it.
QStringList columnList(const char *columns)
{
    return QString::fromLatin1(columns).split(QLatin1Char(','));
}

// The model row as the format knows it, and ConfigParam5 after it.
constexpr int kModelRequiredColumns = 18;

// Positions in the model row.
constexpr int kModelConfigParam1Field = 4;
// Counted from 0 with Id first, as in modelLayout(); a column put in before it there moves this
// position too.
constexpr int kModelConfigChsParam4Field = 11;

// Positions in the element row.
constexpr int kElementDeviceTypeField = 7;
constexpr int kElementConnectionTypeField = 8;

// Takes out only the pair CR LF, the one sequence read() splits lines at: "A\r\nB" becomes "AB",
// while a lone CR or LF stays.
QString withoutLineBreaks(QString text)
{
    return text.remove(QLatin1String("\r\n"));
}

// The kind lines of the two other file kinds. read() uses the position, 0 for a project and 1 for
// a project group, to name what was opened instead.
const char *const kKindNames[] = {"Zandrel Database File", "Zandrel Database Group File"};

} // namespace

namespace GLibraryFile {

// Built on the first call and kept until the program ends, so the reference may be held. The order
// is that of the file and of the select; read() and the importer rely on Name being field 1.
const TableLayout &manuLayout()
{
    static const TableLayout layout{QStringLiteral("CsManu"),
                                    columnList("Id,Name,Description,User,Tel,Mobile,Email,Address,ImagePath")};
    return layout;
}

// All ten columns are required in a file. importElementRow() overwrites field 3, ManuId, and
// read() takes the device type from field 7, so the order is fixed by more than the file.
const TableLayout &elementLayout()
{
    static const TableLayout layout{
            QStringLiteral("CsElement"),
            columnList("Id,Name,Description,ManuId,ProtocolList,CommType,ImagePath,DeviceTypeId,ConnectionType,"
                       "ProjectType")};
    return layout;
}

// Nineteen columns, of which read() asks for the first eighteen; importModelRow() fills a missing
// last one with an empty text.
const TableLayout &modelLayout()
{
    static const TableLayout layout{
            QStringLiteral("CsModel"),
            columnList("Id,DeviceId,Name,ManuId,ConfigParam1,ConfigChsParam1,ConfigParam2,ConfigChsParam2,"
                       "ConfigParam3,ConfigChsParam3,ConfigParam4,ConfigChsParam4,CsvContent1,CsvContent2,"
                       "CsvContent3,CsvContent4,CsVersion,Description,ConfigParam5")};
    return layout;
}

int requiredModelFields()
{
    return kModelRequiredColumns;
}

// The entries stand in the order of PointTable, which indexes them, so the argument must be below
// PointTableCount. Each table needs Id first, a ModelId, and the ChannelName and PointName that
// read() looks up.
const TableLayout &pointLayout(PointTable table)
{
    static const TableLayout layouts[PointTableCount] = {
        {QStringLiteral("CsPointAiModel"),
         columnList("Id,ModelId,SeqId,ChannelName,ProvPoint,PointName,Class,Type,Deadband,IedType,IedReference,"
                    "IedMaxEu,IedRegNum,IedScanType,IsHex,ValueType,EngFactor,EngOffset")},
        {QStringLiteral("CsPointDiModel"),
         columnList("Id,ModelId,SeqId,ChannelName,ProvPoint,PointName,Class,Type,IedType,IedMask,IedRegNum,"
                    "IedScanType,IsHex")},
        {QStringLiteral("CsPointAoModel"),
         columnList("Id,ModelId,SeqId,ChannelName,ProvPoint,PointName,Device1,Device2,Offset")},
        {QStringLiteral("CsPointDoModel"),
         columnList("Id,ModelId,SeqId,ChannelName,ProvPoint,PointName,Attribute,TimeTick,Type,IedDeviceNo,"
                    "IedOpType,IedStartAddr,IedOnData,IedOffData,IedRegNum,IedScanType,IedInvert")},
        {QStringLiteral("CsPointAccModel"),
         columnList("Id,ModelId,SeqId,ChannelName,ProvPoint,PointName,FrozenClass,Type,Deadband,IedType,"
                    "IedRegNum,IedScanType,IsHex,ValueType,EngFactor,EngOffset")},
    };
    return layouts[table];
}

// Collects header and rows side by side, because the point counts in the header are known only
// once the point rows have been selected, and joins them at the end. The text is assigned only on
// success.
bool buildText(GGlobal &global, int modelId, QString &text)
{
    const int manuId = global.selectIntValue(QStringLiteral("CsModel"), QStringLiteral("ManuId"),
                                             QStringLiteral("Id"), modelId);
    if (manuId == 0)
        return false;
    const int elementId = global.selectIntValue(QStringLiteral("CsModel"), QStringLiteral("DeviceId"),
                                                QStringLiteral("Id"), modelId);
    QStringList header;
    header << kFormatVersion
           << withoutLineBreaks(global.selectValue(QStringLiteral("CsManu"), QStringLiteral("Name"),
                                                   QStringLiteral("Id"), manuId))
           << withoutLineBreaks(global.selectValue(QStringLiteral("CsElement"), QStringLiteral("Name"),
                                                   QStringLiteral("Id"), elementId));
    QString rows;
    // Appends the rows whose key column equals the id and returns how many there were; the point
    // tables put that number into the header.
    const auto append = [&global, &rows](const TableLayout &layout, const QString &key, int id) {
        int appended = 0;
        global.selectRows(rows, GDb::sqlColumns(layout.columns), layout.table, key, id, &appended);
        return appended;
    };
    append(manuLayout(), QStringLiteral("Id"), manuId);
    append(elementLayout(), QStringLiteral("Id"), elementId);
    append(modelLayout(), QStringLiteral("Id"), modelId);
    // Each point table is read once; the header counts the rows read.
    for (int t = 0; t < PointTableCount; ++t)
        header << QString::number(append(pointLayout(PointTable(t)), QStringLiteral("ModelId"), modelId));

    // No break is put between header and rows, since each row brings its own in front. A model
    // with 2 AI points and 1 DO point ends its header with the counts 2, 0, 0, 1, 0.
    text = kKind + kRowBreak + header.join(kFieldSeparator) + rows;
    return true;
}

} // namespace GLibraryFile

using namespace GLibraryFile;

// Checks from the outside in: kind, header, the three single rows, settings, then points. The
// members are filled along the way, so after a refusal they may hold part of a text; use them only
// after Ok.
Result GLibraryText::read(const QString &text, QString *reason)
{
    const auto refuse = [reason](Result result, const QString &why) {
        if (reason)
            *reason = why;
        return result;
    };

    // Lines at CR LF; empty lines are no lines, a line of blanks is one.
    QList<QStringList> lines;
    // Positions count the non-empty lines only. Trimming takes blanks from the ends of a line but
    // not the separator, so empty fields at the end of a row still count as fields.
    for (const QString &line : text.split(kRowBreak)) {
        if (!line.isEmpty())
            lines << line.trimmed().split(kFieldSeparator);
    }
    if (lines.isEmpty())
        return refuse(UnknownKind, tr("The file holds no text."));

    // A text with bare LF line ends arrives as one single line. Cutting at the first LF still
    // recognises its kind, so a library file of that sort is refused as Malformed below and not as
    // an unknown kind.
    const QString kind = lines.first().first().section(QLatin1Char('\n'), 0, 0).trimmed();
    if (kind != kKind) {
        if (kind == QLatin1String(kKindNames[0]))
            return refuse(ProjectKind, tr("The file is a project file."));
        if (kind == QLatin1String(kKindNames[1]))
            return refuse(GroupKind, tr("The file is a project-group file."));
        return refuse(UnknownKind, tr("The file is no library file."));
    }
    if (lines.size() < 2 || lines.at(1).size() < kHeaderFieldCount)
        return refuse(Malformed, tr("The header is missing or incomplete."));

    const QStringList &header = lines.at(1);
    version = header.at(0);
    if (version != kFormatVersion)
        return refuse(OldFormat, tr("The library file has the format %1.").arg(isolated(version)));
    manuName = header.at(1);
    typeName = header.at(2);
    // Five counts of up to 2147483647 each can exceed an int when added, hence the wider sum.
    qint64 pointRows = 0;
    for (int t = 0; t < PointTableCount; ++t) {
        bool ok = false;
        // The counts follow the three texts, from field 3 for AI to field 7 for ACC. An empty text
        // or "12a" is no number and is refused; 0 is valid.
        counts[t] = header.at(3 + t).trimmed().toInt(&ok, 10);
        if (!ok || counts[t] < 0)
            return refuse(Malformed, tr("The header's point counts are no numbers."));
        pointRows += counts[t];
    }

    // Tests the line and its field count before copying, which makes the at() calls on the row
    // valid up to that count. A longer row passes and keeps its extra fields.
    const auto rowAt = [&lines](int index, int fields, QStringList &row) {
        if (index >= lines.size() || lines.at(index).size() < fields)
            return false;
        row = lines.at(index);
        return true;
    };
    if (!rowAt(2, manuLayout().columns.size(), manuRow))
        return refuse(Malformed, tr("The manufacturer row is missing or incomplete."));
    if (!rowAt(3, elementLayout().columns.size(), elementRow))
        return refuse(Malformed, tr("The device-type row is missing or incomplete."));
    // The importer finds the manufacturer and the device type by the header's
    // names but would insert the rows' own names: a file whose header and rows
    // disagree could add a second manufacturer of a name that already exists.
    if (manuRow.at(1) != manuName)
        return refuse(Malformed, tr("The header names the manufacturer \"%1\", its row \"%2\".")
                                         .arg(isolated(manuName), isolated(manuRow.at(1))));
    if (elementRow.at(1) != typeName)
        return refuse(Malformed, tr("The header names the device type \"%1\", its row \"%2\".")
                                         .arg(isolated(typeName), isolated(elementRow.at(1))));
    // A file brings no name or description that the user could not have
    // typed: the characters their rules refuse are taken out, and each text
    // so changed is listed with where it stands. A name of which nothing is
    // left is refused, naming it.
    changes.clear();
    QString emptied;
    // Cleans one field in place and records the change. True means the row can be used, changed or
    // not; false means a name came out blank, with the message left in emptied. A description may
    // come out empty. The column must exist in the layout, as its position is used unchecked.
    const auto take = [this, &emptied](QStringList &row, int index, const TableLayout &layout, const char *column,
                                       bool description) {
        const int at = layout.columns.indexOf(QLatin1String(column));
        GNameRule::Change change;
        if (!GNameRule::changeOf(row.at(at), description, change))
            return true;
        change.where = GNameRule::place(index + 1, layout.table, QLatin1String(column));
        if (!description && change.taken.trimmed().isEmpty()) {
            emptied = tr("%1 holds nothing but %2 and blanks: without them no name is left.")
                              .arg(change.where, isolated(change.codes));
            return false;
        }
        row[at] = change.taken;
        changes << change;
        return true;
    };
    if (!take(manuRow, 2, manuLayout(), "Name", false) || !take(manuRow, 2, manuLayout(), "Description", true)
        || !take(elementRow, 3, elementLayout(), "Name", false)
        || !take(elementRow, 3, elementLayout(), "Description", true))
        return refuse(Malformed, emptied);
    // The comparison above used the names as the file has them; from here on the cleaned ones
    // count. Otherwise the importer would search for a name different from the one it inserts.
    manuName = manuRow.at(1);
    typeName = elementRow.at(1);
    bool typeIsNumber = false;
    // Only whether it is a number matters here, so the converted value is dropped; the setting
    // checks below take the field as text.
    elementRow.at(kElementDeviceTypeField).trimmed().toInt(&typeIsNumber, 10);
    if (!typeIsNumber)
        return refuse(Malformed, tr("The device-type row names no device type."));
    if (!rowAt(4, kModelRequiredColumns, modelRow))
        return refuse(Malformed, tr("The model row is missing or incomplete."));
    if (!take(modelRow, 4, modelLayout(), "Name", false) || !take(modelRow, 4, modelLayout(), "Description", true))
        return refuse(Malformed, emptied);
    // The device type's category and kind say which configuration rows the
    // model's settings must keep to.
    // Values of a layout no build made are not read in today's rows: they
    // are brought in as they are and told when the model is read.
    const QString category = elementRow.at(kElementDeviceTypeField).trimmed();
    const QString meterKind = elementRow.value(kElementConnectionTypeField).trimmed();
    // Three checks in turn, each run only while nothing is refused, so the message tells the first
    // setting found out of range.
    GSettingRanges::Refusal refused = GSettingRanges::addressRefused(category, modelRow.at(kModelConfigParam1Field));
    // Fields 6, 7 and 8 are ConfigParam2, ConfigChsParam2 and ConfigParam3. value() gives an empty
    // text for field 18 when the file has no ConfigParam5. The converted values serve the check
    // only; modelRow keeps what the file holds.
    if (!refused.isRefused())
        refused = GSettingRanges().refused(category, meterKind,
                                           GPmLayout::todaysValues(meterKind, modelRow.value(6), modelRow.value(7)),
                                           modelRow.value(8), modelRow.value(18));
    if (!refused.isRefused() && (category == QLatin1String("1") || category == QLatin1String("6")))
        refused = GSettingRanges::setupRowRefused(modelRow.at(kModelConfigChsParam4Field));
    if (refused.isRefused())
        return refuse(Malformed, tr("The model holds a setting out of its range: %1\r\n"
                                    "Change it in \"%2\" of the model \"%3\" in the library this file was exported "
                                    "from, and export the model again.")
                                         .arg(refused.text(), refused.page(), isolated(modelRow.at(2))));

    // Kind, header and three rows make the 5: with 3 points announced, at least 8 lines are
    // needed. After this test, a point row can fail below only for its number of fields.
    if (5 + pointRows > lines.size())
        return refuse(Malformed, tr("The file holds fewer point rows than its header announces."));
    int index = 5;
    for (int t = 0; t < PointTableCount; ++t) {
        points[t].clear();
        const int fields = pointLayout(PointTable(t)).columns.size();
        for (int k = 0; k < counts[t]; ++k, ++index) {
            QStringList row;
            if (!rowAt(index, fields, row))
                return refuse(Malformed, tr("Line %1, a point row of %2, is incomplete.")
                                                 .arg(isolated(index + 1), isolated(pointLayout(PointTable(t)).table)));
            for (const char *column : {"ChannelName", "PointName"})
                if (!take(row, index, pointLayout(PointTable(t)), column, false))
                    return refuse(Malformed, emptied);
            points[t] << row;
        }
    }
    // With 10 lines and 3 points the index ends at 8, leaving 2 surplus lines, which are counted
    // and do not refuse the file.
    surplusLines = lines.size() - index;
    return Ok;
}

// Writes parents before children, since each row needs the id of the one above it. Once the
// transaction has begun, failures are kept in result instead of returning at once, so that every
// path reaches endTransaction().
Result importLibraryText(GGlobal &global, const GLibraryText &text, int *manuId, int *modelId)
{
    if (!global.query)
        return ManuFailed;
    QSqlQuery &query = *global.query;
    if (!GGlobal::beginTransaction(query))
        return ManuFailed;
    Result result = Ok;
    int newManuId = 0;
    int newModelId = 0;
    newManuId = global.importManuRow(text.manuRow, text.manuName);
    if (newManuId == 0)
        result = ManuFailed;
    int elementId = 0;
    if (result == Ok) {
        // The device type is looked up under this manufacturer only; the same type name under
        // another one does not match.
        elementId = global.importElementRow(text.elementRow, text.typeName, newManuId);
        if (elementId == 0)
            result = ElementFailed;
    }
    if (result == Ok) {
        newModelId = global.importModelRow(text.modelRow, elementId, newManuId);
        if (newModelId == 0) {
            result = ModelFailed;
        } else {
            // The model's row shows the import.
            const QString check = QLatin1String("select count(*) from CsModel where Id = ")
                    + QString::number(newModelId);
            GGlobal::confirmCommitBy(query, GDb::countCheck(check, 1));
        }
    }
    // The point rows of each table under consecutive new ids; they wait in a
    // batch and go to the database as a few statements per table.
    GRowBatch rows(query);
    for (int t = 0; t < PointTableCount && result == Ok; ++t) {
        const TableLayout &layout = pointLayout(PointTable(t));
        if (text.points[t].isEmpty())
            continue;
        // Asked once per table and then counted up here, as the rows wait in the batch: with 41 as
        // the next id, three rows get 41, 42 and 43.
        int id = GDB_NEXT_ID(query, layout.table);
        const QSqlRecord declared = GDb::declaredColumns(*global.database, layout.table);
        if (id < 0) {
            result = ModelFailed;
            break;
        }
        for (const QStringList &row : text.points[t]) {
            QVariantList values;
            for (int i = 0; i < layout.columns.size(); ++i) {
                const QString &column = layout.columns.at(i);
                // Id and ModelId in the file belong to the exporting database and are replaced;
                // the other columns keep the file's value.
                const QString value = i == 0 ? QString::number(id)
                        : column.compare(QLatin1String("ModelId"), Qt::CaseInsensitive) == 0 ? QString::number(newModelId)
                                                                                            : row.value(i);
                // An empty text field stays empty, never NULL; an empty number
                // field is NULL on a server.
                values << GDb::fileValue(query, declared, column, value);
            }
            if (!GDB_INSERT_ROW(query, layout.table, layout.columns, values)) {
                result = ModelFailed;
                break;
            }
            ++id;
        }
    }
    // Rows may still be waiting in the batch, so they must be sent before the transaction ends;
    // after a failure there is no point in sending them.
    if (result == Ok && !rows.send())
        result = ModelFailed;
    // Called in every case, with false to undo the change after a failure. An earlier failure
    // keeps its own code; only a failed commit is turned into OutcomeUnknown or ModelFailed here.
    if (!GGlobal::endTransaction(query, result == Ok) && result == Ok)
        result = GGlobal::lastChangeOutcome() == GGlobal::ChangeOutcome::Unknown ? OutcomeUnknown : ModelFailed;
    // Either pointer may be null, and the caller's values stay untouched unless the import was
    // committed.
    if (result == Ok) {
        if (manuId)
            *manuId = newManuId;
        if (modelId)
            *modelId = newModelId;
    }
    return result;
}
