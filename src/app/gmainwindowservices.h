#pragma once

#include "gcommservices.h"
#include "gdiagramservices.h"
#include "gprojectservices.h"

class GMainWindow;

// What the diagram, the property panel, the project manager and the project
// loader ask of the program around them, answered by the main window, which
// installs one for its lifetime.
class GMainWindowServices : public GDiagramServices, public GProjectServices,
                            public GCommServices
{
public:
    explicit GMainWindowServices(GMainWindow *window) : m_window(window) {}

    // --- diagram and property panel ---
    GGraphView *activeView() override;
    void setProjectModified() override;
    void setSaveEnabled(bool enabled) override;
    GMeta *currentItem(int mode) override;
    void downloadConfiguration() override;
    void downloadFunctionTable(int mode) override;
    void openAcDownload(GCardDevice *card) override;
    void openPmDialog(GPMDevice *meter, bool syncTime) override;
    void openCardDialog(GCardDevice *card) override;
    bool openIedDialog(GIedDevice *device, bool powerMeter) override;
    bool openCpuDialog(GCpuDevice *cpu) override;
    bool closeView(GGraphView *view) override;

    // --- project manager and loader ---
    QMdiArea *workspace() override;
    QWidget *propertyPanel() override;
    void closeAllWindows() override;
    void refreshStatusBar() override;
    void projectOpened() override;
    bool hasProjectWindow() override;
    QWidget *realTimeWindow() override;

    // --- communication dialogs ---
    void setDownloading(bool open) override;
    bool gatherImageSource(DdmSource *source, QString *why) override;
    int importProjectText(const QString &text, int *newProjectId, QString *why) override;
    bool openImportedProject(int projectId) override;
    void setDeviceTime(quint32 seconds) override;
    void setOnline(bool online) override;
    QList<CsIedDeviceRecord *> rackIeds() override;

private:
    GMainWindow *m_window;
};
