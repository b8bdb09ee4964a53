// A project opened, edited and saved through each database driver the
// program supports; the statements that opening, loading and saving send,
// which do not grow with the project; and a project that cannot be read
// because another connection holds the database's write lock.
#include "gprogressdlg.h"
#include "modalcloser.h"
#include "projectfixture.h"
#include "sqlstatementcounter.h"

#include <QtTest>

#include <memory>

namespace {

GGraphView *openAndLoad(int projectId)
{
    if (!GOpenProject::open(projectId))
        return nullptr;
    GProgressDlg loader(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
    loader.setMode(GProgressDlg::Load, nullptr);
    return loader.exec() == QDialog::Accepted ? loader.view() : nullptr;
}

void saveCommand(GGraphView *view)
{
    GProgressDlg saver(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
    saver.setMode(GProgressDlg::SaveNewVersion, view);
    saver.exec();
}

GIedDevice *firstIed(GGraphView *view)
{
    for (GMeta *item : std::as_const(view->graph->items))
        if (item->typeId() == GMeta::IedType)
            return static_cast<GIedDevice *>(item);
    return nullptr;
}

} // namespace

class TestProjectStore : public QObject
{
    Q_OBJECT

private slots:
    void openEditSave_data();
    void openEditSave();
    void statementsDoNotGrowWithTheProject();
    void openWhileAnotherConnectionWrites();
};

void TestProjectStore::openEditSave_data()
{
    QTest::addColumn<QString>("driverType");
    QTest::newRow("QSQLITE") << QStringLiteral("SQLITE");
    QTest::newRow("QODBC") << QStringLiteral("ODBC3");
}

void TestProjectStore::openEditSave()
{
    QFETCH(QString, driverType);
    TestDatabase server;
    if (driverType == QLatin1String("ODBC3") && TestInstallation::serverTemplate(server))
        QSKIP("the ODBC row reads the installation's SQLite file through the SQLite ODBC driver; a run on the "
              "PostgreSQL server has no such file (the SQLite run covers the row, the first row covers the server)");
    ProjectSession session(QStringLiteral("English"), driverType);
    QVERIFY(session.isOpen());
    const int group = Sample::createGroup(QStringLiteral("Grid"));
    const int project = Sample::buildProject(group, QStringLiteral("Bay"), Sample::Layout());
    QVERIFY(project > 0);

    std::unique_ptr<GGraphView> view(openAndLoad(project));
    QVERIFY(view);
    // The inserted rack counts as the project's device, in its row too.
    QCOMPARE(gGlobal->deviceCount, 1);
    QCOMPARE(gGlobal->currentProject->DeviceNum, 1);
    const QString version = gGlobal->projectVersion;
    GIedDevice *ied = firstIed(view.get());
    QVERIFY(ied);
    ied->getRecord()->Name = QStringLiteral("Feeder's relay");
    static_cast<CsPointAiRecord *>(ied->getRecord()->aiPoints.at(1))->PointName = QStringLiteral("Ia, phase A");
    gGlobal->currentProject->freeDoPoints.at(3)->PointName = QStringLiteral("Trip CB");
    ied->changed = true;
    view->setModified(true);
    saveCommand(view.get());
    QVERIFY(!view->isModified());
    view.reset();

    view.reset(openAndLoad(project));
    QVERIFY(view);
    QVERIFY(gGlobal->projectVersion != version);
    QCOMPARE(firstIed(view.get())->getRecord()->Name, QStringLiteral("Feeder's relay"));
    QCOMPARE(static_cast<CsPointAiRecord *>(firstIed(view.get())->getRecord()->aiPoints.at(1))->PointName,
             QStringLiteral("Ia, phase A"));
    QCOMPARE(gGlobal->currentProject->freeDoPoints.at(3)->PointName, QStringLiteral("Trip CB"));
    QCOMPARE(gGlobal->currentProject->freeDoPoints.at(4)->PointName, QString());
}

// Opening and loading read each table once, and so does exporting; a save
// writes the changed rows only.
void TestProjectStore::statementsDoNotGrowWithTheProject()
{
    ProjectSession session;
    QVERIFY(session.isOpen());
    if (session.installation().database().onServer())
        QSKIP("counted with SQLite's statement trace; the PostgreSQL server counts the statements of every test "
              "database at once, which tests running in parallel share (the SQLite run counts them)");
    const int group = Sample::createGroup(QStringLiteral("Grid"));
    Sample::Layout small;
    Sample::Layout large;
    large.ieds = 6;
    large.meters = 3;
    large.fullIedPoints = true;
    const int smallProject = Sample::buildProject(group, QStringLiteral("Small"), small);
    const int largeProject = Sample::buildProject(group, QStringLiteral("Large"), large);
    QVERIFY(smallProject > 0 && largeProject > 0);

    SqlStatementCounter statements(*gGlobal->database);
    QVERIFY(statements.attached());
    std::unique_ptr<GGraphView> view(openAndLoad(smallProject));
    QVERIFY(view);
    const long long smallLoad = statements.count();
    statements.reset();
    view.reset(openAndLoad(largeProject));
    QVERIFY(view);
    QCOMPARE(statements.count(), smallLoad);
    // The project row, the devices, the five point tables, the elements'
    // pictures.
    QVERIFY2(smallLoad <= 8, qPrintable(QString::number(smallLoad)));

    // The project and group rows, the devices and the five point tables;
    // the header counts the rows read.
    statements.reset();
    QCOMPARE(gGlobal->exportProject(QString(), smallProject), 0);
    const long long smallExport = statements.count();
    statements.reset();
    QCOMPARE(gGlobal->exportProject(QString(), largeProject), 0);
    QCOMPARE(statements.count(), smallExport);
    QVERIFY2(smallExport <= 8, qPrintable(QString::number(smallExport)));

    // Nothing changed: the project row (claimed as its version is raised),
    // the rack's row (it carries the version), and the transaction around
    // them.
    statements.reset();
    view->setModified(true);
    saveCommand(view.get());
    QVERIFY(!view->isModified());
    QVERIFY2(statements.count() <= 4, qPrintable(QString::number(statements.count())));

    // One IED edited in two of its rows: those rows and the same constant.
    GIedDevice *ied = firstIed(view.get());
    ied->getRecord()->Name = QStringLiteral("Feeder 2");
    static_cast<CsPointDiRecord *>(ied->getRecord()->diPoints.at(5))->PointName = QStringLiteral("Door open");
    ied->changed = true;
    view->setModified(true);
    statements.reset();
    saveCommand(view.get());
    QVERIFY2(statements.count() <= 4 + 2, qPrintable(QString::number(statements.count())));
}

// Another connection holds the write lock: opening says why and opens
// nothing; the project that was open stays open.
void TestProjectStore::openWhileAnotherConnectionWrites()
{
    ProjectSession session;
    QVERIFY(session.isOpen());
    if (session.installation().database().onServer())
        QSKIP("the write lock another connection holds is SQLite's; on the PostgreSQL server a writer does not "
              "keep readers out, so there is no such lock to meet (tst_shareddatabase covers two copies there)");
    const int group = Sample::createGroup(QStringLiteral("Grid"));
    const int project = Sample::buildProject(group, QStringLiteral("Bay"), Sample::Layout());
    QVERIFY(project > 0);
    const int openProject = gGlobal->currentProjectId;
    gGlobal->query->finish();

    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
    other.setDatabaseName(gGlobal->database->databaseName());
    other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    QVERIFY(other.open());
    {
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        QString reason;
        QVERIFY(!GOpenProject::open(project, &reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(gGlobal->currentProjectId, openProject);

        // The loader of the project made current: a message, no window.
        ModalCloser closer;
        closer.dialogHandler = [](QDialog *) {};   // the loader ends by itself
        GProgressDlg loader(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
        loader.setMode(GProgressDlg::Load, nullptr);
        QCOMPARE(loader.exec(), int(QDialog::Rejected));
        QVERIFY(!loader.view());
        QCOMPARE(closer.captions.size(), 1);
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));

    std::unique_ptr<GGraphView> view(openAndLoad(project));
    QVERIFY(view);
}

QTEST_MAIN(TestProjectStore)
#include "tst_projectstore.moc"
