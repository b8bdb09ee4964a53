#pragma once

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
};
