/*
 * Drives GMainWindow as a user would and checks its frame, its services and its commands,
 * including saving, project changes and closing. The installation, the language manager, gGlobal
 * and the database connection are set up once, while each test and data row gets a new window and
 * reset project values. Most tests put diagram windows into the workspace with openView() or
 * openModifiedView(), trigger a command, and compare the window's state with what a ModalCloser
 * saw. The closer has to exist before the command runs, because modal dialogs block until someone
 * answers them. gGlobal, its property hub and the service singletons outlive each window, so
 * values that init() does not reset are put back by the tests that change them.
 */
#include "cscardrecord.h"
#include "csprojectrecord.h"
#include "csieddevicerecord.h"
#include "gacivdownloaddlg.h"
#include "csiedmodelrecord.h"
#include "gcarddevice.h"
#include "gcpudevice.h"
#include "gieddevice.h"
#include "gpmdownloaddlg.h"
#include "gcpufunctiondownloaddlg.h"
#include "gdevicesolidifydlg.h"
#include "gglobal.h"
#include "ggraph.h"
#include "ggraphview.h"
#include "glabel.h"
#include "glanguagemanager.h"
#include "gcommservices.h"
#include "grealtimewindow.h"
#include "gmainwindow.h"
#include "gmodelframe.h"
#include "gmodelview.h"
#include "gmodelviewitem.h"
#include "gieddevice.h"
#include "gproitem.h"
#include "gprogressdlg.h"
#include "gprojectframe.h"
#include "gprojectservices.h"
#include "gproobject.h"
#include "gproperty.h"
#include "grtudevice.h"
#include "modalcloser.h"
#include "testinstallation.h"

#include <QAction>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A diagram window whose saver can be made to refuse, counting its saves.
class TestView : public GGraphView
{
public:
    explicit TestView(bool refuse = false) : m_refuse(refuse) {}

    // Counts the attempt before it may refuse, so a refused save still raises the counter: the
    // "save refused" rows expect 1. Only a successful save clears the modified flag.
    bool saveProject() override
    {
        ++saves;
        if (m_refuse)
            return false;
        setModified(false);
        return true;
    }

    // Static because the view may already be deleted when the count is read, and because two
    // modified windows have to add up to 2. init() sets it back to 0.
    static int saves;

private:
    bool m_refuse;
};

int TestView::saves = 0;

// Marks every text it translates, so that re-translated texts can be told apart.
class MarkingTranslator : public QTranslator
{
public:
    // Qt sends no LanguageChange event for a translator that says it is empty, as the base class
    // does when no catalogue is loaded. Without this override nothing would be retranslated.
    bool isEmpty() const override { return false; }
    // Ignores the context and puts the source text in angle brackets, so "Project" becomes
    // "<Project>". A label joined from two translated pieces shows two pairs, which tells how the
    // text was put together.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
    }
};

} // namespace

class TstMainWindow : public QObject
{
    Q_OBJECT

private:
    // Created once in initTestCase() and kept until the test object goes, because the files and
    // the database in it are used by all the tests.
    std::unique_ptr<TestInstallation> m_installation;
    // Owned by the fixture: init() creates the window and cleanup() deletes it, so a test must not
    // delete it.
    GMainWindow *m_window = nullptr;

    // Puts a diagram window into the workspace and makes it the current one;
    // with a rack, the rack gets cpuCount CPU cards, the last one added first.
    GGraphView *openView(GGraphView *view, bool withRack = false, int cpuCount = 0)
    {
        auto *graph = new GGraph;
        if (withRack) {
            auto *rack = new GRtuDevice(0);
            // The rack goes in first and the cards after it, so items.first() is the rack and
            // items.last() the CPU card added last. Other tests rely on this order.
            graph->items << rack;
            for (int i = 0; i < cpuCount; ++i) {
                auto *cpu = new GCpuDevice(0, graph);
                graph->items << cpu;
                rack->addCpu(cpu);
            }
        }
        view->setGraph(graph);
        // The workspace wraps the view in a sub-window that becomes its parent, so the view goes
        // when that sub-window is deleted. The explicit activation makes the new window the
        // current one even when another is already open.
        QMdiSubWindow *window = m_window->workspace()->addSubWindow(view);
        window->show();
        m_window->workspace()->setActiveSubWindow(window);
        return view;
    }

    // One descriptor in the property object and one row in the panel.
    void showOneProperty()
    {
        // The descriptor and the row are made separately, so a test can check that a command
        // clears both the hub and the panel.
        gGlobal->propertyHub->append(new GProItem(gGlobal->propertyHub, QStringLiteral("Name@Name")));
        new GProListViewItem(m_window->propertyPanel()->listView, nullptr, QStringLiteral("Name"), nullptr, nullptr);
    }

    // setProjectModified() works on the current window, so it has to come after openView(). It
    // enables "Save" as well.
    GGraphView *openModifiedView(bool refuse = false)
    {
        GGraphView *view = openView(new TestView(refuse));
        m_window->setProjectModified();
        return view;
    }

    // What the project-management dialog does when the user confirms another
    // project, through the services the main window offers it.
    void confirmProject(QDialog *frame, const QString &name)
    {
        // The globals are filled before refreshStatusBar(), which builds its texts from them. The
        // frame is accepted last, when the new project has already been announced.
        gGlobal->projectName = name;
        gGlobal->deviceCount = 3;
        GProjectServices::instance()->refreshStatusBar();
        GProjectServices::instance()->projectOpened();
        frame->accept();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The order matters. The installation comes first because language.ini is written into it.
        // Driver type and database name are set after loadSystemParam(), so that the values given
        // here are the ones connectDatabase() uses.
        m_installation = std::make_unique<TestInstallation>(true);
        QVERIFY(m_installation->isValid());
        QVERIFY(m_installation->writeFile("init/language.ini", "English"));
        // Some tests close the only visible window, and by default Qt would then ask the
        // application to quit in the middle of the run.
        qApp->setQuitOnLastWindowClosed(false);
        gLanguageManager = new GLanguageManager;
        gGlobal = new GGlobal;
        gGlobal->propertyHub = new GProObject;
        QVERIFY(gGlobal->loadSystemParam());
        gGlobal->dbDriverType = QStringLiteral("SQLITE");
        gGlobal->dbName = QStringLiteral("zandrel");
        QVERIFY(gGlobal->connectDatabase());
    }

    void init()
    {
        // Runs before each data row too. Earlier tests change these values, and
        // saveRaisesVersion() needs to start from 1.0.0. currentProject and currentProjectId are
        // not reset here, so tests that set them restore them.
        gGlobal->projectName = QStringLiteral("Empty Project");
        gGlobal->deviceCount = 0;
        gGlobal->projectVersion = QStringLiteral("1.0.0");
        gGlobal->propertyHub->setMode(GProObject::DiagramMode);
        TestView::saves = 0;
        m_window = new GMainWindow;
        gMainWindow = m_window;
        m_window->show();
    }

    void cleanup()
    {
        // Takes the diagram windows still in the workspace along. The global pointer is cleared
        // too, so that nothing reaches a deleted window before the next init().
        delete m_window;
        m_window = nullptr;
        gMainWindow = nullptr;
    }

    // --- frame ---

    void caption()
    {
        QCOMPARE(m_window->windowTitle(), QString("Zandrel [V5.0.0] 20220822"));
        QCOMPARE(m_window->objectName(), QString("GMainWindow"));
        QVERIFY(!m_window->windowIcon().isNull());
        // Looked up with findChild() because QMainWindow::menuBar() would create a menu bar if
        // there were none.
        QVERIFY(!m_window->findChild<QMenuBar *>());
    }

    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The state right after start, with no project open: saving, reports and real time have
        // nothing to work on yet and are disabled.
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("project") << "projectAction" << "Project" << true << "";
        QTest::newRow("save") << "saveAction" << "Save" << false << "F3";
        QTest::newRow("factory") << "manuAction" << "Factory" << true << "";
        QTest::newRow("sysparam") << "systemParamAction" << "SysParam" << true << "";
        QTest::newRow("report") << "reportAction" << "Report" << false << "";
        QTest::newRow("excel") << "excelAction" << "ExcelReport" << false << "";
        QTest::newRow("download") << "downParamAction" << "Download" << true << "F6";
        QTest::newRow("update") << "downKernelAction" << "Update" << true << "";
        QTest::newRow("upload") << "uploadParamAction" << "Upload DB" << true << "";
        QTest::newRow("real time") << "realTimeAction" << "Real Time" << false << "";
        QTest::newRow("about") << "aboutAction" << "About" << true << "F10";
        QTest::newRow("exit") << "exitAction" << "Exit" << true << "";
    }

    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(QString, shortcut);
        auto *action = m_window->findChild<QAction *>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->isEnabled(), enabled);
        // An empty string gives an empty QKeySequence, so those rows also check that the action
        // has no shortcut.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        QVERIFY(!action->icon().isNull());
        // Only the real-time action is a toggle; for the other names the right side is false.
        QCOMPARE(action->isCheckable(), name == QLatin1String("realTimeAction"));
    }

    void toolBarOrder()
    {
        QStringList order;
        // Separators are written as "|", so the grouping is compared together with the order.
        for (QAction *action : m_window->toolBar()->actions())
            order << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
        QCOMPARE(order.join(' '), QString("projectAction saveAction manuAction systemParamAction | "
                                          "reportAction excelAction | downParamAction downKernelAction "
                                          "uploadParamAction | realTimeAction | aboutAction exitAction"));
        QCOMPARE(m_window->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(m_window->findChildren<QToolBar *>().size(), 1);
    }

    void docks()
    {
        QCOMPARE(m_window->libraryDock()->windowTitle(), QString("Device Component Library"));
        QCOMPARE(m_window->propertyDock()->windowTitle(), QString("Property Editor"));
        QCOMPARE(m_window->monitorDock()->windowTitle(), QString("Real Time Monitor"));
        QCOMPARE(m_window->dockWidgetArea(m_window->libraryDock()), Qt::LeftDockWidgetArea);
        QCOMPARE(m_window->dockWidgetArea(m_window->propertyDock()), Qt::LeftDockWidgetArea);
        QCOMPARE(m_window->dockWidgetArea(m_window->monitorDock()), Qt::BottomDockWidgetArea);
        QVERIFY(m_window->libraryDock()->isVisible());
        QVERIFY(m_window->propertyDock()->isVisible());
        // The monitor dock starts hidden and cannot be closed by hand, because it comes and goes
        // with the real-time engine; see realTimeToggle().
        QVERIFY(!m_window->monitorDock()->isVisible());
        QVERIFY(m_window->libraryDock()->features() & QDockWidget::DockWidgetClosable);
        QVERIFY(m_window->propertyDock()->features() & QDockWidget::DockWidgetClosable);
        QVERIFY(!(m_window->monitorDock()->features() & QDockWidget::DockWidgetClosable));
        QCOMPARE(m_window->modelFrame()->objectName(), QString("rtuframe"));
        QCOMPARE(m_window->propertyPanel()->objectName(), QString("rtuframe"));

        // createPopupMenu() hands the menu over to its caller, so the test has to delete it. The
        // monitor dock is left out of the menu, which would otherwise let the user show or hide it
        // without the engine.
        std::unique_ptr<QMenu> menu(m_window->createPopupMenu());
        QVERIFY(menu->actions().contains(m_window->libraryDock()->toggleViewAction()));
        QVERIFY(menu->actions().contains(m_window->propertyDock()->toggleViewAction()));
        QVERIFY(!menu->actions().contains(m_window->monitorDock()->toggleViewAction()));
    }

    void statusBar()
    {
        // The leading space belongs to the text. With no device answering, the count is 0 and the
        // time is second 0, shown as 1970-01-01 00:00:00.
        QCOMPARE(m_window->onlineDevicesLabel->text(), QString(" Online Devices:0"));
        QCOMPARE(m_window->onlineDevicesLabel->toolTip(),
                 QString("The total number of LAN device Online\nDouble-click to open"));
        QCOMPARE(m_window->projectNameLabel()->text(), QString("Project Name:Empty Project"));
        QCOMPARE(m_window->usedDevicesLabel()->text(), QString("Used Devices:0"));
        QCOMPARE(m_window->deviceTimeLabel()->text(), QString("Device Time: 1970-01-01 00:00:00"));
        QCOMPARE(m_window->onlineDevicesLabel->minimumSize(), QSize(130, 16));
        QCOMPARE(m_window->deviceTimeLabel()->minimumSize(), QSize(150, 16));

        // Permanent widgets stay put while a temporary message is shown.
        m_window->statusBar()->showMessage(QStringLiteral("busy"));
        QVERIFY(m_window->projectNameLabel()->isVisible());

        // A double click on the online-devices label changes nothing.
        ModalCloser closer;
        QTest::mouseDClick(m_window->onlineDevicesLabel, Qt::LeftButton);
        // Gives queued events time to run, so that a dialog opened a little later would be seen as
        // well.
        QTest::qWait(20);
        QCOMPARE(closer.dialogsSeen, 0);
        QCOMPARE(m_window->onlineDevicesLabel->text(), QString(" Online Devices:0"));
    }

    void shortcuts()
    {
        m_window->activateWindow();
        // Shortcuts work only in the active window, so the test waits for the activation before it
        // sends keys.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QStringList seen;
        ModalCloser closer;
        // Notes the class of each dialog and rejects it, which ends the modal loop and lets
        // keyClick() return.
        closer.dialogHandler = [&seen](QDialog *dialog) {
            seen << QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        };

        QSignalSpy saves(m_window->saveAction, &QAction::triggered);
        QTest::keyClick(m_window, Qt::Key_F3);
        QCOMPARE(saves.count(), 0);   // "Save" is disabled
        // The same key is pressed again with the action enabled, which shows that the first press
        // was stopped by the disabled state and not by a lost key.
        m_window->saveAction->setEnabled(true);
        QTest::keyClick(m_window, Qt::Key_F3);
        QCOMPARE(saves.count(), 1);
        QVERIFY(!m_window->saveAction->isEnabled());

        QTest::keyClick(m_window, Qt::Key_F6);
        // The dialog opened by F6 took the activation, so the main window has to get it back
        // before F10 can work.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keyClick(m_window, Qt::Key_F10);
        QCOMPARE(seen, QStringList({"GDeviceSolidifyDlg", "GAboutDlg"}));
    }

    void languageChangeRetranslates_data()
    {
        QTest::addColumn<int>("projectId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownName");
        // With project id 0 the name is only a placeholder and gets translated. With id 5 it is
        // the user's own text, and "Alpha" has to stay as it is.
        QTest::newRow("no project: the placeholder follows") << 0 << "Empty Project" << "<Empty Project>";
        QTest::newRow("open project keeps its name") << 5 << "Alpha" << "Alpha";
    }

    // A translator going or coming (as on a live switch back to English)
    // retranslates the frame by itself, the status bar too.
    void translatorChangeRetranslates()
    {
        gGlobal->currentProjectId = 0;
        // A count that differs from the default, so the checks below show that retranslating keeps
        // the 7 and does not fall back to 0.
        m_window->onlineDevicesLabel->setText(QStringLiteral(" Online Devices:7"));
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        // QApplication posts the LanguageChange event to the windows, so the texts change only
        // when events are processed. The same holds after the removal below.
        QCoreApplication::processEvents();
        QCOMPARE(m_window->projectNameLabel()->text(), QString("<Project Name:><Empty Project>"));
        QCOMPARE(m_window->libraryDock()->windowTitle(), QString("<Device Component Library>"));
        QCoreApplication::removeTranslator(&marking);
        QCoreApplication::processEvents();
        QCOMPARE(m_window->projectNameLabel()->text(), QString("Project Name:Empty Project"));
        QCOMPARE(m_window->usedDevicesLabel()->text(), QString("Used Devices:0"));
        QCOMPARE(m_window->onlineDevicesLabel->text(), QString(" Online Devices:7"));
        QCOMPARE(m_window->libraryDock()->windowTitle(), QString("Device Component Library"));
        QCOMPARE(m_window->projectAction->text(), QString("Project"));
    }

    void languageChangeRetranslates()
    {
        QFETCH(int, projectId);
        QFETCH(QString, name);
        QFETCH(QString, shownName);
        gGlobal->currentProjectId = projectId;
        gGlobal->projectName = name;
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        // The slot is called directly and no events are processed afterwards, so the marked texts
        // have to come from the slot itself. The translator is removed before the checks, so that
        // a failing one cannot leave it installed.
        m_window->slotLanguageChanged(QStringLiteral("Persian"));
        QCoreApplication::removeTranslator(&marking);

        // Only the part up to the bracket is translated; version and date are added behind it.
        QCOMPARE(m_window->windowTitle(), QString("<Zandrel [>V5.0.0] 20220822"));
        QCOMPARE(m_window->projectAction->text(), QString("<Project>"));
        QCOMPARE(m_window->exitAction->text(), QString("<Exit>"));
        QCOMPARE(m_window->projectNameLabel()->text(), "<Project Name:>" + shownName);
        QCOMPARE(m_window->usedDevicesLabel()->text(), QString("<Used Devices:>0"));
        QVERIFY(m_window->deviceTimeLabel()->text().startsWith("<Device Time: >"));
        QCOMPARE(m_window->libraryDock()->windowTitle(), QString("<Device Component Library>"));
        QCOMPARE(m_window->propertyDock()->windowTitle(), QString("<Property Editor>"));
        QCOMPARE(m_window->propertyPanel()->listView->headerItem()->text(0), QString("<Property>"));
        QCOMPARE(m_window->monitorDock()->windowTitle(), QString("<Real Time Monitor>"));
        // Here the number is inside the brackets, as the whole text is translated after the count
        // has been put in. The used-devices label above translates only its caption.
        QCOMPARE(m_window->onlineDevicesLabel->text(), QString("< Online Devices:0>"));
        QCOMPARE(m_window->onlineDevicesLabel->toolTip(),
                 QString("<The total number of LAN device Online>\n<Double-click to open>"));
        // Any busy cursor set during the switch has to be taken off again.
        QVERIFY(!QApplication::overrideCursor());
        gGlobal->currentProjectId = 0;
    }

    // --- services ---

    // What the real-time monitor shows in the status bar.
    void monitorResults()
    {
        // The monitor reports through the GCommServices singleton, and the window's labels follow.
        // One device online makes the count 1.
        GCommServices::instance()->setOnline(true);
        QCOMPARE(m_window->onlineDevicesLabel->text(), QString(" Online Devices:1"));
        // The value is in seconds since 1970 and is shown in UTC: 1700000000 gives 2023-11-14
        // 22:13:20, whatever the time zone of the machine.
        GCommServices::instance()->setDeviceTime(1700000000);
        QCOMPARE(m_window->deviceTimeLabel()->text(), QString("Device Time: 2023-11-14 22:13:20"));
        // The singleton outlives this window, so its values go back to the start state for the
        // tests that follow.
        GCommServices::instance()->setOnline(false);
        GCommServices::instance()->setDeviceTime(0);
        QCOMPARE(m_window->onlineDevicesLabel->text(), QString(" Online Devices:0"));
        QVERIFY(GCommServices::instance()->rackIeds().isEmpty());
    }

    // In a right-to-left screen the device's date and time read left to
    // right, as in English.
    void deviceTimeRightToLeft()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        GCommServices::instance()->setDeviceTime(1797536810);
        const QString shown = m_window->deviceTimeLabel()->text();
        // The direction is restored before the comparison, because a failing QCOMPARE leaves the
        // function at once and later tests would run from right to left.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        GCommServices::instance()->setDeviceTime(0);
        // The time is wrapped in U+202A (left-to-right embedding) and U+202C (its end), which keep
        // the digit groups in order inside right-to-left text.
        QCOMPARE(shown, QStringLiteral("Device Time: \u202a2026-12-17 19:46:50\u202c"));
    }

    // With no diagram window open the getters return null, and the refresh and repaint calls
    // simply have to come back.
    void servicesWithoutProject()
    {
        QVERIFY(!m_window->activeView());
        QVERIFY(!m_window->currentRtu());
        QVERIFY(!m_window->currentCpu());
        QVERIFY(!m_window->currentItem(1));
        QVERIFY(!m_window->currentItem(0));
        QVERIFY(!m_window->currentModelItem());
        m_window->dealRefreshView(0);
        m_window->repaintAllWindows();
        // Returns null because there is no window to mark, yet it still enables "Save".
        // isProjectModified() stays false, as there is no modified window.
        QVERIFY(!m_window->setProjectModified());
        QVERIFY(m_window->saveAction->isEnabled());
        QVERIFY(!m_window->isProjectModified());
    }

    void rackAndCpu_data()
    {
        QTest::addColumn<bool>("withRack");
        QTest::addColumn<int>("cpus");
        // Three steps: no rack, a rack whose CPU is still null, and a rack with two cards, where
        // the choice between the cards matters.
        QTest::newRow("empty diagram") << false << 0;
        QTest::newRow("rack without CPU card") << true << 0;
        QTest::newRow("rack with two CPU cards") << true << 2;
    }

    void rackAndCpu()
    {
        QFETCH(bool, withRack);
        QFETCH(int, cpus);
        GGraphView *view = openView(new GGraphView, withRack, cpus);
        QCOMPARE(m_window->activeView(), view);
        GRtuDevice *rack = m_window->currentRtu();
        QCOMPARE(rack != nullptr, withRack);
        if (cpus == 0) {
            QVERIFY(!m_window->currentCpu());
        } else {
            // The card added last.
            QCOMPARE(static_cast<GMeta *>(m_window->currentCpu()), view->graph->items.last());
        }
    }

    void currentItems()
    {
        GGraphView *view = openView(new GGraphView, true, 1);
        // Opening a diagram selects nothing, so argument 1, the diagram's current item, gives null
        // at first.
        QVERIFY(!m_window->currentItem(1));
        view->setCurrentItem(view->graph->items.first());
        QCOMPARE(m_window->currentItem(1), view->graph->items.first());

        // A library tile on the stack. The selection is cleared at the end of the test, before the
        // tile is destroyed, so that the model view keeps no dangling pointer.
        GModelViewItem tile;
        m_window->modelFrame()->modelView->setSelectedItem(&tile);
        QCOMPARE(m_window->currentModelItem(), &tile);
        QCOMPARE(m_window->currentItem(2), static_cast<GMeta *>(&tile));
        // Argument 2 gives the library tile. Argument 0 gives the tile too, although a diagram
        // item was chosen before it.
        QCOMPARE(m_window->currentItem(0), static_cast<GMeta *>(&tile));
        m_window->modelFrame()->modelView->setSelectedItem(nullptr);
    }

    void projectModified()
    {
        GGraphView *view = openView(new GGraphView);
        QVERIFY(!m_window->isProjectModified());
        // Returns the window it marked, which is the active one.
        QCOMPARE(m_window->setProjectModified(), view);
        QVERIFY(view->isModified());
        QVERIFY(m_window->saveAction->isEnabled());
        QVERIFY(m_window->isProjectModified());
    }

    void refreshStatusBar()
    {
        gGlobal->projectName = QStringLiteral("Substation 7");
        gGlobal->deviceCount = 7;
        // The time is written straight into the window's field, so the labels show it only after
        // refreshStatusBar(). Single digits are padded: 14, 7, 9 becomes 14:07:09.
        m_window->deviceTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        m_window->refreshStatusBar();
        QCOMPARE(m_window->projectNameLabel()->text(), QString("Project Name:Substation 7"));
        QCOMPARE(m_window->usedDevicesLabel()->text(), QString("Used Devices:7"));
        QCOMPARE(m_window->deviceTimeLabel()->text(), QString("Device Time: 2024-03-05 14:07:09"));
    }

    void closeAllWindows()
    {
        // Two windows, the second one modified. No ModalCloser is set up, so a save question would
        // block here: closeAllWindows() drops the changes without asking.
        openView(new GGraphView);
        openView(new GGraphView);
        m_window->setProjectModified();
        showOneProperty();
        m_window->closeAllWindows();
        QVERIFY(m_window->workspace()->subWindowList().isEmpty());
        QVERIFY(!m_window->activeView());
        QCOMPARE(m_window->propertyPanel()->listView->topLevelItemCount(), 0);
        QVERIFY(gGlobal->propertyHub->isEmpty());
        QVERIFY(!m_window->saveAction->isEnabled());
    }

    void downloadingFlag()
    {
        QVERIFY(!m_window->isDownloadOpen());
        m_window->setDownloading(true);
        QVERIFY(m_window->isDownloadOpen());
        m_window->setDownloading(false);
        QVERIFY(!m_window->isDownloadOpen());
    }

    void reportProgress()
    {
        QProgressDialog *progress = m_window->reportProgress();
        QCOMPARE(progress->objectName(), QString("report_progress"));
        // The dialog has no parent and stays hidden until a total is announced.
        QVERIFY(!progress->parent());
        QVERIFY(!progress->isVisible());
        m_window->dealReportActionTotal(5);
        QCOMPARE(progress->minimum(), 0);
        QCOMPARE(progress->maximum(), 5);
        // "Creating Report...  " has 20 characters and 80 more follow, which makes 100. The Excel
        // text below has 38 and comes to 118 in the same way.
        QCOMPARE(progress->labelText().size(), 100);
        QVERIFY(progress->labelText().startsWith("Creating Report...  "));
        // No push button means that the user cannot cancel the run.
        QVERIFY(progress->findChildren<QPushButton *>().isEmpty());
        m_window->dealReportActionOnProcess(4);
        QCOMPARE(progress->value(), 4);
        // The last sheet ends the run and closes the dialog.
        m_window->dealReportActionOnProcess(5);
        // QProgressDialog resets itself when the value reaches the maximum, and its value then
        // reads -1.
        QCOMPARE(progress->value(), -1);
        QVERIFY(!progress->isVisible());
    }

    void excelProgress_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("value");
        QTest::newRow("first stage") << 1 << 10 << 10;
        // The value is (stage - 1) * 100 + step: stage 3 at 40 gives 200 + 40 = 240, and stage 11
        // at 10 gives 1010.
        QTest::newRow("third stage") << 3 << 40 << 240;
        QTest::newRow("tenth stage done") << 10 << 100 << 1000;
        QTest::newRow("last stage begun") << 11 << 10 << 1010;
    }

    void excelProgress()
    {
        QFETCH(int, stage);
        QFETCH(int, step);
        QFETCH(int, value);
        QProgressDialog *progress = m_window->reportProgress();
        m_window->dealExcelActionTotal(11, 100);
        // Eleven stages of 100 steps each.
        QCOMPARE(progress->maximum(), 1100);
        QCOMPARE(progress->labelText().size(), 118);
        QVERIFY(progress->labelText().startsWith("Creating Microsoft Excel Document...  "));
        m_window->dealExcelActionOnProcess(stage, step);
        QCOMPARE(progress->value(), value);
        // None of the rows reaches 1100, so the dialog would stay open without this reset.
        progress->reset();
    }

    // Every stage reports up to 100 percent; the dialog closes only after the
    // last one.
    void excelProgressClosesAtTheEnd()
    {
        QProgressDialog *progress = m_window->reportProgress();
        m_window->dealExcelActionTotal(11, 100);
        for (int stage = 1; stage <= 11; ++stage) {
            for (int percent = 10; percent <= 100; percent += 10) {
                m_window->dealExcelActionOnProcess(stage, percent);
                // The last report of the last stage is left out, as it is the one that resets the
                // dialog. A stage that ends early, such as stage 1 at 100 percent, must still show
                // a positive value.
                if (stage < 11 || percent < 100)
                    QVERIFY2(progress->value() > 0, qPrintable(QString("reset at %1/%2").arg(stage).arg(percent)));
            }
        }
        QCOMPARE(progress->value(), -1);   // reached the total: reset and closed
        QVERIFY(!progress->isVisible());
    }

    // "ExcelReport": a warning without a CPU card, the workbook in tmp/
    // otherwise; an earlier workbook is replaced only when the user agrees.
    void excelReport_data()
    {
        QTest::addColumn<bool>("cpu");
        QTest::addColumn<bool>("earlier");
        // Button texts in the order of the questions, with the "&" that marks the mnemonic. An
        // empty list means that no choice has to be made.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("written");
        // Only the beginnings of the messages are compared, because the file's path follows.
        const QString created = QStringLiteral("Microsoft Excel file [ ");
        const QString exists = QStringLiteral("The file [");
        QTest::newRow("no CPU card") << false << false << QStringList()
                                     << QStringList({"Sorry! You do not have any RTU or CPU Protocol definition yet."}) << false;
        QTest::newRow("created") << true << false << QStringList() << QStringList({created}) << true;
        QTest::newRow("earlier kept") << true << true << QStringList({"&No"}) << QStringList({exists}) << false;
        QTest::newRow("earlier replaced") << true << true << QStringList({"&Yes"}) << QStringList({exists, created}) << true;
    }

    void excelReport()
    {
        QFETCH(bool, cpu);
        QFETCH(bool, earlier);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, texts);
        QFETCH(bool, written);
        CsProjectRecord project;
        // The two dots and the slash each turn into an underscore in the file name, so "../Excel
        // Test" is written as "___Excel Test.xlsx" and stays inside tmp/.
        project.Name = QStringLiteral("../Excel Test");
        gGlobal->currentProject = &project;
        openView(new GGraphView, true, cpu ? 1 : 0);
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("tmp/___Excel Test.xlsx"));
        QFile::remove(file);
        if (earlier) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("earlier") == 7);
        }
        ModalCloser closer(answers);
        // The action is disabled while no project is open, and trigger() does nothing on a
        // disabled action.
        m_window->excelAction->setEnabled(true);
        m_window->excelAction->trigger();
        // The record lives on this function's stack, so the global pointer is cleared before the
        // first check that could leave the function.
        gGlobal->currentProject = nullptr;

        QCOMPARE(closer.texts.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY2(closer.texts.at(i).startsWith(texts.at(i)), qPrintable(closer.texts.at(i)));
        QVERIFY(m_window->excelAction->isEnabled());
        QVERIFY(!m_window->reportProgress()->isVisible());
        QFile result(file);
        // The file is there if it was written now or existed before. "earlier kept" is the row
        // where it exists although nothing was written.
        QCOMPARE(result.exists(), written || earlier);
        if (result.exists()) {
            QVERIFY(result.open(QIODevice::ReadOnly));
            // A workbook is a zip archive and starts with "PK"; the earlier file starts with "ea".
            // This tells a replaced file from a kept one.
            QCOMPARE(result.read(2) == "PK", written);   // a zip archive, or the earlier file
        }
        QFile::remove(file);
    }

    // A folder that has the workbook's name is no earlier workbook to
    // replace: the box says it is in the way, and the folder stays. A folder
    // in the way of the working copy beside the workbook is named by its
    // path.
    void excelReportFolderInTheWay_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("cause");   // %1: the folder
        QTest::newRow("workbook") << "tmp/Excel Test.xlsx" << "a folder of that name is in the way";
        QTest::newRow("working copy") << "tmp/Excel Test.xlsx.part" << "the folder %1 is in the way";
    }

    void excelReportFolderInTheWay()
    {
        QFETCH(QString, folder);
        QFETCH(QString, cause);
        CsProjectRecord project;
        project.Name = QStringLiteral("Excel Test");
        gGlobal->currentProject = &project;
        openView(new GGraphView, true, 1);
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("tmp/Excel Test.xlsx"));
        const QString inTheWay = QDir::current().absoluteFilePath(folder);
        QVERIFY(QDir().mkpath(inTheWay));
        ModalCloser closer;
        m_window->excelAction->setEnabled(true);
        m_window->excelAction->trigger();
        gGlobal->currentProject = nullptr;
        // Exactly one box, so no question about replacing came first. Both arguments go in with
        // one arg() call, so a percent sign in a path is not taken for a placeholder.
        QCOMPARE(closer.texts, QStringList{QStringLiteral("Sorry! The Excel file [%1] could not be written: %2.")
                                                   .arg(file, cause.arg(inTheWay))});
        QVERIFY(QFileInfo(inTheWay).isDir());
        // In the "workbook" row the path exists because it is the folder itself. In the other row
        // no workbook may be left behind.
        QVERIFY(!QFileInfo::exists(file) || inTheWay == file);
        // rmdir() removes only an empty folder, so this also shows that nothing was written into
        // it.
        QVERIFY(QDir().rmdir(inTheWay));
    }

    void refreshView()
    {
        GGraphView *view = openView(new GGraphView);
        m_window->dealRefreshView(0);
        m_window->dealRefreshView(2);
        // The signal is emitted by hand to go through the connection between hub and window. The
        // test asks only that the refreshes come back and leave the active window in place.
        gGlobal->propertyHub->sigRefreshView(1);   // connected to dealRefreshView
        QCOMPARE(m_window->activeView(), view);
    }

    // --- commands ---

    void formActivated_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::newRow("modified window") << true;
        QTest::newRow("unmodified window") << false;
    }

    void formActivated()
    {
        QFETCH(bool, modified);
        GGraphView *view = openView(new GGraphView);
        view->setModified(modified);
        // Set to the opposite of the expected state first, so the check passes only if
        // formActivated() really changes it.
        m_window->saveAction->setEnabled(!modified);
        m_window->formActivated(view);
        QCOMPARE(m_window->saveAction->isEnabled(), modified);
        QCOMPARE(gGlobal->propertyHub->mode(), int(GProObject::DiagramMode));
        m_window->formActivated(nullptr);   // nothing happens
        QCOMPARE(m_window->saveAction->isEnabled(), modified);
    }

    void activationThroughWorkspace()
    {
        auto *view = new GGraphView;
        // Marked before the window is opened, because "Save" takes its state from the view at the
        // moment it is activated.
        view->setModified(true);
        openView(view);
        QVERIFY(m_window->saveAction->isEnabled());
        auto *second = new GGraphView;
        openView(second);
        // Activating the unmodified second window switches "Save" off, although the first window
        // still has changes.
        QVERIFY(!m_window->saveAction->isEnabled());
    }

    void downloadFamily_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("engine");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("message");
        // Class name of the dialog that should open. For GDeviceSolidifyDlg its mode follows, 1
        // for download and 2 for upload. Empty means that no dialog may open.
        QTest::addColumn<QString>("dialog");
        const QString engineText = "Real Time Window Engine is Open.\r\nPlease close that and try again.";
        const QString saveText = "You should Save your project.\r\nThen you can start download database.";
        QTest::newRow("download") << "down" << false << false << false << "" << "GDeviceSolidifyDlg:1";
        // Both obstacles at once: the engine message wins and the save message does not appear.
        QTest::newRow("download, engine before save") << "down" << true << true << false << engineText << "";
        QTest::newRow("download, unsaved") << "down" << false << true << false << saveText << "";
        // A dialog of this family is already open, so the command gives up silently, without a
        // message.
        QTest::newRow("download, dialog open") << "down" << false << false << true << "" << "";
        // Only "Download" insists on a saved project; the other commands open their dialog with
        // unsaved changes.
        QTest::newRow("upload, unsaved") << "upload" << false << true << false << "" << "GDeviceSolidifyDlg:2";
        QTest::newRow("upload, engine") << "upload" << true << false << false << engineText << "";
        QTest::newRow("upload, dialog open") << "upload" << false << false << true << "" << "";
        QTest::newRow("update, unsaved") << "kernel" << false << true << false << "" << "GDeviceDownKernelDlg";
        QTest::newRow("update, engine") << "kernel" << true << false << false << engineText << "";
        QTest::newRow("update, dialog open") << "kernel" << false << false << true << "" << "";
        QTest::newRow("table 1, unsaved") << "func1" << false << true << false << "" << "GCpuFunctionDownloadDlg";
        QTest::newRow("table 2") << "func2" << false << false << false << "" << "GCpuFunctionDownloadDlg";
        QTest::newRow("table 2, engine") << "func2" << true << false << false << engineText << "";
        QTest::newRow("table 1, dialog open") << "func1" << false << false << true << "" << "";
    }

    void downloadFamily()
    {
        QFETCH(QString, command);
        QFETCH(bool, engine);
        QFETCH(bool, modified);
        QFETCH(bool, busy);
        QFETCH(QString, message);
        QFETCH(QString, dialog);
        if (modified)
            openModifiedView();
        if (engine)
            m_window->dealRealWatchAction();
        // The busy rows set the flag by hand in place of an open dialog.
        m_window->setDownloading(busy);

        QStringList opened;
        bool flagWhileOpen = false;
        ModalCloser closer;
        // Runs while the dialog is open. It tries two more commands, and if either opened a
        // dialog, the handler would run again and add a second entry to opened.
        closer.dialogHandler = [&](QDialog *d) {
            QString name = QString::fromLatin1(d->metaObject()->className());
            if (auto *solidify = qobject_cast<GDeviceSolidifyDlg *>(d))
                name += QLatin1Char(':') + QString::number(solidify->mode());
            opened << name;
            flagWhileOpen = m_window->isDownloadOpen();
            m_window->dealUploadParamAction();   // a second dialog does not open
            m_window->dealDownFuncAction(1);
            d->reject();
        };
        if (command == "down")
            m_window->dealDownParamAction();
        else if (command == "upload")
            m_window->dealUploadParamAction();
        else if (command == "kernel")
            m_window->dealDownKernelAction();
        else
            m_window->dealDownFuncAction(command == "func1" ? 1 : 2);

        QCOMPARE(closer.texts, message.isEmpty() ? QStringList() : QStringList({message}));
        if (!message.isEmpty())
            QCOMPARE(closer.captions, QStringList({"Warning"}));
        QCOMPARE(opened, dialog.isEmpty() ? QStringList() : QStringList({dialog}));
        if (!dialog.isEmpty())
            QVERIFY(flagWhileOpen);
        // After a dialog the flag is back to false. A command turned away because another dialog
        // was open must not clear that dialog's flag.
        QCOMPARE(m_window->isDownloadOpen(), busy);
        // The same action switches the engine off again; it works as a toggle.
        if (engine)
            m_window->dealRealWatchAction();
        m_window->setDownloading(false);
    }

    // The power meter's and the AC card's menu entries open their MODBUS
    // dialogs, set up for the device.
    void deviceMenusOpenModbusDialogs_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("opened");
        QTest::newRow("meter Download") << "meter" << 5 << "GPMDownloadDlg PMdownloadDlg MODBUS Address : 33";
        QTest::newRow("meter Sync With PC Time") << "meter" << 6 << "GPMDownloadDlg PMSyncTime MODBUS Address : 33";
        QTest::newRow("ACV card") << "ACV8" << 5 << "GACIVDownloadDlg csACVDownloadDlg Slot Number: 3";
        QTest::newRow("ACI card") << "ACI12" << 5 << "GACIVDownloadDlg csACIDownloadDlg Slot Number: 3";
    }

    void deviceMenusOpenModbusDialogs()
    {
        QFETCH(QString, device);
        QFETCH(int, entry);
        QFETCH(QString, opened);
        QStringList seen;
        ModalCloser closer;
        closer.dialogHandler = [&](QDialog *d) {
            QString line = QString::fromLatin1(d->metaObject()->className()) + QLatin1Char(' ') + d->objectName();
            // One cast serves both dialog classes. The third text of the form shows the address or
            // the slot the dialog was set up with.
            if (auto *form = qobject_cast<CSPMDownloadDlg *>(d))
                line += QLatin1Char(' ') + form->pTxt3->text();
            seen << line;
            d->reject();
        };
        if (device == QLatin1String("meter")) {
            GPMDevice meter(0);
            // Has to reappear as "MODBUS Address : 33" in the dialog.
            meter.getRecord()->Address = 33;
            meter.menuActivated(entry);
        } else {
            GCardDevice card(0);
            card.getRecord()->ConnectionType = device;
            // The stored slot is one less than the number shown: 2 appears as "Slot Number: 3".
            card.getRecord()->ConfigParam1 = 2;
            card.menuActivated(entry);
        }
        QCOMPARE(seen, QStringList{opened});
    }

    void downloadAfterSave()
    {
        openModifiedView();
        QStringList opened;
        ModalCloser closer;
        closer.dialogHandler = [&](QDialog *d) {
            if (qobject_cast<GProgressDlg *>(d))
                return;   // the saver finishes by itself
            opened << QString::fromLatin1(d->metaObject()->className());
            d->reject();
        };
        // The first try stops at the save message and opens nothing. After the save the same
        // command opens the dialog, which is why opened has a single entry at the end.
        m_window->dealDownParamAction();
        QCOMPARE(closer.texts.size(), 1);
        m_window->dealSaveAction();
        QVERIFY(!m_window->isProjectModified());
        m_window->dealDownParamAction();
        QCOMPARE(opened, QStringList({"GDeviceSolidifyDlg"}));
    }

    void realTimeToggle()
    {
        // Disabled until a project is open, so it is enabled by hand; otherwise trigger() would do
        // nothing.
        m_window->realTimeAction->setEnabled(true);
        m_window->realTimeAction->trigger();
        QVERIFY(m_window->isEngineOpen());
        QVERIFY(m_window->monitorDock()->isVisible());
        QVERIFY(m_window->realTimeAction->isChecked());
        m_window->realTimeAction->trigger();
        QVERIFY(!m_window->isEngineOpen());
        QVERIFY(!m_window->monitorDock()->isVisible());
        QVERIFY(!m_window->realTimeAction->isChecked());
    }

    void saveRaisesVersion()
    {
        GGraphView *view = openModifiedView();
        ModalCloser closer;
        // The empty handler leaves the saver's progress dialog alone, so that it can finish by
        // itself.
        closer.dialogHandler = [](QDialog *) {};
        m_window->dealSaveAction();
        QCOMPARE(TestView::saves, 1);
        QVERIFY(!view->isModified());
        QVERIFY(!m_window->saveAction->isEnabled());
        // Saving by command raises the last part from 1.0.0 to 1.0.1. Saving on the way out does
        // not, as closing() checks.
        QCOMPARE(gGlobal->projectVersion, QString("1.0.1"));
    }

    void manufacturerEditor_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("rowsLeft");
        // The panel is emptied only when the editor was accepted and the panel shows a library
        // tile. In the other two rows the entry stays.
        QTest::newRow("rejected") << false << int(GProObject::LibraryMode) << 1;
        QTest::newRow("accepted, library tile shown") << true << int(GProObject::LibraryMode) << 0;
        QTest::newRow("accepted, diagram shown") << true << int(GProObject::DiagramMode) << 1;
    }

    void manufacturerEditor()
    {
        QFETCH(bool, accepted);
        QFETCH(int, mode);
        QFETCH(int, rowsLeft);
        // The hub outlives the window and may still hold entries from an earlier test, which would
        // upset the count below.
        gGlobal->propertyHub->clear();
        gGlobal->propertyHub->setMode(mode);
        showOneProperty();
        ModalCloser closer;
        closer.dialogHandler = [accepted](QDialog *d) { accepted ? d->accept() : d->reject(); };
        m_window->dealManuAction();
        QCOMPARE(closer.dialogsSeen, 1);
        QCOMPARE(m_window->propertyPanel()->listView->topLevelItemCount(), rowsLeft);
        QCOMPARE(gGlobal->propertyHub->count(), rowsLeft);
    }

    // Opening a project: unsaved changes of the open one are saved or dropped
    // first, as on closing; Cancel or a refused save keeps everything.
    // Every configuration command opens its dialog over the main window: the
    // diagram's devices through the window's services, the library's tiles
    // through the runner the window installs.
    void configurationEntries_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("dialogClass");
        // Whether saving the dialog marks the diagram as modified. The I/O card does not, and
        // neither do the library tiles.
        QTest::addColumn<bool>("marksModified");
        QTest::newRow("CPU card") << "cpu" << "rtusetdlg" << "GCpuCardSetDlg" << true;
        QTest::newRow("AC current card") << "ACI8" << "ACICardSetDlg" << "GIoCardSetDlg" << true;
        QTest::newRow("AC voltage card") << "ACV4" << "ACVCardSetDlg" << "GIoCardSetDlg" << true;
        QTest::newRow("I/O card") << "DO8" << "IOCardSetDlg" << "GIoCardSetDlg" << false;
        QTest::newRow("IED") << "ied" << "IedDeviceSetDlg" << "GIedDeviceSetDlg" << true;
        QTest::newRow("power meter") << "pm" << "PowerMeterSetDlg" << "GIedDeviceSetDlg" << true;
        QTest::newRow("CPU card model") << "tile:7:7" << "rtusetdlg" << "GCpuCardSetDlg" << false;
        QTest::newRow("AC card model") << "tile:21:21" << "ACVCardSetDlg" << "GIoCardSetDlg" << false;
        QTest::newRow("power-meter model") << "tile:28:30" << "PowerMeterSetDlg" << "GIedDeviceSetDlg" << false;
    }

    void configurationEntries()
    {
        QFETCH(QString, device);
        QFETCH(QString, dialogName);
        QFETCH(QString, dialogClass);
        QFETCH(bool, marksModified);
        GGraphView *view = openView(new GGraphView, true, 1);
        GGraph *graph = view->graph;
        GMeta *item = nullptr;
        // Holds only the tile rows, as a tile is not added to the graph. The other items are
        // appended to the graph or come from it.
        std::unique_ptr<GModelViewItem> tile;
        if (device == QLatin1String("cpu")) {
            // openView() added the CPU card after the rack, so it is the last item.
            item = graph->items.last();
        } else if (device == QLatin1String("ied") || device == QLatin1String("pm")) {
            // Category and PmFlag are set to match the class built below, GPMDevice for "pm" and
            // GIedDevice for "ied".
            CsIedModelRecord model(device == QLatin1String("pm") ? QStringLiteral("PM1") : QStringLiteral("RS485"));
            model.Category = device == QLatin1String("pm") ? QStringLiteral("6") : QStringLiteral("1");
            model.PmFlag = device == QLatin1String("pm") ? 1 : 0;
            item = device == QLatin1String("pm") ? new GPMDevice(model) : new GIedDevice(model);
            graph->items << item;
        } else if (device.startsWith(QLatin1String("tile:"))) {
            // "tile:" element id ":" model id
            tile = std::make_unique<GModelViewItem>(device.section(':', 1, 1).toInt(), device.section(':', 2, 2).toInt());
            item = tile.get();
        } else {
            CsCardModelRecord model(device);
            model.Category = QStringLiteral("2");
            item = new GCardDevice(model, 0);
            graph->items << item;
        }
        QString seenName;
        QString seenClass;
        QWidget *seenParent = nullptr;
        ModalCloser closer;
        closer.dialogHandler = [&](QDialog *d) {
            seenName = d->objectName();
            seenClass = QString::fromLatin1(d->metaObject()->className());
            seenParent = d->parentWidget();
            // Pressing the save button takes the path that may mark the diagram. A dialog without
            // such a button is rejected, so that the modal loop ends.
            if (auto *save = d->findChild<QPushButton *>(QStringLiteral("btn_save")))
                save->click();
            else
                d->reject();
        };
        // Cleared right before the dialog opens, so a mark found afterwards comes from the dialog
        // and not from the preparations.
        view->setModified(false);
        item->openConfigDialog();
        QCOMPARE(seenName, dialogName);
        QCOMPARE(seenClass, dialogClass);
        QCOMPARE(seenParent, static_cast<QWidget *>(m_window));
        QCOMPARE(view->isModified(), marksModified);
    }

    void protocolList()
    {
        QString seen;
        ModalCloser closer;
        closer.dialogHandler = [&](QDialog *d) {
            seen = d->objectName() + QLatin1Char(' ') + d->windowTitle();
            d->reject();
        };
        // The handler rejects the list at once; the test looks only at the dialog's name and
        // title.
        m_window->dealProtocolAction();
        QCOMPARE(seen, QStringLiteral("protocolDlg Protocol of the List"));
    }

    void openProject_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("refuseSave");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("frameShown");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<int>("saves");
        // The dialog appears but the user closes it, so the open project stays. After Cancel or a
        // refused save the dialog does not appear at all.
        QTest::newRow("unchanged, dialog closed") << false << false << QStringList() << false << true << false << 0;
        QTest::newRow("unchanged, other project") << false << false << QStringList() << true << true << true << 0;
        QTest::newRow("changed, Cancel") << true << false << QStringList({"Cancel"}) << true << false << false << 0;
        QTest::newRow("changed, Discarded") << true << false << QStringList({"Discarded"}) << true << true << true << 0;
        QTest::newRow("changed, Save") << true << false << QStringList({"Save"}) << true << true << true << 1;
        // The attempt is counted although it fails, hence 1 save. The old window and its changes
        // stay.
        QTest::newRow("changed, save refused") << true << true << QStringList({"Save"}) << true << false << false << 1;
    }

    void openProject()
    {
        QFETCH(bool, modified);
        QFETCH(bool, refuseSave);
        QFETCH(QStringList, answers);
        QFETCH(bool, confirm);
        QFETCH(bool, frameShown);
        QFETCH(bool, replaced);
        QFETCH(int, saves);
        // A QPointer turns null when its object is deleted, so it shows later whether the old
        // window is gone without touching freed memory.
        QPointer<GGraphView> old = modified ? openModifiedView(refuseSave) : openView(new TestView);

        bool shown = false;
        ModalCloser closer(answers);
        closer.dialogHandler = [&](QDialog *d) {
            // Other dialogs, such as the saver's progress, are left to finish by themselves. Only
            // the project dialog is answered.
            if (qobject_cast<GProjectFrame *>(d)) {
                shown = true;
                confirm ? confirmProject(d, QStringLiteral("Beta")) : d->reject();
            }
        };
        m_window->dealProjectAction();

        QCOMPARE(shown, frameShown);
        QCOMPARE(TestView::saves, saves);
        QCOMPARE(closer.texts, modified ? QStringList({"Project file has been modified to save?"}) : QStringList());
        QCOMPARE(old.isNull(), replaced);
        if (replaced) {
            QVERIFY(m_window->activeView());
            QCOMPARE(m_window->workspace()->subWindowList().size(), 1);
            QCOMPARE(m_window->projectNameLabel()->text(), QString("Project Name:Beta"));
            // Opening a project swaps the commands: "Upload DB" is switched off and "Real Time"
            // on.
            QVERIFY(!m_window->uploadParamAction->isEnabled());
            QVERIFY(m_window->realTimeAction->isEnabled());
            QVERIFY(!m_window->saveAction->isEnabled());
            // The new view has to know the main window's real-time window, so both must point to
            // the same object.
            QCOMPARE(m_window->activeView()->realTimeWindow.data(), static_cast<QWidget *>(m_window->realTimeWindow()));
        } else {
            QCOMPARE(m_window->activeView(), old.data());
            QCOMPARE(old->isModified(), modified);
            QVERIFY(m_window->uploadParamAction->isEnabled());
        }
    }

    // Closing the project window with its close button asks as closing the
    // program does; the panel lets go of the window's items.
    void closeProjectWindow_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("refuseSave");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("saves");
        QTest::newRow("unchanged") << false << false << QStringList() << true << 0;
        QTest::newRow("Discarded") << true << false << QStringList({"Discarded"}) << true << 0;
        QTest::newRow("Cancel") << true << false << QStringList({"Cancel"}) << false << 0;
        QTest::newRow("Save") << true << false << QStringList({"Save"}) << true << 1;
        QTest::newRow("save refused") << true << true << QStringList({"Save"}) << false << 1;
    }

    void closeProjectWindow()
    {
        QFETCH(bool, modified);
        QFETCH(bool, refuseSave);
        QFETCH(QStringList, answers);
        QFETCH(bool, closed);
        QFETCH(int, saves);
        QPointer<GGraphView> view = modified ? openModifiedView(refuseSave) : openView(new TestView);
        gGlobal->propertyHub->clear();
        // The panel shows an item of the diagram, which it has to let go when the window with that
        // item closes.
        gGlobal->propertyHub->setMode(GProObject::ItemMode);
        showOneProperty();
        // Read before closing, because a window that stays open has to leave the panel just as it
        // was.
        const int rows = m_window->propertyPanel()->listView->topLevelItemCount();
        QVERIFY(GProjectServices::instance()->hasProjectWindow());

        ModalCloser closer(answers);
        closer.dialogHandler = [](QDialog *) {};
        // The view's parent is its sub-window in the workspace. close() returns false when the
        // window refuses to go.
        QCOMPARE(view->parentWidget()->close(), closed);
        // The closed window is deleted later, from the event loop. The test does not return to
        // that loop, so the pending deletion is carried out here and the QPointer can turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(closer.texts, modified ? QStringList({"Project file has been modified to save?"}) : QStringList());
        QCOMPARE(TestView::saves, saves);
        QCOMPARE(view.isNull(), closed);
        QCOMPARE(GProjectServices::instance()->hasProjectWindow(), !closed);
        QCOMPARE(m_window->propertyPanel()->listView->topLevelItemCount(), closed ? 0 : rows);
        QCOMPARE(gGlobal->propertyHub->count(), closed ? 0 : 1);
        if (closed)
            QVERIFY(!m_window->saveAction->isEnabled());
        else
            QVERIFY(view->isModified());
    }

    void closing_data()
    {
        QTest::addColumn<int>("modifiedWindows");
        QTest::addColumn<bool>("refuseSave");
        QTest::addColumn<bool>("engine");
        // Answers in the order of the questions: first the exit question, then the save question.
        // A Cancel at the first means that the second is never asked.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("saves");
        QTest::newRow("not sure") << 1 << false << true << QStringList({"Cancel"}) << false << 0;
        QTest::newRow("nothing modified") << 0 << false << false << QStringList({"Ok"}) << true << 0;
        QTest::newRow("Discarded") << 1 << false << false << QStringList({"Ok", "Discarded"}) << true << 0;
        QTest::newRow("Cancel at the save question") << 1 << false << false << QStringList({"Ok", "Cancel"}) << false << 0;
        QTest::newRow("Save") << 1 << false << false << QStringList({"Ok", "Save"}) << true << 1;
        // One question covers both windows, and each of them is then saved, which makes 2 saves.
        QTest::newRow("Save, asked once for two windows") << 2 << false << false << QStringList({"Ok", "Save"}) << true << 2;
        QTest::newRow("save refused") << 1 << true << false << QStringList({"Ok", "Save"}) << false << 1;
        QTest::newRow("monitor running") << 0 << false << true << QStringList({"Ok"}) << true << 0;
    }

    void closing()
    {
        QFETCH(int, modifiedWindows);
        QFETCH(bool, refuseSave);
        QFETCH(bool, engine);
        QFETCH(QStringList, answers);
        QFETCH(bool, closed);
        QFETCH(int, saves);
        for (int i = 0; i < modifiedWindows; ++i)
            openModifiedView(refuseSave);
        if (engine)
            m_window->dealRealWatchAction();

        ModalCloser closer(answers);
        // Boxes are answered from the list, while the saver's progress dialog is left to run to
        // its end.
        closer.dialogHandler = [](QDialog *) {};
        QCOMPARE(m_window->close(), closed);

        QCOMPARE(closer.captions.value(0), QString("System Exit"));
        QCOMPARE(closer.texts.value(0), QString("Are you sure you want to exit the system?"));
        const int saveQuestions = closer.texts.count("Project file has been modified to save?");
        // A second answer in the row means that the exit was confirmed, so with a modified window
        // the save question must come exactly once, however many windows there are.
        QCOMPARE(saveQuestions, modifiedWindows > 0 && answers.size() > 1 ? 1 : 0);
        QCOMPARE(TestView::saves, saves);
        QCOMPARE(gGlobal->projectVersion, QString("1.0.0"));   // no new version on closing
        // The engine stops only if the window really closes; a cancelled exit leaves it running.
        QCOMPARE(m_window->isEngineOpen(), engine && !closed);
        if (engine && closed) {
            auto *wait = m_window->findChild<QMessageBox *>("exist_msg");
            QVERIFY(wait);
            QCOMPARE(wait->text(), QString("Closing Real Time Window Engine. Please wait sometime to disconnect from device."));
            // isVisibleTo() asks for the dock's own state. The main window is hidden by now, so
            // isVisible() would be false in any case.
            QVERIFY(!m_window->monitorDock()->isVisibleTo(m_window));
        }
        // A cancelled exit left the engine on, so it is switched off before cleanup() deletes the
        // window.
        if (engine && !closed)
            m_window->dealRealWatchAction();
    }

    // The action takes the same way as closing the window: one confirmation, and with nothing
    // modified no save question.
    void exitActionCloses()
    {
        ModalCloser closer({"Ok"});
        m_window->exitAction->trigger();
        QVERIFY(!m_window->isVisible());
        QCOMPARE(closer.texts, QStringList({"Are you sure you want to exit the system?"}));
    }
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
