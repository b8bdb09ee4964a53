// The rack device and rack model records: their ConfigParam1 codec, the slot
// count of the subrack codes and their rows in CsDevice and CsModel.
#include "csrackrecord.h"
#include "dbcore_fixture.h"

#include <QTest>

namespace {

// The last fourteen of the fifteen ConfigParam1 fields. The description, which comes first, is
// missing because device and model have different defaults for it.
const char kDefaultParams[] = "BRIMEL@1.00@20@50@0@0@0@0@1@0@0@10@4@1";

// Lists the fields in their order within ConfigParam1, so index n here is the nth part of the
// text, counted from 0. It takes the parameter type that device and model share and so serves
// both.
QStringList paramsOf(const CsRtuParameters &r)
{
    return { r.Description, r.StationName, r.Version, r.DcDebounceTime, r.AcDebounceTime,
             r.HoldLastValue, r.MoveGlobalStatusTo, r.GlobalStatusBitMask, r.BroadCastLength,
             r.StartAoPointNo, r.IOCardErrorStatus, r.ChatterChanges, r.ChatterTime,
             r.ChatterLockOut, r.SystemFrequency };
}

// Reads the first value of a statement and needs an open DbSession.
QVariant cell(const QString &statement) { return DbSession::value(statement); }

} // namespace

// There is no init or cleanup here: tests that need the database hold a DbSession as a local
// variable, which also ends when a failed check returns early. The codec and slot count tests do
// without one. The database tests store a record, compare the raw columns with what was set, and
// load them into a second record. CsDevice and CsModel are not emptied first, so ids and counts
// are compared with rows already known.
class TestRackRecord : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void decode_data();
    void decode();
    void encodeJoinsFifteenFields();
    void slotCount_data();
    void slotCount();
    void deviceRoundTrip();
    void deviceUpdateWritesItsColumnsOnly();
    void deviceLoadWithoutRow();
    void modelRoundTripFollowsElement();
    void modelUpdateWritesNameAndParameters();
    void removeDeletesOneRow();
    void failuresAreLoggedAndReported();
};

void TestRackRecord::defaults()
{
    CsRtuDeviceRecord device;
    QCOMPARE(device.Id, 0);
    QCOMPARE(device.Name, QStringLiteral("Ostrale"));
    QCOMPARE(device.ModelId, 1);
    QCOMPARE(device.SlotCount, 0);
    // The device's description is empty by default, so its text begins with the separator.
    QCOMPARE(device.encodeConfigParam1(), QLatin1String("@") + QLatin1String(kDefaultParams));

    CsRtuModelRecord model;
    QCOMPARE(model.Name, QStringLiteral("none"));
    QCOMPARE(model.SlotCount, 0);
    // Name and description of a model both start as "none"; the one in this text is the
    // description.
    QCOMPARE(model.encodeConfigParam1(), QLatin1String("none@") + QLatin1String(kDefaultParams));
}

void TestRackRecord::decode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");

    // All fifteen values differ, so two fields that are swapped cannot go unnoticed.
    const QStringList fifteen = { "Rack A", "STATION", "2.01", "21", "51", "1", "2", "3", "4", "5",
                                  "6", "7", "8", "9", "0" };
    QTest::newRow("all fifteen") << fifteen.join('@') << fifteen;
    // Missing fields become empty and do not fall back on their defaults: after "Desc@North" the
    // third field is empty, not 1.00.
    QStringList twoFields = { "Desc", "North" };
    while (twoFields.size() < 15)
        twoFields << QString();
    QTest::newRow("two fields empty the other thirteen") << "Desc@North" << twoFields;
    // Seventeen parts, of which the last two must have no effect.
    QTest::newRow("fields after the fifteenth are ignored")
            << (fifteen.join('@') + "@extra@more") << fifteen;
    QTest::newRow("empty text empties all") << QString() << QStringList(QVector<QString>(15));
    // The same list with index 14, the fifteenth field, emptied; the text below is built from the
    // first fourteen.
    QStringList trailing = fifteen;
    trailing[14].clear();
    QTest::newRow("fourteen fields leave the last empty")
            << QStringList(fifteen.mid(0, 14)).join('@') << trailing;
}

void TestRackRecord::decode()
{
    QFETCH(QString, text);
    QFETCH(QStringList, fields);

    CsRtuDeviceRecord device;
    // A new record already holds the default parameters, so this also shows that old values are
    // overwritten where the text has nothing to offer.
    device.decodeConfigParam1(text);
    QCOMPARE(paramsOf(device), fields);

    CsRtuModelRecord model;
    // Device and model have to read the same text alike, because a device's text is handed to a
    // model as it is.
    model.decodeConfigParam1(text);
    QCOMPARE(paramsOf(model), fields);
}

void TestRackRecord::encodeJoinsFifteenFields()
{
    // The device's text decodes into a model unchanged (Save As Model).
    CsRtuDeviceRecord device;
    // Fifteen different values that are not the defaults, so neither a lost field nor a reset one
    // can pass.
    device.decodeConfigParam1(QStringLiteral("d@s@v@1@2@3@4@5@6@7@8@9@10@11@12"));
    QCOMPARE(device.encodeConfigParam1(), QStringLiteral("d@s@v@1@2@3@4@5@6@7@8@9@10@11@12"));
    CsRtuModelRecord model;
    model.decodeConfigParam1(device.encodeConfigParam1());
    QCOMPARE(paramsOf(model), paramsOf(device));
}

void TestRackRecord::slotCount_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("expected");   // -1: keeps the previous value

    QTest::newRow("RKB3A") << "RKB3A" << 3;
    QTest::newRow("RKB5A") << "RKB5A" << 5;
    QTest::newRow("RKB5D") << "RKB5D" << 5;
    // A known code with no slots. Unlike an unknown code it sets the count, so the record that
    // starts at 7 has to go to 0.
    QTest::newRow("RKB0G") << "RKB0G" << 0;
    QTest::newRow("RKB8") << "RKB8" << 8;
    QTest::newRow("RKB16") << "RKB16" << 16;
    QTest::newRow("lower case") << "rkb8" << -1;
    // The number is not read out of the code: 4 is not taken over, because the whole code is
    // unknown.
    QTest::newRow("unknown") << "RKB4" << -1;
    // Codes are compared exactly, without trimming and with regard to case.
    QTest::newRow("trailing blank") << "RKB8 " << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestRackRecord::slotCount()
{
    QFETCH(QString, code);
    QFETCH(int, expected);

    CsRtuDeviceRecord fresh;
    fresh.ConnectionType = code;
    fresh.updateSlotCount();
    // A new record starts at 0, so an unknown code leaves 0.
    QCOMPARE(fresh.SlotCount, expected < 0 ? 0 : expected);

    CsRtuModelRecord earlier;
    // No code in the table has 7 slots, so a 7 afterwards can only be the previous value.
    earlier.SlotCount = 7;
    earlier.ConnectionType = code;
    earlier.updateSlotCount();
    QCOMPARE(earlier.SlotCount, expected < 0 ? 7 : expected);
}

void TestRackRecord::deviceRoundTrip()
{
    DbSession db;
    QVERIFY(db.isOpen());
    QVERIFY(DbSession::exec("insert into CsDevice (Id, Name) values (41, 'other')"));

    CsRtuDeviceRecord rack;
    rack.Name = QStringLiteral("O'Brien's rack");
    rack.ProjectId = 3;
    rack.DeviceId = 5;
    rack.ManuId = 1;
    rack.ModelId = 4;
    rack.ConnectionType = QStringLiteral("RKB8");
    rack.Category = QStringLiteral("3");
    rack.decodeConfigParam1(QStringLiteral("Main rack@NORTH@1.02@21@52@1@2@3@4@5@6@7@8@9@0"));
    // The new id is one above the largest in the table: the row inserted above has 41, which gives
    // 42. insert returns it and also stores it in the record.
    QCOMPARE(rack.insert(db.query()), 42);
    QCOMPARE(rack.Id, 42);

    // Category is text in the record but has to arrive in the column as an integer; typeof would
    // reveal a stored text.
    QCOMPARE(cell("select typeof(Category) || ':' || Category from CsDevice where Id = 42").toString(),
             QStringLiteral("integer:3"));
    QCOMPARE(cell("select ConfigParam1 from CsDevice where Id = 42").toString(),
             QStringLiteral("Main rack@NORTH@1.02@21@52@1@2@3@4@5@6@7@8@9@0"));
    // In SQL a NULL in one operand of || makes the whole result NULL, so this also proves that all
    // five columns were filled.
    QCOMPARE(cell("select ProjectId || '/' || DeviceId || '/' || ManuId || '/' || ModelId || '/' || ConnectionType "
                  "from CsDevice where Id = 42").toString(), QStringLiteral("3/5/1/4/RKB8"));
    // The Description column plays no part for the rack.
    QVERIFY(DbSession::exec("update CsDevice set Description = 'ignored' where Id = 42"));

    CsRtuDeviceRecord loaded;
    QVERIFY(loaded.load(42, db.query()));
    QCOMPARE(loaded.Id, 42);
    QCOMPARE(loaded.Name, rack.Name);
    QCOMPARE(loaded.ProjectId, 3);
    QCOMPARE(loaded.DeviceId, 5);
    QCOMPARE(loaded.ManuId, 1);
    QCOMPARE(loaded.ModelId, 4);
    QCOMPARE(loaded.ConnectionType, QStringLiteral("RKB8"));
    QCOMPARE(loaded.Category, QStringLiteral("3"));
    // Nothing has set a slot count on the first record. load works it out from the connection
    // code, and RKB8 gives 8.
    QCOMPARE(loaded.SlotCount, 8);
    // Includes the description, which comes from ConfigParam1 and not from the column changed
    // above.
    QCOMPARE(paramsOf(loaded), paramsOf(rack));
    QCOMPARE(db.failureEntries(), 0);
}

void TestRackRecord::deviceUpdateWritesItsColumnsOnly()
{
    DbSession db;
    QVERIFY(db.isOpen());
    CsRtuDeviceRecord rack;
    // Project, connection code and category are fixed when the row is inserted. They are changed
    // in memory further down to show that update leaves their columns alone.
    rack.ProjectId = 7;
    rack.ConnectionType = QStringLiteral("RKB3A");
    rack.Category = QStringLiteral("3");
    const int id = rack.insert(db.query());
    QVERIFY(id > 0);

    rack.Name = QStringLiteral("Renamed");
    rack.StationName = QStringLiteral("SOUTH");
    rack.DeviceId = 9;
    rack.ManuId = 2;
    rack.ModelId = 6;
    rack.ProjectId = 99;
    rack.ConnectionType = QStringLiteral("RKB16");
    rack.Category = QStringLiteral("8");
    QVERIFY(rack.update(db.query()));
    QVERIFY(rack.update(db.query()));   // a second save writes the same

    const QString where = QStringLiteral(" from CsDevice where Id = %1").arg(id);
    QCOMPARE(cell("select Name || '/' || DeviceId || '/' || ManuId || '/' || ModelId" + where).toString(),
             QStringLiteral("Renamed/9/2/6"));
    QCOMPARE(cell("select ConfigParam1" + where).toString(), rack.encodeConfigParam1());
    // The values from the insert, not the 99, RKB16 and 8 that the record now holds. After an
    // update the record and the row can therefore disagree.
    QCOMPARE(cell("select ProjectId || '/' || ConnectionType || '/' || Category" + where).toString(),
             QStringLiteral("7/RKB3A/3"));
}

void TestRackRecord::deviceLoadWithoutRow()
{
    DbSession db;
    QVERIFY(db.isOpen());
    CsRtuDeviceRecord rack;
    rack.Id = 5;
    rack.Name = QStringLiteral("kept");
    rack.ConnectionType = QStringLiteral("RKB5D");
    // Succeeds without a row and keeps the fields, so Id stays 5 and does not become 987654.
    QVERIFY(rack.load(987654, db.query()));
    QCOMPARE(rack.Id, 5);
    QCOMPARE(rack.Name, QStringLiteral("kept"));
    QCOMPARE(rack.SlotCount, 5);   // worked out also without a row
    QCOMPARE(db.failureEntries(), 0);
}

void TestRackRecord::modelRoundTripFollowsElement()
{
    DbSession db;
    QVERIFY(db.isOpen());
    // A model's DeviceId refers to a row of CsElement, and the connection code comes from there.
    // Id 500 gives this test an element of its own to change and delete.
    QVERIFY(DbSession::exec("insert into CsElement (Id, Name, DeviceTypeId, ConnectionType) "
                            "values (500, 'Test rack', 3, 'RKB5D')"));
    // The table may already hold models, so the expected id is taken from it. For an empty table
    // the NULL result reads as 0 and the first id would be 1.
    const int largest = cell("select max(Id) from CsModel").toInt();

    CsRtuModelRecord model;
    model.DeviceId = 500;
    model.ManuId = 1;
    model.Name = QStringLiteral("Rack 'five'");
    model.decodeConfigParam1(QStringLiteral("Five slots@EAST@1.00@20@50@0@0@0@0@1@0@0@10@4@1"));
    QCOMPARE(model.insert(db.query()), largest + 1);
    QCOMPARE(cell(QStringLiteral("select ConfigParam1 from CsModel where Id = %1").arg(model.Id)).toString(),
             QStringLiteral("Five slots@EAST@1.00@20@50@0@0@0@0@1@0@0@10@4@1"));

    CsRtuModelRecord loaded;
    QVERIFY(loaded.load(model.Id, db.query()));
    QCOMPARE(loaded.Id, model.Id);
    QCOMPARE(loaded.DeviceId, 500);
    QCOMPARE(loaded.ManuId, 1);
    QCOMPARE(loaded.Name, model.Name);
    QCOMPARE(paramsOf(loaded), paramsOf(model));
    // The code was never set on the stored model; load fetches it from the element with a second
    // select and derives the slot count from it.
    QCOMPARE(loaded.ConnectionType, QStringLiteral("RKB5D"));
    QCOMPARE(loaded.SlotCount, 5);

    QVERIFY(DbSession::exec("update CsElement set ConnectionType = 'RKB16' where Id = 500"));
    // The same record is loaded again: a changed element shows at once, without the model row
    // being touched.
    QVERIFY(loaded.load(model.Id, db.query()));
    QCOMPARE(loaded.ConnectionType, QStringLiteral("RKB16"));
    QCOMPARE(loaded.SlotCount, 16);

    // An element that no longer exists leaves code and slot count as they were.
    QVERIFY(DbSession::exec("delete from CsElement where Id = 500"));
    QVERIFY(loaded.load(model.Id, db.query()));
    QCOMPARE(loaded.ConnectionType, QStringLiteral("RKB16"));
    QCOMPARE(loaded.SlotCount, 16);
}

void TestRackRecord::modelUpdateWritesNameAndParameters()
{
    DbSession db;
    QVERIFY(db.isOpen());
    CsRtuModelRecord model;
    model.DeviceId = 1;
    model.ManuId = 1;
    QVERIFY(model.insert(db.query()) > 0);
    model.Name = QStringLiteral("New name");
    model.Description = QStringLiteral("New description");
    // Changed in memory alone. update writes name and parameters, so the row still has 1/1 at the
    // end.
    model.DeviceId = 77;
    model.ManuId = 88;
    QVERIFY(model.update(db.query()));
    const QString where = QStringLiteral(" from CsModel where Id = %1").arg(model.Id);
    QCOMPARE(cell("select Name" + where).toString(), QStringLiteral("New name"));
    // The description is saved as the first field of ConfigParam1, in front of the unchanged
    // defaults.
    QVERIFY(cell("select ConfigParam1" + where).toString().startsWith(QLatin1String("New description@BRIMEL@")));
    QCOMPARE(cell("select DeviceId || '/' || ManuId" + where).toString(), QStringLiteral("1/1"));
}

void TestRackRecord::removeDeletesOneRow()
{
    DbSession db;
    QVERIFY(db.isOpen());
    CsRtuDeviceRecord a, b;
    QVERIFY(a.insert(db.query()) > 0);
    QVERIFY(b.insert(db.query()) > 0);
    // The row to delete is given by the argument and not by the record's own Id, as the call with
    // 123456 below shows. The second device proves that one row goes and no more.
    QVERIFY(a.remove(db.query(), a.Id));
    QCOMPARE(DbSession::count(QStringLiteral("CsDevice where Id = %1").arg(a.Id)), 0);
    QCOMPARE(DbSession::count(QStringLiteral("CsDevice where Id = %1").arg(b.Id)), 1);
    QVERIFY(a.remove(db.query(), 123456));   // no such row is no failure

    CsRtuModelRecord model;
    QVERIFY(model.insert(db.query()) > 0);
    // Compared before and after, because the table may hold other models.
    const int models = DbSession::count(QStringLiteral("CsModel"));
    QVERIFY(model.remove(db.query(), model.Id));
    QCOMPARE(DbSession::count(QStringLiteral("CsModel")), models - 1);
}

void TestRackRecord::failuresAreLoggedAndReported()
{
    DbSession db;
    QVERIFY(db.isOpen());
    CsRtuModelRecord model;
    // Has to come before the tables are renamed, so that a row exists for the first select to
    // find.
    QVERIFY(model.insert(db.query()) > 0);
    const int modelId = model.Id;

    // The model's second select fails after the first has filled the record.
    QVERIFY(DbSession::exec("alter table CsElement rename to CsElementGone"));
    // A name other than the default shows whether the first select reached the record.
    QVERIFY(DbSession::exec(QStringLiteral("update CsModel set Name = 'from row' where Id = %1").arg(modelId)));
    CsRtuModelRecord loaded;
    QVERIFY(!loaded.load(modelId, db.query()));
    // A failed load can leave a half-filled record: the name is already from the row, while the
    // part that depends on the element is not. After false the record should not be used as
    // loaded.
    QCOMPARE(loaded.Name, QStringLiteral("from row"));
    QCOMPARE(db.failureEntries(), 1);

    QVERIFY(DbSession::exec("alter table CsDevice rename to CsDeviceGone"));
    CsRtuDeviceRecord rack;
    rack.Id = 3;
    rack.Name = QStringLiteral("unchanged");
    QVERIFY(!rack.load(3, db.query()));
    QCOMPARE(rack.Name, QStringLiteral("unchanged"));
    // A rack record reports a failed insert with 0.
    QCOMPARE(rack.insert(db.query()), 0);
    QCOMPARE(rack.Id, 3);   // the new id could not be found: nothing changes
    QVERIFY(!rack.update(db.query()));
    QVERIFY(!rack.remove(db.query(), 3));
    // The failed model load left 1 entry; load, insert, update and remove of the rack add one
    // each. insert adds just one because it stops when the largest id cannot be read.
    QCOMPARE(db.failureEntries(), 5);
    QVERIFY(db.log().contains("select max(id) from CsDevice"));

    // A failed insert logs the statement and, after the error, the executed one.
    QVERIFY(DbSession::exec("create table CsDevice (Id INTEGER PRIMARY KEY, Name TEXT)"));
    // The new table has an Id column, so the largest id can be read this time, but it lacks
    // columns that the insert names. The failure therefore comes one step later, with the same
    // result 0 and one more entry.
    QCOMPARE(rack.insert(db.query()), 0);
    QCOMPARE(db.failureEntries(), 6);
    // The statement appears with its placeholder :Id, so the text searched for does not depend on
    // the values.
    QVERIFY(db.log().contains("insert into CsDevice (Id,ProjectId,DeviceId,Name,ManuId,ConfigParam1,"
                              "ConnectionType,Category,ModelId) values (:Id,"));
}

QTEST_MAIN(TestRackRecord)
#include "tst_rackrecord.moc"
