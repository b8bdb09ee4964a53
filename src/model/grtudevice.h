#pragma once

#include "csrackrecord.h"
#include "gchanneltext.h"
#include "gdevice.h"

#include <QList>

class GCardDevice;
class GChargerDevice;
class GCpuDevice;
class GIedDevice;
class GModemDevice;
class GPMDevice;
class GPSDevice;
struct CsIedDeviceRecord;
struct CsRtuDeviceRecord;
struct CsRtuModelRecord;

// Where things stand on a subrack model, as offsets from the rack's left edge
// (a negative offset: the model has no such position).
struct GRackGeometry
{
    int cardSlots = 0;
    double powerSupply = 73.5;
    double cpu = -1;
    double cardBase = 196.0;
    double modemBase = -1;
    double charger = -1;
    double firstPowerMeter = -1;
    int powerMeterPositions = 0;
    double iedBusBase = 343.0;
    double width = 661.5;

    // The geometry of a subrack code; an unknown code has no slots and no
    // positions.
    static GRackGeometry of(const QString &subrackCode);
};

// The RTU rack of a project: the first item of every diagram, drawn as the
// picture of its subrack with the IED bus below it. It owns its record and
// keeps the position tables of the devices placed on it: the card slots, the
// IED row, the CPU cards, power supplies and chargers, the power-meter
// positions and the modem positions. The placement operations check every
// slot and position against the subrack model and refuse what does not fit.
class GRtuDevice : public GDevice, public GRackPlaces
{
    Q_OBJECT

public:
    static constexpr int kCardSlots = CsRackPlaces::kCardSlots;
    static constexpr int kIedPositions = CsRackPlaces::kIedPositions;
    static constexpr int kModemEntries = 17;
    static constexpr double kSlotWidth = 49.0;
    static constexpr double kPowerMeterWidth = 147.0;
    static constexpr double kIedPitch = 85.0;
    static constexpr double kHeight = 318.5;

    // A rack loaded from its CsDevice row (none for 0).
    explicit GRtuDevice(int deviceId);
    // A new rack made from a subrack model of the library.
    explicit GRtuDevice(const CsRtuModelRecord &model);
    ~GRtuDevice() override;

    CsRtuDeviceRecord *getRecord() const { return record; }
    QString subrackCode() const;
    int slotCount() const;
    const GRackGeometry &geometry() const { return m_geometry; }

    // --- GMeta ---
    void draw(QPainter *p, double offX, double offY) override;
    void drawHighlight(QPainter *p) override { drawSelection(p); }
    void drawFrame(QPainter *, double, double) override {}
    QString tipTitle() override { return tr("Device"); }
    void buildContextMenu(QMenu *menu) override;
    void menuActivated(int id) override;
    void saveAsModel() override;
    void findModel() override;
    void setupProperties(GProObject *obj) override;
    int typeId() override { return RtuType; }
    GMeta *clone() override { return new GRtuDevice(0); }

    // Whether any device stands on the rack (the rack cannot be removed then).
    bool holdsDevices() const;

    // --- placement (the callers check first; each refuses a slot or position
    // outside the subrack model or already taken, and then answers false) ---
    bool setCardAt(GCardDevice *card, int slot);
    bool setCardAtPoint(double x, double y, GCardDevice *card);
    bool setModemAt(GModemDevice *modem, int slot);
    bool setModemAtPoint(double x, double y, GModemDevice *modem);
    bool setIedAt(GIedDevice *ied, int index);
    bool setIedAtPoint(double x, double y, GIedDevice *ied);
    void addCpu(GCpuDevice *cpu);
    void addPowerSupply(GPSDevice *ps);
    void addCharger(GChargerDevice *charger);
    bool setPowerMeterAt(int iedIndex, int pmPosition, GPMDevice *pm);
    bool setPowerMeterAtPoint(double x, double y, GPMDevice *pm);
    // Takes a device off every table of the rack.
    void detach(GMeta *device);

    // --- lookups and tests, in diagram coordinates ---
    int slotAt(double x, double y) const;
    bool isInCardArea(double x, double y) const;
    bool isCardSlotFree(double x, double y) const;
    bool canPlaceCardAt(double x, double y, const QString &kind) const;
    bool canMoveCardTo(double x, double y, const QString &kind, GCardDevice *card) const;
    int iedIndexAt(double x, double y) const;
    bool isInIedArea(double x, double y) const;
    bool isIedSlotFree(double x, double y) const;
    int firstFreeIedIndex() const;
    bool hasFreeIedPosition() const { return firstFreeIedIndex() != -1; }
    bool isCpuPosition(double x, double y) const;
    bool noCpu(double, double) const { return cpus.isEmpty(); }
    bool isPsPosition(double x, double y) const;
    bool hasPowerSupply() const { return !powerSupplies.isEmpty(); }
    bool hasCharger() const { return !chargers.isEmpty(); }
    bool isChargerPosition(double x, double y) const;
    bool canPlaceModemAt(double x, double y) const;
    bool isModemPosition(double x, double y) const;
    // The power-meter position under the point; -10000 when the point is a
    // free IED position and the rack has a CPU card (an external meter); -1
    // otherwise.
    int pmPositionAt(double x, double y) const;
    bool isPmPosition(double x, double y) const { return pmPositionAt(x, y) >= 0; }
    bool isPmPositionFree(double x, double y) const;
    // Moves a card (type id 6) or modem (13) to the slot under the point,
    // trading places with what stands there when the rules allow. True when
    // the rack changed; a refused move or a move onto the same slot changes
    // nothing and answers false.
    bool moveItemTo(GMeta *item, double x, double y, int typeId);

    // --- GRackPlaces (channel texts of the project points) ---
    const CsCardDeviceRecord *cardAt(int slot) const override;
    // The records of the IED places in order, null for an empty place: the
    // IEDs that a point's source reference "XiY" names.
    QList<CsIedDeviceRecord *> iedRecords() const;

    // Whether a card kind is one of the kinds that take their channels from
    // the AI points (these may not overlap one another).
    static bool isAc7Kind(const QString &kind);
    // Slots a card of the kind covers: 3 for ACI12 and ACV12, 2 for ACI8 and
    // ACV8, else 1.
    static int slotSpan(const QString &kind);

    QList<GCardDevice *> cards;
    QList<GIedDevice *> ieds;
    QList<GCpuDevice *> cpus;
    QList<GPSDevice *> powerSupplies;
    QList<GChargerDevice *> chargers;
    QList<GPMDevice *> powerMeters;
    QList<GModemDevice *> modems;
    CsRtuDeviceRecord *record;

protected:
    QVariant recordField(const QString &key) const override;
    bool storeRecordField(const QString &key, const QVariant &value) override;
    QString definitionSection() const override { return QStringLiteral("csRtuDevice"); }
    int elementId() const override;

private:
    void initTables();
    int base(double offset) const { return int(x + offset); }
    // Slot s (0 .. slots - 1) that a card of the kind may take when its own
    // span fits into the rack.
    bool fitsRack(int slot, const QString &kind) const;
    bool cardOfKindAt(int slot, const QStringList &kinds, const GCardDevice *except) const;
    bool moveCard(GCardDevice *card, double x, double y);
    bool moveModem(GModemDevice *modem, double x, double y);
    void updateVersionFromProject();

    GRackGeometry m_geometry;
};

// The rack's Version from a project version "a.b.c": "a.bc".
QString rackVersionOf(const QString &projectVersion);
