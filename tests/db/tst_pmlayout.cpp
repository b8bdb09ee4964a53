// Power meters stored by an earlier build (the library models PM1, PM2 and
// PM3 of its seed, and devices placed from them): read, or converted at start,
// they take today's configuration rows and the setup registers today's
// program makes for them, so that the RTU never writes the meter's address or
// a stored clock, and their points the scale factors today's rule gives for
// their settings; values no build made are left as they are and told.
#include "csieddevicerecord.h"
#include "csiedmodelrecord.h"
#include "dbcore_fixture.h"
#include "glanguagemanager.h"
#include "gnotice.h"
#include "gpmlayout.h"
#include "gpointaccess.h"

#include "writtenregisters.h"

#include <QtTest>

#include <memory>

namespace {

const int kModels[] = {30, 31, 32};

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

// The scale of each AI and ACC point of a stored model or device (owner its
// condition), by kind and sequence: "Ai 1 Ua 0.01 0".
QStringList storedScales(const QString &owner, bool model)
{
    QStringList scales;
    QSqlQuery query(*gGlobal->database);
    for (const char *kind : {"Ai", "Acc"}) {
        const QString table =
                QStringLiteral("CsPoint%1%2").arg(QLatin1String(kind), model ? QStringLiteral("Model") : QString());
        if (!query.exec(QStringLiteral("select SeqId, ChannelName, EngFactor, EngOffset from %1 where %2 "
                                       "order by SeqId")
                                .arg(table, owner)))
            return {query.lastError().text()};
        while (query.next())
            scales << QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(QLatin1String(kind), query.value(0).toString(), query.value(1).toString())
                              .arg(query.value(2).toDouble())
                              .arg(query.value(3).toDouble());
    }
    return scales;
}

QStringList modelScales(int id)
{
    return storedScales(QStringLiteral("ModelId = %1").arg(id), true);
}

QStringList deviceScales(int id)
{
    return storedScales(QStringLiteral("ProjectId = 1 and DeviceId = %1").arg(id), false);
}

// The same of points in memory, loaded in sequence.
QStringList pointScales(const QList<CsPoint *> &ai, const QList<CsPoint *> &acc)
{
    QStringList scales;
    for (const auto &[kind, points] : {std::pair{"Ai", &ai}, std::pair{"Acc", &acc}}) {
        for (int i = 0; i < points->size(); ++i) {
            CsPoint *point = points->at(i);
            scales << QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(QLatin1String(kind), QString::number(i + 1),
                                   getPointValue(point, "ChannelName").toString())
                              .arg(getPointValue(point, "EngFactor").toDouble())
                              .arg(getPointValue(point, "EngOffset").toDouble());
        }
    }
    return scales;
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
    QMap<int, QStringList> m_todayScales;   // today's seed point scales by model id
    QStringList m_told;

    QSqlQuery &q() { return m_db->query(); }

    // The library of the earlier build in place of today's meter models, and
    // a device placed from each (id 100 + model id, Modbus Address 4) in
    // project 1 with the model's points, as that build stored them.
    bool storeEarlierMeters()
    {
        QFile file(TestInstallation::sourceDir() + QStringLiteral("/tests/db/data/earlier_meters.sql"));
        if (!file.open(QIODevice::ReadOnly)
            || !DbSession::exec(QStringLiteral("delete from CsModel where Id in (30, 31, 32)"))
            || !DbSession::exec(QStringLiteral("delete from CsPointAiModel where ModelId in (30, 31, 32)"))
            || !DbSession::exec(QStringLiteral("delete from CsPointAccModel where ModelId in (30, 31, 32)")))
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
            for (const char *kind : {"Ai", "Acc"}) {
                if (!DbSession::exec(QStringLiteral("insert into CsPoint%1 (Id, ProjectId, DeviceId, SeqId, ChannelName, "
                                                    "IedRegNum, ValueType, EngFactor, EngOffset) select Id + 100000, 1, "
                                                    "%2, SeqId, ChannelName, IedRegNum, ValueType, EngFactor, EngOffset "
                                                    "from CsPoint%1Model where ModelId = %3")
                                             .arg(QLatin1String(kind))
                                             .arg(100 + model)
                                             .arg(model)))
                    return false;
            }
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
        for (int model : kModels) {
            m_today[model] = modelTexts(model);
            m_todayScales[model] = modelScales(model);
        }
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
    void scalesFollowTheMetersSettings_data();
    void scalesFollowTheMetersSettings();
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
// today's values, mark and setup registers and their points today's scale
// factors: those of today's library, which holds the same settings; the write
// table the image embeds writes neither the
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
    QVERIFY(modelScales(model) != m_todayScales.value(model));   // the earlier rule's factors
    QVERIFY(stored.loadPoints(q()));
    QCOMPARE(pointScales(stored.aiPoints, stored.accPoints), m_todayScales.value(model));

    CsIedDeviceRecord placed;
    QVERIFY(placed.load(100 + model, q()));
    QCOMPARE((QStringList{placed.ConfigParam2, placed.ConfigParam4, placed.ConfigChsParam4, placed.ConfigLayout}),
             m_today.value(model));
    QVERIFY(placed.loadPoints(q()));
    QCOMPARE(pointScales(placed.aiPoints, placed.accPoints), m_todayScales.value(model));
    QVERIFY(placed.buildWriteTable() >= 0);
    const QList<int> written = writtenRegisters(placed.writeTable);
    QCOMPARE(written, writtenRegisters(m_today.value(model).at(2)));
    for (int reg : kept)
        QVERIFY2(!written.contains(reg), qPrintable(QString::number(reg)));
    QVERIFY(m_told.isEmpty());
    QCOMPARE(m_db->failureEntries(), 0);
}

// At start every earlier meter of the database, library models and project
// devices, is written in today's layout, its points with today's scale
// factors, as one change; an IED is not touched,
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
        QCOMPARE(modelScales(model), m_todayScales.value(model));
        QCOMPARE(deviceScales(100 + model), m_todayScales.value(model));
    }
    QCOMPARE(deviceTexts(200), (QStringList{"a@b@c", "", "8193@1@1@1@1", ""}));
    QCOMPARE(int(m_db->log().count("6 power meters of an earlier layout were brought to today's layout.")), 1);
    const int told = int(m_db->log().count("brought to today's layout"));
    QCOMPARE(told, 7);   // each record by name, then their number
    QVERIFY(GPmLayout::convertDatabase(q(), &reason));
    QCOMPARE(int(m_db->log().count("brought to today's layout")), told);
    QVERIFY(m_told.isEmpty());
    QCOMPARE(m_db->failureEntries(), 0);
}

void TestPmLayout::scalesFollowTheMetersSettings_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("row");   // of the earlier order
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("scales");   // factor and offset of the named points
    // PM1: CT ratio 200 at a 5 A input (code 1) and PT ratio 1, three-phase
    // four-wire.
    QTest::newRow("PM1 CT ratio") << 30 << 4 << "200" << QStringList{"Ua 0.01 0", "Ia 0.02 0", "P 40 0"};
    // PM2: CT primary 100 A, 5 A secondary; PT primary 400 V.
    QTest::newRow("PM2 CT primary") << 31 << 3 << "100" << QStringList{"Ua 4 0", "Ia 0.02 0", "P 8000 0"};
    // PM3: CT 100 / 5 A, PT 400 / 400 V.
    QTest::newRow("PM3 CT primary") << 32 << 5 << "100" << QStringList{"Ua 0.01 0", "Ia 0.02 0", "P 2 0"};
}

// A meter whose settings differ from its model's takes the factors the rule
// gives for its own settings, at start and when it is read.
void TestPmLayout::scalesFollowTheMetersSettings()
{
    QFETCH(int, model);
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(QStringList, scales);
    QVERIFY(storeEarlierMeters());
    QStringList values = deviceTexts(100 + model).at(0).split(QLatin1Char('@'));
    values[row] = value;
    QVERIFY(DbSession::exec(QStringLiteral("update CsDevice set ConfigParam2 = '%1' where Id = %2")
                                    .arg(values.join(QLatin1Char('@')))
                                    .arg(100 + model)));
    const auto named = [](const QStringList &all) {
        QStringList picked;
        for (const QString &scale : all) {
            const QStringList fields = scale.split(QLatin1Char(' '));
            if (fields.size() == 5 && fields.at(0) == QLatin1String("Ai")
                && QStringList{"Ua", "Ia", "P"}.contains(fields.at(2)))
                picked << fields.mid(2).join(QLatin1Char(' '));
        }
        return picked;
    };

    CsIedDeviceRecord read;
    QVERIFY(read.load(100 + model, q()));
    QVERIFY(read.loadPoints(q()));
    QCOMPARE(named(pointScales(read.aiPoints, read.accPoints)), scales);

    QString reason;
    QVERIFY2(GPmLayout::convertDatabase(q(), &reason), qPrintable(reason));
    QCOMPARE(named(deviceScales(100 + model)), scales);
    // The model keeps its own settings and factors.
    QCOMPARE(modelScales(model), m_todayScales.value(model));
    QVERIFY(m_told.isEmpty());
}

// A meter whose values fit no layout is neither converted nor marked, at start
// or when it is read: its row stays as it is, never read in today's rows, and
// the log and a notice tell which meter and why, once. The others are
// converted.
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
    // Read after the start, it is not logged a second time.
    QCOMPARE(int(m_db->log().count("project device \"Feeder 9\" (id 132)")), 1);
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
