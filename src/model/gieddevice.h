#pragma once

#include "gdevice.h"

#include <QList>

class CsPoint;
struct CsIedDeviceRecord;
struct CsIedModelRecord;

// An IED on the RTU's serial line, a small box in the row of IEDs below the
// rack. It owns its record with its AI, DI, DO and ACC points and its setup
// rows.
class GIedDevice : public GDevice
{
    Q_OBJECT

public:
    // Kind codes of copyModelPoints.
    enum PointKindCode { AiCode = 1024, DiCode = 1025, AoCode = 1026, DoCode = 1027, AccCode = 1028, SetupCode = 1038 };

    // A device loaded with its points from its CsDevice row (none for 0).
    explicit GIedDevice(int deviceId);
    // A new device made from an IED model, with the model's points.
    explicit GIedDevice(const CsIedModelRecord &model);
    ~GIedDevice() override;

    // The record's Id; -1 without a record.
    int deviceId() const;
    CsIedDeviceRecord *getRecord() const { return record; }
    // Appends a device point of the kind made from each model point.
    static void copyModelPoints(QList<CsPoint *> *target, const QList<CsPoint *> &source, int kindCode);

    void draw(QPainter *p, double offX, double offY) override;
    QString tipTitle() override { return tr("Ied Device"); }
    void buildContextMenu(QMenu *menu) override;
    void menuActivated(int id) override;
    int typeId() override { return IedType; }
    GMeta *clone() override { return new GIedDevice(0); }
    void openConfigDialog() override;

    void saveAsModel() override;
    void findModel() override;

    CsIedDeviceRecord *record;

protected:
    GIedDevice(int deviceId, double width, double height);
    explicit GIedDevice(const CsIedModelRecord &model, double width, double height);
    QVariant recordField(const QString &key) const override;
    bool storeRecordField(const QString &key, const QVariant &value) override;
    QString definitionSection() const override { return QStringLiteral("csIedDevice"); }
    int elementId() const override;
    virtual bool isPowerMeter() const { return false; }

private:
    void initFromModel(const CsIedModelRecord &model);
};

// A power meter: shown in a meter position of the rack (rackX, rackY, the
// size of three card slots) and as a box in the row of IEDs (x, y). An
// external meter has no rack form; a meter of a RKB0G rack has no box.
class GPMDevice : public GIedDevice
{
    Q_OBJECT

public:
    explicit GPMDevice(int deviceId);
    explicit GPMDevice(const CsIedModelRecord &model);

    bool hitTest(double x, double y, double tolerance) override;
    void draw(QPainter *p, double offX, double offY) override;
    void drawSelection(QPainter *p) override;
    QString tipTitle() override { return tr("Power Meter Device"); }
    void buildContextMenu(QMenu *menu) override;
    void menuActivated(int id) override;
    int typeId() override { return PowerMeterType; }
    GMeta *clone() override { return new GPMDevice(0); }

    double rackX = 0.0;
    double rackY = 0.0;
    bool isExternal = false;
    bool isRackOnly = false;
    QRect rackScreenRect;
    QRect boxScreenRect;

protected:
    QString excludePattern() const override;
    bool isPowerMeter() const override { return true; }
};
