// Project points built from model points, and clone.
#include "cspoint.h"

#include "cspointmodel.h"
#include "cspointtable.h"

using CsPointColumns::Table;

CsPointAiRecord::CsPointAiRecord(CsPoint *source)
    : CsPointAiRecord()
{
    if (source && source->type() == 5)
        Table<CsPointAiRecord>::copyColumns(*this, *static_cast<const CsPointAiModelRecord *>(source));
}

CsPoint *CsPointAiRecord::clone() { return new CsPointAiRecord(this); }

CsPointDiRecord::CsPointDiRecord(CsPoint *source)
    : CsPointDiRecord()
{
    if (source && source->type() == 6)
        Table<CsPointDiRecord>::copyColumns(*this, *static_cast<const CsPointDiModelRecord *>(source));
}

CsPoint *CsPointDiRecord::clone() { return new CsPointDiRecord(this); }

// There is no AO model point (type 7 has no class): an AO point is never
// converted and starts from its defaults.
CsPointAoRecord::CsPointAoRecord(CsPoint *)
    : CsPointAoRecord()
{
}

CsPoint *CsPointAoRecord::clone() { return new CsPointAoRecord(this); }

// IsHex has no column and is not carried.
CsPointDoRecord::CsPointDoRecord(CsPoint *source)
    : CsPointDoRecord()
{
    if (source && source->type() == 8)
        Table<CsPointDoRecord>::copyColumns(*this, *static_cast<const CsPointDoModelRecord *>(source));
}

CsPoint *CsPointDoRecord::clone() { return new CsPointDoRecord(this); }

CsPointAccRecord::CsPointAccRecord(CsPoint *source)
    : CsPointAccRecord()
{
    if (!source || source->type() != 9)
        return;
    const auto &model = *static_cast<const CsPointAccModelRecord *>(source);
    Table<CsPointAccRecord>::copyColumns(*this, model);
    Class = model.Class;   // memory only, carried all the same
}

CsPoint *CsPointAccRecord::clone() { return new CsPointAccRecord(this); }
