// Project points built from model points, and clone.
#include "cspoint.h"

#include "cspointmodel.h"

CsPointAiRecord::CsPointAiRecord(CsPoint *source)
    : CsPointAiRecord()
{
    if (!source || source->type() != 5)
        return;
    const auto *m = static_cast<const CsPointAiModelRecord *>(source);
    SeqId = m->SeqId;
    ChannelName = m->ChannelName;
    ProvPoint = m->ProvPoint;
    PointName = m->PointName;
    Class = m->Class;
    Type = m->Type;
    Deadband = m->Deadband;
    IedType = m->IedType;
    IedReference = m->IedReference;
    IedMaxEu = m->IedMaxEu;
    IedRegNum = m->IedRegNum;
    IedScanType = m->IedScanType;
    IsHex = m->IsHex;
    ValueType = m->ValueType;
    EngFactor = m->EngFactor;
    EngOffset = m->EngOffset;
}

CsPoint *CsPointAiRecord::clone() { return new CsPointAiRecord(this); }

CsPointDiRecord::CsPointDiRecord(CsPoint *source)
    : CsPointDiRecord()
{
    if (!source || source->type() != 6)
        return;
    const auto *m = static_cast<const CsPointDiModelRecord *>(source);
    SeqId = m->SeqId;
    ChannelName = m->ChannelName;
    ProvPoint = m->ProvPoint;
    PointName = m->PointName;
    Type = m->Type;
    Class = m->Class;
    IedType = m->IedType;
    IedMask = m->IedMask;
    IedRegNum = m->IedRegNum;
    IedScanType = m->IedScanType;
    IsHex = m->IsHex;
}

CsPoint *CsPointDiRecord::clone() { return new CsPointDiRecord(this); }

// There is no AO model point (type 7 has no class): an AO point is never
// converted and starts from its defaults.
CsPointAoRecord::CsPointAoRecord(CsPoint *)
    : CsPointAoRecord()
{
}

CsPoint *CsPointAoRecord::clone() { return new CsPointAoRecord(this); }

CsPointDoRecord::CsPointDoRecord(CsPoint *source)
    : CsPointDoRecord()
{
    if (!source || source->type() != 8)
        return;
    const auto *m = static_cast<const CsPointDoModelRecord *>(source);
    SeqId = m->SeqId;
    ChannelName = m->ChannelName;
    ProvPoint = m->ProvPoint;
    PointName = m->PointName;
    Attribute = m->Attribute;
    TimeTick = m->TimeTick;
    Type = m->Type;
    IedDeviceNo = m->IedDeviceNo;
    IedOpType = m->IedOpType;
    IedStartAddr = m->IedStartAddr;
    IedOnData = m->IedOnData;
    IedOffData = m->IedOffData;
    IedRegNum = m->IedRegNum;
    IedInvert = m->IedInvert;
}

CsPoint *CsPointDoRecord::clone() { return new CsPointDoRecord(this); }

CsPointAccRecord::CsPointAccRecord(CsPoint *source)
    : CsPointAccRecord()
{
    if (!source || source->type() != 9)
        return;
    const auto *m = static_cast<const CsPointAccModelRecord *>(source);
    SeqId = m->SeqId;
    ChannelName = m->ChannelName;
    ProvPoint = m->ProvPoint;
    PointName = m->PointName;
    Class = m->Class;
    FrozenClass = m->FrozenClass;
    Type = m->Type;
    Deadband = m->Deadband;
    IedType = m->IedType;
    IedRegNum = m->IedRegNum;
    IedScanType = m->IedScanType;
    IsHex = m->IsHex;
    ValueType = m->ValueType;
    EngFactor = m->EngFactor;
    EngOffset = m->EngOffset;
}

CsPoint *CsPointAccRecord::clone() { return new CsPointAccRecord(this); }
