#pragma once

#include <QList>
#include <QtGlobal>

class CsIedDeviceRecord;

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

    // --- real-time monitor ---
    // The main window's device time (seconds since 1970, UTC) and its
    // " Online Devices:" label.
    virtual void setDeviceTime(quint32 seconds) {}
    virtual void setOnline(bool online) {}
    // The records of the open project's IEDs in rack order (position 0
    // first; an empty position is null).
    virtual QList<CsIedDeviceRecord *> rackIeds() { return {}; }
};
