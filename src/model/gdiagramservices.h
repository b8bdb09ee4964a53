#pragma once

#include <functional>

class QSqlQuery;
class GCardDevice;
class GCpuDevice;
class GGraphView;
class GIedDevice;
class GMeta;
class GPMDevice;
struct CsCardModelRecord;
struct CsCpuModelRecord;
struct CsIedModelRecord;
struct CsAccessoryModelRecord;
struct CsRtuModelRecord;

// The contents of a device that "Save As Model" hands to the component
// library: exactly one record is set, of the device's model kind, filled with
// what the device gives its model (element, manufacturer, connection type,
// name, description and the kind's own settings).
struct GModelContent
{
    int elementId = 0;
    const CsRtuModelRecord *rtu = nullptr;
    const CsCpuModelRecord *cpu = nullptr;
    const CsCardModelRecord *card = nullptr;
    const CsIedModelRecord *ied = nullptr;
    const CsAccessoryModelRecord *accessory = nullptr;
    // The rows the device gives the model besides its record (an IED's
    // points), written on the query under the new model's id as part of the
    // model's own change; false when one was not written.
    std::function<bool(QSqlQuery &, int modelId)> rows;
};

// What the diagram and the property panel need of the program around them:
// the main window, the component library, the configuration dialogs and the
// download dialogs. The main window installs its own implementation at
// start-up; until then (and in tests that install none) every service does
// nothing and answers "none".
class GDiagramServices
{
public:
    virtual ~GDiagramServices() = default;

    // Never null.
    static GDiagramServices *instance();
    // Installs services (not owned); null restores the do-nothing default.
    static void install(GDiagramServices *services);

    // --- main window ---
    virtual GGraphView *activeView() { return nullptr; }
    // Sets the active project window's modified flag and enables "Save".
    virtual void setProjectModified() {}
    virtual void setSaveEnabled(bool enabled) {}
    // Mode 1: the active window's current item; else the library's tile.
    virtual GMeta *currentItem(int mode) { return nullptr; }
    virtual void downloadConfiguration() {}
    virtual void downloadFunctionTable(int mode) {}
    // The user closes a project window: unsaved changes are saved or dropped
    // as the user says, and the property panel lets go of the window's items.
    // False keeps the window open.
    virtual bool closeView(GGraphView *view) { return true; }

    // --- component library ---
    // Deselects the library's tile, so that a diagram item and a model are
    // never selected together.
    virtual void clearLibrarySelection() {}
    virtual void findModel(int modelId, int elementId, int manuId) {}
    // Makes a new model of the element from the content and writes it with
    // its rows as one change; once that is done, shows it as the library's
    // current tile. The new model's id; 0 when no model could be made for the
    // element (the device then tells the user); -1 when the change was not
    // done or its outcome is not known, which the library has told.
    virtual int saveAsModel(const GModelContent &content) { return 0; }

    // --- configuration and download dialogs ---
    // Each runs its dialog modally; the bool ones answer whether the user
    // accepted it.
    virtual void openCardDialog(GCardDevice *card) {}
    virtual bool openIedDialog(GIedDevice *device, bool powerMeter) { return false; }
    virtual bool openCpuDialog(GCpuDevice *cpu) { return false; }
    virtual void openAcDownload(GCardDevice *card) {}
    virtual void openPmDialog(GPMDevice *meter, bool syncTime) {}
};
