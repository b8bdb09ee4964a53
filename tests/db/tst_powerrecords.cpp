// The power-supply, charger and modem records: models in CsModel, devices in
// CsDevice, the modem with its slot.
#include "cspowerrecords.h"
#include "dbcore_fixture.h"

#include <QTest>


namespace {

// In SQL, joining texts with || gives null as soon as one part is null. The joined statements
// below therefore list only columns that hold a value, and ConfigParam1, which can be null, is
// read on its own.
QVariant cell(const QString &statement) { return DbSession::value(statement); }

// The three model records behave alike; so do the three device records.
struct Model
{
    // All three records exist in every Model, and the text only decides which one record points
    // to. Anything other than PS and CHARGER selects the modem, whose connection type is GPRS and
    // not the accessory name. The pointer leads into the same object, so a copied Model would
    // still work on the record of its source.
    explicit Model(const QString &accessory)
    {
        if (accessory == QLatin1String("PS"))
            record = &supply;
        else if (accessory == QLatin1String("CHARGER"))
            record = &charger;
        else
            record = &modem;
    }
    CsAccessoryModelRecord *operator->() { return record; }

    CsPSModelRecord supply{QStringLiteral("PS")};
    CsChargerModelRecord charger{QStringLiteral("CHARGER")};
    CsModemModelRecord modem{QStringLiteral("GPRS")};
    CsAccessoryModelRecord *record = nullptr;
};

// Runs the device operations of the right record type.
struct Device
{
    // The flag and the pointer are set from the same text, so pass PS, CHARGER or MODEM. Any other
    // text would point record at the modem while the flag stays false, and the calls below would
    // take the wrong branch.
    explicit Device(const QString &accessory) : modem(accessory == QLatin1String("MODEM"))
    {
        if (accessory == QLatin1String("PS"))
            record = &supply;
        else if (accessory == QLatin1String("CHARGER"))
            record = &charger;
        else
            record = &modemRecord;
    }
    // Means something only while modem is true. For a supply or charger it returns the idle modem
    // record, not the one in use.
    CsModemDeviceRecord *asModem() { return &modemRecord; }
    // The modem is called through its own type, so its own load, insert and update run whether or
    // not the base class declares them virtual. That matters for ConfigParam1, which is checked
    // for the modem alone.
    bool load(int id, QSqlQuery &q) { return modem ? modemRecord.load(id, q) : record->load(id, q); }
    int insert(QSqlQuery &q) { return modem ? modemRecord.insert(q) : record->insert(q); }
    bool update(QSqlQuery &q) { return modem ? modemRecord.update(q) : record->update(q); }

    bool modem;
    CsPSDeviceRecord supply;
    CsChargerDeviceRecord charger;
    CsModemDeviceRecord modemRecord;
    CsAccessoryDeviceRecord *record = nullptr;
};

// One set of rows for the model and device tests. The modem's connection type, VOICE, differs from
// its accessory name, so the two cannot be confused; modelRoundTrip reads only the first column.
void addAccessories()
{
    QTest::addColumn<QString>("accessory");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("connectionType");
    QTest::newRow("power supply") << "PS" << "5" << "PS";
    QTest::newRow("charger") << "CHARGER" << "5" << "CHARGER";
    QTest::newRow("modem") << "MODEM" << "7" << "VOICE";
}

} // namespace

// There is no init here: each test that needs the database opens its own DbSession as a local,
// which ends with the function or data row. Model records are checked against CsModel and device
// records against CsDevice, partly through load and partly with direct SQL, so that columns which
// load skips are seen too. Where failureEntries is compared, it shows whether a call logged an
// error besides what it returned.
class TestPowerRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void modelRoundTrip_data() { addAccessories(); }
    void modelRoundTrip();
    void deviceRoundTrip_data() { addAccessories(); }
    void deviceRoundTrip();
    void modemSlot_data();
    void modemSlot();
    void supplyAndChargerDifferOnlyInConnectionType();
    void failuresAreLoggedAndReported();
};

void TestPowerRecords::defaults()
{
    CsChargerModelRecord model(QStringLiteral("CHARGER"));
    QCOMPARE(model.Id, 0);
    QCOMPARE(model.Name, QStringLiteral("none"));
    QCOMPARE(model.ConnectionType, QStringLiteral("CHARGER"));
    // A null and an empty QString compare equal, so this accepts either.
    QCOMPARE(model.Category, QString());
    QCOMPARE(model.Description, QString());

    CsModemDeviceRecord modem;
    QCOMPARE(modem.Id, 0);
    QCOMPARE(modem.Name, QStringLiteral("noname"));
    QCOMPARE(modem.ModelId, 0);
    QCOMPARE(modem.ConfigParam1, 0);
    QCOMPARE(modem.Category, QString());
    QCOMPARE(modem.ConnectionType, QString());
}

void TestPowerRecords::modelRoundTrip()
{
    QFETCH(QString, accessory);
    DbSession db;
    QVERIFY(db.isOpen());
    // CsModel may already hold rows, so the expected id is worked out from the table. On an empty
    // one max(Id) is null, toInt makes it 0 and the first id would be 1.
    const int largest = cell("select max(Id) from CsModel").toInt();

    Model model(accessory);
    model->DeviceId = 23;
    model->ManuId = 1;
    model->Name = QStringLiteral("Unit 'X'");
    model->Description = QStringLiteral("described");
    QCOMPARE(model->insert(db.query()), largest + 1);
    QCOMPARE(model->Id, largest + 1);

    Model loaded(accessory);
    // Filled before loading, because an empty Category could not show the difference between a
    // column that is skipped and one that is read as empty.
    loaded->Category = QStringLiteral("kept");
    QVERIFY(loaded->load(model->Id, db.query()));
    QCOMPARE(loaded->Id, model->Id);
    QCOMPARE(loaded->DeviceId, 23);
    QCOMPARE(loaded->ManuId, 1);
    QCOMPARE(loaded->Name, model->Name);
    QCOMPARE(loaded->Description, model->Description);
    QCOMPARE(loaded->Category, QStringLiteral("kept"));   // never read

    model->Name = QStringLiteral("renamed");
    model->Description = QStringLiteral("new text");
    // Changed in memory only. For a model, update writes Name and Description, so the row must
    // still show 23 and 1.
    model->DeviceId = 99;
    model->ManuId = 98;
    QVERIFY(model->update(db.query()));
    const QString where = QStringLiteral(" from CsModel where Id = %1").arg(model->Id);
    QCOMPARE(cell("select Name || '/' || Description || '/' || DeviceId || '/' || ManuId" + where).toString(),
             QStringLiteral("renamed/new text/23/1"));

    QVERIFY(loaded->load(987654, db.query()));   // no row: unchanged
    QCOMPARE(loaded->Name, QStringLiteral("Unit 'X'"));

    QVERIFY(model->remove(db.query(), model->Id));
    QCOMPARE(DbSession::count(QStringLiteral("CsModel where Id = %1").arg(model->Id)), 0);
    QCOMPARE(model->Id, largest + 1);   // the record stays as it was
    QCOMPARE(db.failureEntries(), 0);
}

void TestPowerRecords::deviceRoundTrip()
{
    QFETCH(QString, accessory);
    QFETCH(QString, category);
    QFETCH(QString, connectionType);
    DbSession db;
    QVERIFY(db.isOpen());
    // Makes 41 the largest id so that the insert below gets 42, provided that the session starts
    // with no higher one. The row also serves as the bystander that must survive the remove at the
    // end.
    QVERIFY(DbSession::exec("insert into CsDevice (Id, Name) values (41, 'other')"));

    Device device(accessory);
    // The base part of the chosen record, not a copy: what is set through r is what device.insert
    // and device.update write, for the modem as well.
    CsAccessoryDeviceRecord &r = *device.record;
    r.ProjectId = 4;
    r.DeviceId = 23;
    r.ManuId = 1;
    r.ModelId = 24;
    r.Name = QStringLiteral("Supply 'one'");
    r.Description = QStringLiteral("first");
    r.Category = category;
    r.ConnectionType = connectionType;
    if (device.modem)
        device.asModem()->ConfigParam1 = 2;
    QCOMPARE(device.insert(db.query()), 42);

    const QString where = QStringLiteral(" from CsDevice where Id = 42");
    QCOMPARE(cell("select ProjectId || '/' || DeviceId || '/' || ManuId || '/' || ModelId || '/' || Category || '/' "
                  "|| ConnectionType" + where).toString(),
             QStringLiteral("4/23/1/24/%1/%2").arg(category, connectionType));
    // Only the modem fills this column. For a supply or charger it must be null, not 0 or an empty
    // text, and must stay so after update.
    if (device.modem)
        QCOMPARE(cell("select ConfigParam1" + where).toString(), QStringLiteral("2"));
    else
        QVERIFY(cell("select ConfigParam1" + where).isNull());

    Device loaded(accessory);
    QVERIFY(loaded.load(42, db.query()));
    const CsAccessoryDeviceRecord &l = *loaded.record;
    QCOMPARE(l.Id, 42);
    QCOMPARE(l.ProjectId, 0);   // never read back
    QCOMPARE(l.DeviceId, 23);
    QCOMPARE(l.ManuId, 1);
    QCOMPARE(l.ModelId, 24);
    QCOMPARE(l.Name, r.Name);
    QCOMPARE(l.Description, r.Description);
    QCOMPARE(l.Category, category);
    QCOMPARE(l.ConnectionType, connectionType);
    if (device.modem)
        QCOMPARE(loaded.asModem()->ConfigParam1, 2);

    r.Name = QStringLiteral("renamed");
    r.Description = QStringLiteral("second");
    // A device update goes further than a model update: DeviceId, ManuId and ModelId are written
    // too. ProjectId, Category and ConnectionType are also changed here but must keep their
    // inserted values in the row, so 44 in memory leaves 4 in the table.
    r.DeviceId = 31;
    r.ManuId = 3;
    r.ModelId = 33;
    r.ProjectId = 44;
    r.Category = QStringLiteral("9");
    r.ConnectionType = QStringLiteral("OTHER");
    if (device.modem)
        device.asModem()->ConfigParam1 = 5;
    QVERIFY(device.update(db.query()));
    QCOMPARE(cell("select Name || '/' || Description || '/' || DeviceId || '/' || ManuId || '/' || ModelId" + where)
                     .toString(), QStringLiteral("renamed/second/31/3/33"));
    QCOMPARE(cell("select ProjectId || '/' || Category || '/' || ConnectionType" + where).toString(),
             QStringLiteral("4/%1/%2").arg(category, connectionType));
    if (device.modem)
        QCOMPARE(cell("select ConfigParam1" + where).toString(), QStringLiteral("5"));
    else
        QVERIFY(cell("select ConfigParam1" + where).isNull());

    QVERIFY(r.remove(db.query(), 42));
    QCOMPARE(DbSession::count(QStringLiteral("CsDevice where Id = 42")), 0);
    QCOMPARE(DbSession::count(QStringLiteral("CsDevice where Id = 41")), 1);
    QCOMPARE(db.failureEntries(), 0);
}

void TestPowerRecords::modemSlot_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("slot");
    QTest::newRow("2") << QVariant(QStringLiteral("2")) << 2;
    QTest::newRow("negative") << QVariant(QStringLiteral("-1")) << -1;
    QTest::newRow("empty") << QVariant(QString()) << 0;
    QTest::newRow("null") << QVariant() << 0;
    // The whole text has to be a number. The 2 at the end is not picked out, and the slot becomes
    // 0, as it does for null.
    QTest::newRow("not a number") << QVariant(QStringLiteral("slot 2")) << 0;
}

void TestPowerRecords::modemSlot()
{
    QFETCH(QVariant, stored);
    QFETCH(int, slot);
    DbSession db;
    QVERIFY(db.isOpen());
    QSqlQuery insert(*gGlobal->database);
    insert.prepare(QStringLiteral("insert into CsDevice (Id, Category, ConnectionType, ConfigParam1) "
                                  "values (900, 7, 'GPRS', :slot)"));
    // Bound and not pasted into the statement, so that a null arrives as null and not as some
    // quoted text.
    insert.bindValue(QStringLiteral(":slot"), stored);
    QVERIFY(insert.exec());

    CsModemDeviceRecord modem;
    // A value that no row stores. The default is already 0, so without this a load that ignored
    // the column would pass the cases that expect 0.
    modem.ConfigParam1 = 11;
    QVERIFY(modem.load(900, db.query()));
    QCOMPARE(modem.ConfigParam1, slot);
    QCOMPARE(modem.ConnectionType, QStringLiteral("GPRS"));

    // Written back as its decimal text.
    QVERIFY(modem.update(db.query()));
    // typeof is SQLite's name for how the value is stored. A row that held null or "slot 2" ends
    // up as text:0, so a load followed by an update replaces the original content.
    QCOMPARE(cell("select typeof(ConfigParam1) || ':' || ConfigParam1 from CsDevice where Id = 900").toString(),
             "text:" + QString::number(slot));
}

void TestPowerRecords::supplyAndChargerDifferOnlyInConnectionType()
{
    DbSession db;
    QVERIFY(db.isOpen());
    CsPSDeviceRecord supply;
    CsChargerDeviceRecord charger;
    // The casts give both pointers one type; the list in the loop cannot be deduced from two
    // different pointer types.
    for (CsAccessoryDeviceRecord *r : { static_cast<CsAccessoryDeviceRecord *>(&supply),
                                        static_cast<CsAccessoryDeviceRecord *>(&charger) }) {
        r->ProjectId = 1;
        r->DeviceId = 23;
        r->ManuId = 1;
        r->ModelId = 23;
        r->Name = QStringLiteral("same");
        r->Category = QStringLiteral("5");
    }
    supply.ConnectionType = QStringLiteral("PS");
    charger.ConnectionType = QStringLiteral("CHARGER");
    QVERIFY(supply.insert(db.query()) > 0);
    QVERIFY(charger.insert(db.query()) > 0);
    // Id and ConnectionType are left out because the two rows must differ there. The loop limit of
    // 8 is the number of columns in this list and has to change with it.
    const QString columns = QStringLiteral("select ProjectId, DeviceId, Name, ManuId, Category, ModelId, ConfigParam1, "
                                           "Description from CsDevice where Id = %1");
    // Two separate queries, since both results stay open while they are compared column by column.
    QSqlQuery a(*gGlobal->database);
    QSqlQuery b(*gGlobal->database);
    QVERIFY(a.exec(columns.arg(supply.Id)) && a.next());
    QVERIFY(b.exec(columns.arg(charger.Id)) && b.next());
    for (int i = 0; i < 8; ++i)
        QCOMPARE(a.value(i), b.value(i));
    QCOMPARE(cell(QStringLiteral("select ConnectionType from CsDevice where Id = %1").arg(charger.Id)).toString(),
             QStringLiteral("CHARGER"));
}

void TestPowerRecords::failuresAreLoggedAndReported()
{
    DbSession db;
    QVERIFY(db.isOpen());
    // Renaming the tables makes every statement on the old names fail, while the connection itself
    // stays usable.
    QVERIFY(DbSession::exec("alter table CsDevice rename to CsDeviceGone"));
    QVERIFY(DbSession::exec("alter table CsModel rename to CsModelGone"));
    CsModemDeviceRecord modem;
    modem.ConfigParam1 = 3;
    QVERIFY(!modem.load(1, db.query()));
    QCOMPARE(modem.ConfigParam1, 3);
    // Zero is the failure value of insert, and the record's Id is not touched. This differs from
    // the point records, which keep the id they were given even when the insert fails.
    QCOMPARE(modem.insert(db.query()), 0);
    QCOMPARE(modem.Id, 0);
    QVERIFY(!modem.update(db.query()));
    QVERIFY(!modem.remove(db.query(), 1));
    CsPSModelRecord model(QStringLiteral("PS"));
    QVERIFY(!model.load(1, db.query()));
    QCOMPARE(model.insert(db.query()), 0);
    QVERIFY(!model.update(db.query()));
    QVERIFY(!model.remove(db.query(), 1));
    // Four failed calls for the device and four for the model, one log entry each.
    QCOMPARE(db.failureEntries(), 8);
}

QTEST_MAIN(TestPowerRecords)
#include "tst_powerrecords.moc"
