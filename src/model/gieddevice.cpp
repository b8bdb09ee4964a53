/*
 * Builds, draws and edits IEDs and power meters on the diagram around one record that the device
 * allocates and deletes. The record is filled either from a stored row and its points or by
 * copying a model, and saveAsModel goes the other way, turning the record into a new model with
 * its points. The power meter reuses all of that but can appear twice, as a rack panel and as a
 * diagram box. Its draw computes both screen rectangles, which hit testing and the selection
 * outline then read, so these answer for the last painted position.
 */
#include "gieddevice.h"

#include "csiedmodelrecord.h"
#include "csieddevicerecord.h"
#include "cspointrows.h"
#include "cspoint.h"
#include "cspointmodel.h"
#include "cssetuprow.h"
#include "gdiagramservices.h"
#include "gglobal.h"
#include "grecordfields.h"

#include <QMenu>
#include <QPainter>
#include <QSqlQuery>

namespace {

// The property keys of an IED or meter.
const GRecordField<CsIedDeviceRecord> kIedFields[] = {
    {"Name", &CsIedDeviceRecord::Name},
    {"Description", &CsIedDeviceRecord::Description},
    {"ScanTime1", &CsIedDeviceRecord::ScanTime1},
    {"ScanTime2", &CsIedDeviceRecord::ScanTime2},
    {"DeviceType", &CsIedDeviceRecord::DeviceType},
    {"Address", &CsIedDeviceRecord::Address},
    {"ComPort", &CsIedDeviceRecord::ComPort},
    {"ModelId", &CsIedDeviceRecord::ModelId},
};

} // namespace

// --- construction ------------------------------------------------------------

GIedDevice::GIedDevice(int deviceId)
    : GIedDevice(deviceId, 70.0, 40.0)
{
}

GIedDevice::GIedDevice(const CsIedModelRecord &model)
    : GIedDevice(model, 70.0, 40.0)
{
}

// Both database-side constructors end here. With deviceId 0, or while no query exists yet, nothing
// is read and the record keeps its constructor's values.
GIedDevice::GIedDevice(int deviceId, double width, double height)
    : GDevice(width, height)
    , record(new CsIedDeviceRecord)
{
    if (deviceId != 0 && gGlobal && gGlobal->query) {
        record->load(deviceId, *gGlobal->query);
        record->loadPoints(*gGlobal->query);
    }
    loadImage();
}

// The connection type goes in through the record's constructor; initFromModel does not assign it,
// so a caller filling a record another way has to supply it as well.
GIedDevice::GIedDevice(const CsIedModelRecord &model, double width, double height)
    : GDevice(width, height)
    , record(new CsIedDeviceRecord(model.ConnectionType))
{
    initFromModel(model);
    loadImage();
}

// Saving keeps the address of the record's Id so that a rollback can restore it, so a device must
// not be destroyed while such a change is still open.
GIedDevice::~GIedDevice()
{
    delete record;
}

// Expects a fresh record: the plain fields are overwritten, but the point lists are appended to,
// so a second call would double the points.
void GIedDevice::initFromModel(const CsIedModelRecord &model)
{
    copyFromModel(record, model);
    record->ScanTime1 = model.ScanTime1;
    record->ScanTime2 = model.ScanTime2;
    record->DeviceType = model.DeviceType;
    record->Address = model.Address;
    record->PmFlag = model.PmFlag;
    record->ConfigParam2 = model.ConfigParam2;
    record->ConfigParam3 = model.ConfigParam3;
    record->ConfigParam5 = model.ConfigParam5;
    record->ConfigLayout = model.ConfigLayout;
    record->ConfigParam4 = model.ConfigParam4;
    record->ConfigChsParam4 = model.ConfigChsParam4;
    copyModelPoints(&record->aiPoints, model.aiPoints, AiCode);
    copyModelPoints(&record->diPoints, model.diPoints, DiCode);
    copyModelPoints(&record->doPoints, model.doPoints, DoCode);
    copyModelPoints(&record->accPoints, model.accPoints, AccCode);
    copyModelPoints(&record->setupRows, model.setupRows, SetupCode);
}

// kindCode chooses the concrete class built from each source point, so it must match the list
// passed as target. The device gets new objects and the model's list is left as it is. An unknown
// code adds nothing.
void GIedDevice::copyModelPoints(QList<CsPoint *> *target, const QList<CsPoint *> &source, int kindCode)
{
    for (CsPoint *point : source) {
        switch (kindCode) {
        case AiCode: target->append(new CsPointAiRecord(point)); break;
        case DiCode: target->append(new CsPointDiRecord(point)); break;
        case AoCode: target->append(new CsPointAoRecord(point)); break;
        case DoCode: target->append(new CsPointDoRecord(point)); break;
        case AccCode: target->append(new CsPointAccRecord(point)); break;
        case SetupCode: target->append(new CsIedSetupRecord(point)); break;
        default: return;
        }
    }
}

// The id of the device's own database row, unlike elementId, which returns the record's DeviceId
// field.
int GIedDevice::deviceId() const
{
    return record ? record->Id : -1;
}

int GIedDevice::elementId() const
{
    return record->DeviceId;
}

QVariant GIedDevice::recordField(const QString &key) const
{
    return getRecordField(kIedFields, record, key);
}

// Writes only into the record through the key table; the device's changed flag is not set here,
// and a stored device without it is skipped by the project save.
bool GIedDevice::storeRecordField(const QString &key, const QVariant &value)
{
    return setRecordField(kIedFields, record, key, value);
}

// --- drawing and menu --------------------------------------------------------

void GIedDevice::draw(QPainter *p, double offX, double offY)
{
    const QRect box = placeOnScreen(offX, offY);
    const int left = box.left();
    const int top = box.top();
    const QBrush kept = p->brush();
    p->setBrush(kBodyColor);
    p->setPen(kLineColor);
    // The body is a square with side h and ignores the width: for a 70 by 40 device the picture is
    // 38 by 38, inset so that the outline stays visible.
    p->drawRect(left, top - 1, int(h), int(h));
    if (!image.isNull())
        p->drawPixmap(QRect(left + 1, top, int(h - 2), int(h - 2)), image);
    p->setBrush(kept);
}

void GIedDevice::buildContextMenu(QMenu *menu)
{
    buildModelMenu(menu, tr("Delete Device"));
}

void GIedDevice::menuActivated(int id)
{
    modelMenuActivated(id, isPowerMeter() ? tr("Are you sure you want to delete the Meter?")
                                          : tr("Are you sure you want to delete the IED?"));
}

void GIedDevice::findModel()
{
    GDiagramServices::instance()->findModel(record->ModelId, record->DeviceId, record->ManuId);
}

void GIedDevice::openConfigDialog()
{
    GDiagramServices *services = GDiagramServices::instance();
    if (services->openIedDialog(this, isPowerMeter())) {
        // The flag makes the next project save rewrite this device's row and points; a dialog that
        // returns false leaves both it and the project untouched.
        changed = true;
        services->setProjectModified();
    }
}

namespace {

// The model points of one kind made from the device's first count points,
// numbered from 1 and stored under the model.
template<typename ModelPoint>
bool insertModelPoints(const QList<CsPoint *> &devicePoints, int count, int modelId, QSqlQuery &query,
                       CsPointRows::Writer &writer)
{
    ModelPoint probe;
    // The table is asked for an id once and the following ones are counted up here. A negative
    // answer means failure and ends before any point is handed to the writer.
    int id = probe.newId(&query);
    if (id < 0)
        return false;
    // Whichever is smaller ends the loop: with count 64 and 10 points, ten rows are written with
    // SeqId 1 to 10, and a first id of 501 gives ids 501 to 510.
    for (int k = 1; k <= count && k <= devicePoints.size(); ++k) {
        ModelPoint point(devicePoints.at(k - 1));
        point.ModelId = modelId;
        point.SeqId = k;
        if (!writer.insert(point, id++))
            return false;
    }
    return true;
}

} // namespace

void GIedDevice::saveAsModel()
{
    CsIedModelRecord model(record->ConnectionType);
    copyToModel(&model, *record);
    model.decodeConfigParam1(record->encodeConfigParam1());
    model.ConfigParam2 = record->ConfigParam2;
    model.ConfigParam3 = record->ConfigParam3;
    model.ConfigParam5 = record->ConfigParam5;
    model.ConfigLayout = record->ConfigLayout;

    // The setup rows up to the first free one (empty name or no function).
    QStringList names;
    // Five numbers follow each name's position: two rows give two names and ten numbers, the
    // second row owning numbers 5 to 9 counted from 0. Adding a number per row shifts every later
    // one.
    QStringList numbers;
    for (int i = 0; i < record->setupRows.size() && i < CsSetupRows::kRowCount; ++i) {
        auto *row = static_cast<CsIedSetupRecord *>(record->setupRows.at(i));
        const QString name = row->RegName.trimmed();
        // Stopping instead of skipping keeps the kept rows contiguous: with rows 0, 1 and 3 filled
        // and row 2 empty, only 0 and 1 reach the model.
        if (name.isEmpty() || row->IedFuncCode == 0)
            break;
        names << name;
        for (int number : {row->IedRegNum, row->IedRegValue, row->IedFuncCode, row->IsHex, row->IsHexV})
            numbers << QString::number(number);
    }
    if (!namesFitModel(names))
        return;
    model.ConfigParam4 = names.join(QLatin1Char('@'));
    model.ConfigChsParam4 = numbers.join(QLatin1Char('@'));

    GModelContent content;
    content.elementId = record->DeviceId;
    // The content points at this local model and the lambda below refers to the device's record,
    // so both are usable only while this function runs.
    content.ied = &model;
    // The points go with the model's row, in its change: the model stands
    // with all of them or not at all.
    const CsIedDeviceRecord &device = *record;
    // The chain stops at the first kind that fails, and send comes last, after every kind has been
    // handed to the writer. Points beyond a kind's limit stay out: of 200 DI points the first 128
    // are stored.
    content.rows = [&device](QSqlQuery &query, int modelId) {
        CsPointRows::Writer writer(query);
        return insertModelPoints<CsPointAiModelRecord>(device.aiPoints, 64, modelId, query, writer)
                && insertModelPoints<CsPointDiModelRecord>(device.diPoints, 128, modelId, query, writer)
                && insertModelPoints<CsPointDoModelRecord>(device.doPoints, 128, modelId, query, writer)
                && insertModelPoints<CsPointAccModelRecord>(device.accPoints, 64, modelId, query, writer)
                && writer.send();
    };
    finishSaveAsModel(GDiagramServices::instance()->saveAsModel(content), &record->ModelId);
}

// --- power meter ---------------------------------------------------------------

GPMDevice::GPMDevice(int deviceId)
    : GIedDevice(deviceId, 147.0, 318.5)
{
}

GPMDevice::GPMDevice(const CsIedModelRecord &model)
    : GIedDevice(model, 147.0, 318.5)
{
    rackX = 20.0;
    rackY = 20.0;
}

QString GPMDevice::excludePattern() const
{
    return isRackOnly ? QStringLiteral("ScanTime1|ScanTime2|DeviceType|ComPort") : QString();
}

// A part that is not drawn cannot be hit: an external meter has no rack panel and a rack-only one
// has no box. With neither flag set, either place selects the same device.
bool GPMDevice::hitTest(double px, double py, double)
{
    return (!isExternal && strictlyInside(rackScreenRect, px, py))
        || (!isRackOnly && strictlyInside(boxScreenRect, px, py));
}

void GPMDevice::draw(QPainter *p, double offX, double offY)
{
    // The horizontal offset is subtracted but the vertical one added: x 100 with offX 30 lands at
    // 70, y 50 with offY 10 at 60.
    const int bl = int(x - offX);
    const int bt = int(y + offY);
    const int rl = int(rackX - offX);
    const int rt = int(rackY + offY);
    // A QRect made from two points includes both corners, hence the minus one: a width of 147 runs
    // from rl to rl + 146.
    rackScreenRect = QRect(QPoint(rl, rt), QPoint(rl + int(w) - 1, rt + int(h) - 1));
    boxScreenRect = QRect(QPoint(bl, bt), QPoint(bl + 69, bt + 39));
    screenRect = isExternal ? boxScreenRect : rackScreenRect;
    // PmIndex counts from 0, the labels from 1.
    const int position = record->PmIndex + 1;

    // Drawn in the colours of every device, whatever the item before left.
    const QBrush kept = p->brush();
    p->setBrush(kBodyColor);
    p->setPen(kLineColor);
    if (!isExternal) {
        p->drawRect(rl, rt, 147, 318);
        if (!image.isNull())
            p->drawPixmap(rackScreenRect, image);
        drawFittedText(p, QRect(rl, int(rt + 264.6), int(w), 36), Qt::AlignCenter | Qt::TextWordWrap,
                       tr("Power Meter #") + QString::number(position));
    }
    if (!isRackOnly) {
        p->drawRect(bl, bt, 70, 40);
        // The 70 wide box is split into 40 for the picture on the left and 30 for the text on the
        // right.
        drawFittedText(p, QRect(bl + 40, bt, 30, 40), Qt::AlignCenter | Qt::TextWordWrap,
                       isExternal ? tr("PM Ext.") : tr("PM #") + QString::number(position));
        if (!image.isNull())
            p->drawPixmap(QRect(bl, bt, 40, 40), image);
    }
    p->setBrush(kept);
}

void GPMDevice::drawSelection(QPainter *p)
{
    if (!isExternal)
        drawOutline(p, rackScreenRect);
    if (!isRackOnly)
        drawOutline(p, boxScreenRect);
}

// Replaces the base menu entirely. Ids 5 and 6 are handled in this class's menuActivated; 1 to 4
// fall through to the base, so they must keep the meaning it gives them.
void GPMDevice::buildContextMenu(QMenu *menu)
{
    addMenuEntry(menu, 1, QStringLiteral("./images/system/systemparam.png"), tr("Configuration"));
    addMenuEntry(menu, 5, QStringLiteral("./images/system/downparam.png"), tr("Download"));
    addMenuEntry(menu, 6, QStringLiteral("./images/system/checktime.png"), tr("Sync With PC Time"));
    menu->addSeparator();
    addMenuEntry(menu, 2, QStringLiteral("./images/system/delete.png"), tr("Delete Device"));
    addMenuEntry(menu, 3, QStringLiteral("./images/system/save.png"), tr("Save As Model"));
    menu->addSeparator();
    addMenuEntry(menu, 4, QStringLiteral("./images/system/search.png"), tr("Find Model"));
}

void GPMDevice::menuActivated(int id)
{
    // Both entries open the same dialog; the second argument is true only for the time sync entry,
    // id 6.
    if (id == 5 || id == 6)
        GDiagramServices::instance()->openPmDialog(this, id == 6);
    else
        GIedDevice::menuActivated(id);
}
