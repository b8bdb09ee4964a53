/*
 * Describes the I/O card kinds in one table and derives from it a model's channels and default
 * texts and the project points a card device covers. A model builds its channels once, in its
 * constructor; the encode and decode methods then carry their names and factors to and from
 * "@"-joined texts. A device holds no channels: collectPoints picks its points out of the
 * project's lists by kind and slot, so those lists must be filled first. Database access for both
 * records goes through CsRecordColumns.
 */
#include "cscardrecord.h"

#include "cspoint.h"
#include "csprojectrecord.h"
#include "csrecordtable.h"
#include "gdbutil.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>

namespace {

// Default channel factors and configuration lists.
enum class Defaults { None, Analogue, AcCurrent, AcVoltage };

const char kAnalogueChsText[] = "1.0,0@1.0,0@1.0,0@1.0,0";
const char kAcCurrentList[] = "304@305@306@308@307@328@330@331@332@346@347@348@0@1.0@0";
// Twelve "factor,offset" pairs, enough for the largest AC kind. ACI4 and ACI8 get the same full
// text, of which decodeConfigChsParam1 reads only the first 4 or 8 pairs.
const char kAcCurrentChsText[] = "2e-05,0@2e-05,0@2e-05,0@2e-05,0@2e-05,0@0.002,0@0.1,0@0.1,0@0.1,0@"
                                 "0.0004,0@0.0004,0@0.0004,0";
const char kAcVoltageList[] = "315@316@317@314@324@325@326@323@328@330@331@332@0@0@1.0@0";
const char kAcVoltageChsText[] = "0.01,0@0.01,0@0.01,0@0.01,0@0.01,0@0.01,0@0.01,0@0.01,0@0.002,0@"
                                 "0.1,0@0.1,0@0.1,0";

// One row per card kind. The channel count may differ from the pool's points per slot: ACI8 has 8
// channels in a pool that counts 4 to a slot.
struct KindInfo
{
    const char *kind;
    int channels;
    CsCardKinds::Pool pool;
    Defaults defaults;
};

using Pool = CsCardKinds::Pool;

const KindInfo kKinds[] = {
    { "AO4", 4, Pool::Ao, Defaults::None },
    { "AI4", 4, Pool::Ai, Defaults::Analogue },
    { "ACI4", 4, Pool::Ai, Defaults::AcCurrent },
    { "ACI8", 8, Pool::Ai, Defaults::AcCurrent },
    { "ACI12", 12, Pool::Ai, Defaults::AcCurrent },
    { "ACV4", 4, Pool::Ai, Defaults::AcVoltage },
    { "ACV8", 8, Pool::Ai, Defaults::AcVoltage },
    { "ACV12", 12, Pool::Ai, Defaults::AcVoltage },
    { "ACC8", 8, Pool::Acc, Defaults::None },
    { "DO4", 4, Pool::Do, Defaults::None },
    { "DO5", 5, Pool::Do, Defaults::None },
    { "DO8", 8, Pool::Do, Defaults::None },
    { "DI8", 8, Pool::Di, Defaults::None },
};

// The match is exact and case-sensitive. An unknown kind gives null, which callers turn into no
// channels, no pool or no points.
const KindInfo *findKind(const QString &kind)
{
    for (const KindInfo &info : kKinds) {
        if (kind == QLatin1String(info.kind))
            return &info;
    }
    return nullptr;
}

// AI4 and the AC kinds carry a factor and an offset per channel.
bool hasChannelFactors(const KindInfo *info)
{
    return info && info->defaults != Defaults::None;
}

// A part that is not a (finite) number reads as 0.
double numberOf(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// Takes count points starting at slot * perSlot, fewer when the list ends first. ACI8 in slot 2
// gets positions 8 to 15, reaching into the stretch of slot 3; DO4 in slot 2 gets 16 to 19 and
// leaves 20 to 23 unused. The pointers still belong to the list's owner.
template <class Point>
QList<CsPoint *> pointsFrom(const QList<Point *> &list, int slot, int perSlot, int count)
{
    QList<CsPoint *> result;
    if (slot < 0)
        return result;
    // Widened before multiplying, so a huge slot number runs past the list instead of overflowing
    // int.
    const qint64 first = qint64(slot) * perSlot;
    for (qint64 position = first; position < first + count && position < list.size(); ++position)
        result << list.at(qsizetype(position));
    return result;
}

} // namespace

// --- card kinds -----------------------------------------------------------

int CsCardKinds::channelCount(const QString &kind)
{
    const KindInfo *info = findKind(kind);
    return info ? info->channels : 0;
}

CsCardKinds::Pool CsCardKinds::pool(const QString &kind)
{
    const KindInfo *info = findKind(kind);
    return info ? info->pool : Pool::None;
}

// The stride between slots in a pool's list, the same for every kind in the pool. Changing it
// shifts the points of all cards in higher slots.
int CsCardKinds::pointsPerSlot(Pool pool)
{
    switch (pool) {
    case Pool::Ai:
    case Pool::Ao:
        return 4;
    case Pool::Di:
    case Pool::Do:
    case Pool::Acc:
        return 8;
    case Pool::None:
        break;
    }
    return 0;
}

QList<CsPoint *> CsCardKinds::poolPoints(const CsProjectRecord &project, const QString &kind, int slot)
{
    const KindInfo *info = findKind(kind);
    if (!info)
        return {};
    const int perSlot = pointsPerSlot(info->pool);
    switch (info->pool) {
    case Pool::Ai:
        return pointsFrom(project.freeAiPoints, slot, perSlot, info->channels);
    case Pool::Di:
        return pointsFrom(project.freeDiPoints, slot, perSlot, info->channels);
    case Pool::Ao:
        return pointsFrom(project.freeAoPoints, slot, perSlot, info->channels);
    case Pool::Do:
        return pointsFrom(project.freeDoPoints, slot, perSlot, info->channels);
    case Pool::Acc:
        return pointsFrom(project.freeAccPoints, slot, perSlot, info->channels);
    case Pool::None:
        break;
    }
    return {};
}

// --- model --------------------------------------------------------------

CsCardModelRecord::CsCardModelRecord(const QString &kind)
    : ConnectionType(kind)
{
    const KindInfo *info = findKind(kind);
    // An unknown kind leaves the model without channels or default texts.
    if (!info)
        return;
    switch (info->defaults) {
    case Defaults::Analogue:
        defaultChsParam1 = QLatin1String(kAnalogueChsText);
        break;
    case Defaults::AcCurrent:
        ConfigParam2 = QLatin1String(kAcCurrentList);
        defaultChsParam1 = QLatin1String(kAcCurrentChsText);
        break;
    case Defaults::AcVoltage:
        ConfigParam2 = QLatin1String(kAcVoltageList);
        defaultChsParam1 = QLatin1String(kAcVoltageChsText);
        break;
    case Defaults::None:
        break;
    }
    // Only names are set here; the factors in defaultChsParam1 reach the channels only when that
    // text is decoded.
    for (int i = 0; i < info->channels; ++i) {
        auto *channel = new CsPointAiRecord;
        channel->Name = QStringLiteral("-");
        channels << channel;
    }
}

CsCardModelRecord::~CsCardModelRecord()
{
    qDeleteAll(channels);
}

QString CsCardModelRecord::encodeConfigParam1() const
{
    QStringList names;
    for (const CsPointAiRecord *channel : channels)
        names << channel->Name;
    return GDb::joinParams(names);
}

// Pieces go to channels by position. A shorter text leaves the remaining names as they were, and
// surplus pieces are ignored: "A@B" on an AI4 renames the first two channels.
void CsCardModelRecord::decodeConfigParam1(const QString &text)
{
    const QStringList pieces = GDb::splitParams(text);
    for (int i = 0; i < channels.size() && i < pieces.size(); ++i)
        channels.at(i)->Name = pieces.at(i);
}

QString CsCardModelRecord::encodeConfigChsParam1() const
{
    if (!hasChannelFactors(findKind(ConnectionType)))
        return QString();
    QStringList pairs;
    for (const CsPointAiRecord *channel : channels)
        pairs << CsPoint::factorText(channel->EngFactor) + QLatin1Char(',')
                        + CsPoint::factorText(channel->EngOffset);
    return GDb::joinParams(pairs);
}

void CsCardModelRecord::decodeConfigChsParam1(const QString &text)
{
    const KindInfo *info = findKind(ConnectionType);
    if (!hasChannelFactors(info))
        return;
    const QStringList pieces = GDb::splitParams(text);
    // The kind is looked up afresh while the channels date from construction, so the smallest of
    // the three counts keeps every index in bounds.
    const int count = qMin<qsizetype>(qMin(info->channels, int(channels.size())), pieces.size());
    for (int i = 0; i < count; ++i) {
        const QStringList parts = pieces.at(i).split(QLatin1Char(','), Qt::SkipEmptyParts);
        channels.at(i)->EngFactor = numberOf(GDb::paramAt(parts, 0));
        channels.at(i)->EngOffset = numberOf(GDb::paramAt(parts, 1));
    }
}

bool CsCardModelRecord::load(int id, QSqlQuery &query) { return CsRecordColumns::load(*this, id, query); }
int CsCardModelRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query); }
bool CsCardModelRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }
bool CsCardModelRecord::remove(QSqlQuery &query, int id) { return CsRecordColumns::remove(*this, query, id); }

// --- device -------------------------------------------------------------

bool CsCardDeviceRecord::load(int id, QSqlQuery &query) { return CsRecordColumns::load(*this, id, query); }
int CsCardDeviceRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query); }
bool CsCardDeviceRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }
bool CsCardDeviceRecord::remove(QSqlQuery &query, int id) { return CsRecordColumns::remove(*this, query, id); }

// Replaces the earlier list, using ConfigParam1 as the slot counted from 0. A negative slot or
// unknown kind leaves it empty. The points are borrowed from the project, so collect again after
// its lists change.
void CsCardDeviceRecord::collectPoints(const CsProjectRecord &project)
{
    points = CsCardKinds::poolPoints(project, ConnectionType, ConfigParam1);
}
