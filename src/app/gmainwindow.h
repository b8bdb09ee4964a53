#pragma once

#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class GCpuDevice;
class GGraphView;
class GLabel;
class GMainWindowServices;
class GMeta;
class GModelFrame;
class GModelViewItem;
class GProperty;
class GRealTimeWindow;
class GRtuDevice;
class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QProgressDialog;
class QToolBar;

// The program's one main window: the workspace with the open project's
// diagram window, the component library and the property panel on the left,
// the real-time monitor below, one tool bar with every command and the status
// bar. Other subsystems reach it through gMainWindow for the open project's
// window, rack, CPU card and selection, to mark the project modified, to
// refresh the status bar and to report progress.
class GMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit GMainWindow(QWidget *parent = nullptr, const char *name = nullptr,
                         Qt::WindowFlags f = Qt::Window);
    ~GMainWindow() override;

    // --- services for the other subsystems ---
    GGraphView *activeView() const;
    GRtuDevice *currentRtu() const;
    GCpuDevice *currentCpu() const;
    // Mode 1: the selected item of the active window; any other mode: the
    // selected tile of the component library.
    GMeta *currentItem(int mode) const;
    GModelViewItem *currentModelItem() const;
    GGraphView *setProjectModified();
    void refreshStatusBar();
    void refreshDeviceTime();
    void closeAllWindows();
    // Makes the project the open one, closes the project windows and loads
    // it into a new one; true when the loader completed.
    bool openProject(int projectId);
    // The user closes one project window: asks to save its changes (Save,
    // Discarded, Cancel) and clears the property panel; false keeps it open.
    bool closeProjectWindow(GGraphView *view);
    bool hasProjectWindow() const { return !views().isEmpty(); }
    void repaintAllWindows();
    void setDownloading(bool open);

    bool isEngineOpen() const { return engineOpen; }
    bool isDownloadOpen() const { return downloadOpen; }
    // The open project has unsaved changes: its window's modified flag is set
    // and "Save" is enabled.
    bool isProjectModified() const;

    // The dock and tool-bar menu, without the real-time monitor's dock.
    QMenu *createPopupMenu() override;

    QMdiArea *workspace() const { return m_workspace; }
    GModelFrame *modelFrame() const { return m_modelFrame; }
    GProperty *propertyPanel() const { return m_propertyPanel; }
    GRealTimeWindow *realTimeWindow() const { return m_realTimeWindow; }
    QDockWidget *libraryDock() const { return m_libraryDock; }
    QDockWidget *propertyDock() const { return m_propertyDock; }
    QDockWidget *monitorDock() const { return m_monitorDock; }
    QToolBar *toolBar() const { return m_toolBar; }
    QProgressDialog *reportProgress() const { return m_reportProgress; }
    QLabel *projectNameLabel() const { return m_projectNameLabel; }
    QLabel *usedDevicesLabel() const { return m_usedDevicesLabel; }
    QLabel *deviceTimeLabel() const { return m_deviceTimeLabel; }

    QAction *projectAction;
    QAction *saveAction;
    QAction *manuAction;
    QAction *systemParamAction;
    QAction *downParamAction;
    QAction *downKernelAction;
    QAction *uploadParamAction;
    QAction *exitAction;
    QAction *aboutAction;
    QAction *reportAction;
    QAction *excelAction;
    QAction *realTimeAction;

    // Written by the real-time monitor in the GUI thread.
    GLabel *onlineDevicesLabel;
    QDateTime deviceTime;

public Q_SLOTS:
    void dealProjectAction();
    void dealSaveAction();
    void dealManuAction();
    void dealSystemParamAction();
    void dealReportAction();
    void dealExcelAction();
    void dealRealWatchAction();
    void dealDownParamAction();
    void dealUploadParamAction();
    void dealDownKernelAction();
    void dealDownFuncAction(int kind);
    void dealAboutAction();
    void dealExitAction();
    void dealProtocolAction();
    void formActivated(QWidget *window);
    void slotLanguageChanged(const QString &language);
    void dealRefreshView(int mode);

    virtual void dealReportActionTotal(int total);
    virtual void dealReportActionOnProcess(int step);
    virtual void dealExcelActionTotal(int stages, int stepsPerStage);
    virtual void dealExcelActionOnProcess(int stage, int step);
    virtual void languageChange();

    // The online-devices label in the current language, keeping the number
    // its text shows.
    void retranslateOnlineDevices();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createDocks();
    void createActions();
    void createToolBar();
    void createStatusBar();
    void setCaption();
    void setDockTitles();
    void onSubWindowActivated(QMdiSubWindow *window);
    QList<GGraphView *> views() const;
    bool saveModifiedWindows();
    enum SaveAnswer { SaveChanges, DiscardChanges, CancelClosing };
    SaveAnswer askToSave();
    bool runSaver(GGraphView *view);
    bool linkBusy();
    void refuse(const QString &text);
    void runReport();
    void runExcelExport();

    QToolBar *m_toolBar = nullptr;
    GModelFrame *m_modelFrame = nullptr;
    GProperty *m_propertyPanel = nullptr;
    GRealTimeWindow *m_realTimeWindow = nullptr;
    QDockWidget *m_libraryDock = nullptr;
    QDockWidget *m_propertyDock = nullptr;
    QDockWidget *m_monitorDock = nullptr;
    QMdiArea *m_workspace = nullptr;
    bool engineOpen = false;
    bool downloadOpen = false;
    QLabel *m_projectNameLabel = nullptr;
    QLabel *m_usedDevicesLabel = nullptr;
    QLabel *m_deviceTimeLabel = nullptr;
    QProgressDialog *m_reportProgress = nullptr;
    int excelStepFactor = 0;
    QPointer<QMdiSubWindow> m_activatedWindow;
    std::unique_ptr<GMainWindowServices> m_services;
};

extern GMainWindow *gMainWindow;
