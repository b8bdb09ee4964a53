// Dropping library models onto a project window.
#include "gdroprules.h"

#include "gcarddevice.h"
#include "gcpudevice.h"
#include "gdiagramservices.h"
#include "ggraph.h"
#include "ggraphview.h"
#include "gieddevice.h"
#include "gmessagebox.h"
#include "gmodelsource.h"
#include "gpowerdevices.h"
#include "grtudevice.h"

#include <QDropEvent>
#include <QGuiApplication>

#include <memory>

namespace {

const char *const kIedCaption = QT_TRANSLATE_NOOP("GGraphView", "Adding IED Device Problem");
const char *const kMeterRackCaption = QT_TRANSLATE_NOOP("GGraphView", "Adding Power Meter Device Problem");
const char *const kMeterCaption = QT_TRANSLATE_NOOP("GGraphView", "Adding Power Meter Problem");
const char *const kCardCaption = QT_TRANSLATE_NOOP("GGraphView", "Adding I/O Card Problem");
const char *const kSubrackCaption = QT_TRANSLATE_NOOP("GGraphView", "Add Subrack Problem");
const char *const kCpuCaption = QT_TRANSLATE_NOOP("GGraphView", "Adding CPU Card Problem");
const char *const kPsCaption = QT_TRANSLATE_NOOP("GGraphView", "Adding Power Supply Problem");
const char *const kChargerCaption = QT_TRANSLATE_NOOP("GGraphView", "Adding Charger Problem");
const char *const kModemCaption = QT_TRANSLATE_NOOP("GGraphView", "Adding Modem Card Problem");

const char *const kAddRtu = QT_TRANSLATE_NOOP("GGraphView", "Please add an RTU");
const char *const kAddSubrack = QT_TRANSLATE_NOOP("GGraphView", "Please add a subrack first");
const char *const kAddCpu = QT_TRANSLATE_NOOP("GGraphView", "Please Add Cpu");
const char *const kReleaseOnRtu = QT_TRANSLATE_NOOP("GGraphView", "Release on RTU");
const char *const kIedSlotTaken = QT_TRANSLATE_NOOP("GGraphView", "Selected Slot is not Empty");
const char *const kNoMeterPosition = QT_TRANSLATE_NOOP("GGraphView", "There is no power meter position here");
const char *const kMeterPositionTaken = QT_TRANSLATE_NOOP(
        "GGraphView", "There is another power meter added here. please add to another position");
const char *const kNoIedSpace = QT_TRANSLATE_NOOP("GGraphView", "There is no space to add an ied");
const char *const kNoCardSlot = QT_TRANSLATE_NOOP("GGraphView", "There is no I/O card slot in this area");
const char *const kSlotTaken = QT_TRANSLATE_NOOP("GGraphView", "The selected slot is not empty");
const char *const kNoAcPlace = QT_TRANSLATE_NOOP("GGraphView", "You can't place ACI or ACV card here");
const char *const kOneSubrack = QT_TRANSLATE_NOOP("GGraphView", "You can't add more than one Subrack to a project");
const char *const kWrongSlot = QT_TRANSLATE_NOOP("GGraphView", "This Slot is not Related to this Card Type");
const char *const kCpuTaken = QT_TRANSLATE_NOOP("GGraphView",
                                                "The Slot is not empty, please remove that Cpu and try again");
const char *const kReleaseOnPs = QT_TRANSLATE_NOOP("GGraphView", "Release on Power Supply Position");
const char *const kPsTaken = QT_TRANSLATE_NOOP(
        "GGraphView", "There is a Power Supply Card Added before. Please Remove That And Add This");
const char *const kReleaseOnCharger = QT_TRANSLATE_NOOP("GGraphView", "Release on Charger Position");
const char *const kChargerTaken = QT_TRANSLATE_NOOP(
        "GGraphView", "There is a Charger Card Added before. Please Remove That And Add This");

// One drop: the checks of a category in their order, then the placement.
class Drop
{
public:
    Drop(GGraphView *view, const QPointF &point, GDropRefusal *refusal)
        : m_graph(view->graph), m_rack(view->rtu()), x(point.x()), y(point.y()), m_refusal(refusal)
    {
    }

    GDropRules::Outcome ied(const CsIedModelRecord &model);
    GDropRules::Outcome meter(const CsIedModelRecord &model, const QString &kind);
    GDropRules::Outcome card(const CsCardModelRecord &model, const QString &kind);
    GDropRules::Outcome subrack(const CsRtuModelRecord &model);
    GDropRules::Outcome cpu(const CsCpuModelRecord &model);
    GDropRules::Outcome powerSupply(const CsAccessoryModelRecord &model);
    GDropRules::Outcome charger(const CsAccessoryModelRecord &model);
    GDropRules::Outcome modem(const CsAccessoryModelRecord &model);

private:
    GDropRules::Outcome refuse(const char *caption, const char *text)
    {
        if (m_refusal) {
            m_refusal->caption = GGraphView::tr(caption);
            m_refusal->text = GGraphView::tr(text);
        }
        return GDropRules::Refused;
    }
    GDropRules::Outcome place(GMeta *device)
    {
        m_graph->items.append(device);
        return GDropRules::Placed;
    }
    // The checks of a device in the row of IEDs: a CPU card drives the IED
    // line, and the point must be a free one of the ten IED positions.
    const char *iedRowProblem() const
    {
        if (m_rack->cpus.isEmpty())
            return kAddCpu;
        if (!m_rack->isInIedArea(x, y))
            return kReleaseOnRtu;
        if (!m_rack->isIedSlotFree(x, y))
            return kIedSlotTaken;
        return nullptr;
    }

    GGraph *m_graph;
    GRtuDevice *m_rack;
    double x;
    double y;
    GDropRefusal *m_refusal;
};

GDropRules::Outcome Drop::ied(const CsIedModelRecord &model)
{
    if (!m_rack)
        return refuse(kIedCaption, kAddRtu);
    if (const char *problem = iedRowProblem())
        return refuse(kIedCaption, problem);
    auto device = std::make_unique<GIedDevice>(model);
    if (!m_rack->setIedAtPoint(x, y, device.get()))
        return refuse(kIedCaption, kIedSlotTaken);
    return place(device.release());
}

// A PM1 meter dropped on a power-meter box of the rack stands in that box
// and (except on RKB0G, whose meters take no IED position) also takes the
// first free IED position. Dropped on a free IED position of a rack with a
// CPU card it becomes an external meter, like PM2 and PM3 meters always are:
// an external meter stands only in the row of IEDs, at the position under the
// drop point, and is checked like an IED there.
GDropRules::Outcome Drop::meter(const CsIedModelRecord &model, const QString &kind)
{
    if (!m_rack)
        return refuse(kMeterRackCaption, kAddRtu);
    auto device = std::make_unique<GPMDevice>(model);
    bool external = kind != QLatin1String("PM1");
    if (!external && m_rack->pmPositionAt(x, y) == -10000)
        external = true;
    if (external) {
        if (const char *problem = iedRowProblem())
            return refuse(kMeterCaption, problem);
        device->isExternal = true;
    } else {
        if (!m_rack->isPmPosition(x, y))
            return refuse(kMeterCaption, kNoMeterPosition);
        if (!m_rack->isPmPositionFree(x, y))
            return refuse(kMeterCaption, kMeterPositionTaken);
        const bool takesIedPosition = m_rack->subrackCode() != QLatin1String("RKB0G");
        if (takesIedPosition && !m_rack->hasFreeIedPosition())
            return refuse(kMeterCaption, kNoIedSpace);
    }
    if (!m_rack->setPowerMeterAtPoint(x, y, device.get()))
        return refuse(kMeterCaption, external ? kIedSlotTaken : kMeterPositionTaken);
    return place(device.release());
}

GDropRules::Outcome Drop::card(const CsCardModelRecord &model, const QString &kind)
{
    if (!m_rack)
        return refuse(kCardCaption, kAddSubrack);
    if (!m_rack->isInCardArea(x, y))
        return refuse(kCardCaption, kNoCardSlot);
    if (!m_rack->isCardSlotFree(x, y))
        return refuse(kCardCaption, kSlotTaken);
    const bool ac = GRtuDevice::isAc7Kind(kind);
    if (ac && !m_rack->canPlaceCardAt(x, y, kind))
        return refuse(kCardCaption, kNoAcPlace);
    auto device = std::make_unique<GCardDevice>(model, m_rack->slotAt(x, y));
    // A card of several slots must also fit before the rack's last slot.
    if (!m_rack->setCardAtPoint(x, y, device.get()))
        return refuse(kCardCaption, ac ? kNoAcPlace : kSlotTaken);
    return place(device.release());
}

GDropRules::Outcome Drop::subrack(const CsRtuModelRecord &model)
{
    if (!m_graph->items.isEmpty())
        return refuse(kSubrackCaption, kOneSubrack);
    // The rack's width follows from its subrack code.
    return place(new GRtuDevice(model));
}

GDropRules::Outcome Drop::cpu(const CsCpuModelRecord &model)
{
    if (!m_rack)
        return refuse(kCpuCaption, kAddRtu);
    if (!m_rack->isCpuPosition(x, y))
        return refuse(kCpuCaption, kWrongSlot);
    if (!m_rack->noCpu(x, y))
        return refuse(kCpuCaption, kCpuTaken);
    // The card appends its ports and sockets to the diagram, then follows them.
    auto *device = new GCpuDevice(model, m_graph);
    m_rack->addCpu(device);
    return place(device);
}

GDropRules::Outcome Drop::powerSupply(const CsAccessoryModelRecord &model)
{
    if (!m_rack)
        return refuse(kPsCaption, kAddRtu);
    if (!m_rack->isPsPosition(x, y))
        return refuse(kPsCaption, kReleaseOnPs);
    if (m_rack->hasPowerSupply())
        return refuse(kPsCaption, kPsTaken);
    auto *device = new GPSDevice(model, 0);
    m_rack->addPowerSupply(device);
    return place(device);
}

GDropRules::Outcome Drop::charger(const CsAccessoryModelRecord &model)
{
    if (!m_rack)
        return refuse(kChargerCaption, kAddRtu);
    if (!m_rack->isChargerPosition(x, y))
        return refuse(kChargerCaption, kReleaseOnCharger);
    if (m_rack->hasCharger())
        return refuse(kChargerCaption, kChargerTaken);
    auto *device = new GChargerDevice(model, 0);
    m_rack->addCharger(device);
    return place(device);
}

GDropRules::Outcome Drop::modem(const CsAccessoryModelRecord &model)
{
    if (!m_rack)
        return refuse(kModemCaption, kAddSubrack);
    if (!m_rack->canPlaceModemAt(x, y))
        return refuse(kModemCaption, kSlotTaken);
    if (!m_rack->isModemPosition(x, y))
        return refuse(kModemCaption, kWrongSlot);
    auto device = std::make_unique<GModemDevice>(model, m_rack->slotAt(x, y));
    if (!m_rack->setModemAtPoint(x, y, device.get()))
        return refuse(kModemCaption, kWrongSlot);
    return place(device.release());
}

} // namespace

GDropRules::Outcome GDropRules::drop(GGraphView *view, const GModelSource &model, const QPointF &point,
                                     GDropRefusal *refusal)
{
    if (!view || !view->graph)
        return Ignored;
    const QString category = model.modelCategory();
    const QString kind = model.modelConnectionType();
    const GModelContent content = model.modelContent();
    Drop drop(view, point, refusal);

    if (category == QLatin1String("1") && content.ied)
        return drop.ied(*content.ied);
    if (category == QLatin1String("6") && content.ied
        && (kind == QLatin1String("PM1") || kind == QLatin1String("PM2") || kind == QLatin1String("PM3")))
        return drop.meter(*content.ied, kind);
    if (category == QLatin1String("2") && content.card)
        return drop.card(*content.card, kind);
    if (category == QLatin1String("3") && content.rtu)
        return drop.subrack(*content.rtu);
    if ((category == QLatin1String("4") || category == QLatin1String("8")) && content.cpu)
        return drop.cpu(*content.cpu);
    if (category == QLatin1String("5") && content.accessory && kind == QLatin1String("PS"))
        return drop.powerSupply(*content.accessory);
    if (category == QLatin1String("5") && content.accessory && kind == QLatin1String("CHARGER"))
        return drop.charger(*content.accessory);
    if (category == QLatin1String("7") && content.accessory)
        return drop.modem(*content.accessory);
    return Ignored;
}

// The dragged data is only the tile's picture: the model is the library's
// current tile, which the press that started the drag made current. A model
// of no known kind adds nothing and leaves the project unmodified. A placed
// device becomes the window's current item in place of the tile.
void GGraphView::dropComponent(QDropEvent *event)
{
    QGuiApplication::restoreOverrideCursor();
    GDiagramServices *services = GDiagramServices::instance();
    const auto *model = dynamic_cast<const GModelSource *>(services->currentItem(2));
    if (!model || !event)
        return;
    const QPointF diagram = toDiagram(event->position());
    const QPointF point(int(diagram.x()), int(diagram.y()));
    GDropRefusal refusal;
    switch (GDropRules::drop(this, *model, point, &refusal)) {
    case GDropRules::Placed:
        event->acceptProposedAction();
        setModified(true);
        services->setSaveEnabled(true);
        // The placed device is the selection: the panel shows it, so the
        // next edit is the device's, not the library model's.
        setCurrentItem(graph->items.last());
        break;
    case GDropRules::Refused:
        GMessageBox::about(this, refusal.caption, refusal.text);
        break;
    case GDropRules::Ignored:
        break;
    }
}
