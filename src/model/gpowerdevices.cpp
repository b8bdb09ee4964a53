/*
 * Implements the power supply, charger and modem of the rack on a shared base that draws them,
 * runs their model menu and gives access to their properties. Each kind allocates its own record
 * type, hands it to the base as m_record and deletes it in its own destructor. A record is filled
 * either from its database row or from a library model, and the picture is loaded after that.
 */
#include "gpowerdevices.h"

#include "cspowerrecords.h"
#include "gdiagramservices.h"
#include "gglobal.h"
#include "grecordfields.h"

#include <QMenu>
#include <QSqlQuery>

namespace {

// The property keys of the power supply, charger and modem.
const GRecordField<CsAccessoryDeviceRecord> kAccessoryFields[] = {
    {"Name", &CsAccessoryDeviceRecord::Name},
    {"Description", &CsAccessoryDeviceRecord::Description},
    {"ModelId", &CsAccessoryDeviceRecord::ModelId},
};

} // namespace

// --- common ------------------------------------------------------------------

GAccessoryDevice::GAccessoryDevice(CsAccessoryDeviceRecord *record, double width, double height)
    : GDevice(width, height)
    , m_record(record)
{
}

GAccessoryDevice::~GAccessoryDevice() = default;   // each kind deletes its own record

QVariant GAccessoryDevice::recordField(const QString &key) const
{
    // Reading and storing both go through kAccessoryFields, so a new property key needs just one
    // row there.
    return getRecordField(kAccessoryFields, m_record, key);
}

bool GAccessoryDevice::storeRecordField(const QString &key, const QVariant &value)
{
    return setRecordField(kAccessoryFields, m_record, key, value);
}

int GAccessoryDevice::elementId() const
{
    return m_record->DeviceId;
}

void GAccessoryDevice::draw(QPainter *p, double offX, double offY)
{
    drawBody(p, offX, offY, kBodyColor, caption());
}

void GAccessoryDevice::buildContextMenu(QMenu *menu)
{
    buildModelMenu(menu, tr("Delete Card"));
}

void GAccessoryDevice::menuActivated(int id)
{
    modelMenuActivated(id, deleteQuestion());   // "Configuration" opens nothing: there is no dialog
}

void GAccessoryDevice::findModel()
{
    GDiagramServices::instance()->findModel(m_record->ModelId, m_record->DeviceId, m_record->ManuId);
}


namespace {

// The model record is a local that content.accessory points to: it is valid only until this
// function returns. The template argument decides which kind of model is built.
template<typename ModelRecord>
int saveAccessoryModel(const CsAccessoryDeviceRecord &device)
{
    ModelRecord model(device.ConnectionType);
    GDevice::copyToModel(&model, device);
    GModelContent content;
    content.elementId = device.DeviceId;
    content.accessory = &model;
    return GDiagramServices::instance()->saveAsModel(content);
}

} // namespace

void GAccessoryDevice::saveAsModel()
{
    int modelId = 0;
    // The type code picks the model record type. The default branch is the modem's, so a further
    // kind of accessory needs its own case or it would be saved as a modem model.
    switch (typeId()) {
    case PowerSupplyType: modelId = saveAccessoryModel<CsPSModelRecord>(*m_record); break;
    case ChargerType: modelId = saveAccessoryModel<CsChargerModelRecord>(*m_record); break;
    default: modelId = saveAccessoryModel<CsModemModelRecord>(*m_record); break;
    }
    // Gets the address of the record's ModelId, so it can change the link between the device and
    // its model.
    finishSaveAsModel(modelId, &m_record->ModelId);
}

// --- power supply --------------------------------------------------------------

GPSDevice::GPSDevice(int deviceId)
    : GAccessoryDevice(new CsPSDeviceRecord, 73.5, 318.5)
{
    // With id 0, as clone() passes it, or without a global query, the new record stays as
    // constructed.
    if (deviceId != 0 && gGlobal && gGlobal->query)
        m_record->load(deviceId, *gGlobal->query);
    loadImage();
}

// The unnamed second parameter is ignored; it gives this constructor the same form as the modem's,
// which does use the slot.
GPSDevice::GPSDevice(const CsAccessoryModelRecord &model, int)
    : GAccessoryDevice(new CsPSDeviceRecord, 73.5, 318.5)
{
    copyFromModel(m_record, model);
    loadImage();
}

GPSDevice::~GPSDevice()
{
    // Deleted through the concrete record type. The base destructor runs after this and must not
    // touch m_record.
    delete getRecord();
}

CsPSDeviceRecord *GPSDevice::getRecord() const
{
    // The cast holds because both constructors allocate a CsPSDeviceRecord; keep the two in step.
    return static_cast<CsPSDeviceRecord *>(m_record);
}

QString GPSDevice::caption() const
{
    return tr("Power Supply");
}

QString GPSDevice::deleteQuestion() const
{
    return tr("Are you sure you want to delete the Power Supply?");
}

// --- charger -------------------------------------------------------------------

GChargerDevice::GChargerDevice(int deviceId)
    : GAccessoryDevice(new CsChargerDeviceRecord, 98.0, 318.5)
{
    if (deviceId != 0 && gGlobal && gGlobal->query)
        m_record->load(deviceId, *gGlobal->query);
    loadImage();
}

GChargerDevice::GChargerDevice(const CsAccessoryModelRecord &model, int)
    : GAccessoryDevice(new CsChargerDeviceRecord, 98.0, 318.5)
{
    copyFromModel(m_record, model);
    loadImage();
}

GChargerDevice::~GChargerDevice()
{
    delete getRecord();
}

CsChargerDeviceRecord *GChargerDevice::getRecord() const
{
    return static_cast<CsChargerDeviceRecord *>(m_record);
}

QString GChargerDevice::caption() const
{
    return tr("Charger");
}

QString GChargerDevice::deleteQuestion() const
{
    return tr("Are you sure you want to delete the Charger?");
}

// --- modem ---------------------------------------------------------------------

GModemDevice::GModemDevice(int deviceId)
    : GAccessoryDevice(new CsModemDeviceRecord, 49.0, 318.5)
{
    if (deviceId != 0 && gGlobal && gGlobal->query)
        getRecord()->load(deviceId, *gGlobal->query);
    loadImage();
}

GModemDevice::GModemDevice(const CsAccessoryModelRecord &model, int slot)
    : GAccessoryDevice(new CsModemDeviceRecord, 49.0, 318.5)
{
    copyFromModel(m_record, model);
    // Set after the copy, so that the caller's slot is the one that stays in the record.
    getRecord()->ConfigParam1 = slot;
    loadImage();
}

GModemDevice::~GModemDevice()
{
    delete getRecord();
}

CsModemDeviceRecord *GModemDevice::getRecord() const
{
    return static_cast<CsModemDeviceRecord *>(m_record);
}

int GModemDevice::slot() const
{
    // The slot has no field of its own in the device; it lives in the record's ConfigParam1.
    return getRecord()->ConfigParam1;
}

QString GModemDevice::caption() const
{
    // Slots count from 0 but are shown from 1: slot 0 is "MDM#1". A negative slot, the position
    // left of the first one, has no number.
    return slot() < 0 ? tr("Modem") : tr("MDM#") + QString::number(slot() + 1);
}

QString GModemDevice::deleteQuestion() const
{
    return tr("Are you sure you want to delete the Modem Card?");
}
