#pragma once

#include "gdiagramservices.h"

class GModelFrame;
class GProjectServices;

// The component library's part of the diagram services: the tile a project
// window's selection clears, "Find Model" and "Save As Model". Every other
// service is passed on to the services that were installed before (the main
// window's). Those are taken as gone once the main window has withdrawn its
// project services, which it does as it closes.
class GLibraryServices : public GDiagramServices
{
public:
    GLibraryServices(GModelFrame *frame, GDiagramServices *inner);

    GDiagramServices *inner() const;

    // --- the library's own ---
    void clearLibrarySelection() override;
    void findModel(int modelId, int elementId, int manuId) override;
    int saveAsModel(const GModelContent &content) override;

    // --- passed on ---
    GGraphView *activeView() override;
    void setProjectModified() override;
    void setSaveEnabled(bool enabled) override;
    GMeta *currentItem(int mode) override;
    void downloadConfiguration() override;
    void downloadFunctionTable(int mode) override;
    bool closeView(GGraphView *view) override;
    void openCardDialog(GCardDevice *card) override;
    bool openIedDialog(GIedDevice *device, bool powerMeter) override;
    bool openCpuDialog(GCpuDevice *cpu) override;
    void openAcDownload(GCardDevice *card) override;
    void openPmDialog(GPMDevice *meter, bool syncTime) override;

private:
    GModelFrame *m_frame;
    GDiagramServices *m_inner;
    // The same object seen as project services (compared, never used).
    GProjectServices *m_innerAsProject;
};
