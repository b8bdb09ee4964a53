/*
 * Puts the common work of three rack devices into one base class and leaves to the subclasses what
 * differs: the record type, the texts, the definition section and the type code. Each kind can be
 * made from a device id or from a library model, and only the modem keeps the slot it is given.
 * The base sees the record through a base pointer, while getRecord returns it in its concrete
 * type.
 */
#pragma once

#include "gdevice.h"

struct CsAccessoryDeviceRecord;
struct CsAccessoryModelRecord;
struct CsChargerDeviceRecord;
struct CsModemDeviceRecord;
struct CsPSDeviceRecord;

// The plain rack devices: power supply, charger and modem. No points, no
// configuration dialog; the modem stands in a card slot (or, on a RKB16 rack,
// in the modem position left of the first slot, slot -1).
class GAccessoryDevice : public GDevice
{
    Q_OBJECT

public:
    void draw(QPainter *p, double offX, double offY) override;
    void buildContextMenu(QMenu *menu) override;
    void menuActivated(int id) override;

    void saveAsModel() override;
    void findModel() override;

    // For code that treats the three kinds alike; the device keeps ownership.
    CsAccessoryDeviceRecord *accessoryRecord() const { return m_record; }

protected:
    GAccessoryDevice(CsAccessoryDeviceRecord *record, double width, double height);
    // Protected, so a device cannot be deleted from outside through a GAccessoryDevice pointer; a
    // pointer to the concrete kind or to GMeta works.
    ~GAccessoryDevice() override;
    QVariant recordField(const QString &key) const override;
    bool storeRecordField(const QString &key, const QVariant &value) override;
    int elementId() const override;
    virtual QString caption() const = 0;
    virtual QString deleteQuestion() const = 0;

    // Allocated by the subclass constructor and deleted by the subclass destructor, so a new
    // subclass has to do both.
    CsAccessoryDeviceRecord *m_record;
};

class GPSDevice : public GAccessoryDevice
{
    Q_OBJECT

public:
    explicit GPSDevice(int deviceId);
    GPSDevice(const CsAccessoryModelRecord &model, int slot);
    ~GPSDevice() override;

    CsPSDeviceRecord *getRecord() const;
    QString tipTitle() override { return tr("Rtu"); }
    int typeId() override { return PowerSupplyType; }
    // The clone is a new device with a fresh record, not a copy of this one's values.
    GMeta *clone() override { return new GPSDevice(0); }

protected:
    QString definitionSection() const override { return QStringLiteral("csPSDevice"); }
    QString caption() const override;
    QString deleteQuestion() const override;
};

class GChargerDevice : public GAccessoryDevice
{
    Q_OBJECT

public:
    explicit GChargerDevice(int deviceId);
    GChargerDevice(const CsAccessoryModelRecord &model, int slot);
    ~GChargerDevice() override;

    CsChargerDeviceRecord *getRecord() const;
    QString tipText() override { return QStringLiteral("This is a Charger Device"); }
    QString tipTitle() override { return tr("Information"); }
    int typeId() override { return ChargerType; }
    GMeta *clone() override { return new GChargerDevice(0); }

protected:
    QString definitionSection() const override { return QStringLiteral("csCHDevice"); }
    QString caption() const override;
    QString deleteQuestion() const override;
};

class GModemDevice : public GAccessoryDevice
{
    Q_OBJECT

public:
    explicit GModemDevice(int deviceId);
    GModemDevice(const CsAccessoryModelRecord &model, int slot);
    ~GModemDevice() override;

    CsModemDeviceRecord *getRecord() const;
    // Counted from 0; -1 is the modem position.
    int slot() const;
    QString tipTitle() override { return tr("Rtu"); }
    int typeId() override { return ModemType; }
    GMeta *clone() override { return new GModemDevice(0); }

protected:
    QString definitionSection() const override { return QStringLiteral("csModemDevice"); }
    QString caption() const override;
    QString deleteQuestion() const override;
};
