/*
 * Implements a rack card whose channels are looked up among the open project's free points, by the
 * record's kind and slot, each time they are needed. Writing to a channel therefore changes
 * project data that outlives the card, and kind and slot must be in the record before channels()
 * is called. To carry texts to another slot, takeSlotData empties the old channels,
 * moveSlotReferences changes the slot, and putSlotData, called last, fills the channels found
 * there. Without an open project the channel list is empty and these loops do nothing.
 */
#include "gcarddevice.h"

#include "cscardrecord.h"
#include "cspoint.h"
#include "csprojectrecord.h"
#include "gdiagramservices.h"
#include "gglobal.h"
#include "gpointaccess.h"
#include "grecordfields.h"

#include <QMenu>
#include <QPainter>
#include <QSqlQuery>

namespace {

// Ends each field in the text of takeSlotData. A channel name must not contain it, or putSlotData
// would split the name and shift every field after it.
const QChar kFieldSeparator(0x07);

const CsProjectRecord *openProject()
{
    return gGlobal ? gGlobal->currentProject : nullptr;
}

// Whether the point carries an engineering factor and offset (AI and ACC).
bool hasFactors(CsPoint *point)
{
    return getPointValue(point, "EngFactor").isValid();
}

// The card's property keys.
const GRecordField<CsCardDeviceRecord> kCardFields[] = {
    {"Name", &CsCardDeviceRecord::Name},
    {"Description", &CsCardDeviceRecord::Description},
    {"ConfigParam2", &CsCardDeviceRecord::ConfigParam2},
    {"ModelId", &CsCardDeviceRecord::ModelId},
};

} // namespace

// With id 0, as clone() passes, or without a query, nothing is loaded and the record keeps its
// initial values.
GCardDevice::GCardDevice(int deviceId)
    : GDevice(49.0, 318.5)
    , record(new CsCardDeviceRecord)
{
    if (deviceId != 0 && gGlobal && gGlobal->query)
        record->load(deviceId, *gGlobal->query);
    loadImage();
}

GCardDevice::GCardDevice(const CsCardModelRecord &model, int slot)
    : GDevice(49.0, 318.5)
    , record(new CsCardDeviceRecord)
{
    copyFromModel(record, model);
    record->ConfigParam2 = model.ConfigParam2;
    // The slot has to be set before applyModelChannels, which finds the target points through it.
    record->ConfigParam1 = slot;
    QList<CsPoint *> modelChannels;
    for (CsPointAiRecord *channel : model.channels)
        modelChannels << channel;
    applyModelChannels(modelChannels);
    loadImage();
}

// Frees the record only; the channel points belong to the project.
GCardDevice::~GCardDevice()
{
    delete record;
}

int GCardDevice::slot() const
{
    return record->ConfigParam1;
}

QString GCardDevice::cardType() const
{
    return record ? record->ConnectionType : QString();
}

int GCardDevice::elementId() const
{
    return record->DeviceId;
}

// The answer also fixes the layout of the slot text: three fields for a channel with factors,
// otherwise one.
bool GCardDevice::carriesFactors(const QString &kind)
{
    const CsCardKinds::Pool pool = CsCardKinds::pool(kind);
    return pool == CsCardKinds::Pool::Ai || pool == CsCardKinds::Pool::Acc;
}

bool GCardDevice::isAcKind() const
{
    const QString kind = cardType();
    return kind.startsWith(QLatin1String("ACI")) || kind.startsWith(QLatin1String("ACV"));
}

QList<CsPoint *> GCardDevice::channels() const
{
    const CsProjectRecord *project = openProject();
    if (!project)
        return {};
    return CsCardKinds::poolPoints(*project, cardType(), slot());
}

void GCardDevice::collectPoints()
{
    // Without a project the list is emptied, so the record keeps no points from one that was open
    // earlier.
    if (const CsProjectRecord *project = openProject())
        record->collectPoints(*project);
    else
        record->points.clear();
}

bool GCardDevice::updatePoints()
{
    bool result = false;
    const QList<CsPoint *> points = channels();
    for (CsPoint *point : points)
        result = point->update(gGlobal ? gGlobal->query : nullptr);
    return result;
}

void GCardDevice::applyModelChannels(const QList<CsPoint *> &modelChannels)
{
    const bool factors = carriesFactors(cardType());
    const QList<CsPoint *> points = channels();
    // Stops at the shorter list: with 8 channels and 4 model entries, channels 4 to 7 keep what
    // they had.
    for (int i = 0; i < points.size() && i < modelChannels.size(); ++i) {
        CsPoint *target = points.at(i);
        CsPoint *source = modelChannels.at(i);
        // A point that does not accept a channel name is passed over whole, its factors untouched.
        if (!setPointValue(target, "ChannelName", source->Name))
            continue;
        if (factors && hasFactors(target) && hasFactors(source)) {
            setPointValue(target, "EngFactor", getPointValue(source, "EngFactor"));
            setPointValue(target, "EngOffset", getPointValue(source, "EngOffset"));
        }
    }
}

void GCardDevice::clearSlotPoints()
{
    const QList<CsPoint *> points = channels();
    for (CsPoint *point : points) {
        if (!setPointValue(point, "ChannelName", QString()))
            continue;
        // Unlike takeSlotData, this also empties PointName, and it resets the factors of any
        // channel that has them, whatever the card's kind.
        setPointValue(point, "PointName", QString());
        if (hasFactors(point)) {
            setPointValue(point, "EngFactor", 1.0);
            setPointValue(point, "EngOffset", 0.0);
        }
    }
}

QString GCardDevice::takeSlotData()
{
    const bool factors = carriesFactors(cardType());
    QString data;
    const QList<CsPoint *> points = channels();
    for (CsPoint *point : points) {
        // Name and factors are read into the text before the writes below reset them; the other
        // order would lose them.
        const QVariant name = getPointValue(point, "ChannelName");
        if (!name.isValid())
            continue;
        data += name.toString() + kFieldSeparator;
        const bool scaled = factors && hasFactors(point);
        if (scaled)
            data += CsPoint::factorText(getPointValue(point, "EngFactor").toDouble()) + kFieldSeparator
                    + CsPoint::factorText(getPointValue(point, "EngOffset").toDouble()) + kFieldSeparator;
        // The channels left behind are free pool points again: factor 1.
        setPointValue(point, "ChannelName", QString());
        if (scaled) {
            setPointValue(point, "EngFactor", 1.0);
            setPointValue(point, "EngOffset", 0.0);
        }
    }
    return data;
}

void GCardDevice::putSlotData(const QString &data)
{
    const bool factors = carriesFactors(cardType());
    // Every field ends with a separator, so the split yields one empty field at the end. Reading
    // past the end also gives an empty text, so channels beyond the data lose their names.
    const QStringList fields = data.split(kFieldSeparator);
    const QList<CsPoint *> points = channels();
    for (int i = 0; i < points.size(); ++i) {
        CsPoint *point = points.at(i);
        if (!factors || !hasFactors(point)) {
            setPointValue(point, "ChannelName", fields.value(i));
            continue;
        }
        // Channel 2 reads fields 6, 7 and 8, which presumes that each channel before it wrote
        // three fields too.
        setPointValue(point, "ChannelName", fields.value(3 * i));
        setPointValue(point, "EngFactor", fields.value(3 * i + 1));   // 0 when not a number
        setPointValue(point, "EngOffset", fields.value(3 * i + 2));
    }
}

void GCardDevice::moveSlotReferences(int newSlot)
{
    const QString kind = cardType();
    const int oldSlot = slot();
    const CsCardKinds::Pool pool = CsCardKinds::pool(kind);
    const CsProjectRecord *project = openProject();
    // Set before the early return, so that a card without pool points still changes its slot; the
    // old slot was read above.
    record->ConfigParam1 = newSlot;
    if (pool == CsCardKinds::Pool::None || !project)
        return;

    const int perSlot = CsCardKinds::pointsPerSlot(pool);
    // AI cards number only their own channels; the others their whole slot.
    const int numbers = pool == CsCardKinds::Pool::Ai ? CsCardKinds::channelCount(kind) : perSlot;
    // With 8 points per slot, a move from slot 1 to 3 gives delta 16, oldFirst 9 and newFirst 25.
    const int delta = (newSlot - oldSlot) * perSlot;
    const int oldFirst = perSlot * oldSlot + 1;
    const int newFirst = perSlot * newSlot + 1;

    // The whole pool is searched, not just the card's channels, because a reference is matched by
    // its number and not by the slot of the point holding it.
    QList<CsPoint *> points;
    switch (pool) {
    case CsCardKinds::Pool::Ai: for (auto *p : project->freeAiPoints) points << p; break;
    case CsCardKinds::Pool::Di: for (auto *p : project->freeDiPoints) points << p; break;
    case CsCardKinds::Pool::Ao: for (auto *p : project->freeAoPoints) points << p; break;
    case CsCardKinds::Pool::Do: for (auto *p : project->freeDoPoints) points << p; break;
    case CsCardKinds::Pool::Acc: for (auto *p : project->freeAccPoints) points << p; break;
    case CsCardKinds::Pool::None: break;
    }
    for (CsPoint *point : std::as_const(points)) {
        bool ok = false;
        const int n = getPointValue(point, "ProvPoint").toString().toInt(&ok);
        if (!ok)
            continue;   // a reference renumbered already in this move carries its "j"
        // Both ranges trade places: in the example above "10" becomes "j26" and "26" becomes
        // "j10". Without the mark, a second call for the card moving the other way would turn them
        // back.
        if (n >= oldFirst && n < oldFirst + numbers)
            setPointValue(point, "ProvPoint", QString(QLatin1Char('j') + QString::number(n + delta)));
        else if (n >= newFirst && n < newFirst + numbers)
            setPointValue(point, "ProvPoint", QString(QLatin1Char('j') + QString::number(n - delta)));
    }
}

QVariant GCardDevice::recordField(const QString &key) const
{
    return getRecordField(kCardFields, record, key);
}

bool GCardDevice::storeRecordField(const QString &key, const QVariant &value)
{
    return setRecordField(kCardFields, record, key, value);
}

void GCardDevice::draw(QPainter *p, double offX, double offY)
{
    // Slots count from 0 but are shown from 1: slot 0 reads "IO #1".
    drawBody(p, offX, offY, kBodyColor, tr("IO #") + QString::number(slot() + 1));
}

void GCardDevice::buildContextMenu(QMenu *menu)
{
    buildModelMenu(menu, tr("Delete Card"), [this](QMenu *m) {
        if (isAcKind())
            addMenuEntry(m, 5, QStringLiteral("./images/system/downparam.png"), tr("Download Configuration"));
    });
}

void GCardDevice::menuActivated(int id)
{
    // Id 5 is handled here and never reaches the shared handler, even for a card that is not an AC
    // kind.
    if (id == 5) {
        if (isAcKind())
            GDiagramServices::instance()->openAcDownload(this);
        return;
    }
    // Deleting the card would not empty its channels, as they are project points, so the shared
    // handler is given clearSlotPoints to call.
    modelMenuActivated(id, tr("Are you sure you want to delete the Card?"), [this] { clearSlotPoints(); });
}

void GCardDevice::findModel()
{
    GDiagramServices::instance()->findModel(record->ModelId, record->DeviceId, record->ManuId);
}

void GCardDevice::openConfigDialog()
{
    GDiagramServices::instance()->openCardDialog(this);
}


void GCardDevice::saveAsModel()
{
    const bool factors = carriesFactors(cardType());
    QStringList names;
    QString factorText;
    const QList<CsPoint *> points = channels();
    for (CsPoint *point : points) {
        const QVariant name = getPointValue(point, "ChannelName");
        if (!name.isValid())
            continue;
        names << name.toString();
        if (factors && hasFactors(point))
            factorText += QStringLiteral("%1,%2@").arg(CsPoint::factorText(getPointValue(point, "EngFactor").toDouble()),
                                                       CsPoint::factorText(getPointValue(point, "EngOffset").toDouble()));
    }

    // Checked before the model is built, so names that do not fit leave everything unchanged.
    if (!namesFitModel(names))
        return;
    CsCardModelRecord model(record->ConnectionType);
    copyToModel(&model, *record);
    // Names are separated by "@", while each factor pair ends with one: two channels give "A@B"
    // and "f1,o1@f2,o2@".
    model.decodeConfigParam1(names.join(QLatin1Char('@')));
    model.ConfigParam2 = record->ConfigParam2;
    model.decodeConfigChsParam1(factorText);

    GModelContent content;
    content.elementId = record->DeviceId;
    // Only the address of the local model is stored, so content must not be used after this method
    // returns.
    content.card = &model;
    finishSaveAsModel(GDiagramServices::instance()->saveAsModel(content), &record->ModelId);
}
