#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class CsIedDeviceRecord;
struct DdmSource;

// What the communication dialogs and the real-time monitor need of the
// program around them (the main window). The main window installs its own
// implementation for its lifetime; until then (and in tests that install
// none) every service does nothing.
class GCommServices
{
public:
    virtual ~GCommServices() = default;

    // Never null.
    static GCommServices *instance();
    // Installs services (not owned); null restores the do-nothing default.
    static void install(GCommServices *services);

    // A download dialog is open (true) or has closed (false); while one is
    // open no second one opens.
    virtual void setDownloading(bool open) {}

    // Fills what the configuration image builder reads from the active
    // project window (its rack, cards, CPU card, IEDs, the project's pool
    // and its exchange text). False, with the text for the user, when there
    // is no rack with a CPU card. The records stay owned by the diagram.
    virtual bool gatherImageSource(DdmSource *source, QString *why) { return false; }
    // Imports a project exchange text as a new project, as the import of an
    // exchange file does: 0 and the new id, or the import's result code with
    // the reason (nothing is written then).
    virtual int importProjectText(const QString &text, int *newProjectId, QString *why) { return 1; }
    // Makes the project the open one and loads it into a new project window;
    // true when it was loaded.
    virtual bool openImportedProject(int projectId) { return false; }

    // --- real-time monitor ---
    // The main window's device time (seconds since 1970, UTC) and its
    // " Online Devices:" label.
    virtual void setDeviceTime(quint32 seconds) {}
    virtual void setOnline(bool online) {}
    // The records of the open project's IEDs in rack order (position 0
    // first; an empty position is null).
    virtual QList<CsIedDeviceRecord *> rackIeds() { return {}; }
};
