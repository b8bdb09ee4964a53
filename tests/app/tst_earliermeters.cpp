// Power meters that the build of def8637 wrote back after reading them in an
// earlier order: their values in today's rows, marked "2" (today's mark of
// PM1 and PM3), and the setup registers they had been read with, which write
// the meter's slave address (PM1 4107, PM3 12288) and a stored clock (PM3
// 12308-12313). Brought in through the database at start, an exchange file
// and library files, every meter's setup registers are the plan its values
// give, and no image writes an address or a clock.
//
// data/build-def8637/ holds what that build wrote: make_meters.cpp, run as a
// test of a def8637 checkout on the meter rows of dcc6044's seed (git show
// dcc6044:data/database/seed.sql), read them as library models, changed each
// in the property panel, placed meters from them in a project (one PM2 saved
// by the meter dialog with its Current Input at 1 A beside a CT Secondary
// Current of 5 A) and saved; it wrote the rows the build stored (meters.sql),
// the project's exchange file (project.db) and the models' library files
// (library-PM1.db, library-PM2.db, library-PM3.db). make_meters.cpp opens
// with the commands that run it.
//
// The same build saved an empty cell of the meter dialog as an empty value
// in its "@"-joined list: the incomplete meters here are those files' PM1 and
// PM3 with one value emptied so, or left out.
#include "../project/projectfixture.h"

#include "ddm.h"
#include "gimagesource.h"
#include "gmainwindow.h"
#include "gpmlayout.h"
#include "gprotocolrows.h"
#include "gtextdirection.h"
#include "iedwritetable.h"
#include "writtenregisters.h"

#include <QtTest>

#include <memory>

namespace {

const QString kData = TestInstallation::sourceDir() + QStringLiteral("/tests/app/data/build-def8637/");

// The meter's slave address and clock registers, which no configuration writes.
const QList<int> kAddressAndClock{4107, 8193, 8208, 8209, 8210, 8211, 8212, 8213,
                                  12288, 12308, 12309, 12310, 12311, 12312, 12313};

// Where a linked-IED block of the image keeps its setup write table.
constexpr int kWriteTableAt = 275;

// The values that build stored for PM1 and PM3, in today's rows.
const QString kPm1Values = QStringLiteral("Kolbrin PM1@1@2@0@1.0@1.0@0@1@100.0@15@1000@80@5@1000");
const QString kPm3Values = QStringLiteral("5@5@400@400@2@0@1@0@50@15@1@1000@1000@80@5");

// The values with the one at position emptied; -1 leaves the last one out.
QString withGap(const QString &values, int position)
{
    QStringList list = values.split(QLatin1Char('@'));
    if (position < 0)
        list.removeLast();
    else
        list[position].clear();
    return list.join(QLatin1Char('@'));
}

// The text with the first occurrence of from after marker replaced by to.
QByteArray replacedAfter(QByteArray text, const QByteArray &marker, const QByteArray &from, const QByteArray &to)
{
    const qsizetype at = text.indexOf(from, text.indexOf(marker));
    return at < 0 ? QByteArray() : text.replace(at, from.size(), to);
}

// A meter kind's setting names, by position, from the shipped definitions.
QString settingName(const QString &kind, int position)
{
    return readProtocolSection(gLanguageManager->getConfFile(GLanguageManager::ConfigurationConf),
                               QStringLiteral("cs%1DeviceConfig").arg(kind))
            .rows.value(position)
            .name;
}

QString value(const QString &statement)
{
    QSqlQuery query(*gGlobal->database);
    return query.exec(statement) && query.next() ? query.value(0).toString() : QStringLiteral("(none)");
}

bool exec(const QString &statement)
{
    QSqlQuery query(*gGlobal->database);
    return query.exec(statement);
}

// A record's setup registers are the plan of its values, and the plan writes
// no address or clock; what names the record in a failure.
template <class R>
void checkSetupIsThePlan(const R &record, const QString &what)
{
    QString names;
    QString numbers;
    QCOMPARE(GPmLayout::setupTexts(record.ConnectionType, record.ConfigParam2, record.ConfigParam3,
                                   record.ConfigParam5, names, numbers),
             0);
    QVERIFY2(record.ConfigParam4 == names && record.ConfigChsParam4 == numbers, qPrintable(what));
    QCOMPARE(record.ConfigLayout, GPmLayout::current(record.ConnectionType));
    for (int reg : writtenRegisters(numbers))
        QVERIFY2(!kAddressAndClock.contains(reg), qPrintable(QStringLiteral("%1: %2").arg(what).arg(reg)));
}

// The AI scale factor of a stored point of a device, by channel name.
double deviceFactor(int device, const QString &channel)
{
    return value(QStringLiteral("select EngFactor from CsPointAi where DeviceId = %1 and ChannelName = '%2'")
                         .arg(device)
                         .arg(channel))
            .toDouble();
}

} // namespace

class TestEarlierMeters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void databaseAtStart();
    void exchangeFileImported();
    void libraryFilesImported();
    void incompleteMetersRefused_data();
    void incompleteMetersRefused();
    void metersMadeTodayKeepThePlan();

private:
    // The rows that build stored (meters.sql) in place of the seeded meter models.
    void storeEarlierRows();
    // Why the image of the window's project is refused; empty when it is built.
    static QString imageRefusal(GGraphView *view);
    // The image of the window's open project; the registers of the setup
    // write table of each of its linked IEDs.
    QList<QList<int>> imageWrites(GGraphView *view, int ieds);
    // A project of meters placed from the models, open in the window.
    GGraphView *placeMeters(const QList<int> &models);
    QString log() const
    {
        return QString::fromUtf8(m_session->installation().readFile(QStringLiteral("log/Zandrel.log")));
    }

    std::unique_ptr<ProjectSession> m_session;
    GMainWindow *m_window = nullptr;
    int m_group = 0;
};

void TestEarlierMeters::init()
{
    m_session = std::make_unique<ProjectSession>();
    QVERIFY(m_session->isOpen());
    QVERIFY(gGlobal->loadSystemParam());
    qApp->setQuitOnLastWindowClosed(false);
    m_window = new GMainWindow;
    gMainWindow = m_window;
    m_group = Sample::createGroup(QStringLiteral("Earlier meters"));
    QVERIFY(m_group > 0);
}

void TestEarlierMeters::cleanup()
{
    delete m_window;
    m_window = nullptr;
    gMainWindow = nullptr;
    m_session.reset();
}

QList<QList<int>> TestEarlierMeters::imageWrites(GGraphView *view, int ieds)
{
    DdmSource source;
    QString why;
    if (!gatherImageSource(view, &source, &why))
        return {{-1}};
    DDM ddm(source);
    if (!ddm.build()) {
        qWarning().noquote() << ddm.errorText();
        return {{-2}};
    }
    QList<QList<int>> writes;
    for (int k = 0; k < ieds; ++k) {
        const int at = DDM::kIedBlockBase + DDM::kIedBlockSize * k + kWriteTableAt;
        writes << writtenRegisters(reinterpret_cast<const quint8 *>(ddm.image().constData()) + at, 255);
    }
    return writes;
}

GGraphView *TestEarlierMeters::placeMeters(const QList<int> &models)
{
    const int project = Sample::createProject(m_group, QStringLiteral("Placed %1").arg(models.first()));
    GOpenProject::open(project);
    Sample::Layout layout;
    layout.ieds = 0;
    layout.meters = 0;
    std::unique_ptr<GGraphView> view(Sample::buildDiagram(layout));
    GRtuDevice *rack = view->rtu();
    for (int i = 0; i < models.size(); ++i) {
        const QString kind = value(QStringLiteral("select ConnectionType from CsElement, CsModel where "
                                                  "CsModel.DeviceId = CsElement.Id and CsModel.Id = %1")
                                           .arg(models.at(i)));
        CsIedModelRecord model(kind);
        model.Category = QStringLiteral("6");
        if (!model.load(models.at(i), *gGlobal->query) || !model.loadPoints(*gGlobal->query))
            return nullptr;
        auto *meter = new GPMDevice(model);
        meter->getRecord()->Address = i + 1;
        view->graph->items.append(meter);
        rack->setPowerMeterAt(i, -1, meter);
    }
    if (!Sample::saveThroughDevices(view.get()) || !m_window->openProject(project))
        return nullptr;
    return m_window->activeView();
}

// Started on a database that holds them, the program makes every meter's
// setup registers again from its values, in one change, and logs each
// record by name with what was made again: PM1 and PM3 their setup
// registers (and the scale factors the earlier rule had left), PM2 its values
// too, and the PM2 whose two current rows disagreed keeps the CT Secondary
// Current it sent to the meter, its current and power factors following it.
// A second start finds nothing to do; meters placed from the library then
// write no address or clock.
void TestEarlierMeters::storeEarlierRows()
{
    QVERIFY(exec(QStringLiteral("delete from CsModel where Id in (30, 31, 32)")));
    for (const char *table : {"CsPointAiModel", "CsPointAccModel"})
        QVERIFY(exec(QStringLiteral("delete from %1 where ModelId in (30, 31, 32)").arg(QLatin1String(table))));
    QFile rows(kData + QStringLiteral("meters.sql"));
    QVERIFY(rows.open(QIODevice::ReadOnly));
    for (const QByteArray &line : rows.readAll().split('\n')) {
        if (line.startsWith("INSERT"))
            QVERIFY2(exec(QString::fromUtf8(line)), line.left(80).constData());
    }
}

QString TestEarlierMeters::imageRefusal(GGraphView *view)
{
    DdmSource source;
    QString why;
    if (!gatherImageSource(view, &source, &why))
        return why;
    DDM ddm(source);
    return ddm.build() ? QString() : ddm.errorText();
}

void TestEarlierMeters::databaseAtStart()
{
    storeEarlierRows();
    // As that build left them: PM1 and PM3 under today's mark, with the
    // setup registers that write the meter's address.
    QCOMPARE(value(QStringLiteral("select ConfigChsParam2 from CsDevice where Id = 3")), QStringLiteral("2"));
    QVERIFY(writtenRegisters(value(QStringLiteral("select ConfigChsParam4 from CsDevice where Id = 3")))
                .contains(4107));
    QVERIFY(writtenRegisters(value(QStringLiteral("select ConfigChsParam4 from CsDevice where Id = 5")))
                .contains(12308));
    const double earlierCurrent = deviceFactor(7, QStringLiteral("Ia"));
    const double earlierPower = deviceFactor(7, QStringLiteral("P"));

    QString reason;
    QVERIFY2(GPmLayout::convertDatabase(*gGlobal->query, &reason), qPrintable(reason));
    for (int id : {30, 31, 32}) {
        CsIedModelRecord model(value(QStringLiteral("select ConnectionType from CsElement, CsModel where "
                                                    "CsModel.DeviceId = CsElement.Id and CsModel.Id = %1")
                                             .arg(id)));
        QVERIFY(model.load(id, *gGlobal->query));
        checkSetupIsThePlan(model, model.Name);
    }
    for (int id = 3; id <= 7; ++id) {
        CsIedDeviceRecord device;
        QVERIFY(device.load(id, *gGlobal->query));
        checkSetupIsThePlan(device, device.Name);
    }
    // The PM2 whose rows agreed and the one whose rows disagreed now read
    // alike: both were sent 5 A.
    QCOMPARE(value(QStringLiteral("select ConfigParam2 from CsDevice where Id = 7")),
             value(QStringLiteral("select ConfigParam2 from CsDevice where Id = 4")));
    QCOMPARE(deviceFactor(7, QStringLiteral("Ia")), deviceFactor(4, QStringLiteral("Ia")));
    QCOMPARE(deviceFactor(7, QStringLiteral("P")), deviceFactor(4, QStringLiteral("P")));
    QVERIFY(deviceFactor(7, QStringLiteral("Ia")) != earlierCurrent);
    QVERIFY(deviceFactor(7, QStringLiteral("P")) != earlierPower);

    const QString told = log();
    const QString setup = QStringLiteral("its setup registers made again from its configuration values");
    const QStringList expected{
            QStringLiteral("The power meter library model \"Kolbrin PM1\" (id 30) was brought to today's layout: ")
                    + setup + QStringLiteral(" (registers no longer written: 4107)"),
            QStringLiteral("The power meter project device \"Feeder 1 PM1\" (id 3) of the project \"Feeder meters\" "
                           "(id 1) was brought to today's layout: ")
                    + setup + QStringLiteral(" (registers no longer written: 4107); the scale factors of "),
            QStringLiteral("The power meter project device \"Feeder 3 PM3\" (id 5) of the project \"Feeder meters\" "
                           "(id 1) was brought to today's layout: ")
                    + setup
                    + QStringLiteral(" (registers no longer written: 12288, 12308, 12309, 12310, 12311, 12312, "
                                     "12313)"),
            QStringLiteral("The power meter project device \"Feeder 2 PM2\" (id 4) of the project \"Feeder meters\" "
                           "(id 1) was brought to today's layout: its configuration values moved to today's rows; ")
                    + setup + QStringLiteral(" (registers no longer written: 8193, 8208,"),
            QStringLiteral("The power meter project device \"Feeder 5 PM2\" (id 7) of the project \"Feeder meters\" "
                           "(id 1) was brought to today's layout: its configuration values moved to today's rows; "
                           "the scale factors of 8 of its points set again from its configuration values; its "
                           "Current Input (1 A) and its CT Secondary Current (5 A) disagreed: the CT Secondary "
                           "Current the meter was sent, 5 A, is kept, and the scale factors of its current and "
                           "power points changed with it."),
            QStringLiteral("8 power meters of an earlier layout were brought to today's layout."),
    };
    for (const QString &line : expected)
        QVERIFY2(told.contains(line), qPrintable(line + QStringLiteral("\n--- log:\n") + told));
    QVERIFY(!told.contains(QLatin1String("Current Input (5 A)")));   // the PM2 whose rows agreed

    QVERIFY(GPmLayout::convertDatabase(*gGlobal->query, &reason));
    QCOMPARE(log(), told);

    GGraphView *view = placeMeters({30, 31, 32});
    QVERIFY(view);
    const QList<QList<int>> writes = imageWrites(view, 3);
    for (int k = 0; k < 3; ++k) {
        QVERIFY2(!writes.at(k).isEmpty() && writes.at(k).first() >= 0, qPrintable(QString::number(k)));
        for (int reg : kAddressAndClock)
            QVERIFY2(!writes.at(k).contains(reg), qPrintable(QStringLiteral("IED %1: %2").arg(k + 1).arg(reg)));
    }
}

// The project's exchange file, brought in and opened: its meters are read
// with the setup registers of their values, the image of the project writes
// exactly those, and no address or clock.
void TestEarlierMeters::exchangeFileImported()
{
    int project = 0;
    QCOMPARE(gGlobal->importProject(kData + QStringLiteral("project.db"), &project, m_group), 0);
    const QString stored = value(QStringLiteral("select ConfigChsParam4 from CsDevice where ProjectId = %1 and "
                                                "Name = 'Feeder 3 PM3'")
                                     .arg(project));
    QVERIFY(writtenRegisters(stored).contains(12288));
    QVERIFY(m_window->openProject(project));
    GRtuDevice *rack = m_window->activeView()->rtu();
    QList<QList<int>> planned;
    for (GIedDevice *meter : std::as_const(rack->ieds)) {
        if (!meter)
            break;
        const CsIedDeviceRecord &record = *meter->getRecord();
        checkSetupIsThePlan(record, record.Name);
        planned << writtenRegisters(record.ConfigChsParam4);
    }
    QCOMPARE(planned.size(), 5);
    QCOMPARE(imageWrites(m_window->activeView(), 5), planned);
    QVERIFY(log().contains(QLatin1String("\"Feeder 1 PM1\"")));
    QVERIFY(log().contains(QLatin1String("was brought to today's layout when it was read: its setup registers made "
                                         "again from its configuration values (registers no longer written: 4107)")));
}

// The models' library files, brought in: each model reads with the setup
// registers of its values, and meters placed from them write no address or
// clock.
void TestEarlierMeters::libraryFilesImported()
{
    QList<int> models;
    for (const char *kind : {"PM1", "PM2", "PM3"}) {
        int manu = 0;
        int model = 0;
        const QString file = kData + QStringLiteral("library-%1.db").arg(QLatin1String(kind));
        QCOMPARE(gGlobal->importLibrary(file, &manu, &model), 0);
        CsIedModelRecord record{QLatin1String(kind)};
        QVERIFY(record.load(model, *gGlobal->query));
        checkSetupIsThePlan(record, record.Name);
        models << model;
    }
    GGraphView *view = placeMeters(models);
    QVERIFY(view);
    const QList<QList<int>> writes = imageWrites(view, 3);
    for (int k = 0; k < 3; ++k) {
        QVERIFY2(!writes.at(k).isEmpty() && writes.at(k).first() >= 0, qPrintable(QString::number(k)));
        for (int reg : kAddressAndClock)
            QVERIFY2(!writes.at(k).contains(reg), qPrintable(QStringLiteral("IED %1: %2").arg(k + 1).arg(reg)));
    }
}

void TestEarlierMeters::incompleteMetersRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("position");   // of the value emptied; -1: the last one left out
    for (const char *path : {"database at start", "exchange file", "library file"}) {
        for (const auto &[kind, position] : {std::pair{"PM1", 2}, std::pair{"PM1", -1}, std::pair{"PM3", 4},
                                             std::pair{"PM3", -1}}) {
            QTest::addRow("%s, %s, %s", path, kind, position < 0 ? "one value too few" : "one value empty")
                    << QString::fromLatin1(path) << QString::fromLatin1(kind) << position;
        }
    }
}

// A PM1 or PM3 that build saved with one empty value, or one value too few,
// under today's mark keeps the setup registers it had read, which write the
// meter's address and a clock: its values give no plan. Brought in through
// the database at start, an exchange file or a library file, it is logged
// once by name with the setting that has no value, and the image build
// refuses it, naming the meter and that setting, so that no write table of
// an image holds its setup registers.
void TestEarlierMeters::incompleteMetersRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, kind);
    QFETCH(int, position);
    const bool pm1 = kind == QLatin1String("PM1");
    const QString values = pm1 ? kPm1Values : kPm3Values;
    const QByteArray gapped = withGap(values, position).toUtf8();
    const QString setting = settingName(kind, position >= 0 ? position : int(values.count(QLatin1Char('@'))));
    QVERIFY(!setting.isEmpty());

    QString meter = pm1 ? QStringLiteral("Feeder 1 PM1") : QStringLiteral("Feeder 3 PM3");
    QString logged;   // the record whose reading tells it
    GGraphView *view = nullptr;
    QString reason;
    if (path == QLatin1String("database at start")) {
        // A meter placed in a project and saved, whose row then holds what
        // that build stored for it, the value emptied: its values under
        // today's mark and the setup registers it had read.
        storeEarlierRows();
        const int earlier = pm1 ? 3 : 5;
        QVERIFY(writtenRegisters(value(QStringLiteral("select ConfigChsParam4 from CsDevice where Id = %1")
                                               .arg(earlier)))
                        .contains(pm1 ? 4107 : 12288));
        view = placeMeters({pm1 ? 30 : 32});
        QVERIFY(view);
        const int project = gGlobal->currentProjectId;
        const int id = value(QStringLiteral("select Id from CsDevice where ProjectId = %1 and ConnectionType = '%2'")
                                     .arg(project)
                                     .arg(kind))
                               .toInt();
        meter = value(QStringLiteral("select Name from CsDevice where Id = %1").arg(id));
        QVERIFY(exec(QStringLiteral("update CsDevice set ConfigParam2 = '%1', ConfigChsParam2 = '2', "
                                    "ConfigParam4 = (select ConfigParam4 from CsDevice where Id = %2), "
                                    "ConfigChsParam4 = (select ConfigChsParam4 from CsDevice where Id = %2) "
                                    "where Id = %3")
                             .arg(QString::fromUtf8(gapped))
                             .arg(earlier)
                             .arg(id)));
        QVERIFY2(GPmLayout::convertDatabase(*gGlobal->query, &reason), qPrintable(reason));
        QVERIFY(GPmLayout::convertDatabase(*gGlobal->query, &reason));
        logged = QStringLiteral("project device \"%1\" (id %2)").arg(meter).arg(id);
        QVERIFY(m_window->openProject(project));
        view = m_window->activeView();
    } else {
        const bool exchange = path == QLatin1String("exchange file");
        // The rows that build stored stand beside: what is brought in takes
        // new ids.
        storeEarlierRows();
        QFile file(kData + (exchange ? QStringLiteral("project.db") : QStringLiteral("library-%1.db").arg(kind)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = replacedAfter(file.readAll(), exchange ? meter.toUtf8() : QByteArray(),
                                              '\a' + values.toUtf8() + '\a', '\a' + gapped + '\a');
        QVERIFY(!text.isEmpty());
        const QString copy = m_session->installation().filePath(QStringLiteral("tmp/incomplete.db"));
        QVERIFY(m_session->installation().writeFile(QStringLiteral("tmp/incomplete.db"), text));
        if (exchange) {
            int project = 0;
            QCOMPARE(gGlobal->importProject(copy, &project, m_group), 0);
            const int id = value(QStringLiteral("select Id from CsDevice where ProjectId = %1 and Name = '%2'")
                                         .arg(project)
                                         .arg(meter))
                                   .toInt();
            logged = QStringLiteral("project device \"%1\" (id %2)").arg(meter).arg(id);
            QVERIFY(m_window->openProject(project));
            view = m_window->activeView();
        } else {
            int manu = 0;
            int model = 0;
            QCOMPARE(gGlobal->importLibrary(copy, &manu, &model), 0);
            meter = value(QStringLiteral("select Name from CsModel where Id = %1").arg(model));
            logged = QStringLiteral("library model \"%1\" (id %2)").arg(meter).arg(model);
            view = placeMeters({model});
        }
    }
    QVERIFY(view);

    const QString line = QStringLiteral("The power meter %1 has an incomplete configuration: its setting \"%2\" has "
                                        "no value.")
                                 .arg(logged, setting);
    QCOMPARE(int(log().count(line)), 1);
    const QString refusal = imageRefusal(view);
    QVERIFY2(refusal.contains(QStringLiteral("The configuration of the power meter \"%1\" is incomplete: its setting "
                                             "\"%2\" has no value")
                                      .arg(isolated(meter), isolated(setting))),
             qPrintable(refusal));
    QVERIFY(refusal.contains(QLatin1String("\"Configuration\" page of the power meter's dialog")));
}

// Meters this program makes keep the setup registers their values give, so
// that nothing takes them for an earlier layout: the largest project, built
// as the benchmarks build it (models copied with all the points a model
// holds, meters placed from them, addresses set, the window's save), and its
// copy through an export and an import. A start then converts and logs
// nothing.
void TestEarlierMeters::metersMadeTodayKeepThePlan()
{
    const int project = Sample::buildProject(m_group, QStringLiteral("Largest"), Sample::largest());
    QVERIFY(project > 0);
    QCOMPARE(gGlobal->exportProject(QString(), project), 0);
    int copy = 0;
    QCOMPARE(gGlobal->importProject(QString(), &copy, m_group), 0);

    QSqlQuery query(*gGlobal->database);
    QVERIFY(query.exec(QStringLiteral("select Name, ConnectionType, ConfigParam2, ConfigParam3, ConfigParam5, "
                                      "ConfigParam4, ConfigChsParam4 from CsDevice where ProjectId in (%1, %2) "
                                      "and ConnectionType in ('PM1', 'PM2', 'PM3')")
                               .arg(project)
                               .arg(copy)));
    int meters = 0;
    while (query.next()) {
        QString names;
        QString numbers;
        QCOMPARE(GPmLayout::setupTexts(query.value(1).toString(), query.value(2).toString(),
                                       query.value(3).toString(), query.value(4).toString(), names, numbers),
                 0);
        QVERIFY2(query.value(5).toString() == names && query.value(6).toString() == numbers,
                 qPrintable(query.value(0).toString()));
        ++meters;
    }
    QCOMPARE(meters, 2 * Sample::largest().meters);
    const QString before = log();
    QString reason;
    QVERIFY2(GPmLayout::convertDatabase(*gGlobal->query, &reason), qPrintable(reason));
    QCOMPARE(log(), before);

    // A meter of today's layout stored without setup registers, as the
    // benchmarks' projects were before, is given them and told so, never as
    // one of an earlier layout.
    const int id = value(QStringLiteral("select min(Id) from CsDevice where ProjectId = %1 and ConnectionType = 'PM1'")
                                 .arg(copy))
                           .toInt();
    QVERIFY(exec(QStringLiteral("update CsDevice set ConfigParam4 = '', ConfigChsParam4 = '' where Id = %1").arg(id)));
    QVERIFY2(GPmLayout::convertDatabase(*gGlobal->query, &reason), qPrintable(reason));
    const QString told = log().mid(before.size());
    QVERIFY2(told.contains(QStringLiteral("(id %1) of the project \"Largest\" (id %2) had no setup registers: its setup "
                                          "registers, which it did not have, made from its configuration values")
                                   .arg(id)
                                   .arg(copy)),
             qPrintable(told));
    QVERIFY(told.contains(QLatin1String("1 power meters without setup registers were given those of their "
                                        "configuration values.")));
    QVERIFY(!told.contains(QLatin1String("earlier layout")));
    QVERIFY(GPmLayout::convertDatabase(*gGlobal->query, &reason));
    QCOMPARE(log().size(), before.size() + told.size());
}

QTEST_MAIN(TestEarlierMeters)
#include "tst_earliermeters.moc"
