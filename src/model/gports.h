#pragma once

#include "gdevice.h"

class GCpuDevice;

// What the CPU card offers to the outside, drawn below the rack: its serial
// line to the IEDs, its LAN port and the four sockets of the LAN port. They
// have no record of their own: each shows and edits fields of its CPU card's
// record (the property panel targets the card), and it lives as long as the
// card, which owns it.
class GCpuPort : public GDevice
{
    Q_OBJECT

public:
    void drawFrame(QPainter *, double, double) override {}
    QString tipTitle() override { return tr("ComPort"); }
    void buildContextMenu(QMenu *menu) override;
    void setupProperties(GProObject *obj) override;
    int typeId() override { return PortType; }

    GCpuDevice *cpu() const { return m_cpu; }
    QString caption;
    QString mark;
    double stubLength = 35.0;

protected:
    GCpuPort(GCpuDevice *cpu, double width, double height);
    QVariant recordField(const QString &key) const override;
    bool storeRecordField(const QString &key, const QVariant &value) override;
    int elementId() const override { return 0; }
    // The box with its three dividers, the small square, the mark and the
    // number, the picture in the first cell and the stub.
    void drawPortBox(QPainter *p, const QColor &squareFill, const QString &number);

    GCpuDevice *m_cpu;
};

class GComPort : public GCpuPort
{
    Q_OBJECT

public:
    explicit GComPort(GCpuDevice *cpu);
    void placeAtCpu();
    void draw(QPainter *p, double offX, double offY) override;
    QString tipText() override { return QStringLiteral("COM Port Device"); }
    QString tipTitle() override { return tr("Information"); }
    GMeta *clone() override { return new GComPort(m_cpu); }
    // "RS485 (<speed>,n,8,<stop bits>)" from the card's IED line settings.
    QString lineCaption() const;

protected:
    QString definitionSection() const override { return QStringLiteral("csPort"); }
};

class GLanPort : public GCpuPort
{
    Q_OBJECT

public:
    explicit GLanPort(GCpuDevice *cpu);
    void placeAtCpu();
    void draw(QPainter *p, double offX, double offY) override;
    GMeta *clone() override { return new GLanPort(m_cpu); }

protected:
    QString definitionSection() const override { return QStringLiteral("csLanPort_DNP"); }
};

class GSocket : public GCpuPort
{
    Q_OBJECT

public:
    explicit GSocket(GCpuDevice *cpu);
    void placeAtCpu();
    void draw(QPainter *p, double offX, double offY) override;
    GMeta *clone() override { return new GSocket(m_cpu); }
    // The socket's protocol as shown: "TCP Server", "TCP Client", "UDP" or
    // the stored text.
    QString protocolText() const;
    QString portText() const;

    int index = 0;

protected:
    QString definitionSection() const override { return QStringLiteral("csSocket%1_DNP").arg(index); }
};
