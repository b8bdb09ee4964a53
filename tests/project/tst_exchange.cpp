// Exchange files of projects and project groups: the bytes written, the round
// trip through file and exchange text, the name clash, and the refusal of
// damaged files and failed writes without a trace in the database.
#include "csieddevicerecord.h"
#include "csprojectrecord.h"
#include "gexchangefile.h"
#include "gpmlayout.h"
#include "gsettingranges.h"
#include "gtextdirection.h"
#include "modalcloser.h"
#include "projectfixture.h"
#include "testsql.h"

#include <QSqlError>
#include <QtTest>

#include <memory>

namespace {

// Names the tables that allCounts() counts, in this order, so the index in a failed comparison
// tells the table: index 2 is CsDevice. A table that an import starts to write must be added here,
// or the checks that nothing was written do not cover it.
const char *const kTables[] = {"CsProjectGroup", "CsProject", "CsDevice", "CsPointAi",
                               "CsPointDi", "CsPointAo", "CsPointDo", "CsPointAcc"};

// Passes the statement through testSql() with the open connection before it runs. It returns false
// on an SQL error and prints nothing, so callers wrap it in QVERIFY. It binds no values; texts
// with control characters go through a prepared query in the tests instead.
bool exec(const QString &statement)
{
    QSqlQuery query(*gGlobal->database);
    return query.exec(testSql(statement, *gGlobal->database));
}

// The argument goes into the statement as it stands: a table name, optionally followed by a where
// clause with its values already written in. A failed query gives -1, so a misspelled column is
// not taken for a table without rows.
int count(const QString &tableAndCondition)
{
    // A query object of its own leaves gGlobal->query, which the program's code shares, untouched
    // between the steps of a test.
    QSqlQuery query(*gGlobal->database);
    if (!query.exec(QLatin1String("select count(*) from ") + tableAndCondition) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// The rows of every table, to tell that nothing was written.
QList<int> allCounts()
{
    // One number per entry of kTables. Equal lists show that no rows were added or lost; a row
    // rewritten in place leaves the list as it was, so tests that care about that look at the row
    // itself.
    QList<int> counts;
    for (const char *table : kTables)
        counts << count(QLatin1String(table));
    return counts;
}

// The character between two values of a row and between two header fields. It comes as a QString
// so that a sum of strings can begin with it.
QString sep() { return QString(QChar(0x07)); }

// A project text with the given header counts and rows (already joined).
QString projectText(const QStringList &header, const QStringList &rows)
{
    // Joins kind line, header line and rows with CR LF and puts no break after the last one. The
    // counts in the header are not compared with the rows given, which lets a test announce two
    // devices and supply one.
    QString text = GExchange::kProjectKind + QLatin1String("\r\n") + header.join(QChar(0x07));
    for (const QString &row : rows)
        text += QLatin1String("\r\n") + row;
    return text;
}

// Makes a row of recognizable values: fields(24, "5") gives 5, 1, 0, v3, v4 and so on up to v23,
// which is why the refusals below speak of the device "v3". The count must be at least 1, as field
// 0 is set without a check. In a project row field 1 is the name, so fields(17) describes a
// project named "1".
QString fields(int count, const QString &id = QStringLiteral("1"), const QString &projectId = QStringLiteral("1"))
{
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << QStringLiteral("v%1").arg(i);
    values[0] = id;
    if (count > 1)
        values[1] = projectId;
    // The 17 fields are a project row, whose third field is its group and keeps the filler v2. In
    // device and point rows a filler there would be no number, and the import refuses a point
    // whose device id is not one.
    if (count > 2 && count != 17)
        values[2] = QStringLiteral("0");   // a free point / the device's element
    return values.join(QChar(0x07));
}

// Builds the eleven header fields: version, six row counts, project name, group name, project
// version and build date. The first count is the devices' and the second the CsPointAi rows'. The
// argument must hold six values joined by commas, or the header gets another length and is refused
// for that instead of for the value under test.
QStringList header(const QString &counts = QStringLiteral("0,0,0,0,0,0"))
{
    return QStringList{QStringLiteral("V5.0.0")} + counts.split(QLatin1Char(','))
            + QStringList{QStringLiteral("P"), QStringLiteral("G"), QStringLiteral("1.0.0"),
                          QStringLiteral("2024-01-01 00:00:00")};
}

// A project text with the ids made positional: device ids become their order
// in the text, the project's and rows' own ids and the project's name and
// group are left out. Two texts with equal normal forms describe the same
// project.
QStringList normalForm(const QString &text)
{
    // A text that cannot be read yields a single entry with the parser's reason, so a failed
    // comparison shows why instead of listing rows.
    GProjectText read;
    QString reason;
    if (read.read(text, &reason) != GProjectText::Ok)
        return {QStringLiteral("unreadable: ") + reason};
    QStringList out;
    out << read.projectVersion << read.buildDate;
    QStringList project = read.projectRow;
    // Id, name and group id, the first three fields of a project row, differ between an original
    // and its copy by design and are blanked rather than removed, so the other fields keep their
    // places.
    project[0] = project[1] = project[2] = QString();
    out << project.join(QLatin1Char('|'));
    // Maps each device id to its place in the text, counted from 1. It has to be complete before
    // the rows are written out below, since points refer to devices by id. With devices 40 and 52,
    // a point of device 52 reads "device 2" in one text, and so does its copy under whatever new
    // id.
    QMap<QString, int> devices;
    for (const QString &line : read.rows[GExchange::Device])
        devices.insert(GProjectText::fields(line).at(0), int(devices.size()) + 1);
    for (int t = GExchange::Device; t < GExchange::TableCount; ++t) {
        for (const QString &line : read.rows[t]) {
            QStringList row = GProjectText::fields(line);
            // The row's own id and its project's id are new in every copy.
            row[0] = row[1] = QString();
            // The third field is a reference to a device in point rows alone; in a device row it
            // names the library element and must agree as it stands. A free point keeps its "0",
            // while a point whose device is not in the text becomes "device 0", so the two cannot
            // be confused.
            if (t != GExchange::Device && row.at(2) != QLatin1String("0"))
                row[2] = QStringLiteral("device %1").arg(devices.value(row.at(2)));
            // The table's number in front keeps equal-looking rows of two point tables apart.
            out << QString::number(t) + QLatin1Char(':') + row.join(QLatin1Char('|'));
        }
    }
    return out;
}

// Exports without a file name, which leaves the text in gGlobal->exportedProjectText as well as
// returning it. Tests rely on that side effect: a following importProject() with an empty file
// name reads the text from there. Another export between the two calls would change what is
// imported.
QString exportedText(int projectId)
{
    // Cleared first, so that a failed export cannot hand back the text of an earlier one.
    gGlobal->exportedProjectText.clear();
    if (gGlobal->exportProject(QString(), projectId) != 0)
        return QString();
    return gGlobal->exportedProjectText;
}

} // namespace

// Qt Test runs init() before and cleanup() after every test function, and for each data row of it,
// so a test finds a session of its own with two groups. The tests then change the database through
// SQL, run an export or import through gGlobal, and compare result code, rows and messages.
class TestExchange : public QObject
{
    Q_OBJECT

private:
    // Holds the installation the tests write to and read from. It is a pointer so that cleanup()
    // can end the session and nameClashInPersian() can replace it by one in another language.
    std::unique_ptr<ProjectSession> m_session;
    // The group "Northern grid", where the tests build their original projects. Its name goes into
    // the header of their exports, so an import with group -1 comes back to it.
    int m_group = 0;
    // The group "Southern grid", given as the target of imports that are to stay apart from the
    // original.
    int m_otherGroup = 0;

    // Puts the bytes into the installation's tmp folder and returns the path for the import. The
    // path is relative, so it works while the current directory is the installation's folder. The
    // name is fixed: a second call in the same test replaces the first file.
    QString writeFile(const QByteArray &bytes)
    {
        m_session->installation().writeFile(QStringLiteral("tmp/in.db"), bytes);
        return QStringLiteral("./tmp/in.db");
    }
    // The path is taken inside the installation, so what an export wrote to "./tmp/out.db" is read
    // here as "tmp/out.db".
    QByteArray readFile(const QString &relative) { return m_session->installation().readFile(relative); }

private slots:
    void init();
    void cleanup();

    void exportWritesTheExactBytes();
    void roundTripThroughFile();
    void copyKeepsEveryCharacter();
    void emptyProjectRoundTrip();
    // Qt Test pairs a test with its data by name: the slot ending in _data runs first and fills
    // the table, then the test runs once per row and reads it with QFETCH. Renaming one of the two
    // means renaming the other.
    void importRefusals_data();
    void importRefusals();
    void namesTakenClean_data();
    void namesTakenClean();
    void deviceRowsHeldToTheirRules_data();
    void deviceRowsHeldToTheirRules();
    void oversizedFileIsNotRead();
    void surplusLinesAreIgnored();
    void orphanRowsAreLeftOut();
    void nameClash_data();
    void nameClash();
    void nameClashInPersian();
    void givenGroupAsksNoQuestion();
    void missingHeaderGroupIsCreated();
    void failedImportLeavesDatabase();
    void exportFailures_data();
    void exportFailures();
    void storedNameExportsAsItStands();
    void storedDirectionControlsComeBack_data();
    void storedDirectionControlsComeBack();
    void storedGroupComesBack();
    void earlierBuildsFiles_data();
    void earlierBuildsFiles();
    void earlierMetersComeInTodaysLayout();
    void lineBreaksInValues_data();
    void lineBreaksInValues();
    void groupRoundTrip();
    void groupRefusals_data();
    void groupRefusals();
    void groupWithEmptyNameField();
};

void TestExchange::init()
{
    // Assigning builds the new session before the old one is destroyed. Here the pointer is
    // already empty, because cleanup() has reset it after the previous test.
    m_session = std::make_unique<ProjectSession>();
    // A failed check in init() keeps Qt Test from running the test function, so no test works on a
    // connection that did not open.
    QVERIFY(m_session->isOpen());
    m_group = Sample::createGroup(QStringLiteral("Northern grid"));
    m_otherGroup = Sample::createGroup(QStringLiteral("Southern grid"));
    QVERIFY(m_group > 0 && m_otherGroup > 0);
}

void TestExchange::cleanup()
{
    // Runs after a failed test too, so the session ends in either case and the next init() starts
    // from an empty pointer.
    m_session.reset();
}

// A project file of an earlier build holding its library's PM1, PM2 and PM3
// (values in their first order, setup registers that write the meter's
// address and clock): brought in, the meters read in today's layout, and the
// write tables the image embeds write neither the address nor the clock.
void TestExchange::earlierMetersComeInTodaysLayout()
{
    QFile earlier(TestInstallation::sourceDir() + QStringLiteral("/tests/db/data/earlier_meters.sql"));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    // Today's rows of models 30 to 32 and their points make room for the earlier ones, because the
    // devices below are copied from CsModel by these ids. Without this the meters could come out
    // of today's library and the test would prove nothing.
    QVERIFY(exec(QStringLiteral("delete from CsModel where Id in (30, 31, 32)")));
    QVERIFY(exec(QStringLiteral("delete from CsPointAiModel where ModelId in (30, 31, 32)")));
    QVERIFY(exec(QStringLiteral("delete from CsPointAccModel where ModelId in (30, 31, 32)")));
    // Each statement of the file has to stand on one line and begin with INSERT in capitals; other
    // lines are passed over. trimmed() takes off a carriage return that splitting at the line feed
    // leaves behind.
    for (const QByteArray &line : earlier.readAll().split('\n')) {
        if (line.startsWith("INSERT"))
            QVERIFY(exec(QString::fromUtf8(line).trimmed()));
    }
    const int original = Sample::createProject(m_group, QStringLiteral("Meters"));
    const QStringList kinds{QStringLiteral("PM1"), QStringLiteral("PM2"), QStringLiteral("PM3")};
    // Makes devices 500, 501 and 502 from models 30, 31 and 32. For the second meter the placement
    // becomes 1@1@0@5@2@1@1@1: address 5 in the fourth value and 1 in the last two. ConfigLayout
    // is not among the columns, so these rows do not claim today's order of values.
    for (int k = 0; k < 3; ++k) {
        QVERIFY(exec(QStringLiteral("insert into CsDevice (Id, ProjectId, DeviceId, Name, ManuId, Category, ModelId, "
                                    "ConnectionType, ConfigParam1, ConfigParam2, ConfigParam3, ConfigParam4, "
                                    "ConfigChsParam4, ConfigParam5) select %1, %2, DeviceId, Name, ManuId, 6, Id, '%3', "
                                    "'1@1@0@%4@2@1@%5@%5', ConfigParam2, ConfigParam3, ConfigParam4, ConfigChsParam4, "
                                    "ConfigParam5 from CsModel where Id = %6")
                             .arg(500 + k)
                             .arg(original)
                             .arg(kinds.at(k))
                             .arg(4 + k)
                             .arg(k)
                             .arg(30 + k)));
    }
    const QString text = exportedText(original);
    // Makes sure that the earlier write is really in the exchanged text; otherwise its absence
    // after the import would say nothing.
    QVERIFY(text.contains(QStringLiteral("8208@2024@1@1@1")));   // the earlier clock write
    int copy = 0;
    // The empty file name makes the import read the text that exportedText() has just left in
    // gGlobal.
    QCOMPARE(gGlobal->importProject(QString(), &copy, m_otherGroup), 0);

    // The registers that must not be written, one list per entry of kinds and in the same order,
    // since both are indexed by k.
    const QList<QList<int>> kept{{4107}, {8193, 8208, 8209, 8210, 8211, 8212, 8213},
                                 {12288, 12308, 12309, 12310, 12311, 12312, 12313}};
    // A separate query is needed here: meter.load() below runs on gGlobal->query while this result
    // is still being stepped through.
    QSqlQuery ids(*gGlobal->database);
    QVERIFY(ids.exec(QStringLiteral("select Id, ConnectionType from CsDevice where ProjectId = %1 order by Id").arg(copy)));
    int meters = 0;
    while (ids.next()) {
        const int k = int(kinds.indexOf(ids.value(1).toString()));
        QVERIFY(k >= 0);
        CsIedDeviceRecord meter;
        QVERIFY(meter.load(ids.value(0).toInt(), *gGlobal->query));
        // The layout name has to be that of the meter's own kind, as each kind has its own order
        // of values.
        QCOMPARE(meter.ConfigLayout, GPmLayout::current(kinds.at(k)));
        QVERIFY(meter.buildWriteTable() > 0);
        QList<int> written;
        // Walks the records of the write table. A record is one leading byte, the first register
        // with its low byte first, a count n, and n values of two bytes; a leading zero ends the
        // table. Bytes 0x10 and 0x20 give register 0x2010, which is 8208. With n = 3 the record
        // covers 8208 to 8210 and the next one starts 10 bytes on.
        for (int i = 0; i + 3 < int(meter.writeTable.size()) && meter.writeTable[size_t(i)] != 0;) {
            const int first = meter.writeTable[size_t(i + 1)] | (meter.writeTable[size_t(i + 2)] << 8);
            const int n = meter.writeTable[size_t(i + 3)];
            for (int r = 0; r < n; ++r)
                written << first + r;
            i += 4 + 2 * n;
        }
        // Each covered register was collected, not just the first of a record, because a block may
        // start lower and run across a forbidden one: four registers from 8190 reach 8193.
        for (int reg : kept.at(k))
            QVERIFY2(!written.contains(reg), qPrintable(QStringLiteral("%1 %2").arg(kinds.at(k)).arg(reg)));
        ++meters;
    }
    // Without the count, a query that finds no device would skip the loop and let the test pass.
    QCOMPARE(meters, 3);
}

// An earlier program stored names that the dialogs now refuse: the export
// writes the name the database holds, and only a file brought back in is
// held to the rule, which takes the refused characters out.
void TestExchange::storedNameExportsAsItStands()
{
    const int id = Sample::createProject(m_group, QStringLiteral("Bay"));
    QVERIFY(id > 0);
    // A hexadecimal escape takes in every hexadecimal digit that follows it; here it ends at the
    // bracket, so the text holds U+001B and then "[2J1".
    const QString stored = QStringLiteral("Bay \x1b[2J1");
    // The name is written straight into the table, past the dialogs that would refuse it.
    QSqlQuery query(*gGlobal->database);
    QVERIFY(query.prepare(QStringLiteral("update CsProject set Name = :name where Id = ") + QString::number(id)));
    query.bindValue(QStringLiteral(":name"), stored);
    QVERIFY(query.exec());

    QVERIFY2(gGlobal->exportProject(QStringLiteral("./tmp/out.db"), id) == 0, qPrintable(gGlobal->exchangeError));
    QVERIFY(QString::fromUtf8(readFile(QStringLiteral("tmp/out.db"))).contains(stored));

    int newId = -42;
    // Only the character U+001B is taken out; the "[2J" after it is ordinary text and stays in the
    // name.
    QCOMPARE(gGlobal->importProject(QStringLiteral("./tmp/out.db"), &newId, m_otherGroup), 0);
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("Name"), QStringLiteral("Id"), newId),
             QStringLiteral("Bay [2J1"));
    QVERIFY2(GExchange::lastChanges().contains(QLatin1String("U+001B")), qPrintable(GExchange::lastChanges()));

    // The exchange text of a copy or an uploaded image is what the database
    // holds: its name is kept, and the upload's import (the header's group)
    // still finds the project of that name there and asks.
    QCOMPARE(gGlobal->exportProject(QString(), id), 0);
    // Must exist before the import is called: the question is modal, and importProject() does not
    // return until it has been answered.
    ModalCloser closer({QStringLiteral("Create New")});
    // Group -1 means the group named in the text's header. That is m_group, where the original
    // still stands under the same name, hence the question.
    QVERIFY2(gGlobal->importProject(QString(), &newId, -1) == 0, qPrintable(gGlobal->exchangeError));
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Importing Project...")});
    // "Create New" tells the copy apart by the prefix "UP: ". The stored name after it still holds
    // U+001B, as the exchange text in memory is not cleaned the way a file is.
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("Name"), QStringLiteral("Id"), newId),
             QLatin1String("UP: ") + stored);
    QCOMPARE(gGlobal->selectIntValue(QStringLiteral("CsProject"), QStringLiteral("ProjectGroupId"),
                                     QStringLiteral("Id"), newId), m_group);
}

// A right-to-left override stored (by an earlier build) in a project's name,
// in an IED's name, in a point's name or in a group's name: the project is
// exported as the database holds it, and its file is refused as one holding
// it in the project's name is, with the same words; nothing is written.
void TestExchange::storedDirectionControlsComeBack_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("rows");   // which rows of the table hold the text; :id the project
    QTest::addColumn<int>("line");       // the first such row's line in the file
    // The category tells the kind of a device: '1' stands for an IED and '6' for a power meter in
    // these rows.
    const QString ied = QStringLiteral("ProjectId = :id and Category = '1'");
    QTest::newRow("project name") << "CsProject" << "Name" << "Id = :id" << 3;
    QTest::newRow("project description") << "CsProject" << "Description" << "Id = :id" << 3;
    QTest::newRow("engineer name") << "CsProject" << "EngineerName" << "Id = :id" << 3;
    QTest::newRow("IED name") << "CsDevice" << "Name" << ied << 0;
    QTest::newRow("IED description") << "CsDevice" << "Description" << ied << 0;
    QTest::newRow("power-meter name") << "CsDevice" << "Name" << "ProjectId = :id and Category = '6'" << 0;
    QTest::newRow("IED point name") << "CsPointAi" << "PointName" << "ProjectId = :id and DeviceId <> 0" << 0;
    QTest::newRow("card channel name") << "CsPointDi" << "ChannelName"
                                       << "ProjectId = :id and DeviceId = 0 and SeqId = 3" << 0;
}

// A project whose stored texts hold a direction control (as earlier builds
// let in) exports, and the export names them; its file comes back with the
// control taken out, and the import names them too.
void TestExchange::storedDirectionControlsComeBack()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, rows);
    QFETCH(int, line);
    const int id = Sample::buildProject(m_group, QStringLiteral("Bay"), Sample::Layout());
    QVERIFY(id > 0);
    const QString stored = QStringLiteral("Sub\u202Estation");
    QSqlQuery query(*gGlobal->database);
    // Table, column and condition cannot be bound as values, so they are put into the text, while
    // the stored text and the project's id are bound. Each condition of the data rows contains
    // :id, which the binding below needs.
    QVERIFY(query.prepare(QStringLiteral("update %1 set %2 = :text where %3").arg(table, column, rows)));
    query.bindValue(QStringLiteral(":text"), stored);
    query.bindValue(QStringLiteral(":id"), id);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    // The condition may match several devices or points. The number is kept so that the import can
    // be held to cleaning just as many.
    const int changed = query.numRowsAffected();
    QVERIFY(changed > 0);

    QVERIFY2(gGlobal->exportProject(QStringLiteral("./tmp/out.db"), id) == 0, qPrintable(gGlobal->exchangeError));
    const QString file = QString::fromUtf8(readFile(QStringLiteral("tmp/out.db")));
    QVERIFY(file.contains(stored));
    if (line == 0)   // the line of the first row holding it
        line = file.left(file.indexOf(stored)).count(QLatin1Char('\n')) + 1;
    const QString where = QStringLiteral("Line %1 (%2, column %3) holds U+202E; it is taken as \"Substation\".")
                                  .arg(line).arg(table, column);
    QVERIFY2(GExchange::lastChanges().contains(where), qPrintable(GExchange::lastChanges()));
    // Export and import report the same places but open with different sentences, since the export
    // leaves the stored text alone and the import changes what it takes in. Each call is checked
    // right after it ran, as the next one brings its own report.
    QVERIFY(GExchange::lastChanges().startsWith(QLatin1String("These stored names and descriptions hold")));

    int newId = 0;
    QCOMPARE(gGlobal->importProject(QStringLiteral("./tmp/out.db"), &newId, m_otherGroup), 0);
    QVERIFY(newId > id);
    QVERIFY2(GExchange::lastChanges().contains(where), qPrintable(GExchange::lastChanges()));
    QVERIFY(GExchange::lastChanges().startsWith(QLatin1String("These names and descriptions of the file held")));
    // count() binds nothing, so the new project's id is written into the condition.
    QString own = rows;
    own.replace(QLatin1String(":id"), QString::number(newId));
    // The first count shows that each planted text arrived cleaned; the second, without the text,
    // shows that the condition matches no further rows in the copy.
    QCOMPARE(count(QStringLiteral("%1 where %2 and %3 = 'Substation'").arg(table, own, column)), changed);
    QCOMPARE(count(QStringLiteral("%1 where %2").arg(table, own)), changed);
}

// A group stored with a direction control in its name and in a project's:
// the group's export names both, and its file comes back without them.
void TestExchange::storedGroupComesBack()
{
    const QString stored = QStringLiteral("Sub\u202Estation");
    const int id = Sample::buildProject(m_group, QStringLiteral("Bay"), Sample::Layout());
    QSqlQuery query(*gGlobal->database);
    QVERIFY(query.prepare(QStringLiteral("update CsProjectGroup set Name = :text where Id = :id")));
    query.bindValue(QStringLiteral(":text"), stored);
    query.bindValue(QStringLiteral(":id"), m_group);
    QVERIFY(query.exec());
    QVERIFY(query.prepare(QStringLiteral("update CsProject set Name = :text where Id = :id")));
    query.bindValue(QStringLiteral(":text"), QStringLiteral("Bay\u202E1"));
    query.bindValue(QStringLiteral(":id"), id);
    QVERIFY(query.exec());

    const QStringList told{
            QStringLiteral("Line 2 (the header's group name) holds U+202E; it is taken as \"Substation\"."),
            QStringLiteral("Project 1 of the group, Line 3 (CsProject, column Name) holds U+202E; it is taken as "
                           "\"Bay1\".")};
    QCOMPARE(gGlobal->exportProjectGroup(QStringLiteral("./tmp/group.db"), m_group), 0);
    for (const QString &line : told)
        QVERIFY2(GExchange::lastChanges().contains(line), qPrintable(GExchange::lastChanges()));
    // importFile() hands back no id, so the new group is looked up by its name below: "Imported of
    // " and the cleaned name.
    QCOMPARE(gGlobal->importFile(QStringLiteral("./tmp/group.db")), 0);
    for (const QString &line : told)
        QVERIFY2(GExchange::lastChanges().contains(line), qPrintable(GExchange::lastChanges()));
    const int group = gGlobal->selectIntValueByText(QStringLiteral("CsProjectGroup"), QStringLiteral("Id"),
                                                    QStringLiteral("Name"), QStringLiteral("Imported of Substation"));
    QVERIFY(group > 0);
    QCOMPARE(count(QStringLiteral("CsProject where ProjectGroupId = %1 and Name = 'Bay1'").arg(group)), 1);
}

void TestExchange::earlierBuildsFiles_data()
{
    QTest::addColumn<QString>("file");
    // Each row names a stored file; the group file is brought in through importFile(), the project
    // file through importProject(), and the same checks then hold for both.
    QTest::newRow("project") << "project.db";
    QTest::newRow("group") << "group.db";
}

// The project and group files that build a1cde5d exported of a project
// whose stored texts held direction and control characters come back
// without them, and the user is told each one.
void TestExchange::earlierBuildsFiles()
{
    QFETCH(QString, file);
    QFile earlier(TestInstallation::sourceDir() + QStringLiteral("/tests/project/data/build-a1cde5d/") + file);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    // The stored file is copied into the installation, so the import works on the copy and the
    // test data stays as it is.
    const QString name = writeFile(earlier.readAll());
    const int projects = count(QStringLiteral("CsProject"));
    int newId = 0;
    // A group import returns no project id, so it is found by the cleaned name; a project import
    // reports it through its argument.
    if (file == QLatin1String("group.db")) {
        QCOMPARE(gGlobal->importFile(name), 0);
        newId = gGlobal->selectIntValueByText(QStringLiteral("CsProject"), QStringLiteral("Id"),
                                              QStringLiteral("Name"), QStringLiteral("Bay1.0"));
        QCOMPARE(count(QStringLiteral("CsProjectGroup where Name = 'Imported of Substation'")), 1);
    } else {
        QCOMPARE(gGlobal->importProject(name, &newId, m_otherGroup), 0);
    }
    // Compared with the number before, so the check does not depend on what else the database
    // holds.
    QCOMPARE(count(QStringLiteral("CsProject")), projects + 1);
    QCOMPARE(count(QStringLiteral("CsProject where Id = %1 and Name = 'Bay1.0' and Description = 'Northyard' "
                                  "and EngineerName = 'AnaLind'").arg(newId)),
             1);
    QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1 and Name = 'Feeder7' and Description = 'Relay[2J'")
                           .arg(newId)),
             1);
    QCOMPARE(count(QStringLiteral("CsPointAi where ProjectId = %1 and PointName = 'PhaseA'").arg(newId)), 1);
    const QString told = GExchange::lastChanges();
    // These texts start after the line number, because a group file puts the project's number
    // before it and the test serves both kinds of file. U+2066 and U+2069 are named together,
    // since both stood in one value.
    for (const QString &line :
         {QStringLiteral("(CsProject, column Name) holds U+202E; it is taken as \"Bay1.0\"."),
          QStringLiteral("(CsProject, column Description) holds U+202E; it is taken as \"Northyard\"."),
          QStringLiteral("(CsProject, column EngineerName) holds U+2066, U+2069; it is taken as \"AnaLind\"."),
          QStringLiteral("(CsDevice, column Name) holds U+202E; it is taken as \"Feeder7\"."),
          QStringLiteral("(CsDevice, column Description) holds U+001B; it is taken as \"Relay[2J\"."),
          QStringLiteral("(CsPointAi, column PointName) holds U+0085; it is taken as \"PhaseA\".")})
        QVERIFY2(told.contains(line), qPrintable(told));
}

// Kind line, eleven header fields, each row after CR LF, values joined by
// 0x07, NULL as empty, CR LF inside a value removed, no break at the end,
// UTF-8 throughout.
void TestExchange::exportWritesTheExactBytes()
{
    const QString projectName = QStringLiteral("پست برق شمال");
    const QString groupName = QStringLiteral("گروه الف");
    QSqlQuery query(*gGlobal->database);
    // Group 30, project 7, device 11 and point 21 get fixed ids, so that the expected bytes can be
    // written out in full below.
    QVERIFY(query.prepare(QStringLiteral("insert into CsProjectGroup (Id, Name) values (30, :name)")));
    query.bindValue(QStringLiteral(":name"), groupName);
    QVERIFY(query.exec());
    QVERIFY(query.prepare(QStringLiteral(
            "insert into CsProject (Id, Name, ProjectGroupId, ProjectType, Description, DeviceNum, CsVersion, "
            "EngineerName, Company, Department, ProjectNumber, ProjectVersion, BuildDate, LicensedPointCount, "
            "UsedPointCount, Comment, ImagePath) values (7, :name, 30, 1, 'd', 1, 'V5.0.0', 'e', 'c', '', 'P-9', "
            "'1.0.3', '2024-01-02 03:04:05', '10000', '0', :comment, NULL)")));
    query.bindValue(QStringLiteral(":name"), projectName);
    // The break inside the comment would split the project row in two if it were exported as it
    // is; the expected row has "line1line2".
    query.bindValue(QStringLiteral(":comment"), QStringLiteral("line1\r\nline2"));
    QVERIFY(query.exec());
    // The columns left out here are NULL and must still take their places in the exported row.
    QVERIFY(exec(QStringLiteral("insert into CsDevice (Id, ProjectId, DeviceId, Name, ManuId, Category, ModelId, "
                                "ConnectionType, ConfigParam1, CsVersion, Description) values "
                                "(11, 7, 5, 'Rack', 1, 3, 5, 'RKB8', 'a@b', 'V5.0.0', 'x')")));
    // Device id 0 makes this a free point, one that belongs to the project and not to a device.
    QVERIFY(exec(QStringLiteral("insert into CsPointAi (Id, ProjectId, DeviceId, SeqId, ChannelName, ProvPoint, "
                                "PointName, Class, Type, Deadband, IedType, IedReference, IedMaxEu, IedRegNum, "
                                "IedScanType, IsHex, ValueType, EngFactor, EngOffset) values "
                                "(21, 7, 0, 0, 'AI 1', '1', '', 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1.5, 0)")));

    QCOMPARE(gGlobal->exportProject(QStringLiteral("./tmp/out.db"), 7), 0);

    const QString s = sep();
    // Two separators in a row are an empty value, as for the department between "c" and "P-9"; the
    // separator that ends the project row stands before its NULL image path. In the device row
    // "a@b" is field 8 and 14 separators lead to field 22, so fields 9 to 21 are empty and the row
    // has 24 fields. Adding a column to an exchanged table changes these rows.
    const QString expected =
            QStringLiteral("Zandrel Database File\r\n")
            + QStringList{QStringLiteral("V5.0.0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"),
                          QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), projectName, groupName,
                          QStringLiteral("1.0.3"), QStringLiteral("2024-01-02 03:04:05")}.join(s)
            + QStringLiteral("\r\n7") + s + projectName + s + QStringLiteral("30") + s + QStringLiteral("1") + s
            + QStringLiteral("d") + s + QStringLiteral("1") + s + QStringLiteral("V5.0.0") + s + QStringLiteral("e")
            + s + QStringLiteral("c") + s + s + QStringLiteral("P-9") + s + QStringLiteral("1.0.3") + s
            + QStringLiteral("2024-01-02 03:04:05") + s + QStringLiteral("10000") + s + QStringLiteral("0") + s
            + QStringLiteral("line1line2") + s
            + QStringLiteral("\r\n11") + s + QStringLiteral("7") + s + QStringLiteral("5") + s + QStringLiteral("Rack")
            + s + QStringLiteral("1") + s + QStringLiteral("3") + s + QStringLiteral("5") + s + QStringLiteral("RKB8")
            + s + QStringLiteral("a@b") + QString(14, QChar(0x07)) + QStringLiteral("V5.0.0") + s + QStringLiteral("x")
            + QStringLiteral("\r\n21") + s + QStringLiteral("7") + s + QStringLiteral("0") + s + QStringLiteral("0")
            + s + QStringLiteral("AI 1") + s + QStringLiteral("1") + s + s + QStringLiteral("1") + s
            + QStringLiteral("2") + s + QStringLiteral("0") + s + QStringLiteral("0") + s + QStringLiteral("0") + s
            + QStringLiteral("0") + s + QStringLiteral("0") + s + QStringLiteral("0") + s + QStringLiteral("0") + s
            + QStringLiteral("0") + s + QStringLiteral("1.5") + s + QStringLiteral("0");
    // Compares bytes and not decoded text, so that a different encoding, an added byte order mark
    // or a closing line break shows.
    QCOMPARE(readFile(QStringLiteral("tmp/out.db")), expected.toUtf8());

    // Without a file name the same text becomes the exchange text.
    QCOMPARE(exportedText(7), expected);
}

// Export, import into another group, export the copy: the two texts agree but
// for ids, name and group; the copy is a new project with new ids.
void TestExchange::roundTripThroughFile()
{
    const int original = Sample::buildProject(m_group, QStringLiteral("Feeder 12"), Sample::Layout());
    QVERIFY(original > 0);
    // Guards the worth of the test: a sample project that shrank to a few devices would pass the
    // comparison while covering little.
    QVERIFY(count(QStringLiteral("CsDevice where ProjectId = %1").arg(original)) >= 8);
    const QString before = exportedText(original);
    QVERIFY(!before.isEmpty());

    // The export writes what the database holds; the import of a file reads
    // the definitions of the settings' ranges once, for all its devices.
    const int reads = GSettingRanges::reads();
    QCOMPARE(gGlobal->exportProject(QStringLiteral("./tmp/feeder.db"), original), 0);
    QCOMPARE(GSettingRanges::reads(), reads);
    int copy = 0;
    QCOMPARE(gGlobal->importProject(QStringLiteral("./tmp/feeder.db"), &copy, m_otherGroup), 0);
    QCOMPARE(GSettingRanges::reads(), reads + 1);
    // The id must be a new one; taking over the original's id would mix the two projects.
    QVERIFY(copy > original);
    QCOMPARE(gGlobal->selectIntValue(QStringLiteral("CsProject"), QStringLiteral("ProjectGroupId"),
                                     QStringLiteral("Id"), copy), m_otherGroup);
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("Name"), QStringLiteral("Id"), copy),
             QStringLiteral("Feeder 12"));

    const QString after = exportedText(copy);
    QCOMPARE(normalForm(after), normalForm(before));
    // Every row is new: the two projects share no device and no point.
    QSqlQuery query(*gGlobal->database);
    // Joins the device table with itself: a device counted here would belong to both projects at
    // once.
    QVERIFY(query.exec(QStringLiteral("select count(*) from CsDevice a, CsDevice b where a.Id = b.Id and "
                                      "a.ProjectId = %1 and b.ProjectId = %2").arg(original).arg(copy)));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    // After an import these maps lead from the ids in the text to the new ones: one entry for the
    // project and one for each device.
    QCOMPARE(gGlobal->importedProjectIds.value(original), copy);
    QCOMPARE(gGlobal->importedDeviceIds.size(), count(QStringLiteral("CsDevice where ProjectId = %1").arg(original)));
}

// The copy of the project manager goes through the exchange text in memory:
// texts in any script survive it.
void TestExchange::copyKeepsEveryCharacter()
{
    const int original = Sample::buildProject(m_group, QStringLiteral("ایستگاه ۱ — Ω"), Sample::Layout());
    // Gives the points a text as well, so that more than the project's name is put to the test.
    QVERIFY(exec(QStringLiteral("update CsPointDi set PointName = 'قطع کلید ۵' where ProjectId = %1").arg(original)));
    const QString before = exportedText(original);
    int copy = 0;
    // The copy goes into the group it came from. As the group is given, no question is asked and
    // both projects keep the same name.
    QCOMPARE(gGlobal->importProject(QString(), &copy, m_group), 0);
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("Name"), QStringLiteral("Id"), copy),
             QStringLiteral("ایستگاه ۱ — Ω"));
    QCOMPARE(normalForm(exportedText(copy)), normalForm(before));
    // Equal normal forms would also result if both exports had lost the text in the same way, so
    // its presence is checked on its own.
    QVERIFY(before.contains(QStringLiteral("قطع کلید ۵")));
}

// A project without devices: the project row and its free points.
void TestExchange::emptyProjectRoundTrip()
{
    const int original = Sample::createProject(m_group, QStringLiteral("Empty"));
    const QString text = exportedText(original);
    // The first two counts of the header: no devices and 128 CsPointAi rows, the free points that
    // come with a new project.
    QVERIFY(text.contains(sep() + QStringLiteral("0") + sep() + QStringLiteral("128") + sep()));
    int copy = 0;
    QCOMPARE(gGlobal->importProject(QString(), &copy, m_otherGroup), 0);
    QCOMPARE(count(QStringLiteral("CsPointAi where ProjectId = %1 and DeviceId = 0").arg(copy)), 128);
    QCOMPARE(count(QStringLiteral("CsPointAo where ProjectId = %1").arg(copy)), 64);
    QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1").arg(copy)), 0);
}

void TestExchange::importRefusals_data()
{
    // The result codes of importProject(): 1 for an empty file, 2 for a group file, 3 for a
    // library file, 4 for a file of no known kind, 5 for an old format, 7 for a damaged text and 9
    // for a setting against its rule. The reason is a part of the message and need not be all of
    // it.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("reason");

    const QString project = fields(17);
    const QString device = fields(24, QStringLiteral("5"));
    QTest::newRow("empty file") << QByteArray() << 1 << QString();
    // The literal is split after \x07 because a hexadecimal escape runs on as far as hexadecimal
    // digits follow: \x070 in one piece would be a single other character.
    QTest::newRow("group file") << (GExchange::kGroupKind + QStringLiteral("\r\nG\x07" "0\x07")).toUtf8() << 2
                                << QString();
    QTest::newRow("library file") << (GExchange::kLibraryKind + QStringLiteral("\r\nV5.0.0")).toUtf8() << 3
                                  << QString();
    QTest::newRow("no exchange file") << QByteArray("hello\r\nworld") << 4 << QString();
    // This header is also far too short, yet the result is 5 and not 7: the version is judged
    // before the number of fields.
    QTest::newRow("old format")
            << projectText({QStringLiteral("V4.2.0"), QStringLiteral("0")}, {project}).toUtf8() << 5 << QString();
    QTest::newRow("kind line only") << GExchange::kProjectKind.toUtf8() << 7 << QStringLiteral("header");
    // Without its last field, the build date, the header has 10 fields where 11 are needed.
    QTest::newRow("short header")
            << projectText(header().mid(0, 10), {project}).toUtf8() << 7 << QStringLiteral("10 fields");
    // The second count is the one of CsPointAi, so the message has to name that table; the two
    // rows after this spoil the first count and must name CsDevice.
    QTest::newRow("count not a number")
            << projectText(header(QStringLiteral("0,x,0,0,0,0")), {project}).toUtf8() << 7
            << QStringLiteral("CsPointAi");
    QTest::newRow("negative count")
            << projectText(header(QStringLiteral("-1,0,0,0,0,0")), {project}).toUtf8() << 7
            << QStringLiteral("CsDevice");
    // This number does not fit into 32 bits, so it must be refused as a count instead of being cut
    // to some smaller one.
    QTest::newRow("huge count")
            << projectText(header(QStringLiteral("99999999999,0,0,0,0,0")), {project}).toUtf8() << 7
            << QStringLiteral("CsDevice");
    QTest::newRow("header without project row")
            << projectText(header(), {}).toUtf8() << 7 << QStringLiteral("no project row");
    QTest::newRow("fewer rows than announced")
            << projectText(header(QStringLiteral("2,0,0,0,0,0")), {project, device}).toUtf8() << 7
            << QStringLiteral("1 rows where its header announces 2");
    QTest::newRow("project row too short")
            << projectText(header(), {fields(16)}).toUtf8() << 7 << QStringLiteral("16 fields instead of 17");
    QTest::newRow("device row too long")
            << projectText(header(QStringLiteral("1,0,0,0,0,0")), {project, fields(25, QStringLiteral("5"))}).toUtf8()
            << 7 << QStringLiteral("25 fields instead of 24");
    // Rows are told apart by the counts alone. With one device announced, the second device row is
    // read as the first CsPointAi row, and its 24 fields do not fit that table.
    QTest::newRow("point row of the device section")
            << projectText(header(QStringLiteral("1,1,0,0,0,0")), {project, device, fields(24, QStringLiteral("6"))})
                       .toUtf8()
            << 7 << QStringLiteral("CsPointAi");
    QTest::newRow("id not a number")
            << projectText(header(QStringLiteral("1,0,0,0,0,0")), {project, fields(24, QStringLiteral("x5"))}).toUtf8()
            << 7 << QStringLiteral("not a number");
    // The row starts with id 1, project 1 and device 0; the replacement puts "z" in place of the
    // device id and leaves the rest of the row as it was.
    QTest::newRow("device id of a point not a number")
            << projectText(header(QStringLiteral("0,1,0,0,0,0")), {project, QString(fields(19)).replace(
                                                                                    QStringLiteral("1\x07" "1\x07" "0"),
                                                                                    QStringLiteral("1\x07" "1\x07" "z"))})
                       .toUtf8()
            << 7 << QStringLiteral("not a number");
    // Slots and positions that no rack has, which the loader could never place.
    auto placedAt = [&](const QString &category, const QString &param) {
        // Starts from a device row that is otherwise taken and sets the category (field 5) and the
        // placement (field 8). Cards and modems have a bare slot number there, IEDs and meters a
        // list of values joined by @.
        QStringList values = fields(24, QStringLiteral("5")).split(QChar(0x07));
        values[5] = category;
        values[8] = param;
        return projectText(header(QStringLiteral("1,0,0,0,0,0")), {project, values.join(QChar(0x07))}).toUtf8();
    };
    const QString noRack = QStringLiteral("slot or position that no rack has");
    QTest::newRow("card slot past every rack") << placedAt(QStringLiteral("2"), QStringLiteral("2147483647")) << 7
                                               << noRack;
    QTest::newRow("card slot 16") << placedAt(QStringLiteral("2"), QStringLiteral("16")) << 7 << noRack;
    QTest::newRow("negative card slot") << placedAt(QStringLiteral("2"), QStringLiteral("-1")) << 7 << noRack;
    QTest::newRow("modem slot") << placedAt(QStringLiteral("7"), QStringLiteral("-2147483648")) << 7 << noRack;
    QTest::newRow("IED position") << placedAt(QStringLiteral("1"), QStringLiteral("1@1@0@1@2@0@10@0")) << 7
                                  << noRack;
    QTest::newRow("meter position") << placedAt(QStringLiteral("6"), QStringLiteral("1@1@0@1@2@1@0@99999999999"))
                                    << 7 << noRack;
    // Settings beyond the range their configuration rows state, which the
    // image would cut to 16 or 8 bits.
    auto configured = [&](const QString &category, const QString &kind, int field, const QString &values) {
        // Prepares a device row in which just one setting can be at fault. The fillers in the
        // settings fields are emptied, as "v10" would be refused in its own right, and field 11
        // gets today's layout so that a meter's values are read in the order written here.
        QStringList row = fields(24, QStringLiteral("5")).split(QChar(0x07));
        row[5] = category;
        row[7] = kind;
        row[8] = QString();
        row[10] = row[12] = row[16] = QString();
        row[11] = GPmLayout::current(kind);   // a meter's values in today's rows
        // Set last, since the field under test is one of those emptied above.
        row[field] = values;
        return projectText(header(QStringLiteral("1,0,0,0,0,0")), {project, row.join(QChar(0x07))}).toUtf8();
    };
    // The reason names the setting, the device and the page of the dialog
    // where it is changed before the project is exported again.
    const QString again = QStringLiteral(", save the project and export it again.");
    // Cut to 16 bits, 99999 would become 99999 - 65536 = 34463, which looks like a valid address;
    // so it has to be refused with the number as it was written.
    QTest::newRow("DNP3 address 99999")
            << configured(QStringLiteral("4"), QStringLiteral("1LAN-2Com"), 10, QStringLiteral("99999@5@0")) << 9
            << QStringLiteral("The setting \"DNP3 Address\" of the device \"v3\" holds 99999, which is out of its "
                              "range (A number from 0 to 65519).")
    + QStringLiteral("\r\nChange it on the \"Configuration\" page of the CPU card's dialog (right-click the card "
                     "on the rack, \"Configuration\") in the project this file was exported from") + again;
    QTest::newRow("select timeout 999") << configured(QStringLiteral("4"), QStringLiteral("1LAN-2Com"), 10,
                                                     QStringLiteral("1@999@0"))
                                        << 9 << QStringLiteral("holds 999, which");
    // Ends the messages of the settings kept in tenths: 6553.5 is stored as 65535, the largest
    // 16-bit number, while 6553.6 would need 65536.
    const QString tenths = QStringLiteral("A number from 0 to 6553.5 with at most one decimal).");
    QTest::newRow("meter PT ratio 300000")
            << configured(QStringLiteral("6"), QStringLiteral("PM1"), 10, QStringLiteral("Meter@1@2@0@300000")) << 9
            << QStringLiteral("\"PT Ratio\" of the device \"v3\" holds 300000, which is out of its range (") + tenths
    + QStringLiteral("\r\nChange it on the \"Configuration\" page of the power meter's dialog");
    // A setting kept in tenths in one 16-bit register: 6553.5 at most.
    QTest::newRow("meter PT primary 6553.6")
            << configured(QStringLiteral("6"), QStringLiteral("PM2"), 10, QStringLiteral("5@2@0@6553.6@5.0")) << 9
            << QStringLiteral("The setting \"PT Primary Voltage (V)\" of the device \"v3\" holds 6553.6, which is "
                              "out of its range (") + tenths
    + QStringLiteral("\r\nChange it on the \"Configuration\" page of the power meter's dialog (right-click the "
                     "meter in the project's diagram, \"Configuration\") in the project this file was exported from")
    + again;
    // The message repeats the value as the file has it, "6600.0" and not 6600, so that the user
    // can find it again.
    QTest::newRow("meter PT primary 6600.0")
            << configured(QStringLiteral("6"), QStringLiteral("PM2"), 10, QStringLiteral("5@2@0@6600.0@5.0")) << 9
            << QStringLiteral("\"PT Primary Voltage (V)\" of the device \"v3\" holds 6600.0, which is out of its "
                              "range (") + tenths;
    // The place in the list decides which setting is meant, and it depends on the kind of meter:
    // for PM2 the fourth value is the PT primary voltage and the fifth the CT primary current, for
    // PM1 the fifth and sixth are the two ratios.
    QTest::newRow("meter CT primary 6600.0")
            << configured(QStringLiteral("6"), QStringLiteral("PM2"), 10, QStringLiteral("5@2@0@400.0@6600.0")) << 9
            << QStringLiteral("\"CT Primary Current (A)\" of the device \"v3\" holds 6600.0, which is out of its "
                              "range (") + tenths;
    QTest::newRow("meter CT ratio 6553.6")
            << configured(QStringLiteral("6"), QStringLiteral("PM1"), 10, QStringLiteral("Meter@1@2@0@1.0@6553.6")) << 9
            << QStringLiteral("\"CT Ratio\" of the device \"v3\" holds 6553.6, which is out of its range (") + tenths;
    QTest::newRow("meter PT secondary 6600.0")
            << configured(QStringLiteral("6"), QStringLiteral("PM1"), 10,
                          QStringLiteral("Meter@1@2@0@1.0@1.0@0@1@6600.0"))
            << 9 << QStringLiteral("\"PT Secondary Voltage (V)\" of the device \"v3\" holds 6600.0, which is out of "
                                   "its range (") + tenths;
    // Field 12 holds the display settings, so the message has to send the user to another page
    // than for field 10.
    QTest::newRow("meter contrast 12")
            << configured(QStringLiteral("6"), QStringLiteral("PM2"), 12, QStringLiteral("12")) << 9
            << QStringLiteral("\"Contrast\" of the device \"v3\" holds 12, which is out of its range (A number from 1 to 9).")
    + QStringLiteral("\r\nChange it on the \"Display Configuration\" page of the power meter's dialog");
    // Names the project dialogs refuse, refused with the same reason.
    auto named = [&](const QString &name) {
        // Changes the name in the project row and leaves the "P" of the header, so the row's own
        // name is what gets refused.
        QStringList row = project.split(QChar(0x07));
        row[1] = name;
        return projectText(header(), {row.join(QChar(0x07))}).toUtf8();
    };
    QTest::newRow("empty name") << named(QString()) << 7 << QStringLiteral("a blank name is not taken");
    QTest::newRow("blank name") << named(QStringLiteral("   ")) << 7 << QStringLiteral("a blank name is not taken");
    // The tab is a refused character and is named with its line and column, while the rows of
    // plain blanks above get the shorter message.
    QTest::newRow("name of a tab and blanks")
            << named(QStringLiteral(" \t ")) << 7
            << QStringLiteral("Line 3 (CsProject, column Name) holds nothing but U+0009 and blanks");
    // A name of which nothing is left once the characters the name rule
    // refuses are taken out, named with where it stands.
    QTest::newRow("name of a direction control and blanks")
            << named(QStringLiteral(" \u202E ")) << 7
            << QStringLiteral("Line 3 (CsProject, column Name) holds nothing but U+202E and blanks");
    // Field 3 is a device's name. The row is the fourth line, after kind line, header and project
    // row.
    QStringList emptied = fields(24, QStringLiteral("5")).split(QChar(0x07));
    emptied[3] = QStringLiteral("\u2066\u2069");
    QTest::newRow("device name of direction controls")
            << projectText(header(QStringLiteral("1,0,0,0,0,0")), {project, emptied.join(QChar(0x07))}).toUtf8() << 7
            << QStringLiteral("Line 4 (CsDevice, column Name) holds nothing but U+2066, U+2069 and blanks");
    QByteArray latin1 = projectText(header(), {project}).toUtf8();
    // The two bytes are added after the conversion, because a QString could not carry them. The
    // text before them is sound, so they alone cause the refusal.
    latin1.append("\xE9\xFF");
    QTest::newRow("not UTF-8") << latin1 << 7 << QStringLiteral("UTF-8");
}

void TestExchange::namesTakenClean_data()
{
    // The codes are expected in the order in which the characters stand in the text, as in
    // "U+0009, U+0000" for a tab before a NUL.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("taken");
    QTest::newRow("name with an escape sequence") << "Name" << "Bay \x1b[2J1" << "U+001B" << "Bay [2J1";
    QTest::newRow("name with a line separator") << "Name" << "Bay\u2028One" << "U+2028" << "BayOne";
    QTest::newRow("name with a right-to-left override") << "Name" << "Bay \u202E1.0" << "U+202E" << "Bay 1.0";
    QTest::newRow("name with a left-to-right embedding") << "Name" << "\u202ABay" << "U+202A" << "Bay";
    QTest::newRow("name with isolates") << "Name" << "Bay\u2068 2\u2069" << "U+2068, U+2069" << "Bay 2";
    // The NUL is appended as a character, since a plain C string would end at it and never bring
    // it into the data.
    QTest::newRow("name with a tab and a NUL") << "Name" << QStringLiteral("Bay\t2") + QChar(0) << "U+0009, U+0000"
                                               << "Bay2";
    QTest::newRow("description with a right-to-left override") << "Description" << "North\u202Eyard" << "U+202E"
                                                               << "Northyard";
    QTest::newRow("description with a next line") << "Description" << "North\u0085yard" << "U+0085"
                                                  << "Northyard";
    QTest::newRow("engineer with a paragraph separator") << "EngineerName" << "Ana\u2029Lind" << "U+2029"
                                                         << "AnaLind";
}

// A name or description that a file brings with characters its rule refuses
// is taken without them, and the user is told which and how.
void TestExchange::namesTakenClean()
{
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QString, codes);
    QFETCH(QString, taken);
    QStringList row = fields(17).split(QChar(0x07));
    // The place of the column is looked up in the exchange layout, so the test follows when
    // columns move; the column must be one of the project table's.
    row[GExchange::layout(GExchange::Project).columns.indexOf(column)] = text;
    int newId = 0;
    QCOMPARE(gGlobal->importProject(writeFile(projectText(header(), {row.join(QChar(0x07))}).toUtf8()), &newId,
                                    m_group),
             0);
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProject"), column, QStringLiteral("Id"), newId), taken);
    // The message must name the place, the codes taken out and the text as it was stored, for the
    // user can compare the three with the file.
    QVERIFY2(GExchange::lastChanges().contains(QStringLiteral("Line 3 (CsProject, column %1) holds %2; it is taken "
                                                              "as \"%3\".").arg(column, codes, taken)),
             qPrintable(GExchange::lastChanges()));
}

// Refused files write nothing: no group, project, device or point, and the
// caller's id stays as it was.
void TestExchange::importRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QString, reason);
    const QList<int> before = allCounts();
    // A number that no import hands out, so any write to the caller's variable shows.
    int newId = -42;
    // With -1 the group would come from the header, and "G" does not exist. An import that went
    // too far would therefore add a group too, which allCounts() would show.
    QCOMPARE(gGlobal->importProject(writeFile(bytes), &newId, -1), result);
    QCOMPARE(newId, -42);
    QCOMPARE(allCounts(), before);
    QVERIFY2(gGlobal->exchangeError.contains(reason), qPrintable(gGlobal->exchangeError));
}

void TestExchange::deviceRowsHeldToTheirRules_data()
{
    QTest::addColumn<bool>("group");         // a project-group file; else a project file
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("field");          // of the device row
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal");    // the reason's opening; empty: imported

    const QString panel = QStringLiteral(
            ", which is out of its range (A number from 0 to 247; 0: not set yet).\r\nChange it on the \"Modbus "
            "Address\" row of the Property Editor (select the device in the project's diagram) in the project this "
            "file was exported from, save the project and export it again.");
    const QString meter = QStringLiteral(" page of the power meter's dialog (right-click the meter in the project's "
                                         "diagram, \"Configuration\") in the project this file was exported from");
    // Each case runs as a project file and as a group file, because the two imports have result
    // codes and message openings of their own.
    for (const bool group : {false, true}) {
        const char *file = group ? "group file" : "project file";
        // The Modbus Address, as the property panel holds it: 0 (none yet)
        // to 247, for a meter and an IED alike.
        const auto addressed = [](const QString &address) { return QStringLiteral("1@1@0@%1@2@1@0@0").arg(address); };
        // Both kinds of device keep the address in the fourth value of their placement, so the
        // same lists serve a meter and an IED.
        for (const char *category : {"6", "1"}) {
            const QString kind = QLatin1String(category) == QLatin1String("6") ? QStringLiteral("PM1") : QStringLiteral("IED");
            // The two ends of the range are taken; the empty refusal marks these rows as imported.
            for (const char *address : {"0", "247"})
                QTest::addRow("%s, %s address %s", file, qPrintable(kind), address)
                        << group << category << kind << 8 << addressed(QLatin1String(address)) << QString();
            // 248 is the first number past the range. Cut to one byte, 256 would read as 0 and 300
            // as 44, both within the range, so the check has to see the whole number. "abc" is
            // refused with the same words.
            for (const char *address : {"248", "256", "300", "-1", "abc"})
                QTest::addRow("%s, %s address %s", file, qPrintable(kind), address)
                        << group << category << kind << 8 << addressed(QLatin1String(address))
                        << "The setting \"Modbus Address\" of the device \"v3\" holds " + QLatin1String(address) + panel;
        }
        // A list row stored with a value that is none of its options.
        struct ListRow
        {
            const char *kind;
            // Index of the field in the device row.
            int field;      // 10 configuration, 12 display, 16 setpoints
            // Place of the setting in the field's list of values joined by @, counted from 0.
            int position;
            const char *setting;
            // The options as the message lists them; the text must agree with it character by
            // character.
            const char *options;
            const char *page;
        };
        // The same setting can sit at different places: "CT Secondary Current (A)" is value 0 of a
        // PM2 and value 1 of a PM3.
        const ListRow lists[] = {
            {"PM1", 10, 2, "Baud Rate", "0 (2400), 1 (4800), 2 (9600), 3 (19200)", "Configuration"},
            {"PM1", 12, 2, "Default Page", "1 (Voltage L-N), 2 (Voltage L-L), 3 (Current), 4 (Power), 5 (Power Factor), "
                                          "6 (Frequency), 7 (Import Energy), 8 (Export Energy)", "Display Configuration"},
            {"PM2", 10, 0, "CT Secondary Current (A)", "1 (1 A), 5 (5 A)", "Configuration"},
            {"PM2", 10, 1, "Baud Rate", "0 (2400), 1 (4800), 2 (9600), 3 (19200), 4 (38400)", "Configuration"},
            {"PM2", 12, 3, "Energy Resolution", "0, 1, 2, 3", "Display Configuration"},
            {"PM3", 10, 1, "CT Secondary Current (A)", "1 (1 A), 5 (5 A)", "Configuration"},
            {"PM3", 12, 3, "Energy Resolution", "0, 1, 2, 3", "Display Configuration"},
            {"PM3", 16, 10, "Relay 1 Source", "0 (None), 1 (Over-voltage), 2 (Under-voltage), 3 (Over-current), "
                                              "4 (Frequency), 5 (Demand)", "Setpoints Configuration"},
        };
        for (const ListRow &list : lists) {
            // 65538 cut to 16 bits is 2, which is an option of several of these lists; 9600 baud
            // is one. A check after the cut would let it through.
            for (const char *value : {"65538", "-1"}) {
                // Leaves the values before the one under test empty and ends the list with it:
                // position 2 gives "@@65538". No other setting is then there to be refused first.
                QStringList values(list.position + 1, QString());
                values.last() = QLatin1String(value);
                // A PM3's dialog keeps its display settings without a page.
                const bool pageless = list.field == 12 && QLatin1String(list.kind) == QLatin1String("PM3");
                QTest::addRow("%s, %s %s %s", file, list.kind, list.setting, value)
                        << group << "6" << list.kind << list.field << values.join(QLatin1Char('@'))
                        << QStringLiteral("The setting \"%1\" of the device \"v3\" holds %2, which is none of its "
                                          "options (%3).\r\nChange it on ")
                                   .arg(QLatin1String(list.setting), QLatin1String(value), QLatin1String(list.options))
                                   + (pageless ? QStringLiteral("the meter's display settings, which the dialog of a PM3")
                                               : QStringLiteral("the \"%1\"").arg(QLatin1String(list.page)) + meter);
            }
        }
        // The setup rows: register and value in 16 bits; a row without a
        // function code writes nothing.
        const QString setup = QStringLiteral(", which is out of its range (A number from 0 to 65535, the 16 bits of its "
                                             "place in the write table).\r\nChange it on the \"Setup Configuartion\" "
                                             "page of the device's dialog");
        // Each setup row is five values long and starts with register and value. In
        // 40@1@2@0@0@100@70000@1@0@0 the first row is in order, so the message has to speak of row
        // 2.
        for (const char *numbers : {"100@70000", "100@65536", "100@-1", "70000@5"}) {
            // In "70000@5" the register is at fault, in the other three the value; the name of the
            // setting and the number in the expected message follow from that.
            const bool reg = QLatin1String(numbers).startsWith(QLatin1String("70000"));
            const QString value = QString::fromLatin1(numbers).section(QLatin1Char('@'), reg ? 0 : 1, reg ? 0 : 1);
            QTest::addRow("%s, IED setup row %s", file, numbers)
                    << group << "1" << "IED" << 15 << QStringLiteral("40@1@2@0@0@%1@1@0@0").arg(QLatin1String(numbers))
                    << QStringLiteral("The setting \"%1 of setup row 2\" of the device \"v3\" holds %2")
                               .arg(reg ? QStringLiteral("Register") : QStringLiteral("Value"), value) + setup;
        }
        // The first row holds the largest register and value that fit 16 bits. The second has
        // 70000 and -1 but a zero as its third value, the function code, so it writes nothing and
        // its numbers are not held to the range.
        QTest::addRow("%s, IED setup rows at their largest", file)
                << group << "1" << "IED" << 15 << QStringLiteral("65535@65535@1@0@0@70000@-1@0@0@0") << QString();
        // The name PM1 keeps in its registers: Latin-1, as the meter shows
        // it; PM2's, kept by the program only, the rule of every name.
        const QString latin1 = QStringLiteral("\" of the device \"v3\" holds %1, which its rule does not take (Up to 20 "
                                              "characters of the Latin-1 set (ISO 8859-1)");
        // The accented letter belongs to ISO 8859-1, so the name is taken, whereas the Persian one
        // below lies outside that set. PM1 has its name as the first value, so no @ stands before
        // it.
        QTest::addRow("%s, PM1 name with accents", file) << group << "6" << "PM1" << 10 << QStringLiteral("Café Nord")
                                                          << QString();
        // The message shows the value through isolated(), so the expected text is built with the
        // same call; the Persian name below has no such control in it and is expected as it
        // stands.
        QTest::addRow("%s, PM1 name with a right-to-left override", file)
                << group << "6" << "PM1" << 10 << QStringLiteral("Bay \u202E1")
                << "The setting \"Device Name" + latin1.arg(isolated(QStringLiteral("Bay \u202E1")));
        QTest::addRow("%s, PM1 Persian name", file) << group << "6" << "PM1" << 10 << QStringLiteral("کنتور اصلی")
                                                     << "The setting \"Device Name" + latin1.arg(QStringLiteral("کنتور اصلی"));
        // PM2 keeps the name further back in its list, and the leading @ leave the values before
        // it empty.
        QTest::addRow("%s, PM2 Persian name", file)
                << group << "6" << "PM2" << 10 << QStringLiteral("@@@@@@@@@@@@@@کنتور اصلی") << QString();
        // Characters are counted from 1: "Bay " takes up four, so the control is character 5.
        QTest::addRow("%s, PM2 name with a right-to-left override", file)
                << group << "6" << "PM2" << 10 << QStringLiteral("@@@@@@@@@@@@@@Bay \u202E1")
                << QStringLiteral("The setting \"Device Name\" of the device \"v3\" holds %1, which its rule does not "
                                  "take (A name cannot hold control characters or line breaks; this one holds U+202E at "
                                  "character 5.)")
                           .arg(isolated(QStringLiteral("Bay \u202E1")));
    }
}

// What the dialogs and the property panel hold a device's settings to, a
// file holds them to as well: a value refused is named with the setting,
// the device, the value, what the row takes and where to change it, and
// nothing of the file is written; a value taken is stored as it stands.
void TestExchange::deviceRowsHeldToTheirRules()
{
    QFETCH(bool, group);
    QFETCH(QString, category);
    QFETCH(QString, kind);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    QStringList device = fields(24, QStringLiteral("5")).split(QChar(0x07));
    device[5] = category;
    device[7] = kind;
    // A placement that is taken, with address 9, so the value under test is the only one in
    // question. It is replaced when the test is about field 8 itself.
    device[8] = QStringLiteral("1@1@0@9@2@1@0@0");
    // The fillers of these settings fields would be refused before the value under test is
    // reached.
    for (int f : {10, 11, 12, 14, 15, 16})
        device[f] = QString();
    // A meter's row states the layout its values are written in; with today's name they are read
    // in the order the data rows use.
    if (category == QLatin1String("6"))
        device[11] = GPmLayout::current(kind);
    device[field] = value;
    const QString project = projectText(header(QStringLiteral("1,0,0,0,0,0")), {fields(17), device.join(QChar(0x07))});
    // The line between the parts of a group file: 30 semicolons between two line feeds, without
    // carriage returns.
    const QString separator = QLatin1Char('\n') + QString(30, QLatin1Char(';')) + QLatin1Char('\n');
    const QString text = group ? GExchange::kGroupKind + QStringLiteral("\r\nG\x07" "1\x07") + separator + project : project;

    const QList<int> before = allCounts();
    int newId = -42;
    const int result = group ? gGlobal->importFile(writeFile(text.toUtf8()))
                             : gGlobal->importProject(writeFile(text.toUtf8()), &newId, m_group);
    // An empty refusal marks a value that is taken: the import must succeed and the stored row is
    // checked, after which the checks for a refusal do not apply.
    if (refusal.isEmpty()) {
        QVERIFY2(result == 0, qPrintable(gGlobal->exchangeError));
        QSqlQuery stored(*gGlobal->database);
        // The file holds one device, so the row with the highest id is the one just imported.
        QVERIFY(stored.exec(QStringLiteral("select ConfigParam1, ConfigParam2, ConfigChsParam4 from CsDevice where "
                                           "Id = (select max(Id) from CsDevice)")));
        // The accepted rows of the data use fields 8, 10 and 15, which are ConfigParam1,
        // ConfigParam2 and ConfigChsParam4; an accepted row for another field needs its column
        // added here.
        QVERIFY(stored.next());
        // A name is stored among the meter's values as it came.
        const QString kept = stored.value(field == 8 ? 0 : field == 10 ? 1 : 2).toString();
        // For field 10 only the last value, the name, is looked for, because the stored list need
        // not have the short form of the file. Placement and setup rows must come back unchanged.
        QVERIFY2(field == 10 ? kept.contains(value.section(QLatin1Char('@'), -1)) : kept == value, qPrintable(kept));
        return;
    }
    // The same refusal has the code 8 from importFile() and 9 from importProject().
    QCOMPARE(result, group ? 8 : 9);
    QCOMPARE(allCounts(), before);
    // A group file names the project that holds the device first.
    QVERIFY2(gGlobal->exchangeError.startsWith(group ? QStringLiteral("The project \"P\" of the group: ") + refusal
                                                     : refusal),
             qPrintable(gGlobal->exchangeError + QLatin1String("\n") + refusal));
}

void TestExchange::surplusLinesAreIgnored()
{
    // The header announces one device and two rows follow. The count decides, so the second row is
    // not read and the import still succeeds.
    const QString text = projectText(header(QStringLiteral("1,0,0,0,0,0")),
                                     {fields(17), fields(24, QStringLiteral("5")), fields(24, QStringLiteral("6"))});
    int newId = 0;
    QCOMPARE(gGlobal->importProject(writeFile(text.toUtf8()), &newId, m_group), 0);
    QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1").arg(newId)), 1);
}

// Rows of another project, and points of a device the text does not hold,
// are left out; free points keep device id 0.
void TestExchange::orphanRowsAreLeftOut()
{
    // Three points: number 30 is moved to device 5, number 31 stays free with device 0, and number
    // 32 is moved to device 77, which the text does not hold. Device 6 belongs to project 99. What
    // remains is one device and two points.
    QString ownPoint = fields(19, QStringLiteral("30"));
    QString freePoint = fields(19, QStringLiteral("31"));
    QString strayPoint = fields(19, QStringLiteral("32"));
    // The id and project id are part of the searched text, so that only the third field changes.
    strayPoint.replace(QStringLiteral("32\x07" "1\x07" "0"), QStringLiteral("32\x07" "1\x07" "77"));
    ownPoint.replace(QStringLiteral("30\x07" "1\x07" "0"), QStringLiteral("30\x07" "1\x07" "5"));
    const QString text = projectText(header(QStringLiteral("2,3,0,0,0,0")),
                                     {fields(17), fields(24, QStringLiteral("5")),
                                      fields(24, QStringLiteral("6"), QStringLiteral("99")), ownPoint, freePoint,
                                      strayPoint});
    int newId = 0;
    QCOMPARE(gGlobal->importProject(writeFile(text.toUtf8()), &newId, m_group), 0);
    QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1").arg(newId)), 1);
    QCOMPARE(count(QStringLiteral("CsPointAi where ProjectId = %1").arg(newId)), 2);
    // Device 5 got a new id on import; the map gives it, and the point must refer to that id and
    // no longer to 5.
    const int device = gGlobal->importedDeviceIds.value(5);
    QCOMPARE(count(QStringLiteral("CsPointAi where ProjectId = %1 and DeviceId = %2").arg(newId).arg(device)), 1);
    QCOMPARE(count(QStringLiteral("CsPointAi where ProjectId = %1 and DeviceId = 0").arg(newId)), 1);
}

void TestExchange::nameClash_data()
{
    // The expected projects are written as name and version, where "new" stands for the version of
    // the uploaded text, since the sample project sets that one.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("projects");   // name and version, by id
    QTest::newRow("Overwrite") << QStringLiteral("Overwrite") << 0 << QStringList{QStringLiteral("Bay 4 new")};
    QTest::newRow("Create New") << QStringLiteral("Create New") << 0
                                << QStringList{QStringLiteral("Bay 4 2.3.4"), QStringLiteral("UP: Bay 4 new")};
    // Code 6 tells the caller that the user cancelled, apart from the codes for refused files.
    QTest::newRow("Cancel") << QStringLiteral("Cancel") << 6 << QStringList{QStringLiteral("Bay 4 2.3.4")};
}

// The upload's path (group taken from the header): a project of the same
// name in that group raises the question with both versions. "Overwrite"
// replaces the project (ids may be used again), "Create New" keeps both.
void TestExchange::nameClash()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(QStringList, projects);

    const int existing = Sample::buildProject(m_group, QStringLiteral("Bay 4"), Sample::Layout());
    // Taken before the update below, so the text in gGlobal keeps the version and date the project
    // had when it was built.
    const QString text = exportedText(existing);
    GProjectText uploaded;
    QCOMPARE(uploaded.read(text), GProjectText::Ok);
    // Makes the stored project differ from the text. With equal versions neither the question nor
    // the list of remaining projects could tell the two apart.
    QVERIFY(exec(QStringLiteral("update CsProject set ProjectVersion = '2.3.4', BuildDate = '2024-05-06 07:08:09' "
                                "where Id = %1").arg(existing)));
    const int devices = count(QStringLiteral("CsDevice where ProjectId = %1").arg(existing));

    ModalCloser closer({answer});
    int newId = 0;
    QCOMPARE(gGlobal->importProject(QString(), &newId, -1), result);
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Importing Project...")});
    QCOMPARE(closer.formats, QList<Qt::TextFormat>{Qt::PlainText});   // the versions come from the file
    QVERIFY(closer.texts.value(0).contains(QStringLiteral("Current  Project Version: 2.3.4,  2024-05-06 07:08:09")));
    QVERIFY(closer.texts.value(0).contains(QStringLiteral("Uploaded Project Version: %1,  %2")
                                                   .arg(uploaded.projectVersion, uploaded.buildDate)));
    // The caller's id is set when a project was imported and keeps its 0 after a cancel.
    QCOMPARE(newId == 0, result != 0);

    QSqlQuery query(*gGlobal->database);
    QVERIFY(query.exec(QStringLiteral("select Id, Name, ProjectVersion from CsProject where ProjectGroupId = %1 "
                                      "order by Id").arg(m_group)));
    QStringList found;
    while (query.next()) {
        const QString version = query.value(2).toString();
        found << query.value(1).toString() + QLatin1Char(' ')
                        + (version == uploaded.projectVersion ? QStringLiteral("new") : version);
        // Each remaining project must have its full set of devices, so a replacement that left old
        // devices behind or lost some would show.
        QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1").arg(query.value(0).toInt())), devices);
    }
    QCOMPARE(found, projects);
}

// In Persian every line of the question is Persian, and the versions and
// dates read left to right inside it.
void TestExchange::nameClashInPersian()
{
    // The old session has to end first: assigning alone would build the new one while the old one
    // still exists.
    m_session.reset();
    m_session = std::make_unique<ProjectSession>(QStringLiteral("Persian"));
    QVERIFY(m_session->isOpen());
    // The group is created again for the new session. m_otherGroup still holds an id from the one
    // before, so this test makes no use of it.
    m_group = Sample::createGroup(QStringLiteral("Northern grid"));
    const int existing = Sample::buildProject(m_group, QStringLiteral("Bay 4"), Sample::Layout());
    const QString text = exportedText(existing);
    GProjectText uploaded;
    QCOMPARE(uploaded.read(text), GProjectText::Ok);
    QVERIFY(exec(QStringLiteral("update CsProject set ProjectVersion = '2.3.4', BuildDate = '2024-05-06 07:08:09' "
                                "where Id = %1").arg(existing)));

    // The button is found by its translated label, which tr() gives because the Persian session is
    // already running.
    ModalCloser closer({GGlobal::tr("Cancel")});
    int newId = 0;
    QCOMPARE(gGlobal->importProject(QString(), &newId, -1), 6);
    const QStringList lines = closer.texts.value(0).split(QLatin1String("\r\n"));
    QCOMPARE(lines.size(), 6);   // the question, an empty line, the versions, the end
    QCOMPARE(lines.at(1), QStringLiteral("لطفاً انتخاب کنید که پایگاه داده موجود بازنویسی شود یا نه."));
    for (int i : {0, 1, 3, 4})
        QVERIFY2(!lines.at(i).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) && lines.at(i).isRightToLeft(),
                 qPrintable(lines.at(i)));
    // U+202A opens a left-to-right stretch and U+202C closes it. Without them the parts of a date
    // could change places inside a right-to-left line.
    const auto embedded = [](const QString &text) { return QChar(0x202A) + text + QChar(0x202C); };
    QVERIFY(lines.at(3).contains(embedded(QStringLiteral("2.3.4"))));
    QVERIFY(lines.at(3).contains(embedded(QStringLiteral("2024-05-06 07:08:09"))));
    QVERIFY(lines.at(4).contains(embedded(uploaded.projectVersion)));
    QVERIFY(lines.at(4).contains(embedded(uploaded.buildDate)));
}

void TestExchange::givenGroupAsksNoQuestion()
{
    const int existing = Sample::createProject(m_group, QStringLiteral("Bay 5"));
    // Called for its side effect: it leaves the text in gGlobal for the import below.
    exportedText(existing);
    // No answer is given to it; the closer is there to record whether a question came up.
    ModalCloser closer;
    int newId = 0;
    QCOMPARE(gGlobal->importProject(QString(), &newId, m_group), 0);
    QVERIFY(closer.captions.isEmpty());
    // Two projects of one name may stand in a group: with the group given, the import does not
    // look for a clash.
    QCOMPARE(count(QStringLiteral("CsProject where ProjectGroupId = %1 and Name = 'Bay 5'").arg(m_group)), 2);
}

void TestExchange::missingHeaderGroupIsCreated()
{
    // Written out because header() always names the group "G", and here the name of the group is
    // the point.
    const QString text = projectText(
            {QStringLiteral("V5.0.0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("P"),
             QStringLiteral("Uploaded grid"), QStringLiteral("1.0.0"), QStringLiteral("d")},
            {fields(17)});
    ModalCloser closer;
    int newId = 0;
    QCOMPARE(gGlobal->importProject(writeFile(text.toUtf8()), &newId, -1), 0);
    // A group that did not exist holds no project of that name, so there is nothing to ask.
    QVERIFY(closer.captions.isEmpty());
    const int group = gGlobal->selectIntValueByText(QStringLiteral("CsProjectGroup"), QStringLiteral("Id"),
                                                    QStringLiteral("Name"), QStringLiteral("Uploaded grid"));
    QVERIFY(group > 0);
    QCOMPARE(gGlobal->selectIntValue(QStringLiteral("CsProject"), QStringLiteral("ProjectGroupId"),
                                     QStringLiteral("Id"), newId), group);
}

// The database refuses one row late in the import that replaces a project:
// the old project, the groups and every table are as they were.
void TestExchange::failedImportLeavesDatabase()
{
    const int existing = Sample::buildProject(m_group, QStringLiteral("Bay 6"), Sample::Layout());
    const QString text = exportedText(existing);
    // The trigger stops the first row of CsPointAcc, the last entry of kTables. The sample project
    // has written its other rows by then, so the import has much to take back.
    QVERIFY(exec(QStringLiteral("create trigger refuse before insert on CsPointAcc "
                                "begin select raise(abort, 'refused'); end")));
    const QList<int> before = allCounts();
    // "Overwrite" is the harder case, since the existing project is removed as part of the same
    // import and has to come back.
    ModalCloser closer({QStringLiteral("Overwrite")});
    int newId = -1;
    QCOMPARE(gGlobal->importProject(QString(), &newId, -1), 8);
    QCOMPARE(closer.captions.size(), 1);
    QCOMPARE(newId, -1);
    QCOMPARE(allCounts(), before);
    // The counts would also agree if a new project had taken the old one's place; the id shows
    // that it is the old one.
    QCOMPARE(count(QStringLiteral("CsProject where Id = %1").arg(existing)), 1);
    // The map of new ids must be empty, or a caller could go on with ids of rows that are no
    // longer there.
    QVERIFY(gGlobal->importedProjectIds.isEmpty());
}

void TestExchange::exportFailures_data()
{
    // Code 1 is for a file that cannot be written, code 2 for a text that cannot be built.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("missingProject");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("result");
    QTest::newRow("folder missing") << QStringLiteral("./nowhere/p.db") << false << QString() << 1;
    QTest::newRow("a folder") << QStringLiteral("./tmp") << false << QString() << 1;
    QTest::newRow("no such project") << QStringLiteral("./tmp/p.db") << true << QString() << 2;
    // The separator inside the comment would turn the project row of 17 fields into one of 18, and
    // no import could read it back. Without a file name this case goes to the exchange text.
    QTest::newRow("value breaking the fields") << QString() << false << QStringLiteral("a\x07" "b") << 2;
}

// An export that cannot write its file or build a faithful text fails, and
// leaves neither a file nor a stale exchange text behind.
void TestExchange::exportFailures()
{
    QFETCH(QString, fileName);
    QFETCH(bool, missingProject);
    QFETCH(QString, comment);
    QFETCH(int, result);
    const int project = Sample::createProject(m_group, QStringLiteral("Bay 7"));
    if (!comment.isEmpty()) {
        QSqlQuery query(*gGlobal->database);
        QVERIFY(query.prepare(QStringLiteral("update CsProject set Comment = :c where Id = %1").arg(project)));
        query.bindValue(QStringLiteral(":c"), comment);
        QVERIFY(query.exec());
    }
    // A marker that a failed export has to leave alone; it would show both a cleared text and a
    // half-built one.
    gGlobal->exportedProjectText = QStringLiteral("previous");
    QCOMPARE(gGlobal->exportProject(fileName, missingProject ? 999 : project), result);
    QVERIFY(!gGlobal->exchangeError.isEmpty());
    QCOMPARE(gGlobal->exportedProjectText, QStringLiteral("previous"));
    // "./tmp" is a folder of the installation and exists before and after, so it is left out; for
    // the other names nothing may be left on the disk.
    if (!fileName.isEmpty() && fileName != QLatin1String("./tmp"))
        QVERIFY(!QFile::exists(fileName));
}

void TestExchange::lineBreaksInValues_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("exported");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("ab");
    // One pass over the CR LF pairs is not enough: taking out the inner pair of CR CR LF LF brings
    // the outer CR and LF together into a new one. The row after this nests them three deep.
    QTest::newRow("nested CR CR LF LF") << QStringLiteral("a\r\r\n\nb") << QStringLiteral("ab");
    QTest::newRow("deeply nested") << QStringLiteral("\r\r\r\n\n\nab") << QStringLiteral("ab");
    QTest::newRow("lone LF") << QStringLiteral("a\nb") << QStringLiteral("ab");
    // Here the LF goes and the CR stays, for a CR by itself does not end a row.
    QTest::newRow("LF CR") << QStringLiteral("a\n\rb") << QStringLiteral("a\rb");
}

// Line breaks typed into a value never break a row: the export goes through
// and the value reads back without them.
void TestExchange::lineBreaksInValues()
{
    QFETCH(QString, comment);
    QFETCH(QString, exported);
    const int project = Sample::createProject(m_group, QStringLiteral("Bay 8"));
    QSqlQuery query(*gGlobal->database);
    QVERIFY(query.prepare(QStringLiteral("update CsProject set Comment = :c where Id = %1").arg(project)));
    // Bound as a value, so the line breaks reach the table unchanged.
    query.bindValue(QStringLiteral(":c"), comment);
    QVERIFY(query.exec());
    QCOMPARE(gGlobal->exportProject(QStringLiteral("./tmp/p.db"), project), 0);
    int copy = 0;
    QCOMPARE(gGlobal->importProject(QStringLiteral("./tmp/p.db"), &copy, m_otherGroup), 0);
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("Comment"), QStringLiteral("Id"), copy),
             exported);
}

void TestExchange::groupRoundTrip()
{
    const int first = Sample::buildProject(m_group, QStringLiteral("Bay 1"), Sample::Layout());
    // The second project is much smaller than the first, so mixed-up or swapped projects would
    // show in the comparison of the normal forms.
    Sample::Layout small;
    small.cards = {QStringLiteral("DO8")};
    small.ieds = 1;
    small.meters = 0;
    const int second = Sample::buildProject(m_group, QStringLiteral("Bay 2"), small);
    // Group 0 is no group and gives 1. The call uses the same file name as the good export after
    // it.
    QCOMPARE(gGlobal->exportProjectGroup(QStringLiteral("./tmp/group.db"), 0), 1);
    QCOMPARE(gGlobal->exportProjectGroup(QStringLiteral("./tmp/group.db"), m_group), 0);

    const QByteArray bytes = readFile(QStringLiteral("tmp/group.db"));
    const QString separator = QLatin1Char('\n') + QString(30, QLatin1Char(';')) + QLatin1Char('\n');
    // After the kind line come the group's name and the number of projects, each followed by 0x07,
    // then the line of semicolons and the first project's own kind line.
    QVERIFY(bytes.startsWith((GExchange::kGroupKind + QStringLiteral("\r\nNorthern grid\x07" "2\x07") + separator
                              + GExchange::kProjectKind).toUtf8()));
    QVERIFY(!bytes.endsWith('\n'));

    const int reads = GSettingRanges::reads();
    QCOMPARE(gGlobal->importFile(QStringLiteral("./tmp/group.db")), 0);
    // The definitions of the ranges are read once for the whole file and not once per project.
    QCOMPARE(GSettingRanges::reads(), reads + 1);
    const int group = gGlobal->selectIntValueByText(QStringLiteral("CsProjectGroup"), QStringLiteral("Id"),
                                                    QStringLiteral("Name"), QStringLiteral("Imported of Northern grid"));
    QVERIFY(group > 0);
    QSqlQuery query(*gGlobal->database);
    // Ordered by id, which follows the order of import, so copies and originals can be compared by
    // position.
    QVERIFY(query.exec(QStringLiteral("select Id, Name from CsProject where ProjectGroupId = %1 order by Id").arg(group)));
    QList<int> copies;
    QStringList names;
    while (query.next()) {
        copies << query.value(0).toInt();
        names << query.value(1).toString();
    }
    QCOMPARE(names, (QStringList{QStringLiteral("Bay 1"), QStringLiteral("Bay 2")}));
    QCOMPARE(normalForm(exportedText(copies.at(0))), normalForm(exportedText(first)));
    QCOMPARE(normalForm(exportedText(copies.at(1))), normalForm(exportedText(second)));
}

void TestExchange::groupRefusals_data()
{
    // importFile() has codes of its own: 1 for an empty file, 2 for a damaged project, 3 for a
    // project file, 4 for a library file, 5 for a file that is no group file, 6 for a damaged
    // group part and 8 for a setting against its rule. They differ from those of importProject(),
    // where 2 means a group file.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    const QString separator = QLatin1Char('\n') + QString(30, QLatin1Char(';')) + QLatin1Char('\n');
    const QString good = projectText(header(), {fields(17)});
    // Announces three devices and holds none, so it is refused as damaged.
    const QString bad = projectText(header(QStringLiteral("3,0,0,0,0,0")), {fields(17)});
    // Stops before the number of projects, so that each row can add the one it needs.
    const QString head = GExchange::kGroupKind + QStringLiteral("\r\nG\x07");
    QTest::newRow("empty") << QByteArray() << 1;
    QTest::newRow("project file") << good.toUtf8() << 3;
    QTest::newRow("library file") << GExchange::kLibraryKind.toUtf8() << 4;
    QTest::newRow("no group file") << QByteArray("x") << 5;
    QTest::newRow("kind line only") << GExchange::kGroupKind.toUtf8() << 5;
    // Announces two projects and holds one.
    QTest::newRow("count too high") << (head + QStringLiteral("2\x07") + separator + good).toUtf8() << 6;
    QTest::newRow("count missing") << (head + separator + good).toUtf8() << 6;
    // The sound project comes first, so a refusal has to leave out or take back a project that
    // would be accepted by itself.
    QTest::newRow("second project damaged")
            << (head + QStringLiteral("2\x07") + separator + good + separator + bad).toUtf8() << 2;
    QStringList device = fields(24, QStringLiteral("5")).split(QChar(0x07));
    device[5] = QStringLiteral("4");
    device[7] = QStringLiteral("1LAN-2Com");
    device[8] = QString();
    device[10] = QStringLiteral("99999@5@0");
    const QString outOfRange = projectText(header(QStringLiteral("1,0,0,0,0,0")), {fields(17), device.join(QChar(0x07))});
    QTest::newRow("second project with a setting out of its range")
            << (head + QStringLiteral("2\x07") + separator + good + separator + outOfRange).toUtf8() << 8;
    // The name consists of a refused character alone, so nothing is left to name the group by. An
    // empty name field is taken, as groupWithEmptyNameField() shows.
    QTest::newRow("group name of a right-to-left override")
            << (GExchange::kGroupKind + QStringLiteral("\r\n\u202E\x07" "1\x07") + separator + good).toUtf8()
            << 6;
    QByteArray notUtf8 = (head + QStringLiteral("1\x07") + separator + good).toUtf8();
    // The byte 0xC0 occurs in no valid UTF-8 text, wherever it stands.
    notUtf8.append('\xC0');
    QTest::newRow("not UTF-8") << notUtf8 << 6;
}

// A refused group file leaves no group and no project behind, also when only
// its last project is damaged.
void TestExchange::groupRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    const QList<int> before = allCounts();
    QCOMPARE(gGlobal->importFile(writeFile(bytes)), result);
    QCOMPARE(allCounts(), before);
}

// An empty name field does not refuse the file: the import goes through and the new group is
// called "Imported of 1".
void TestExchange::groupWithEmptyNameField()
{
    const QString separator = QLatin1Char('\n') + QString(30, QLatin1Char(';')) + QLatin1Char('\n');
    const QString text = GExchange::kGroupKind + QStringLiteral("\r\n\x07" "1\x07") + separator
            + projectText(header(), {fields(17)});
    QCOMPARE(gGlobal->importFile(writeFile(text.toUtf8())), 0);
    QCOMPARE(count(QStringLiteral("CsProjectGroup where Name = 'Imported of 1'")), 1);
}

// A file far larger than any project is refused with a message before it is
// read (a sparse file, so that the test stays cheap).
void TestExchange::oversizedFileIsNotRead()
{
    // The file starts as a project file should, so its size is the one thing that speaks against
    // it.
    const QString name = writeFile(GExchange::kProjectKind.toUtf8() + "\r\n");
    QFile file(name);
    // Resizing by name extends the file with zeros before the import opens it. One byte over the
    // limit is the smallest size to be refused.
    QVERIFY(file.resize(GExchange::kMaxFileSize + 1));
    const int projects = count(QStringLiteral("CsProject"));
    int newId = 0;
    QCOMPARE(gGlobal->importProject(name, &newId, m_group), int(GProjectText::Malformed));
    QVERIFY2(gGlobal->exchangeError.contains(QStringLiteral("16 MB")), qPrintable(gGlobal->exchangeError));
    // The same file goes through the second way in, which has to apply the limit too and reports
    // it with its own code.
    QCOMPARE(gGlobal->importFile(name), int(GExchange::GroupMalformed));
    QCOMPARE(count(QStringLiteral("CsProject")), projects);
}

QTEST_MAIN(TestExchange)
#include "tst_exchange.moc"
