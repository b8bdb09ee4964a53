#pragma once

#include <QString>

class QMdiArea;
class QWidget;

// What the project manager and the project loader need of the main window:
// its workspace and property panel, closing the project windows, the status
// bar and the actions that follow the open project. The main window installs
// its own implementation; until then (and in tests that install none) the
// loader shows the project window on its own and the rest does nothing.
class GProjectServices
{
public:
    virtual ~GProjectServices() = default;

    // Never null.
    static GProjectServices *instance();
    // Installs services (not owned); null restores the do-nothing default.
    static void install(GProjectServices *services);

    // The workspace that holds the project windows; null without one.
    virtual QMdiArea *workspace() { return nullptr; }
    // The property panel (a GProperty) whose dealShowProperty shows what a
    // project window selects; null without one.
    virtual QWidget *propertyPanel() { return nullptr; }
    // Deletes every project window without asking about unsaved changes.
    virtual void closeAllWindows() {}
    virtual void refreshStatusBar() {}
    // A project was made the open one: "Report", "ExcelReport" and "Real Time"
    // are enabled, "Upload DB" is withdrawn.
    virtual void projectOpened() {}
    // Whether the current project has a window open; a project whose window
    // the user closed opens again from the project dialog.
    virtual bool hasProjectWindow() { return true; }
    // The real-time monitor window that a project window is linked to; null
    // without one.
    virtual QWidget *realTimeWindow() { return nullptr; }
};

// The open project as the application object keeps it.
namespace GOpenProject {

// Makes a project the open one: its record (with its free points) becomes the
// application object's current project, with its id, name, device count and
// version texts; the status bar and the project actions follow.
// False, with the reason and nothing changed, when the project's row or its
// free points cannot be read.
bool open(int projectId, QString *reason = nullptr);

// Leaves no project open: the project windows are closed and the application
// object shows the empty project.
void close();

} // namespace GOpenProject
