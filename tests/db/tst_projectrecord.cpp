// The project record and the project's pool of free points.
#include "cspoint.h"
#include "csprojectrecord.h"
#include "dbcore_fixture.h"

#include <QDateTime>
#include <QtTest>

#include <memory>

namespace {
// Runs parallel to kPoolSizes: createFreePoints() reads both with the same index, so a change of
// order in one needs the same change in the other.
const char *const kPointTables[] = {"CsPointAi", "CsPointDi", "CsPointAo", "CsPointDo", "CsPointAcc"};
// Points that one project's pool holds of each kind, 576 in all. The third kind, CsPointAo, has
// half as many as the others.
const int kPoolSizes[] = {128, 128, 64, 128, 128};

// Collects the ids in list order, so a comparison checks the sorting as well as the content. The
// points are only read and stay with the record's lists.
template <class Point>
QList<int> ids(const QList<Point *> &points)
{
    QList<int> result;
    for (Point *p : points)
        result << p->Id;
    return result;
}

template <class Point>
QList<int> seqIds(const QList<Point *> &points)
{
    QList<int> result;
    for (Point *p : points)
        result << p->SeqId;
    return result;
}

// Gives count consecutive numbers beginning at from: range(2, 3) is 2, 3, 4. A count of zero gives
// an empty list.
QList<int> range(int from, int count)
{
    QList<int> result;
    for (int i = 0; i < count; ++i)
        result << from + i;
    return result;
}
} // namespace

// Covers the project row and the five lists of free points that a CsProjectRecord carries. insert
// writes the row alone, createFreePoints adds the pool in rows and lists, load reads both back,
// and updateFreePoints saves edited points. Failure tests drop a table and then check what is left
// in the database, in the record and in the failure log. Every test starts from a new session with
// empty project and point tables.
class TestProjectRecord : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DbSession> m_db;
    QSqlQuery &q() { return *gGlobal->query; }
    void emptyTables();

private slots:
    void init();
    void cleanup();

    void defaults();
    void insertAndLoad();
    void insertFailure();
    void loadMissingRow();
    void updateStampsBuildDate();
    void createFreePoints();
    void createFreePointsIsOneChange_data();
    void createFreePointsIsOneChange();
    void loadFreePointsOrderAndOwner();
    void updateFreePoints();
    void updateFreePointsFailure();
};

void TestProjectRecord::init()
{
    m_db = std::make_unique<DbSession>();
    QVERIFY(m_db->isOpen());
    emptyTables();
}

void TestProjectRecord::cleanup()
{
    m_db.reset();
}

// Expected ids and counts are absolute numbers, so a leftover row in one of these tables would
// shift them.
void TestProjectRecord::emptyTables()
{
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsProject")));
    for (const char *table : kPointTables)
        QVERIFY(DbSession::exec(QLatin1String("delete from ") + QLatin1String(table)));
}

void TestProjectRecord::defaults()
{
    CsProjectRecord p;
    QCOMPARE(p.Id, 0);
    QCOMPARE(p.Name, QStringLiteral("Unnamed"));
    QCOMPARE(p.ProjectType, 1);
    QCOMPARE(p.DeviceNum, 0);
    QCOMPARE(p.CsVersion, QStringLiteral("V5.0.0"));
    QCOMPARE(p.ProjectVersion, QStringLiteral("1.0.0"));
    // Both point counts are texts in the record, not numbers.
    QCOMPARE(p.LicensedPointCount, QStringLiteral("10000"));
    QCOMPARE(p.UsedPointCount, QStringLiteral("0"));
    QVERIFY(p.BuildDate.isEmpty() && p.ImagePath.isEmpty());
    QVERIFY(p.freeAiPoints.isEmpty() && p.freeAccPoints.isEmpty());
}

void TestProjectRecord::insertAndLoad()
{
    // Apart from ProjectType, CsVersion and LicensedPointCount, which keep their defaults, the
    // fields get values of their own, so a column that is not written or not read shows up. The
    // quotes and the line break in Comment must come back unchanged.
    CsProjectRecord p;
    p.Name = QStringLiteral("Sub'station, \"North\"");
    p.ProjectGroupId = 4;
    p.Description = QStringLiteral("d");
    p.DeviceNum = 3;
    p.EngineerName = QStringLiteral("e");
    p.Company = QStringLiteral("O'Neil Ltd");
    p.Department = QStringLiteral("dep");
    p.ProjectNumber = QStringLiteral("P-1");
    p.ProjectVersion = QStringLiteral("2.3.4");
    p.BuildDate = QStringLiteral("2024-01-02 03:04:05");
    p.UsedPointCount = QStringLiteral("12");
    p.Comment = QStringLiteral("c\r\nd");
    p.ImagePath = QStringLiteral("system/a.png");
    QCOMPARE(p.insert(q()), 1);
    QCOMPARE(p.Id, 1);
    QCOMPARE(DbSession::count(QStringLiteral("CsPointAi")), 0);   // insert writes no points

    CsProjectRecord r;
    QVERIFY(r.load(1, q()));
    // Flattens a record into 17 texts, so that a single QCOMPARE covers them all and names the
    // index of the first difference. A field added to the record goes untested until it is listed
    // here.
    const auto text = [](const CsProjectRecord &x) {
        return QStringList{QString::number(x.Id), x.Name, QString::number(x.ProjectGroupId),
                           QString::number(x.ProjectType), x.Description, QString::number(x.DeviceNum),
                           x.CsVersion, x.EngineerName, x.Company, x.Department, x.ProjectNumber,
                           x.ProjectVersion, x.BuildDate, x.LicensedPointCount, x.UsedPointCount,
                           x.Comment, x.ImagePath};
    };
    QCOMPARE(text(r), text(p));
    QCOMPARE(CsProjectRecord().insert(q()), 2);
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestProjectRecord::insertFailure()
{
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsProject")));
    CsProjectRecord p;
    QCOMPARE(p.insert(q()), -1);
    // With the table gone load returns false, whereas for a row that does not exist it returns
    // true, as loadMissingRow() shows.
    QVERIFY(!p.load(1, q()));
    QVERIFY(!p.update(q()));
    QCOMPARE(m_db->failureEntries(), 3);
}

void TestProjectRecord::loadMissingRow()
{
    CsProjectRecord p;
    p.Name = QStringLiteral("kept");
    QVERIFY(p.load(42, q()));
    QCOMPARE(p.Name, QStringLiteral("kept"));
    QCOMPARE(p.Id, 0);
    QVERIFY(p.freeAiPoints.isEmpty());
}

void TestProjectRecord::updateStampsBuildDate()
{
    CsProjectRecord p;
    // insert stores a given date as it is; update replaces it. A date this old makes a missing
    // stamp obvious.
    p.BuildDate = QStringLiteral("2000-01-01 00:00:00");
    QVERIFY(p.insert(q()) > 0);
    p.ImagePath = QStringLiteral("x'y.png");
    p.Name = QStringLiteral("Renamed");
    // The stamp has whole seconds, so it can lie before the moment of the call: an update at
    // 12:00:05.800 stamps 12:00:05. Going back one second to 12:00:04.800 keeps the lower bound
    // valid.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(p.update(q()));
    const QDateTime stamped = QDateTime::fromString(p.BuildDate, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QVERIFY(stamped.isValid());
    QVERIFY(stamped >= before && stamped <= QDateTime::currentDateTime());

    CsProjectRecord r;
    QVERIFY(r.load(p.Id, q()));
    QCOMPARE(r.BuildDate, p.BuildDate);
    QCOMPARE(r.ImagePath, QStringLiteral("x'y.png"));
    QCOMPARE(r.Name, QStringLiteral("Renamed"));
}

void TestProjectRecord::createFreePoints()
{
    CsProjectRecord p;
    QVERIFY(p.insert(q()) > 0);
    QVERIFY(p.createFreePoints(q()));
    // Numbering starts two above the largest id in the table. An empty table counts as 0, so the
    // first point gets 2 and the last of 128 gets 129.
    QCOMPARE(ids(p.freeAiPoints), range(2, 128));
    QCOMPARE(ids(p.freeDiPoints), range(2, 128));
    QCOMPARE(ids(p.freeAoPoints), range(2, 64));
    QCOMPARE(ids(p.freeDoPoints), range(2, 128));
    QCOMPARE(ids(p.freeAccPoints), range(2, 128));
    // SeqId is the place within the pool and starts at 0, independent of the row id: the 64 points
    // have ids 2 to 65 but SeqId 0 to 63.
    QCOMPARE(seqIds(p.freeAoPoints), range(0, 64));
    for (int kind = 0; kind < 5; ++kind) {
        const QString table = QLatin1String(kPointTables[kind]);
        // DeviceId 0 marks a point of the free pool; points of a device carry that device's id.
        QCOMPARE(DbSession::count(table + QStringLiteral(" where ProjectId = %1 and DeviceId = 0").arg(p.Id)),
                 kPoolSizes[kind]);
        QCOMPARE(DbSession::value(QStringLiteral("select min(SeqId) from ") + table).toInt(), 0);
        QCOMPARE(DbSession::value(QStringLiteral("select max(SeqId) from ") + table).toInt(), kPoolSizes[kind] - 1);
    }
    QCOMPARE(DbSession::value(QStringLiteral("select IedScanType from CsPointAcc where Id = 2")).toInt(), 1);

    CsProjectRecord second;
    QVERIFY(second.insert(q()) > 0);
    QVERIFY(second.createFreePoints(q()));
    // Follows from the first pool: its last AI id is 129 and its last AO id 65, and two above
    // these are 131 and 67.
    QCOMPARE(second.freeAiPoints.first()->Id, 131);
    QCOMPARE(second.freeAoPoints.first()->Id, 67);
    QCOMPARE(second.freeAiPoints.first()->ProjectId, second.Id);
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestProjectRecord::createFreePointsIsOneChange_data()
{
    QTest::addColumn<QString>("broken");
    QTest::newRow("first kind") << "CsPointAi";
    // Here the other four kinds can already have written up to 448 rows when the failure comes,
    // and all of them have to be taken back.
    QTest::newRow("last kind") << "CsPointAcc";
}

void TestProjectRecord::createFreePointsIsOneChange()
{
    QFETCH(QString, broken);
    QVERIFY(DbSession::exec(QLatin1String("drop table ") + broken));
    CsProjectRecord p;
    QVERIFY(p.insert(q()) > 0);
    QVERIFY(!p.createFreePoints(q()));
    for (const char *table : kPointTables) {
        // The dropped table cannot be counted, so it is left out.
        if (broken != QLatin1String(table))
            QCOMPARE(DbSession::count(QLatin1String(table)), 0);
    }
    // The lists must be emptied together with the rollback, or the record would hold points whose
    // ids have no row.
    QVERIFY(p.freeAiPoints.isEmpty() && p.freeDiPoints.isEmpty() && p.freeAoPoints.isEmpty()
            && p.freeDoPoints.isEmpty() && p.freeAccPoints.isEmpty());
    QCOMPARE(DbSession::count(QStringLiteral("CsProject")), 1);   // the row written before stays
}

void TestProjectRecord::loadFreePointsOrderAndOwner()
{
    // Pool points written in reverse SeqId order, plus an IED's points.
    for (int seq = 2; seq >= 0; --seq) {
        // Ids rise while SeqId falls: the rows are (10, 2), (11, 1) and (12, 0). Sorting by id
        // would therefore give the wrong order.
        CsPointDiRecord point;
        point.ProjectId = 5;
        point.SeqId = seq;
        point.PointName = QStringLiteral("di%1").arg(seq);
        QVERIFY(point.insert(10 + (2 - seq), gGlobal->query));
    }
    // Same project and same table, but DeviceId 9, so this point must stay out of the pool.
    CsPointDiRecord ied;
    ied.ProjectId = 5;
    ied.DeviceId = 9;
    QVERIFY(ied.insert(20, gGlobal->query));
    CsPointAiRecord otherProject;
    otherProject.ProjectId = 6;
    QVERIFY(otherProject.insert(1, gGlobal->query));
    // Written by statement because insert picks the id itself, and the points above already refer
    // to project 5.
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsProject (Id, Name) values (5, 'five')")));

    CsProjectRecord p;
    QVERIFY(p.load(5, q()));
    QCOMPARE(seqIds(p.freeDiPoints), QList<int>({0, 1, 2}));
    QCOMPARE(ids(p.freeDiPoints), QList<int>({12, 11, 10}));
    QCOMPARE(p.freeDiPoints.at(1)->PointName, QStringLiteral("di1"));
    QVERIFY(p.freeAiPoints.isEmpty());
}

void TestProjectRecord::updateFreePoints()
{
    CsProjectRecord p;
    QVERIFY(p.insert(q()) > 0);
    QVERIFY(p.createFreePoints(q()));
    // One edit each in the middle, at the end and at the start of three different lists, so a loop
    // that misses either end is noticed.
    p.freeAiPoints.at(5)->PointName = QStringLiteral("Volt's");
    p.freeAoPoints.last()->Device1 = 3;
    p.freeAccPoints.first()->EngFactor = 1.23456789;
    QVERIFY(p.updateFreePoints(q()));

    CsProjectRecord r;
    QVERIFY(r.load(p.Id, q()));
    QCOMPARE(r.freeAiPoints.size(), 128);
    QCOMPARE(r.freeAoPoints.size(), 64);
    QCOMPARE(r.freeAiPoints.at(5)->PointName, QStringLiteral("Volt's"));
    QCOMPARE(r.freeAoPoints.last()->Device1, 3);
    // The factor is stored with six significant digits, so 1.23456789 comes back as 1.23457.
    // Precision beyond that does not survive a save.
    QCOMPARE(r.freeAccPoints.first()->EngFactor, 1.23457);
}

void TestProjectRecord::updateFreePointsFailure()
{
    CsProjectRecord p;
    QVERIFY(p.insert(q()) > 0);
    QVERIFY(p.createFreePoints(q()));
    p.freeAiPoints.first()->PointName = QStringLiteral("changed");
    p.freeAccPoints.first()->PointName = QStringLiteral("changed too");   // only changed points are written
    // Dropped only now, since createFreePoints needs the table. The AI table stays intact, so its
    // change can be written first and has to be undone.
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsPointAcc")));
    QVERIFY(!p.updateFreePoints(q()));
    QCOMPARE(m_db->failureEntries(), 1);
    // Rolled back: the AI change written before the failure is gone.
    QCOMPARE(DbSession::value(QStringLiteral("select PointName from CsPointAi where Id = 2")).toString(),
             QString());
}

QTEST_MAIN(TestProjectRecord)
#include "tst_projectrecord.moc"
