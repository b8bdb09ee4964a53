#pragma once

// Shared pieces of the diagram tests: a temporary installation with the built
// database as gGlobal's shared query, the property hub, an open project with
// its pool of free points held in memory, services that record what the
// diagram asks of the main window, and builders of racks and devices from
// library model records.

#include "cscardrecord.h"
#include "cscpurecord.h"
#include "csieddevicerecord.h"
#include "csiedmodelrecord.h"
#include "cspoint.h"
#include "cspowerrecords.h"
#include "csprojectrecord.h"
#include "csrackrecord.h"
#include "cssetuprow.h"
#include "gcarddevice.h"
#include "gcpudevice.h"
#include "gdbmanager.h"
#include "gdiagramservices.h"
#include "ggraph.h"
#include "ggraphview.h"
#include "gglobal.h"
#include "gieddevice.h"
#include "glanguagemanager.h"
#include "gports.h"
#include "gpowerdevices.h"
#include "gproobject.h"
#include "grtudevice.h"
#include "testinstallation.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>

// Records every request of the diagram; answers as the test sets up.
class RecordingServices : public GDiagramServices
{
public:
    GGraphView *view = nullptr;
    GMeta *libraryItem = nullptr;
    int modifiedCalls = 0;
    int saveEnabledCalls = 0;
    bool saveEnabled = false;
    int nextModelId = 0;
    // What the last "Save As Model" handed over (the records live only
    // during the call).
    int lastElementId = 0;
    QString lastKind;
    QString lastName;
    QString lastSetupNames;
    QString lastSetupNumbers;
    QString lastChannels;
    QString lastFactors;
    QString lastStation;
    bool acceptDialogs = false;
    QStringList dialogs;
    QList<int> found;

    GGraphView *activeView() override { return view; }
    void setProjectModified() override
    {
        ++modifiedCalls;
        if (view)
            view->setModified(true);
    }
    void setSaveEnabled(bool enabled) override
    {
        ++saveEnabledCalls;
        saveEnabled = enabled;
    }
    GMeta *currentItem(int mode) override { return mode == 1 ? (view ? view->currentItem() : nullptr) : libraryItem; }
    void findModel(int modelId, int elementId, int manuId) override { found = {modelId, elementId, manuId}; }
    int saveAsModel(const GModelContent &content) override
    {
        lastElementId = content.elementId;
        if (content.ied) {
            lastKind = QStringLiteral("ied");
            lastName = content.ied->Name;
            lastSetupNames = content.ied->ConfigParam4;
            lastSetupNumbers = content.ied->ConfigChsParam4;
        } else if (content.card) {
            lastKind = QStringLiteral("card");
            lastName = content.card->Name;
            lastChannels = content.card->encodeConfigParam1();
            lastFactors = content.card->encodeConfigChsParam1();
        } else if (content.rtu) {
            lastKind = QStringLiteral("rtu");
            lastName = content.rtu->Name;
            lastStation = content.rtu->StationName;
        } else if (content.cpu) {
            lastKind = QStringLiteral("cpu");
            lastName = content.cpu->Name;
        } else if (content.accessory) {
            lastKind = QStringLiteral("accessory");
            lastName = content.accessory->Name;
        }
        if (nextModelId > 0 && content.rows && !content.rows(*gGlobal->query, nextModelId))
            return -1;
        return nextModelId;
    }
    void openCardDialog(GCardDevice *) override { dialogs << QStringLiteral("card"); }
    bool openIedDialog(GIedDevice *, bool powerMeter) override
    {
        dialogs << (powerMeter ? QStringLiteral("meter") : QStringLiteral("ied"));
        return acceptDialogs;
    }
    bool openCpuDialog(GCpuDevice *) override
    {
        dialogs << QStringLiteral("cpu");
        return acceptDialogs;
    }
    void openAcDownload(GCardDevice *) override { dialogs << QStringLiteral("acdownload"); }
    void openPmDialog(GPMDevice *, bool syncTime) override
    {
        dialogs << (syncTime ? QStringLiteral("pmsync") : QStringLiteral("pmdownload"));
    }
    void downloadConfiguration() override { dialogs << QStringLiteral("download"); }
    void downloadFunctionTable(int mode) override { dialogs << QStringLiteral("functiontable%1").arg(mode); }
};

// gGlobal on a fresh copy of the built database, the property hub, the
// language manager of the chosen language and an open project whose pool of
// free points lives in memory (ProvPoint of pool point i is i + 1).
class ModelSession
{
public:
    explicit ModelSession(const QString &language = QStringLiteral("English"), bool withDatabase = true)
        : m_installation(withDatabase)
    {
        if (!m_installation.isValid())
            return;
        m_installation.writeFile(QStringLiteral("init/language.ini"), language.toUtf8());
        gLanguageManager = new GLanguageManager;
        gGlobal = new GGlobal;
        gGlobal->propertyHub = new GProObject;
        if (withDatabase) {
            m_installation.connectionTo(gGlobal);
            m_open = gGlobal->connectDatabase();
        }
        project = new CsProjectRecord;
        project->Id = 1;
        fillPool(project->freeAiPoints, CsProjectRecord::kFreeAiCount);
        fillPool(project->freeDiPoints, CsProjectRecord::kFreeDiCount);
        fillPool(project->freeAoPoints, CsProjectRecord::kFreeAoCount);
        fillPool(project->freeDoPoints, CsProjectRecord::kFreeDoCount);
        fillPool(project->freeAccPoints, CsProjectRecord::kFreeAccCount);
        gGlobal->currentProject = project;
        gGlobal->currentProjectId = 1;
        // The project's own row, as a project opened from the project dialog
        // has: a save claims it before writing.
        if (m_open) {
            QSqlQuery insert(*gGlobal->dbManager->getDatabase());
            insert.prepare(QStringLiteral("insert into CsProject (Id, Name, ProjectVersion, BuildDate)"
                                          " values (1, 'Model', :version, :stamp)"));
            insert.bindValue(QStringLiteral(":version"), project->ProjectVersion);
            insert.bindValue(QStringLiteral(":stamp"), project->BuildDate);
            m_open = insert.exec();
        }
        GDiagramServices::install(&services);
    }

    ~ModelSession()
    {
        GDiagramServices::install(nullptr);
        if (gGlobal) {
            gGlobal->currentProject = nullptr;
            delete gGlobal->propertyHub;
            delete gGlobal->query;
            delete gGlobal->dbManager;
            delete gGlobal;
            gGlobal = nullptr;
        }
        delete project;
        delete gLanguageManager;
        gLanguageManager = nullptr;
        QSqlDatabase::removeDatabase(m_installation.database().name);
    }

    bool isValid() const { return m_installation.isValid(); }
    bool isOpen() const { return m_open; }
    TestInstallation &installation() { return m_installation; }
    GProObject *hub() const { return gGlobal->propertyHub; }

    CsProjectRecord *project = nullptr;
    RecordingServices services;

private:
    template<typename Point>
    static void fillPool(QList<Point *> &pool, int count)
    {
        for (int i = 0; i < count; ++i) {
            auto *point = new Point;
            point->SeqId = i;
            point->ProvPoint = QString::number(i + 1);
            pool.append(point);
        }
    }

    TestInstallation m_installation;
    bool m_open = false;
};

// Builders of diagram items from library model records, as the drop makes them.
namespace Make {

inline GRtuDevice *rack(const QString &subrack)
{
    CsRtuModelRecord model;
    model.ConnectionType = subrack;
    model.Category = QStringLiteral("3");
    model.updateSlotCount();
    model.Name = subrack;
    return new GRtuDevice(model);
}

inline GCardDevice *card(const QString &kind, int slot = 0)
{
    CsCardModelRecord model(kind);
    model.Category = QStringLiteral("2");
    model.Name = kind;
    return new GCardDevice(model, slot);
}

inline GCpuDevice *cpu(GGraph *diagram, const QString &category = QStringLiteral("4"),
                       const QString &connection = QStringLiteral("1LAN-2Com"))
{
    CsCpuModelRecord model(connection);
    model.Category = category;
    model.Name = QStringLiteral("CPU");
    return new GCpuDevice(model, diagram);
}

inline GIedDevice *ied(const QString &name = QStringLiteral("Relay"))
{
    CsIedModelRecord model(QStringLiteral("MODBUS"));
    model.Category = QStringLiteral("1");
    model.Name = name;
    return new GIedDevice(model);
}

// An IED whose record holds a point for every row of its register tables
// (64 AI, 128 DI and DO, 64 ACC and the 120 setup rows), as one placed from a
// new library model has.
inline GIedDevice *fullIed()
{
    GIedDevice *device = ied();
    CsIedDeviceRecord *record = device->getRecord();
    const auto fill = [](QList<CsPoint *> &list, int count, auto make) {
        while (list.size() < count)
            list << make();
    };
    fill(record->aiPoints, 64, [] { return new CsPointAiRecord; });
    fill(record->diPoints, 128, [] { return new CsPointDiRecord; });
    fill(record->doPoints, 128, [] { return new CsPointDoRecord; });
    fill(record->accPoints, 64, [] { return new CsPointAccRecord; });
    fill(record->setupRows, 120, [] { return new CsIedSetupRecord; });
    return device;
}

inline GPMDevice *meter(const QString &kind = QStringLiteral("PM1"))
{
    CsIedModelRecord model(kind);
    model.Category = QStringLiteral("6");
    model.Name = kind;
    model.PmFlag = 1;
    return new GPMDevice(model);
}

inline GModemDevice *modem(int slot)
{
    CsModemModelRecord model(QStringLiteral("MODEM"));
    model.Category = QStringLiteral("7");
    model.Name = QStringLiteral("Modem");
    return new GModemDevice(model, slot);
}

inline GPSDevice *powerSupply()
{
    CsPSModelRecord model(QStringLiteral("PS"));
    model.Category = QStringLiteral("5");
    return new GPSDevice(model, 0);
}

inline GChargerDevice *charger()
{
    CsChargerModelRecord model(QStringLiteral("CHARGER"));
    model.Category = QStringLiteral("5");
    return new GChargerDevice(model, 0);
}

// A point in the middle of a card slot of the rack, in diagram coordinates.
inline QPointF slotPoint(const GRtuDevice *rack, int slot)
{
    return QPointF(int(rack->x + rack->geometry().cardBase) + slot * 49.0 + 20.0, rack->y + 100.0);
}

} // namespace Make
