// Power meters stored by an earlier build (the library models PM1, PM2 and
// PM3 of its seed, and devices placed from them): read, or converted at start,
// they take today's configuration rows and the setup registers today's
// program makes for them, so that the RTU never writes the meter's address or
// a stored clock; values no build made are left as they are and told.
#include "csieddevicerecord.h"
#include "csiedmodelrecord.h"
#include "dbcore_fixture.h"
#include "glanguagemanager.h"
#include "gnotice.h"
#include "gpmlayout.h"

#include <QtTest>

#include <memory>

namespace {

const int kModels[] = {30, 31, 32};

// The registers the write table writes, in its order.
QList<int> writtenRegisters(const IedWriteTable &table)
{
    QList<int> registers;
    for (int i = 0; i + 3 < int(table.size()) && table[size_t(i)] != 0;) {
        const int first = table[size_t(i + 1)] | (table[size_t(i + 2)] << 8);
        const int count = table[size_t(i + 3)];
        for (int k = 0; k < count; ++k)
            registers << first + k;
        i += 4 + 2 * count;
    }
    return registers;
}

QList<int> writtenRegisters(const QString &setupNumbers)
{
    IedWriteTable table;
    table.fill(0);
    IedWrite::build(setupNumbers, table);
    return writtenRegisters(table);
}

// A model row's configuration, setup names, setup numbers and order mark.
QStringList modelTexts(int id)
{
    QStringList texts;
    for (const char *column : {"ConfigParam2", "ConfigParam4", "ConfigChsParam4", "ConfigChsParam2"})
        texts << DbSession::value(QStringLiteral("select %1 from CsModel where Id = %2")
                                          .arg(QLatin1String(column))
                                          .arg(id))
                         .toString();
    return texts;
}

QStringList deviceTexts(int id)
{
    QStringList texts;
    for (const char *column : {"ConfigParam2", "ConfigParam4", "ConfigChsParam4", "ConfigChsParam2"})
        texts << DbSession::value(QStringLiteral("select %1 from CsDevice where Id = %2")
                                          .arg(QLatin1String(column))
                                          .arg(id))
                         .toString();
    return texts;
}

QString kindOf(int model)
{
    return model == 30 ? QStringLiteral("PM1") : model == 31 ? QStringLiteral("PM2") : QStringLiteral("PM3");
}

} // namespace

class TestPmLayout : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DbSession> m_db;
    QMap<int, QStringList> m_today;   // today's seed texts by model id
    QStringList m_told;

    QSqlQuery &q() { return m_db->query(); }

    // The library of the earlier build in place of today's meter models, and
    // a device placed from each (id 100 + model id, Modbus Address 4) in
    // project 1, as that build stored them.
    bool storeEarlierMeters()
    {
        QFile file(TestInstallation::sourceDir() + QStringLiteral("/tests/db/data/earlier_meters.sql"));
        if (!file.open(QIODevice::ReadOnly) || !DbSession::exec(QStringLiteral("delete from CsModel where Id in (30, 31, 32)")))
            return false;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("INSERT") && !DbSession::exec(QString::fromUtf8(line).trimmed()))
                return false;
        }
        for (int model : kModels) {
            if (!DbSession::exec(QStringLiteral("insert into CsDevice (Id, ProjectId, DeviceId, Name, ManuId, Category, "
                                                "ModelId, ConnectionType, ConfigParam1, ConfigParam2, ConfigParam3, "
                                                "ConfigParam4, ConfigChsParam4, ConfigParam5) select %1, 1, DeviceId, "
                                                "Name, ManuId, 6, Id, '%2', '1@1@0@4@2@1@0@1', ConfigParam2, "
                                                "ConfigParam3, ConfigParam4, ConfigChsParam4, ConfigParam5 from CsModel "
                                                "where Id = %3")
                                         .arg(100 + model)
                                         .arg(kindOf(model))
                                         .arg(model)))
                return false;
        }
        return true;
    }

private Q_SLOTS:
    void init()
    {
        m_db = std::make_unique<DbSession>();
        QVERIFY(m_db->isOpen());
        gLanguageManager = new GLanguageManager;
        gLanguageManager->setLanguage(QStringLiteral("English"));
        m_told.clear();
        setNoticeHandler([this](NoticeKind, const QString &text, const QString &) { m_told << text; });
        for (int model : kModels)
            m_today[model] = modelTexts(model);
    }

    void cleanup()
    {
        setNoticeHandler(nullptr);
        delete gLanguageManager;
        gLanguageManager = nullptr;
        m_db.reset();
    }

    void earlierMeterReadInTodaysLayout_data();
    void earlierMeterReadInTodaysLayout();
    void wholeDatabaseConvertedAtStart();
    void unknownCountLeftAsIsAndTold();
    void failedConversionLeavesDatabaseAsItWas();
};

void TestPmLayout::earlierMeterReadInTodaysLayout_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QList<int>>("kept");   // the address and clock registers no write may touch
    QTest::newRow("PM1") << 30 << QList<int>{4107};
    QTest::newRow("PM2") << 31 << QList<int>{8193, 8208, 8209, 8210, 8211, 8212, 8213};
    QTest::newRow("PM3") << 32 << QList<int>{12288, 12308, 12309, 12310, 12311, 12312, 12313};
}

// Read as a library model and as a project device, the earlier rows carry
// today's values, mark and setup registers: those of today's library, which
// hold the same settings; the write table the image embeds writes neither the
// meter's address nor its clock.
void TestPmLayout::earlierMeterReadInTodaysLayout()
{
    QFETCH(int, model);
    QFETCH(QList<int>, kept);
    QVERIFY(storeEarlierMeters());
    const QStringList earlier = deviceTexts(100 + model);
    const QList<int> earlierWrites = writtenRegisters(earlier.at(2));
    QVERIFY(earlierWrites.contains(kept.first()));   // the fault the earlier rows carry

    CsIedModelRecord stored(kindOf(model));
    QVERIFY(stored.load(model, q()));
    QCOMPARE((QStringList{stored.ConfigParam2, stored.ConfigParam4, stored.ConfigChsParam4, stored.ConfigLayout}),
             m_today.value(model));

    CsIedDeviceRecord placed;
    QVERIFY(placed.load(100 + model, q()));
    QCOMPARE((QStringList{placed.ConfigParam2, placed.ConfigParam4, placed.ConfigChsParam4, placed.ConfigLayout}),
             m_today.value(model));
    QVERIFY(placed.loadPoints(q()));
    QVERIFY(placed.buildWriteTable() >= 0);
    const QList<int> written = writtenRegisters(placed.writeTable);
    QCOMPARE(written, writtenRegisters(m_today.value(model).at(2)));
    for (int reg : kept)
        QVERIFY2(!written.contains(reg), qPrintable(QString::number(reg)));
    QVERIFY(m_told.isEmpty());
    QCOMPARE(m_db->failureEntries(), 0);
}

// At start every earlier meter of the database, library models and project
// devices, is written in today's layout as one change; an IED is not touched,
// and a second start finds nothing to do.
void TestPmLayout::wholeDatabaseConvertedAtStart()
{
    QVERIFY(storeEarlierMeters());
    QVERIFY(DbSession::exec(QStringLiteral("insert into CsDevice (Id, ProjectId, DeviceId, Name, Category, "
                                           "ConnectionType, ConfigParam2, ConfigChsParam4) values (200, 1, 1, 'Relay', "
                                           "1, 'RS485', 'a@b@c', '8193@1@1@1@1')")));
    QString reason;
    QVERIFY2(GPmLayout::convertDatabase(q(), &reason), qPrintable(reason));
    for (int model : kModels) {
        QCOMPARE(modelTexts(model), m_today.value(model));
        QCOMPARE(deviceTexts(100 + model), m_today.value(model));
    }
    QCOMPARE(deviceTexts(200), (QStringList{"a@b@c", "", "8193@1@1@1@1", ""}));
    const int converted = int(m_db->log().count("brought to today's layout"));
    QCOMPARE(converted, 1);
    QVERIFY(GPmLayout::convertDatabase(q(), &reason));
    QCOMPARE(int(m_db->log().count("brought to today's layout")), converted);
    QVERIFY(m_told.isEmpty());
    QCOMPARE(m_db->failureEntries(), 0);
}

// A meter whose values fit no layout is neither converted nor marked, at start
// or when it is read: its row stays as it is, never read in today's rows, and
// the log and a notice tell which meter and why. The others are converted.
void TestPmLayout::unknownCountLeftAsIsAndTold()
{
    QVERIFY(storeEarlierMeters());
    QVERIFY(DbSession::exec(QStringLiteral("update CsDevice set ConfigParam2 = '1@2@3', Name = 'Feeder 9' "
                                           "where Id = 132")));
    const QStringList before = deviceTexts(132);
    QString reason;
    QVERIFY2(GPmLayout::convertDatabase(q(), &reason), qPrintable(reason));
    QCOMPARE(deviceTexts(132), before);
    QCOMPARE(deviceTexts(131), m_today.value(31));
    QCOMPARE(m_told.size(), 1);
    QVERIFY2(m_told.first().contains(QLatin1String("\"Feeder 9\" keeps 3 configuration values")),
             qPrintable(m_told.first()));
    QVERIFY(m_db->log().contains("project device \"Feeder 9\" (id 132)"));

    CsIedDeviceRecord meter;
    QVERIFY(meter.load(132, q()));
    QCOMPARE((QStringList{meter.ConfigParam2, meter.ConfigParam4, meter.ConfigChsParam4, meter.ConfigLayout}), before);
    QVERIFY(!GPmLayout::inTodaysRows(meter.ConnectionType, meter.ConfigLayout, meter.ConfigParam2));
}

// A statement that fails on the way leaves every row as it was, the models
// converted before it included, and says why.
void TestPmLayout::failedConversionLeavesDatabaseAsItWas()
{
    QVERIFY(storeEarlierMeters());
    QVERIFY(DbSession::exec(QStringLiteral("alter table CsDevice rename column ConfigChsParam4 to Spare")));
    QString reason;
    QVERIFY(!GPmLayout::convertDatabase(q(), &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(DbSession::exec(QStringLiteral("alter table CsDevice rename column Spare to ConfigChsParam4")));
    for (int model : kModels) {
        QCOMPARE(modelTexts(model), deviceTexts(100 + model));
        QVERIFY(modelTexts(model).at(3).isEmpty());
    }
}

QTEST_MAIN(TestPmLayout)
#include "tst_pmlayout.moc"
