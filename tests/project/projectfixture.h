#pragma once

// Projects for the project tests and benchmarks, built the way the program
// builds them: a group, a project with its pool of free points, and a diagram
// of library models placed through the rack, saved through the devices.

#include "cscardrecord.h"
#include "cscpurecord.h"
#include "csieddevicerecord.h"
#include "csiedmodelrecord.h"
#include "cspoint.h"
#include "cspowerrecords.h"
#include "csprojectgrouprecord.h"
#include "csprojectrecord.h"
#include "csrackrecord.h"
#include "gcarddevice.h"
#include "gcpudevice.h"
#include "gdbmanager.h"
#include "ggraph.h"
#include "ggraphview.h"
#include "gglobal.h"
#include "gieddevice.h"
#include "glanguagemanager.h"
#include "gpowerdevices.h"
#include "gproobject.h"
#include "gprojectservices.h"
#include "grtudevice.h"
#include "testinstallation.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// gGlobal on a fresh copy of the built database, with the property hub and
// the language manager of the chosen language.
class ProjectSession
{
public:
    // driverType "SQLITE" (QSQLITE) or "ODBC3" (QODBC with the SQLite3 ODBC driver).
    explicit ProjectSession(const QString &language = QStringLiteral("English"),
                            const QString &driverType = QStringLiteral("SQLITE"));
    ~ProjectSession();

    bool isOpen() const { return m_open; }
    TestInstallation &installation() { return m_installation; }

private:
    TestInstallation m_installation;
    bool m_open = false;
};

namespace Sample {

int createGroup(const QString &name);
// A new project of the group with its free points; 0 on failure.
int createProject(int groupId, const QString &name);

struct Layout
{
    QString subrack = QStringLiteral("RKB8");
    QStringList cards = {QStringLiteral("DI8"), QStringLiteral("AI4"), QStringLiteral("DO8")};
    int ieds = 2;
    int meters = 1;             // outside the rack, in the IED row
    bool cpu = true;
    bool powerSupply = true;
    bool charger = true;
    bool modem = true;          // in the slot after the cards (slot -1 on RKB16)
    bool nameEveryPoint = false;
    bool fullIedPoints = false;  // IEDs and meters with every point a model may have
};

// The largest project the rack allows: RKB16 full of cards, a CPU card, ten
// IEDs and power meters with 64 AI, 128 DI, 128 DO and 64 ACC points each,
// every pool point named.
Layout largest();

// The diagram of the open project (gGlobal's current project) built from the
// library's models: not shown, not saved. IEDs and meters get the addresses
// 1, 2, ...
GGraphView *buildDiagram(const Layout &layout);

// Writes the diagram as the project's rows through the window's save, the
// program's one save path.
bool saveThroughDevices(GGraphView *view);

// A project of the group with the layout's devices in the database; the
// project is left open.
int buildProject(int groupId, const QString &name, const Layout &layout);

} // namespace Sample

// ---------------------------------------------------------------------------

inline ProjectSession::ProjectSession(const QString &language, const QString &driverType)
{
    if (!m_installation.isValid())
        return;
    m_installation.writeFile(QStringLiteral("init/language.ini"), language.toUtf8());
    gLanguageManager = new GLanguageManager;
    gGlobal = new GGlobal;
    gGlobal->propertyHub = new GProObject;
    m_installation.connectionTo(gGlobal);
    if (driverType == QLatin1String("ODBC3")) {
        // The installation's SQLite file through the SQLite ODBC driver.
        gGlobal->dbDriverType = driverType;
        gGlobal->odbcDriver = QStringLiteral("SQLite3");
        gGlobal->dbName = QStringLiteral("zandrel");
    }
    m_open = gGlobal->connectDatabase();
}

inline ProjectSession::~ProjectSession()
{
    if (gGlobal) {
        delete gGlobal->currentProject;
        delete gGlobal->propertyHub;
        delete gGlobal->query;
        delete gGlobal->dbManager;
        delete gGlobal;
        gGlobal = nullptr;
    }
    delete gLanguageManager;
    gLanguageManager = nullptr;
    QSqlDatabase::removeDatabase(m_installation.database().name);
}

namespace Sample {

inline int createGroup(const QString &name)
{
    CsProjectGroupRecord group;
    group.Name = name;
    return group.insert(*gGlobal->query);
}

inline int createProject(int groupId, const QString &name)
{
    CsProjectRecord record;
    record.Name = name;
    record.ProjectGroupId = groupId;
    record.BuildDate = QStringLiteral("2024-03-05 10:20:30");
    record.Description = QStringLiteral("Substation feeder bay");
    record.EngineerName = QStringLiteral("R. Mahdavi");
    record.Comment = QStringLiteral("first commissioning");
    QSqlQuery &query = *gGlobal->query;
    bool ok = GGlobal::beginTransaction(query);
    ok = ok && record.insert(query) > 0 && record.createFreePoints(query);
    return GGlobal::endTransaction(query, ok) ? record.Id : 0;
}

inline Layout largest()
{
    Layout layout;
    layout.subrack = QStringLiteral("RKB16");
    layout.cards.clear();
    const QStringList kinds = {QStringLiteral("DI8"), QStringLiteral("DO8"), QStringLiteral("AI4"),
                               QStringLiteral("AO4"), QStringLiteral("ACC8")};
    for (int slot = 0; slot < 16; ++slot)
        layout.cards << kinds.at(slot % kinds.size());
    layout.ieds = 6;
    layout.meters = 4;
    layout.nameEveryPoint = true;
    layout.fullIedPoints = true;
    return layout;
}

namespace Detail {

// Seeded library models by element: the CsModel id equals the element id for
// racks, CPU cards, cards, power supply, charger and modems.
inline int rackModelId(const QString &subrack)
{
    static const QStringList codes = {QStringLiteral("RKB3A"), QStringLiteral("RKB5A"), QStringLiteral("RKB5D"),
                                      QStringLiteral("RKB0G"), QStringLiteral("RKB8"), QStringLiteral("RKB16")};
    return int(codes.indexOf(subrack)) + 1;
}

inline int cardModelId(const QString &kind)
{
    static const QStringList kinds = {QStringLiteral("DI8"), QStringLiteral("DO8"), QStringLiteral("DO5"),
                                      QStringLiteral("DO4"), QStringLiteral("ACC8"), QStringLiteral("AI4"),
                                      QStringLiteral("AO4"), QStringLiteral("ACI4"), QStringLiteral("ACI8"),
                                      QStringLiteral("ACI12"), QStringLiteral("ACV4"), QStringLiteral("ACV8"),
                                      QStringLiteral("ACV12")};
    return int(kinds.indexOf(kind)) + 10;
}

template<typename Point>
inline void nameSpares(const QList<Point *> &pool, const QString &prefix)
{
    for (Point *point : pool) {
        if (point->ChannelName.isEmpty())
            point->ChannelName = prefix + QString::number(point->SeqId + 1);
        point->PointName = prefix + QStringLiteral(" point ") + QString::number(point->SeqId + 1);
    }
}

// A library model of an IED or meter with its points: the seeded model's,
// or, for full points, a copy of it given the most points a model has.
inline void loadIedModel(CsIedModelRecord &model, int id, bool fullPoints)
{
    QSqlQuery &query = *gGlobal->query;
    model.load(id, query);
    if (!fullPoints) {
        model.loadPoints(query);
        return;
    }
    model.insert(query);
    model.createDefaultPoints(query);
}

} // namespace Detail

inline GGraphView *buildDiagram(const Layout &layout)
{
    QSqlQuery &query = *gGlobal->query;
    auto *view = new GGraphView(nullptr, "GGraphView");
    auto *graph = new GGraph;
    graph->resetSize();
    graph->setGraphView(view);
    view->setGraph(graph);

    CsRtuModelRecord rackModel;
    rackModel.Category = QStringLiteral("3");
    rackModel.load(Detail::rackModelId(layout.subrack), query);
    auto *rack = new GRtuDevice(rackModel);
    graph->items.append(rack);

    int slot = 0;
    for (const QString &kind : layout.cards) {
        CsCardModelRecord model(kind);
        model.Category = QStringLiteral("2");
        model.load(Detail::cardModelId(kind), query);
        auto *card = new GCardDevice(model, slot);
        graph->items.append(card);
        rack->setCardAt(card, slot);
        slot += GRtuDevice::slotSpan(kind);
    }
    if (layout.cpu) {
        CsCpuModelRecord model(QStringLiteral("1LAN-2Com"));
        model.Category = QStringLiteral("4");
        model.load(7, query);
        auto *cpu = new GCpuDevice(model, graph);
        graph->items.append(cpu);
        rack->addCpu(cpu);
    }
    if (layout.powerSupply) {
        CsPSModelRecord model(QStringLiteral("PS"));
        model.Category = QStringLiteral("5");
        model.load(23, query);
        auto *supply = new GPSDevice(model, 0);
        graph->items.append(supply);
        rack->addPowerSupply(supply);
    }
    if (layout.charger) {
        CsChargerModelRecord model(QStringLiteral("CHARGER"));
        model.Category = QStringLiteral("5");
        model.load(24, query);
        auto *charger = new GChargerDevice(model, 0);
        graph->items.append(charger);
        rack->addCharger(charger);
    }
    if (layout.modem) {
        const int modemSlot = layout.subrack == QLatin1String("RKB16") ? -1 : slot;
        CsModemModelRecord model(QStringLiteral("GPRS"));
        model.Category = QStringLiteral("7");
        model.load(25, query);
        auto *modem = new GModemDevice(model, modemSlot);
        graph->items.append(modem);
        rack->setModemAt(modem, modemSlot);
    }
    int position = 0;
    for (int i = 0; i < layout.ieds; ++i, ++position) {
        CsIedModelRecord model(QStringLiteral("RS485"));
        model.Category = QStringLiteral("1");
        Detail::loadIedModel(model, i % 2 == 0 ? 28 : 29, layout.fullIedPoints);
        auto *ied = new GIedDevice(model);
        ied->getRecord()->Address = position + 1;
        graph->items.append(ied);
        rack->setIedAt(ied, position);
    }
    static const char *const meterKinds[] = {"PM1", "PM2", "PM3"};
    for (int i = 0; i < layout.meters; ++i, ++position) {
        CsIedModelRecord model(QLatin1String(meterKinds[i % 3]));
        model.Category = QStringLiteral("6");
        Detail::loadIedModel(model, 30 + i % 3, layout.fullIedPoints);
        auto *meter = new GPMDevice(model);
        meter->getRecord()->Address = position + 1;
        graph->items.append(meter);
        rack->setPowerMeterAt(position, -1, meter);
    }
    if (layout.nameEveryPoint && gGlobal->currentProject) {
        CsProjectRecord *project = gGlobal->currentProject;
        Detail::nameSpares(project->freeAiPoints, QStringLiteral("AI "));
        Detail::nameSpares(project->freeDiPoints, QStringLiteral("DI "));
        Detail::nameSpares(project->freeAoPoints, QStringLiteral("AO "));
        Detail::nameSpares(project->freeDoPoints, QStringLiteral("DO "));
        Detail::nameSpares(project->freeAccPoints, QStringLiteral("ACC "));
    }
    return view;
}

inline bool saveThroughDevices(GGraphView *view)
{
    return view->saveProject();
}

inline int buildProject(int groupId, const QString &name, const Layout &layout)
{
    const int projectId = createProject(groupId, name);
    if (projectId == 0)
        return 0;
    GOpenProject::open(projectId);
    GGraphView *view = buildDiagram(layout);
    const bool saved = saveThroughDevices(view);
    delete view;
    return saved ? projectId : 0;
}

} // namespace Sample
