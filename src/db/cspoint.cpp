// Project points: the database operations of the five point tables.
#include "cspoint.h"

#include "cspointrows.h"
#include "gdbutil.h"
#include "gsqllog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kAiTable = QStringLiteral("CsPointAi");
const QString kDiTable = QStringLiteral("CsPointDi");
const QString kAoTable = QStringLiteral("CsPointAo");
const QString kDoTable = QStringLiteral("CsPointDo");
const QString kAccTable = QStringLiteral("CsPointAcc");

// Column lists in the order in which load reads and insert writes. update
// writes every column after the first four (Id, ProjectId, DeviceId, SeqId).
const QStringList kAiColumns = QStringLiteral(
        "Id,ProjectId,DeviceId,SeqId,ChannelName,ProvPoint,PointName,Class,Type,Deadband,IedType,"
        "IedReference,IedMaxEu,IedRegNum,IedScanType,IsHex,ValueType,EngFactor,EngOffset").split(QLatin1Char(','));
const QStringList kDiColumns = QStringLiteral(
        "Id,ProjectId,DeviceId,SeqId,ChannelName,ProvPoint,PointName,Class,Type,IedType,IedMask,"
        "IedRegNum,IedScanType,IsHex").split(QLatin1Char(','));
const QStringList kAoColumns = QStringLiteral(
        "Id,ProjectId,DeviceId,SeqId,ChannelName,ProvPoint,PointName,Device1,Device2,Offset").split(QLatin1Char(','));
const QStringList kDoColumns = QStringLiteral(
        "Id,ProjectId,DeviceId,SeqId,ChannelName,ProvPoint,PointName,Attribute,TimeTick,Type,IedDeviceNo,"
        "IedOpType,IedStartAddr,IedOnData,IedOffData,IedRegNum,IedInvert").split(QLatin1Char(','));
const QStringList kAccColumns = QStringLiteral(
        "Id,ProjectId,DeviceId,SeqId,ChannelName,ProvPoint,PointName,FrozenClass,Type,Deadband,IedType,"
        "IedRegNum,IedScanType,IsHex,ValueType,EngFactor,EngOffset").split(QLatin1Char(','));

constexpr int kFixedColumns = 4;   // Id, ProjectId, DeviceId, SeqId: never updated

} // namespace

using namespace CsPointRows;

QString CsPoint::factorText(double value)
{
    return QString::asprintf("%g", value);
}

// --- AI ---------------------------------------------------------------------

CsPointAiRecord::CsPointAiRecord()
    : Id(0), ProjectId(0), DeviceId(0), SeqId(0), Class(0), Type(0), Deadband(0), IedType(0),
      IedReference(0), IedMaxEu(0), IedRegNum(0), IedScanType(0), IsHex(0), ValueType(0),
      EngFactor(1.0), EngOffset(0.0)
{
}

bool CsPointAiRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kAiTable, id); }

bool CsPointAiRecord::load(int id, QSqlQuery *query)
{
    if (!selectRow(query, kAiTable, kAiColumns, id))
        return false;
    while (query->next()) {
        Id = idValue(query->value(0));
        ProjectId = query->value(1).toInt();
        DeviceId = query->value(2).toInt();
        SeqId = query->value(3).toInt();
        ChannelName = query->value(4).toString();
        ProvPoint = query->value(5).toString();
        PointName = query->value(6).toString();
        Class = query->value(7).toInt();
        Type = query->value(8).toInt();
        Deadband = query->value(9).toInt();
        IedType = query->value(10).toInt();
        IedReference = query->value(11).toInt();
        IedMaxEu = query->value(12).toInt();
        IedRegNum = query->value(13).toInt();
        IedScanType = query->value(14).toInt();
        IsHex = query->value(15).toInt();
        ValueType = query->value(16).toInt();
        EngFactor = query->value(17).toDouble();
        EngOffset = query->value(18).toDouble();
    }
    return true;
}

int CsPointAiRecord::newId(QSqlQuery *query) { return nextRowId(query, kAiTable); }

static QVariantList aiValues(const CsPointAiRecord &p)
{
    return {intValue(p.Id), intValue(p.ProjectId), intValue(p.DeviceId), intValue(p.SeqId),
            textValue(p.ChannelName), textValue(p.ProvPoint), textValue(p.PointName),
            intValue(p.Class), intValue(p.Type), intValue(p.Deadband), intValue(p.IedType),
            intValue(p.IedReference), intValue(p.IedMaxEu), intValue(p.IedRegNum),
            intValue(p.IedScanType), intValue(p.IsHex), intValue(p.ValueType),
            factorValue(p.EngFactor), factorValue(p.EngOffset)};
}

bool CsPointAiRecord::insert(int id, QSqlQuery *query)
{
    Id = id;
    return insertRow(query, kAiTable, kAiColumns, aiValues(*this));
}

bool CsPointAiRecord::update(QSqlQuery *query)
{
    return updateRow(query, kAiTable, kAiColumns, aiValues(*this), Id, kFixedColumns);
}

int CsPointAiRecord::type() { return 0; }

// --- DI ---------------------------------------------------------------------

CsPointDiRecord::CsPointDiRecord()
    : Id(0), ProjectId(0), DeviceId(0), SeqId(0), Type(0), Class(0), IedType(0),
      IedMask(QStringLiteral("0x0000")), IedRegNum(0), IedScanType(0), IsHex(0)
{
}

bool CsPointDiRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kDiTable, id); }

bool CsPointDiRecord::load(int id, QSqlQuery *query)
{
    if (!selectRow(query, kDiTable, kDiColumns, id))
        return false;
    while (query->next()) {
        Id = idValue(query->value(0));
        ProjectId = query->value(1).toInt();
        DeviceId = query->value(2).toInt();
        SeqId = query->value(3).toInt();
        ChannelName = query->value(4).toString();
        ProvPoint = query->value(5).toString();
        PointName = query->value(6).toString();
        Class = query->value(7).toInt();
        Type = query->value(8).toInt();
        IedType = query->value(9).toInt();
        IedMask = query->value(10).toString();
        IedRegNum = query->value(11).toInt();
        IedScanType = query->value(12).toInt();
        IsHex = query->value(13).toInt();
    }
    return true;
}

int CsPointDiRecord::newId(QSqlQuery *query) { return nextRowId(query, kDiTable); }

static QVariantList diValues(const CsPointDiRecord &p)
{
    return {intValue(p.Id), intValue(p.ProjectId), intValue(p.DeviceId), intValue(p.SeqId),
            textValue(p.ChannelName), textValue(p.ProvPoint), textValue(p.PointName),
            intValue(p.Class), intValue(p.Type), intValue(p.IedType), textValue(p.IedMask),
            intValue(p.IedRegNum), intValue(p.IedScanType), intValue(p.IsHex)};
}

bool CsPointDiRecord::insert(int id, QSqlQuery *query)
{
    Id = id;
    return insertRow(query, kDiTable, kDiColumns, diValues(*this));
}

bool CsPointDiRecord::update(QSqlQuery *query)
{
    return updateRow(query, kDiTable, kDiColumns, diValues(*this), Id, kFixedColumns);
}

int CsPointDiRecord::type() { return 1; }

// --- AO ---------------------------------------------------------------------

CsPointAoRecord::CsPointAoRecord()
    : Id(0), ProjectId(0), DeviceId(0), SeqId(0), Device1(0), Device2(0), Offset(0)
{
}

bool CsPointAoRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kAoTable, id); }

bool CsPointAoRecord::load(int id, QSqlQuery *query)
{
    if (!selectRow(query, kAoTable, kAoColumns, id))
        return false;
    while (query->next()) {
        Id = idValue(query->value(0));
        ProjectId = query->value(1).toInt();
        DeviceId = query->value(2).toInt();
        SeqId = query->value(3).toInt();
        ChannelName = query->value(4).toString();
        ProvPoint = query->value(5).toString();
        PointName = query->value(6).toString();
        Device1 = query->value(7).toInt();
        Device2 = query->value(8).toInt();
        Offset = query->value(9).toInt();
    }
    return true;
}

int CsPointAoRecord::newId(QSqlQuery *query) { return nextRowId(query, kAoTable); }

static QVariantList aoValues(const CsPointAoRecord &p)
{
    return {intValue(p.Id), intValue(p.ProjectId), intValue(p.DeviceId), intValue(p.SeqId),
            textValue(p.ChannelName), textValue(p.ProvPoint), textValue(p.PointName),
            intValue(p.Device1), intValue(p.Device2), intValue(p.Offset)};
}

bool CsPointAoRecord::insert(int id, QSqlQuery *query)
{
    Id = id;
    return insertRow(query, kAoTable, kAoColumns, aoValues(*this));
}

bool CsPointAoRecord::update(QSqlQuery *query)
{
    return updateRow(query, kAoTable, kAoColumns, aoValues(*this), Id, kFixedColumns);
}

int CsPointAoRecord::type() { return 2; }

// --- DO ---------------------------------------------------------------------

CsPointDoRecord::CsPointDoRecord()
    : Id(0), ProjectId(0), DeviceId(0), SeqId(0), Attribute(0), TimeTick(0), Type(0),
      IedDeviceNo(0), IedOpType(0), IedStartAddr(QStringLiteral("0")), IedOnData(0),
      IedOffData(0), IedRegNum(0), IedInvert(0), IsHex(0)
{
}

bool CsPointDoRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kDoTable, id); }

bool CsPointDoRecord::load(int id, QSqlQuery *query)
{
    if (!selectRow(query, kDoTable, kDoColumns, id))
        return false;
    while (query->next()) {
        Id = idValue(query->value(0));
        ProjectId = query->value(1).toInt();
        DeviceId = query->value(2).toInt();
        SeqId = query->value(3).toInt();
        ChannelName = query->value(4).toString();
        ProvPoint = query->value(5).toString();
        PointName = query->value(6).toString();
        Attribute = query->value(7).toInt();
        TimeTick = query->value(8).toInt();
        Type = query->value(9).toInt();
        IedDeviceNo = query->value(10).toInt();
        IedOpType = query->value(11).toInt();
        IedStartAddr = query->value(12).toString();
        IedOnData = query->value(13).toInt();
        IedOffData = query->value(14).toInt();
        IedRegNum = query->value(15).toInt();
        IedInvert = query->value(16).toInt();
    }
    return true;
}

int CsPointDoRecord::newId(QSqlQuery *query) { return nextRowId(query, kDoTable); }

static QVariantList doValues(const CsPointDoRecord &p)
{
    return {intValue(p.Id), intValue(p.ProjectId), intValue(p.DeviceId), intValue(p.SeqId),
            textValue(p.ChannelName), textValue(p.ProvPoint), textValue(p.PointName),
            intValue(p.Attribute), intValue(p.TimeTick), intValue(p.Type), intValue(p.IedDeviceNo),
            intValue(p.IedOpType), textValue(p.IedStartAddr), intValue(p.IedOnData),
            intValue(p.IedOffData), intValue(p.IedRegNum), intValue(p.IedInvert)};
}

bool CsPointDoRecord::insert(int id, QSqlQuery *query)
{
    Id = id;
    return insertRow(query, kDoTable, kDoColumns, doValues(*this));
}

bool CsPointDoRecord::update(QSqlQuery *query)
{
    if (!query)
        return false;
    prepareUpdate(*query, kDoTable, kDoColumns, doValues(*this), Id, kFixedColumns);
    if (query->exec())
        return true;
    // The DO entry also shows the statement as the driver executed it.
    logSqlFailure(__FILE__, __LINE__, query->lastQuery(),
                  query->lastError().text() + QLatin1String("\r\n") + query->executedQuery());
    return false;
}

int CsPointDoRecord::type() { return 3; }

// --- ACC --------------------------------------------------------------------

CsPointAccRecord::CsPointAccRecord()
    : Id(0), ProjectId(0), DeviceId(0), SeqId(0), Class(0), FrozenClass(0), Type(0), Deadband(0),
      IedType(0), IedRegNum(0), IedScanType(1), IsHex(0), ValueType(0), EngFactor(1.0),
      EngOffset(0.0)
{
}

bool CsPointAccRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kAccTable, id); }

bool CsPointAccRecord::load(int id, QSqlQuery *query)
{
    if (!selectRow(query, kAccTable, kAccColumns, id))
        return false;
    while (query->next()) {
        Id = idValue(query->value(0));
        ProjectId = query->value(1).toInt();
        DeviceId = query->value(2).toInt();
        SeqId = query->value(3).toInt();
        ChannelName = query->value(4).toString();
        ProvPoint = query->value(5).toString();
        PointName = query->value(6).toString();
        FrozenClass = query->value(7).toInt();
        Type = query->value(8).toInt();
        Deadband = query->value(9).toInt();
        IedType = query->value(10).toInt();
        IedRegNum = query->value(11).toInt();
        IedScanType = query->value(12).toInt();
        IsHex = query->value(13).toInt();
        ValueType = query->value(14).toInt();
        EngFactor = query->value(15).toDouble();
        EngOffset = query->value(16).toDouble();
    }
    return true;
}

int CsPointAccRecord::newId(QSqlQuery *query) { return nextRowId(query, kAccTable); }

static QVariantList accValues(const CsPointAccRecord &p)
{
    return {intValue(p.Id), intValue(p.ProjectId), intValue(p.DeviceId), intValue(p.SeqId),
            textValue(p.ChannelName), textValue(p.ProvPoint), textValue(p.PointName),
            intValue(p.FrozenClass), intValue(p.Type), intValue(p.Deadband), intValue(p.IedType),
            intValue(p.IedRegNum), intValue(p.IedScanType), intValue(p.IsHex), intValue(p.ValueType),
            factorValue(p.EngFactor), factorValue(p.EngOffset)};
}

bool CsPointAccRecord::insert(int id, QSqlQuery *query)
{
    Id = id;
    return insertRow(query, kAccTable, kAccColumns, accValues(*this));
}

bool CsPointAccRecord::update(QSqlQuery *query)
{
    return updateRow(query, kAccTable, kAccColumns, accValues(*this), Id, kFixedColumns);
}

int CsPointAccRecord::type() { return 4; }
