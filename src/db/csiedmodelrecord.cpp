// The IED and power-meter model record.
#include "csiedmodelrecord.h"

#include "cspointmodel.h"
#include "cssetuprow.h"
#include "cspointrows.h"
#include "csrecordtable.h"
#include "gdbutil.h"
#include "gpmlayout.h"
#include "gpmscale.h"
#include "gglobal.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// ConfigParam1, field by field.
int CsIedModelRecord::*const kConfigParam1[] = {
    &CsIedModelRecord::ScanTime1, &CsIedModelRecord::ScanTime2, &CsIedModelRecord::DeviceType,
    &CsIedModelRecord::Address,   &CsIedModelRecord::ComPort,   &CsIedModelRecord::PmFlag,
};

// Together these counts make createDefaultPoints add 64 + 128 + 128 + 64 = 384 point rows per
// model.
constexpr int kDefaultAi = 64;
constexpr int kDefaultDi = 128;
constexpr int kDefaultDo = 128;
constexpr int kDefaultAcc = 64;

// Inserts count new points of one kind for the model, SeqId from 1. The ids
// start at the table's next id plus 1. Stops at the first failure.
template <class Point>
bool insertDefaultPoints(QSqlQuery &query, CsPointRows::Writer &writer, int modelId, int count,
                         QList<CsPoint *> &points)
{
    Point first;
    // The next id is read once and then counted on in memory. With 500 as the largest id in the
    // table, newId gives 501, the first point takes 502 and the last of 64 points takes 565.
    int id = first.newId(&query);
    if (id < 0)
        return false;   // no id that is sure to be free
    for (int seq = 1; seq <= count; ++seq) {
        auto *point = new Point;
        point->ModelId = modelId;
        point->SeqId = seq;
        // The point joins the list before it is written, so when the insert fails the caller still
        // holds it and can delete it.
        points.append(point);
        if (!writer.insert(*point, ++id))
            return false;
    }
    return true;
}

// The model's points of one kind, with one statement.
template <class Point>
bool loadModelPoints(QSqlQuery &query, int modelId, QList<CsPoint *> &points)
{
    // Built only to ask the class for its type number, which selects the kind and so the table to
    // read.
    Point probe;
    // Points are appended, never replaced, so loading twice into the same list would hold every
    // point twice.
    return CsPointRows::selectPoints(query, *CsPointRows::kind(probe.type()),
                                     QLatin1String("ModelId = ") + QString::number(modelId), QStringLiteral("SeqId ASC"),
                                     [&points](CsPoint *point) { points.append(point); });
}

} // namespace

CsIedModelRecord::CsIedModelRecord(const QString &connectionType)
    : Id(0), Name(QStringLiteral("none")), ManuId(0), DeviceId(0), ConnectionType(connectionType),
      ScanTime1(1), ScanTime2(1), DeviceType(0), Address(0), ComPort(2), PmFlag(0)
{
}

CsIedModelRecord::~CsIedModelRecord()
{
    // Deleting through CsPoint pointers is sound because its destructor is virtual. Copying the
    // record is disabled, so no second record can delete the same points.
    qDeleteAll(aiPoints);
    qDeleteAll(diPoints);
    qDeleteAll(doPoints);
    qDeleteAll(accPoints);
    qDeleteAll(setupRows);
}

bool CsIedModelRecord::load(int id, QSqlQuery &query)
{
    // A missing row also counts as success, and the upgrade below then works on the values the
    // record already had.
    if (!CsRecordColumns::load(*this, id, query))
        return false;
    // Has to come before loadPoints, which relies on ConfigParam2 and scalesToRenew being settled.
    GPmLayout::upgrade(*this, QStringLiteral("library model"));
    return true;
}
bool CsIedModelRecord::remove(QSqlQuery &query, int id) { return CsRecordColumns::remove(*this, query, id); }

void CsIedModelRecord::removePoints(QSqlQuery &query)
{
    static const char *const kTables[] = {"CsPointAiModel", "CsPointDiModel", "CsPointAoModel", "CsPointDoModel",
                                          "CsPointAccModel"};
    // The owner is the record's own Id, unlike remove, which takes the id as an argument. The AO
    // table is cleared too, although the record keeps no AO list.
    CsPointRows::removeOwned(query, kTables, QLatin1String("modelId =") + QString::number(Id));
}

// Has to succeed before createDefaultPoints, which copies Id into each point as its ModelId.
int CsIedModelRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query); }
bool CsIedModelRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }

QString CsIedModelRecord::encodeConfigParam1() const
{
    return GDb::joinDecimals(*this, kConfigParam1);
}

void CsIedModelRecord::decodeConfigParam1(const QString &text)
{
    // Reads with the same field table that encodeConfigParam1 writes with, so the order of the two
    // cannot drift apart. "5@1@0@3@2@0" gives ScanTime1 5, ScanTime2 1, DeviceType 0, Address 3,
    // ComPort 2 and PmFlag 0.
    GDb::splitDecimals(*this, kConfigParam1, text);
}

bool CsIedModelRecord::createDefaultPoints(QSqlQuery &query)
{
    if (!GGlobal::beginTransaction(query))
        return false;
    // New points wait in local lists, so the record's own lists stay untouched until the change is
    // committed.
    QList<CsPoint *> ai, di, dout, acc;
    CsPointRows::Writer writer(query);
    // The chain stops at the first failure. The writer's send comes last, and its result counts as
    // much as those of the inserts.
    bool ok = insertDefaultPoints<CsPointAiModelRecord>(query, writer, Id, kDefaultAi, ai)
            && insertDefaultPoints<CsPointDiModelRecord>(query, writer, Id, kDefaultDi, di)
            && insertDefaultPoints<CsPointDoModelRecord>(query, writer, Id, kDefaultDo, dout)
            && insertDefaultPoints<CsPointAccModelRecord>(query, writer, Id, kDefaultAcc, acc) && writer.send();
    // The result is taken over from endTransaction, so a change that could not be completed is
    // handled like a failed insert.
    ok = GGlobal::endTransaction(query, ok);
    if (!ok) {
        // Rolled back: the model keeps no point that is not in the table.
        qDeleteAll(ai);
        qDeleteAll(di);
        qDeleteAll(dout);
        qDeleteAll(acc);
        return false;
    }
    // From here the record owns the points and its destructor deletes them.
    aiPoints += ai;
    diPoints += di;
    doPoints += dout;
    accPoints += acc;
    for (int seq = 1; seq <= CsSetupRows::kRowCount; ++seq) {
        auto *row = new CsIedSetupModelRecord;
        row->ModelId = Id;
        row->SeqId = seq;
        setupRows.append(row);
    }
    // The rows hold the setup registers the model keeps (a power meter's, made
    // from its values): written back from the rows, they stay.
    CsSetupRows::read(setupRows, ConfigParam4, ConfigChsParam4);
    return true;
}

bool CsIedModelRecord::loadPoints(QSqlQuery &query)
{
    // On failure the kinds already loaded stay in their lists, to be freed by the destructor, and
    // no setup rows are built.
    if (!loadModelPoints<CsPointAiModelRecord>(query, Id, aiPoints)
        || !loadModelPoints<CsPointDiModelRecord>(query, Id, diPoints)
        || !loadModelPoints<CsPointDoModelRecord>(query, Id, doPoints)
        || !loadModelPoints<CsPointAccModelRecord>(query, Id, accPoints))
        return false;
    // The new scale factors reach only the points in memory; updatePoints stores them. Clearing
    // the flag keeps a later load from applying them again.
    if (scalesToRenew) {
        GPmScale::Rule(ConnectionType, ConfigParam2, true).apply(aiPoints, accPoints);
        scalesToRenew = false;
    }
    // The rows must exist before read, which fills them from the two setup texts.
    for (int i = 0; i < CsSetupRows::kRowCount; ++i)
        setupRows.append(new CsIedSetupModelRecord);
    CsSetupRows::read(setupRows, ConfigParam4, ConfigChsParam4);
    return true;
}

bool CsIedModelRecord::updatePoints(QSqlQuery &query)
{
    const bool ok = CsPointRows::updateAll(query, aiPoints, diPoints, doPoints, accPoints);
    // The setup texts are rebuilt even when the points could not be written. They reach the
    // database only with a following update, so the order is updatePoints first, then update.
    CsSetupRows::write(setupRows, ConfigParam4, ConfigChsParam4);
    return ok;
}
