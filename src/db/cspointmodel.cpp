// Model points: the database operations of the four model point tables and
// the conversion from project points.
#include "cspointmodel.h"

#include "cspointrows.h"
#include "gdbutil.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kAiTable = QStringLiteral("CsPointAiModel");
const QString kDiTable = QStringLiteral("CsPointDiModel");
const QString kDoTable = QStringLiteral("CsPointDoModel");
const QString kAccTable = QStringLiteral("CsPointAccModel");

// Column lists in the order in which load reads and insert writes. update
// writes every column after the first three (Id, ModelId, SeqId).
const QStringList kAiColumns = QStringLiteral(
        "Id,ModelId,SeqId,ChannelName,ProvPoint,PointName,Class,Type,Deadband,IedType,IedReference,"
        "IedMaxEu,IedRegNum,IedScanType,IsHex,ValueType,EngFactor,EngOffset").split(QLatin1Char(','));
const QStringList kDiColumns = QStringLiteral(
        "Id,ModelId,SeqId,ChannelName,ProvPoint,PointName,Class,Type,IedType,IedMask,IedRegNum,"
        "IedScanType,IsHex").split(QLatin1Char(','));
const QStringList kDoColumns = QStringLiteral(
        "Id,ModelId,SeqId,ChannelName,ProvPoint,PointName,Attribute,TimeTick,Type,IedDeviceNo,IedOpType,"
        "IedStartAddr,IedOnData,IedOffData,IedRegNum,IedInvert").split(QLatin1Char(','));
const QStringList kAccColumns = QStringLiteral(
        "Id,ModelId,SeqId,ChannelName,ProvPoint,PointName,FrozenClass,Type,Deadband,IedType,IedRegNum,"
        "IedScanType,IsHex,ValueType,EngFactor,EngOffset").split(QLatin1Char(','));

constexpr int kFixedColumns = 3;   // Id, ModelId, SeqId: never updated

// Type numbers of the project points that each model point is made from.
constexpr int kProjectAi = 0;
constexpr int kProjectDi = 1;
constexpr int kProjectDo = 3;
constexpr int kProjectAcc = 4;

} // namespace

using namespace CsPointRows;

// --- AI ---------------------------------------------------------------------

CsPointAiModelRecord::CsPointAiModelRecord()
    : Id(0), ModelId(0), SeqId(0), Class(0), Type(0), Deadband(0), IedType(0), IedReference(0),
      IedMaxEu(0), IedRegNum(0), IedScanType(0), IsHex(0), ValueType(0), EngFactor(1.0),
      EngOffset(0.0)
{
}

CsPointAiModelRecord::CsPointAiModelRecord(CsPoint *source)
    : CsPointAiModelRecord()
{
    if (!source || source->type() != kProjectAi)
        return;
    const auto *p = static_cast<const CsPointAiRecord *>(source);
    SeqId = p->SeqId;
    Class = p->Class;
    Type = p->Type;
    Deadband = p->Deadband;
    ChannelName = p->ChannelName;
    ProvPoint = p->ProvPoint;
    PointName = p->PointName;
    IedType = p->IedType;
    IedReference = p->IedReference;
    IedMaxEu = p->IedMaxEu;
    IedRegNum = p->IedRegNum;
    IedScanType = p->IedScanType;
    IsHex = p->IsHex;
    ValueType = p->ValueType;
    EngFactor = p->EngFactor;
    EngOffset = p->EngOffset;
}

bool CsPointAiModelRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kAiTable, id); }

bool CsPointAiModelRecord::load(int id, QSqlQuery *query)
{
    if (!selectRow(query, kAiTable, kAiColumns, id))
        return false;
    while (query->next()) {
        Id = idValue(query->value(0));
        ModelId = query->value(1).toInt();
        SeqId = query->value(2).toInt();
        ChannelName = query->value(3).toString();
        ProvPoint = query->value(4).toString();
        PointName = query->value(5).toString();
        Class = query->value(6).toInt();
        Type = query->value(7).toInt();
        Deadband = query->value(8).toInt();
        IedType = query->value(9).toInt();
        IedReference = query->value(10).toInt();
        IedMaxEu = query->value(11).toInt();
        IedRegNum = query->value(12).toInt();
        IedScanType = query->value(13).toInt();
        IsHex = query->value(14).toInt();
        ValueType = query->value(15).toInt();
        EngFactor = query->value(16).toDouble();
        EngOffset = query->value(17).toDouble();
    }
    return true;
}

int CsPointAiModelRecord::newId(QSqlQuery *query) { return nextRowId(query, kAiTable); }

static QVariantList aiValues(const CsPointAiModelRecord &p)
{
    return {intValue(p.Id), intValue(p.ModelId), intValue(p.SeqId), textValue(p.ChannelName),
            textValue(p.ProvPoint), textValue(p.PointName), intValue(p.Class), intValue(p.Type),
            intValue(p.Deadband), intValue(p.IedType), intValue(p.IedReference), intValue(p.IedMaxEu),
            intValue(p.IedRegNum), intValue(p.IedScanType), intValue(p.IsHex), intValue(p.ValueType),
            factorValue(p.EngFactor), factorValue(p.EngOffset)};
}

bool CsPointAiModelRecord::insert(int id, QSqlQuery *query)
{
    Id = id;
    return insertRow(query, kAiTable, kAiColumns, aiValues(*this));
}

bool CsPointAiModelRecord::update(QSqlQuery *query)
{
    return updateRow(query, kAiTable, kAiColumns, aiValues(*this), Id, kFixedColumns);
}

int CsPointAiModelRecord::type() { return 5; }

CsPoint *CsPointAiModelRecord::clone() { return new CsPointAiModelRecord(this); }

// --- DI ---------------------------------------------------------------------

CsPointDiModelRecord::CsPointDiModelRecord()
    : Id(0), ModelId(0), SeqId(0), Type(0), Class(0), IedType(0), IedMask(QStringLiteral("0x0000")),
      IedRegNum(0), IedScanType(0), IsHex(0)
{
}

CsPointDiModelRecord::CsPointDiModelRecord(CsPoint *source)
    : CsPointDiModelRecord()
{
    if (!source || source->type() != kProjectDi)
        return;
    const auto *p = static_cast<const CsPointDiRecord *>(source);
    SeqId = p->SeqId;
    ChannelName = p->ChannelName;
    ProvPoint = p->ProvPoint;
    PointName = p->PointName;
    Type = p->Type;
    Class = p->Class;
    IedType = p->IedType;
    IedMask = p->IedMask;
    IedRegNum = p->IedRegNum;
    IedScanType = p->IedScanType;
    IsHex = p->IsHex;
}

bool CsPointDiModelRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kDiTable, id); }

bool CsPointDiModelRecord::load(int id, QSqlQuery *query)
{
    if (!selectRow(query, kDiTable, kDiColumns, id))
        return false;
    while (query->next()) {
        Id = idValue(query->value(0));
        ModelId = query->value(1).toInt();
        SeqId = query->value(2).toInt();
        ChannelName = query->value(3).toString();
        ProvPoint = query->value(4).toString();
        PointName = query->value(5).toString();
        Class = query->value(6).toInt();
        Type = query->value(7).toInt();
        IedType = query->value(8).toInt();
        IedMask = query->value(9).toString();
        IedRegNum = query->value(10).toInt();
        IedScanType = query->value(11).toInt();
        IsHex = query->value(12).toInt();
    }
    return true;
}

int CsPointDiModelRecord::newId(QSqlQuery *query) { return nextRowId(query, kDiTable); }

static QVariantList diValues(const CsPointDiModelRecord &p)
{
    return {intValue(p.Id), intValue(p.ModelId), intValue(p.SeqId), textValue(p.ChannelName),
            textValue(p.ProvPoint), textValue(p.PointName), intValue(p.Class), intValue(p.Type),
            intValue(p.IedType), textValue(p.IedMask), intValue(p.IedRegNum), intValue(p.IedScanType),
            intValue(p.IsHex)};
}

bool CsPointDiModelRecord::insert(int id, QSqlQuery *query)
{
    Id = id;
    return insertRow(query, kDiTable, kDiColumns, diValues(*this));
}

bool CsPointDiModelRecord::update(QSqlQuery *query)
{
    return updateRow(query, kDiTable, kDiColumns, diValues(*this), Id, kFixedColumns);
}

int CsPointDiModelRecord::type() { return 6; }

CsPoint *CsPointDiModelRecord::clone() { return new CsPointDiModelRecord(this); }

// --- DO ---------------------------------------------------------------------

CsPointDoModelRecord::CsPointDoModelRecord()
    : Id(0), ModelId(0), SeqId(0), Attribute(0), TimeTick(0), Type(0), IedDeviceNo(0), IedOpType(0),
      IedStartAddr(QStringLiteral("0")), IedOnData(0), IedOffData(0), IedRegNum(0), IedInvert(0),
      IsHex(0)
{
}

CsPointDoModelRecord::CsPointDoModelRecord(CsPoint *source)
    : CsPointDoModelRecord()
{
    if (!source || source->type() != kProjectDo)
        return;
    const auto *p = static_cast<const CsPointDoRecord *>(source);
    SeqId = p->SeqId;
    ChannelName = p->ChannelName;
    ProvPoint = p->ProvPoint;
    PointName = p->PointName;
    Attribute = p->Attribute;
    TimeTick = p->TimeTick;
    Type = p->Type;
    IedDeviceNo = p->IedDeviceNo;
    IedOpType = p->IedOpType;
    IedStartAddr = p->IedStartAddr;
    IedOnData = p->IedOnData;
    IedOffData = p->IedOffData;
    IedRegNum = p->IedRegNum;
    IedInvert = p->IedInvert;
    // IsHex is not carried: it has no column.
}

bool CsPointDoModelRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kDoTable, id); }

bool CsPointDoModelRecord::load(int id, QSqlQuery *query)
{
    if (!selectRow(query, kDoTable, kDoColumns, id))
        return false;
    while (query->next()) {
        Id = idValue(query->value(0));
        ModelId = query->value(1).toInt();
        SeqId = query->value(2).toInt();
        ChannelName = query->value(3).toString();
        ProvPoint = query->value(4).toString();
        PointName = query->value(5).toString();
        Attribute = query->value(6).toInt();
        TimeTick = query->value(7).toInt();
        Type = query->value(8).toInt();
        IedDeviceNo = query->value(9).toInt();
        IedOpType = query->value(10).toInt();
        IedStartAddr = query->value(11).toString();
        IedOnData = query->value(12).toInt();
        IedOffData = query->value(13).toInt();
        IedRegNum = query->value(14).toInt();
        IedInvert = query->value(15).toInt();
    }
    return true;
}

int CsPointDoModelRecord::newId(QSqlQuery *query) { return nextRowId(query, kDoTable); }

static QVariantList doValues(const CsPointDoModelRecord &p)
{
    return {intValue(p.Id), intValue(p.ModelId), intValue(p.SeqId), textValue(p.ChannelName),
            textValue(p.ProvPoint), textValue(p.PointName), intValue(p.Attribute), intValue(p.TimeTick),
            intValue(p.Type), intValue(p.IedDeviceNo), intValue(p.IedOpType), textValue(p.IedStartAddr),
            intValue(p.IedOnData), intValue(p.IedOffData), intValue(p.IedRegNum), intValue(p.IedInvert)};
}

bool CsPointDoModelRecord::insert(int id, QSqlQuery *query)
{
    Id = id;
    return insertRow(query, kDoTable, kDoColumns, doValues(*this));
}

bool CsPointDoModelRecord::update(QSqlQuery *query)
{
    return updateRow(query, kDoTable, kDoColumns, doValues(*this), Id, kFixedColumns);
}

int CsPointDoModelRecord::type() { return 8; }

CsPoint *CsPointDoModelRecord::clone() { return new CsPointDoModelRecord(this); }

// --- ACC --------------------------------------------------------------------

CsPointAccModelRecord::CsPointAccModelRecord()
    : Id(0), ModelId(0), SeqId(0), Class(0), FrozenClass(0), Type(0), Deadband(0), IedType(0),
      IedRegNum(0), IedScanType(1), IsHex(0), ValueType(0), EngFactor(1.0), EngOffset(0.0)
{
}

CsPointAccModelRecord::CsPointAccModelRecord(CsPoint *source)
    : CsPointAccModelRecord()
{
    if (!source || source->type() != kProjectAcc)
        return;
    const auto *p = static_cast<const CsPointAccRecord *>(source);
    SeqId = p->SeqId;
    ChannelName = p->ChannelName;
    ProvPoint = p->ProvPoint;
    PointName = p->PointName;
    Class = p->Class;
    FrozenClass = p->FrozenClass;
    Type = p->Type;
    Deadband = p->Deadband;
    IedType = p->IedType;
    IedRegNum = p->IedRegNum;
    IedScanType = p->IedScanType;
    IsHex = p->IsHex;
    ValueType = p->ValueType;
    EngFactor = p->EngFactor;
    EngOffset = p->EngOffset;
}

bool CsPointAccModelRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kAccTable, id); }

bool CsPointAccModelRecord::load(int id, QSqlQuery *query)
{
    if (!selectRow(query, kAccTable, kAccColumns, id))
        return false;
    while (query->next()) {
        Id = idValue(query->value(0));
        ModelId = query->value(1).toInt();
        SeqId = query->value(2).toInt();
        ChannelName = query->value(3).toString();
        ProvPoint = query->value(4).toString();
        PointName = query->value(5).toString();
        FrozenClass = query->value(6).toInt();
        Type = query->value(7).toInt();
        Deadband = query->value(8).toInt();
        IedType = query->value(9).toInt();
        IedRegNum = query->value(10).toInt();
        IedScanType = query->value(11).toInt();
        IsHex = query->value(12).toInt();
        ValueType = query->value(13).toInt();
        EngFactor = query->value(14).toDouble();
        EngOffset = query->value(15).toDouble();
    }
    return true;
}

int CsPointAccModelRecord::newId(QSqlQuery *query) { return nextRowId(query, kAccTable); }

static QVariantList accValues(const CsPointAccModelRecord &p)
{
    return {intValue(p.Id), intValue(p.ModelId), intValue(p.SeqId), textValue(p.ChannelName),
            textValue(p.ProvPoint), textValue(p.PointName), intValue(p.FrozenClass), intValue(p.Type),
            intValue(p.Deadband), intValue(p.IedType), intValue(p.IedRegNum), intValue(p.IedScanType),
            intValue(p.IsHex), intValue(p.ValueType), factorValue(p.EngFactor), factorValue(p.EngOffset)};
}

bool CsPointAccModelRecord::insert(int id, QSqlQuery *query)
{
    Id = id;
    return insertRow(query, kAccTable, kAccColumns, accValues(*this));
}

bool CsPointAccModelRecord::update(QSqlQuery *query)
{
    return updateRow(query, kAccTable, kAccColumns, accValues(*this), Id, kFixedColumns);
}

int CsPointAccModelRecord::type() { return 9; }

CsPoint *CsPointAccModelRecord::clone() { return new CsPointAccModelRecord(this); }
