// The IED and power-meter device record: ConfigParam1 codec, the CsDevice
// row, the device's points, its setup rows and its MODBUS write table.
#include "csieddevicerecord.h"
#include "cspoint.h"
#include "cssetuprow.h"
#include "dbcore_fixture.h"
#include "glanguagemanager.h"
#include "gpmlayout.h"

#include <QSqlError>
#include <QtTest>

#include <memory>

namespace {

// Both init and the removePoints tests walk this list, so a point table left out here would keep
// its rows from one use to the next and go unchecked.
const QStringList kPointTables = {"CsPointAi", "CsPointDi", "CsPointAo", "CsPointDo", "CsPointAcc"};

// Lists the fields in the order of the ConfigParam1 text, so position i here is the i-th piece
// between '@' signs: "2@3@4@17@1@1@5@-1" has Address 17 at position 3 and PmIndex -1 at position
// 7.
QVariantList configParam1(const CsIedDeviceRecord &r)
{
    return {r.ScanTime1, r.ScanTime2, r.DeviceType, r.Address, r.ComPort, r.PmFlag, r.IedIndex, r.PmIndex};
}

// Runs on its own query, so the statement and bound values that q() still holds stay readable. A
// failed statement gives an empty list, just as no rows do; expect at least one value where that
// difference matters.
QList<int> column(const QString &statement)
{
    QSqlQuery q(*gGlobal->database);
    QList<int> values;
    if (q.exec(statement)) {
        while (q.next())
            values << q.value(0).toInt();
    }
    return values;
}

// The cast is unchecked and at() needs a valid index, so the rows must exist first, through
// addSetupRows or a successful loadPoints.
CsIedSetupRecord *setupRow(CsIedDeviceRecord &device, int i)
{
    return static_cast<CsIedSetupRecord *>(device.setupRows.at(i));
}

// Appends kRowCount blank rows without looking at what is there, so call it once, on a device
// whose list is still empty.
void addSetupRows(CsIedDeviceRecord &device)
{
    for (int i = 0; i < CsSetupRows::kRowCount; ++i)
        device.setupRows.append(new CsIedSetupRecord);
}

} // namespace

// Qt Test calls init and cleanup around each test function, and around each data row of a
// data-driven one, so no test may count on rows another one stored.
class TestIedDevice : public QObject
{
    Q_OBJECT

    QSqlQuery &q() { return m_db->query(); }
    // Holds a session only between init and cleanup; q() dereferences it unchecked and must not be
    // used outside that span.
    std::unique_ptr<DbSession> m_db;

private Q_SLOTS:
    void init();
    void cleanup();

    void defaults();
    void decodeConfigParam1_data();
    void decodeConfigParam1();
    void insertAndLoad();
    void insertFailures();
    void loadMissingRowAndFailure();
    void updateKeepsProjectAndKind();
    void remove();
    void removePoints();
    void removePointsFailureDeletesNothing();
    void insertPoints();
    void insertPointsFailure();
    void loadPoints();
    void loadPointsSetupRows_data();
    void loadPointsSetupRows();
    void loadPointsFailure();
    void updatePoints();
    void buildWriteTable();
    void storedMeterValuesMoveToTheirRows_data();
    void storedMeterValuesMoveToTheirRows();
};

// A failed QVERIFY here makes Qt Test skip the test function, so a test body may take an open
// database and empty tables as given.
void TestIedDevice::init()
{
    // The new session is constructed before the assignment drops an old one; cleanup has already
    // reset the pointer, so two sessions never overlap.
    m_db = std::make_unique<DbSession>();
    QVERIFY(m_db->isOpen());
    // New ids are counted from the highest stored one, so tests that expect Id 1 need an empty
    // table.
    QVERIFY(DbSession::exec(QStringLiteral("delete from CsDevice")));
    for (const QString &table : kPointTables)
        QVERIFY(DbSession::exec(QLatin1String("delete from ") + table));
}

// Runs after a failed test as well, so a test that returns early from a QCOMPARE still gives up
// its session.
void TestIedDevice::cleanup()
{
    m_db.reset();
}

// Compares the two ways to make a record: with a connection type, for a newly placed device, and
// without one, as a target for load. They differ in name, connection type and scan times.
void TestIedDevice::defaults()
{
    CsIedDeviceRecord placed(QStringLiteral("PM2"));
    QCOMPARE(placed.Name, QStringLiteral("none"));
    QCOMPARE(placed.ConnectionType, QStringLiteral("PM2"));
    // Both scan times start at 1 here and at 0 in the record made without a type; the 2 at
    // position 4 is ComPort in both.
    QCOMPARE(placed.encodeConfigParam1(), QStringLiteral("1@1@0@0@2@0@0@0"));

    CsIedDeviceRecord loaded;
    QCOMPARE(loaded.Name, QStringLiteral("noname"));
    QVERIFY(loaded.ConnectionType.isEmpty());
    QCOMPARE(loaded.encodeConfigParam1(), QStringLiteral("0@0@0@0@2@0@0@0"));

    // The loop takes pointers so that the two records themselves are checked and not copies of
    // them.
    for (CsIedDeviceRecord *r : {&placed, &loaded}) {
        QCOMPARE(QVariantList({r->Id, r->ProjectId, r->DeviceId, r->ManuId, r->ModelId}),
                 QVariantList({0, 0, 0, 0, 0}));
        QVERIFY(r->Category.isEmpty());
        QVERIFY(std::all_of(r->writeTable.begin(), r->writeTable.end(), [](quint8 b) { return b == 0; }));
    }
}

// Gives texts of the right, a shorter and a longer length, and one with pieces that are no decimal
// numbers. Decoding has no failure result, so the field values are the whole outcome.
void TestIedDevice::decodeConfigParam1_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantList>("values");
    QTest::newRow("eight") << "5@6@7@8@1@1@3@-2" << QVariantList{5, 6, 7, 8, 1, 1, 3, -2};
    // The two missing pieces, IedIndex and PmIndex, read as 0.
    QTest::newRow("model text of six") << "5@6@7@8@1@1" << QVariantList{5, 6, 7, 8, 1, 1, 0, 0};
    // The ninth piece is ignored.
    QTest::newRow("longer") << "1@2@3@4@5@6@7@8@9" << QVariantList{1, 2, 3, 4, 5, 6, 7, 8};
    // "a", the empty piece and "0x1" each read as 0 without stopping the decoding, so the 2 still
    // reaches Address at position 3.
    QTest::newRow("not decimal") << "a@@0x1@2" << QVariantList{0, 0, 0, 2, 0, 0, 0, 0};
}

void TestIedDevice::decodeConfigParam1()
{
    QFETCH(QString, text);
    QFETCH(QVariantList, values);
    // The record starts with scan times 1 and ComPort 2, so the zeros expected for bad or missing
    // pieces show that decoding overwrites the defaults and does not keep them.
    CsIedDeviceRecord device(QStringLiteral("PM1"));
    device.decodeConfigParam1(text);
    QCOMPARE(configParam1(device), values);
}

// Writes a record with a distinct value in nearly every field and reads it into a second one, so
// that two swapped columns would show.
void TestIedDevice::insertAndLoad()
{
    // With 41 as the highest id, the next insert must take 42; a plain row count plus one would
    // give 2.
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsDevice (Id) values (41)")));
    CsIedDeviceRecord device(QStringLiteral("PM3"));
    device.ProjectId = 3;
    device.DeviceId = 14;
    device.ManuId = 2;
    device.ModelId = 9;
    device.Category = QStringLiteral("6");
    // The quotes would end a text literal early if the name were pasted into the statement.
    device.Name = QStringLiteral("Meter 'feeder 1'");
    device.Description = QStringLiteral("کنتور");
    device.ScanTime1 = 2; device.ScanTime2 = 3; device.DeviceType = 4; device.Address = 17; device.ComPort = 1;
    device.PmFlag = 1; device.IedIndex = 5; device.PmIndex = -1;
    // The empty middle piece must survive: the text is stored as it stands, not split and joined
    // again.
    device.ConfigParam2 = QStringLiteral("1@@3");
    device.ConfigParam3 = QStringLiteral("4");
    device.ConfigParam4 = QStringLiteral("A");
    device.ConfigChsParam4 = QStringLiteral("40@7@2@0@0");
    device.ConfigParam5 = QStringLiteral("5@6");
    // The new id comes back twice, as the result and in device.Id; a result of 0 means failure.
    QCOMPARE(device.insert(q()), 42);
    QCOMPARE(device.Id, 42);
    QCOMPARE(DbSession::value(QStringLiteral("select ConfigParam1 from CsDevice where Id = 42")).toString(),
             QStringLiteral("2@3@4@17@1@1@5@-1"));

    // Made without a connection type, so the "PM3" compared below can only come from the stored
    // row.
    CsIedDeviceRecord read;
    QVERIFY(read.load(42, q()));
    QCOMPARE(QVariantList({read.Id, read.ProjectId, read.DeviceId, read.ManuId, read.ModelId}),
             QVariantList({42, 3, 14, 2, 9}));
    QCOMPARE(QStringList({read.Name, read.Description, read.ConnectionType, read.Category}),
             QStringList({device.Name, device.Description, "PM3", "6"}));
    QCOMPARE(configParam1(read), configParam1(device));
    QCOMPARE(QStringList({read.ConfigParam2, read.ConfigParam3, read.ConfigParam4, read.ConfigChsParam4,
                          read.ConfigParam5}),
             QStringList({"1@@3", "4", "A", "40@7@2@0@0", "5@6"}));
    QCOMPARE(m_db->failureEntries(), 0);
}

// Covers the two points where an insert can fail: at the insert itself, and earlier, when the
// table cannot even be asked for its next id.
void TestIedDevice::insertFailures()
{
    // The trigger aborts only the insert, so finding the next id still succeeds.
    QVERIFY(DbSession::exec(QStringLiteral(
            "create trigger refuse before insert on CsDevice begin select raise(abort, 'refused'); end")));
    CsIedDeviceRecord device(QStringLiteral("PM1"));
    QCOMPARE(device.insert(q()), 0);
    // The id was assigned before the insert was refused and stays in the record. Judge success by
    // the result, not by whether Id is set.
    QCOMPARE(device.Id, 1);
    QVERIFY(m_db->log().contains(
            "insert into CsDevice (Id,ProjectId,DeviceId,Name,ManuId,ConnectionType,Category,ConfigParam1,"
            "ConfigParam2,ConfigParam3,ConfigParam4,ConfigChsParam4,ConfigParam5,ConfigChsParam2,Description,"
            "ModelId) values (:Id,:ProjectId,:DeviceId,:Name,:ManuId,:ConnectionType,:Category,:ConfigParam1,"
            ":ConfigParam2,:ConfigParam3,:ConfigParam4,:ConfigChsParam4,:ConfigParam5,:ConfigChsParam2,"
            ":Description,:ModelId)"));

    // Dropping the table removes its trigger too, and now the id lookup fails, so Id keeps its 0.
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsDevice")));
    CsIedDeviceRecord other;
    QCOMPARE(other.insert(q()), 0);
    QCOMPARE(other.Id, 0);
    // One entry for each failed insert: the second gives up after its first failed statement.
    QCOMPARE(m_db->failureEntries(), 2);
}

void TestIedDevice::loadMissingRowAndFailure()
{
    CsIedDeviceRecord device(QStringLiteral("PM1"));
    device.Name = QStringLiteral("before");
    // A missing row is not an error: load returns true and leaves the record as it was. A caller
    // that must know whether the row exists cannot tell from the result.
    QVERIFY(device.load(5, q()));
    QCOMPARE(device.Name, QStringLiteral("before"));
    QCOMPARE(device.ConnectionType, QStringLiteral("PM1"));
    QCOMPARE(m_db->failureEntries(), 0);

    // Without the table the statements themselves fail, which is what makes load, update and
    // remove return false and add one log entry each.
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsDevice")));
    QVERIFY(!device.load(5, q()));
    QVERIFY(!device.update(q()));
    QVERIFY(!device.remove(q(), 5));
    QCOMPARE(device.Name, QStringLiteral("before"));
    QCOMPARE(m_db->failureEntries(), 3);
    QVERIFY(m_db->log().contains(
            "select Id, ProjectId, DeviceId, Name, Description, ManuId,ConnectionType,Category,ConfigParam1,"
            "ConfigParam2,ConfigParam3,ConfigParam4,ConfigChsParam4,ConfigParam5,ConfigChsParam2,ModelId from CsDevice "
            "where id = 5"));
}

// Project, connection type and category are fixed once a row is inserted: update leaves them out
// of its statement, so changes to them stay in memory.
void TestIedDevice::updateKeepsProjectAndKind()
{
    CsIedDeviceRecord device(QStringLiteral("PM1"));
    device.ProjectId = 3;
    device.Category = QStringLiteral("6");
    QVERIFY(device.insert(q()) > 0);

    // These three changes must not reach the row; the fields set after them must.
    device.ProjectId = 30;
    device.ConnectionType = QStringLiteral("PM3");
    device.Category = QStringLiteral("1");
    device.DeviceId = 11;
    device.ManuId = 12;
    device.ModelId = 13;
    device.Name = QStringLiteral("it's renamed");
    device.Description = QStringLiteral("d");
    device.PmIndex = 2;
    device.ConfigParam2 = QStringLiteral("a");
    device.ConfigParam3 = QStringLiteral("b");
    device.ConfigParam4 = QStringLiteral("c");
    device.ConfigChsParam4 = QStringLiteral("1@1@1@0@0");
    device.ConfigParam5 = QStringLiteral("e");
    QVERIFY(device.update(q()));
    // Has to be read before the next use of q(), since load below runs its own statement on the
    // same query.
    QCOMPARE(q().lastQuery(),
             QStringLiteral("update CsDevice set Name=:Name,Description=:Description,ConfigParam1=:ConfigParam1,"
                            "ConfigParam2=:ConfigParam2,ConfigParam3=:ConfigParam3,ConfigParam4=:ConfigParam4,"
                            "ConfigChsParam4=:ConfigChsParam4,ConfigParam5=:ConfigParam5,"
                            "ConfigChsParam2=:ConfigChsParam2,DeviceId=:DeviceId,"
                            "ManuId=:ManuId,ModelId=:ModelId where id = :Id"));
    QCOMPARE(q().boundValue(QStringLiteral(":Id")).toInt(), device.Id);   // bound, never pasted

    // A fresh record is needed because device still holds the changed project, type and category
    // in memory.
    CsIedDeviceRecord read;
    QVERIFY(read.load(device.Id, q()));
    QCOMPARE(read.ProjectId, 3);
    QCOMPARE(read.ConnectionType, QStringLiteral("PM1"));
    QCOMPARE(read.Category, QStringLiteral("6"));
    QCOMPARE(QVariantList({read.DeviceId, read.ManuId, read.ModelId, read.PmIndex}), QVariantList({11, 12, 13, 2}));
    QCOMPARE(QStringList({read.Name, read.Description, read.ConfigParam2, read.ConfigParam3, read.ConfigParam4,
                          read.ConfigChsParam4, read.ConfigParam5}),
             QStringList({"it's renamed", "d", "a", "b", "c", "1@1@1@0@0", "e"}));
}

// The row to delete is named by the argument and not by the record's own Id: called on a with b's
// id, remove deletes b and leaves a.
void TestIedDevice::remove()
{
    CsIedDeviceRecord a;
    CsIedDeviceRecord b;
    QVERIFY(a.insert(q()) > 0);
    QVERIFY(b.insert(q()) > 0);
    // A point of the device being removed, to show that remove does not reach the point tables;
    // removePoints is the separate step for that.
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsPointAi (Id, ProjectId, DeviceId) values (1, 0, %1)")
                                    .arg(b.Id)));
    QVERIFY(a.remove(q(), b.Id));
    // An integer id is written into the statement: no text of a user is.
    QCOMPARE(q().lastQuery(), QStringLiteral("delete from CsDevice where id = %1").arg(b.Id));
    QCOMPARE(column(QStringLiteral("select Id from CsDevice")), QList<int>{a.Id});
    QCOMPARE(DbSession::count(QStringLiteral("CsPointAi")), 1);
}

void TestIedDevice::removePoints()
{
    // Device 5 of project 3, device 6 of project 3, device 5 of project 4.
    const QList<QPair<int, int>> owners = {{3, 5}, {3, 5}, {3, 6}, {4, 5}};
    // Each table gets ids 1 to 4 in the order of the owners. Only 1 and 2 match both keys; 3 has
    // another device and 4 another project, so matching on one key alone would delete too much.
    for (const QString &table : kPointTables) {
        for (int i = 0; i < owners.size(); ++i) {
            QVERIFY(DbSession::exec(QStringLiteral("insert into %1 (Id, ProjectId, DeviceId) values (%2, %3, %4)")
                                            .arg(table).arg(i + 1).arg(owners.at(i).first).arg(owners.at(i).second)));
        }
    }
    // The device has no row of its own here: removePoints works from the ProjectId and Id held in
    // memory.
    CsIedDeviceRecord device;
    device.ProjectId = 3;
    device.Id = 5;
    device.removePoints(q());
    for (const QString &table : kPointTables)
        QCOMPARE(column(QStringLiteral("select Id from %1 order by Id").arg(table)), QList<int>({3, 4}));
    QCOMPARE(m_db->failureEntries(), 0);
}

// The five deletes count as one change: when one table fails, rows already deleted from the others
// must be back afterwards.
void TestIedDevice::removePointsFailureDeletesNothing()
{
    for (const QString &table : kPointTables)
        QVERIFY(DbSession::exec(QStringLiteral("insert into %1 (Id, ProjectId, DeviceId) values (1, 3, 5)").arg(table)));
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsPointDo")));
    CsIedDeviceRecord device;
    device.ProjectId = 3;
    device.Id = 5;
    device.removePoints(q());
    // The failure is checked through the log, where it leaves a single entry.
    QCOMPARE(m_db->failureEntries(), 1);
    QVERIFY(m_db->log().contains("delete from CsPointDo where projectId = 3 and deviceId = 5"));
    for (const char *table : {"CsPointAi", "CsPointDi", "CsPointAo", "CsPointAcc"})
        QCOMPARE(DbSession::count(QLatin1String(table)), 1);
}

void TestIedDevice::insertPoints()
{
    // Sets the highest id of this one table to 41, so the 64 points take 42 to 105, while the
    // point in CsPointDo starts at 1: ids are counted per table.
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsPointAi (Id, ProjectId, DeviceId) values (41, 1, 0)")));
    CsIedDeviceRecord device(QStringLiteral("PM3"));
    device.ProjectId = 3;
    device.Id = 5;
    for (int i = 0; i < 64; ++i) {
        auto *ai = new CsPointAiRecord;
        ai->SeqId = i + 1;
        ai->PointName = QStringLiteral("AI %1").arg(i + 1);
        device.aiPoints.append(ai);
    }
    auto *dout = new CsPointDoRecord;
    dout->SeqId = 7;
    device.doPoints.append(dout);
    // Rows 0 and 2 get names and row 1 stays blank, which makes the gap tested below.
    addSetupRows(device);
    setupRow(device, 0)->RegName = QStringLiteral("Baud");
    setupRow(device, 0)->IedRegNum = 4108;
    setupRow(device, 0)->IedRegValue = 2;
    setupRow(device, 0)->IedFuncCode = 2;
    setupRow(device, 2)->RegName = QStringLiteral("after a gap");
    setupRow(device, 2)->IedFuncCode = 2;

    QVERIFY(device.insertPoints(q()));
    QList<int> ids;
    for (int i = 0; i < 64; ++i)
        ids << 42 + i;
    // Ordered by SeqId, the ids must run without a break, which shows that they are given in list
    // order.
    QCOMPARE(column(QStringLiteral("select Id from CsPointAi where ProjectId = 3 and DeviceId = 5 order by SeqId")),
             ids);
    QCOMPARE(column(QStringLiteral("select SeqId from CsPointAi where DeviceId = 5 order by Id")).last(), 64);
    // The records in memory receive their new id and the project of the device, so later updates
    // can find their rows.
    QCOMPARE(static_cast<CsPointAiRecord *>(device.aiPoints.first())->Id, 42);
    QCOMPARE(static_cast<CsPointAiRecord *>(device.aiPoints.first())->ProjectId, 3);
    QCOMPARE(column(QStringLiteral("select Id from CsPointDo where ProjectId = 3 and DeviceId = 5")), QList<int>{1});
    QCOMPARE(DbSession::count(QStringLiteral("CsPointDi")), 0);
    QCOMPARE(DbSession::count(QStringLiteral("CsPointAcc")), 0);

    // Only row 0 is encoded, because the names end at the first blank row.
    QCOMPARE(device.ConfigParam4, QStringLiteral("Baud"));
    // Five numbers per row: register 4108, value 2, function code 2, a fourth number and last the
    // IsHexV flag.
    QCOMPARE(device.ConfigChsParam4, QStringLiteral("4108@2@2@0@0"));
    // The name behind the gap is cleared in memory too, so the rows agree with the encoded texts.
    QVERIFY(setupRow(device, 2)->RegName.isEmpty());
    // The texts reach the row with the next update.
    QVERIFY(DbSession::value(QStringLiteral("select ConfigParam4 from CsDevice where Id = 5")).isNull());
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestIedDevice::insertPointsFailure()
{
    // Blocks only CsPointDi, so the point for CsPointAi is acceptable by itself and can be missing
    // afterwards only because the whole change was undone.
    QVERIFY(DbSession::exec(QStringLiteral(
            "create trigger refuse before insert on CsPointDi begin select raise(abort, 'refused'); end")));
    CsIedDeviceRecord device(QStringLiteral("PM3"));
    device.ProjectId = 3;
    device.Id = 5;
    device.aiPoints.append(new CsPointAiRecord);
    device.diPoints.append(new CsPointDiRecord);
    QVERIFY(!device.insertPoints(q()));
    QCOMPARE(DbSession::count(QStringLiteral("CsPointAi")), 0);   // rolled back as one change
    // After the rollback no record may hold an id, since it would name a row that does not exist.
    QCOMPARE(static_cast<CsPointAiRecord *>(device.aiPoints.first())->Id, 0);
    QCOMPARE(static_cast<CsPointDiRecord *>(device.diPoints.first())->Id, 0);
    QCOMPARE(m_db->failureEntries(), 1);
}

// Checks the selection by both project and device, and the order of the loaded points.
void TestIedDevice::loadPoints()
{
    CsIedDeviceRecord device;
    device.ProjectId = 3;
    QVERIFY(device.insert(q()) > 0);
    // Ids 20, 21 and 22 get SeqId 2, 0 and 1, so sorting by id would give 2, 0, 1 where the list
    // must read 0, 1, 2.
    const QList<int> seqs = {2, 0, 1};
    for (int i = 0; i < seqs.size(); ++i) {
        CsPointDiRecord di;
        di.ProjectId = 3;
        di.DeviceId = device.Id;
        di.SeqId = seqs.at(i);
        // The mask carries the SeqId, so that the order can be checked after loading.
        di.IedMask = QStringLiteral("0x'%1").arg(seqs.at(i));
        QVERIFY(di.insert(20 + i, &q()));
    }
    // Same project, next device: it must stay out, as must the point below with the same device id
    // in another project.
    CsPointDiRecord otherDevice;
    otherDevice.ProjectId = 3;
    otherDevice.DeviceId = device.Id + 1;
    QVERIFY(otherDevice.insert(30, &q()));
    CsPointDiRecord otherProject;
    otherProject.ProjectId = 4;
    otherProject.DeviceId = device.Id;
    QVERIFY(otherProject.insert(31, &q()));
    CsPointAccRecord acc;
    acc.ProjectId = 3;
    acc.DeviceId = device.Id;
    QVERIFY(acc.insert(1, &q()));

    QVERIFY(device.loadPoints(q()));
    QCOMPARE(device.diPoints.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(static_cast<CsPointDiRecord *>(device.diPoints.at(i))->IedMask, QStringLiteral("0x'%1").arg(i));
    QCOMPARE(device.accPoints.size(), 1);
    QVERIFY(device.aiPoints.isEmpty() && device.doPoints.isEmpty());
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestIedDevice::loadPointsSetupRows_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("named");   // rows that receive a name and the owner keys
    // Row 0 still gets its owner keys: in Qt, splitting an empty text gives one empty piece, not
    // none.
    QTest::newRow("empty texts") << 0 << 1;
    QTest::newRow("three names") << 3 << 3;
    QTest::newRow("120 names") << 120 << 120;
    // There are 120 rows, so the last ten names are dropped without an error.
    QTest::newRow("130 names") << 130 << 120;
}

void TestIedDevice::loadPointsSetupRows()
{
    QFETCH(int, names);
    QFETCH(int, named);
    QStringList nameList;
    QStringList numbers;
    // Each name needs five numbers in the second text; for i = 2 the name is "r2" and the numbers
    // are 102@2@1@0@1.
    for (int i = 0; i < names; ++i) {
        nameList << QStringLiteral("r%1").arg(i);
        numbers << QString::number(100 + i) << QString::number(i) << QStringLiteral("1") << QStringLiteral("0")
                << QStringLiteral("1");
    }
    // No such device is stored: loadPoints decodes the texts held by the record, so load has to
    // come before it when the texts are in the database.
    CsIedDeviceRecord device;
    device.ProjectId = 3;
    device.Id = 5;
    device.ConfigParam4 = nameList.join(QLatin1Char('@'));
    device.ConfigChsParam4 = numbers.join(QLatin1Char('@'));
    QVERIFY(device.loadPoints(q()));
    // The list has its full length whatever the number of names, so row indexes up to 119 are
    // valid after a successful load.
    QCOMPARE(device.setupRows.size(), 120);
    for (int i = 0; i < 120; ++i) {
        CsIedSetupRecord *row = setupRow(device, i);
        // Rows past the named ones keep 0 in both owner keys.
        QCOMPARE(row->ProjectId, i < named ? 3 : 0);
        QCOMPARE(row->DeviceId, i < named ? 5 : 0);
        QCOMPARE(row->RegName, i < names ? QStringLiteral("r%1").arg(i) : QString());
        QCOMPARE(row->IedRegNum, i < names ? 100 + i : 0);
    }
}

// A failed load is not undone in memory: points read before the failing table stay in their list,
// and the setup rows are not built.
void TestIedDevice::loadPointsFailure()
{
    CsPointAiRecord ai;
    ai.ProjectId = 3;
    ai.DeviceId = 5;
    QVERIFY(ai.insert(1, &q()));
    QVERIFY(DbSession::exec(QStringLiteral("drop table CsPointDo")));
    CsIedDeviceRecord device;
    device.ProjectId = 3;
    device.Id = 5;
    QVERIFY(!device.loadPoints(q()));
    QCOMPARE(device.aiPoints.size(), 1);
    QVERIFY(device.setupRows.isEmpty());
    QVERIFY(m_db->log().contains(" from CsPointDo where ProjectId = 3 and DeviceId = 5 order by SeqId ASC"));
}

// Follows a change through the whole save: updatePoints stores the points and encodes the setup
// rows into the record's texts, then update writes those texts to the device row.
void TestIedDevice::updatePoints()
{
    CsIedDeviceRecord device(QStringLiteral("PM1"));
    device.ProjectId = 3;
    QVERIFY(device.insert(q()) > 0);
    for (int i = 0; i < 3; ++i) {
        auto *dout = new CsPointDoRecord;
        dout->SeqId = i;
        device.doPoints.append(dout);
    }
    addSetupRows(device);
    QVERIFY(device.insertPoints(q()));

    // The SeqIds are 0 to 2 in list order, so index 1 is the same point here and in the lists
    // loaded later.
    auto *dout = static_cast<CsPointDoRecord *>(device.doPoints.at(1));
    dout->TimeTick = 250;
    dout->DeviceId = 99;   // never written by update
    setupRow(device, 0)->RegName = QStringLiteral("Addr");
    setupRow(device, 0)->IedRegNum = 4107;
    // Needs more than 16 bits, to show that the text keeps the full number while the write table
    // does not.
    setupRow(device, 0)->IedRegValue = 70000;
    setupRow(device, 0)->IedFuncCode = 2;
    setupRow(device, 0)->IsHexV = 1;
    QVERIFY(device.updatePoints(q()));
    QCOMPARE(device.ConfigParam4, QStringLiteral("Addr"));
    QCOMPARE(device.ConfigChsParam4, QStringLiteral("4107@70000@2@0@1"));
    // Without this step the reloaded device would lack the setup values, since updatePoints
    // changes those texts only in memory.
    QVERIFY(device.update(q()));

    CsIedDeviceRecord read;
    QVERIFY(read.load(device.Id, q()));
    QVERIFY(read.loadPoints(q()));
    auto *readDo = static_cast<CsPointDoRecord *>(read.doPoints.at(1));
    QCOMPARE(readDo->TimeTick, 250);
    QCOMPARE(readDo->DeviceId, device.Id);
    QCOMPARE(setupRow(read, 0)->IedRegValue, 70000);
    // One setup entry fills six bytes, indexes 0 to 5. Register 4107 is 0x100B and goes in as 0B
    // 10, low byte first; of 70000, which is 0x11170, the low 16 bits go in as 70 11.
    QCOMPARE(read.buildWriteTable(), 5);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(read.writeTable.data()), 7),
             QByteArray("\x06\x0B\x10\x01\x70\x11\x00", 7));
    QCOMPARE(m_db->failureEntries(), 0);
}

// The table is built from the ConfigChsParam4 text alone; this device has no setup rows at all.
void TestIedDevice::buildWriteTable()
{
    CsIedDeviceRecord device(QStringLiteral("PM2"));
    device.ConfigChsParam4 = QStringLiteral("40@7@2@0@0");
    QCOMPARE(device.buildWriteTable(), 5);
    // Register 40 is 28 00 and value 7 is 07 00. The explicit length matters, because a QByteArray
    // made from the bare literal would end at its first zero byte.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(device.writeTable.data()), 8),
             QByteArray("\x06\x28\x00\x01\x07\x00\x00\x00", 8));
    // With no entry the result is -1, and the bytes of the previous build must be wiped, not left
    // behind.
    device.ConfigChsParam4.clear();
    QCOMPARE(device.buildWriteTable(), -1);
    QVERIFY(std::all_of(device.writeTable.begin(), device.writeTable.end(), [](quint8 b) { return b == 0; }));
}

// A meter stored before its configuration rows took today's order (its row
// carries no order mark) reads its values in today's rows: the slave address
// and clock rows dropped, the ratios at the rows the scale rules read, added
// rows at their defaults. Saved, it carries the mark and reads the same again;
// a text in no known earlier order, and an IED, stay as they are.
void TestIedDevice::storedMeterValuesMoveToTheirRows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    // The address 7 goes, 110.0 and 200.0 trade places and an added row holds 1. Both texts have
    // 14 values, so their count cannot tell the two orders apart; only the mark can.
    QTest::newRow("PM1") << "PM1" << ""
                         << "Feeder 1@1@7@3@200.0@110.0@1@2@100.0@15@1000@80@5@1234"
                         << "Feeder 1@1@3@2@110.0@200.0@1@1@100.0@15@1000@80@5@1234";
    // Of 22 values, the address 9 and the six clock values from 2024 on are dropped, which leaves
    // 15; the name moves from the first row to the last.
    QTest::newRow("PM2, 1 A") << "PM2" << ""
                              << "Bay 2@9@3@200.0@20000.0@1@2@1@1@110@30@0@500@600@90@7@2024@1@1@0@0@0"
                              << "1@3@1@20000.0@200.0@2@1@110@30@0@500@600@90@7@Bay 2";
    // Differs from the row above only in the stored value at position 8, counted from 0, which
    // must become row 0: 5 here, 1 there.
    QTest::newRow("PM2, 5 A") << "PM2" << ""
                              << "Bay 2@9@3@200.0@20000.0@1@2@1@5@110@30@0@500@600@90@7@2024@1@1@0@0@0"
                              << "5@3@1@20000.0@200.0@2@1@110@30@0@500@600@90@7@Bay 2";
    // The second order kept a current input code of its own in row 0; the CT
    // secondary current it sent to the meter (row 7) is the one kept.
    QTest::newRow("PM2 of the second order") << "PM2" << "2"
                                             << "0@2@0@400.0@5.0@1@0@5@400@15@1@1000@1000@80@5@Kolbrin PM2"
                                             << "5@2@0@400.0@5.0@1@0@400@15@1@1000@1000@80@5@Kolbrin PM2";
    // Also 22 values, as for PM2, but arranged differently, so the kind selects the conversion:
    // after the address, the two groups of four change places, and the clock goes.
    QTest::newRow("PM3") << "PM3" << ""
                         << "9@4@2@2@1@800@5@20000@100@60@30@5@2000@3000@100@9@2025@6@30@23@59@59"
                         << "800@5@20000@100@4@2@2@1@60@30@5@2000@3000@100@9";
    // The six x values bring this text to 22, the count of the unmarked PM2 order, so only the
    // mark "3" keeps it from being rearranged.
    QTest::newRow("PM2 in today's order") << "PM2" << "3"
                                          << "1@2@0@400.0@5.0@1@0@5@400@15@1@1000@1000@80@5@Kolbrin PM2@x@x@x@x@x@x"
                                          << "1@2@0@400.0@5.0@1@0@5@400@15@1@1000@1000@80@5@Kolbrin PM2@x@x@x@x@x@x";
    // Three values fit no known order, so they are left alone.
    QTest::newRow("PM3 of another count") << "PM3" << "" << "1@2@3" << "1@2@3";
    // The same text as the PM1 row: it stays because of the connection type, not because of its
    // content.
    QTest::newRow("IED") << "RS485" << "" << "Feeder 1@1@7@3@200.0@110.0@1@2@100.0@15@1000@80@5@1234"
                         << "Feeder 1@1@7@3@200.0@110.0@1@2@100.0@15@1000@80@5@1234";
}

void TestIedDevice::storedMeterValuesMoveToTheirRows()
{
    QFETCH(QString, kind);
    QFETCH(QString, mark);
    QFETCH(QString, stored);
    QFETCH(QString, read);
    // The meter's register map makes its setup registers anew.
    gLanguageManager = new GLanguageManager;
    gLanguageManager->setLanguage(QStringLiteral("English"));
    // A failed check returns from the function early; the deleter still frees the manager and
    // clears the global pointer, so the next data row does not meet a dangling one.
    const std::unique_ptr<GLanguageManager, void (*)(GLanguageManager *)> language(
            gLanguageManager, [](GLanguageManager *manager) {
                delete manager;
                gLanguageManager = nullptr;
            });
    // Written by plain SQL instead of through a record, so the row can hold an earlier order and a
    // null mark exactly as given.
    QSqlQuery insert(*gGlobal->database);
    insert.prepare(QStringLiteral("insert into CsDevice (Id, ProjectId, Category, ConnectionType, ConfigParam1, "
                                  "ConfigParam2, ConfigChsParam2, ConfigParam3, ConfigParam5) values (7, 1, 6, :kind, "
                                  "'1@1@0@3@2@1@0@1', :values, :mark, :display, :setpoints)"));
    // The display and setpoint values the library gives each kind.
    insert.bindValue(QStringLiteral(":display"), kind == QLatin1String("PM1")   ? QStringLiteral("5@5@1@3")
                                                 : kind == QLatin1String("PM2") ? QStringLiteral("5@5@1@1@3")
                                                                                : QStringLiteral("5@5@1@1@3@0"));
    insert.bindValue(QStringLiteral(":setpoints"), kind == QLatin1String("PM3")
                                                           ? QStringLiteral("253.0@5@207.0@5@6.0@5@51.0@49.0@5@100.0@0@0")
                                                           : QString());
    insert.bindValue(QStringLiteral(":kind"), kind);
    insert.bindValue(QStringLiteral(":values"), stored);
    // An empty mark is bound as null, the state of a row stored without one.
    insert.bindValue(QStringLiteral(":mark"), mark.isEmpty() ? QVariant() : QVariant(mark));
    QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));

    CsIedDeviceRecord meter;
    QVERIFY(meter.load(7, q()));
    // The values are rearranged while loading, in memory; the stored row changes only with the
    // update that follows.
    QCOMPARE(meter.ConfigParam2, read);
    QVERIFY(meter.update(q()));
    // Loading the saved row must not convert it again: for PM1 a second pass would swap the two
    // ratios back.
    CsIedDeviceRecord again;
    QVERIFY(again.load(7, q()));
    QCOMPARE(again.ConfigParam2, read);
    // Values of no known order keep their mark, as every other row keeps it.
    const bool converted = kind.startsWith(QLatin1String("PM")) && read != stored;
    // A null mark reads as an empty text, so it equals the empty mark expected for rows that were
    // not converted.
    QCOMPARE(DbSession::value(QStringLiteral("select ConfigChsParam2 from CsDevice where Id = 7")).toString(),
             converted ? GPmLayout::current(kind) : mark);
    QCOMPARE(m_db->failureEntries(), 0);
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here,
// after the class, for the slots to be found.
QTEST_MAIN(TestIedDevice)
#include "tst_ieddevice.moc"
