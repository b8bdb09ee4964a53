#pragma once

#include "gdevice.h"

#include <QList>

class GComPort;
class GGraph;
class GLanPort;
class GSocket;
struct CsCpuDeviceRecord;
struct CsCpuModelRecord;

// The RTU's CPU card. Its record carries the communication settings of the
// whole RTU; category "4" is the DNP3 card, any other the IEC 60870-5-101/104
// card. Below the rack it shows its serial line, its LAN port and the four
// sockets of the LAN port, separate diagram items that the card owns.
class GCpuDevice : public GDevice
{
    Q_OBJECT

public:
    // A card loaded from its CsDevice row (none for 0). With a diagram, the
    // ports and sockets of its connection type are created and appended to
    // the diagram's items; without one (a card built only to read its record)
    // the card has none.
    explicit GCpuDevice(int deviceId, GGraph *diagram = nullptr);
    // A new card made from a CPU model of the library.
    explicit GCpuDevice(const CsCpuModelRecord &model, GGraph *diagram);
    ~GCpuDevice() override;

    CsCpuDeviceRecord *getRecord() const { return record; }
    bool isDnp() const;

    void draw(QPainter *p, double offX, double offY) override;
    QString tipText() override;
    QString tipTitle() override { return tr("Information"); }
    void buildContextMenu(QMenu *menu) override;
    void menuActivated(int id) override;
    int typeId() override { return CpuType; }
    GMeta *clone() override { return new GCpuDevice(0); }
    void openConfigDialog() override;

    void saveAsModel() override;
    void findModel() override;

    // The ports and sockets, in the order the card appends them to the diagram.
    QList<GMeta *> portItems() const;

    CsCpuDeviceRecord *record;
    GComPort *comPort = nullptr;
    GLanPort *lanPort = nullptr;
    QList<GSocket *> sockets;

protected:
    QVariant recordField(const QString &key) const override;
    bool storeRecordField(const QString &key, const QVariant &value) override;
    QString definitionSection() const override;
    int elementId() const override;

private:
    void createPorts(GGraph *diagram);
};

// The CPU card's property keys: "Name", "Description" and the 106 parameters
// (texts), "ModelId" (int). Ports and sockets read and write the same fields.
QVariant getCpuRecordField(const CsCpuDeviceRecord *record, const QString &key);
bool setCpuRecordField(CsCpuDeviceRecord *record, const QString &key, const QVariant &value);
