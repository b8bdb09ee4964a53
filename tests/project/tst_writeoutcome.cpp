// Writes that commit, other than the diagram's save, through a proxy that
// loses a COMMIT or its answer: each is told as done, not done or not known
// as the database holds it, and the screen shows what the database holds.
#include "delayproxy.h"
#include "gdbmanager.h"
#include "gdbutil.h"
#include "gmanudlg.h"
#include "gieddevice.h"
#include "gmanuedit.h"
#include "gmodelframe.h"
#include "gmodelview.h"
#include "gmodelviewitem.h"
#include "gprolineedit.h"
#include "gproobject.h"
#include "gproperty.h"
#include "gprogrouplistview.h"
#include "gprojectframe.h"
#include "gprojectview.h"
#include "gprojectviewitem.h"
#include "modalcloser.h"
#include "projectfixture.h"
#include "testsql.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace {

// How the change's end goes on the wire.
enum Loss {
    AnswerLost,     // the COMMIT reached the server; its answer was lost
    CommitLost,     // the COMMIT itself was lost
    NoServerAfter,  // the answer was lost and the server cannot be reached again
    WriteLost,      // a statement of the change was lost, before its COMMIT
};

int count(const QString &tableAndCondition)
{
    QSqlQuery query(*gGlobal->database);
    if (!query.exec(QLatin1String("select count(*) from ") + tableAndCondition) || !query.next())
        return -1;
    return query.value(0).toInt();
}

const QString kUnknown = QStringLiteral("it is not known whether it was made");

} // namespace

class TestWriteOutcome : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DelayProxy> m_proxy;
    std::unique_ptr<ProjectSession> m_session;
    int m_group = 0;
    int m_project = 0;

    // The next COMMIT goes as the loss says.
    void lose(Loss loss)
    {
        if (loss == WriteLost) {
            m_proxy->cutAt(QByteArray("CsModel"), false);
            return;
        }
        m_proxy->cutAt(QByteArray("COMMIT", 7), loss != CommitLost);
        m_proxy->refuseLinks(loss == NoServerAfter);
    }

    // The server can be reached again, and the test's looks reach it.
    void reachAgain()
    {
        m_proxy->refuseLinks(false);
        QVERIFY(GGlobal::reviveConnection(gGlobal->database->driver()));
    }

    static void addLossRows()
    {
        QTest::addColumn<int>("loss");
        QTest::newRow("answer lost") << int(AnswerLost);
        QTest::newRow("commit lost") << int(CommitLost);
        QTest::newRow("no server after") << int(NoServerAfter);
    }

private slots:
    void init();
    void cleanup();

    void importProject_data() { addLossRows(); }
    void importProject();
    void deleteProject_data() { addLossRows(); }
    void deleteProject();
    void otherWrites_data();
    void otherWrites();
    void changeNotFoundAfterSilence();
    void modelProperty_data();
    void modelProperty();
    void causeTold_data();
    void causeTold();
    void saveAsModel_data();
    void saveAsModel();
};

void TestWriteOutcome::init()
{
    // Save As Model is one change on a file database too; every other case
    // loses a connection.
    if (TestInstallation::serverConnectionFile().isEmpty()) {
        if (qstrcmp(QTest::currentTestFunction(), "saveAsModel") != 0)
            QSKIP("a file database has no connection to lose");
        m_session = std::make_unique<ProjectSession>();
        QVERIFY(m_session->isOpen());
        return;
    }
    // The program's connection goes through a proxy that can lose it.
    {
        TestDatabase server;
        QVERIFY(TestInstallation::serverTemplate(server));
        m_proxy = std::make_unique<DelayProxy>(QHostAddress(server.host), quint16(server.port), 0);
    }
    QVERIFY(m_proxy->isListening());
    TestInstallation::reachServerThrough(m_proxy->port());
    m_session = std::make_unique<ProjectSession>();
    QVERIFY(m_session->isOpen());
    m_group = Sample::createGroup(QStringLiteral("Grid"));
    m_project = Sample::createProject(m_group, QStringLiteral("Bay"));
    QVERIFY(m_project > 0);
}

void TestWriteOutcome::cleanup()
{
    m_session.reset();
    TestInstallation::reachServerThrough(0);
    m_proxy.reset();
}

// A project file imported: in the database, it is told imported and its tile
// shows; not there, it is told refused; not known, it is told so.
void TestWriteOutcome::importProject()
{
    QFETCH(int, loss);
    QCOMPARE(gGlobal->exportProject(QStringLiteral("./tmp/bay.db"), m_project), 0);
    GProjectFrame frame;
    frame.slotDoubleClicked(m_group);
    const qsizetype tiles = frame.projectView->tiles.size();
    ModalCloser closer;
    closer.dialogHandler = ModalCloser::answering(QDir::current().absoluteFilePath(QStringLiteral("tmp/bay.db")));
    lose(Loss(loss));
    frame.onBtnImport();
    reachAgain();

    const int stored = count(QStringLiteral("CsProject where Name = 'Imported Bay'"));
    QCOMPARE(closer.texts.size(), 1);
    switch (loss) {
    case AnswerLost:
        QCOMPARE(stored, 1);
        QCOMPARE(closer.texts.first(), QStringLiteral("Import project success!"));
        QCOMPARE(frame.projectView->tiles.size(), tiles + 1);
        QVERIFY(frame.projectView->selectedTile);
        QCOMPARE(frame.projectView->selectedTile->name, QStringLiteral("Imported Bay"));
        break;
    case CommitLost:
        QCOMPARE(stored, 0);
        QVERIFY2(closer.texts.first().contains(QLatin1String("nothing was imported")), qPrintable(closer.texts.first()));
        QCOMPARE(frame.projectView->tiles.size(), tiles);
        break;
    default:
        QCOMPARE(stored, 1);
        QVERIFY2(closer.texts.first().contains(kUnknown), qPrintable(closer.texts.first()));
        QCOMPARE(frame.projectView->tiles.size(), tiles);
    }
}

// A project deleted: gone from the database, its tile goes; still there, the
// tile stays and the user hears that it was not deleted; not known, the tile
// stays and the user hears so.
void TestWriteOutcome::deleteProject()
{
    QFETCH(int, loss);
    GProjectFrame frame;
    frame.slotDoubleClicked(m_group);
    GProjectView &view = *frame.projectView;
    QCOMPARE(view.tiles.size(), 1);
    GProjectViewItem *tile = view.tiles.first();
    ModalCloser closer({QStringLiteral("Ok")});
    lose(Loss(loss));
    tile->deleteProject();
    reachAgain();

    const int stored = count(QStringLiteral("CsProject where Id = %1").arg(m_project));
    QCOMPARE(stored, loss == CommitLost ? 1 : 0);
    QCOMPARE(view.tiles.size(), loss == AnswerLost ? 0 : 1);
    QCOMPARE(closer.texts.size(), loss == AnswerLost ? 1 : 2);   // the question first
    // Not made: the COMMIT was lost with the connection, which is said.
    if (loss == CommitLost)
        QVERIFY2(closer.texts.last().startsWith(QLatin1String("The project could not be deleted from the database.\n"
                                                              "The connection to the database server was lost")),
                 qPrintable(closer.texts.last()));
    if (loss == NoServerAfter)
        QVERIFY2(closer.texts.last().contains(kUnknown), qPrintable(closer.texts.last()));
}

void TestWriteOutcome::otherWrites_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<int>("loss");
    QTest::newRow("rename project, answer lost") << QStringLiteral("rename project") << int(AnswerLost);
    QTest::newRow("rename project, commit lost") << QStringLiteral("rename project") << int(CommitLost);
    QTest::newRow("rename project, no server after") << QStringLiteral("rename project") << int(NoServerAfter);
    QTest::newRow("rename group, answer lost") << QStringLiteral("rename group") << int(AnswerLost);
    QTest::newRow("add group, commit lost") << QStringLiteral("add group") << int(CommitLost);
    QTest::newRow("delete model, answer lost") << QStringLiteral("delete model") << int(AnswerLost);
    QTest::newRow("delete model, commit lost") << QStringLiteral("delete model") << int(CommitLost);
    QTest::newRow("add manufacturer, answer lost") << QStringLiteral("add manufacturer") << int(AnswerLost);
    QTest::newRow("add manufacturer, commit lost") << QStringLiteral("add manufacturer") << int(CommitLost);
}

// Each write is there (and shown) when its COMMIT's answer was lost, and is
// not (nor shown) when the COMMIT was lost; a rename not known keeps the name
// the tile showed.
void TestWriteOutcome::otherWrites()
{
    QFETCH(QString, write);
    QFETCH(int, loss);
    const bool made = loss == AnswerLost;
    ModalCloser closer({QStringLiteral("Ok")});
    if (write == QLatin1String("rename project")) {
        GProjectFrame frame;
        frame.slotDoubleClicked(m_group);
        GProjectViewItem *tile = frame.projectView->tiles.first();
        lose(Loss(loss));
        tile->dealReName(QStringLiteral("Renamed"));
        reachAgain();
        QCOMPARE(tile->name, made ? QStringLiteral("Renamed") : QStringLiteral("Bay"));
        QCOMPARE(count(QStringLiteral("CsProject where Name = 'Renamed'")), loss == CommitLost ? 0 : 1);
    } else if (write == QLatin1String("rename group") || write == QLatin1String("add group")) {
        GProGroupListView groups(nullptr);
        groups.loadGroups();
        closer.dialogHandler = ModalCloser::answering(QStringLiteral("North"));
        lose(Loss(loss));
        if (write == QLatin1String("rename group")) {
            groups.setCurrentItem(groups.topLevelItem(0));
            groups.dealRename();
        } else {
            groups.dealAdd();
        }
        reachAgain();
        QCOMPARE(count(QStringLiteral("CsProjectGroup where Name = 'North'")), made ? 1 : 0);
        QCOMPARE(groups.findItems(QStringLiteral("North"), Qt::MatchExactly, 1).size(), made ? 1 : 0);
    } else if (write == QLatin1String("add manufacturer")) {
        GManuDlg dialog;
        dialog.changeMode = true;   // stays open after a save
        dialog.listView1->dealAddManuAction();
        GManuItem *manu = dialog.listView1->lastManuItem;
        dialog.listView1->setCurrentItem(manu);
        dialog.manuEdit->lineEdit_Name->setText(QStringLiteral("Tessaly"));
        lose(Loss(loss));
        dialog.dealBtnSave();
        reachAgain();
        QCOMPARE(count(QStringLiteral("CsManu where Name = 'Tessaly'")), made ? 1 : 0);
        // The entry stays new, to be saved again, unless its row stands.
        QCOMPARE(manu->isNew, !made);
    } else {
        GModelView library;
        library.loadModels(1, 0);
        QVERIFY(!library.items().isEmpty());
        const int model = library.modelIds.first();
        const qsizetype tiles = library.items().size();
        library.setCurrentItem(library.items().first());
        lose(Loss(loss));
        library.deleteCurrentItem();
        reachAgain();
        QCOMPARE(count(QStringLiteral("CsModel where Id = %1").arg(model)), made ? 0 : 1);
        QCOMPARE(library.items().size(), made ? tiles - 1 : tiles);
    }
    // Told only when it was not made or not known, as it was.
    const QStringList told = closer.texts.filter(QRegularExpression(QStringLiteral("could not|not known")));
    QCOMPARE(told.size(), made ? 0 : 1);
    if (loss == NoServerAfter)
        QVERIFY2(told.first().contains(kUnknown), qPrintable(told.first()));
}

// A COMMIT whose answer never comes is given up after the silence limit. The
// session given up may still be at work on it, so a change its check does not
// find at once is told as not known, never as not made.
void TestWriteOutcome::changeNotFoundAfterSilence()
{
    QSqlQuery &query = *gGlobal->query;
    const QString update = QStringLiteral("update CsProject set Company = 'Kolbrin' where Id = %1").arg(m_project);
    m_proxy->silenceAt(QByteArray("COMMIT", 7));
    const GGlobal::ChangeOutcome outcome = GGlobal::commitChange(
            query, [&query, &update] { return GDB_EXEC(query, update); },
            [](QSqlQuery &) { return GGlobal::Presence::Absent; });
    QCOMPARE(outcome, GGlobal::ChangeOutcome::Unknown);
    QVERIFY(GGlobal::reviveConnection(gGlobal->database->driver()));
    QCOMPARE(count(QStringLiteral("CsProject where Company = 'Kolbrin'")), 1);
}

void TestWriteOutcome::modelProperty_data()
{
    QTest::addColumn<int>("loss");
    QTest::newRow("write lost") << int(WriteLost);
    QTest::newRow("answer lost") << int(AnswerLost);
}

// A model's setting changed in the property panel: not made, the model and
// the panel show what the database holds again; not known, they keep what
// was typed, and it is told as not known.
void TestWriteOutcome::modelProperty()
{
    QFETCH(int, loss);
    const bool notMade = loss == WriteLost;
    GModelView library;
    library.loadModels(1, 0);
    GModelViewItem *tile = nullptr;
    for (GModelViewItem *item : library.items())
        if (!tile && item->getProperty(QStringLiteral("StationName")).isValid())
            tile = item;
    QVERIFY(tile);
    library.selectItem(tile);
    GProObject *hub = gGlobal->propertyHub;
    QCOMPARE(hub->target(), static_cast<QObject *>(tile));
    GProperty panel(nullptr, "property");
    QObject::connect(hub, &GProObject::sigRefreshValue, &panel, &GProperty::dealRefreshValue);
    panel.dealShowProperty(hub);
    GProListViewItem *row = nullptr;
    for (int i = 0; i < panel.listView->topLevelItemCount(); ++i)
        if (panel.listView->row(i)->item()->key() == QLatin1String("StationName"))
            row = panel.listView->row(i);
    QVERIFY(row);
    const QString stored = row->text(1);
    QVERIFY(!stored.isEmpty() && stored != QLatin1String("NORTH1"));

    // Typed into the row's editor and confirmed with Return.
    auto *editor = qobject_cast<GProLineEdit *>(row->provider()->editor());
    QVERIFY(editor);
    editor->setText(stored);
    editor->QLineEdit::setText(QStringLiteral("NORTH1"));
    ModalCloser closer({QStringLiteral("Ok")});
    lose(Loss(loss));
    QTest::keyClick(editor, Qt::Key_Return);
    reachAgain();
    const QString shown = notMade ? stored : QStringLiteral("NORTH1");
    QCOMPARE(row->text(1), shown);
    QCOMPARE(editor->text(), shown);
    // Leaving the editor sends what it shows, which changes nothing more.
    Q_EMIT editor->sigValChanged(editor->text());
    QCOMPARE(tile->getProperty(QStringLiteral("StationName")).toString(), shown);
    QCOMPARE(count(QStringLiteral("CsModel where Id = %1 and ConfigParam1 like '%@NORTH1@%'").arg(tile->modelId)),
             notMade ? 0 : 1);
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().contains(notMade ? QStringLiteral("could not be saved") : kUnknown),
             qPrintable(closer.texts.first()));
}

void TestWriteOutcome::causeTold_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cause");
    const QString lost = QStringLiteral("lost");       // the link cut as the rows were being written
    const QString silent = QStringLiteral("silent");   // the server stops answering there
    const QString held = QStringLiteral("held");       // another session holds the project's row
    for (const char *path : {"import project", "import group", "paste", "import library"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(path), lost))) << path << lost;
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(path), silent))) << path << silent;
    }
    QTest::newRow("rename project, held") << "rename project" << held;
    QTest::newRow("delete project, held") << "delete project" << held;
    QTest::newRow("open project, silent") << "open project" << silent;
    // The move's outcome is not known and the server cannot be reached
    // again: the group read after it says so too.
    QTest::newRow("move, then the group read") << "move" << "no server after";
}

// A write or a read that did not go through names what kept it: the
// connection lost, the server silent, the project's row held by another
// session; never a refusal by the database or a damaged file, never an
// empty reason or empty brackets.
void TestWriteOutcome::causeTold()
{
    QFETCH(QString, path);
    QFETCH(QString, cause);
    const QByteArray rows = path == QLatin1String("import library") ? QByteArray("insert into CsModel")
                          : path == QLatin1String("open project")   ? QByteArray("from CsPointAi")
                                                                    : QByteArray("insert into CsPointAi");
    const auto loseThere = [&] {
        if (cause == QLatin1String("lost"))
            m_proxy->cutAt(rows, false);
        else if (cause == QLatin1String("silent"))
            m_proxy->silenceAt(rows);
        else if (cause == QLatin1String("no server after"))
            lose(NoServerAfter);
    };
    // Another session, straight to the server, holds the project's row.
    const QString holderName = QStringLiteral("holder");
    const auto dropHolder = qScopeGuard([&holderName] { QSqlDatabase::removeDatabase(holderName); });
    if (cause == QLatin1String("held")) {
        TestDatabase server;
        QVERIFY(TestInstallation::serverTemplate(server));
        QSqlDatabase holder = QSqlDatabase::cloneDatabase(*gGlobal->database, holderName);
        holder.setPort(server.port);
        QVERIFY(holder.open() && holder.transaction());
        QSqlQuery hold(holder);
        QVERIFY(hold.exec(QStringLiteral("select Id from CsProject where Id = %1 for update").arg(m_project)));
    }

    ModalCloser closer({QStringLiteral("Ok")});
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("tmp"));
    GProjectFrame frame;
    frame.slotDoubleClicked(m_group);
    GProjectView &view = *frame.projectView;
    if (path == QLatin1String("import project")) {
        QCOMPARE(gGlobal->exportProject(QStringLiteral("./tmp/bay.db"), m_project), 0);
        closer.dialogHandler = ModalCloser::answering(folder + QStringLiteral("/bay.db"));
        loseThere();
        frame.onBtnImport();
    } else if (path == QLatin1String("import group")) {
        QCOMPARE(gGlobal->exportProjectGroup(QStringLiteral("./tmp/grid.db"), m_group), 0);
        closer.dialogHandler = ModalCloser::answering(folder + QStringLiteral("/grid.db"));
        loseThere();
        frame.onBtnProjectGroupImport();
    } else if (path == QLatin1String("paste")) {
        view.selectedTile = view.tiles.first();
        view.copyProject();
        loseThere();
        view.pasteProject();
    } else if (path == QLatin1String("import library")) {
        GModelView library;
        library.loadModels(1, 0);
        QVERIFY(!library.modelIds.isEmpty());
        QCOMPARE(gGlobal->exportLibrary(QStringLiteral("./tmp/model.db"), library.modelIds.first()), 0);
        loseThere();
        QVERIFY(library.importLibraryFile(QStringLiteral("./tmp/model.db")) != 0);
    } else if (path == QLatin1String("rename project")) {
        view.tiles.first()->dealReName(QStringLiteral("Renamed"));
    } else if (path == QLatin1String("delete project")) {
        view.tiles.first()->deleteProject();
    } else if (path == QLatin1String("open project")) {
        view.selectedTile = view.tiles.first();
        loseThere();
        frame.onBtnConfirm();
    } else {
        const int other = Sample::createGroup(QStringLiteral("North"));
        view.selectedTile = view.tiles.first();
        view.cutProject();
        frame.slotDoubleClicked(other);
        loseThere();
        view.pasteProject();
    }
    reachAgain();

    QVERIFY(!closer.texts.isEmpty());
    const QString told = closer.texts.last();
    if (cause == QLatin1String("lost"))
        QVERIFY2(told.contains(QLatin1String("The connection to the database server was lost")), qPrintable(told));
    else if (cause == QLatin1String("silent"))
        QVERIFY2(told.contains(QStringLiteral("The database server did not answer within %1 seconds.")
                                       .arg(GDBManager::kAnswerTimeout)),
                 qPrintable(told));
    else if (cause == QLatin1String("held"))
        QVERIFY2(told.contains(QStringLiteral("Another session of the database holds this project and did not "
                                              "release it within %1 seconds.").arg(GDBManager::kLockTimeout)),
                 qPrintable(told));
    else
        QVERIFY2(closer.texts.size() == 2 && closer.texts.first().contains(kUnknown)
                         && told.contains(QLatin1String("is lost and could not be made again")),
                 qPrintable(closer.texts.join(QLatin1String(" | "))));
    for (const QString &text : std::as_const(closer.texts)) {
        QVERIFY2(!text.contains(QLatin1String("refused")) && !text.contains(QLatin1String("corrupted"))
                         && !text.contains(QLatin1String("()")) && !text.trimmed().endsWith(QLatin1Char(':')),
                 qPrintable(text));
    }
    // Nothing was written: no copy, no import, the row as it was.
    QCOMPARE(count(QStringLiteral("CsProject")), 1);
    QCOMPARE(count(QStringLiteral("CsProject where Name = 'Bay' and ProjectGroupId = %1").arg(m_group)),
             cause == QLatin1String("no server after") ? 0 : 1);
}

void TestWriteOutcome::saveAsModel_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<bool>("done");
    QTest::newRow("points refused") << "points refused" << false;
    QTest::newRow("model refused") << "model refused" << false;
    QTest::newRow("points' link lost") << "points' link lost" << false;
    QTest::newRow("commit lost") << "commit lost" << false;
    QTest::newRow("answer lost") << "answer lost" << true;
}

// "Save As Model" of an IED writes the model and its points as one change:
// all of it stands, and the device takes the model, or nothing does, the
// device keeps its model and the user hears why; the text of a device type
// that cannot be found is never told for it.
void TestWriteOutcome::saveAsModel()
{
    QFETCH(QString, trouble);
    QFETCH(bool, done);
    if (trouble.contains(QLatin1String("lost")) && !m_proxy)
        QSKIP("a file database has no connection to lose");
    GModelFrame frame(nullptr, "rtuframe");
    frame.installServices();
    const int source = gGlobal->selectIntValueByText(QStringLiteral("CsModel"), QStringLiteral("Id"),
                                                     QStringLiteral("Name"), QStringLiteral("HR-300"));
    const GModelViewItem tile(gGlobal->selectIntValue(QStringLiteral("CsModel"), QStringLiteral("DeviceId"),
                                                      QStringLiteral("Id"), source),
                              source);
    QVERIFY(tile.iedRecord);
    GIedDevice device(*tile.iedRecord);
    device.getRecord()->Name = QStringLiteral("Feeder 7 relay");
    static const char *const kPointTables[] = {"CsPointAiModel", "CsPointDiModel", "CsPointDoModel", "CsPointAccModel"};
    const auto points = [](const QString &condition) {
        int all = 0;
        for (const char *table : kPointTables)
            all += count(QLatin1String(table) + QLatin1String(" where ") + condition);
        return all;
    };
    const int sourcePoints = points(QStringLiteral("ModelId = %1").arg(source));
    QVERIFY(sourcePoints > 0);
    const int models = count(QStringLiteral("CsModel"));

    QSqlQuery refuse(*gGlobal->database);
    if (trouble == QLatin1String("points refused"))
        QVERIFY(refuse.exec(testSql(QStringLiteral("create trigger refuse before insert on CsPointDoModel "
                                                   "begin select raise(abort, 'refused'); end"),
                                    *gGlobal->database)));
    else if (trouble == QLatin1String("model refused"))
        QVERIFY(refuse.exec(testSql(QStringLiteral("create trigger refuse before insert on CsModel "
                                                   "begin select raise(abort, 'refused'); end"),
                                    *gGlobal->database)));
    else if (trouble == QLatin1String("points' link lost"))
        m_proxy->cutAt(QByteArray("insert into CsPointDoModel"), false);
    else
        lose(trouble == QLatin1String("commit lost") ? CommitLost : AnswerLost);
    ModalCloser closer;
    device.menuActivated(3);
    if (m_proxy)
        reachAgain();

    const int made = gGlobal->selectIntValueByText(QStringLiteral("CsModel"), QStringLiteral("Id"),
                                                   QStringLiteral("Name"), QStringLiteral("Feeder 7 relay"));
    QCOMPARE(count(QStringLiteral("CsModel")), models + (done ? 1 : 0));
    QCOMPARE(made != 0, done);
    // The points stand with their model, or none does.
    QCOMPARE(points(QStringLiteral("ModelId not in (select Id from CsModel)")), 0);
    if (done)
        QCOMPARE(points(QStringLiteral("ModelId = %1").arg(made)), sourcePoints);
    QCOMPARE(device.getRecord()->ModelId, done ? made : source);
    QCOMPARE(device.changed, done);
    if (done) {
        QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1String(" | "))));
        QTRY_VERIFY_WITH_TIMEOUT(frame.modelView->currentItem() && frame.modelView->currentItem()->modelId == made, 30000);
    } else {
        QCOMPARE(closer.texts.size(), 1);
        const QString &told = closer.texts.first();
        QVERIFY2(told.startsWith(QLatin1String("The model could not be created in the database.")), qPrintable(told));
        QVERIFY2(!trouble.contains(QLatin1String("lost"))
                         || told.contains(QLatin1String("The connection to the database server was lost")),
                 qPrintable(told));
        QCoreApplication::processEvents();
        QVERIFY(!frame.modelView->currentItem());
    }
}

QTEST_MAIN(TestWriteOutcome)

#include "tst_writeoutcome.moc"
