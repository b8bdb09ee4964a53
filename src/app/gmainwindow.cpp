/*
 * Runs the main window: it builds the docks, actions, tool bar and status bar, and serves the
 * diagram windows held in a QMdiArea. The current sub-window decides which project view, rack and
 * CPU the commands work on. Loading and saving run through GProgressDlg, and the save action's
 * enabled state travels with the view's modified flag. The real-time monitor and the download
 * dialogs share one link, so engineOpen and downloadOpen are tested before a transfer starts.
 * Other subsystems reach the window through services that the constructor installs last and the
 * destructor takes out.
 */
#include "gmainwindow.h"

#include "gaboutdlg.h"
#include "gbuildinfo.h"
#include "gconfigdialogs.h"
#include "gcpudevice.h"
#include "gcpufunctiondownloaddlg.h"
#include "gdevicedownkerneldlg.h"
#include "gdevicesolidifydlg.h"
#include "csprojectrecord.h"
#include "gdocumentation.h"
#include "gexcelexport.h"
#include "gfilenames.h"
#include "gglobal.h"
#include "ggraphview.h"
#include "glabel.h"
#include "gmainwindowservices.h"
#include "gmanudlg.h"
#include "gmessagebox.h"
#include "gmodeldialogs.h"
#include "gmodelframe.h"
#include "gmodelview.h"
#include "gprogressdlg.h"
#include "gprojectframe.h"
#include "gproobject.h"
#include "gproperty.h"
#include "gprotocoldlg.h"
#include "grealtimewindow.h"
#include "greportengine.h"
#include "grtudevice.h"
#include "gsystemparamdlg.h"
#include "gtextdirection.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimeZone>
#include <QToolBar>

GMainWindow *gMainWindow = nullptr;

namespace {

const char *const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

// The loader and saver run as a frameless dialog over the main window.
const Qt::WindowFlags kLoaderFlags = Qt::Dialog | Qt::FramelessWindowHint;

// The path is relative to the working directory. A picture that cannot be read gives an empty
// icon, so the action stays usable with its text alone.
QIcon actionIcon(const char *file)
{
    const QImage image(QStringLiteral("./images/system/") + QLatin1String(file));
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// The report and the workbook stop when the diagram picture cannot be
// written: the box says which file and why.
void tellPictureFailed(QWidget *parent, const QString &cause)
{
    GMessageBox::critical(parent, GMainWindow::tr("Error"),
                          GMainWindow::tr("Sorry! The diagram picture [%1] could not be written: %2.")
                                  .arg(shownPath(GDocumentation::diagramPictureFile()), cause));
}

} // namespace

// The order matters: the docks come first because the signal connections need the library frame
// and the property panel, and the texts come after the actions and labels they are written to.
GMainWindow::GMainWindow(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QMainWindow(parent, f)
{
    setObjectName(QLatin1String(name ? name : "GMainWindow"));
    setCaption();
    setWindowIcon(QIcon(QStringLiteral("./images/system/icon.png")));

    createDocks();
    engineOpen = false;

    GProObject *hub = gGlobal ? gGlobal->propertyHub : nullptr;
    connect(m_modelFrame->modelView, &GModelView::sigShowProperty,
            m_propertyPanel, &GProperty::dealShowProperty);
    if (hub)
        connect(hub, &GProObject::sigRefreshValue, m_propertyPanel, &GProperty::dealRefreshValue);

    m_workspace = new QMdiArea(this);
    m_workspace->setObjectName(QStringLiteral("workspace"));
    connect(m_workspace, &QMdiArea::subWindowActivated, this, &GMainWindow::onSubWindowActivated);
    setCentralWidget(m_workspace);

    createActions();
    createToolBar();
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    createStatusBar();

    // The actions and the tool bar were created with empty texts; this call gives them their first
    // ones.
    languageChange();
    if (hub)
        connect(hub, &GProObject::sigRefreshView, this, &GMainWindow::dealRefreshView);
    downloadOpen = false;

    // It has no parent, so the destructor deletes it explicitly.
    m_reportProgress = new QProgressDialog(nullptr);
    m_reportProgress->setObjectName(QStringLiteral("report_progress"));
    m_reportProgress->setModal(true);
    m_reportProgress->setAutoReset(true);
    m_reportProgress->setAutoClose(true);
    // Shown only while a report or an export drives it.
    m_reportProgress->reset();

    // The services are installed once all widgets exist, because a call through them may reach any
    // of these parts.
    m_services = std::make_unique<GMainWindowServices>(this);
    GDiagramServices::install(m_services.get());
    GProjectServices::install(m_services.get());
    GCommServices::install(m_services.get());
    m_modelFrame->installServices();
    GConfigDialogs::installModelRunner(this);
}

GMainWindow::~GMainWindow()
{
    // The workspace reports its windows' end while the base classes destroy
    // it; this part of the window is gone by then.
    disconnect(m_workspace, nullptr, this, nullptr);
    // Each service is taken out only while it is still this window's, so that one installed by
    // somebody else in the meantime stays in place.
    if (GDiagramServices::instance() == m_services.get())
        GDiagramServices::install(nullptr);
    if (GProjectServices::instance() == m_services.get())
        GProjectServices::install(nullptr);
    if (GCommServices::instance() == m_services.get())
        GCommServices::install(nullptr);
    GModelDialogs::install(nullptr);
    delete m_reportProgress;
}

void GMainWindow::setCaption()
{
    setWindowTitle(tr("Zandrel [") + dataVersion() + QStringLiteral("] ") + buildDate());
}

// createDocks() calls this before the monitor dock is created, which is why that dock alone is
// tested for null.
void GMainWindow::setDockTitles()
{
    m_libraryDock->setWindowTitle(tr("Device Component Library"));
    m_propertyDock->setWindowTitle(tr("Property Editor"));
    if (m_monitorDock)
        m_monitorDock->setWindowTitle(tr("Real Time Monitor"));
}

void GMainWindow::createDocks()
{
    const QDockWidget::DockWidgetFeatures closable = QDockWidget::DockWidgetClosable
            | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;

    m_libraryDock = new QDockWidget(this);
    m_libraryDock->setObjectName(QStringLiteral("libraryDock"));
    m_libraryDock->setFeatures(closable);
    m_modelFrame = new GModelFrame(m_libraryDock, "rtuframe");
    m_libraryDock->setWidget(m_modelFrame);
    addDockWidget(Qt::LeftDockWidgetArea, m_libraryDock, Qt::Vertical);

    m_propertyDock = new QDockWidget(this);
    m_propertyDock->setObjectName(QStringLiteral("propertyDock"));
    m_propertyDock->setFeatures(closable);
    m_propertyPanel = new GProperty(m_propertyDock, "rtuframe");
    m_propertyDock->setWidget(m_propertyPanel);
    addDockWidget(Qt::LeftDockWidgetArea, m_propertyDock, Qt::Vertical);
    setDockTitles();
    resizeDocks({m_libraryDock, m_propertyDock}, {210, 210}, Qt::Horizontal);
    resizeDocks({m_libraryDock, m_propertyDock}, {300, 300}, Qt::Vertical);

    // Shown and hidden only by the real-time command: no close button, and
    // left out of the dock menu (createPopupMenu).
    m_monitorDock = new QDockWidget(tr("Real Time Monitor"), this);
    m_monitorDock->setObjectName(QStringLiteral("monitorDock"));
    m_monitorDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_realTimeWindow = new GRealTimeWindow(m_monitorDock, "Real Time Frame");
    m_monitorDock->setWidget(m_realTimeWindow);
    addDockWidget(Qt::BottomDockWidgetArea, m_monitorDock);
    m_monitorDock->hide();
}

void GMainWindow::createActions()
{
    // One row describes an action completely: the member that receives it, its object name, icon
    // file, shortcut and slot. Qt::Key_unknown marks an action without a shortcut.
    struct ActionDef {
        QAction *GMainWindow::*field;
        const char *name;
        const char *icon;
        Qt::Key shortcut;
        void (GMainWindow::*slot)();
    };
    static const ActionDef defs[] = {
        {&GMainWindow::projectAction, "projectAction", "project.png", Qt::Key_unknown, &GMainWindow::dealProjectAction},
        {&GMainWindow::saveAction, "saveAction", "save.png", Qt::Key_F3, &GMainWindow::dealSaveAction},
        {&GMainWindow::manuAction, "manuAction", "manu.png", Qt::Key_unknown, &GMainWindow::dealManuAction},
        {&GMainWindow::systemParamAction, "systemParamAction", "devicemanage.png", Qt::Key_unknown, &GMainWindow::dealSystemParamAction},
        {&GMainWindow::reportAction, "reportAction", "reports.png", Qt::Key_unknown, &GMainWindow::dealReportAction},
        {&GMainWindow::excelAction, "excelAction", "excel.png", Qt::Key_unknown, &GMainWindow::dealExcelAction},
        {&GMainWindow::downParamAction, "downParamAction", "downparam.png", Qt::Key_F6, &GMainWindow::dealDownParamAction},
        {&GMainWindow::downKernelAction, "downKernelAction", "downkernel.png", Qt::Key_unknown, &GMainWindow::dealDownKernelAction},
        {&GMainWindow::uploadParamAction, "uploadParamAction", "uploadparam.png", Qt::Key_unknown, &GMainWindow::dealUploadParamAction},
        {&GMainWindow::realTimeAction, "realTimeAction", "realwatch.png", Qt::Key_unknown, &GMainWindow::dealRealWatchAction},
        {&GMainWindow::aboutAction, "aboutAction", "help.png", Qt::Key_F10, &GMainWindow::dealAboutAction},
        {&GMainWindow::exitAction, "exitAction", "exit.png", Qt::Key_unknown, &GMainWindow::dealExitAction},
    };
    for (const ActionDef &def : defs) {
        auto *action = new QAction(actionIcon(def.icon), QString(), this);
        action->setObjectName(QLatin1String(def.name));
        if (def.shortcut != Qt::Key_unknown)
            action->setShortcut(QKeySequence(def.shortcut));
        connect(action, &QAction::triggered, this, def.slot);
        // Stores the action in the member the row points to; code that uses projectAction,
        // saveAction and the others relies on this loop having run.
        this->*def.field = action;
        // Also on the window itself, so that the shortcuts work while the
        // tool bar is hidden.
        addAction(action);
    }
    // A click on a checkable action toggles its mark by itself; dealRealWatchAction() sets the
    // mark again from the monitor's real state.
    realTimeAction->setCheckable(true);
    // Saving becomes possible through setProjectModified() or when a modified window is activated.
    saveAction->setEnabled(false);
    realTimeAction->setEnabled(false);
}

void GMainWindow::createToolBar()
{
    m_toolBar = new QToolBar(QString(), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    m_toolBar->addAction(projectAction);
    m_toolBar->addAction(saveAction);
    m_toolBar->addAction(manuAction);
    m_toolBar->addAction(systemParamAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(reportAction);
    m_toolBar->addAction(excelAction);
    reportAction->setEnabled(false);
    excelAction->setEnabled(false);
    m_toolBar->addSeparator();
    m_toolBar->addAction(downParamAction);
    m_toolBar->addAction(downKernelAction);
    m_toolBar->addAction(uploadParamAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(realTimeAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(aboutAction);
    m_toolBar->addAction(exitAction);
}

void GMainWindow::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));

    onlineDevicesLabel = new GLabel(bar, "onlineDevicesLabel");
    onlineDevicesLabel->setText(tr(" Online Devices:0"));
    retranslateOnlineDevices();
    m_projectNameLabel = new QLabel(tr("Project Name:Empty Project"), bar);
    m_projectNameLabel->setObjectName(QStringLiteral("projectNameLabel"));
    m_projectNameLabel->setTextFormat(Qt::PlainText);   // a project name is never markup
    m_usedDevicesLabel = new QLabel(tr("Used Devices:0"), bar);
    m_usedDevicesLabel->setObjectName(QStringLiteral("usedDevicesLabel"));
    // Until a device time is known the label shows the epoch in UTC, 1970-01-01 00:00:00, whatever
    // the local time zone is.
    deviceTime = QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
    m_deviceTimeLabel = new QLabel(bar);
    m_deviceTimeLabel->setObjectName(QStringLiteral("deviceTimeLabel"));
    refreshDeviceTime();

    const struct { QLabel *label; int width; } labels[] = {
        {onlineDevicesLabel, 130}, {m_projectNameLabel, 130}, {m_usedDevicesLabel, 100}, {m_deviceTimeLabel, 150},
    };
    for (const auto &entry : labels) {
        entry.label->setMinimumSize(entry.width, 16);
        entry.label->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(entry.label, 0);
    }
}

// The online-devices label in the current language, keeping the number it
// shows.
void GMainWindow::retranslateOnlineDevices()
{
    // Finds the last group of digits in the label: " Online Devices:12" gives 12. That number then
    // takes the place of the last 0 in the newly translated text. A translation therefore has to
    // contain the digit 0, or the number cannot be carried over.
    static const QRegularExpression number(QStringLiteral("(\\d+)\\D*$"));
    const QRegularExpressionMatch match = number.match(onlineDevicesLabel->text());
    QString text = tr(" Online Devices:0");
    const qsizetype zero = text.lastIndexOf(QLatin1Char('0'));
    if (match.hasMatch() && zero >= 0)
        text.replace(zero, 1, match.captured(1));
    onlineDevicesLabel->setText(text);
    onlineDevicesLabel->setToolTip(tr("The total number of LAN device Online") + QLatin1Char('\n')
                                   + tr("Double-click to open"));
}

void GMainWindow::languageChange()
{
    projectAction->setText(tr("Project"));
    saveAction->setText(tr("Save"));
    manuAction->setText(tr("Factory"));
    systemParamAction->setText(tr("SysParam"));
    reportAction->setText(tr("Report"));
    excelAction->setText(tr("ExcelReport"));
    downParamAction->setText(tr("Download"));
    downKernelAction->setText(tr("Update"));
    uploadParamAction->setText(tr("Upload DB"));
    realTimeAction->setText(tr("Real Time"));
    aboutAction->setText(tr("About"));
    exitAction->setText(tr("Exit"));
    // Every text of the frame follows the language: the status bar and the
    // docks' titles too.
    if (m_projectNameLabel) {
        // The labels and docks are refreshed only once the status bar exists.
        setCaption();
        // The placeholder name is renewed before refreshStatusBar() copies it to the label; a real
        // project's name is left alone.
        if (gGlobal && gGlobal->currentProjectId == 0)
            gGlobal->projectName = GGlobal::tr("Empty Project");
        refreshStatusBar();
        retranslateOnlineDevices();
        setDockTitles();
    }
}

void GMainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QMainWindow::changeEvent(event);
}

// QMainWindow builds a new menu on each request and may return null when there is nothing to list.
// The caller owns the menu.
QMenu *GMainWindow::createPopupMenu()
{
    QMenu *menu = QMainWindow::createPopupMenu();
    if (menu)
        menu->removeAction(m_monitorDock->toggleViewAction());
    return menu;
}

// ---------------------------------------------------------------------------
// Services

QList<GGraphView *> GMainWindow::views() const
{
    QList<GGraphView *> result;
    // Creation order keeps the result independent of which window was activated last. Sub-windows
    // that hold something other than a diagram are left out.
    const QList<QMdiSubWindow *> windows = m_workspace->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *window : windows)
        if (auto *view = qobject_cast<GGraphView *>(window->widget()))
            result << view;
    return result;
}

// The current window stays current while a dialog has the focus; the
// workspace then reports no active window, the last one is still meant.
GGraphView *GMainWindow::activeView() const
{
    QMdiSubWindow *window = m_workspace->currentSubWindow();
    return window ? qobject_cast<GGraphView *>(window->widget()) : nullptr;
}

GRtuDevice *GMainWindow::currentRtu() const
{
    GGraphView *view = activeView();
    return view ? view->rtu() : nullptr;
}

// The rack keeps the card added last at the front of its list.
GCpuDevice *GMainWindow::currentCpu() const
{
    GRtuDevice *rtu = currentRtu();
    return rtu && !rtu->cpus.isEmpty() ? rtu->cpus.first() : nullptr;
}

// Mode 1 means the selected item of the current diagram, which may be null; every other mode means
// the selected tile of the component library.
GMeta *GMainWindow::currentItem(int mode) const
{
    if (mode == 1) {
        GGraphView *view = activeView();
        return view ? view->currentItem() : nullptr;
    }
    return currentModelItem();
}

GModelViewItem *GMainWindow::currentModelItem() const
{
    return m_modelFrame->modelView->selectedItem();
}

// The save action is enabled even when there is no diagram window, because dealSaveAction() can
// then still save the project row. The view returned is null in that case.
GGraphView *GMainWindow::setProjectModified()
{
    saveAction->setEnabled(true);
    GGraphView *view = activeView();
    if (view)
        view->setModified(true);
    return view;
}

// Both signs are needed: the view has to be marked as modified and the save action has to be
// enabled. While a save is running the action is disabled, so the project does not count as
// modified then.
bool GMainWindow::isProjectModified() const
{
    GGraphView *view = activeView();
    return view && view->isModified() && saveAction->isEnabled();
}

void GMainWindow::refreshStatusBar()
{
    m_projectNameLabel->setText(tr("Project Name:") + (gGlobal ? gGlobal->projectName : QString()));
    m_usedDevicesLabel->setText(tr("Used Devices:") + QString::number(gGlobal ? gGlobal->deviceCount : 0));
    refreshDeviceTime();
}

void GMainWindow::refreshDeviceTime()
{
    // The date and time read left to right, as in English, in a Persian screen.
    m_deviceTimeLabel->setText(tr("Device Time: ") + leftToRight(deviceTime.toString(QLatin1String(kTimeFormat))));
}

// Deletes the windows without asking about unsaved changes, so a caller that wants to keep them
// must call saveModifiedWindows() first.
void GMainWindow::closeAllWindows()
{
    // The loop walks a copy of the list, so deleting a window does not disturb it.
    const QList<QMdiSubWindow *> windows = m_workspace->subWindowList();
    for (QMdiSubWindow *window : windows)
        delete window;
    // The hub and the panel are emptied as well, because they may still refer to an item of a
    // diagram that was just deleted.
    if (gGlobal && gGlobal->propertyHub)
        gGlobal->propertyHub->clear();
    m_propertyPanel->listView->clearProperties();
    saveAction->setEnabled(false);
}

void GMainWindow::repaintAllWindows()
{
    const QList<GGraphView *> all = views();
    for (GGraphView *view : all)
        view->refreshItems();
}

void GMainWindow::setDownloading(bool open)
{
    downloadOpen = open;
}

// The mode decides which side is renewed: the component library or the current diagram. Without a
// diagram window the second case does nothing.
void GMainWindow::dealRefreshView(int mode)
{
    if (mode == GProObject::LibraryMode) {
        m_modelFrame->modelView->refresh();
        return;
    }
    if (GGraphView *view = activeView())
        view->redraw();
}

void GMainWindow::dealReportActionTotal(int total)
{
    m_reportProgress->setWindowTitle(tr("Report"));
    m_reportProgress->setLabelText(tr("Creating Report...                                                                                 ."));
    // A null button removes the cancel button, so the user cannot stop a running report from this
    // dialog.
    m_reportProgress->setCancelButton(nullptr);
    // The engine's last step is the total: the dialog closes at the end of
    // every run, also one printed from the preview later.
    m_reportProgress->setRange(0, total);
}

void GMainWindow::dealReportActionOnProcess(int step)
{
    m_reportProgress->setValue(step);
}

// Must run before the first progress call, since it stores the step factor used there. For 11
// stages of 100 steps the range is 0 to 1100.
void GMainWindow::dealExcelActionTotal(int stages, int stepsPerStage)
{
    m_reportProgress->setWindowTitle(tr("ExcelReport"));
    m_reportProgress->setLabelText(tr("Creating Microsoft Excel Document...                                                                                 ."));
    m_reportProgress->setCancelButton(nullptr);
    m_reportProgress->setRange(0, stages * stepsPerStage);
    excelStepFactor = stepsPerStage;
}

// Stages count from 1: stage s at step p stands at (s - 1) stages done plus p,
// so the total, which closes the dialog, is reached only at the end of the
// last stage.
void GMainWindow::dealExcelActionOnProcess(int stage, int step)
{
    // With 100 steps per stage, stage 3 at step 40 gives 100 * 2 + 40 = 240, and stage 11 at step
    // 100 gives 1100, the maximum.
    const int value = excelStepFactor * (stage - 1) + step;
    // A step outside its stage's range is held within the dialog's limits.
    m_reportProgress->setValue(qBound(0, value, m_reportProgress->maximum()));
    // The export runs in the GUI thread, so waiting events are handled here to keep the window
    // painted. User input is handled too, which is why dealExcelAction() disables its action
    // beforehand.
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------
// Commands

void GMainWindow::onSubWindowActivated(QMdiSubWindow *window)
{
    // The workspace reports no window while another top-level window has the
    // focus and the same one again when the focus comes back: only a window
    // that became the current one is activated.
    if (!window || window == m_activatedWindow)
        return;
    // Remembered before the view is activated, so that a repeated report of the same window stops
    // at the test above.
    m_activatedWindow = window;
    formActivated(window->widget());
}

void GMainWindow::formActivated(QWidget *window)
{
    auto *view = qobject_cast<GGraphView *>(window);
    if (!view)
        return;
    // This runs again on every activation and language change; the unique connection prevents the
    // panel from receiving each signal several times.
    connect(view, &GGraphView::sigShowProperty, m_propertyPanel, &GProperty::dealShowProperty,
            Qt::UniqueConnection);
    view->activateView();
    // The save action belongs to all windows together, so it takes over the state of the one that
    // has just become current.
    saveAction->setEnabled(view->isModified());
}

// Saves one window through the project saver, without a new version. True
// when the window holds no unsaved changes afterwards.
bool GMainWindow::runSaver(GGraphView *view)
{
    // exec() runs an event loop in which the view could be destroyed. The guarded pointer turns
    // null then, and the save counts as not done.
    QPointer<GGraphView> guard(view);
    saveAction->setEnabled(false);   // a refused save enables it again
    GProgressDlg saver(this, "progressdlg", false, kLoaderFlags);
    saver.setMode(GProgressDlg::Save, view);
    // An accepted dialog alone does not prove success; the view's modified flag is tested as well.
    if (saver.exec() != QDialog::Accepted)
        return false;
    // A refused save (the saver told the user why) keeps the changes.
    return guard && !guard->isModified();
}

// Asks once whether to save the modified diagram windows; the answer holds for
// all of them. False when the user cancelled or a save did not go through.
bool GMainWindow::saveModifiedWindows()
{
    bool asked = false;
    SaveAnswer answer = DiscardChanges;
    const QList<GGraphView *> all = views();
    for (const QPointer<GGraphView> view : all) {
        if (!view || !view->isModified())
            continue;
        // With three modified windows the question appears once, at the first of them, and its
        // answer is used for the other two. With none modified, no question appears.
        if (!asked) {
            answer = askToSave();
            asked = true;
        }
        if (answer == CancelClosing)
            return false;
        // The first save that fails ends the loop; windows saved before it stay saved.
        if (answer == SaveChanges && !runSaver(view))
            return false;
    }
    return true;
}

// Escape presses the cancel button, and any outcome other than the first two buttons counts as
// cancel, so closing the box does not drop changes.
GMainWindow::SaveAnswer GMainWindow::askToSave()
{
    GMessageBox box(GMessageBox::Warning, tr("Tips"), tr("Project file has been modified to save?"),
                    GMessageBox::NoButton, this);
    QPushButton *save = box.addButton(tr("Save"), GMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("Discarded"), GMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Cancel"), GMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == save ? SaveChanges : box.clickedButton() == discard ? DiscardChanges : CancelClosing;
}

// Decides whether the window may close, but does not delete it. True means the caller can go on; a
// null view has nothing to keep and gives true at once.
bool GMainWindow::closeProjectWindow(GGraphView *view)
{
    if (!view)
        return true;
    if (view->isModified()) {
        const SaveAnswer answer = askToSave();
        if (answer == CancelClosing)
            return false;
        if (answer == SaveChanges && !runSaver(view))
            return false;
    }
    // The panel may show the window's diagram or one of its devices; a
    // library tile stays.
    GProObject *hub = gGlobal ? gGlobal->propertyHub : nullptr;
    if (hub && hub->mode() != GProObject::LibraryMode) {
        hub->clear();
        m_propertyPanel->listView->clearProperties();
    }
    // The window is about to go, so its unsaved state, including discarded changes, must not leave
    // the action enabled.
    saveAction->setEnabled(false);
    return true;
}

void GMainWindow::dealProjectAction()
{
    // The open project's unsaved changes are saved or dropped first, while it
    // is still the application's current project.
    if (!saveModifiedWindows())
        return;
    {
        // The inner block destroys the project list before the loader starts. Cancelling the list
        // leaves the open windows as they were.
        GProjectFrame frame(this);
        if (frame.exec() != QDialog::Accepted)
            return;
    }
    closeAllWindows();
    GProgressDlg loader(this, "progressdlg", false, kLoaderFlags);
    // The loader gets no view, because the old windows are gone by now.
    loader.setMode(GProgressDlg::Load, nullptr);
    loader.exec();
}

// Opens a project by its id without the project list and without asking about unsaved changes. The
// open project is switched before the old windows are deleted, and the result tells whether the
// loader ended with a nonzero code.
bool GMainWindow::openProject(int projectId)
{
    GOpenProject::open(projectId);
    closeAllWindows();
    GProgressDlg loader(this, "progressdlg", false, kLoaderFlags);
    loader.setMode(GProgressDlg::Load, nullptr);
    return loader.exec() != 0;
}

// The saver raises the project's version with a save that goes through;
// without a project window only the project row takes the new version.
void GMainWindow::dealSaveAction()
{
    // Disabled first, so that a second trigger cannot start another save while this one runs; the
    // branch without a window enables it again on failure.
    saveAction->setEnabled(false);
    GGraphView *view = activeView();
    if (!view) {
        if (gGlobal && !gGlobal->saveProjectNewVersion()) {
            saveAction->setEnabled(true);
            GGraphView::tellSaveFailed(this);
        }
        return;
    }
    GProgressDlg saver(this, "progressdlg", false, kLoaderFlags);
    // This mode raises the project's version, unlike the Save mode that runSaver() uses when
    // windows are closed.
    saver.setMode(GProgressDlg::SaveNewVersion, view);
    saver.exec();
}

void GMainWindow::dealManuAction()
{
    {
        // The inner block destroys the dialog before the library and the diagrams are refreshed.
        // If it was not accepted, nothing is refreshed.
        GManuDlg dialog(this);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    m_modelFrame->refreshManuCombo();
    repaintAllWindows();
    // The tile shown may no longer exist.
    GProObject *hub = gGlobal ? gGlobal->propertyHub : nullptr;
    if (hub && hub->mode() == GProObject::LibraryMode) {
        hub->clear();
        m_propertyPanel->listView->clearProperties();
    }
}

void GMainWindow::dealSystemParamAction()
{
    GSystemParamDlg dialog(this);
    dialog.exec();
}

// The software documentation of the open project: the pages are written to
// the report's data file and the report engine shows them in its preview.
void GMainWindow::dealReportAction()
{
    // The action is disabled before waiting events are handled, so a second click already in the
    // queue cannot start another report. The reset after the run closes the progress dialog on the
    // early exits too.
    reportAction->setEnabled(false);
    QCoreApplication::processEvents();
    runReport();
    m_reportProgress->reset();
    reportAction->setEnabled(true);
}

// Works in a fixed order: parameters, page definition, page text, data file, preview. Each failure
// shows its own message and returns, and the unique pointer then deletes the engine.
void GMainWindow::runReport()
{
    auto engine = std::make_unique<GReportEngine>();
    connect(engine.get(), &GReportEngine::processTotal, this, &GMainWindow::dealReportActionTotal);
    connect(engine.get(), &GReportEngine::onProcess, this, &GMainWindow::dealReportActionOnProcess);

    // Without a project the parameters are empty texts and the run ends at the message for an
    // empty documentation.
    const CsProjectRecord *project = gGlobal ? gGlobal->currentProject : nullptr;
    const QString work = QDir::currentPath();
    engine->addParameter(QStringLiteral("documentPK"), QStringLiteral("10367"));
    engine->addParameter(QStringLiteral("prodFilt"), QStringLiteral("%"));
    engine->addParameter(QStringLiteral("version"), project ? project->ProjectVersion : QString());
    engine->addParameter(QStringLiteral("name"), project ? project->Name : QString());
    engine->addParameter(QStringLiteral("company"), project ? project->Company : QString());
    engine->addParameter(QStringLiteral("builddate"), project ? project->BuildDate : QString());
    engine->addParameter(QStringLiteral("brimellogo"), work + QStringLiteral("/images/system/brimellogo.jpg"));
    engine->addParameter(QStringLiteral("companylogo"), project ? GDocumentation::projectLogoPath(*project) : QString());
    engine->addParameter(QStringLiteral("comment"), project ? project->Comment : QString());

    if (!engine->setDefinitionFile(QStringLiteral("init/csProfile_en.conf"))) {
        GMessageBox::critical(this, tr("Error"),
                              GMessageBox::markup(tr("Sorry! Your definition file has an error.<br>")
                                                  + engine->errorText().toHtmlEscaped()));
        return;
    }
    QString pictureCause;
    // The printable size comes from the engine after the definition file was accepted.
    const QString text = project ? GDocumentation::buildDocumentation(*project, engine->printableWidth(),
                                                                      engine->printableHeight(), nullptr,
                                                                      &pictureCause)
                                 : QString();
    // Tested before the empty text, so that a failed picture is reported as such and not as a
    // missing RTU or protocol.
    if (!pictureCause.isEmpty()) {
        tellPictureFailed(this, pictureCause);
        return;
    }
    if (text.isEmpty()) {
        GMessageBox::information(this, tr("Warning"), tr("Sorry! You do not have any RTU or CPU Protocol definition yet."));
        return;
    }
    // A data file that cannot be replaced would show the pages of an earlier
    // run: the report stops instead.
    const QString dataFile = QStringLiteral("tmp/csReport1_resource_en.txt");
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves the earlier data file whole.
    QSaveFile file(dataFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, text.toUtf8()) || !file.commit()) {
        GMessageBox::critical(this, tr("Error"),
                              GMessageBox::markup(tr("Sorry! The report data file [%1] could not be written.<br>%2")
                                  .arg(shownPath(dataFile).toHtmlEscaped(), writeFailureCause(dataFile, file.errorString()).toHtmlEscaped())));
        return;
    }
    if (!engine->loadData(dataFile)) {
        GMessageBox::information(nullptr, tr("Report error"), engine->errorText());
        return;
    }
    GReportEngine *preview = engine.release();   // the preview owns it from now on
    preview->runReportToPreview(this);
    if (preview->hasError())
        GMessageBox::information(nullptr, tr("Report error"), preview->errorText());
}

void GMainWindow::dealExcelAction()
{
    // Guards against a second click in the same way as the report. The cancel() after the export
    // closes the progress dialog whichever way the export ended.
    excelAction->setEnabled(false);
    QCoreApplication::processEvents();
    runExcelExport();
    m_reportProgress->cancel();
    excelAction->setEnabled(true);
}

// Settles everything about the target file before the progress dialog starts, then exports and
// translates the result into one message.
void GMainWindow::runExcelExport()
{
    const CsProjectRecord *project = gGlobal ? gGlobal->currentProject : nullptr;
    if (!project) {
        GMessageBox::information(this, tr("Warning"), tr("Sorry! You do not have any RTU or CPU Protocol definition yet."));
        return;
    }
    const QString base = GExcelExport::baseName(*project);
    const QString file = GExcelExport::workbookFile(base);
    // An earlier workbook of the project is replaced only when the user
    // agrees, and only when it can be written over; a folder of its name is
    // no workbook to replace.
    if (QFileInfo(file).isDir()) {
        GMessageBox::critical(this, tr("Error"),
                              tr("Sorry! The Excel file [%1] could not be written: %2.")
                                      .arg(shownPath(file), writeFailureCause(file, QString())));
        return;
    }
    if (QFileInfo::exists(file)) {
        if (GMessageBox::question(this, tr("Zandrel"),
                                  GMessageBox::markup(tr("The file [%1] exists already.<br>Do you want to replace it?")
                                          .arg(shownPath(file).toHtmlEscaped())))
            != GMessageBox::Yes)
            return;
        // Tested after the user agreed, so a read-only workbook is refused before any export work
        // is done.
        if (!QFileInfo(file).isWritable()) {
            GMessageBox::critical(this, tr("Error"),
                                  GMessageBox::markup(tr("Sorry! The file [%1] is exist and could not continue.<br>Please remove that and try again.")
                                      .arg(shownPath(base).toHtmlEscaped())));
            return;
        }
    }
    // The range has to match the stages that the export reports through the callback below.
    dealExcelActionTotal(11, 100);
    QString cause;
    // The returned text is either one of the failure marks compared below or the name of the
    // finished workbook, so the last branch must stay the success case.
    const QString result = GExcelExport::exportExcel(*project, base, activeView(),
                                                     [this](int stage, int step) { dealExcelActionOnProcess(stage, step); },
                                                     &cause);
    // The modal progress dialog is closed first, so that it does not stand in front of the
    // message.
    m_reportProgress->cancel();
    if (result == GExcelExport::NothingToExport)
        GMessageBox::information(this, tr("Warning"), tr("Sorry! You do not have any RTU or CPU Protocol definition yet."));
    else if (result == GExcelExport::TemplateFailed)
        GMessageBox::critical(this, tr("Error"),
                              tr("Sorry! Your configuration file in the \"init/csExce_en.conf\" missed or currupted."));
    else if (result == GExcelExport::NoSheets)
        GMessageBox::critical(this, tr("Error"),
                              GMessageBox::markup(tr("Sorry! Your configuration file in the \"init/csExce_en.conf\" is currupted.<br>Repair file and try again.")));
    else if (result == GExcelExport::PictureFailed)
        tellPictureFailed(this, cause);
    else if (result == GExcelExport::SaveFailed)
        GMessageBox::critical(this, tr("Error"),
                              tr("Sorry! The Excel file [%1] could not be written: %2.").arg(shownPath(file), cause));
    else
        GMessageBox::information(this, tr("Zandrel"),
                                 tr("Microsoft Excel file [ %1 ] created successfull in ./tmp directory.").arg(shownPath(result)));
}

// Switches between running and stopped. Stopping does not wait for the engine to end; linkBusy()
// and closeEvent() do that when it matters.
void GMainWindow::dealRealWatchAction()
{
    if (engineOpen) {
        m_realTimeWindow->stopEngine();
        m_monitorDock->hide();
        engineOpen = false;
    } else {
        m_realTimeWindow->startEngine();
        m_monitorDock->show();
        engineOpen = true;
    }
    // The mark follows engineOpen, whatever the click itself did to the action.
    realTimeAction->setChecked(engineOpen);
}

void GMainWindow::refuse(const QString &text)
{
    GMessageBox box(GMessageBox::Information, tr("Warning"), text, GMessageBox::NoButton, this);
    box.addButton(tr("Ok"), GMessageBox::AcceptRole);
    box.exec();
}

// The maintenance link is in use by the real-time monitor (the user is told)
// or by an open download dialog.
bool GMainWindow::linkBusy()
{
    // A running monitor is refused with a message. The callers test downloadOpen themselves, and
    // they do it without a message.
    if (engineOpen) {
        refuse(tr("Real Time Window Engine is Open.\r\nPlease close that and try again."));
        return true;
    }
    // A monitor just stopped may still be saying goodbye on the link.
    m_realTimeWindow->waitStopped();
    return false;
}

void GMainWindow::dealDownParamAction()
{
    if (linkBusy())
        return;
    // The image carries the project as stored in the database, so unsaved changes would be missing
    // from the download.
    if (isProjectModified()) {
        refuse(tr("You should Save your project.\r\nThen you can start download database."));
        return;
    }
    if (downloadOpen)
        return;
    GDeviceSolidifyDlg dialog(this);
    // The same dialog serves both directions: 1 is passed for a download and 2 for an upload.
    dialog.setParam(1);
    dialog.exec();
    // The flag is raised through setDownloading(); clearing it here frees the link for the next
    // command however the dialog ended.
    downloadOpen = false;
}

// Unlike the download, this does not require a saved project.
void GMainWindow::dealUploadParamAction()
{
    if (linkBusy() || downloadOpen)
        return;
    GDeviceSolidifyDlg dialog(this);
    dialog.setParam(2);
    dialog.exec();
    downloadOpen = false;
}

void GMainWindow::dealDownKernelAction()
{
    if (linkBusy() || downloadOpen)
        return;
    GDeviceDownKernelDlg dialog(this);
    dialog.setParam(0);
    dialog.exec();
    downloadOpen = false;
}

// The kind is handed to the dialog unchanged; the link is tested just as for the other transfers.
void GMainWindow::dealDownFuncAction(int kind)
{
    if (linkBusy() || downloadOpen)
        return;
    GCpuFunctionDownloadDlg dialog(this);
    dialog.setParam(kind);
    dialog.exec();
    downloadOpen = false;
}

void GMainWindow::dealAboutAction()
{
    GAboutDlg dialog(this);
    dialog.exec();
}

void GMainWindow::dealExitAction()
{
    // Goes through closeEvent(), so the confirmation and the question about unsaved changes apply
    // here as well.
    close();
}

void GMainWindow::dealProtocolAction()
{
    GProtocolDlg dialog(this);
    dialog.exec();
}

void GMainWindow::slotLanguageChanged(const QString &)
{
    // The wait cursor is stacked on the current one, so every path must reach
    // restoreOverrideCursor() below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setCaption();
    languageChange();
    // Until a project is opened its name is the placeholder, which follows
    // the language like every other text.
    if (gGlobal && gGlobal->currentProjectId == 0)
        gGlobal->projectName = GGlobal::tr("Empty Project");
    refreshStatusBar();
    setDockTitles();
    m_propertyPanel->languageChange();
    // The current view is activated again after the panel was retranslated; the unique connection
    // makes the repetition harmless.
    if (GGraphView *view = activeView())
        formActivated(view);
    QApplication::restoreOverrideCursor();
}

void GMainWindow::closeEvent(QCloseEvent *event)
{
    // The exit question comes first, and answering no skips the one about saving. A cancelled or
    // failed save also keeps the window open.
    if (!GMessageBox::confirm(this, tr("System Exit"), tr("Are you sure you want to exit the system?"))
        || !saveModifiedWindows()) {
        event->ignore();
        return;
    }
    // The monitor is stopped only after the exit is certain, so a cancelled exit leaves it
    // running.
    if (engineOpen) {
        // Stays up, without buttons, until the window goes away.
        auto *wait = new GMessageBox(GMessageBox::Warning, tr("System Exit"),
                                     tr("Closing Real Time Window Engine. Please wait sometime to disconnect from device."),
                                     GMessageBox::NoButton, this);
        wait->setObjectName(QStringLiteral("exist_msg"));
        wait->show();
        // Lets the message be painted before the wait for the engine begins.
        QCoreApplication::processEvents();
        m_realTimeWindow->stopEngine();
        m_realTimeWindow->waitStopped();
        m_monitorDock->hide();
        engineOpen = false;
        realTimeAction->setChecked(false);
    }
    event->accept();
}
