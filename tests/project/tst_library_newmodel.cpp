// New library models: the defaults of every category, and a power meter's
// settings, points and setup rows taken from the configuration definitions.
#include "gconfreader.h"
#include "gmodelview.h"
#include "gnewmodel.h"
#include "gnotice.h"
#include "modalcloser.h"
#include "tst_library_fixture.h"

#include <QtTest>

#include <memory>

namespace {

// Allocates every row with new and hands ownership to the caller, because the list holds raw
// pointers and GNewModel::fillSetupRows only fills rows that exist already. The test that uses it
// frees them with qDeleteAll.
QList<CsPoint *> makeSetupRows(int count)
{
    QList<CsPoint *> rows;
    for (int i = 0; i < count; ++i)
        rows << new CsIedSetupModelRecord;
    return rows;
}

// The cast is unchecked, so pass only lists whose elements really are CsIedSetupModelRecord: the
// setupRows of a loaded model, or a list from makeSetupRows. The index must lie inside the list,
// since QList::at does no recovery.
CsIedSetupModelRecord *setupRow(const QList<CsPoint *> &rows, int i)
{
    return static_cast<CsIedSetupModelRecord *>(rows.at(i));
}

// Needs a living session: gLanguageManager is created by LibrarySession and is null again after
// cleanup. The path follows the session's language, English unless a test asks for another.
QString configFile()
{
    return gLanguageManager->getConfFile(GLanguageManager::ConfigurationConf);
}

// The register settings of a point, as one text.
QString registerText(const CsPointDiModelRecord *p)
{
    // Digital inputs carry a bit mask where the other points have value type, factor and offset,
    // hence an overload of their own. Being an exact non-template match, it wins over the template
    // below when pointRows passes a CsPointDiModelRecord.
    return QStringLiteral("%1 %2 %3 %4 %5").arg(p->ChannelName).arg(p->IedRegNum).arg(p->IedType)
            .arg(p->IedMask).arg(p->IedScanType);
}
// Serves the analogue and accumulator records. Factor and offset are part of the text, so two
// points that read the same register with a different scale do not compare equal.
template <class Point>
QString registerText(const Point *p)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7").arg(p->ChannelName).arg(p->IedRegNum).arg(p->IedType)
            .arg(p->IedScanType).arg(p->ValueType).arg(p->EngFactor).arg(p->EngOffset);
}

// The register settings of the named points of a list.
template <class Point>
QStringList pointRows(const QList<CsPoint *> &points)
{
    // Unnamed points are left out, so two models of 64 points each are compared by their filled
    // points alone, in list order. The caller must name the record type that the list really
    // holds, since the cast does not check it.
    QStringList rows;
    for (CsPoint *point : points) {
        const auto *p = static_cast<const Point *>(point);
        if (!p->ChannelName.isEmpty())
            rows << registerText(p);
    }
    return rows;
}

} // namespace

// Qt Test runs the private slots as tests, feeds each from the slot of the same name ending in
// _data where there is one, and calls init and cleanup around every data row. Each row therefore
// works on its own fresh database, and a test may insert rows, install triggers or cut a
// definitions file without affecting the next. Most tests create a model with GNewModel::create
// and then load it again through tileOf, so that what they compare has passed through the
// database.
class TestLibraryNewModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void defaultsOfEveryKind_data();
    void defaultsOfEveryKind();
    void noModelForOtherKinds();
    void powerMeterFromDefinitions_data();
    void powerMeterFromDefinitions();
    void meterPointsAsDeliveredModel_data();
    void meterPointsAsDeliveredModel();
    void powerMeterWithoutSections();
    void setupRowsFromRegisterMap_data();
    void setupRowsFromRegisterMap();
    void pointLinesFillPointsInOrder_data();
    void pointLinesFillPointsInOrder();
    void refusedWriteLeavesNoModel();

private:
    // Owns the globals that the tests reach through gGlobal and gLanguageManager. Tiles and
    // library views must be gone before it is reset, which holds because the tests keep them as
    // locals.
    std::unique_ptr<LibrarySession> m_session;
};

// The session's constructor cannot report failure by itself, so isOpen is checked here. It stays
// false when the installation could not be set up or the database did not connect, and the test
// body is then not run.
void TestLibraryNewModel::init()
{
    m_session = std::make_unique<LibrarySession>();
    QVERIFY(m_session->isOpen());
}

// Destroying the session sets both global pointers back to null and removes the database
// connection by name, so that the next init can register its own.
void TestLibraryNewModel::cleanup()
{
    m_session.reset();
}

// Element ids of the shipped library.
void TestLibraryNewModel::defaultsOfEveryKind_data()
{
    QTest::addColumn<int>("manu");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("kindLine");
    QTest::addColumn<QString>("description");
    // The count covers analogue inputs, digital inputs, digital outputs and accumulators. A power
    // meter has 64 + 128 + 128 + 64 = 384 of them, and the other kinds but the IED have none.
    QTest::addColumn<int>("modelPoints");
    QTest::newRow("IED") << 3 << 30 << QStringLiteral("IED Device") << QStringLiteral("Harwick Protection") << 384;
    QTest::newRow("AI card") << 1 << 15 << QStringLiteral("I/O Card") << QString() << 0;
    QTest::newRow("rack RKB0G") << 1 << 4 << QStringLiteral("SUBRACK") << QStringLiteral("none") << 0;
    QTest::newRow("DNP3 CPU card") << 1 << 7 << QStringLiteral("CPU Card") << QString() << 0;
    QTest::newRow("IEC CPU card") << 1 << 9 << QStringLiteral("CPU Card") << QString() << 0;
    QTest::newRow("power supply") << 1 << 23 << QStringLiteral("Power Supply Card") << QString() << 0;
    QTest::newRow("charger") << 1 << 24 << QStringLiteral("Charger Card") << QString() << 0;
    QTest::newRow("modem") << 1 << 25 << QStringLiteral("Modem") << QString() << 0;
    QTest::newRow("power meter") << 2 << 28 << QStringLiteral("Power Meter") << QStringLiteral("Kolbrin") << 384;
}

void TestLibraryNewModel::defaultsOfEveryKind()
{
    QFETCH(int, manu);
    QFETCH(int, element);
    QFETCH(QString, kindLine);
    QFETCH(QString, description);
    QFETCH(int, modelPoints);
    const QString elementName = gGlobal->selectValue(QStringLiteral("CsElement"), QStringLiteral("Name"),
                                                     QStringLiteral("Id"), element);
    // Creating the model writes its rows as well, so the tile already has a database id. The
    // checks up to the description look at this tile; the later ones look at a second tile read
    // back from the database.
    std::unique_ptr<GModelViewItem> tile(GNewModel::create(manu, element));
    QVERIFY(tile);
    QVERIFY(tile->modelId > 0);
    QCOMPARE(tile->kindLine(), kindLine);
    QCOMPARE(tile->recordName(), elementName);
    QCOMPARE(tile->getProperty(QStringLiteral("Description")).toString(), description);

    // The row stands on its own: a tile loaded from it is the same model.
    std::unique_ptr<GModelViewItem> loaded(tileOf(tile->modelId));
    QCOMPARE(loaded->recordName(), elementName);
    QCOMPARE(loaded->modelContent().elementId, element);
    QCOMPARE(Db::value(QStringLiteral("select ManuId from CsModel where Id = %1").arg(tile->modelId)),
             QString::number(manu));
    // Adds up four of the point tables. The analogue output table is not part of the sum, so the
    // expected 384 says nothing about it.
    int points = 0;
    for (const char *table : {"CsPointAiModel", "CsPointDiModel", "CsPointDoModel", "CsPointAccModel"})
        points += Db::count(QStringLiteral("%1 where ModelId = %2").arg(QLatin1String(table)).arg(tile->modelId));
    QCOMPARE(points, modelPoints);

    // The tile holds a record for its own kind, and the null pointers of the other kinds skip
    // their blocks. The conditions test the created tile while the values come from the loaded
    // one.
    if (tile->rtuRecord)
        QCOMPARE(loaded->rtuRecord->SlotCount, 0);
    if (tile->cardRecord) {
        // The expected channel settings are built by decoding the record's default text and
        // encoding it again, so both sides of the comparison have gone through the same encoder
        // and differ only if the stored values do.
        CsCardModelRecord defaults(QStringLiteral("AI4"));
        defaults.decodeConfigChsParam1(defaults.defaultChsParam1);
        QCOMPARE(loaded->cardRecord->encodeConfigChsParam1(), defaults.encodeConfigChsParam1());
        QCOMPARE(loaded->cardRecord->channels.size(), 4);
    }
    if (tile->cpuRecord) {
        QCOMPARE(loaded->cpuRecord->Category, element == 9 ? QStringLiteral("8") : QStringLiteral("4"));
        // Each protocol starts from the defaults of its own table: the IEC
        // card's link address and t1 are not the DNP3 card's setup time and
        // link timeout.
        QCOMPARE(loaded->cpuRecord->SetupTime, element == 9 ? QStringLiteral("1") : QStringLiteral("5"));
        QCOMPARE(loaded->cpuRecord->Timeout, element == 9 ? QStringLiteral("15") : QStringLiteral("40"));
    }
    // Both protection devices and power meters use an IED record with 120 setup rows. PmFlag tells
    // them apart: 1 for element 28, the power meter of this table, and 0 for element 30.
    if (tile->iedRecord) {
        QCOMPARE(loaded->iedRecord->setupRows.size(), 120);
        QCOMPARE(loaded->iedRecord->PmFlag, element == 28 ? 1 : 0);
    }
}

void TestLibraryNewModel::noModelForOtherKinds()
{
    // A device type of category 5 that is neither a power supply nor a charger.
    QVERIFY(Db::exec(QStringLiteral("insert into CsElement (Id, Name, ManuId, DeviceTypeId, ConnectionType, ImagePath) "
                                    "values (90, 'Battery', 1, 5, 'BATTERY', 'system/device.png')")));
    const int models = Db::count(QStringLiteral("CsModel"));
    // Starts as true so that the check below proves that create cleared it. A null result with
    // failed at false means there was no model to make, as opposed to a write that went wrong.
    bool failed = true;
    QVERIFY(!GNewModel::create(1, 90, &failed));
    QVERIFY(!failed);
    // No element has the id 4711, so this covers an unknown element, while 90 above is a known one
    // of an unsupported kind. Both give null without counting as a failure.
    QVERIFY(!GNewModel::create(1, 4711, &failed));
    QVERIFY(!failed);
    QCOMPARE(Db::count(QStringLiteral("CsModel")), models);
    // Nothing was to be written, so nothing is told.
    GModelView library;
    ModalCloser closer;
    library.addModel(1, 90);
    QVERIFY(closer.texts.isEmpty());
}

void TestLibraryNewModel::powerMeterFromDefinitions_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("aiLines");
    // The number of named setup rows is the sum of the register groups given with each row: 10 +
    // 12 + 8 + 4 + 2 = 36 for PM1, 14 + 20 + 5 + 2 = 41 for PM2, and 19 + 37 + 6 + 3 + 18 = 83 for
    // PM3. A register added to a group changes the expected value.
    QTest::addColumn<int>("setupRows");
    QTest::addColumn<double>("voltageScale");   // the scale rule at the definitions' settings
    // PM1: 10 name registers, 12 settings, 8 scroll slots, 4 display, 2 fixed;
    // PT ratio 1.0.
    QTest::newRow("PM1") << 28 << QStringLiteral("PM1") << 22 << 36 << 0.01;
    // PM2: 14 settings, 20 scroll slots, 5 display, 2 fixed; PT primary 400 V.
    QTest::newRow("PM2") << 29 << QStringLiteral("PM2") << 26 << 41 << 4.0;
    // PM3: 19 setting registers, 37 slots, 6 display, 3 fixed, 18 setpoint
    // registers; PT 400 / 400 V.
    QTest::newRow("PM3") << 32 << QStringLiteral("PM3") << 26 << 83 << 0.01;
}

void TestLibraryNewModel::powerMeterFromDefinitions()
{
    QFETCH(int, element);
    QFETCH(QString, kind);
    QFETCH(int, aiLines);
    QFETCH(int, setupRows);
    QFETCH(double, voltageScale);
    std::unique_ptr<GModelViewItem> tile(GNewModel::create(2, element));
    QVERIFY(tile);
    const QString file = configFile();
    CsIedModelRecord *record = tile->iedRecord;
    QCOMPARE(record->ConfigParam2, GNewModel::sectionValues(file, QStringLiteral("cs%1DeviceConfig").arg(kind)));
    QCOMPARE(record->ConfigParam3, GNewModel::sectionValues(file, QStringLiteral("cs%1DeviceConfig_Display").arg(kind)));
    QCOMPARE(record->ConfigParam5, GNewModel::sectionValues(file, QStringLiteral("cs%1DeviceConfig_Setpoints").arg(kind)));
    // The comparisons above would also hold if the section were missing and both sides empty. This
    // check makes sure that the definitions were really found.
    QVERIFY(!record->ConfigParam2.isEmpty());
    // The settings are those the meter's register map accepts.
    QCOMPARE(gGlobal->loadPmConfigMaps(kind, record->ConfigParam2, record->ConfigParam3, record->ConfigParam5, 37, 23), 0);

    std::unique_ptr<GModelViewItem> loaded(tileOf(tile->modelId));
    CsIedModelRecord *stored = loaded->iedRecord;
    QCOMPARE(stored->aiPoints.size(), 64);
    auto *ua = static_cast<CsPointAiModelRecord *>(stored->aiPoints.at(0));
    QCOMPARE(ua->ChannelName, QStringLiteral("Ua"));
    QCOMPARE(ua->IedRegNum, 256);
    QCOMPARE(ua->IedType, 3);
    QCOMPARE(ua->EngFactor, voltageScale);
    QCOMPARE(ua->IsHex, 1);
    // The two checks enclose the end of the filled points: with 22 lines, index 21 still has a
    // name and index 22 is untouched. IsHex serves as the mark, since filling a point sets it to 1
    // and a new record has 0.
    auto *last = static_cast<CsPointAiModelRecord *>(stored->aiPoints.at(aiLines - 1));
    QVERIFY(!last->ChannelName.isEmpty());
    QCOMPARE(static_cast<CsPointAiModelRecord *>(stored->aiPoints.at(aiLines))->IsHex, 0);
    // The third input, index 2, tests bit 2 of its register: 1 shifted left by 2 is 0x0004.
    auto *di = static_cast<CsPointDiModelRecord *>(stored->diPoints.at(2));
    QCOMPARE(di->ChannelName, QStringLiteral("DI3"));
    QCOMPARE(di->IedMask, QStringLiteral("0x0004"));
    auto *doPoint = static_cast<CsPointDoModelRecord *>(stored->doPoints.at(1));
    QCOMPARE(doPoint->IedStartAddr, QStringLiteral("0x0301"));
    // 65280 is 0xFF00.
    QCOMPARE(doPoint->IedOnData, 65280);
    auto *acc = static_cast<CsPointAccModelRecord *>(stored->accPoints.at(3));
    QCOMPARE(acc->ChannelName, QStringLiteral("EQ-"));
    QCOMPARE(acc->IedRegNum, 1030);

    // Setup rows in ascending register order, from the register map.
    int named = 0;
    for (int i = 0; i < stored->setupRows.size(); ++i)
        if (!setupRow(stored->setupRows, i)->RegName.isEmpty())
            ++named;
    QCOMPARE(named, setupRows);
    QCOMPARE(setupRow(stored->setupRows, 0)->RegName, QStringLiteral("R1"));
    QCOMPARE(setupRow(stored->setupRows, 0)->IedRegNum, 100);
    QCOMPARE(setupRow(stored->setupRows, 0)->IedRegValue, 0x5AA5);
    QCOMPARE(setupRow(stored->setupRows, 0)->IedFuncCode, 1);
    // Strictly greater, so a register listed twice fails here as well as one out of order.
    for (int i = 1; i < setupRows; ++i)
        QVERIFY(setupRow(stored->setupRows, i)->IedRegNum > setupRow(stored->setupRows, i - 1)->IedRegNum);
}

// A new power meter reads the same registers as the delivered model of its
// kind, the second register of every 32-bit value included, so that its scan
// lists fit the RTU's register groups as that model's do, and the delivered
// model carries the configuration a new one takes; the Persian
// definitions give the same points as the English ones.
void TestLibraryNewModel::meterPointsAsDeliveredModel_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("delivered");
    QTest::addColumn<QString>("kind");
    QTest::newRow("PM1") << 28 << 30 << QStringLiteral("PM1");
    QTest::newRow("PM2") << 29 << 31 << QStringLiteral("PM2");
    QTest::newRow("PM3") << 32 << 32 << QStringLiteral("PM3");
}

void TestLibraryNewModel::meterPointsAsDeliveredModel()
{
    QFETCH(int, element);
    QFETCH(int, delivered);
    QFETCH(QString, kind);
    std::unique_ptr<GModelViewItem> tile(GNewModel::create(2, element));
    QVERIFY(tile);
    // The new model is read back from the database too, so both sides have been through the same
    // loading code and the comparison shows differences of content alone.
    std::unique_ptr<GModelViewItem> made(tileOf(tile->modelId));
    std::unique_ptr<GModelViewItem> shipped(tileOf(delivered));
    const CsIedModelRecord &m = *made->iedRecord;
    const CsIedModelRecord &d = *shipped->iedRecord;

    QCOMPARE(pointRows<CsPointAiModelRecord>(m.aiPoints), pointRows<CsPointAiModelRecord>(d.aiPoints));
    QCOMPARE(pointRows<CsPointDiModelRecord>(m.diPoints), pointRows<CsPointDiModelRecord>(d.diPoints));
    QCOMPARE(pointRows<CsPointAccModelRecord>(m.accPoints), pointRows<CsPointAccModelRecord>(d.accPoints));
    // Its configuration values, and the setup rows of its register map.
    QCOMPARE(d.ConfigParam2, m.ConfigParam2);
    QCOMPARE(d.ConfigParam3, m.ConfigParam3);
    QCOMPARE(d.ConfigParam5, m.ConfigParam5);
    QCOMPARE(d.ConfigParam4, m.ConfigParam4);
    QCOMPARE(d.ConfigChsParam4, m.ConfigChsParam4);

    // Points are read from the definitions of the current language, so a line changed in one file
    // has to be changed in the other. The digital outputs, which the point comparison above leaves
    // out, are covered here.
    for (const char *suffix : {"Ai", "Di", "Do", "Acc"}) {
        const QString section = QStringLiteral("cs%1DeviceConfig_%2").arg(kind, QLatin1String(suffix));
        QList<QStringList> english, persian;
        QVERIFY(readConfSection(QStringLiteral("init/csConfiguration_en.conf"), section, english));
        QVERIFY(readConfSection(QStringLiteral("init/csConfiguration_fa.conf"), section, persian));
        QCOMPARE(persian, english);
    }
}

// Without the power-meter sections the model keeps the record's defaults and
// takes its setup rows from the register map alone.
void TestLibraryNewModel::powerMeterWithoutSections()
{
    const QByteArray conf = m_session->installation().readFile(QStringLiteral("init/csConfiguration_en.conf"));
    // The leading line break ties the match to the start of a line, and the closing bracket keeps
    // out longer names such as csPM1DeviceConfig_Ai. Everything from there to the end of the file
    // is dropped. A miss gives -1, which the next check stops before the file is overwritten.
    const int cut = conf.indexOf("\n[csPM1DeviceConfig]");
    QVERIFY(cut > 0);
    QVERIFY(m_session->installation().writeFile(QStringLiteral("init/csConfiguration_en.conf"), conf.left(cut)));
    QStringList told;
    setNoticeHandler([&told](NoticeKind, const QString &text, const QString &) { told << text; });
    std::unique_ptr<GModelViewItem> tile(GNewModel::create(2, 28));
    // The handler holds a reference to the local list, and a failing check returns from the test
    // at once, so it is removed before the first check.
    setNoticeHandler(nullptr);
    QVERIFY(tile);
    // The user hears once which file lacks the meter's sections.
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("csConfiguration_en.conf"))
                     && told.first().contains(QStringLiteral("[csPM1DeviceConfig]")),
             qPrintable(told.first()));
    QVERIFY(tile->iedRecord->ConfigParam2.isEmpty());
    QVERIFY(tile->iedRecord->ConfigParam3.isEmpty());
    QVERIFY(tile->iedRecord->ConfigParam5.isEmpty());
    std::unique_ptr<GModelViewItem> loaded(tileOf(tile->modelId));
    QCOMPARE(loaded->iedRecord->aiPoints.size(), 64);
    QCOMPARE(loaded->iedRecord->diPoints.size(), 128);
    QCOMPARE(loaded->iedRecord->doPoints.size(), 128);
    QCOMPARE(loaded->iedRecord->accPoints.size(), 64);
    // The points exist in full number but no definition line has filled them, so the first still
    // has the record's own IsHex of 0.
    QCOMPARE(static_cast<CsPointAiModelRecord *>(loaded->iedRecord->aiPoints.at(0))->IsHex, 0);
}

void TestLibraryNewModel::setupRowsFromRegisterMap_data()
{
    QTest::addColumn<int>("registers");
    QTest::addColumn<int>("named");
    QTest::newRow("two blocks") << 5 << 5;
    QTest::newRow("more registers than rows") << 150 << 120;
}

void TestLibraryNewModel::setupRowsFromRegisterMap()
{
    QFETCH(int, registers);
    QFETCH(int, named);
    // Maps the first address of a block to the values of its consecutive registers. QMap iterates
    // by ascending key, so the block at 100 comes before the one at 200 although it is inserted
    // later.
    QMap<int, QVector<int>> map;
    if (registers == 5) {
        map.insert(200, {4, 5});
        map.insert(100, {1, 2, 3});
    } else {
        // 150 registers make five blocks of 30, starting at 1000, 2000 and so on to 5000. The 120
        // rows take the first four blocks, and the fifth finds no room.
        for (int block = 0; block < registers / 30; ++block) {
            QVector<int> values;
            for (int j = 0; j < 30; ++j)
                values << block * 30 + j;
            map.insert(1000 * (block + 1), values);
        }
    }
    QList<CsPoint *> rows = makeSetupRows(120);
    GNewModel::fillSetupRows(rows, map);
    int count = 0;
    for (int i = 0; i < rows.size(); ++i)
        if (!setupRow(rows, i)->RegName.isEmpty())
            ++count;
    QCOMPARE(count, named);
    if (registers == 5) {
        // Block 100 holds three values and block 200 two, so the addresses run 100, 101, 102, 200,
        // 201. The names R1 to R5 count on across the gap, and the values were chosen to equal the
        // row number.
        const int addresses[] = {100, 101, 102, 200, 201};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(setupRow(rows, i)->RegName, QStringLiteral("R%1").arg(i + 1));
            QCOMPARE(setupRow(rows, i)->IedRegNum, addresses[i]);
            QCOMPARE(setupRow(rows, i)->IedRegValue, i + 1);
            QCOMPARE(setupRow(rows, i)->IedFuncCode, 1);
            QCOMPARE(setupRow(rows, i)->IsHex, 1);
            QCOMPARE(setupRow(rows, i)->IsHexV, 1);
        }
    } else {
        // The last row, index 119, is the thirtieth register of the fourth block: 4000 + 29.
        QCOMPARE(setupRow(rows, 119)->IedRegNum, 4029);
    }
    qDeleteAll(rows);
}

void TestLibraryNewModel::pointLinesFillPointsInOrder_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("filled");
    QTest::newRow("three lines") << 3 << 3;
    // Lines beyond the 64 points are ignored; the list is not made longer for them.
    QTest::newRow("more lines than points") << 70 << 64;
}

void TestLibraryNewModel::pointLinesFillPointsInOrder()
{
    QFETCH(int, lines);
    QFETCH(int, filled);
    QList<CsPoint *> points;
    for (int i = 0; i < 64; ++i)
        points << new CsPointAiModelRecord;
    QList<QStringList> section;
    for (int k = 0; k < lines; ++k)
        section << QStringList{QStringLiteral("U%1").arg(k), QStringLiteral("%1, 3 ,1,0,0.5").arg(300 + k), QString()};
    GNewModel::fillPoints(points, QStringLiteral("Ai"), section);
    for (int k = 0; k < 64; ++k) {
        auto *p = static_cast<CsPointAiModelRecord *>(points.at(k));
        if (k < filled) {
            QCOMPARE(p->ChannelName, QStringLiteral("U%1").arg(k));
            QCOMPARE(p->IedRegNum, 300 + k);
            QCOMPARE(p->IedType, 3);
            QCOMPARE(p->EngFactor, 0.5);
            QCOMPARE(p->EngOffset, 0.0);   // not in the line
            QCOMPARE(p->IsHex, 1);
        } else {
            QCOMPARE(p->IsHex, 0);
        }
    }
    qDeleteAll(points);
}

void TestLibraryNewModel::refusedWriteLeavesNoModel()
{
    // The trigger lets the other inserts of a new model through and fails those of the accumulator
    // points. The unchanged row counts thus show that everything is taken back, not just the part
    // that failed.
    QVERIFY(Db::refuseInserts(QStringLiteral("CsPointAccModel")));
    const QList<int> before = Db::libraryCounts();
    QVERIFY(!GNewModel::create(2, 28));
    // Begins as Done, so the NotDone expected below must have been set by create. The second call
    // uses a protection device, whose points include accumulators as well.
    GGlobal::ChangeOutcome outcome = GGlobal::ChangeOutcome::Done;
    QVERIFY(!GNewModel::create(3, 30, nullptr, &outcome));
    QCOMPARE(outcome, GGlobal::ChangeOutcome::NotDone);
    QCOMPARE(Db::libraryCounts(), before);
    // The library's Add tells it, and shows no tile.
    GModelView library;
    ModalCloser closer;
    library.addModel(2, 28);
    QCOMPARE(closer.texts, QStringList{QStringLiteral("The model could not be created in the database.")});
    QVERIFY(library.items().isEmpty());
    QCOMPARE(Db::libraryCounts(), before);
}

// Supplies main with the application object that the GModelView widgets of these tests need. The
// moc include after it is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestLibraryNewModel)
#include "tst_library_newmodel.moc"
