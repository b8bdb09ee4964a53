// The IED and power-meter device record.
#include "csieddevicerecord.h"

#include "cspoint.h"
#include "cspointrows.h"
#include "cssetuprow.h"
#include "csprojectrows.h"
#include "csrecordtable.h"
#include "gdbutil.h"
#include "gpmlayout.h"
#include "gpmscale.h"
#include "gglobal.h"

#include <QSqlQuery>
#include <QVariant>

#include <utility>
#include <vector>

namespace {

// ConfigParam1, field by field.
int CsIedDeviceRecord::*const kConfigParam1[] = {
    &CsIedDeviceRecord::ScanTime1, &CsIedDeviceRecord::ScanTime2, &CsIedDeviceRecord::DeviceType,
    &CsIedDeviceRecord::Address,   &CsIedDeviceRecord::ComPort,   &CsIedDeviceRecord::PmFlag,
    &CsIedDeviceRecord::IedIndex,  &CsIedDeviceRecord::PmIndex,
};

// The device's points of one kind, with one statement.
template <class Point>
bool loadDevicePoints(QSqlQuery &query, int projectId, int deviceId, QList<CsPoint *> &points)
{
    // Made only to ask the point type for its kind, which selects what is read.
    Point probe;
    return CsPointRows::selectPoints(query, *CsPointRows::kind(probe.type()),
                                     QStringLiteral("ProjectId = %1 and DeviceId = %2").arg(projectId).arg(deviceId),
                                     QStringLiteral("SeqId ASC"), [&points](CsPoint *point) { points.append(point); });
}

// Inserts the points of one kind under consecutive new ids with the device's
// owner keys. The ids given are noted so that a rollback can restore them.
template <class Point>
bool insertDevicePoints(QSqlQuery &query, CsPointRows::Writer &writer, int projectId, int deviceId,
                        const QList<CsPoint *> &points, std::vector<std::pair<Point *, int>> &given)
{
    // With nothing to insert, no id is requested.
    if (points.isEmpty())
        return true;
    Point probe;
    // Asked for once and then counted up here: if it is 120, three points get 120, 121 and 122.
    // Points skipped below use up no number.
    int id = probe.newId(&query);
    if (id < 0)
        return false;   // no id that is sure to be free
    for (CsPoint *base : points) {
        auto *point = dynamic_cast<Point *>(base);
        if (!point)
            continue;   // not a point of this kind
        // Noted before the insert, so that the entry holds the id the point had until now.
        given.emplace_back(point, point->Id);
        point->ProjectId = projectId;
        point->DeviceId = deviceId;
        if (!writer.insert(*point, id++))
            return false;
    }
    return true;
}

// Entries of points whose insert was never completed may be included; they simply get their old id
// again.
template <class Point>
void restoreIds(const std::vector<std::pair<Point *, int>> &given)
{
    for (const auto &entry : given)
        entry.first->Id = entry.second;
}

} // namespace

CsIedDeviceRecord::CsIedDeviceRecord()
    : Id(0), Name(QStringLiteral("noname")), ProjectId(0), DeviceId(0), ManuId(0), ModelId(0),
      ScanTime1(0), ScanTime2(0), DeviceType(0), IedIndex(0), Address(0), ComPort(2), PmFlag(0),
      PmIndex(0)
{
    // Gives the table defined contents until buildWriteTable fills it.
    writeTable.fill(0);
}

// Differs from the default constructor in the name "none", scan times of 1 instead of 0, and the
// connection type.
CsIedDeviceRecord::CsIedDeviceRecord(const QString &connectionType)
    : Id(0), Name(QStringLiteral("none")), ProjectId(0), DeviceId(0), ManuId(0), ModelId(0),
      ConnectionType(connectionType), ScanTime1(1), ScanTime2(1), DeviceType(0), IedIndex(0), Address(0),
      ComPort(2), PmFlag(0), PmIndex(0)
{
    writeTable.fill(0);
}

// The record owns its points and setup rows, so pointers taken from these lists are invalid once
// it is destroyed.
CsIedDeviceRecord::~CsIedDeviceRecord()
{
    qDeleteAll(aiPoints);
    qDeleteAll(diPoints);
    qDeleteAll(doPoints);
    qDeleteAll(accPoints);
    qDeleteAll(setupRows);
}

bool CsIedDeviceRecord::load(int id, QSqlQuery &query)
{
    if (!CsRecordColumns::load(*this, id, query))
        return false;
    // Works on the loaded columns, so it comes after a successful load and before anything reads
    // the points.
    GPmLayout::upgrade(*this, QStringLiteral("project device"));
    return true;
}

bool CsIedDeviceRecord::remove(QSqlQuery &query, int id) { return CsRecordColumns::remove(*this, query, id); }

void CsIedDeviceRecord::removePoints(QSqlQuery &query)
{
    // AO is cleared too, although loadPoints reads only the other four kinds.
    static const char *const kTables[] = {"CsPointAi", "CsPointDi", "CsPointAo", "CsPointDo", "CsPointAcc"};
    // A point's deviceId refers to this record's Id, not to its DeviceId member. Both ProjectId
    // and Id must therefore be set before the call.
    CsPointRows::removeOwned(query, kTables, QStringLiteral("projectId = %1 and deviceId = %2").arg(ProjectId).arg(Id));
}

int CsIedDeviceRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query); }
bool CsIedDeviceRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }

QString CsIedDeviceRecord::encodeConfigParam1() const
{
    // Encoding and decoding share one member table, whose order is the stored order: ScanTime1
    // comes first, PmIndex last.
    return GDb::joinDecimals(*this, kConfigParam1);
}

void CsIedDeviceRecord::decodeConfigParam1(const QString &text)
{
    GDb::splitDecimals(*this, kConfigParam1, text);
}

// Points and setup rows are appended, so the lists are expected to be empty when this is called.
bool CsIedDeviceRecord::loadPoints(QSqlQuery &query)
{
    // The loader has read the points of every device already.
    if (CsProjectRows *rows = CsProjectRows::active()) {
        // The numbers follow the order AI, DI, AO, DO, ACC; 2, the AO kind, is left out. If one of
        // the calls returns false, the points are read with the queries below.
        if (rows->takePoints(0, Id, aiPoints) && rows->takePoints(1, Id, diPoints)
            && rows->takePoints(3, Id, doPoints) && rows->takePoints(4, Id, accPoints)) {
            pointsLoaded();
            return true;
        }
    }
    // The first failing kind ends the load, and then neither the scales nor the setup rows are
    // prepared.
    if (!loadDevicePoints<CsPointAiRecord>(query, ProjectId, Id, aiPoints)
        || !loadDevicePoints<CsPointDiRecord>(query, ProjectId, Id, diPoints)
        || !loadDevicePoints<CsPointDoRecord>(query, ProjectId, Id, doPoints)
        || !loadDevicePoints<CsPointAccRecord>(query, ProjectId, Id, accPoints))
        return false;
    pointsLoaded();
    return true;
}

void CsIedDeviceRecord::pointsLoaded()
{
    // Renewing the scales has to wait until the AI and ACC points exist. Clearing the flag keeps a
    // later call from applying the rule a second time.
    if (scalesToRenew) {
        GPmScale::Rule(ConnectionType, ConfigParam2, false).apply(aiPoints, accPoints);
        scalesToRenew = false;
    }
    buildSetupRows();
}

void CsIedDeviceRecord::buildSetupRows()
{
    // The full number of rows is created even if the stored texts describe fewer.
    for (int i = 0; i < CsSetupRows::kRowCount; ++i)
        setupRows.append(new CsIedSetupRecord);
    // Returns how many rows from the front were named. With 3, rows 0 to 2 get the owner keys and
    // the remaining ones keep their defaults.
    const int named = CsSetupRows::read(setupRows, ConfigParam4, ConfigChsParam4);
    for (int i = 0; i < named; ++i) {
        auto *row = static_cast<CsIedSetupRecord *>(setupRows.at(i));
        row->ProjectId = ProjectId;
        row->DeviceId = Id;
    }
}

// The device's own row has to be inserted first, because its Id becomes the DeviceId of every
// point.
bool CsIedDeviceRecord::insertPoints(QSqlQuery &query)
{
    std::vector<std::pair<CsPointAiRecord *, int>> ai;
    std::vector<std::pair<CsPointDiRecord *, int>> di;
    std::vector<std::pair<CsPointDoRecord *, int>> dout;
    std::vector<std::pair<CsPointAccRecord *, int>> acc;
    bool ok = GGlobal::beginTransaction(query);
    if (ok) {
        CsPointRows::Writer writer(query);
        // The chain stops at the first failure, and send is reached only when all four kinds went
        // through. Its result counts as well, so it must come before the transaction is ended.
        ok = insertDevicePoints(query, writer, ProjectId, Id, aiPoints, ai)
                && insertDevicePoints(query, writer, ProjectId, Id, diPoints, di)
                && insertDevicePoints(query, writer, ProjectId, Id, doPoints, dout)
                && insertDevicePoints(query, writer, ProjectId, Id, accPoints, acc) && writer.send();
        // Receives the outcome so far and returns the final one, so a failure while ending the
        // transaction also leads to the ids being restored.
        ok = GGlobal::endTransaction(query, ok);
        if (!ok) {
            // Rolled back: the points are not stored under the ids they were given.
            restoreIds(ai);
            restoreIds(di);
            restoreIds(dout);
            restoreIds(acc);
        }
    }
    // Done whether or not the points were stored. It refreshes the two texts in this record only,
    // without a query.
    CsSetupRows::write(setupRows, ConfigParam4, ConfigChsParam4);
    return ok;
}

bool CsIedDeviceRecord::updatePoints(QSqlQuery &query)
{
    const bool ok = CsPointRows::updateAll(query, aiPoints, diPoints, doPoints, accPoints);
    // As in insertPoints, the texts follow the setup rows even when the update of the points
    // failed.
    CsSetupRows::write(setupRows, ConfigParam4, ConfigChsParam4);
    return ok;
}

// Built from the text and not from setupRows, so edited rows count only after insertPoints or
// updatePoints has written them back to ConfigChsParam4.
int CsIedDeviceRecord::buildWriteTable()
{
    return IedWrite::build(ConfigChsParam4, writeTable);
}
