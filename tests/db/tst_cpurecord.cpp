// The CPU card model and device records: their two parameter codecs, the
// DNP3/IEC category rule and their rows in CsModel and CsDevice.
#include "cscpurecord.h"
#include "glanguagemanager.h"
#include "testinstallation.h"
#include "dbcore_fixture.h"
#include "gdbutil.h"

#include <QSet>

#include <QTest>

namespace {

// 50 fields, each followed by "@", so the text ends with a separator. Field 21, the last 2 before
// 20000, is SocketCommTimeout, the one default in which a model differs from a device.
const char kDefaultParam1[] =
        "5@5@5@5@61@0@0@1@40@0@0@0@0@0@192.168.1.200@255.255.0.0@192.168.1.254@10000@3@2@2@20000@0@"
        "25000@0@0@1@30003@0@255.255.255.255@65535@255.255.255.255@65535@255.255.255.255@65535@"
        "255.255.255.255@65535@255.255.255.255@65535@255.255.255.255@65535@255.255.255.255@65535@"
        "255.255.255.255@65535@1@0@5@0@292@";
// 56 fields with "@" only between them. Unlike the first block, this text has no separator at its
// end.
const char kDefaultParam2[] =
        "1@5@0@0@0@0@0@40@0@10@15@2@2@2@5@9@1@1@4@2@2@0@1@0@1@1@1@1@1@1@0@1@0@1@1@1@0@1@"
        "0@0@0@0@0@0@0@0@0@0@0@0@0@0@0@0@0@0";

// "<prefix>1@<prefix>2@...": n distinct values.
QStringList numbered(const QString &prefix, int n)
{
    QStringList values;
    // Counting starts at 1, so the number in a value equals its field position: "a21" can only
    // come from field 21 of the first block.
    for (int i = 1; i <= n; ++i)
        values << prefix + QString::number(i);
    return values;
}

// Values come in the order of parameterKeys(), so two records can be compared as whole lists. Each
// key is dereferenced unchecked, which requires parameter() to know every key in that list.
QStringList allParameters(const CsCpuParameters &params)
{
    QStringList values;
    for (const QString &key : CsCpuParameters::parameterKeys())
        values << *params.parameter(key);
    return values;
}

QVariant cell(const QString &statement) { return DbSession::value(statement); }

} // namespace

class TestCpuRecord : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void fieldPositions_data();
    void fieldPositions();
    void decode_data();
    void decode();
    void iecCardKeepsBothBlocks();
    void parameterByKey();
    void deviceRoundTrip();
    void deviceUpdateWritesItsColumnsOnly();
    void iecDeviceRoundTrip();
    void modelRoundTrip();
    // QTest runs the slots in the order of their declaration. This one renames the tables and
    // stands last, so no later test needs them.
    void failuresAreLoggedAndReported();
};

void TestCpuRecord::defaults()
{
    CsCpuDeviceRecord device;
    QCOMPARE(device.Category, QStringLiteral("4"));
    QCOMPARE(device.Name, QStringLiteral("none"));
    QCOMPARE(device.Description, QStringLiteral("none"));
    // A new device starts with 2 here and a new model with 60, although both share the parameter
    // block.
    QCOMPARE(device.SocketCommTimeout, QStringLiteral("2"));
    QCOMPARE(device.encodeConfigParam1(), QLatin1String(kDefaultParam1));
    QCOMPARE(device.encodeConfigParam2(), QLatin1String(kDefaultParam2));

    CsCpuModelRecord model(QStringLiteral("1LAN-2Com"));
    QCOMPARE(model.ConnectionType, QStringLiteral("1LAN-2Com"));
    QCOMPARE(model.Category, QStringLiteral("4"));
    QCOMPARE(model.Name, QStringLiteral("none"));
    QCOMPARE(model.Description, QString());
    QCOMPARE(model.SocketCommTimeout, QStringLiteral("60"));
    QString modelParam1 = QLatin1String(kDefaultParam1);
    // The neighbouring fields are part of the pattern because a lone "@2@" occurs several times.
    // Only field 21 changes, from 2 to 60.
    modelParam1.replace(QLatin1String("@10000@3@2@2@"), QLatin1String("@10000@3@2@60@"));
    QCOMPARE(model.encodeConfigParam1(), modelParam1);
    QCOMPARE(model.encodeConfigParam2(), QLatin1String(kDefaultParam2));
    // 50 keys of the first block plus 56 of the second.
    QCOMPARE(CsCpuParameters::parameterKeys().size(), 106);
}

void TestCpuRecord::fieldPositions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("column");     // 1 or 2
    QTest::addColumn<int>("position");   // counted from 1

    QTest::newRow("COM1Setting") << "COM1Setting" << 1 << 1;
    QTest::newRow("Class0DataReport") << "Class0DataReport" << 1 << 5;
    QTest::newRow("ChangeWithTimeSoe") << "ChangeWithTimeSoe" << 1 << 14;
    QTest::newRow("SourceIpAddress") << "SourceIpAddress" << 1 << 15;
    QTest::newRow("GatewayIpAddress") << "GatewayIpAddress" << 1 << 17;
    QTest::newRow("SocketCommTimeout") << "SocketCommTimeout" << 1 << 21;
    QTest::newRow("S2Protocol") << "S2Protocol" << 1 << 27;
    QTest::newRow("S0IpAddressA") << "S0IpAddressA" << 1 << 30;
    QTest::newRow("S3PortNoB") << "S3PortNoB" << 1 << 45;
    QTest::newRow("IedStopBit") << "IedStopBit" << 1 << 49;
    QTest::newRow("MaxFrameSize") << "MaxFrameSize" << 1 << 50;
    QTest::newRow("Address") << "Address" << 2 << 1;
    QTest::newRow("TimeSynchronization") << "TimeSynchronization" << 2 << 11;
    QTest::newRow("AnalogOutputStatus") << "AnalogOutputStatus" << 2 << 21;
    // Keys are matched letter by letter, so this spelling has to be the one parameter() knows.
    QTest::newRow("AutoFrozenTiem") << "AutoFrozenTiem" << 2 << 22;
    QTest::newRow("H1Rs1") << "H1Rs1" << 2 << 27;
    QTest::newRow("H2AddressB") << "H2AddressB" << 2 << 38;
    QTest::newRow("H1EnableAutoReport") << "H1EnableAutoReport" << 2 << 39;
    QTest::newRow("H2Class0Ai") << "H2Class0Ai" << 2 << 56;
}

// Each field of the input holds its own position, so reading one key shows which position the
// decoder took it from. A swap of two fields would go unnoticed in a plain round trip, since
// encoder and decoder could share the same wrong order.
void TestCpuRecord::fieldPositions()
{
    QFETCH(QString, key);
    QFETCH(int, column);
    QFETCH(int, position);

    CsCpuDeviceRecord record;
    record.decodeConfigParam1(numbered(QStringLiteral("a"), 50).join('@') + '@');
    record.decodeConfigParam2(numbered(QStringLiteral("b"), 56).join('@'));
    QVERIFY(record.parameter(key));
    QCOMPARE(*record.parameter(key), QString((column == 1 ? "a" : "b") + QString::number(position)));

    // Encoding puts the field back at its position.
    *record.parameter(key) = QStringLiteral("X");
    const QString text = column == 1 ? record.encodeConfigParam1() : record.encodeConfigParam2();
    // paramAt() counts from 0, the data column from 1.
    QCOMPARE(GDb::paramAt(GDb::splitParams(text), position - 1), QStringLiteral("X"));
}

void TestCpuRecord::decode_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    const QStringList a50 = numbered(QStringLiteral("a"), 50);
    const QStringList b56 = numbered(QStringLiteral("b"), 56);
    QTest::newRow("param1 full") << 1 << (a50.join('@') + '@') << a50;
    // The list constructor with a count gives 50 empty strings, one for each field of the block.
    QTest::newRow("param1 empty empties all") << 1 << QString() << QStringList(QList<QString>(50));
    QStringList missingLast = a50;
    // Index 49 is field 50, MaxFrameSize.
    missingLast[49].clear();
    QTest::newRow("param1 of 49 fields leaves MaxFrameSize empty")
            << 1 << (QStringList(a50.mid(0, 49)).join('@') + '@') << missingLast;
    QTest::newRow("param1 ignores extra fields") << 1 << (a50.join('@') + "@x@y@") << a50;
    QTest::newRow("param2 full") << 2 << b56.join('@') << b56;
    QTest::newRow("param2 empty empties all") << 2 << QString() << QStringList(QList<QString>(56));
    QStringList shortTwo = b56;
    // Fields 4 to 56 are absent from the text and must come out empty rather than keep their
    // defaults.
    for (int i = 3; i < 56; ++i)
        shortTwo[i].clear();
    QTest::newRow("param2 of three fields") << 2 << "b1@b2@b3" << shortTwo;
    QTest::newRow("param2 ignores extra fields") << 2 << (b56.join('@') + "@extra") << b56;
}

void TestCpuRecord::decode()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    CsCpuDeviceRecord device;
    // Braces are needed here: with parentheses around QString() the line would declare a function
    // instead of a record.
    CsCpuModelRecord model{QString()};
    const QStringList keys = CsCpuParameters::parameterKeys();
    // parameterKeys() lists the 50 keys of the first block before those of the second. The split
    // depends on that order.
    const QStringList columnKeys = column == 1 ? keys.mid(0, 50) : keys.mid(50);
    // Both record classes are driven through their common base, so one set of rows covers the
    // codec for devices and models. The casts give the list a single element type.
    for (CsCpuParameters *record : { static_cast<CsCpuParameters *>(&device), static_cast<CsCpuParameters *>(&model) }) {
        if (column == 1)
            record->decodeConfigParam1(text);
        else
            record->decodeConfigParam2(text);
        QStringList values;
        for (const QString &key : columnKeys)
            values << *record->parameter(key);
        QCOMPARE(values, expected);
    }
    // Rows whose field 50 is empty, the empty text and the one of 49 fields, are left out of this
    // comparison. For the row with extra fields it shows that "x" and "y" are dropped on encoding.
    if (column == 1 && !expected.last().isEmpty())
        QCOMPARE(device.encodeConfigParam1(), expected.join('@') + '@');
    // A short text is written back at full length: "b1@b2@b3" returns with 53 more separators for
    // its empty fields.
    if (column == 2)
        QCOMPARE(device.encodeConfigParam2(), expected.join('@'));
}

void TestCpuRecord::iecCardKeepsBothBlocks()
{
    CsCpuDeviceRecord iec;
    // Category "8" makes this an IEC card. For such a card an empty text does not clear the
    // fields, as it does under the default "4".
    iec.Category = QStringLiteral("8");
    // The IEC card keeps its settings in the second block as the DNP3 card does.
    const QString param2 = numbered(QStringLiteral("b"), 56).join('@');
    iec.decodeConfigParam2(param2);
    QCOMPARE(iec.encodeConfigParam2(), param2);
    // A block stored empty leaves the values as they are while the card's
    // protocol table cannot be read, and otherwise takes the table's
    // defaults in its first fields.
    iec.decodeConfigParam2(QString());
    QCOMPARE(iec.encodeConfigParam2(), param2);
    {
        TestInstallation installation(false);
        // The manager exists only inside this block, while the installation does. It is deleted
        // and the global pointer reset before the installation goes away, so later code finds no
        // dangling pointer.
        gLanguageManager = new GLanguageManager;
        iec.decodeConfigParam2(QString());
        delete gLanguageManager;
        gLanguageManager = nullptr;
    }
    QStringList expected = param2.split('@');
    const QStringList defaults = {"1", "1", "1", "1", "2", "0", "30", "15", "10", "20", "12", "8", "1", "0", "0"};
    // The table supplies 15 values, so fields 1 to 15 are replaced and b16 to b56 have to survive.
    for (int i = 0; i < defaults.size(); ++i)
        expected[i] = defaults.at(i);
    QCOMPARE(iec.encodeConfigParam2(), expected.join('@'));
    iec.decodeConfigParam2(param2);

    // The serial and network block is common to both cards.
    const QString param1 = numbered(QStringLiteral("a"), 50).join('@') + '@';
    iec.decodeConfigParam1(param1);
    QCOMPARE(iec.SourceIpAddress, QStringLiteral("a15"));
    QCOMPARE(iec.encodeConfigParam1(), param1);
    // A card stored while the block was left empty keeps its values.
    iec.decodeConfigParam1(QString());
    QCOMPARE(iec.SourceIpAddress, QStringLiteral("a15"));
    QCOMPARE(iec.encodeConfigParam1(), param1);
}

void TestCpuRecord::parameterByKey()
{
    CsCpuDeviceRecord record;
    // Name is a member of the record but not one of its parameters, so it has no key.
    QVERIFY(!record.parameter(QStringLiteral("Name")));
    // The lookup is case-sensitive: "SourceIpAddress" is found, this spelling is not.
    QVERIFY(!record.parameter(QStringLiteral("sourceipaddress")));
    QVERIFY(!record.parameter(QString()));
    // Addresses are compared, not texts: the caller must get the member itself and not a copy of
    // it.
    QCOMPARE(record.parameter(QStringLiteral("SubnetMask")), &record.SubnetMask);
    const CsCpuDeviceRecord &constRecord = record;
    QCOMPARE(constRecord.parameter(QStringLiteral("H1Rs4")), &record.H1Rs4);
    const QStringList keys = CsCpuParameters::parameterKeys();
    // The set drops duplicates, so 106 entries mean that no key is listed twice.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 106);
}

void TestCpuRecord::deviceRoundTrip()
{
    DbSession db;
    QVERIFY(db.isOpen());
    // With Id 41 taken, the next insert is expected to return 42, the number used in the
    // statements below.
    QVERIFY(DbSession::exec("insert into CsDevice (Id, Name) values (41, 'other')"));

    CsCpuDeviceRecord card;
    card.ProjectId = 2;
    card.DeviceId = 7;
    card.ManuId = 1;
    card.ModelId = 7;
    card.ConnectionType = QStringLiteral("1LAN-2Com");
    // The quotes show that a name reaches the database intact and does not break the statement.
    card.Name = QStringLiteral("CPU 'main'");
    card.Description = QStringLiteral("first card");
    card.decodeConfigParam1(numbered(QStringLiteral("p"), 50).join('@') + '@');
    card.decodeConfigParam2(numbered(QStringLiteral("q"), 56).join('@'));
    QCOMPARE(card.insert(db.query()), 42);

    const QString where = QStringLiteral(" from CsDevice where Id = 42");
    // The record holds Category as text, but the column must store an integer, which typeof()
    // makes visible.
    QCOMPARE(cell("select typeof(Category) || ':' || Category" + where).toString(), QStringLiteral("integer:4"));
    QVERIFY(cell("select ConfigParam1" + where).toString().endsWith(QLatin1String("@p50@")));
    QVERIFY(cell("select ConfigParam2" + where).toString().endsWith(QLatin1String("@q56")));

    CsCpuDeviceRecord loaded;
    // The constructor already sets "4". Clearing it first makes sure that the value checked below
    // was read from the row.
    loaded.Category.clear();
    QVERIFY(loaded.load(42, db.query()));
    QCOMPARE(loaded.Id, 42);
    QCOMPARE(loaded.DeviceId, 7);
    QCOMPARE(loaded.ManuId, 1);
    QCOMPARE(loaded.ModelId, 7);
    QCOMPARE(loaded.Category, QStringLiteral("4"));
    QCOMPARE(loaded.ConnectionType, QStringLiteral("1LAN-2Com"));
    QCOMPARE(loaded.Name, card.Name);
    QCOMPARE(loaded.Description, card.Description);
    QCOMPARE(loaded.ProjectId, 0);   // not read back
    QCOMPARE(allParameters(loaded), allParameters(card));

    // Empty columns of a DNP3 card empty all parameters.
    QVERIFY(DbSession::exec("update CsDevice set ConfigParam1 = '', ConfigParam2 = NULL where Id = 42"));
    QVERIFY(loaded.load(42, db.query()));
    QCOMPARE(allParameters(loaded), QStringList(QList<QString>(106)));

    // A missing row counts as success and leaves the record as it was. load() returns false when
    // the statement itself fails.
    QVERIFY(loaded.load(999999, db.query()));   // no row: unchanged
    QCOMPARE(loaded.Id, 42);
    QCOMPARE(db.failureEntries(), 0);
}

void TestCpuRecord::deviceUpdateWritesItsColumnsOnly()
{
    DbSession db;
    QVERIFY(db.isOpen());
    CsCpuDeviceRecord card;
    card.ProjectId = 5;
    card.ConnectionType = QStringLiteral("0LAN-2Com");
    // The insert stores ProjectId 5, Category 4 and connection type "0LAN-2Com", the values that
    // must still be there after the update.
    QVERIFY(card.insert(db.query()) > 0);

    card.Name = QStringLiteral("renamed");
    card.Description = QStringLiteral("described");
    card.SourceIpAddress = QStringLiteral("10.0.0.7");
    card.H1AddressB = QStringLiteral("12");
    card.DeviceId = 3;
    card.ManuId = 4;
    card.ModelId = 8;
    card.ProjectId = 55;
    card.Category = QStringLiteral("8");
    card.ConnectionType = QStringLiteral("1LAN-2Com");
    // The first block is encoded under Category "8" and the second under "4", while the update
    // runs under "4". The stored first block matches only if its encoding does not depend on the
    // category.
    const QString param1 = card.encodeConfigParam1();
    card.Category = QStringLiteral("4");
    const QString param2 = card.encodeConfigParam2();
    QVERIFY(card.update(db.query()));

    const QString where = QStringLiteral(" from CsDevice where Id = %1").arg(card.Id);
    QCOMPARE(cell("select Name || '/' || Description || '/' || DeviceId || '/' || ManuId || '/' || ModelId" + where)
                     .toString(), QStringLiteral("renamed/described/3/4/8"));
    QCOMPARE(cell("select ConfigParam1" + where).toString(), param1);
    QCOMPARE(cell("select ConfigParam2" + where).toString(), param2);
    // ProjectId 55 and "1LAN-2Com" were set in the record before the update, but the row keeps
    // what the insert wrote.
    QCOMPARE(cell("select ProjectId || '/' || Category || '/' || ConnectionType" + where).toString(),
             QStringLiteral("5/4/0LAN-2Com"));
}

void TestCpuRecord::iecDeviceRoundTrip()
{
    DbSession db;
    QVERIFY(db.isOpen());
    CsCpuDeviceRecord card;
    card.Category = QStringLiteral("8");
    card.SourceIpAddress = QStringLiteral("172.16.0.9");
    card.Address = QStringLiteral("33");
    QVERIFY(card.insert(db.query()) > 0);
    const QString where = QStringLiteral(" from CsDevice where Id = %1").arg(card.Id);
    QCOMPARE(cell("select Category" + where).toInt(), 8);
    QCOMPARE(cell("select ConfigParam2" + where).toString(), card.encodeConfigParam2());

    // A fresh record starts as Category "4", so the "8" checked below can only come from the row.
    CsCpuDeviceRecord loaded;
    QVERIFY(loaded.load(card.Id, db.query()));
    QCOMPARE(loaded.Category, QStringLiteral("8"));
    QCOMPARE(loaded.SourceIpAddress, QStringLiteral("172.16.0.9"));   // kept over a save
    QCOMPARE(loaded.Address, QStringLiteral("33"));                   // kept over a save

    // A card row whose parameter text is empty loads with the constructor's values.
    QVERIFY(DbSession::exec(QStringLiteral("update CsDevice set ConfigParam1 = '' where Id = %1").arg(card.Id)));
    CsCpuDeviceRecord old;
    QVERIFY(old.load(card.Id, db.query()));
    // The fresh record would lose its values on an empty text if it were still Category "4". That
    // they survive shows that load() takes over the row's Category before it decodes the
    // parameters.
    QCOMPARE(old.SourceIpAddress, QStringLiteral("192.168.1.200"));
    QCOMPARE(old.MaxFrameSize, QStringLiteral("292"));
}

void TestCpuRecord::modelRoundTrip()
{
    DbSession db;
    QVERIFY(db.isOpen());
    // CsModel may already contain rows, so the expected Id is derived from the largest one. On an
    // empty table max() is NULL, which toInt() turns into 0, and the first Id would be 1.
    const int largest = cell("select max(Id) from CsModel").toInt();
    CsCpuModelRecord model(QStringLiteral("1LAN-2Com"));
    model.DeviceId = 7;
    model.ManuId = 1;
    model.Name = QStringLiteral("Model 'A'");
    model.Description = QStringLiteral("a model");
    model.S1PortNo = QStringLiteral("26000");
    model.Confirm = QStringLiteral("1");
    QCOMPARE(model.insert(db.query()), largest + 1);

    CsCpuModelRecord loaded(QStringLiteral("1LAN-2Com"));
    QVERIFY(loaded.load(model.Id, db.query()));
    QCOMPARE(loaded.Id, model.Id);
    QCOMPARE(loaded.DeviceId, 7);
    QCOMPARE(loaded.ManuId, 1);
    QCOMPARE(loaded.Name, model.Name);
    QCOMPARE(loaded.Description, model.Description);
    QCOMPARE(allParameters(loaded), allParameters(model));

    // A device's texts decode into a model (Save As Model) and back.
    CsCpuDeviceRecord device;
    // Device and model use the same text format, so the parameters pass from one to the other
    // without any conversion.
    device.decodeConfigParam1(loaded.encodeConfigParam1());
    device.decodeConfigParam2(loaded.encodeConfigParam2());
    QCOMPARE(allParameters(device), allParameters(model));

    model.Name = QStringLiteral("renamed");
    model.RetryCount = QStringLiteral("9");
    model.DeviceId = 70;
    model.ManuId = 10;
    QVERIFY(model.update(db.query()));
    const QString where = QStringLiteral(" from CsModel where Id = %1").arg(model.Id);
    // Name is updated, but DeviceId and ManuId keep 7 and 1 although the record now holds 70 and
    // 10. Updating a device row does write these two columns.
    QCOMPARE(cell("select Name || '/' || DeviceId || '/' || ManuId" + where).toString(), QStringLiteral("renamed/7/1"));
    QCOMPARE(cell("select ConfigParam1" + where).toString(), model.encodeConfigParam1());

    QVERIFY(model.remove(db.query(), model.Id));
    QCOMPARE(DbSession::count(QStringLiteral("CsModel where Id = %1").arg(model.Id)), 0);
}

void TestCpuRecord::failuresAreLoggedAndReported()
{
    DbSession db;
    QVERIFY(db.isOpen());
    // With the tables renamed each statement fails while the connection stays open, so the error
    // paths run without a broken database.
    QVERIFY(DbSession::exec("alter table CsDevice rename to CsDeviceGone"));
    QVERIFY(DbSession::exec("alter table CsModel rename to CsModelGone"));
    CsCpuDeviceRecord device;
    device.Name = QStringLiteral("kept");
    QVERIFY(!device.load(1, db.query()));
    // A failed load must not touch the record. A failed insert reports 0, which is no Id that the
    // inserts above return.
    QCOMPARE(device.Name, QStringLiteral("kept"));
    QCOMPARE(device.insert(db.query()), 0);
    QVERIFY(!device.update(db.query()));
    QVERIFY(!device.remove(db.query(), 1));
    CsCpuModelRecord model{QString()};
    QVERIFY(!model.load(1, db.query()));
    QCOMPARE(model.insert(db.query()), 0);
    QVERIFY(!model.update(db.query()));
    QVERIFY(!model.remove(db.query(), 1));
    // Four calls on each of the two records, with one log entry per failed call.
    QCOMPARE(db.failureEntries(), 8);
}

QTEST_MAIN(TestCpuRecord)
#include "tst_cpurecord.moc"
