/*
 * Keeps one subrack of the diagram: draws it, answers which device may stand at a point, and
 * places, swaps and removes its devices. The subrack code picks a geometry, and the hit tests and
 * placements measure from it. A point becomes a slot or position index, the tests judge that
 * index, and the setters enter the device in its table and set its coordinates. Modems sit one
 * entry further than their slot: entry s + 1 belongs to card slot s, and entry 0 to the position
 * left of the first slot. Moves make their checks first, then empty the old entries, because the
 * setters refuse an occupied one. The tables are filled once, after the record has its subrack
 * code.
 */
#include "grtudevice.h"

#include "cscardrecord.h"
#include "csieddevicerecord.h"
#include "cspoint.h"
#include "cspowerrecords.h"
#include "csprojectrecord.h"
#include "csrackrecord.h"
#include "gcarddevice.h"
#include "gcpudevice.h"
#include "gdiagramservices.h"
#include "gglobal.h"
#include "ggraphview.h"
#include "gieddevice.h"
#include "gmessagebox.h"
#include "gports.h"
#include "gpowerdevices.h"
#include "gproobject.h"
#include "grecordfields.h"

#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSqlQuery>

#include <cmath>

// --- geometry ----------------------------------------------------------------

GRackGeometry GRackGeometry::of(const QString &code)
{
    // Offsets are measured from the left edge of the rack. An unknown code keeps the default
    // values, and a negative offset means that the rack has no such position. The boxes in draw()
    // are laid out separately, so a change here needs the same change there.
    GRackGeometry g;
    if (code == QLatin1String("RKB3A")) {
        g.cardSlots = 3; g.cpu = 147.0; g.modemBase = 196.0; g.charger = 343.0;
        g.firstPowerMeter = 441.0; g.powerMeterPositions = 1;
    } else if (code == QLatin1String("RKB5A")) {
        g.cardSlots = 5; g.cpu = 147.0; g.modemBase = 196.0;
        g.firstPowerMeter = 441.0; g.powerMeterPositions = 1;
    } else if (code == QLatin1String("RKB5D")) {
        g.cardSlots = 5; g.cpu = 147.0; g.modemBase = 196.0;
        g.firstPowerMeter = 490.0; g.powerMeterPositions = 4; g.width = 1151.5;
    } else if (code == QLatin1String("RKB0G")) {
        g.cardBase = 73.5; g.firstPowerMeter = 73.5; g.powerMeterPositions = 7; g.width = 1176.0;
    } else if (code == QLatin1String("RKB8")) {
        g.cardSlots = 8; g.cpu = 147.0; g.modemBase = 196.0;
    } else if (code == QLatin1String("RKB16")) {
        // These offsets follow the boxes that draw() lays side by side: 73.5 for the left panel,
        // 73.5 for the power supply and 73.5 for the blank position give 220.5 for the CPU; 49
        // more gives the modem at 269.5, and another 49 the first slot at 318.5.
        g.cardSlots = 16; g.cpu = 220.5; g.cardBase = 318.5; g.modemBase = 269.5;
        g.iedBusBase = 416.5; g.width = 1176.0;
    }
    return g;
}

// --- record fields -------------------------------------------------------------

namespace {

using Rtu = CsRtuDeviceRecord;

// The rack's property keys: its name and model, then the rack parameters.
const GRecordField<Rtu> kRtuFields[] = {
    {"ModelId", &Rtu::ModelId},
    {"Name", &Rtu::Name},
};
// Handles the keys that are not in the field table. The generic record pointer lets the reading
// and the storing helper share it.
const auto rackParameter = [](auto *record, const QString &key) { return record->parameter(key); };

// The AC card kinds, which must keep clear of each other in neighbouring slots.
const QStringList kAc7 = {
    QStringLiteral("AI4"), QStringLiteral("ACI4"), QStringLiteral("ACV4"), QStringLiteral("ACI8"),
    QStringLiteral("ACV8"), QStringLiteral("ACI12"), QStringLiteral("ACV12"),
};
// Kinds that cover at least two slots. The three-slot kinds are listed here too, so a test that
// tells the widths apart has to ask kWidest first.
const QStringList kWide = {QStringLiteral("ACI12"), QStringLiteral("ACV12"), QStringLiteral("ACI8"), QStringLiteral("ACV8")};
const QStringList kWidest = {QStringLiteral("ACI12"), QStringLiteral("ACV12")};

} // namespace

// Joins the second and third part without a dot: "3.1.2" becomes "3.12". Missing parts count as
// empty, so "3" gives "3." and no index runs out of range.
QString rackVersionOf(const QString &projectVersion)
{
    const QStringList parts = projectVersion.split(QLatin1Char('.'));
    return parts.value(0) + QLatin1Char('.') + parts.value(1) + parts.value(2);
}

// --- construction ------------------------------------------------------------

GRtuDevice::GRtuDevice(int deviceId)
    : GDevice(661.5, kHeight)
    , record(new CsRtuDeviceRecord)
{
    // Id 0, or no open query, leaves the record as newly created.
    if (deviceId != 0 && gGlobal && gGlobal->query)
        record->load(deviceId, *gGlobal->query);
    // Has to come after the load, because the geometry is chosen by the code in the record.
    initTables();
}

GRtuDevice::GRtuDevice(const CsRtuModelRecord &model)
    : GDevice(661.5, kHeight)
    , record(new CsRtuDeviceRecord)
{
    copyFromModel(record, model);
    // The rack parameters travel as one encoded text, the reverse of what saveAsModel does.
    record->decodeConfigParam1(model.encodeConfigParam1());
    record->SlotCount = model.SlotCount;
    initTables();
}

GRtuDevice::~GRtuDevice()
{
    // Only the record is deleted here; the devices in the tables are left alone.
    delete record;
}

void GRtuDevice::initTables()
{
    // Appends to the tables, so a second call would double their length. The fixed lengths let the
    // other methods use a slot or position as an index after a range check.
    m_geometry = GRackGeometry::of(record->ConnectionType);
    w = m_geometry.width;
    for (int i = 0; i < kCardSlots; ++i)
        cards.append(nullptr);
    for (int i = 0; i < kIedPositions; ++i)
        ieds.append(nullptr);
    // At least four entries, even on a rack with fewer power meter positions; RKB0G gets seven.
    // The number of usable positions comes from the geometry, not from the length of this table.
    for (int i = 0; i < qMax(4, m_geometry.powerMeterPositions); ++i)
        powerMeters.append(nullptr);
    for (int i = 0; i < kModemEntries; ++i)
        modems.append(nullptr);
}

QString GRtuDevice::subrackCode() const
{
    return record->ConnectionType;
}

int GRtuDevice::slotCount() const
{
    // The subrack code decides; a stored count never reaches past the table.
    return qBound(0, m_geometry.cardSlots, int(kCardSlots));
}

int GRtuDevice::elementId() const
{
    return record->DeviceId;
}

QVariant GRtuDevice::recordField(const QString &key) const
{
    return getRecordField(kRtuFields, record, key, rackParameter);
}

bool GRtuDevice::storeRecordField(const QString &key, const QVariant &value)
{
    return setRecordField(kRtuFields, record, key, value, rackParameter);
}

void GRtuDevice::updateVersionFromProject()
{
    if (gGlobal)
        record->Version = rackVersionOf(gGlobal->projectVersion);
}

void GRtuDevice::setupProperties(GProObject *obj)
{
    // The version is taken over before the base class sets up the properties, so that they start
    // from the open project's version.
    updateVersionFromProject();
    GDevice::setupProperties(obj);
}

const CsCardDeviceRecord *GRtuDevice::cardAt(int slot) const
{
    // Null stands both for a slot outside the table and for an empty slot.
    if (slot < 0 || slot >= cards.size() || !cards.at(slot))
        return nullptr;
    return cards.at(slot)->getRecord();
}

QList<CsIedDeviceRecord *> GRtuDevice::iedRecords() const
{
    // Empty positions give null entries, so the index in the result is still the IED position.
    QList<CsIedDeviceRecord *> records;
    for (GIedDevice *ied : ieds)
        records << (ied ? ied->getRecord() : nullptr);
    return records;
}

bool GRtuDevice::holdsDevices() const
{
    // The tables keep null entries for free positions, so their size says nothing; each entry has
    // to be looked at.
    auto any = [](const auto &list) {
        for (const auto *device : list)
            if (device)
                return true;
        return false;
    };
    return any(cards) || any(ieds) || any(cpus) || any(powerSupplies) || any(chargers)
        || any(powerMeters) || any(modems);
}

// --- drawing -------------------------------------------------------------------

void GRtuDevice::draw(QPainter *p, double offX, double offY)
{
    // The horizontal offset is subtracted but the vertical one is added; callers have to pass them
    // with these signs.
    const int sx = int(x - offX);
    const int sy = int(y + offY);
    const int width = int(w);
    const int height = int(h);
    // QRect built from two points includes both corners, hence the minus one.
    screenRect = QRect(QPoint(sx, sy), QPoint(sx + width - 1, sy + height - 1));
    const QString code = subrackCode();
    const int labelTop = int(sy + 264.6);

    p->save();
    p->setPen(kLineColor);
    p->setBrush(kBodyColor);
    p->drawRect(sx, sy, width, height);
    p->drawRect(sx, sy, 73, height);
    p->setBrush(kBackground);
    p->drawEllipse(int(sx + 9.8), int(sy + 85.75), 26, 19);
    p->drawEllipse(int(sx + 9.8), int(sy + 225.4), 26, 19);
    p->setBrush(kBodyColor);

    // The running edge stays a double and is cut to whole pixels only when drawn. Rounding it at
    // every box would lose the halves of widths such as 73.5 and shift the later boxes away from
    // the geometry's offsets.
    double bx = sx + 73.5;
    auto box = [&](double boxWidth, const QString &label) {
        p->drawRect(int(bx), sy, int(boxWidth), height);
        drawFittedText(p, QRect(int(bx), labelTop, int(boxWidth), 35), Qt::AlignCenter | Qt::TextWordWrap, label);
        bx += boxWidth;
    };
    // RKB0G has neither a power supply nor a CPU box; its power meters start right after the left
    // panel.
    if (code != QLatin1String("RKB0G")) {
        box(73.5, tr("Power Supply Card"));
        if (code == QLatin1String("RKB16"))
            box(73.5, tr("Blank Position"));
        box(49.0, tr("CPU #") + QLatin1Char('1'));
        if (code == QLatin1String("RKB16"))
            box(49.0, tr("MDM #") + QLatin1Char('1'));
    }
    for (int s = 0; s < slotCount(); ++s)
        box(kSlotWidth, tr("I/O #") + QString::number(s + 1));
    if (code == QLatin1String("RKB5D"))
        box(49.0, tr("Blank"));
    else if (code == QLatin1String("RKB3A"))
        box(98.0, tr("CHARGER"));
    if (code == QLatin1String("RKB3A") || code == QLatin1String("RKB5A")) {
        box(kPowerMeterWidth, tr("Power Meter #1"));
    } else if (code == QLatin1String("RKB5D") || code == QLatin1String("RKB0G")) {
        for (int i = 0; i < m_geometry.powerMeterPositions; ++i)
            box(kPowerMeterWidth, tr("Power Meter # ") + QString::number(i + 1));
    }
    p->drawRect(int(bx), sy, 73, height);
    p->setBrush(kBackground);
    p->drawEllipse(int(bx + 36.75), int(sy + 85.75), 26, 19);
    p->drawEllipse(int(bx + 36.75), int(sy + 225.4), 26, 19);
    p->setBrush(kBodyColor);

    // The bus and its position boxes appear once the rack has a CPU or at least one IED.
    bool busUsed = !cpus.isEmpty();
    for (const GIedDevice *ied : std::as_const(ieds))
        busUsed = busUsed || ied;
    if (busUsed) {
        const int bottom = screenRect.bottom();
        const int yb = bottom + 70;
        const bool rkb16 = code == QLatin1String("RKB16");
        // The line leaves the rack at the middle of the CPU box: 220.5 + 24.5 = 245 on RKB16, and
        // 147 + 24.5 = 171.5 on the other racks.
        const int cx = int(sx + (rkb16 ? 245.0 : 171.5));
        const int busX = int(sx + (rkb16 ? 416.5 : 343.0));
        p->drawLine(cx, bottom, cx, yb);
        p->drawLine(cx, yb, busX, yb);
        // 765 is nine steps of 85, the distance from the first drop line to the tenth.
        p->drawLine(busX, yb, busX + 765, yb);
        for (int n = 0; n < kIedPositions; ++n) {
            const int ix = busX + 85 * n;
            p->drawLine(ix, yb, ix, yb + 15);
            // The box reaches 35 to the left of its drop line, the same 35 that iedIndexAt and
            // setIedAt subtract from the bus offset.
            p->drawRect(ix - 35, yb + 15, 70, 40);
            p->drawLine(ix, yb + 15, ix, yb + 55);
            drawFittedText(p, QRect(QPoint(ix + 5, yb + 15), QPoint(ix + 34, yb + 54)),
                           Qt::AlignCenter | Qt::TextWordWrap, tr("IED  #") + QString::number(n + 1));
        }
    }
    p->restore();
}

// --- menu ----------------------------------------------------------------------

void GRtuDevice::buildContextMenu(QMenu *menu)
{
    // The numbers are the ids that menuActivated switches on; they are not in the order of the
    // menu.
    addMenuEntry(menu, 2, QStringLiteral("./images/system/delete.png"), tr("Delete Device"));
    addMenuEntry(menu, 3, QStringLiteral("./images/system/print.png"), tr("Print Structure"));
    menu->addSeparator();
    addMenuEntry(menu, 1, QStringLiteral("./images/system/save.png"), tr("Save As Model"));
    menu->addSeparator();
    addMenuEntry(menu, 4, QStringLiteral("./images/system/search.png"), tr("Find Model"));
}

void GRtuDevice::menuActivated(int id)
{
    switch (id) {
    case 1:
        saveAsModel();
        break;
    case 2:
        // A rack that still holds a device is not deleted; the user gets a message and has to
        // empty it first.
        if (holdsDevices()) {
            GMessageBox box(GMessageBox::Information, tr("Warning"), tr("You Should Remove Cards then Remove Subrack!"));
            box.addButton(tr("Ok"), GMessageBox::AcceptRole);
            box.exec();
            break;
        }
        confirmAndDelete(tr("Are you sure you want to remove the device?"));
        break;
    case 4:
        findModel();
        break;
    default:   // 3, "Print Structure", prints nothing
        break;
    }
}

void GRtuDevice::saveAsModel()
{
    // The model is a local record and the content only points at it, so the pointer is good only
    // until this method returns.
    CsRtuModelRecord model;
    copyToModel(&model, *record);
    model.ConnectionType = record->ConnectionType;
    model.decodeConfigParam1(record->encodeConfigParam1());
    GModelContent content;
    content.elementId = record->DeviceId;
    content.rtu = &model;
    // The model id of the record is handed over by address, so the finishing step can change it in
    // place.
    finishSaveAsModel(GDiagramServices::instance()->saveAsModel(content), &record->ModelId);
}

void GRtuDevice::findModel()
{
    GDiagramServices::instance()->findModel(record->ModelId, record->DeviceId, record->ManuId);
}

// --- lookups ---------------------------------------------------------------------

bool GRtuDevice::isAc7Kind(const QString &kind)
{
    return kAc7.contains(kind);
}

int GRtuDevice::slotSpan(const QString &kind)
{
    // The order matters: the three-slot kinds are also in kWide and would otherwise count as two
    // slots.
    if (kWidest.contains(kind))
        return 3;
    if (kWide.contains(kind))
        return 2;
    return 1;
}

namespace {

// A position on the drawing as a whole number of pitches (rounded down); a
// point far off the rack (or not a number) gives a position no rack has.
int pitchIndex(double offset, double pitch)
{
    // The range test is written as a negation so that "not a number", which fails every
    // comparison, is caught too. Converting such a value or a huge one to int would be undefined.
    const double q = std::floor(offset / pitch);
    if (!(q > -1000.0 && q < 1000.0))
        return -1000;
    return int(q);
}

// The slot rule of the card and modem positions: the quotient cut towards
// zero, one less left of the first slot.
int slotIndex(double offset, double pitch)
{
    // Cutting towards zero alone would put points just left of the first slot into slot 0. With a
    // pitch of 50, offset -10 is cut to 0 and becomes -1, while offset 10 stays 0. An offset of
    // exactly -50 gives -2.
    const double q = std::trunc(offset / pitch);
    if (!(q > -1000.0 && q < 1000.0))
        return -1000;
    return offset < 0 ? int(q) - 1 : int(q);
}

} // namespace

int GRtuDevice::slotAt(double px, double) const
{
    // The result may be negative or past the last slot, so callers check it before they use it as
    // an index. On RKB16, -1 is the modem position.
    return slotIndex(px - base(m_geometry.cardBase), kSlotWidth);
}

bool GRtuDevice::isInCardArea(double px, double py) const
{
    // The upper and lower edges are outside the area, while the left edge belongs to slot 0.
    const int left = base(m_geometry.cardBase);
    const double right = left + slotCount() * kSlotWidth;
    // The right edge belongs to no slot.
    return left <= px && px < right && y < py && py < y + kHeight;
}

bool GRtuDevice::isCardSlotFree(double px, double py) const
{
    // A slot is shared by cards and modems, so both tables must be empty there. The range is
    // tested first because it guards the two lookups.
    const int s = slotAt(px, py);
    return s >= 0 && s < slotCount() && !cards.at(s) && !modems.at(s + 1);
}

bool GRtuDevice::fitsRack(int slot, const QString &kind) const
{
    // Written so that no stored slot, however large, overflows.
    return slot >= 0 && slot < slotCount() && slotSpan(kind) <= slotCount() - slot;
}

bool GRtuDevice::cardOfKindAt(int slot, const QStringList &kinds, const GCardDevice *except) const
{
    // Slots outside the table count as empty, so callers may ask for neighbours past either end.
    // The card given as exception is ignored, so that a card being moved does not block itself.
    if (slot < 0 || slot >= cards.size())
        return false;
    const GCardDevice *card = cards.at(slot);
    return card && card != except && kinds.contains(card->cardType());
}

bool GRtuDevice::canPlaceCardAt(double px, double py, const QString &kind) const
{
    // Judges the width and the AC neighbours only; whether the slot itself is taken is left to
    // isCardSlotFree and setCardAt.
    const int s = slotAt(px, py);
    if (!fitsRack(s, kind))
        return false;
    if (kWidest.contains(kind)) {
        // Slot 13 is the last start for three slots (13, 14, 15) in a rack of 16. Slot 0 is
        // refused for the wide kinds.
        if (s > 13 || s == 0)
            return false;
        if (cardOfKindAt(s + 1, kAc7, nullptr) || cardOfKindAt(s + 2, kAc7, nullptr))
            return false;
    } else if (kWide.contains(kind)) {
        if (s > 14 || s == 0)
            return false;
        if (cardOfKindAt(s + 1, kAc7, nullptr))
            return false;
    }
    // Looks for a wide card on the left that reaches into this slot. An ACI12 in slot 2 covers 2
    // to 4: slot 3 is refused by this test, slot 4 by the next one.
    if (s > 0 && cardOfKindAt(s - 1, kWide, nullptr))
        return false;
    if (s > 1 && cardOfKindAt(s - 2, kWidest, nullptr))
        return false;
    return true;
}

bool GRtuDevice::canMoveCardTo(double px, double py, const QString &kind, GCardDevice *card) const
{
    // With no card there is nothing to check against, so the move is allowed.
    if (!card)
        return true;
    const int s = slotAt(px, py);
    if (!fitsRack(s, kind))
        return false;
    // Less than three slots apart, two exchanged cards could still overlap, as the widest card
    // covers three.
    const bool close = std::abs(card->slot() - s) < 3;
    if (kWidest.contains(kind)) {
        if (s > 13 || s == 0)
            return false;
        // An AC card in the target slot is tolerated only from further away, since it would be
        // exchanged into the old slot nearby.
        if (cardOfKindAt(s, kAc7, card) && close)
            return false;
        if (cardOfKindAt(s + 1, kAc7, card) || cardOfKindAt(s + 2, kAc7, card))
            return false;
    } else if (kWide.contains(kind)) {
        if (s > 14 || s == 0)
            return false;
        if (cardOfKindAt(s, kAc7, card) && close)
            return false;
        if (cardOfKindAt(s + 1, kAc7, card))
            return false;
    }
    if (s > 0 && cardOfKindAt(s - 1, kWide, card))
        return false;
    if (s > 1 && cardOfKindAt(s - 2, kWidest, card))
        return false;
    // Applies to narrow cards too. If an AI4 goes from slot 1 to slot 2, where an ACI8 stands, the
    // ACI8 would move to slot 1 and cover 1 and 2, on top of the AI4.
    if (cardOfKindAt(s, kWide, card) && close)
        return false;
    return true;
}

int GRtuDevice::iedIndexAt(double px, double) const
{
    // Measured from the left edge of the first position's box. The gap to the right of a box
    // belongs to that box, and the result can lie outside the table.
    const int first = int(x + m_geometry.iedBusBase - 35.0);
    return pitchIndex(px - first, kIedPitch);
}

bool GRtuDevice::isInIedArea(double px, double py) const
{
    // There is no right limit here; iedIndexAt with a range check tells whether a position exists.
    return x < px && y + kHeight < py && py < y + 1018.5;
}

bool GRtuDevice::isIedSlotFree(double px, double py) const
{
    const int i = iedIndexAt(px, py);
    return i >= 0 && i < kIedPositions && !ieds.at(i);
}

int GRtuDevice::firstFreeIedIndex() const
{
    for (int i = 0; i < kIedPositions; ++i)
        if (!ieds.at(i))
            return i;
    return -1;
}

bool GRtuDevice::isCpuPosition(double px, double) const
{
    // A rack without a CPU position refuses every point.
    if (m_geometry.cpu < 0)
        return false;
    const int n = pitchIndex(px - base(m_geometry.cpu), kSlotWidth) + 1;
    // Positions count from 1 here. RKB16 also accepts the position to the right of the CPU box.
    return n == 1 || (subrackCode() == QLatin1String("RKB16") && n == 2);
}

bool GRtuDevice::isPsPosition(double px, double py) const
{
    const int b = base(73.5);
    // On RKB16 the blank position next to the power supply counts as well: 147 is twice 73.5.
    const double span = subrackCode() == QLatin1String("RKB16") ? 147.0 : 73.5;
    return b <= px && px <= b + span && y <= py && py <= y + kHeight;
}

bool GRtuDevice::isChargerPosition(double px, double py) const
{
    if (m_geometry.charger < 0)
        return false;
    const int b = base(m_geometry.charger);
    return b <= px && px <= b + 98.0 && y <= py && py <= y + kHeight;
}

bool GRtuDevice::canPlaceModemAt(double px, double py) const
{
    const int s = slotAt(px, py);
    if (s >= 0)
        return s < slotCount() && !cards.at(s) && !modems.at(s + 1);
    // Left of the first slot only the modem entry is looked at; setModemAt decides by the subrack
    // code whether the rack has this position.
    if (s == -1)
        return !modems.at(0);
    return false;
}

bool GRtuDevice::isModemPosition(double px, double) const
{
    if (m_geometry.modemBase < 0)
        return false;
    const int n = slotIndex(px - base(m_geometry.modemBase), kSlotWidth) + 1;
    const int last = subrackCode() == QLatin1String("RKB16") ? 16 : slotCount();
    return n >= 1 && n <= last;
}

int GRtuDevice::pmPositionAt(double px, double py) const
{
    // Answers with three kinds of value: 0 and up is a position inside the rack, -10000 a free
    // position on the IED bus of a rack with a CPU, and -1 neither. setPowerMeterAt treats every
    // negative value as outside the rack.
    if (m_geometry.firstPowerMeter >= 0 && m_geometry.powerMeterPositions > 0
        && y <= py && py <= y + kHeight) {
        const int r = pitchIndex(px - base(m_geometry.firstPowerMeter), kPowerMeterWidth);
        if (r >= 0 && r < m_geometry.powerMeterPositions)
            return r;
    }
    if (!cpus.isEmpty() && isIedSlotFree(px, py))
        return -10000;
    return -1;
}

bool GRtuDevice::isPmPositionFree(double px, double py) const
{
    const int r = pmPositionAt(px, py);
    return r >= 0 && r < powerMeters.size() && !powerMeters.at(r);
}

// --- placement -------------------------------------------------------------------

bool GRtuDevice::setCardAt(GCardDevice *card, int slot)
{
    // fitsRack comes first because it guards the table lookups. AC neighbours are not checked
    // here, and an entry the card already has elsewhere is not cleared; both are up to the caller.
    if (!card || !fitsRack(slot, card->cardType()) || cards.at(slot) || modems.at(slot + 1))
        return false;
    // The slot is kept in three places that must agree: the record, the table and the card's
    // coordinates.
    card->getRecord()->ConfigParam1 = slot;
    cards[slot] = card;
    card->x = base(m_geometry.cardBase) + slot * kSlotWidth;
    card->y = y;
    return true;
}

bool GRtuDevice::setCardAtPoint(double px, double py, GCardDevice *card)
{
    return setCardAt(card, slotAt(px, py));
}

bool GRtuDevice::setModemAt(GModemDevice *modem, int slot)
{
    // Slot -1 is the modem position of a RKB16 rack, left of the first slot.
    const int lowest = subrackCode() == QLatin1String("RKB16") ? -1 : 0;
    // Slot -1 has a modem entry but no card entry, hence the extra test before the card table is
    // read.
    if (!modem || slot < lowest || slot >= slotCount() || modems.at(slot + 1) || (slot >= 0 && cards.at(slot)))
        return false;
    modem->getRecord()->ConfigParam1 = slot;
    modems[slot + 1] = modem;
    modem->x = base(m_geometry.cardBase) + slot * kSlotWidth;
    modem->y = y;
    return true;
}

bool GRtuDevice::setModemAtPoint(double px, double py, GModemDevice *modem)
{
    return setModemAt(modem, slotAt(px, py));
}

bool GRtuDevice::setIedAt(GIedDevice *ied, int index)
{
    // A taken position is refused, never overwritten.
    if (!ied || index < 0 || index >= kIedPositions || ieds.at(index))
        return false;
    ieds[index] = ied;
    ied->x = index * kIedPitch + int(x + m_geometry.iedBusBase - 35.0);
    ied->y = y + 403.5;
    ied->getRecord()->IedIndex = index;
    return true;
}

bool GRtuDevice::setIedAtPoint(double px, double py, GIedDevice *ied)
{
    return setIedAt(ied, iedIndexAt(px, py));
}

void GRtuDevice::addCpu(GCpuDevice *cpu)
{
    if (!cpu)
        return;
    // The newest CPU comes first in the list.
    cpus.prepend(cpu);
    if (m_geometry.cpu >= 0) {
        cpu->x = base(m_geometry.cpu);
        cpu->y = y;
    }
    // The ports and sockets are placed last, when the card already has its coordinates.
    if (cpu->comPort)
        cpu->comPort->placeAtCpu();
    if (cpu->lanPort)
        cpu->lanPort->placeAtCpu();
    for (GSocket *socket : std::as_const(cpu->sockets))
        socket->placeAtCpu();
}

void GRtuDevice::addPowerSupply(GPSDevice *ps)
{
    if (!ps)
        return;
    powerSupplies.prepend(ps);
    ps->x = x + 73.5;
    ps->y = y;
}

void GRtuDevice::addCharger(GChargerDevice *charger)
{
    if (!charger)
        return;
    chargers.prepend(charger);
    // The same offset as the charger position of RKB3A; the subrack code is not checked here.
    charger->x = x + 343.0;
    charger->y = y;
}

bool GRtuDevice::setPowerMeterAt(int iedIndex, int pmPosition, GPMDevice *pm)
{
    if (!pm)
        return false;
    // Except on RKB0G, a meter inside the rack also takes a position on the IED bus, so it stands
    // in two tables at once.
    const bool takesIedPosition = subrackCode() != QLatin1String("RKB0G");
    const bool iedFree = iedIndex >= 0 && iedIndex < kIedPositions && !ieds.at(iedIndex);
    // A negative position means a meter outside the rack: it stands on the bus only, and the
    // negative value itself is stored as its index.
    if (pmPosition < 0) {
        if (!iedFree)
            return false;
        pm->isExternal = true;
        setIedAt(pm, iedIndex);
        pm->getRecord()->PmIndex = pmPosition;
        return true;
    }
    if (m_geometry.firstPowerMeter < 0 || pmPosition >= m_geometry.powerMeterPositions
        || pmPosition >= powerMeters.size() || powerMeters.at(pmPosition))
        return false;
    // The bus position is checked before anything is written, so a refusal leaves both tables as
    // they were.
    if (takesIedPosition) {
        if (!iedFree)
            return false;
        setIedAt(pm, iedIndex);
    } else {
        pm->isRackOnly = true;
    }
    powerMeters[pmPosition] = pm;
    // A meter has two places: x and y on the IED bus, rackX and rackY inside the rack.
    pm->rackX = pmPosition * kPowerMeterWidth + base(m_geometry.firstPowerMeter);
    pm->rackY = y;
    pm->getRecord()->PmIndex = pmPosition;
    return true;
}

bool GRtuDevice::setPowerMeterAtPoint(double px, double py, GPMDevice *pm)
{
    if (!pm)
        return false;
    // An external meter goes to the bus position under the point, one inside the rack to the first
    // free one. If the bus is full the index is -1, which is refused except inside RKB0G, where no
    // bus position is needed.
    const int iedIndex = pm->isExternal ? iedIndexAt(px, py) : firstFreeIedIndex();
    return setPowerMeterAt(iedIndex, pmPositionAt(px, py), pm);
}

// Takes the device out of the rack without deleting it. All tables are searched, as a power meter
// can stand both among the IEDs and among the power meters.
void GRtuDevice::detach(GMeta *device)
{
    // Emptied table entries stay in place, so that every table keeps its
    // length; the lists of CPU cards, power supplies and chargers shrink.
    auto empty = [device](auto &list) {
        for (auto &entry : list)
            if (static_cast<GMeta *>(entry) == device)
                entry = nullptr;
    };
    auto drop = [device](auto &list) {
        list.removeIf([device](const auto *entry) { return static_cast<const GMeta *>(entry) == device; });
    };
    empty(cards);
    empty(ieds);
    empty(powerMeters);
    empty(modems);
    drop(cpus);
    drop(powerSupplies);
    drop(chargers);
}

// --- moves ------------------------------------------------------------------------

namespace {

// Removes the marks that moveSlotReferences leaves on renumbered references.
void clearMoveMarks()
{
    if (!gGlobal || !gGlobal->currentProject)
        return;
    const CsProjectRecord &project = *gGlobal->currentProject;
    // Takes every "j" out of the reference, not just one at the end.
    auto strip = [](const auto &list) {
        for (auto *point : list)
            point->ProvPoint.remove(QLatin1Char('j'));
    };
    strip(project.freeAiPoints);
    strip(project.freeDiPoints);
    strip(project.freeAoPoints);
    strip(project.freeDoPoints);
    strip(project.freeAccPoints);
}

} // namespace

bool GRtuDevice::moveItemTo(GMeta *item, double px, double py, int typeId)
{
    // The casts rely on the type id, so it has to match the real class of the item. Other types
    // cannot be moved this way.
    if (typeId == CardType)
        return moveCard(static_cast<GCardDevice *>(item), px, py);
    if (typeId == ModemType)
        return moveModem(static_cast<GModemDevice *>(item), px, py);
    return false;
}

bool GRtuDevice::moveCard(GCardDevice *card, double px, double py)
{
    if (!card || !isInCardArea(px, py))
        return false;
    // A card that is not in this rack gives -1 and is refused below.
    const int from = cards.indexOf(card);
    const int to = slotAt(px, py);
    if (from < 0 || from == to || to < 0 || to >= slotCount())
        return false;
    const QString kind = card->cardType();
    if (isAc7Kind(kind) && !canMoveCardTo(px, py, kind, card))
        return false;
    if (!fitsRack(to, kind))
        return false;

    // If the target is taken, either a card or a modem stands there, and it will change places
    // with the moved card.
    GCardDevice *occupant = isCardSlotFree(px, py) ? nullptr : cards.at(to);
    GModemDevice *blockingModem = (!isCardSlotFree(px, py) && !occupant) ? modems.at(to + 1) : nullptr;
    // The occupant goes to the card's old slot: it must fit there, and an AC
    // card must keep clear of its neighbours there.
    if (occupant) {
        if (!fitsRack(from, occupant->cardType()))
            return false;
        // The moved card's own x gives its old slot, so the same rule is applied in the opposite
        // direction.
        if (isAc7Kind(occupant->cardType())
            && !canMoveCardTo(card->x, py, occupant->cardType(), occupant))
            return false;
    }

    // From here on nothing may be refused any more, since data and references change. Both cards
    // hand over their data and get their references renumbered before either takes its data back.
    const QString cardData = card->takeSlotData();
    card->moveSlotReferences(to);
    QString occupantData;
    if (occupant) {
        occupantData = occupant->takeSlotData();
        occupant->moveSlotReferences(from);
    }
    card->putSlotData(cardData);
    card->changed = true;
    if (occupant) {
        occupant->putSlotData(occupantData);
        occupant->changed = true;
    }
    // Only now, with both cards renumbered, are the marks no longer needed.
    clearMoveMarks();

    // Both entries are emptied first because setCardAt refuses a taken slot. In an exchange of
    // slots 2 and 5, neither card could be placed while the other still held its entry.
    cards[from] = nullptr;
    cards[to] = nullptr;
    if (occupant)
        setCardAt(occupant, from);
    // The modem must leave before the card is placed, because setCardAt also refuses a slot with a
    // modem.
    if (blockingModem) {
        modems[to + 1] = nullptr;
        setModemAt(blockingModem, from);
        blockingModem->changed = true;
    }
    setCardAt(card, to);
    return true;
}

bool GRtuDevice::moveModem(GModemDevice *modem, double px, double py)
{
    if (!modem || (!isInCardArea(px, py) && !isModemPosition(px, py)))
        return false;
    // Table entries are one ahead of slots: entry 0 is slot -1, and a modem that is not in the
    // table gives -2, which is refused below.
    const int from = modems.indexOf(modem) - 1;
    const int to = slotAt(px, py);
    const int lowest = subrackCode() == QLatin1String("RKB16") ? -1 : 0;
    if (from < -1 || from == to || to < lowest || to >= slotCount())
        return false;
    GCardDevice *card = to >= 0 ? cards.at(to) : nullptr;
    GModemDevice *other = modems.at(to + 1);

    // The target is empty, so the modem just moves there.
    if (!card && !other) {
        modems[from + 1] = nullptr;
        setModemAt(modem, to);
        modem->changed = true;
        return true;
    }
    // Another modem stands there: the two change places, provided the old position is one this
    // rack allows.
    if (!card) {
        if (from < lowest)
            return false;
        modems[from + 1] = nullptr;
        modems[to + 1] = nullptr;
        setModemAt(other, from);
        setModemAt(modem, to);
        other->changed = true;
        modem->changed = true;
        return true;
    }
    // A card stands there: it takes the modem's slot, which must be a card
    // slot that the card fits.
    if (from < 0 || !fitsRack(from, card->cardType()))
        return false;
    // The modem's x stands for the slot the card would get, so the card is checked as if it were
    // moved there.
    if (isAc7Kind(card->cardType()) && !canMoveCardTo(modem->x, py, card->cardType(), card))
        return false;
    const QString data = card->takeSlotData();
    card->moveSlotReferences(from);
    card->putSlotData(data);
    card->changed = true;
    clearMoveMarks();
    // Card and modem leave their entries before either is placed, since each setter looks at both
    // tables.
    cards[to] = nullptr;
    modems[from + 1] = nullptr;
    setCardAt(card, from);
    setModemAt(modem, to);
    modem->changed = true;
    return true;
}
