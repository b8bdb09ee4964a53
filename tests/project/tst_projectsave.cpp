// The project loader and saver: a diagram saved and loaded again is the same
// diagram; the IED address check; the progress; deleted devices; and a save
// that the database refuses, which changes nothing, not even the version.
#include "delayproxy.h"
#include "gchangenotice.h"
#include "gdbmanager.h"
#include "gdiagramservices.h"
#include "gexchangefile.h"
#include "filesizelimit.h"
#include "gmanucombobox.h"
#include "gmodelframe.h"
#include "gmodelview.h"
#include "gmodelviewitem.h"
#include "gprogressdlg.h"
#include "gprojectframe.h"
#include "gprojectview.h"
#include "gprojectviewitem.h"
#include "gsqllog.h"
#include "lateness.h"
#include "modalcloser.h"
#include "projectfixture.h"
#include "testsql.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QScopeGuard>
#include <QProgressBar>
#include <QtTest>

#include <memory>

namespace {

class Services : public GDiagramServices
{
public:
    GGraphView *view = nullptr;
    QList<bool> saveEnabled;
    GGraphView *activeView() override { return view; }
    void setSaveEnabled(bool enabled) override { saveEnabled << enabled; }
};

bool exec(const QString &statement)
{
    QSqlQuery query(*gGlobal->database);
    return query.exec(testSql(statement, *gGlobal->database));
}

int count(const QString &tableAndCondition)
{
    QSqlQuery query(*gGlobal->database);
    if (!query.exec(QLatin1String("select count(*) from ") + tableAndCondition) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// The project's rows as text, ids made positional and the build date left
// out, so that two saves of the same diagram compare equal.
QStringList projectRows(int projectId)
{
    gGlobal->exportedProjectText.clear();
    if (gGlobal->exportProject(QString(), projectId) != 0)
        return {QStringLiteral("export failed")};
    GProjectText text;
    if (text.read(gGlobal->exportedProjectText) != GProjectText::Ok)
        return {QStringLiteral("unreadable")};
    QStringList out;
    QMap<QString, int> devices;
    for (const QString &line : text.rows[GExchange::Device])
        devices.insert(GProjectText::fields(line).at(0), int(devices.size()) + 1);
    for (int t = GExchange::Device; t < GExchange::TableCount; ++t) {
        for (const QString &line : text.rows[t]) {
            QStringList row = GProjectText::fields(line);
            row[0] = QString();
            if (t != GExchange::Device && row.at(2) != QLatin1String("0"))
                row[2] = QString::number(devices.value(row.at(2)));
            out << row.join(QLatin1Char('|'));
        }
    }
    out.sort();
    return out;
}

QList<int> rowCounts(int projectId)
{
    QList<int> counts;
    for (const char *table : {"CsDevice", "CsPointAi", "CsPointDi", "CsPointAo", "CsPointDo", "CsPointAcc"})
        counts << count(QStringLiteral("%1 where ProjectId = %2").arg(QLatin1String(table)).arg(projectId));
    return counts;
}

// Where each device stands: kind, and slot, IED position or meter position.
QStringList placements(GGraphView *view)
{
    QStringList out;
    for (GMeta *item : std::as_const(view->graph->items)) {
        switch (item->typeId()) {
        case GMeta::CardType:
            out << QStringLiteral("card %1 %2").arg(static_cast<GCardDevice *>(item)->cardType())
                           .arg(static_cast<GCardDevice *>(item)->slot());
            break;
        case GMeta::IedType:
        case GMeta::PowerMeterType:
            out << QStringLiteral("ied %1 %2").arg(item->typeId())
                           .arg(static_cast<GIedDevice *>(item)->getRecord()->IedIndex);
            break;
        case GMeta::ModemType:
            out << QStringLiteral("modem %1").arg(static_cast<GModemDevice *>(item)->slot());
            break;
        default:
            out << QString::number(item->typeId());
        }
    }
    out.sort();
    return out;
}

GGraphView *load()
{
    GProgressDlg loader(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
    loader.setMode(GProgressDlg::Load, nullptr);
    if (loader.exec() != QDialog::Accepted)
        return nullptr;
    return loader.view();
}

// The longest time the GUI thread went without running its event loop
// while work ran: the time the window could not paint. The time the thread
// was ready to run but waited for a processor is the machine's, not the
// program's, and is left out.
class GuiGap : public QObject
{
public:
    GuiGap()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { m_longest = qMax(m_longest, sinceLast(true)); });
        m_since.start();
        m_waited = threadWaitedForCpuMs();
        m_timer.start();
    }
    qint64 longestMs() { return qMax(m_longest, sinceLast(false)); }

private:
    qint64 sinceLast(bool restart)
    {
        const qint64 waited = threadWaitedForCpuMs();
        const qint64 gap = m_since.elapsed() - (waited - m_waited);
        if (restart) {
            m_since.restart();
            m_waited = waited;
        }
        return gap;
    }

    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_waited = 0;
    qint64 m_longest = 0;
};

bool runSaver(GGraphView *view, int mode)
{
    GProgressDlg saver(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
    saver.setMode(mode, view);
    return saver.exec() == QDialog::Accepted;
}

// Runs a command of the test server's script ("kill", "restart") on the
// server the tests use.
bool cluster(const char *command)
{
    const QString state = QFileInfo(TestInstallation::serverConnectionFile()).absolutePath();
    QProcess script;
    script.setWorkingDirectory(QDir::rootPath());   // one the server's user may enter
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(TestInstallation::sourceDir() + QStringLiteral("/scripts/pgcluster.sh"),
                 {QLatin1String(command), state});
    return script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

QString storedVersion(int projectId)
{
    return gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("ProjectVersion"), QStringLiteral("Id"),
                                projectId);
}

} // namespace

class TestProjectSave : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProjectSession> m_session;
    Services m_services;
    int m_project = 0;
    QString m_language = QStringLiteral("English");
    std::unique_ptr<DelayProxy> m_proxy;

    // Trouble on the server that the tests bring on and take away: "down"
    // (the server killed), "hung" (every process of it stopped) and
    // "silent" (a proxy holds the answer to the statement that names
    // silentAt back). The program goes through the proxy for "silent".
    bool troubleCanBeBrought(const QString &trouble)
    {
        // The server's own cluster is for what stops it; a proxy serves on any.
        const bool ownServer = !qEnvironmentVariable("ZANDREL_TEST_PGSQL_RESTART").isEmpty();
        if (TestInstallation::serverConnectionFile().isEmpty() || ownServer == (trouble == QLatin1String("silent")))
            return false;
        m_proxy = std::make_unique<DelayProxy>(QHostAddress(gGlobal->dbHost), quint16(gGlobal->dbPort), 0);
        m_session.reset();
        TestInstallation::reachServerThrough(m_proxy->port());
        init();
        return m_proxy->isListening();
    }
    bool bringTrouble(const QString &trouble, const QByteArray &silentAt)
    {
        if (trouble == QLatin1String("silent")) {
            m_proxy->silenceAt(silentAt);
            return true;
        }
        return cluster(trouble == QLatin1String("down") ? "kill" : "hang");
    }
    bool endTrouble(const QString &trouble)
    {
        if (trouble == QLatin1String("silent"))
            return true;
        return cluster(trouble == QLatin1String("down") ? "restart" : "wake");
    }

    GGraphView *diagram(const Sample::Layout &layout)
    {
        GGraphView *view = Sample::buildDiagram(layout);
        m_services.view = view;
        view->setModified(true);
        return view;
    }

private slots:
    void init();
    void cleanup();

    void loadShowsTheSavedDiagram();
    void secondSaveWritesNothingNew();
    void iedAddresses_data();
    void iedAddresses();
    void progressOfTheSave();
    void deletedDevicesLoseTheirRows();
    void refusedSaveChangesNothing();
    void saveRaisesTheVersion_data();
    void saveRaisesTheVersion();
    void serverKilledAndStartedAgain();
    void serverRestartedWhileIdle();
    void workRightAfterARestart_data();
    void workRightAfterARestart();
    void libraryPaneDuringOutage_data();
    void libraryPaneDuringOutage();
    void libraryPaneSilentLoad_data();
    void libraryPaneSilentLoad();
    void libraryPaneWhileServerHangs();
    void libraryListRefilledDuringTrouble_data();
    void libraryListRefilledDuringTrouble();
    void findModelDuringTrouble_data();
    void findModelDuringTrouble();
    void lostCommitAnswer_data();
    void lostCommitAnswer();
    void silentServer_data();
    void silentServer();
    void databaseWentBackToAnOlderSave_data();
    void databaseWentBackToAnOlderSave();
    void lostConnectionTold_data();
    void lostConnectionTold();
    void loaderSkipsWhatItCannotPlace();
    void projectWithoutDevices();
    void escapeDoesNotCloseTheLoader();
};

void TestProjectSave::init()
{
    m_session = std::make_unique<ProjectSession>(m_language);
    QVERIFY(m_session->isOpen());
    GDiagramServices::install(&m_services);
    const int group = Sample::createGroup(QStringLiteral("Grid"));
    m_project = Sample::createProject(group, QStringLiteral("Bay"));
    QVERIFY(m_project > 0);
    GOpenProject::open(m_project);
}

void TestProjectSave::cleanup()
{
    if (m_proxy) {
        m_session.reset();
        TestInstallation::reachServerThrough(0);
        m_proxy.reset();
    }
    m_language = QStringLiteral("English");
    GDiagramServices::install(nullptr);
    m_services = Services();
    m_session.reset();
}

// Every device comes back in its place with its record and points.
void TestProjectSave::loadShowsTheSavedDiagram()
{
    std::unique_ptr<GGraphView> original(diagram(Sample::largest()));
    QVERIFY(original->saveProject());
    QVERIFY(!original->isModified());
    // The rack inserted by the first save raised the project's version after
    // taking it; the next save brings the rack up to it.
    QVERIFY(original->saveProject());
    const QStringList saved = projectRows(m_project);
    QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1").arg(m_project)), 16 + 1 + 1 + 1 + 1 + 1 + 10);

    GOpenProject::open(m_project);
    std::unique_ptr<GGraphView> loaded(load());
    QVERIFY(loaded);
    QCOMPARE(loaded->graph->items.first()->typeId(), int(GMeta::RtuType));
    QCOMPARE(placements(loaded.get()), placements(original.get()));

    m_services.view = loaded.get();
    loaded->setModified(true);
    QVERIFY(loaded->saveProject());
    QCOMPARE(projectRows(m_project), saved);
}

void TestProjectSave::secondSaveWritesNothingNew()
{
    std::unique_ptr<GGraphView> view(diagram(Sample::Layout()));
    QVERIFY(view->saveProject());
    const QList<int> first = rowCounts(m_project);
    const int maxId = gGlobal->selectIntValue(QStringLiteral("CsDevice"), QStringLiteral("max(Id)"),
                                              QStringLiteral("1"), 1);
    QVERIFY(view->saveProject());
    QCOMPARE(rowCounts(m_project), first);
    QCOMPARE(gGlobal->selectIntValue(QStringLiteral("CsDevice"), QStringLiteral("max(Id)"), QStringLiteral("1"), 1),
             maxId);
}

void TestProjectSave::iedAddresses_data()
{
    QTest::addColumn<int>("ieds");
    QTest::addColumn<int>("meters");
    QTest::addColumn<QList<int>>("addresses");
    QTest::addColumn<bool>("withRack");
    QTest::addColumn<bool>("saved");
    QTest::newRow("distinct") << 2 << 1 << QList<int>{1, 2, 3} << true << true;
    QTest::newRow("only IED at 0") << 1 << 0 << QList<int>{0} << true << false;
    QTest::newRow("only IED at 1") << 1 << 0 << QList<int>{1} << true << true;
    QTest::newRow("same address") << 2 << 0 << QList<int>{4, 4} << true << false;
    QTest::newRow("meter like an IED") << 1 << 1 << QList<int>{7, 7} << true << false;
    QTest::newRow("no rack") << 0 << 0 << QList<int>{} << false << true;
}

void TestProjectSave::iedAddresses()
{
    QFETCH(int, ieds);
    QFETCH(int, meters);
    QFETCH(QList<int>, addresses);
    QFETCH(bool, withRack);
    QFETCH(bool, saved);
    Sample::Layout layout;
    layout.ieds = ieds;
    layout.meters = meters;
    std::unique_ptr<GGraphView> view(diagram(layout));
    if (!withRack) {
        // A diagram of loose devices only: no check, and the rack's row is
        // not written.
        GMeta *rack = view->graph->items.takeFirst();
        view->deletedItems.append(rack);
    }
    int i = 0;
    for (GMeta *item : std::as_const(view->graph->items))
        if (item->typeId() == GMeta::IedType || item->typeId() == GMeta::PowerMeterType)
            static_cast<GIedDevice *>(item)->getRecord()->Address = addresses.at(i++);

    ModalCloser closer;
    QCOMPARE(view->saveProject(), saved);
    QCOMPARE(view->isModified(), !saved);
    QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1").arg(m_project)) > 0, saved);
    if (saved) {
        QVERIFY(closer.captions.isEmpty());
        return;
    }
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Saving Problem")});
    QCOMPARE(closer.texts.first(), QStringLiteral("There is IED devices with zero address or same address.\n"
                                                  " please verify them and then save project"));
    QCOMPARE(m_services.saveEnabled, QList<bool>{true});
}

// Three items and one deleted device report 2, 3, 4 and 5.
void TestProjectSave::progressOfTheSave()
{
    Sample::Layout layout;
    layout.cards = {QStringLiteral("DI8"), QStringLiteral("DO8")};
    layout.cpu = layout.charger = layout.modem = false;
    layout.ieds = layout.meters = 0;
    std::unique_ptr<GGraphView> view(diagram(layout));
    GMeta *dropped = view->graph->items.takeLast();   // the power supply, never saved
    view->rtu()->detach(dropped);
    view->deletedItems.append(dropped);
    QCOMPARE(view->graph->items.size(), 3);

    QSignalSpy progress(view.get(), &GGraphView::sigCurPort);
    QVERIFY(view->saveProject());
    QList<int> values;
    for (const QList<QVariant> &signal : progress)
        values << signal.at(0).toInt();
    QCOMPARE(values, (QList<int>{2, 3, 4, 5}));
    QVERIFY(view->deletedItems.isEmpty());
    QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1").arg(m_project)), 3);
}

void TestProjectSave::deletedDevicesLoseTheirRows()
{
    std::unique_ptr<GGraphView> view(diagram(Sample::Layout()));
    QVERIFY(view->saveProject());
    GIedDevice *ied = nullptr;
    GCardDevice *card = nullptr;
    for (GMeta *item : std::as_const(view->graph->items)) {
        if (!ied && item->typeId() == GMeta::IedType)
            ied = static_cast<GIedDevice *>(item);
        if (!card && item->typeId() == GMeta::CardType)
            card = static_cast<GCardDevice *>(item);
    }
    const int iedId = ied->getRecord()->Id;
    const int cardId = card->getRecord()->Id;
    QVERIFY(count(QStringLiteral("CsPointAi where DeviceId = %1").arg(iedId)) > 0);
    for (GMeta *device : {static_cast<GMeta *>(ied), static_cast<GMeta *>(card)}) {
        view->rtu()->detach(device);
        view->graph->items.removeOne(device);
        view->deletedItems.append(device);
    }
    QVERIFY(view->saveProject());
    QCOMPARE(count(QStringLiteral("CsDevice where Id in (%1, %2)").arg(iedId).arg(cardId)), 0);
    for (const char *table : {"CsPointAi", "CsPointDi", "CsPointDo", "CsPointAcc"})
        QCOMPARE(count(QStringLiteral("%1 where DeviceId = %2").arg(QLatin1String(table)).arg(iedId)), 0);
}

// The database refuses the last device's row: nothing of the save stays,
// the window stays modified and a later save writes everything once.
void TestProjectSave::refusedSaveChangesNothing()
{
    std::unique_ptr<GGraphView> view(diagram(Sample::Layout()));
    QVERIFY(exec(QStringLiteral("create trigger refuse before insert on CsDevice when new.Category = 6 "
                                "begin select raise(abort, 'refused'); end")));
    const QList<int> before = rowCounts(m_project);
    const QString version = gGlobal->projectVersion;

    ModalCloser closer;
    QVERIFY(!view->saveProject());
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Saving Problem")});
    QVERIFY(view->isModified());
    QCOMPARE(m_services.saveEnabled, QList<bool>{true});
    QCOMPARE(rowCounts(m_project), before);
    QCOMPARE(gGlobal->projectVersion, version);
    QCOMPARE(view->rtu()->getRecord()->Id, 0);

    QVERIFY(exec(QStringLiteral("drop trigger refuse")));
    QVERIFY(view->saveProject());
    int devices = 0;
    for (GMeta *item : std::as_const(view->graph->items))
        devices += item->typeId() != GMeta::PortType;
    QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1").arg(m_project)), devices);
    QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1 and Category = 3").arg(m_project)), 1);
}

void TestProjectSave::saveRaisesTheVersion_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<bool>("raised");
    QTest::newRow("saved") << QString() << true;
    QTest::newRow("database refuses") << QStringLiteral("database") << false;
    QTest::newRow("address refused") << QStringLiteral("address") << false;
    QTest::newRow("row cannot be claimed") << QStringLiteral("claim") << false;
    QTest::newRow("version cannot be raised") << QStringLiteral("version") << false;
    QTest::newRow("disk full") << QStringLiteral("disk") << false;
}

// "Save" raises the version with a save that goes through, and only then.
void TestProjectSave::saveRaisesTheVersion()
{
    QFETCH(QString, trouble);
    QFETCH(bool, raised);
    std::unique_ptr<GGraphView> view(diagram(Sample::Layout()));
    QVERIFY(view->saveProject());
    view->setModified(true);
    const QString stored = gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("ProjectVersion"),
                                                QStringLiteral("Id"), m_project);
    QCOMPARE(stored, gGlobal->projectVersion);
    if (trouble == QLatin1String("disk") && m_session->installation().database().onServer())
        QSKIP("the server's disk is not this machine's");
    const QMap<QString, QString> triggers = {
        {QStringLiteral("database"), QStringLiteral("before update on CsDevice")},
        {QStringLiteral("claim"), QStringLiteral("before update on CsProject")},
        {QStringLiteral("version"),
         QStringLiteral("before update on CsProject when new.ProjectVersion <> old.ProjectVersion")},
    };
    if (triggers.contains(trouble)) {
        QVERIFY(exec(QStringLiteral("create trigger refuse %1 begin select raise(abort, 'refused'); end")
                             .arg(triggers.value(trouble))));
    } else if (trouble == QLatin1String("address")) {
        for (GMeta *item : std::as_const(view->graph->items))
            if (item->typeId() == GMeta::IedType)
                static_cast<GIedDevice *>(item)->getRecord()->Address = 0;
    }

    ModalCloser closer;
    closer.dialogHandler = [](QDialog *) {};   // the saver ends by itself
    {
        // The database file and its journal cannot grow.
        std::unique_ptr<FileSizeLimit> full(trouble == QLatin1String("disk") ? new FileSizeLimit(0) : nullptr);
        QVERIFY(runSaver(view.get(), GProgressDlg::SaveNewVersion));
    }
    const QString after = gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("ProjectVersion"),
                                               QStringLiteral("Id"), m_project);
    QCOMPARE(after != stored, raised);
    QCOMPARE(gGlobal->projectVersion, after);
    QCOMPARE(gGlobal->currentProject->ProjectVersion, after);
    QCOMPARE(view->isModified(), !raised);
    QCOMPARE(closer.captions.size(), raised ? 0 : 1);
    if (raised) {
        QCOMPARE(view->rtu()->getRecord()->Version, rackVersionOf(after));
        return;
    }
    // Every failed save says so, and "Save" stays at hand for the next try.
    QCOMPARE(m_services.saveEnabled.value(m_services.saveEnabled.size() - 1), true);
    if (trouble == QLatin1String("address"))
        return;
    QVERIFY2(closer.texts.first().contains(QLatin1String("nothing was saved")), qPrintable(closer.texts.first()));
    QVERIFY2(closer.texts.first().contains(trouble == QLatin1String("disk") ? QStringLiteral("disk") : QStringLiteral("refused")),
             qPrintable(closer.texts.first()));
    if (triggers.contains(trouble))
        QVERIFY(exec(QStringLiteral("drop trigger refuse")));
    QVERIFY(runSaver(view.get(), GProgressDlg::SaveNewVersion));
    QVERIFY(!view->isModified());
    QVERIFY(gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("ProjectVersion"), QStringLiteral("Id"),
                                 m_project) != stored);
}

// The server goes away while a project is open: the save says that nothing
// was saved and keeps the edits; once the server is back, the program makes
// its connection again and the next save goes through.
void TestProjectSave::serverKilledAndStartedAgain()
{
    if (qEnvironmentVariable("ZANDREL_TEST_PGSQL_RESTART").isEmpty())
        QSKIP("needs a server of its own to kill (the test pgsql-restart/project/tst_projectsave)");
    std::unique_ptr<GGraphView> view(diagram(Sample::Layout()));
    QVERIFY(view->saveProject());
    view->setModified(true);
    const QString stored = gGlobal->projectVersion;

    QVERIFY(cluster("kill"));
    ModalCloser closer;
    closer.dialogHandler = [](QDialog *) {};
    QVERIFY(runSaver(view.get(), GProgressDlg::SaveNewVersion));
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Saving Problem")});
    QVERIFY2(closer.texts.first().contains(QLatin1String("connection to the database server is lost")),
             qPrintable(closer.texts.first()));
    QVERIFY(view->isModified());
    QCOMPARE(m_services.saveEnabled.value(m_services.saveEnabled.size() - 1), true);
    QCOMPARE(gGlobal->projectVersion, stored);

    QVERIFY(cluster("restart"));
    QVERIFY(runSaver(view.get(), GProgressDlg::SaveNewVersion));
    QVERIFY2(closer.texts.size() == 1, qPrintable(closer.texts.join(QLatin1String(" | "))));
    QVERIFY(!view->isModified());
    QVERIFY(gGlobal->projectVersion != stored);
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("ProjectVersion"), QStringLiteral("Id"),
                                  m_project),
             gGlobal->projectVersion);
}

// A server restarted while the program did nothing: the first statements of
// an open, of the library's tile view and of a single tile find the
// connection lost; each is made again at once and the work goes on.
void TestProjectSave::serverRestartedWhileIdle()
{
    if (qEnvironmentVariable("ZANDREL_TEST_PGSQL_RESTART").isEmpty())
        QSKIP("needs a server of its own to restart (the test pgsql-restart/project/tst_projectsave)");
    std::unique_ptr<GGraphView> view(diagram(Sample::Layout()));
    QVERIFY(view->saveProject());
    ModalCloser closer;
    closer.dialogHandler = [](QDialog *) {};   // the loader ends by itself

    QVERIFY(cluster("kill") && cluster("restart"));
    QString reason;
    QVERIFY2(GOpenProject::open(m_project, &reason), qPrintable(reason));
    std::unique_ptr<GGraphView> loaded(load());
    QVERIFY(loaded);
    QCOMPARE(placements(loaded.get()), placements(view.get()));

    QVERIFY(cluster("kill") && cluster("restart"));
    GModelView library;
    library.loadModels(1, 0);
    QVERIFY(!library.items().isEmpty());
    const int model = library.modelIds.first();
    const QString name = library.items().first()->recordName();
    QVERIFY(!name.isEmpty());

    QVERIFY(cluster("kill") && cluster("restart"));
    const int element = gGlobal->selectIntValue(QStringLiteral("CsModel"), QStringLiteral("DeviceId"),
                                                QStringLiteral("Id"), model);
    QVERIFY(cluster("kill") && cluster("restart"));
    GModelViewItem tile(element, model);
    QCOMPARE(tile.recordName(), name);
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1String(" | "))));
}

void TestProjectSave::workRightAfterARestart_data()
{
    QTest::addColumn<bool>("clean");
    QTest::newRow("killed") << false;
    QTest::newRow("stopped cleanly") << true;
}

// Right after the server restarted while the program did nothing, a tile
// renamed in place and an open both go through at the first try: the
// statement that found the connection lost never reached the server and
// runs again on the connection made again.
void TestProjectSave::workRightAfterARestart()
{
    QFETCH(bool, clean);
    if (qEnvironmentVariable("ZANDREL_TEST_PGSQL_RESTART").isEmpty())
        QSKIP("needs a server of its own to restart (the test pgsql-restart/project/tst_projectsave)");
    // A running server is stopped cleanly by the script's restart.
    const auto restart = [clean] { return (clean || cluster("kill")) && cluster("restart"); };
    GProjectFrame frame;
    frame.slotDoubleClicked(gGlobal->currentProject->ProjectGroupId);
    QCOMPARE(frame.projectView->tiles.size(), 1);
    GProjectViewItem *tile = frame.projectView->tiles.first();
    ModalCloser closer;
    closer.dialogHandler = [](QDialog *) {};   // the loader ends by itself

    QVERIFY(restart());
    tile->dealReName(QStringLiteral("Renamed"));
    QCOMPARE(tile->name, QStringLiteral("Renamed"));
    QCOMPARE(gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("Name"), QStringLiteral("Id"), m_project),
             QStringLiteral("Renamed"));

    QVERIFY(restart());
    QString reason;
    QVERIFY2(GOpenProject::open(m_project, &reason), qPrintable(reason));
    std::unique_ptr<GGraphView> loaded(load());
    QVERIFY(loaded);
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1String(" | "))));
}

void TestProjectSave::libraryPaneDuringOutage_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("a manufacturer") << QStringLiteral("Ostrale");
    // The device type's manufacturer is read from the database too.
    QTest::newRow("a device type") << QStringLiteral("RTU RKB8");
}

// While the server is down the library pane says that the database cannot
// be reached; it fills again by itself once the server is back, whichever
// entry of the combo box it shows.
void TestProjectSave::libraryPaneDuringOutage()
{
    QFETCH(QString, entry);
    if (qEnvironmentVariable("ZANDREL_TEST_PGSQL_RESTART").isEmpty())
        QSKIP("needs a server of its own to stop (the test pgsql-restart/project/tst_projectsave)");
    GModelFrame frame(nullptr, "rtuframe");
    frame.resize(260, 400);
    const int index = frame.manuCombo->findText(entry, Qt::MatchExactly);
    QVERIFY(index >= 0);
    frame.manuCombo->setCurrentIndex(index);
    frame.dealManuComboActive(index);
    GModelView &library = *frame.modelView;
    const QList<int> shown = library.modelIds;
    QVERIFY(!shown.isEmpty());
    QCOMPARE(library.items().size(), shown.size());
    QVERIFY(!library.databaseUnreachable());

    QVERIFY(cluster("kill"));
    bool down = true;
    const auto startAgain = qScopeGuard([&down] {
        if (down)
            cluster("restart");
    });
    frame.dealManuComboActive(index);
    QVERIFY(library.items().isEmpty());
    QVERIFY(library.databaseUnreachable());
    // The pane stays so while the server is down.
    QTest::qWait(GModelView::kRetryInterval + 500);
    QVERIFY(library.databaseUnreachable());

    down = !cluster("restart");
    QVERIFY(!down);
    QTRY_VERIFY_WITH_TIMEOUT(!library.databaseUnreachable(),
                             GModelView::kRetryIntervalMax + GDBManager::kConnectTimeout * 1000 + 2000);
    QCOMPARE(library.modelIds, shown);
    QCOMPARE(library.items().size(), shown.size());
}

void TestProjectSave::libraryPaneSilentLoad_data()
{
    QTest::addColumn<QByteArray>("silentAt");
    QTest::newRow("the list") << QByteArray("from CsModel where ManuId");
    // The tiles read their models one by one: the server stops answering
    // after some of them.
    QTest::newRow("a tile midway") << QByteArray("CsElement.id=5");
}

// A load that meets a server that stops answering is given up as on a
// server that is down: the pane says so, shows no part of the list as if it
// were whole, and loads again once the server answers.
void TestProjectSave::libraryPaneSilentLoad()
{
    QFETCH(QByteArray, silentAt);
    if (TestInstallation::serverConnectionFile().isEmpty())
        QSKIP("a file database has no server to wait on");
    DelayProxy proxy(QHostAddress(gGlobal->dbHost), quint16(gGlobal->dbPort), 0);
    QVERIFY(proxy.isListening());
    m_session.reset();
    TestInstallation::reachServerThrough(proxy.port());
    const auto straight = qScopeGuard([] { TestInstallation::reachServerThrough(0); });
    init();
    {
        GModelView library;
        library.resize(220, 400);
        library.loadModels(1, 0);
        const QList<int> whole = library.modelIds;
        QVERIFY(whole.size() > 1);

        proxy.silenceAt(silentAt);
        library.loadModels(1, 0);
        QVERIFY(library.databaseUnreachable());
        QVERIFY(library.items().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!library.databaseUnreachable(),
                                 GModelView::kRetryInterval + GDBManager::kConnectTimeout * 1000 + 2000);
        QCOMPARE(library.modelIds, whole);
        QCOMPARE(library.items().size(), whole.size());
    }
    m_session.reset();
}

// While the server hangs (every process of it stopped, its port still
// taking connections) the pane tries again and again whether it answers,
// never keeping the window from painting; it fills once the server goes on.
void TestProjectSave::libraryPaneWhileServerHangs()
{
    if (qEnvironmentVariable("ZANDREL_TEST_PGSQL_RESTART").isEmpty())
        QSKIP("needs a server of its own to stop (the test pgsql-restart/project/tst_projectsave)");
    GModelView library;
    library.resize(220, 400);
    library.show();
    library.loadModels(1, 0);
    const QList<int> whole = library.modelIds;
    QVERIFY(!whole.isEmpty());

    QVERIFY(cluster("hang"));
    bool hung = true;
    const auto wake = qScopeGuard([&hung] {
        if (hung)
            cluster("wake");
    });
    library.loadModels(1, 0);
    QVERIFY(library.databaseUnreachable());
    QVERIFY(library.items().isEmpty());
    // The server takes connections and says nothing: it does not answer.
    QVERIFY2(library.troubleText().startsWith(QLatin1String("The database server does not answer.")),
             qPrintable(library.troubleText()));

    // Long enough for several tries, each of them waiting out the
    // connection time-out, with the pause between them growing.
    constexpr int kHangMs = 24000;
    GuiGap gap;
    QTest::qWait(kHangMs);
    QVERIFY2(gap.longestMs() < 500, qPrintable(QString::number(gap.longestMs())));
    QVERIFY(library.databaseUnreachable());
    // A load on the connection given up earlier finds no server to connect
    // to; the tries that follow find it silent, and the pane says so.
    library.loadModels(1, 0);
    QVERIFY(library.databaseUnreachable());
    QTRY_VERIFY_WITH_TIMEOUT(library.troubleText().startsWith(QLatin1String("The database server does not answer.")),
                             GModelView::kRetryIntervalMax + GDBManager::kConnectTimeout * 1000 + 2000);

    hung = !cluster("wake");
    QVERIFY(!hung);
    QTRY_VERIFY_WITH_TIMEOUT(!library.databaseUnreachable(),
                             GModelView::kRetryIntervalMax + GDBManager::kConnectTimeout * 1000 + 2000);
    QCOMPARE(library.modelIds, whole);
}

void TestProjectSave::libraryListRefilledDuringTrouble_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("told");
    QTest::newRow("server down") << "down" << "The database cannot be reached.";
    QTest::newRow("server hung") << "hung" << "The database server does not answer.";
    QTest::newRow("server silent") << "silent" << "The database server does not answer.";
}

// The list of manufacturers and device types is refilled (after the
// manufacturer dialog, Save As Model, an import, a tile's change) while the
// server is down, hangs or says nothing: the list keeps the whole it showed,
// the pane shows no tile and says why, and both are refilled once the server
// answers.
void TestProjectSave::libraryListRefilledDuringTrouble()
{
    QFETCH(QString, trouble);
    QFETCH(QString, told);
    if (!troubleCanBeBrought(trouble))
        QSKIP("needs a server of its own to stop (the test pgsql-restart/project/tst_projectsave), or runs there "
              "only");
    GModelFrame frame(nullptr, "rtuframe");
    frame.resize(260, 400);
    const int index = frame.manuCombo->findText(QStringLiteral("Ostrale"), Qt::MatchExactly);
    QVERIFY(index >= 0);
    frame.manuCombo->setCurrentIndex(index);
    frame.dealManuComboActive(index);
    QStringList entries;
    for (int i = 0; i < frame.manuCombo->count(); ++i)
        entries << frame.manuCombo->itemText(i);
    QVERIFY(entries.size() > 10);
    const QList<int> shown = frame.modelView->modelIds;
    QVERIFY(!shown.isEmpty());

    QVERIFY(bringTrouble(trouble, QByteArray("from CsManu")));
    bool troubled = true;
    const auto end = qScopeGuard([&] {
        if (troubled)
            endTrouble(trouble);
    });
    ModalCloser closer;
    frame.refreshManuCombo();
    QCOMPARE(frame.manuCombo->count(), entries.size());
    QCOMPARE(frame.manuCombo->currentText(), QStringLiteral("Ostrale"));
    QVERIFY(frame.modelView->items().isEmpty());
    QVERIFY(frame.modelView->databaseUnreachable());
    QVERIFY2(frame.modelView->troubleText().startsWith(told), qPrintable(frame.modelView->troubleText()));

    troubled = !endTrouble(trouble);
    QVERIFY(!troubled);
    QTRY_VERIFY_WITH_TIMEOUT(!frame.modelView->databaseUnreachable(),
                             GModelView::kRetryIntervalMax + GDBManager::kConnectTimeout * 1000 + 2000);
    QCOMPARE(frame.manuCombo->count(), entries.size());
    QCOMPARE(frame.manuCombo->currentText(), QStringLiteral("Ostrale"));
    QCOMPARE(frame.modelView->modelIds, shown);
    QCOMPARE(frame.modelView->items().size(), shown.size());
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1String(" | "))));
}

void TestProjectSave::findModelDuringTrouble_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("told");
    const QString english = QStringLiteral("English");
    // A search that ran and found nothing keeps its words.
    QTest::newRow("model deleted") << QString() << english << "Model not Found!";
    QTest::newRow("server down") << "down" << english
                                 << "The model could not be looked for in the database:\nThe connection to the "
                                    "database server";
    QTest::newRow("server down, Persian") << "down" << QStringLiteral("Persian") << QString();
    QTest::newRow("server hung") << "hung" << english
                                 << "The model could not be looked for in the database:\nThe database server did "
                                    "not answer within 6 seconds.";
    QTest::newRow("server silent") << "silent" << english
                                   << "The model could not be looked for in the database:\nThe database server did "
                                      "not answer within 6 seconds.";
}

// "Find Model" on a server that is down, hangs or says nothing tells that
// the search could not be made and why, never that the model is gone.
void TestProjectSave::findModelDuringTrouble()
{
    QFETCH(QString, trouble);
    QFETCH(QString, language);
    QFETCH(QString, told);
    if (language != m_language) {
        m_session.reset();
        m_language = language;
        init();
    }
    if (!trouble.isEmpty() && !troubleCanBeBrought(trouble))
        QSKIP("needs a server of its own to stop (the test pgsql-restart/project/tst_projectsave), or runs there "
              "only");
    GModelFrame frame(nullptr, "rtuframe");
    const int model = gGlobal->selectIntValueByText(QStringLiteral("CsModel"), QStringLiteral("Id"),
                                                    QStringLiteral("Name"), QStringLiteral("HR-300"));
    QVERIFY(model > 0);
    const int element = gGlobal->selectIntValue(QStringLiteral("CsModel"), QStringLiteral("DeviceId"),
                                                QStringLiteral("Id"), model);
    const int manu = gGlobal->selectIntValue(QStringLiteral("CsModel"), QStringLiteral("ManuId"),
                                             QStringLiteral("Id"), model);
    if (trouble.isEmpty())
        QVERIFY(exec(QStringLiteral("delete from CsModel where Id = %1").arg(model)));
    else
        QVERIFY(bringTrouble(trouble, QByteArray("from CsModel where Id")));
    bool troubled = !trouble.isEmpty();
    const auto end = qScopeGuard([&] {
        if (troubled)
            endTrouble(trouble);
    });
    ModalCloser closer;
    frame.findModel(model, element, manu);
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(closer.captions.first(), language == QLatin1String("English") ? QStringLiteral("Warning")
                                                                           : QCoreApplication::translate("GModelFrame", "Warning"));
    const QString &text = closer.texts.first();
    if (!told.isEmpty())
        QVERIFY2(text.startsWith(told), qPrintable(text));
    else   // told in Persian, with the cause
        QVERIFY2(text.startsWith(QCoreApplication::translate("GModelFrame",
                                                             "The model could not be looked for in the database:\n%1")
                                         .section(QLatin1String("%1"), 0, 0))
                         && text.contains(QLatin1Char('\n')) && !text.contains(QLatin1String("looked for"))
                         && !text.contains(QLatin1String("The connection")),
                 qPrintable(text));
    if (!trouble.isEmpty()) {
        troubled = !endTrouble(trouble);
        QVERIFY(!troubled);
    }
}

void TestProjectSave::lostCommitAnswer_data()
{
    QTest::addColumn<bool>("reachesServer");
    QTest::addColumn<bool>("reconnects");
    QTest::addColumn<QString>("language");
    const QString english = QStringLiteral("English");
    // The COMMIT reached the server, which committed; only its answer was
    // lost: the version row read again shows the save, which stands.
    QTest::newRow("answer lost") << true << true << english;
    // The server cannot be reached again at once: nothing tells whether the
    // save stands. It did, and the next save of the window goes on from it.
    QTest::newRow("answer lost, no connection") << true << false << english;
    // The COMMIT itself was lost: the row does not show the save, and the
    // window cannot know more.
    QTest::newRow("commit lost") << false << true << english;
    QTest::newRow("commit lost, Persian") << false << true << QStringLiteral("Persian");
}

// A save whose COMMIT answer is lost with the connection.
void TestProjectSave::lostCommitAnswer()
{
    QFETCH(bool, reachesServer);
    QFETCH(bool, reconnects);
    QFETCH(QString, language);
    if (TestInstallation::serverConnectionFile().isEmpty())
        QSKIP("a file database has no connection to lose");
    m_language = language;
    // The program's connection goes through a proxy that can lose it.
    DelayProxy proxy(QHostAddress(gGlobal->dbHost), quint16(gGlobal->dbPort), 0);
    QVERIFY(proxy.isListening());
    m_session.reset();
    TestInstallation::reachServerThrough(proxy.port());
    const auto straight = qScopeGuard([] { TestInstallation::reachServerThrough(0); });
    init();
    std::unique_ptr<GGraphView> view(diagram(Sample::Layout()));
    QVERIFY(view->saveProject());
    view->setModified(true);
    const QString before = gGlobal->projectVersion;
    const QList<int> counts = rowCounts(m_project);

    ModalCloser closer;
    closer.dialogHandler = [](QDialog *) {};
    proxy.cutAt(QByteArray("COMMIT", 7), reachesServer);
    proxy.refuseLinks(!reconnects);
    QVERIFY(runSaver(view.get(), GProgressDlg::SaveNewVersion));
    proxy.refuseLinks(false);
    if (reachesServer && reconnects) {
        QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1String(" | "))));
        QVERIFY(!view->isModified());
        QVERIFY(gGlobal->projectVersion != before);
        QCOMPARE(storedVersion(m_project), gGlobal->projectVersion);
    } else {
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(language != QLatin1String("English")
                         || closer.texts.first().contains(QLatin1String("it is not known whether the project was saved")),
                 qPrintable(closer.texts.first()));
        // The driver's words carry no empty brackets, in the box nor in
        // the log.
        static const QRegularExpression emptyBrackets(QStringLiteral("(^|\\s)\\(\\)(\\s|$)"));
        QVERIFY2(!closer.texts.first().contains(emptyBrackets), qPrintable(closer.texts.first()));
        const QString log = QString::fromUtf8(m_session->installation().readFile(QStringLiteral("log/Zandrel.log")));
        QVERIFY(log.contains(QLatin1String("COMMIT")));
        QVERIFY2(!log.contains(emptyBrackets), qPrintable(log.right(600)));
        QVERIFY(view->isModified());
        QCOMPARE(gGlobal->projectVersion, before);
    }

    // The next save is the window's own, never another copy's.
    view->setModified(true);
    QVERIFY(runSaver(view.get(), GProgressDlg::SaveNewVersion));
    QVERIFY2(closer.texts.size() == (reachesServer && reconnects ? 0 : 1),
             qPrintable(closer.texts.join(QLatin1String(" | "))));
    QVERIFY(!view->isModified());
    QCOMPARE(storedVersion(m_project), gGlobal->projectVersion);
    QCOMPARE(rowCounts(m_project), counts);
    view.reset();
    m_session.reset();
}

void TestProjectSave::silentServer_data()
{
    QTest::addColumn<QByteArray>("silentAfter");
    QTest::addColumn<bool>("saved");
    // The server committed but its answer never comes: once the connection
    // is given up and made again, the version row shows the save.
    QTest::newRow("commit unanswered") << QByteArray("COMMIT") << true;
    // The claim of the project's row is never answered: the server never saw
    // a COMMIT, so nothing was saved.
    QTest::newRow("claim unanswered") << QByteArray("update CsProject set BuildDate") << false;
}

// A server that stops answering while the connection stays up (the proxy
// holds its answers back): the save ends within the bound, the window paints
// again, and the user hears that the server did not answer and what became
// of the save.
void TestProjectSave::silentServer()
{
    QFETCH(QByteArray, silentAfter);
    QFETCH(bool, saved);
    if (TestInstallation::serverConnectionFile().isEmpty())
        QSKIP("a file database has no server to wait on");
    DelayProxy proxy(QHostAddress(gGlobal->dbHost), quint16(gGlobal->dbPort), 0);
    QVERIFY(proxy.isListening());
    m_session.reset();
    TestInstallation::reachServerThrough(proxy.port());
    const auto straight = qScopeGuard([] { TestInstallation::reachServerThrough(0); });
    init();
    std::unique_ptr<GGraphView> view(diagram(Sample::Layout()));
    QVERIFY(view->saveProject());
    view->setModified(true);
    const QString before = gGlobal->projectVersion;

    ModalCloser closer;
    closer.dialogHandler = [](QDialog *) {};
    proxy.silenceAt(silentAfter);
    GuiGap gap;
    QVERIFY(runSaver(view.get(), GProgressDlg::SaveNewVersion));
    // Blocked for the answer time-out, never for as long as the server is
    // silent, and never past the bound.
    QVERIFY2(gap.longestMs() >= (GDBManager::kAnswerTimeout - 1) * 1000 && gap.longestMs() < 10000,
             qPrintable(QString::number(gap.longestMs())));
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Saving Problem")});
    const QString &told = closer.texts.first();
    QVERIFY2(told.contains(QStringLiteral("did not answer within %1 seconds").arg(GDBManager::kAnswerTimeout)),
             qPrintable(told));
    QVERIFY2(told.contains(saved ? QLatin1String("the project is saved") : QLatin1String("nothing was saved")),
             qPrintable(told));
    QCOMPARE(view->isModified(), !saved);
    QCOMPARE(gGlobal->projectVersion != before, saved);
    QCOMPARE(storedVersion(m_project), saved ? gGlobal->projectVersion : before);

    // The connection works again for the next save.
    view->setModified(true);
    QVERIFY(runSaver(view.get(), GProgressDlg::SaveNewVersion));
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY(!view->isModified());
    QCOMPARE(storedVersion(m_project), gGlobal->projectVersion);
    view.reset();
    m_session.reset();
}

void TestProjectSave::databaseWentBackToAnOlderSave_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Yes") << QStringLiteral("Yes") << true;
    QTest::newRow("No") << QStringLiteral("No") << false;
}

// A server that came back without its last commits holds an older save
// than the window's last one: the user is told so and may save over it.
void TestProjectSave::databaseWentBackToAnOlderSave()
{
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    std::unique_ptr<GGraphView> view(diagram(Sample::Layout()));
    QVERIFY(view->saveProject());
    QVERIFY(view->saveProject());   // the rack takes the version its first save raised
    const QString oldVersion = storedVersion(m_project);
    const QString oldStamp = gGlobal->currentProject->BuildDate;
    const QStringList oldRows = projectRows(m_project);
    static const char *const kTables[] = {"CsDevice", "CsPointAi", "CsPointDi", "CsPointAo", "CsPointDo",
                                          "CsPointAcc"};
    for (const char *table : kTables)
        QVERIFY(exec(QStringLiteral("create table Kept%1 as select * from %1 where ProjectId = %2")
                             .arg(QLatin1String(table)).arg(m_project)));

    // Saves the server loses: a new version, and a device taken off.
    view->setModified(true);
    QVERIFY(runSaver(view.get(), GProgressDlg::SaveNewVersion));
    QVERIFY(!view->isModified());
    GMeta *card = nullptr;
    for (GMeta *item : std::as_const(view->graph->items))
        if (item->typeId() == GMeta::CardType)
            card = item;
    QVERIFY(card);
    view->rtu()->detach(card);
    view->graph->items.removeOne(card);
    view->deletedItems.append(card);
    view->setModified(true);
    QVERIFY(runSaver(view.get(), GProgressDlg::SaveNewVersion));
    const QString lastVersion = gGlobal->projectVersion;
    const QList<int> lastCounts = rowCounts(m_project);
    QVERIFY(projectRows(m_project) != oldRows);

    // The server comes back with the rows of the older save.
    for (const char *table : kTables) {
        QVERIFY(exec(QStringLiteral("delete from %1 where ProjectId = %2").arg(QLatin1String(table)).arg(m_project)));
        QVERIFY(exec(QStringLiteral("insert into %1 select * from Kept%1").arg(QLatin1String(table))));
    }
    QVERIFY(exec(QStringLiteral("update CsProject set ProjectVersion = '%1', BuildDate = '%2' where Id = %3")
                         .arg(oldVersion, oldStamp).arg(m_project)));
    QCOMPARE(projectRows(m_project), oldRows);

    view->setModified(true);
    ModalCloser closer({answer});
    closer.dialogHandler = [](QDialog *) {};   // the saver ends by itself
    QVERIFY(runSaver(view.get(), GProgressDlg::SaveNewVersion));
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().contains(QStringLiteral("holds version %1 of this project, older than version %2")
                                                   .arg(oldVersion, lastVersion)),
             qPrintable(closer.texts.first()));
    QCOMPARE(view->isModified(), !saved);
    if (saved) {
        QVERIFY(gGlobal->projectVersion != lastVersion);
        QCOMPARE(storedVersion(m_project), gGlobal->projectVersion);
        QCOMPARE(rowCounts(m_project), lastCounts);
        // The window goes on saving as before.
        view->setModified(true);
        QVERIFY(view->saveProject());
        QCOMPARE(closer.texts.size(), 1);
        QCOMPARE(rowCounts(m_project), lastCounts);
        // What the database holds now is the window's diagram.
        GOpenProject::open(m_project);
        std::unique_ptr<GGraphView> loaded(load());
        QVERIFY(loaded);
        QCOMPARE(placements(loaded.get()), placements(view.get()));
    } else {
        QCOMPARE(gGlobal->projectVersion, lastVersion);
        QCOMPARE(storedVersion(m_project), oldVersion);
        QCOMPARE(projectRows(m_project), oldRows);
    }
}

// A second rack row and a power supply of unknown connection type are not
// shown; the loader still ends.
void TestProjectSave::lostConnectionTold_data()
{
    QTest::addColumn<bool>("change");   // any other write that commits, not the save
    QTest::addColumn<bool>("outcomeUnknown");
    QTest::addColumn<QString>("driverText");
    QTest::addColumn<QString>("told");
    QTest::newRow("the driver's words") << false << false << QStringLiteral("server closed the connection unexpectedly")
                                        << QStringLiteral("could not be made again (server closed the connection unexpectedly).\n");
    QTest::newRow("no words") << false << false << QString() << QStringLiteral("could not be made again.\n");
    QTest::newRow("commit's outcome unknown, no words") << false << true << QString()
                                                        << QStringLiteral("whether the project was saved.\nYour changes");
    // A change's message makes the connection again first (as its next
    // statement would) and says whether it could be.
    QTest::newRow("a change, the driver's words")
            << true << false << QStringLiteral("server closed the connection unexpectedly")
            << QStringLiteral("database.\nThe connection to the database server was lost "
                              "(server closed the connection unexpectedly).");
    QTest::newRow("a change, no words") << true << false << QString()
                                        << QStringLiteral("database.\nThe connection to the database server was lost.");
    QTest::newRow("a change not known, no words") << true << true << QString()
                                                  << QStringLiteral("whether it was made.\nLook at");
}

// A save, or another write, that found the connection lost and could not
// make it again says so, with the driver's words in brackets where it gave
// any, and neither empty brackets nor an empty line where it gave none.
void TestProjectSave::lostConnectionTold()
{
    QFETCH(bool, change);
    QFETCH(bool, outcomeUnknown);
    QFETCH(QString, driverText);
    QFETCH(QString, told);
    const auto reset = qScopeGuard([] { noteCommitOutcomeUnknown(false); });
    noteCommitOutcomeUnknown(outcomeUnknown);
    noteDatabaseFailure(driverText);
    gGlobal->database->close();
    ModalCloser closer;
    if (change)
        GChangeNotice::tell(nullptr, QStringLiteral("Warning"),
                            outcomeUnknown ? GGlobal::ChangeOutcome::Unknown : GGlobal::ChangeOutcome::NotDone,
                            QStringLiteral("The project could not be renamed in the database."));
    else
        GGraphView::tellSaveFailed(nullptr);
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().contains(told), qPrintable(closer.texts.first()));
    QVERIFY(!closer.texts.first().contains(QLatin1String("()")));
    QVERIFY(!closer.texts.first().contains(QLatin1String("\n\n")));
}

void TestProjectSave::loaderSkipsWhatItCannotPlace()
{
    std::unique_ptr<GGraphView> view(diagram(Sample::Layout()));
    QVERIFY(view->saveProject());
    const QStringList before = placements(view.get());
    const int rack = view->rtu()->getRecord()->Id;
    QVERIFY(exec(QStringLiteral("insert into CsDevice (Id, ProjectId, DeviceId, Name, Category, ConnectionType, "
                                "ConfigParam1) select 900, ProjectId, DeviceId, 'second', Category, ConnectionType, "
                                "ConfigParam1 from CsDevice where Id = %1").arg(rack)));
    QVERIFY(exec(QStringLiteral("insert into CsDevice (Id, ProjectId, Category, ConnectionType) values "
                                "(901, %1, 5, 'ps')").arg(m_project)));
    std::unique_ptr<GGraphView> loaded(load());
    QVERIFY(loaded);
    QCOMPARE(loaded->rtu()->getRecord()->Id, rack);
    QCOMPARE(placements(loaded.get()), before);
    loaded.reset();

    // Stored places that no rack has: the devices are left out and the user
    // is told; the rest of the project opens.
    const QString first = QStringLiteral("(select min(Id) from CsDevice where ProjectId = %1 and Category = %2)");
    QVERIFY(exec(QStringLiteral("update CsDevice set ConfigParam1 = '2147483647' where Id = ")
                 + first.arg(m_project).arg(2)));
    QVERIFY(exec(QStringLiteral("update CsDevice set ConfigParam1 = '1@1@0@1@2@0@2147483647@0' where Id = ")
                 + first.arg(m_project).arg(1)));
    QVERIFY(exec(QStringLiteral("update CsDevice set ConfigParam1 = '-2147483648' where Id = ")
                 + first.arg(m_project).arg(7)));
    ModalCloser closer;
    closer.dialogHandler = [](QDialog *) {};
    loaded.reset(load());
    QVERIFY(loaded);
    QCOMPARE(closer.texts, QStringList{QStringLiteral(
            "3 device(s) of this project do not fit the places stored for them and are not shown.")});
    QStringList kept = before;
    kept.removeOne(QStringLiteral("card DI8 0"));
    kept.removeOne(QStringLiteral("ied 9 0"));
    kept.removeOne(QStringLiteral("modem 3"));
    QCOMPARE(placements(loaded.get()), kept);
}

void TestProjectSave::projectWithoutDevices()
{
    GProgressDlg loader(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
    loader.setMode(GProgressDlg::Load, nullptr);
    QCOMPARE(loader.textLabel_msg->text(), QStringLiteral("Data loading...Please wait!"));
    QCOMPARE(loader.exec(), int(QDialog::Accepted));
    std::unique_ptr<GGraphView> view(loader.view());
    QVERIFY(view);
    QVERIFY(view->graph->items.isEmpty());
    QVERIFY(view->isMaximized());
    QCOMPARE(loader.progressBar1->maximum(), 1);
}

void TestProjectSave::escapeDoesNotCloseTheLoader()
{
    GProgressDlg saver(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
    saver.setMode(GProgressDlg::Save, nullptr);
    QCOMPARE(saver.textLabel_msg->text(), QStringLiteral("Data saving...Please wait!"));
    QCOMPARE(saver.progressBar1->value(), 25);
    saver.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&saver, &escape);
    QVERIFY(!escape.isAccepted());
    QVERIFY(saver.isVisible());
    QCOMPARE(saver.result(), 0);
}

QTEST_MAIN(TestProjectSave)
#include "tst_projectsave.moc"
