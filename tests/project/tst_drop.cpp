// Dropping library models onto a project window: the rules of every category
// as a table of cases (what stands on the rack, which model is dropped where,
// and whether it is placed or refused with which caption and text), where a
// meter lands, what a refusal leaves, and a whole project built from the
// shipped library on every subrack model, saved and loaded again.
#include "csieddevicerecord.h"
#include "gcarddevice.h"
#include "gcpudevice.h"
#include "gdroprules.h"
#include "gieddevice.h"
#include "gpmlayout.h"
#include "gpowerdevices.h"
#include "gprogressdlg.h"
#include "gproperty.h"
#include "gtextdirection.h"
#include "grtudevice.h"
#include "modalcloser.h"
#include "tst_library_fixture.h"

#include <QMimeData>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// A diagram point of the rack by a name: "slot N", "cpu", "modembox", "ps",
// "psblank", "charger", "pm N", "ied N", "far".
QPointF target(const GRtuDevice *rack, const QString &name)
{
    // A name is a kind with an optional number, so "slot -1" gives kind "slot" and n = -1, and a
    // name without a number gives n = 0.
    const QStringList parts = name.split(QLatin1Char(' '));
    const int n = parts.size() > 1 ? parts.at(1).toInt() : 0;
    // With no rack there is nothing to measure from, so every name gives the same point. The
    // empty-window cases depend only on the rack being absent, not on the name they pass.
    if (!rack)
        return QPointF(300, 300);
    const GRackGeometry &g = rack->geometry();
    const double x = rack->x;
    // Spots on the rack share one height, 100 below its top edge. The IED row and "far" work out
    // their own height from rack->y instead.
    const double y = rack->y + 100.0;
    const QString kind = parts.first();
    // Slots are 49 wide and the point lies 20 inside one, so slot 2 is at cardBase + 98 + 20. Slot
    // -1 falls at cardBase - 29, just left of the first slot, which is where the modem cases for
    // RKB8 and RKB16 aim.
    if (kind == QLatin1String("slot"))
        return QPointF(int(x + g.cardBase) + n * 49.0 + 20.0, y);
    // A negative g.cpu means the geometry gives no CPU position. The fallback of 147 still yields
    // a point on the canvas, so a case can aim there whatever the rack.
    if (kind == QLatin1String("cpu"))
        return QPointF(int(x + (g.cpu < 0 ? 147.0 : g.cpu)) + 20.0, y);
    if (kind == QLatin1String("modembox"))
        return QPointF(int(x + 269.5) + 20.0, y);
    if (kind == QLatin1String("ps"))
        return QPointF(int(x + 73.5) + 20.0, y);
    // Starts from the same left edge as "ps" but lies 100 further right, which lets a case hit the
    // second box without a geometry field for it.
    if (kind == QLatin1String("psblank"))
        return QPointF(int(x + 73.5) + 120.0, y);
    if (kind == QLatin1String("charger"))
        return QPointF(int(x + 343.0) + 20.0, y);
    // Meter boxes are 147 apart and the point is near the middle of one: "pm 2" is 294 + 70 = 364
    // right of the first box's left edge. A negative firstPowerMeter falls back to 441.
    if (kind == QLatin1String("pm"))
        return QPointF(int(x + (g.firstPowerMeter < 0 ? 441.0 : g.firstPowerMeter)) + n * 147.0 + 70.0, y);
    // IED positions are 85 apart, in the row below the rack. There is no upper limit here, so "ied
    // 10" gives a point 850 further right than "ied 0" and lets a case try a position past the
    // tenth.
    if (kind == QLatin1String("ied"))
        return QPointF(int(x + g.iedBusBase - 35.0) + n * 85.0 + 40.0, rack->y + GRtuDevice::kHeight + 100.0);
    // Any other name, "far" included, ends here, well away from the rack. A misspelt kind is
    // therefore not reported; it shows up only as an unexpected drop result.
    return QPointF(x + 3000.0, rack->y + 3000.0);
}

// A project window whose drops come from tiles of the shipped library.
class Scene
{
public:
    // The services hold a plain pointer to the view and are installed for the whole program, so
    // one Scene should live at a time. The graph has to be set before a drop, because drops add to
    // its items.
    Scene()
        : view(new GGraphView)
    {
        view->setGraph(new GGraph);
        services.view = view.get();
        GDiagramServices::install(&services);
    }
    // The destructor body runs before the members are destroyed, so the installed pointer is
    // cleared while the services and the view still exist.
    ~Scene() { GDiagramServices::install(nullptr); }

    GRtuDevice *rack() const { return view->rtu(); }

    // Each call builds a new tile from the library, even for a name used before. The Scene keeps
    // them all, because the services and the tests hold plain pointers to them, and tiles.back()
    // is the tile of the latest call.
    GModelViewItem *tile(const QString &modelName)
    {
        tiles.push_back(std::unique_ptr<GModelViewItem>(tileOf(modelIdByName(modelName))));
        return tiles.back().get();
    }

    // "model@target"; the outcome of the rules, with the refusal.
    GDropRules::Outcome drop(const QString &modelName, const QString &where, GDropRefusal *refusal = nullptr)
    {
        // This calls the rules directly, without an event. The tests that check message boxes, the
        // modified mark or the save button go through dropEvent instead.
        GModelViewItem *model = tile(modelName);
        // Stands in when the caller passes no refusal, so the rules have one to write to in either
        // case.
        GDropRefusal ignored;
        return GDropRules::drop(view.get(), *model, target(rack(), where), refusal ? refusal : &ignored);
    }

    // The whole path of a drop on the canvas: the current tile, the event.
    void dropEvent(const QString &modelName, const QString &where)
    {
        // The dropped model reaches the view through the services and not through the event. The
        // mime data holds just a small blank image, so the tile must be set before dropComponent
        // runs.
        services.tile = tile(modelName);
        QMimeData data;
        data.setImageData(QImage(8, 8, QImage::Format_RGB32));
        // The diagram point is passed on unchanged as the event's position.
        const QPointF canvas = target(rack(), where);
        QDropEvent event(canvas, Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
        view->dropComponent(&event);
    }

    // Members are destroyed in reverse order: first the tiles, then the services that may point to
    // one of them, and last the view that the services point to.
    std::unique_ptr<GGraphView> view;
    LibraryTestServices services;
    std::vector<std::unique_ptr<GModelViewItem>> tiles;
};

int count(const QString &tableAndCondition)
{
    return Db::count(tableAndCondition);
}

// Where each device stands: kind and slot, IED position or meter position.
QStringList placements(GGraphView *view)
{
    // Each entry is a text, so two diagrams can be compared by value even when they share no
    // objects, as after a save and a load.
    QStringList out;
    for (GMeta *item : std::as_const(view->graph->items)) {
        switch (item->typeId()) {
        case GMeta::CardType:
            out << QStringLiteral("card %1 %2").arg(static_cast<GCardDevice *>(item)->cardType())
                           .arg(static_cast<GCardDevice *>(item)->slot());
            break;
        case GMeta::IedType:
        // Meters are read through GIedDevice like IEDs. The type id in the text keeps the two
        // apart, and both indexes are listed because a meter may stand in a box, in the IED row or
        // in both.
        case GMeta::PowerMeterType: {
            const CsIedDeviceRecord *r = static_cast<GIedDevice *>(item)->getRecord();
            out << QStringLiteral("ied %1 %2 %3").arg(item->typeId()).arg(r->IedIndex).arg(r->PmIndex);
            break;
        }
        case GMeta::ModemType:
            out << QStringLiteral("modem %1").arg(static_cast<GModemDevice *>(item)->slot());
            break;
        // Other items, such as the rack, the CPU card and the power supply, are listed by type id
        // alone. A change of their position would not show in this list.
        default:
            out << QString::number(item->typeId());
        }
    }
    // The order of the items depends on how the diagram was built. Sorting leaves just the set of
    // devices and places to compare, with duplicates kept.
    out.sort();
    return out;
}

// The power meters the project stores hold the setup registers their values
// give, and a start finds none to bring to today's layout: it converts and
// logs nothing. Gives the number of meters.
int metersHoldTheirPlan(int project, TestInstallation &installation)
{
    QSqlQuery query(*gGlobal->database);
    // The order of the columns matters below: values 2 to 4 are the inputs of the plan, while 5
    // and 6 are the stored texts it is compared with.
    if (!query.exec(QStringLiteral("select Name, ConnectionType, ConfigParam2, ConfigParam3, ConfigParam5, "
                                   "ConfigParam4, ConfigChsParam4 from CsDevice where ProjectId = %1 and "
                                   "ConnectionType in ('PM1', 'PM2', 'PM3')")
                            .arg(project)))
        return -1;
    // Zero is a valid result, for a project without meters; -1 stands for every failure. Callers
    // that expect meters must therefore compare with the exact number.
    int meters = 0;
    while (query.next()) {
        QString names;
        QString numbers;
        // The register texts are computed again from the stored values and must equal the stored
        // ones exactly. A nonzero result of setupTexts counts as a failure too.
        if (GPmLayout::setupTexts(query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
                                  query.value(4).toString(), names, numbers)
                    != 0
            || query.value(5).toString() != names || query.value(6).toString() != numbers) {
            qWarning().noquote() << "not the plan of its values:" << query.value(0).toString();
            return -1;
        }
        ++meters;
    }
    // The log is read before the conversion and again after it. The conversion may succeed and
    // still have changed something, and an added log line is what reveals that.
    const QByteArray before = installation.readFile(QStringLiteral("log/Zandrel.log"));
    QString reason;
    if (!GPmLayout::convertDatabase(*gGlobal->query, &reason)
        || installation.readFile(QStringLiteral("log/Zandrel.log")) != before) {
        qWarning().noquote() << "a start converted meters:" << reason;
        return -1;
    }
    return meters;
}

} // namespace

// Each test gets its own session, and with it a new open project, so rows written by one case
// can't reach the next. The slots ending in _data supply the table for the slot of the same name.
class TestDrop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void rules_data();
    void rules();
    void meterPlaces_data();
    void meterPlaces();
    void refusalShowsItsBoxAndChangesNothing();
    void acceptedDropMarksTheProject();
    void unknownKindChangesNothing_data();
    void unknownKindChangesNothing();
    void noCurrentModelDoesNothing();
    void editAfterDropChangesTheDevice_data();
    void editAfterDropChangesTheDevice();
    void wholeProjectOnEverySubrack_data();
    void wholeProjectOnEverySubrack();

private:
    // Held by pointer so that cleanup can end the session between cases and a test can replace it
    // with one in another language.
    std::unique_ptr<LibrarySession> m_session;
};

void TestDrop::init()
{
    // Qt Test calls init before each row of a data table, not once per function, so every row of
    // the tables below starts with a new project.
    m_session = std::make_unique<LibrarySession>();
    QVERIFY(m_session->isOpen());
    QVERIFY(m_session->openNewProject() > 0);
}

void TestDrop::cleanup()
{
    // By now the Scene, a local of the test function, is gone. The view is thus destroyed while
    // the session it worked with still exists.
    m_session.reset();
}

// The row of a key in the property panel.
static GProListViewItem *panelRow(GProperty &panel, const QString &key)
{
    // Searches the top-level rows only and returns the first match. The caller has to check for
    // null, since a key the panel doesn't show gives no row.
    for (int i = 0; i < panel.listView->topLevelItemCount(); ++i)
        if (panel.listView->row(i)->item()->key() == key)
            return panel.listView->row(i);
    return nullptr;
}

void TestDrop::rules_data()
{
    // An empty rack means that no subrack is placed. The steps in "before" are written
    // "model@target", run in order and must all succeed; only the last drop, of "model" at
    // "where", is under test.
    QTest::addColumn<QString>("rack");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("expected");   // "placed" or "caption|text"

    // The captions end with the separator, so caption plus text gives the form that rules() builds
    // from the refusal. A CPU card is a common first step because IEDs are refused on a rack
    // without one.
    const QString cpu = QStringLiteral("DNP3 CPU Card@cpu");
    const QString ied = QStringLiteral("Adding IED Device Problem|");
    const QString pmRack = QStringLiteral("Adding Power Meter Device Problem|");
    const QString pm = QStringLiteral("Adding Power Meter Problem|");
    const QString card = QStringLiteral("Adding I/O Card Problem|");
    const QString cpuCaption = QStringLiteral("Adding CPU Card Problem|");
    const QString ps = QStringLiteral("Adding Power Supply Problem|");
    const QString charger = QStringLiteral("Adding Charger Problem|");
    const QString modem = QStringLiteral("Adding Modem Card Problem|");
    const QString noAc = card + QStringLiteral("You can't place ACI or ACV card here");
    // The CPU card comes first, otherwise the first IED would be refused. The ten IEDs then fill
    // positions 0 to 9.
    QStringList tenIeds{cpu};
    for (int i = 0; i < 10; ++i)
        tenIeds << QStringLiteral("HR-300@ied %1").arg(i);

    // IEDs.
    QTest::newRow("IED, empty window") << QString() << QStringList() << "HR-300" << "ied 0" << ied + "Please add an RTU";
    QTest::newRow("IED, no CPU card") << "RKB8" << QStringList() << "HR-300" << "ied 0" << ied + "Please Add Cpu";
    QTest::newRow("IED on the rack") << "RKB8" << QStringList{cpu} << "HR-300" << "slot 0" << ied + "Release on RTU";
    QTest::newRow("IED, position taken") << "RKB8" << QStringList{cpu, "HR-300@ied 2"} << "AMX-20" << "ied 2"
                                         << ied + "Selected Slot is not Empty";
    // Positions count from 0, so "ied 10" is the eleventh. It is refused with the same text as a
    // taken position, though nothing stands there.
    QTest::newRow("IED past the tenth position") << "RKB8" << QStringList{cpu} << "HR-300" << "ied 10"
                                                 << ied + "Selected Slot is not Empty";
    QTest::newRow("IED, last position") << "RKB16" << QStringList{cpu} << "AMX-20" << "ied 9" << "placed";

    // Power meters.
    QTest::newRow("PM1, empty window") << QString() << QStringList() << "Kolbrin PM1" << "pm 0" << pmRack + "Please add an RTU";
    QTest::newRow("PM1, no box on RKB8") << "RKB8" << QStringList() << "Kolbrin PM1" << "slot 2"
                                         << pm + "There is no power meter position here";
    QTest::newRow("PM1, box taken") << "RKB5D" << QStringList{"Kolbrin PM1@pm 1"} << "Kolbrin PM1" << "pm 1"
                                    << pm + "There is another power meter added here. please add to another position";
    // The box itself is free. The drop is refused because a meter in a box of this rack also needs
    // a free IED position, and all ten are taken.
    QTest::newRow("PM1, no IED position left") << "RKB3A" << tenIeds << "Kolbrin PM1" << "pm 0"
                                               << pm + "There is no space to add an ied";
    // No CPU card is placed here: a PM1 in a box does without one, unlike the PM2 below, which is
    // refused until the rack has a CPU card.
    QTest::newRow("PM1 in a box") << "RKB3A" << QStringList() << "Kolbrin PM1" << "pm 0" << "placed";
    QTest::newRow("PM1 in the last RKB0G box") << "RKB0G" << QStringList() << "Kolbrin PM1" << "pm 6" << "placed";
    QTest::newRow("PM1 on a free IED position") << "RKB8" << QStringList{cpu} << "Kolbrin PM1" << "ied 3" << "placed";
    // On a taken IED position a PM1 and a PM2 are both refused, but with different texts, so each
    // has its own row.
    QTest::newRow("PM1 on a taken IED position") << "RKB8" << QStringList{cpu, "HR-300@ied 3"} << "Kolbrin PM1"
                                                 << "ied 3" << pm + "There is no power meter position here";
    QTest::newRow("PM2, no CPU card") << "RKB8" << QStringList() << "Kolbrin PM2" << "ied 0" << pm + "Please Add Cpu";
    QTest::newRow("PM2 on the rack") << "RKB8" << QStringList{cpu} << "Kolbrin PM2" << "slot 1" << pm + "Release on RTU";
    QTest::newRow("PM2, IED position taken") << "RKB8" << QStringList{cpu, "HR-300@ied 0"} << "Kolbrin PM2" << "ied 0"
                                             << pm + "Selected Slot is not Empty";
    QTest::newRow("PM3 never in a box") << "RKB3A" << QStringList{cpu} << "Quillet" << "pm 0" << pm + "Release on RTU";
    QTest::newRow("PM3 in the row of IEDs") << "RKB8" << QStringList{cpu} << "Quillet" << "ied 4" << "placed";

    // I/O and AC cards.
    QTest::newRow("card, empty window") << QString() << QStringList() << "DI8" << "slot 0" << card + "Please add a subrack first";
    QTest::newRow("card outside the slots") << "RKB8" << QStringList() << "DI8" << "cpu"
                                            << card + "There is no I/O card slot in this area";
    QTest::newRow("card, slot taken") << "RKB8" << QStringList{"DI8@slot 0"} << "DO8" << "slot 0"
                                      << card + "The selected slot is not empty";
    QTest::newRow("card, slot of a modem") << "RKB8" << QStringList{"MDM-GPRS@slot 3"} << "DI8" << "slot 3"
                                           << card + "The selected slot is not empty";
    // A wide AC card covers several slots: an ACI12 in slot 1 reaches slots 2 and 3, so it meets
    // the ACV4 in slot 2. The check has to look at every covered slot, not just the one under the
    // pointer.
    QTest::newRow("ACI12 over an ACV4") << "RKB8" << QStringList{"ACV4@slot 2"} << "ACI12" << "slot 1" << noAc;
    QTest::newRow("ACI8 next to an ACI4") << "RKB8" << QStringList{"ACI4@slot 2"} << "ACI8" << "slot 1" << noAc;
    QTest::newRow("ACI12 in slot 0") << "RKB16" << QStringList() << "ACI12" << "slot 0" << noAc;
    // Slots run from 0 to 15 here. An ACI12 in slot 14 would need slot 16, and the ACI8 of the
    // next row, in slot 15, would need it too.
    QTest::newRow("ACI12 in slot 14") << "RKB16" << QStringList() << "ACI12" << "slot 14" << noAc;
    QTest::newRow("ACI8 in slot 15") << "RKB16" << QStringList() << "ACI8" << "slot 15" << noAc;
    QTest::newRow("ACI12 past the rack's end") << "RKB8" << QStringList() << "ACI12" << "slot 6" << noAc;
    // The opposite order of the overlap: the wide card is there first and covers slots 1 to 3, so
    // another AC card is refused in slot 3.
    QTest::newRow("card after an ACI12") << "RKB8" << QStringList{"ACI12@slot 1"} << "ACV4" << "slot 3" << noAc;
    // Overlap is refused only between AC cards. A DI8 under a wide card is accepted in either
    // order, as this row and the next show.
    QTest::newRow("ACI12 over a DI8") << "RKB8" << QStringList{"DI8@slot 2"} << "ACI12" << "slot 1" << "placed";
    QTest::newRow("DI8 in a slot an ACI12 covers") << "RKB8" << QStringList{"ACI12@slot 1"} << "DI8" << "slot 2"
                                                   << "placed";
    QTest::newRow("ACV8 in slot 1") << "RKB5A" << QStringList() << "ACV8" << "slot 1" << "placed";

    // Subracks.
    QTest::newRow("subrack on an empty window") << QString() << QStringList() << "RKB16" << "far" << "placed";
    QTest::newRow("second subrack") << "RKB8" << QStringList() << "RKB3A" << "far"
                                    << "Add Subrack Problem|You can't add more than one Subrack to a project";

    // CPU cards.
    QTest::newRow("CPU, empty window") << QString() << QStringList() << "DNP3 CPU Card" << "cpu" << cpuCaption + "Please add an RTU";
    QTest::newRow("CPU in a card slot") << "RKB8" << QStringList() << "DNP3 CPU Card" << "slot 3"
                                        << cpuCaption + "This Slot is not Related to this Card Type";
    // Aims at a meter box, so the refusal is about the place and not about a second CPU card.
    QTest::newRow("CPU on RKB0G") << "RKB0G" << QStringList() << "DNP3 CPU Card" << "pm 0"
                                  << cpuCaption + "This Slot is not Related to this Card Type";
    QTest::newRow("second CPU") << "RKB8" << QStringList{cpu} << "IEC CPU Card" << "cpu"
                                << cpuCaption + "The Slot is not empty, please remove that Cpu and try again";
    QTest::newRow("CPU on the RKB16 modem box") << "RKB16" << QStringList() << "IEC CPU Card" << "modembox" << "placed";

    // Power supplies and chargers.
    QTest::newRow("PS, empty window") << QString() << QStringList() << "PS-48" << "ps" << ps + "Please add an RTU";
    QTest::newRow("PS off its position") << "RKB8" << QStringList() << "PS-48" << "cpu"
                                         << ps + "Release on Power Supply Position";
    QTest::newRow("second PS") << "RKB8" << QStringList{"PS-48@ps"} << "PS-48" << "ps"
                               << ps + "There is a Power Supply Card Added before. Please Remove That And Add This";
    // The RKB16 takes a power supply in this box as well, 100 right of the usual point.
    QTest::newRow("PS on the RKB16 blank box") << "RKB16" << QStringList() << "PS-48" << "psblank" << "placed";
    QTest::newRow("charger, empty window") << QString() << QStringList() << "CHG-110" << "charger" << charger + "Please add an RTU";
    QTest::newRow("charger on RKB8") << "RKB8" << QStringList() << "CHG-110" << "charger"
                                     << charger + "Release on Charger Position";
    QTest::newRow("second charger") << "RKB3A" << QStringList{"CHG-110@charger"} << "CHG-110" << "charger"
                                    << charger + "There is a Charger Card Added before. Please Remove That And Add This";
    QTest::newRow("charger on RKB3A") << "RKB3A" << QStringList() << "CHG-110" << "charger" << "placed";

    // Modems.
    QTest::newRow("modem, empty window") << QString() << QStringList() << "MDM-GPRS" << "slot 0" << modem + "Please add a subrack first";
    QTest::newRow("modem, slot of a card") << "RKB8" << QStringList{"DI8@slot 0"} << "MDM-GPRS" << "slot 0"
                                           << modem + "The selected slot is not empty";
    // The same target, slot -1, is refused here and accepted on the RKB16 further down, where the
    // modem box lies left of the card slots.
    QTest::newRow("modem left of the slots of RKB8") << "RKB8" << QStringList() << "MDM-GPRS" << "slot -1"
                                                     << modem + "This Slot is not Related to this Card Type";
    // The rack is empty, yet the refusal says that the slot is taken. The text is part of the
    // expected behaviour, so it is compared as it stands.
    QTest::newRow("modem on RKB0G") << "RKB0G" << QStringList() << "MDM-GPRS" << "slot 0"
                                    << modem + "The selected slot is not empty";
    QTest::newRow("modem on the RKB16 modem box") << "RKB16" << QStringList() << "MDM-VOICE" << "slot -1" << "placed";
    QTest::newRow("modem in a card slot") << "RKB5D" << QStringList() << "MDM-DATA" << "slot 4" << "placed";
}

void TestDrop::rules()
{
    QFETCH(QString, rack);
    QFETCH(QStringList, before);
    QFETCH(QString, model);
    QFETCH(QString, where);
    QFETCH(QString, expected);

    Scene scene;
    // The subrack is dropped through the same rules as everything else, so the state under test is
    // one a user can reach.
    if (!rack.isEmpty())
        QCOMPARE(int(scene.drop(rack, QStringLiteral("far"))), int(GDropRules::Placed));
    for (const QString &step : std::as_const(before)) {
        const QStringList parts = step.split(QLatin1Char('@'));
        GDropRefusal refusal;
        // A failed preparation stops the row here and names the step together with the refusal, so
        // it isn't mistaken for a failure of the rule under test.
        QVERIFY2(scene.drop(parts.at(0), parts.at(1), &refusal) == GDropRules::Placed, qPrintable(step + refusal.text));
    }
    // Taken after the preparation, so that both branches below measure the last drop alone.
    const QStringList placedBefore = placements(scene.view.get());
    GDropRefusal refusal;
    const GDropRules::Outcome outcome = scene.drop(model, where, &refusal);
    if (expected == QLatin1String("placed")) {
        QCOMPARE(int(outcome), int(GDropRules::Placed));
        // A drop adds one item, except that a CPU card brings six more along: a rack with nothing
        // else on it goes from 1 item to 8. The card is recognised by "CPU" in the model's name.
        QCOMPARE(placements(scene.view.get()).size(), placedBefore.size() + 1
                         + (model.contains(QLatin1String("CPU")) ? 6 : 0));
    } else {
        QCOMPARE(int(outcome), int(GDropRules::Refused));
        QCOMPARE(refusal.caption + QLatin1Char('|') + refusal.text, expected);
        // A refusal must leave the places as they were, which also rules out a device that is
        // added first and then taken off again.
        QCOMPARE(placements(scene.view.get()), placedBefore);
    }
}

void TestDrop::meterPlaces_data()
{
    QTest::addColumn<QString>("rack");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("where");
    // An iedIndex of -1 means that the meter holds no IED position. A pmIndex of -10000 is the
    // value stored in the record of a meter that stands in no box.
    QTest::addColumn<int>("iedIndex");
    QTest::addColumn<int>("pmIndex");
    QTest::addColumn<bool>("external");
    QTest::addColumn<bool>("rackOnly");
    const QString cpu = QStringLiteral("DNP3 CPU Card@cpu");
    // Position 0 belongs to the IED placed before, so the meter gets IED position 1 while its box
    // is number 0. The two numbers are counted separately.
    QTest::newRow("RKB3A box takes the first free IED position")
            << "RKB3A" << QStringList{cpu, "HR-300@ied 0"} << "Kolbrin PM1" << "pm 0" << 1 << 0 << false << false;
    QTest::newRow("RKB0G box takes no IED position")
            << "RKB0G" << QStringList() << "Kolbrin PM1" << "pm 2" << -1 << 2 << false << true;
    QTest::newRow("RKB5D, 300 right of the first box")
            << "RKB5D" << QStringList() << "Kolbrin PM1" << "pm 2" << 0 << 2 << false << false;
    QTest::newRow("PM1 below a rack with a CPU card")
            << "RKB8" << QStringList{cpu} << "Kolbrin PM1" << "ied 5" << 5 << -10000 << true << false;
    QTest::newRow("PM2 is always external")
            << "RKB5A" << QStringList{cpu} << "Kolbrin PM2" << "ied 7" << 7 << -10000 << true << false;
}

void TestDrop::meterPlaces()
{
    QFETCH(QString, rack);
    QFETCH(QStringList, before);
    QFETCH(QString, model);
    QFETCH(QString, where);
    QFETCH(int, iedIndex);
    QFETCH(int, pmIndex);
    QFETCH(bool, external);
    QFETCH(bool, rackOnly);
    Scene scene;
    QCOMPARE(int(scene.drop(rack, QStringLiteral("far"))), int(GDropRules::Placed));
    for (const QString &step : std::as_const(before))
        QCOMPARE(int(scene.drop(step.section(QLatin1Char('@'), 0, 0), step.section(QLatin1Char('@'), 1))),
                 int(GDropRules::Placed));
    QCOMPARE(int(scene.drop(model, where)), int(GDropRules::Placed));
    // The newest device is the last item of the graph. The cast is unchecked, so the type is
    // compared before anything specific to a meter is read.
    auto *meter = static_cast<GPMDevice *>(scene.view->graph->items.last());
    QCOMPARE(meter->typeId(), int(GMeta::PowerMeterType));
    QCOMPARE(meter->isExternal, external);
    QCOMPARE(meter->isRackOnly, rackOnly);
    QCOMPARE(meter->getRecord()->PmIndex, pmIndex);
    // The rack's own list must agree with the record: the entry at that index has to be this very
    // object. For -1 the record's index is left unread and the meter must be missing from the
    // list.
    if (iedIndex >= 0) {
        QCOMPARE(meter->getRecord()->IedIndex, iedIndex);
        QCOMPARE(static_cast<GIedDevice *>(scene.rack()->ieds.at(iedIndex)), static_cast<GIedDevice *>(meter));
    } else {
        QVERIFY(!scene.rack()->ieds.contains(meter));
    }
    if (pmIndex >= 0)
        QCOMPARE(scene.rack()->powerMeters.at(pmIndex), meter);
    // A meter takes the model's points.
    QVERIFY(!meter->getRecord()->aiPoints.isEmpty());
    // Relies on the meter being the latest drop, since tiles.back() is the tile made for it.
    // Calling tile() in between would compare with another model.
    QCOMPARE(meter->getRecord()->aiPoints.size(), scene.tiles.back()->iedRecord->aiPoints.size());
}

void TestDrop::refusalShowsItsBoxAndChangesNothing()
{
    Scene scene;
    scene.dropEvent(QStringLiteral("RKB8"), QStringLiteral("far"));
    // Placing the rack marks the project as modified. The mark is cleared and the number of
    // save-button calls noted, so that a change can come only from the refused drop.
    scene.view->setModified(false);
    const int calls = scene.services.saveEnabledCalls;
    // Has to exist before the drop, because a modal box holds up the call that opens it until
    // something closes it.
    ModalCloser closer;
    scene.dropEvent(QStringLiteral("HR-300"), QStringLiteral("ied 0"));
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Adding IED Device Problem")});
    QCOMPARE(closer.texts, QStringList{QStringLiteral("Please Add Cpu")});
    // The one item is the rack.
    QCOMPARE(scene.view->graph->items.size(), 1);
    QVERIFY(!scene.view->isModified());
    QCOMPARE(scene.services.saveEnabledCalls, calls);
}

void TestDrop::acceptedDropMarksTheProject()
{
    Scene scene;
    scene.dropEvent(QStringLiteral("RKB16"), QStringLiteral("far"));
    QVERIFY(scene.view->isModified());
    QVERIFY(scene.services.saveEnabledCalls > 0);
    QCOMPARE(scene.view->graph->items.first()->typeId(), int(GMeta::RtuType));
    QCOMPARE(scene.rack()->w, GRackGeometry::of(QStringLiteral("RKB16")).width);
    // No database row is written by a drop.
    const int devices = count(QStringLiteral("CsDevice"));
    scene.dropEvent(QStringLiteral("AI4"), QStringLiteral("slot 2"));
    QCOMPARE(count(QStringLiteral("CsDevice")), devices);
    auto *card = static_cast<GCardDevice *>(scene.view->graph->items.last());
    QCOMPARE(card->slot(), 2);
    // Id 0 marks a record that has no database row yet.
    QCOMPARE(card->getRecord()->Id, 0);
    // The card's channels carry the model's channel texts.
    QCOMPARE(static_cast<CsPointAiRecord *>(card->channels().first())->ChannelName, QStringLiteral("AI 1"));
}

void TestDrop::unknownKindChangesNothing_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("connection");
    QTest::newRow("category 5, neither PS nor charger") << QStringLiteral("5") << QStringLiteral("BATTERY");
    QTest::newRow("category 6, no meter kind") << QStringLiteral("6") << QStringLiteral("PM9");
    QTest::newRow("unknown category") << QStringLiteral("9") << QStringLiteral("X");
}

void TestDrop::unknownKindChangesNothing()
{
    QFETCH(QString, deviceType);
    QFETCH(QString, connection);
    // The third row of the table refers to device type 9, so this type is added in every case. The
    // odd model has to be in the database before the Scene asks for its tile by name.
    QVERIFY(Db::exec(QStringLiteral("insert into CsDeviceType (Id, Name, Category) values (9, 'Other', '9')")));
    QVERIFY(Db::exec(QStringLiteral("insert into CsElement (Id, Name, ManuId, DeviceTypeId, ConnectionType, ImagePath) "
                                    "values (90, 'Odd', 1, %1, '%2', '')")
                             .arg(deviceType, connection)));
    QVERIFY(Db::exec(QStringLiteral("insert into CsModel (Id, DeviceId, Name, ManuId, ConfigParam1) "
                                    "values (90, 90, 'Odd', 1, '1@1@0@0@2@1')")));
    Scene scene;
    scene.dropEvent(QStringLiteral("RKB3A"), QStringLiteral("far"));
    scene.view->setModified(false);
    const int calls = scene.services.saveEnabledCalls;
    ModalCloser closer;
    // Tries the spots where a power supply, a meter and a card could stand. An unknown kind is
    // ignored without a message at each of them, unlike a known model that is refused.
    for (const QString &where : {QStringLiteral("ps"), QStringLiteral("pm 0"), QStringLiteral("slot 1")})
        scene.dropEvent(QStringLiteral("Odd"), where);
    QCOMPARE(scene.view->graph->items.size(), 1);
    QVERIFY(!scene.view->isModified());
    QCOMPARE(scene.services.saveEnabledCalls, calls);
    QVERIFY(closer.texts.isEmpty());
}

void TestDrop::noCurrentModelDoesNothing()
{
    // No tile is handed to the services here, so the event arrives with an image but without a
    // model to place.
    Scene scene;
    QMimeData data;
    data.setImageData(QImage(8, 8, QImage::Format_RGB32));
    QDropEvent event(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::ControlModifier);
    scene.view->dropComponent(&event);
    QVERIFY(scene.view->graph->items.isEmpty());
    QVERIFY(!scene.view->isModified());
}

// A newcomer drags a meter from the library, whose properties the panel
// shows, and types the meter's address: the placed meter is the selection,
// the panel says so, and the address is the meter's, not the model's, so the
// next drop of the model still gets the model's address.
void TestDrop::editAfterDropChangesTheDevice_data()
{
    // The two captions tell the user whether an edit would change the library model or the placed
    // device. The comparison runs in both languages because the whole caption is translated.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("modelCaption");
    QTest::addColumn<QString>("deviceCaption");
    QTest::newRow("English") << "English" << "Library model: Kolbrin PM1" << "Device of the project: Kolbrin PM1";
    QTest::newRow("Persian") << "Persian" << QStringLiteral("مدل کتابخانه: Kolbrin PM1")
                             << QStringLiteral("دستگاه پروژه: Kolbrin PM1");
}

void TestDrop::editAfterDropChangesTheDevice()
{
    QFETCH(QString, language);
    QFETCH(QString, modelCaption);
    QFETCH(QString, deviceCaption);
    // The old session must end first. A plain assignment would build the new one before destroying
    // the old, and a session that clears the globals when it ends, as ProjectSession does, would
    // then take away those of the new one.
    m_session.reset();
    m_session = std::make_unique<LibrarySession>(language);
    QVERIFY(m_session->openNewProject() > 0);
    Scene scene;
    GProperty panel(nullptr, "property");
    panel.resize(360, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Connected before any drop, so that the panel follows the selection the way it does in the
    // program.
    QObject::connect(scene.view.get(), &GGraphView::sigShowProperty, &panel, &GProperty::dealShowProperty);
    scene.dropEvent(QStringLiteral("RKB8"), QStringLiteral("far"));
    scene.dropEvent(QStringLiteral("DNP3 CPU Card"), QStringLiteral("cpu"));

    // The press on the tile that starts the drag shows the model.
    GModelViewItem *model = scene.tile(QStringLiteral("Kolbrin PM1"));
    GProObject *hub = gGlobal->propertyHub;
    // Fills the hub from the tile and shows it, so the panel really starts out on the model.
    // Otherwise the caption check after the drop couldn't show a change.
    hub->clear();
    model->setupProperties(hub);
    panel.dealShowProperty(hub);
    // Marks for the text direction are taken out first, so that only the visible words are
    // compared.
    QCOMPARE(withoutDirectionMarks(panel.caption->text()), modelCaption);
    const int modelAddress = model->getProperty(QStringLiteral("Address")).toInt();

    // The event is built by hand because dropEvent() would make a new tile, while this case needs
    // the tile that the panel is showing.
    scene.services.tile = model;
    QMimeData data;
    data.setImageData(QImage(8, 8, QImage::Format_RGB32));
    QDropEvent event(target(scene.rack(), QStringLiteral("ied 3")), Qt::CopyAction, &data, Qt::LeftButton,
                     Qt::ControlModifier);
    scene.view->dropComponent(&event);
    GMeta *meter = scene.view->graph->items.last();
    QCOMPARE(meter->typeId(), int(GMeta::PowerMeterType));
    // View, hub and panel must agree on the new meter. If the hub still pointed to the tile, the
    // typed address would go to the library model.
    QCOMPARE(scene.view->currentItem(), meter);
    QCOMPARE(hub->target(), meter);
    QCOMPARE(hub->mode(), int(GProObject::ItemMode));
    QCOMPARE(withoutDirectionMarks(panel.caption->text()), deviceCaption);

    // The first edit: the meter's address, typed into the panel.
    GProListViewItem *address = panelRow(panel, QStringLiteral("Address"));
    QVERIFY(address);
    // The row is made current before its editor is asked for.
    panel.listView->setCurrentItem(address);
    auto *spin = qobject_cast<QSpinBox *>(address->provider()->editor());
    QVERIFY(spin);
    spin->setFocus();
    // Selecting the old number makes the typed digits replace it; without this they would be added
    // to it.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("17"));
    QTest::keyClick(spin, Qt::Key_Return);
    QCOMPARE(meter->getProperty(QStringLiteral("Address")).toInt(), 17);
    QVERIFY(scene.view->isModified());
    // The edit must reach neither the tile in memory nor the library. The next line checks the
    // library with a tile built anew from it.
    QCOMPARE(model->getProperty(QStringLiteral("Address")).toInt(), modelAddress);
    QCOMPARE(scene.tile(QStringLiteral("Kolbrin PM1"))->getProperty(QStringLiteral("Address")).toInt(), modelAddress);

    scene.dropEvent(QStringLiteral("Kolbrin PM1"), QStringLiteral("ied 4"));
    QCOMPARE(scene.view->graph->items.last()->getProperty(QStringLiteral("Address")).toInt(), modelAddress);
    QCOMPARE(hub->target(), scene.view->graph->items.last());

    // Saved by hand, the meters keep the setup registers of their values.
    QVERIFY(scene.view->saveProject());
    // Two meters were dropped, at IED positions 3 and 4, and both must be found. The exact number
    // also shows that the save wrote them.
    QCOMPARE(metersHoldTheirPlan(gGlobal->currentProjectId, m_session->installation()), 2);
}

// Every subrack model of the shipped library filled with the library's
// devices, as a new user drags them, saved into the open project and loaded
// back in the same places.
void TestDrop::wholeProjectOnEverySubrack_data()
{
    QTest::addColumn<QString>("rack");
    QTest::addColumn<QStringList>("drops");
    // Meters in a box of the rack take the first free IED positions.
    const QStringList ieds{"HR-300@ied 5", "AMX-20@ied 6", "Kolbrin PM2@ied 7", "Quillet@ied 8"};
    QTest::newRow("RKB3A") << "RKB3A"
                           << (QStringList{"PS-48@ps", "DNP3 CPU Card@cpu", "CHG-110@charger", "DI8@slot 0",
                                           "ACI8@slot 1", "Kolbrin PM1@pm 0"} + ieds);
    QTest::newRow("RKB5A") << "RKB5A"
                           << (QStringList{"PS-48@ps", "IEC CPU Card@cpu", "ACV12@slot 1", "MDM-GPRS@slot 0",
                                           "AO4@slot 4", "Kolbrin PM1@pm 0"} + ieds);
    QTest::newRow("RKB5D") << "RKB5D"
                           << (QStringList{"PS-48@ps", "DNP3 CPU Card Serial@cpu", "DO5@slot 0", "DO4@slot 1",
                                           "ACC8@slot 2", "AI4@slot 3", "MDM-DATA@slot 4", "Kolbrin PM1@pm 0",
                                           "Kolbrin PM1@pm 3"} + ieds);
    // Without a CPU card this rack gets no IEDs, so the shared list is left out.
    QTest::newRow("RKB0G") << "RKB0G"
                           << QStringList{"PS-48@ps", "Kolbrin PM1@pm 0", "Kolbrin PM1@pm 1", "Kolbrin PM1@pm 6"};
    // The wide card fits exactly: the ACI12 in slot 5 covers slots 5 to 7, with the modem in slot
    // 4 right before it.
    QTest::newRow("RKB8") << "RKB8"
                          << (QStringList{"PS-48@ps", "DNP3 CPU Card@cpu", "DI8@slot 0", "DO8@slot 1", "ACI4@slot 2",
                                          "ACV4@slot 3", "ACI12@slot 5", "MDM-VOICE@slot 4"} + ieds);
    // The full rack gets 3 + 16 + 10 = 29 drops. None of its cards is an ACI or ACV, so each takes
    // one slot and all sixteen are used.
    QStringList full{"PS-48@ps", "DNP3 CPU Card@cpu", "MDM-GPRS@slot -1"};
    const char *cards[] = {"DI8", "DO8", "DO5", "DO4", "ACC8", "AI4", "AO4", "DI8", "DO8", "ACC8", "DI8", "DO8",
                           "DI8", "DO8", "DI8", "DO8"};
    for (int s = 0; s < 16; ++s)
        full << QStringLiteral("%1@slot %2").arg(QLatin1String(cards[s])).arg(s);
    for (int i = 0; i < 10; ++i)
        full << QStringLiteral("%1@ied %2").arg(i % 2 ? QStringLiteral("AMX-20") : QStringLiteral("HR-300")).arg(i);
    QTest::newRow("RKB16") << "RKB16" << full;
}

void TestDrop::wholeProjectOnEverySubrack()
{
    QFETCH(QString, rack);
    QFETCH(QStringList, drops);
    const int project = gGlobal->currentProjectId;
    Scene scene;
    {
        ModalCloser closer;
        scene.dropEvent(rack, QStringLiteral("far"));
        for (const QString &step : std::as_const(drops))
            scene.dropEvent(step.section(QLatin1Char('@'), 0, 0), step.section(QLatin1Char('@'), 1));
        // Any refused drop would have shown its text by now, so an empty list means that all were
        // accepted, and a failure prints the reasons. The block ends the closer before the save.
        QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('\n'))));
    }
    QVERIFY(scene.view->isModified());
    // Every device on the IED line gets its own address, as the user gives it.
    int address = 0;
    // The numbers run from 1 in item order and include the meters, for example 1 to 10 on the full
    // RKB16. Each is read back, since a refused value would otherwise pass unseen.
    for (GMeta *item : std::as_const(scene.view->graph->items))
        if (item->typeId() == GMeta::IedType || item->typeId() == GMeta::PowerMeterType)
        {
            item->setProperty(QStringLiteral("Address"), ++address);
            QCOMPARE(item->getProperty(QStringLiteral("Address")).toInt(), address);
        }
    const QStringList placed = placements(scene.view.get());

    QVERIFY(scene.view->saveProject());
    // One row for each drop and one for the rack, so 30 for the full RKB16. The six further items
    // of a CPU card add no rows of their own.
    QCOMPARE(count(QStringLiteral("CsDevice where ProjectId = %1").arg(project)), 1 + drops.size());
    // The RKB16 row has no meters, so 0 is accepted here and only -1 fails.
    QVERIFY(metersHoldTheirPlan(project, m_session->installation()) >= 0);
    // The RKB0G is excepted: it holds just a power supply and meters that take no IED position,
    // with no cards or IEDs.
    QVERIFY(count(QStringLiteral("CsPointAi where ProjectId = %1 and DeviceId <> 0").arg(project)) > 0
            || rack == QLatin1String("RKB0G"));

    // The project is opened again before loading, so what the loader builds comes from the saved
    // rows and not from the diagram still held by the Scene.
    GOpenProject::open(project);
    GProgressDlg loader(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
    loader.setMode(GProgressDlg::Load, nullptr);
    QCOMPARE(loader.exec(), int(QDialog::Accepted));
    // The test takes over the loaded view. As it is declared after the dialog, it is deleted
    // before it.
    std::unique_ptr<GGraphView> loaded(loader.view());
    QVERIFY(loaded);
    // The list was taken before the save, so this compares the places across the whole round trip.
    // Addresses are not part of it.
    QCOMPARE(placements(loaded.get()), placed);
}

// The test class stands in a source file, so its moc file is included below; without it the
// Q_OBJECT members would have no definitions.
QTEST_MAIN(TestDrop)
#include "tst_drop.moc"
