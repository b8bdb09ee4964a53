#include "gprojectservices.h"

#include "csprojectrecord.h"
#include "csprojectrows.h"
#include "gglobal.h"
#include "gsqllog.h"
#include "gtextdirection.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

GProjectServices *&installed()
{
    static GProjectServices *services = nullptr;
    return services;
}

} // namespace

GProjectServices *GProjectServices::instance()
{
    static GProjectServices none;
    GProjectServices *services = installed();
    return services ? services : &none;
}

void GProjectServices::install(GProjectServices *services)
{
    installed() = services;
}

namespace GOpenProject {

bool open(int projectId, QString *reason)
{
    // The record replaced here may still be read by the old project's windows
    // until their owner closes them; it goes with the next replacement.
    static CsProjectRecord *retired = nullptr;
    // Every row of the project is read here, one statement per table: the
    // record takes its pool from them, and the load that follows the rest.
    CsProjectRows::dropKept();
    auto rows = std::make_unique<CsProjectRows>();
    auto *record = new CsProjectRecord;
    bool read = rows->read(*gGlobal->query, projectId);
    if (read) {
        CsProjectRows::Scope fromRows(rows.get());
        read = record->load(projectId, *gGlobal->query);
    }
    if (!read || record->Id != projectId) {
        if (reason) {
            // Only rows that were read can tell that the project is gone. What
            // kept the rows from being read (the server silent, the
            // connection lost) names itself; else the database's words.
            const QString cause = read ? QString() : failureCauseText();
            const QString error = driverWords(gGlobal->query->lastError().text());
            if (read)
                *reason = QCoreApplication::translate("GOpenProject", "The project no longer exists.");
            else if (!cause.isEmpty())
                *reason = cause;
            else if (!error.isEmpty())
                *reason = isolated(error);
            else
                *reason = QCoreApplication::translate("GOpenProject", "Its rows could not be read from the database.");
        }
        delete record;
        return false;
    }
    CsProjectRows::keep(std::move(rows));
    delete retired;
    retired = gGlobal->currentProject;
    gGlobal->currentProject = record;
    gGlobal->currentProjectId = projectId;
    gGlobal->projectName = record->Name;
    gGlobal->deviceCount = record->DeviceNum;
    gGlobal->runningDeviceCount = record->DeviceNum;
    gGlobal->csVersion = record->CsVersion;
    gGlobal->projectVersion = record->ProjectVersion;
    GProjectServices *services = GProjectServices::instance();
    services->refreshStatusBar();
    services->projectOpened();
    return true;
}

void close()
{
    CsProjectRows::dropKept();
    GProjectServices *services = GProjectServices::instance();
    services->closeAllWindows();
    gGlobal->currentProjectId = 0;
    gGlobal->deviceCount = 0;
    gGlobal->runningDeviceCount = 0;
    gGlobal->projectName = QCoreApplication::translate("GGlobal", "Empty Project");
    gGlobal->csVersion = QStringLiteral("V5.0.0");
    gGlobal->projectVersion = QStringLiteral("1.0.0");
    services->refreshStatusBar();
}

} // namespace GOpenProject
