// The project-group record and the deletion of a group with its projects.
#include "csprojectgrouprecord.h"
#include "dbcore_fixture.h"

#include <QtTest>

#include <memory>

namespace {
// Tables whose rows belong to a project through ProjectId. addProject writes one row into each and
// rowsOf counts them again, so an intact test project counts 7: six here and its own row in
// CsProject.
const char *const kProjectTables[] = {"CsDevice", "CsPointAi", "CsPointDi", "CsPointAo", "CsPointDo",
                                      "CsPointAcc"};
}

// QtTest calls init before and cleanup after every test function and every data row, so a test may
// drop a table: the next session has to start with it in place again, or the deletes in init fail.
// The records work through the shared query that q() returns.
class TestProjectGroup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DbSession> m_db;
    QSqlQuery &q() { return *gGlobal->query; }
    void addGroup(int id);
    void addProject(int id, int groupId);
    int rowsOf(int projectId);

private slots:
    void init();
    void cleanup();

    void newRecord();
    void roundTripWithQuote();
    void loadMissingRow();
    void deleteGroup_data();
    void deleteGroup();
    void removeWithProjectsKeepsGroupRow();
    void cascadeIsOneChange();
    void failures();
};

void TestProjectGroup::init()
{
    m_db = std::make_unique<DbSession>();
    QVERIFY(m_db->isOpen());
    // Tests count whole tables and expect the first insert to give Id 1, so rows present at the
    // start of the session have to go.
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsProjectGroup")));
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsProject")));
    for (const char *table : kProjectTables)
        QVERIFY(DbSession::exec(QLatin1String("delete from ") + QLatin1String(table)));
}

void TestProjectGroup::cleanup()
{
    // Ends the old session before init builds the next. With the assignment in init alone, the new
    // session would be constructed while the old one still lived.
    m_db.reset();
}

void TestProjectGroup::addGroup(int id)
{
    // Both %1 take the id, so 2 gives the row (2, 'g2'). A failed QVERIFY returns from this helper
    // alone; the calling test runs on.
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsProjectGroup (Id, Name) values (%1, 'g%1')").arg(id)));
}

void TestProjectGroup::addProject(int id, int groupId)
{
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsProject (Id, ProjectGroupId) values (%1, %2)")
                                    .arg(id).arg(groupId)));
    for (const char *table : kProjectTables)
        QVERIFY(DbSession::exec(QStringLiteral("insert into %1 (Id, ProjectId) values (%2, %2)")
                                        .arg(QLatin1String(table)).arg(id)));
}

int TestProjectGroup::rowsOf(int projectId)
{
    int rows = DbSession::count(QStringLiteral("CsProject where Id = %1").arg(projectId));
    for (const char *table : kProjectTables)
        rows += DbSession::count(QStringLiteral("%1 where ProjectId = %2").arg(QLatin1String(table)).arg(projectId));
    return rows;
}

void TestProjectGroup::newRecord()
{
    CsProjectGroupRecord group;
    QCOMPARE(group.Id, 0);
    QCOMPARE(group.Name, QStringLiteral("KX7405"));
    QCOMPARE(group.insert(q()), 1);
    QCOMPARE(group.Id, 1);
    QCOMPARE(DbSession::value(QStringLiteral("select Name from CsProjectGroup where Id = 1")).toString(),
             QStringLiteral("KX7405"));
}

void TestProjectGroup::roundTripWithQuote()
{
    CsProjectGroupRecord group;
    group.Name = QStringLiteral("Tehran's grid, \"west\"");
    const int id = group.insert(q());
    QVERIFY(id > 0);
    CsProjectGroupRecord read;
    QVERIFY(read.load(id, q()));
    QCOMPARE(read.Id, id);
    QCOMPARE(read.Name, group.Name);

    read.Name = QStringLiteral("O'Hara");
    QVERIFY(read.update(q()));
    CsProjectGroupRecord again;
    QVERIFY(again.load(id, q()));
    QCOMPARE(again.Name, QStringLiteral("O'Hara"));
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestProjectGroup::loadMissingRow()
{
    CsProjectGroupRecord group;
    group.Id = 5;
    // A missing row counts as success and leaves the record as it was: Id stays 5 and does not
    // become 77. The result alone does not tell a caller whether a row was found.
    QVERIFY(group.load(77, q()));
    QCOMPARE(group.Id, 5);
    QCOMPARE(group.Name, QStringLiteral("KX7405"));
}

void TestProjectGroup::deleteGroup_data()
{
    QTest::addColumn<QList<int>>("projects");
    QTest::newRow("two projects") << QList<int>{3, 5};
    QTest::newRow("empty group") << QList<int>();
}

void TestProjectGroup::deleteGroup()
{
    QFETCH(QList<int>, projects);
    addGroup(1);
    addGroup(2);
    for (int project : projects)
        addProject(project, 1);
    // The control project: its id lies between 3 and 5, so it survives only if the deletion goes
    // by group.
    addProject(4, 2);

    // As the project manager deletes a group.
    CsProjectGroupRecord group;
    group.Id = 1;
    // The group row goes first, so removeWithProjects has to find the projects from the record's
    // Id while that row no longer exists.
    QVERIFY(group.remove(q(), 1));
    QVERIFY(group.removeWithProjects(q()));

    QCOMPARE(DbSession::count(QStringLiteral("CsProjectGroup where Id = 1")), 0);
    for (int project : projects)
        QCOMPARE(rowsOf(project), 0);
    QCOMPARE(DbSession::count(QStringLiteral("CsProjectGroup where Id = 2")), 1);
    QCOMPARE(rowsOf(4), 7);
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestProjectGroup::removeWithProjectsKeepsGroupRow()
{
    addGroup(1);
    addProject(3, 1);
    CsProjectGroupRecord group;
    group.Id = 1;
    QVERIFY(group.removeWithProjects(q()));
    QCOMPARE(rowsOf(3), 0);
    QCOMPARE(DbSession::count(QStringLiteral("CsProjectGroup where Id = 1")), 1);
}

void TestProjectGroup::cascadeIsOneChange()
{
    addGroup(1);
    addProject(3, 1);
    addProject(5, 1);
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsPointAcc")));
    CsProjectGroupRecord group;
    group.Id = 1;
    // Deleting points from the dropped table fails, and the rows of both projects must still be
    // there: 2 in each table counted below. rowsOf is of no use here, as it would query the
    // missing table too.
    QVERIFY(!group.removeWithProjects(q()));
    QCOMPARE(DbSession::count(QStringLiteral("CsProject")), 2);
    QCOMPARE(DbSession::count(QStringLiteral("CsDevice")), 2);
    QCOMPARE(DbSession::count(QStringLiteral("CsPointAi")), 2);
    QCOMPARE(m_db->failureEntries(), 1);
}

void TestProjectGroup::failures()
{
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsProjectGroup")));
    CsProjectGroupRecord group;
    // insert reports failure as -1, the other three calls as false. Each adds one log entry, which
    // makes the 4 below.
    QCOMPARE(group.insert(q()), -1);
    QVERIFY(!group.load(1, q()));
    QVERIFY(!group.update(q()));
    QVERIFY(!group.remove(q(), 1));
    QCOMPARE(m_db->failureEntries(), 4);
}

QTEST_MAIN(TestProjectGroup)
#include "tst_projectgroup.moc"
