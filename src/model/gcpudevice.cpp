/*
 * Builds the CPU card from a stored row or a library model and ties it to its ports, property
 * panel, menu and model library. Both constructors fill the record first, because the picture and
 * the ports are chosen from its fields. Property reads and writes arrive through GDevice and end
 * in that same record. Dialogs, downloads and library work are handed to GDiagramServices.
 */
#include "gcpudevice.h"

#include "cscpurecord.h"
#include "gdiagramservices.h"
#include "gglobal.h"
#include "ggraph.h"
#include "gports.h"
#include "grecordfields.h"

#include <QMenu>
#include <QPainter>
#include <QSqlQuery>

namespace {

// The card's own property keys; every other key is one of its parameters.
const GRecordField<CsCpuDeviceRecord> kCpuFields[] = {
    {"Name", &CsCpuDeviceRecord::Name},
    {"Description", &CsCpuDeviceRecord::Description},
    {"ModelId", &CsCpuDeviceRecord::ModelId},
};

// The generic parameter lets one lambda serve both the const record of a read and the writable
// record of a write.
const auto parameterField = [](auto *record, const QString &key) { return record->parameter(key); };

} // namespace

QVariant getCpuRecordField(const CsCpuDeviceRecord *record, const QString &key)
{
    return getRecordField(kCpuFields, record, key, parameterField);
}

bool setCpuRecordField(CsCpuDeviceRecord *record, const QString &key, const QVariant &value)
{
    return setRecordField(kCpuFields, record, key, value, parameterField);
}

GCpuDevice::GCpuDevice(int deviceId, GGraph *diagram)
    : GDevice(49.0, 318.5)
    , record(new CsCpuDeviceRecord)
{
    // With id 0 or no database query the record keeps its defaults. This id names the row to load;
    // the picture goes by the record's DeviceId, known only after the load.
    if (deviceId != 0 && gGlobal && gGlobal->query)
        record->load(deviceId, *gGlobal->query);
    loadImage();
    createPorts(diagram);
}

GCpuDevice::GCpuDevice(const CsCpuModelRecord &model, GGraph *diagram)
    : GDevice(49.0, 318.5)
    , record(new CsCpuDeviceRecord)
{
    // Brings in DeviceId and ConnectionType, so it must run before loadImage() and createPorts().
    // The two config parameters are not part of this copy and are carried over separately.
    copyFromModel(record, model);
    record->decodeConfigParam1(model.encodeConfigParam1());
    record->decodeConfigParam2(model.encodeConfigParam2());
    loadImage();
    createPorts(diagram);
}

GCpuDevice::~GCpuDevice()
{
    delete comPort;
    delete lanPort;
    qDeleteAll(sockets);
    delete record;
}

// The tests look for parts of the connection type, so a type holding both "Com" and "1LAN" gets
// six items: the serial port, sockets 0 to 3 and the LAN port.
void GCpuDevice::createPorts(GGraph *diagram)
{
    if (!diagram)
        return;
    const QString type = record->ConnectionType;
    if (type.contains(QLatin1String("Com"))) {
        comPort = new GComPort(this);
        diagram->items.append(comPort);
    }
    if (type.contains(QLatin1String("1LAN"))) {
        lanPort = new GLanPort(this);
        for (int i = 0; i < 4; ++i) {
            auto *socket = new GSocket(this);
            socket->index = i;
            socket->placeAtCpu();
            sockets.append(socket);
            diagram->items.append(socket);
        }
        // GGraph::itemAt() searches from the end, so the LAN port is asked before the sockets, and
        // socket 3 before socket 0.
        diagram->items.append(lanPort);
    }
}

// Repeats the append order of createPorts(); change both together.
QList<GMeta *> GCpuDevice::portItems() const
{
    QList<GMeta *> items;
    if (comPort)
        items << comPort;
    for (GSocket *socket : sockets)
        items << socket;
    if (lanPort)
        items << lanPort;
    return items;
}

// Dropped models of category "8" also become CPU cards, and they count as IEC here.
bool GCpuDevice::isDnp() const
{
    return record->Category == QLatin1String("4");
}

int GCpuDevice::elementId() const
{
    return record->DeviceId;
}

QVariant GCpuDevice::recordField(const QString &key) const
{
    return getCpuRecordField(record, key);
}

bool GCpuDevice::storeRecordField(const QString &key, const QVariant &value)
{
    return setCpuRecordField(record, key, value);
}

QString GCpuDevice::definitionSection() const
{
    return isDnp() ? QStringLiteral("csCpuDeviceProperty_DNP") : QStringLiteral("csCpuDeviceProperty_IEC");
}

QString GCpuDevice::tipText()
{
    return isDnp() ? tr("This is a DNP3.0 CPU Card") : tr("This is a IEC101/104 CPU Card");
}

void GCpuDevice::draw(QPainter *p, double offX, double offY)
{
    drawBody(p, offX, offY, QColor(234, 234, 234), tr("CPU"));
}

void GCpuDevice::buildContextMenu(QMenu *menu)
{
    // These ids must match menuActivated(). They differ from the shared menu of GDevice: 4 is
    // "Download" here but "Find Model" there, so modelMenuActivated() cannot serve this card.
    addMenuEntry(menu, 1, QStringLiteral("./images/system/systemparam.png"), tr("Configuration"));
    addMenuEntry(menu, 4, QStringLiteral("./images/system/downparam.png"), tr("Download"));
    addMenuEntry(menu, 5, QStringLiteral("./images/system/downparam.png"), tr("Download Function Table"));
    menu->addSeparator();
    addMenuEntry(menu, 2, QStringLiteral("./images/system/delete.png"), tr("Delete CPU"));
    addMenuEntry(menu, 3, QStringLiteral("./images/system/save.png"), tr("Save As Model"));
    menu->addSeparator();
    addMenuEntry(menu, 7, QStringLiteral("./images/system/search.png"), tr("Find Model"));
}

void GCpuDevice::menuActivated(int id)
{
    GDiagramServices *services = GDiagramServices::instance();
    switch (id) {
    case 1:
        openConfigDialog();
        break;
    case 2:
        confirmAndDelete(tr("Are you sure you want to delete the CPU?"));
        break;
    case 3:
        saveAsModel();
        break;
    case 4:
        services->downloadConfiguration();
        break;
    case 5:
        services->downloadFunctionTable(1);
        break;
    case 7:
        findModel();
        break;
    default:
        break;
    }
}

void GCpuDevice::openConfigDialog()
{
    GDiagramServices *services = GDiagramServices::instance();
    // An accepted dialog marks the card changed without comparing values; a cancelled one leaves
    // both flags alone.
    if (services->openCpuDialog(this)) {
        changed = true;
        services->setProjectModified();
    }
}


void GCpuDevice::findModel()
{
    GDiagramServices::instance()->findModel(record->ModelId, record->DeviceId, record->ManuId);
}

void GCpuDevice::saveAsModel()
{
    // copyToModel() leaves out the connection type, so the model receives it on construction.
    CsCpuModelRecord model(record->ConnectionType);
    copyToModel(&model, *record);
    model.decodeConfigParam1(record->encodeConfigParam1());
    model.decodeConfigParam2(record->encodeConfigParam2());
    GModelContent content;
    content.elementId = record->DeviceId;
    // Points to a local variable, so the content is valid only during the saveAsModel() call
    // below.
    content.cpu = &model;
    finishSaveAsModel(GDiagramServices::instance()->saveAsModel(content), &record->ModelId);
}
