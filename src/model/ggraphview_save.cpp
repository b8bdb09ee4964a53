// Saving a project window's diagram back to the project database: every
// device's row (and an IED's points), the project's free points, and the rows
// of the devices deleted since the last save, all as one change. A save that
// the database refuses leaves the database, the devices and the window as they
// were before it, so that the user can save again.
#include "ggraphview.h"

#include "cscardrecord.h"
#include "cscpurecord.h"
#include "csieddevicerecord.h"
#include "cspowerrecords.h"
#include "csprojectrecord.h"
#include "csrackrecord.h"
#include "gcarddevice.h"
#include "gcpudevice.h"
#include "gdbmanager.h"
#include "gdbutil.h"
#include "gdiagramservices.h"
#include "ggraph.h"
#include "gglobal.h"
#include "gieddevice.h"
#include "gmessagebox.h"
#include "gpowerdevices.h"
#include "gprojectsaveguard.h"
#include "growbatch.h"
#include "grtudevice.h"
#include "gsqllog.h"
#include "gtextdirection.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// The id of the record an item writes, null for items without a row of their
// own (ports and sockets live in their CPU card's row).
int *recordId(GMeta *item)
{
    switch (item->typeId()) {
    case GMeta::CardType:
        return &static_cast<GCardDevice *>(item)->getRecord()->Id;
    case GMeta::RtuType:
        return &static_cast<GRtuDevice *>(item)->getRecord()->Id;
    case GMeta::CpuType:
        return &static_cast<GCpuDevice *>(item)->getRecord()->Id;
    case GMeta::IedType:
    case GMeta::PowerMeterType:
        return &static_cast<GIedDevice *>(item)->getRecord()->Id;
    case GMeta::PowerSupplyType:
    case GMeta::ChargerType:
    case GMeta::ModemType:
        return &static_cast<GAccessoryDevice *>(item)->accessoryRecord()->Id;
    default:
        return nullptr;
    }
}

// What a save changes in memory besides the database: the records' ids, the
// devices' changed flags, and the open project's version and device count
// (a newly inserted rack raises them). Restored when the save is rolled back.
class SaveState
{
public:
    explicit SaveState(const QList<GMeta *> &items)
    {
        for (GMeta *item : items) {
            auto *device = qobject_cast<GDevice *>(item);
            if (int *id = device ? recordId(item) : nullptr)
                m_entries.append({device, id, *id, device->changed});
        }
        m_projectVersion = gGlobal->projectVersion;
        m_deviceCount = gGlobal->deviceCount;
        m_runningDeviceCount = gGlobal->runningDeviceCount;
        if (CsProjectRecord *project = gGlobal->currentProject) {
            m_recordVersion = project->ProjectVersion;
            m_buildDate = project->BuildDate;
        }
    }

    void restore() const
    {
        for (const Entry &entry : m_entries) {
            *entry.id = entry.savedId;
            entry.device->changed = entry.changed;
        }
        gGlobal->projectVersion = m_projectVersion;
        gGlobal->deviceCount = m_deviceCount;
        gGlobal->runningDeviceCount = m_runningDeviceCount;
        if (CsProjectRecord *project = gGlobal->currentProject) {
            project->ProjectVersion = m_recordVersion;
            project->BuildDate = m_buildDate;
        }
    }

private:
    struct Entry
    {
        GDevice *device;
        int *id;
        int savedId;
        bool changed;
    };
    QList<Entry> m_entries;
    QString m_projectVersion;
    int m_deviceCount = 0;
    int m_runningDeviceCount = 0;
    QString m_recordVersion;
    QString m_buildDate;
};

// Inserted while it has no id, else updated when changed.
template<typename Record>
bool storeRecord(Record *record, bool changed, int projectId, QSqlQuery &query)
{
    if (record->Id == 0) {
        record->ProjectId = projectId;
        return record->insert(query) != 0;
    }
    return !changed || record->update(query);
}

// The rack carries the project's version as "a.bc"; a rack inserted now
// counts as a device of the project and raises the project's version.
bool saveRack(GRtuDevice *rack, int projectId, QSqlQuery &query)
{
    CsRtuDeviceRecord *record = rack->getRecord();
    const QString version = rackVersionOf(gGlobal->projectVersion);
    if (version != record->Version) {
        record->Version = version;
        rack->changed = true;
    }
    if (record->Id != 0)
        return !rack->changed || record->update(query);
    record->ProjectId = projectId;
    if (record->insert(query) == 0)
        return false;
    // The count shown as "Used Devices" and the one written to DeviceNum.
    ++gGlobal->deviceCount;
    ++gGlobal->runningDeviceCount;
    return gGlobal->saveProjectNewVersion();
}

bool saveIed(GIedDevice *ied, int projectId, QSqlQuery &query)
{
    CsIedDeviceRecord *record = ied->getRecord();
    if (record->Id == 0) {
        record->ProjectId = projectId;
        // insertPoints rebuilds the setup texts; the row takes them.
        return record->insert(query) != 0 && record->insertPoints(query) && record->update(query);
    }
    return !ied->changed || (record->updatePoints(query) && record->update(query));
}

bool saveItem(GMeta *item, int projectId, QSqlQuery &query)
{
    bool ok = true;
    switch (item->typeId()) {
    case GMeta::RtuType:
        ok = saveRack(static_cast<GRtuDevice *>(item), projectId, query);
        break;
    case GMeta::CardType: {
        auto *card = static_cast<GCardDevice *>(item);
        ok = storeRecord(card->getRecord(), card->changed, projectId, query);
        break;
    }
    case GMeta::CpuType: {
        auto *cpu = static_cast<GCpuDevice *>(item);
        ok = storeRecord(cpu->getRecord(), cpu->changed, projectId, query);
        break;
    }
    case GMeta::IedType:
    case GMeta::PowerMeterType:
        ok = saveIed(static_cast<GIedDevice *>(item), projectId, query);
        break;
    case GMeta::PowerSupplyType:
    case GMeta::ChargerType: {
        auto *device = static_cast<GAccessoryDevice *>(item);
        ok = storeRecord(device->accessoryRecord(), device->changed, projectId, query);
        break;
    }
    case GMeta::ModemType: {
        auto *modem = static_cast<GModemDevice *>(item);
        ok = storeRecord(modem->getRecord(), modem->changed, projectId, query);
        break;
    }
    default:
        return true;   // ports, sockets: part of their CPU card's row
    }
    if (ok)
        static_cast<GDevice *>(item)->changed = false;
    return ok;
}

// Deletes the row of a device taken off the diagram; one that was never saved
// has none.
bool removeItem(GMeta *item, QSqlQuery &query)
{
    const int *id = recordId(item);
    if (!id || *id == 0)
        return true;
    switch (item->typeId()) {
    case GMeta::CardType:
        return static_cast<GCardDevice *>(item)->getRecord()->remove(query, *id);
    case GMeta::RtuType:
        return static_cast<GRtuDevice *>(item)->getRecord()->remove(query, *id);
    case GMeta::CpuType:
        return static_cast<GCpuDevice *>(item)->getRecord()->remove(query, *id);
    case GMeta::IedType:
    case GMeta::PowerMeterType: {
        CsIedDeviceRecord *record = static_cast<GIedDevice *>(item)->getRecord();
        if (!record->remove(query, *id))
            return false;
        record->removePoints(query);   // reports a failure through the transaction
        return true;
    }
    default:
        return static_cast<GAccessoryDevice *>(item)->accessoryRecord()->remove(query, *id);
    }
}

// A save over what the database holds: the project's device and point rows
// go, and every device (those taken off the diagram have no row left) is
// written again as a new row. The save state puts the ids back on rollback.
bool replaceRows(const QList<GMeta *> &items, const QList<GMeta *> &deleted, int projectId, QSqlQuery &query)
{
    static const char *const kTables[] = {"CsDevice", "CsPointAi", "CsPointDi", "CsPointDo", "CsPointAo",
                                          "CsPointAcc"};
    // The project's own free points (device 0) stay: the save writes them.
    for (const char *table : kTables) {
        if (!GDB_EXEC(query, QLatin1String("delete from ") + QLatin1String(table)
                                     + QLatin1String(" where ProjectId = ") + QString::number(projectId)
                                     + (qstrcmp(table, "CsDevice") == 0 ? QString() : QStringLiteral(" and DeviceId <> 0"))))
            return false;
    }
    for (GMeta *item : items + deleted) {
        if (int *id = recordId(item)) {
            // A rack written as a new row counts as a new device of the
            // project; this one was counted when it was first written.
            if (item->typeId() == GMeta::RtuType && *id != 0 && !deleted.contains(item)) {
                --gGlobal->deviceCount;
                --gGlobal->runningDeviceCount;
            }
            *id = 0;
            static_cast<GDevice *>(item)->changed = true;
        }
    }
    return true;
}

// Every device in the rack's IED row (IEDs and the power meters that take an
// IED position) needs an address of its own other than 0.
bool iedAddressesValid(const GRtuDevice *rack)
{
    QSet<int> addresses;
    for (const GIedDevice *ied : rack->ieds) {
        if (!ied)
            continue;
        const int address = ied->getRecord()->Address;
        if (address == 0 || addresses.contains(address))
            return false;
        addresses.insert(address);
    }
    return true;
}

void tellSavingProblem(QWidget *parent, const QString &text, bool about)
{
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    if (about) {
        GMessageBox::about(parent, GGraphView::tr("Saving Problem"), text);
    } else {
        GMessageBox box(GMessageBox::Warning, GGraphView::tr("Saving Problem"), text, GMessageBox::NoButton, parent);
        box.addButton(GGraphView::tr("Ok"), GMessageBox::AcceptRole);
        box.exec();
    }
    QGuiApplication::restoreOverrideCursor();
}

} // namespace

void GGraphView::tellNewerVersion(QWidget *parent, const QString &version)
{
    tellSavingProblem(parent, tr("Another copy of the program saved this project as version %1 after it was "
                                 "opened here; nothing was saved.\nOpen the project again to work on that version.")
                                      .arg(isolated(version)), false);
}

QString GGraphView::givenUpSessionText(const QString &refusal)
{
    if (refusal.isEmpty())
        return tr("A session of this program given up earlier, when the database server did not answer, still "
                  "holds this project: the server was asked to end it and has not done so yet.");
    return tr("A session of this program given up earlier, when the database server did not answer, still holds "
              "this project: the server refused to end it (%1), so it ends only when the server's own limit on "
              "the session runs out. Save again then.")
            .arg(isolated(refusal.simplified()));
}

void GGraphView::tellSaveFailed(QWidget *parent)
{
    // The database's own words keep their order inside a Persian sentence.
    QString why = isolated(lastDatabaseFailure().simplified());
    if (commitOutcomeUnknown()) {
        tellSavingProblem(parent, tr("The connection to the database server was lost while the save was being "
                                     "committed; it is not known whether the project was saved.\n%1\n"
                                     "Your changes are kept: save again once the server can be reached.")
                                          .arg(why)
                                          .replace(QLatin1String("\n\n"), QLatin1String("\n")),
                          false);
        return;
    }
    // A limit that ended a wait names what happened in its own words.
    const GDbWaitLimit limit = lastWaitLimit();
    if (limit == GDbWaitLimit::RowsHeld && gGlobal && gGlobal->dbManager
        && gGlobal->dbManager->givenUpSessionsLeft(QStringLiteral("CsProject")) > 0)
        // The holder may be this program's own session of a connection it
        // gave up, which the server has not ended yet (a hung process), or
        // would not end (a role that may not end sessions).
        why = givenUpSessionText(gGlobal->dbManager->givenUpSessionsRefusal());
    else if (limit == GDbWaitLimit::RowsHeld)
        why = tr("Another session of the database holds this project and did not release it within %1 seconds.")
                      .arg(GDBManager::kLockTimeout);
    else if (limit == GDbWaitLimit::None && gGlobal && gGlobal->database && !gGlobal->database->isOpen())
        // Without the driver's words the sentence ends without brackets.
        why = why.isEmpty() ? tr("The connection to the database server is lost and could not be made again.")
                            : tr("The connection to the database server is lost and could not be made again (%1).").arg(why);
    tellSavingProblem(parent, tr("The project could not be written to the database; nothing was saved.\n"
                                 "%1\nYour changes are kept: save again once the cause is mended.").arg(why)
                                      .replace(QLatin1String("\n\n"), QLatin1String("\n")),
                      false);
}

bool GGraphView::tellSavedAfterSilence(QWidget *parent)
{
    if (lastWaitLimit() != GDbWaitLimit::ServerSilent)
        return false;
    noteWaitLimit(GDbWaitLimit::None);
    tellSavingProblem(parent, tr("The database server did not answer within %1 seconds while the save was being "
                                 "committed; once the connection was made again, the save was found in the "
                                 "database: the project is saved.").arg(GDBManager::kAnswerTimeout),
                      false);
    return true;
}

bool GGraphView::askSaveOverOlder(QWidget *parent, const QString &storedVersion)
{
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    GMessageBox box(GMessageBox::Warning, tr("Saving Problem"),
                    tr("The database holds version %1 of this project, older than version %2 last saved here: "
                       "the database server lost the saves made since; nothing was saved.\n"
                       "Save this window's project over it?")
                            .arg(isolated(storedVersion), isolated(gGlobal ? gGlobal->projectVersion : QString())),
                    GMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(tr("Yes"), GMessageBox::YesRole);
    QPushButton *no = box.addButton(tr("No"), GMessageBox::NoRole);
    box.setDefaultButton(no);
    box.exec();
    QGuiApplication::restoreOverrideCursor();
    return box.clickedButton() == yes;
}

bool GGraphView::checkIedAddresses()
{
    if (GRtuDevice *rack = rtu(); rack && !iedAddressesValid(rack)) {
        GDiagramServices::instance()->setSaveEnabled(true);
        tellSavingProblem(this, tr("There is IED devices with zero address or same address.\n"
                                   " please verify them and then save project"), true);
        return false;
    }
    return true;
}

bool GGraphView::saveProject()
{
    if (!gGlobal || !gGlobal->query || !graph)
        return false;
    if (!checkIedAddresses())
        return false;

    QSqlQuery &query = *gGlobal->query;
    const int projectId = gGlobal->currentProjectId;
    const SaveState before(graph->items + deletedItems);
    bool ok = GGlobal::beginTransaction(query);
    // Whoever rolls the change back (this save, or a caller whose change
    // this save is part of) puts the memory back as it was.
    if (ok) {
        QPointer<GGraphView> self(this);
        GGlobal::afterRollback(query, [self, before] {
            before.restore();
            if (self)
                self->m_modified = true;
        });
    }
    QString newerVersion;   // saved by another copy since this one read the project
    bool older = false;     // the database went back to an older save
    bool landed = false;    // it holds this window's save whose outcome was unknown
    // The row is the open project's; a save into another project (as the
    // library's tests do) has no row of this copy to claim.
    if (ok && gGlobal->currentProject && gGlobal->currentProject->Id == projectId && !m_projectRowClaimed) {
        const GProjectSaveGuard::Result claimed = GProjectSaveGuard::claim(query, *gGlobal->currentProject,
                                                                            &newerVersion);
        ok = claimed == GProjectSaveGuard::Claimed;
        older = claimed == GProjectSaveGuard::Older;
        landed = claimed == GProjectSaveGuard::Landed;
    }
    // A save over what the database holds also raises the version in the
    // row, unless the caller raised it already.
    if (ok && m_saveOver)
        ok = replaceRows(graph->items, deletedItems, projectId, query)
             && (m_projectRowClaimed || gGlobal->saveProjectNewVersion());
    int counter = 1;
    {
        // The rows of every device and point wait here and go to the
        // database together, as a few statements per table.
        GRowBatch rows(query);
        for (int i = 0; ok && i < graph->items.size(); ++i) {
            ok = saveItem(graph->items.at(i), projectId, query);
            Q_EMIT sigCurPort(++counter);
        }
        // The cards keep their channel texts in the project's free points.
        if (ok && gGlobal->currentProject)
            ok = gGlobal->currentProject->updateFreePoints(query);
        ok = ok && rows.send();
    }
    for (int i = 0; ok && i < deletedItems.size(); ++i) {
        ok = removeItem(deletedItems.at(i), query);
        Q_EMIT sigCurPort(++counter);
    }
    // The devices taken off the diagram go once their rows are gone for good:
    // a caller's change that rolls back after this part needs them again.
    if (ok) {
        QPointer<GGraphView> self(this);
        GGlobal::afterCommit(query, [self] {
            if (!self)
                return;
            qDeleteAll(self->deletedItems);
            self->deletedItems.clear();
        });
    }
    if (!GGlobal::endTransaction(query, ok)) {
        GDiagramServices::instance()->setSaveEnabled(true);
        // Part of a caller's change, which is still open: the caller tells
        // once it has ended it.
        if (GGlobal::changeOpen(query))
            return false;
        // Saved over, every device written afresh: the window's own earlier
        // save at once, an older version when the user says so.
        if ((landed || (older && askSaveOverOlder(this, newerVersion)))
            && GProjectSaveGuard::takeOlder(*gGlobal->currentProject)) {
            m_saveOver = true;
            const bool saved = saveProject();
            m_saveOver = false;
            return saved;
        }
        if (older || landed)
            return false;
        if (newerVersion.isEmpty())
            tellSaveFailed(this);
        else
            tellNewerVersion(this, newerVersion);
        return false;
    }
    m_modified = false;
    tellSavedAfterSilence(this);
    return true;
}
