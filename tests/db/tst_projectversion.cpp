// Project versions, renaming, removal and the transactions of multi-row work.
#include "cspoint.h"
#include "csprojectrecord.h"
#include "dbcore_fixture.h"

#include <QtTest>

#include <memory>

namespace {
// One row in each of these and one in CsProject make up the 7 rows that rowsOf finds for a
// complete project.
const char *const kProjectTables[] = {"CsDevice", "CsPointAi", "CsPointDi", "CsPointAo", "CsPointDo",
                                      "CsPointAcc"};
}

// Works mainly through gGlobal, whose fields serve as input: projectVersion is the text to raise,
// currentProjectId names the row to save, currentProject points to the open record and
// runningDeviceCount supplies the device count. A test sets what it needs, makes the call and
// compares the fields, the record and the row. The removal tests look at the row counts and the
// ChangeOutcome instead.
class TestProjectVersion : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DbSession> m_db;
    QSqlQuery &q() { return *gGlobal->query; }
    // A project row with one device and one point in every point table.
    void addProject(int id);
    int rowsOf(int projectId);

private slots:
    void init();
    void cleanup();

    void incrementVersion_data();
    void incrementVersion();
    void savesRaiseVersion_data();
    void savesRaiseVersion();
    void saveWritesOnlyStampColumns();
    void saveKeepsOddVersionText();
    void renameWithQuote();
    void removeProject();
    void removeMissingProject();
    void removeIsOneChange_data();
    void removeIsOneChange();
    void nestedTransactions();
};

void TestProjectVersion::init()
{
    m_db = std::make_unique<DbSession>();
    QVERIFY(m_db->isOpen());
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsProject")));
    for (const char *table : kProjectTables)
        QVERIFY(DbSession::exec(QLatin1String("delete from ") + QLatin1String(table)));
}

void TestProjectVersion::cleanup()
{
    m_db.reset();
}

void TestProjectVersion::addProject(int id)
{
    // Both %1 become the id, so project 4 is named 'p4', which renameWithQuote() relies on. Name
    // and version are given here because insert is not used and its record defaults do not apply.
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsProject (Id, Name, ProjectVersion) values (%1, 'p%1', '1.0.0')")
                                    .arg(id)));
    for (const char *table : kProjectTables)
        QVERIFY(DbSession::exec(QStringLiteral("insert into %1 (Id, ProjectId) values (%2, %2)")
                                        .arg(QLatin1String(table)).arg(id)));
}

int TestProjectVersion::rowsOf(int projectId)
{
    int rows = DbSession::count(QStringLiteral("CsProject where Id = %1").arg(projectId));
    for (const char *table : kProjectTables)
        rows += DbSession::count(QStringLiteral("%1 where ProjectId = %2").arg(QLatin1String(table)).arg(projectId));
    return rows;
}

void TestProjectVersion::incrementVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("lastPart");
    QTest::addColumn<QString>("expected");
    QTest::newRow("last") << "1.0.0" << true << "1.0.1";
    // A last part that reaches 10 becomes 0 and raises the middle part: 9 + 1 carries, giving
    // 1.1.0.
    QTest::newRow("last carries") << "1.0.9" << true << "1.1.0";
    // The last part carries into the middle, which becomes 10 and stays so for this call.
    QTest::newRow("middle not carried again") << "1.9.9" << true << "1.10.0";
    // A middle part that is already 10 carries as well: the first part becomes 2, the middle 0,
    // and the last is raised from 0 to 1.
    QTest::newRow("middle 10 carries next time") << "1.10.0" << true << "2.0.1";
    // The test is for equality with 10, not for 10 or more: 12 becomes 13 and nothing carries.
    QTest::newRow("only exactly 10 carries") << "1.0.12" << true << "1.0.13";
    QTest::newRow("middle") << "1.8.3" << false << "1.9.3";
    // With lastPart false the middle part is raised: 9 becomes 10 and carries into the first,
    // while the last part keeps its 3.
    QTest::newRow("middle carries") << "1.9.3" << false << "2.0.3";
    // Parts that are not numbers count as 0, so the old text is lost once the version is raised.
    QTest::newRow("no numbers") << "a.b.c" << true << "0.0.1";
    QTest::newRow("leading zeros dropped") << "01.02.03" << true << "1.2.4";
    // A text without exactly three parts is left as it is, which also holds for the two rows
    // below.
    QTest::newRow("two parts") << "2.5" << true << "2.5";
    QTest::newRow("four parts") << "1.2.3.4" << true << "1.2.3.4";
    QTest::newRow("empty") << "" << true << "";
}

void TestProjectVersion::incrementVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, lastPart);
    QFETCH(QString, expected);
    // The version goes in and comes out through this one field.
    gGlobal->projectVersion = version;
    gGlobal->incrementProjectVersion(lastPart);
    QCOMPARE(gGlobal->projectVersion, expected);
}

void TestProjectVersion::savesRaiseVersion_data()
{
    QTest::addColumn<int>("saves");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << 1 << "1.0.1";
    QTest::newRow("three") << 3 << "1.0.3";
    // Nine saves lead to 1.0.9, and the tenth carries to 1.1.0.
    QTest::newRow("ten") << 10 << "1.1.0";
}

void TestProjectVersion::savesRaiseVersion()
{
    QFETCH(int, saves);
    QFETCH(QString, expected);
    CsProjectRecord open;
    QVERIFY(open.insert(q()) > 0);
    gGlobal->currentProject = &open;
    gGlobal->currentProjectId = open.Id;
    // The save raises this text, not the version in the record, so it has to be set to match the
    // open project first.
    gGlobal->projectVersion = open.ProjectVersion;
    for (int i = 0; i < saves; ++i)
        gGlobal->saveProjectNewVersion();
    // The record is local to this test, so the global pointer must not outlive it. It is cleared
    // before the comparisons because a failing QCOMPARE returns at once.
    gGlobal->currentProject = nullptr;
    QCOMPARE(gGlobal->projectVersion, expected);
    // The new version has to agree in three places: the global text, the open record and the row.
    QCOMPARE(open.ProjectVersion, expected);
    QCOMPARE(DbSession::value(QStringLiteral("select ProjectVersion from CsProject where Id = %1").arg(open.Id))
                     .toString(),
             expected);
}

void TestProjectVersion::saveWritesOnlyStampColumns()
{
    CsProjectRecord stored;
    stored.Name = QStringLiteral("Stored name");
    stored.Comment = QStringLiteral("stored comment");
    // Version, device count and date differ from what the save will write, so each of the stamp
    // columns shows whether it was written.
    stored.CsVersion = QStringLiteral("V4.0.0");
    stored.DeviceNum = 1;
    stored.BuildDate = QStringLiteral("2001-01-01 00:00:00");
    QVERIFY(stored.insert(q()) > 0);

    CsProjectRecord open;
    QVERIFY(open.load(stored.Id, q()));
    // Unsaved edits of the open record; a save that wrote the whole record would carry them into
    // the row.
    open.Name = QStringLiteral("Edited in memory");
    open.Comment = QStringLiteral("edited");
    gGlobal->currentProject = &open;
    gGlobal->currentProjectId = stored.Id;
    gGlobal->projectVersion = QStringLiteral("1.0.0");
    // Source of DeviceNum in the row. The open record keeps the 1 it loaded, so afterwards the two
    // differ on purpose.
    gGlobal->runningDeviceCount = 4;
    gGlobal->saveProjectNewVersion();
    gGlobal->currentProject = nullptr;

    CsProjectRecord row;
    QVERIFY(row.load(stored.Id, q()));
    QCOMPARE(row.Name, QStringLiteral("Stored name"));
    QCOMPARE(row.Comment, QStringLiteral("stored comment"));
    QCOMPARE(row.DeviceNum, 4);
    QCOMPARE(row.CsVersion, QStringLiteral("V5.0.0"));
    QCOMPARE(row.ProjectVersion, QStringLiteral("1.0.1"));
    QVERIFY(row.BuildDate != stored.BuildDate);
    // The open record gets the stamp and keeps the rest of its memory.
    QCOMPARE(open.BuildDate, row.BuildDate);
    QCOMPARE(open.ProjectVersion, row.ProjectVersion);
    QCOMPARE(open.Name, QStringLiteral("Edited in memory"));
    QCOMPARE(open.DeviceNum, 1);
}

void TestProjectVersion::saveKeepsOddVersionText()
{
    CsProjectRecord p;
    p.BuildDate = QStringLiteral("2001-01-01 00:00:00");
    QVERIFY(p.insert(q()) > 0);
    // The test sets no open record, so the id alone has to lead to the row.
    gGlobal->currentProjectId = p.Id;
    gGlobal->projectVersion = QStringLiteral("1.2.3.4");
    gGlobal->saveProjectNewVersion();
    CsProjectRecord row;
    QVERIFY(row.load(p.Id, q()));
    // The row was inserted with the default 1.0.0, so this text proves that the version was
    // written, though not raised. The build date changes all the same.
    QCOMPARE(row.ProjectVersion, QStringLiteral("1.2.3.4"));
    QVERIFY(row.BuildDate != p.BuildDate);
}

void TestProjectVersion::renameWithQuote()
{
    addProject(3);
    addProject(4);
    // Pasted into a statement as it stands, the apostrophe would end the text early and the rest
    // would be read as SQL.
    const QString name = QStringLiteral("Ali's \"yard\"; --");
    QCOMPARE(gGlobal->renameProject(q(), 3, name), GGlobal::ChangeOutcome::Done);
    QCOMPARE(DbSession::value(QStringLiteral("select Name from CsProject where Id = 3")).toString(), name);
    QCOMPARE(DbSession::value(QStringLiteral("select Name from CsProject where Id = 4")).toString(), QStringLiteral("p4"));
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestProjectVersion::removeProject()
{
    addProject(3);
    addProject(4);
    QCOMPARE(rowsOf(3), 7);
    QCOMPARE(gGlobal->removeProject(q(), 3), GGlobal::ChangeOutcome::Done);
    QCOMPARE(rowsOf(3), 0);
    QCOMPARE(rowsOf(4), 7);
}

void TestProjectVersion::removeMissingProject()
{
    addProject(4);
    // No matching rows is still Done with nothing logged, so Done does not prove that the project
    // existed.
    QCOMPARE(gGlobal->removeProject(q(), 99), GGlobal::ChangeOutcome::Done);
    QCOMPARE(rowsOf(4), 7);
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestProjectVersion::removeIsOneChange_data()
{
    QTest::addColumn<QString>("broken");
    QTest::newRow("devices") << "CsDevice";
    QTest::newRow("last point table") << "CsPointAcc";
}

void TestProjectVersion::removeIsOneChange()
{
    QFETCH(QString, broken);
    addProject(3);
    // Must follow addProject, which writes to all six tables.
    QVERIFY(DbSession::exec(QLatin1String("drop table ") + broken));
    // Both tables exist in either data row. The sum is 2, one row from each, and a partial removal
    // would lower it.
    const int before = DbSession::count(QStringLiteral("CsProject")) + DbSession::count(QStringLiteral("CsPointAi"));
    QCOMPARE(gGlobal->removeProject(q(), 3), GGlobal::ChangeOutcome::NotDone);
    QCOMPARE(DbSession::count(QStringLiteral("CsProject")) + DbSession::count(QStringLiteral("CsPointAi")), before);
    QCOMPARE(m_db->failureEntries(), 1);
}

void TestProjectVersion::nestedTransactions()
{
    addProject(3);
    addProject(4);
    // An outer change that fails takes the inner, successful work with it.
    QVERIFY(GGlobal::beginTransaction(q()));
    // Done speaks for the inner work alone; whether it lasts is decided by the outer end.
    QCOMPARE(gGlobal->removeProject(q(), 3), GGlobal::ChangeOutcome::Done);
    // Ending with false rolls back and also returns false, so a false result is expected here and
    // all 7 rows are back.
    QVERIFY(!GGlobal::endTransaction(q(), false));
    QCOMPARE(rowsOf(3), 7);

    // An inner failure makes the outer end roll back.
    QVERIFY(GGlobal::beginTransaction(q()));
    // This removal succeeds and is undone later, because the next one in the same outer
    // transaction fails.
    QCOMPARE(gGlobal->removeProject(q(), 4), GGlobal::ChangeOutcome::Done);
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsPointDo")));
    QCOMPARE(gGlobal->removeProject(q(), 3), GGlobal::ChangeOutcome::NotDone);
    // The caller asks for a commit, but the inner failure is remembered, so the call rolls back
    // and returns false. Both projects are then present again.
    QVERIFY(!GGlobal::endTransaction(q(), true));
    QCOMPARE(DbSession::count(QStringLiteral("CsProject")), 2);

    // Ending without a begin is refused.
    QVERIFY(!GGlobal::endTransaction(q(), true));
}

QTEST_MAIN(TestProjectVersion)
#include "tst_projectversion.moc"
