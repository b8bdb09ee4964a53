// Model points: the database operations of the four model point tables and
// the conversion from project points.
#include "cspointmodel.h"

#include "cspointrows.h"
#include "cspointtable.h"

#include <QSqlQuery>

using namespace CsPointRows;

namespace {

// The lookup behind this returns null for a number without a point class, such as 7, and the
// result is dereferenced unchecked. Pass only the literal numbers 5, 6, 8 and 9 used below.
const Kind &kindOf(int type) { return *kind(type); }

} // namespace

// The int and double members have no initialisers in the class, so a number left out of this list
// would hold garbage and could be written to the table. The QString members start null, which
// boundValue turns into empty text when the row is written.
CsPointAiModelRecord::CsPointAiModelRecord()
    : Id(0), ModelId(0), SeqId(0), Class(0), Type(0), Deadband(0), IedType(0), IedReference(0),
      IedMaxEu(0), IedRegNum(0), IedScanType(0), IsHex(0), ValueType(0), EngFactor(1.0),
      EngOffset(0.0)
{
}

// From the project point of the same kind only; Id and ModelId stay 0.
CsPointAiModelRecord::CsPointAiModelRecord(CsPoint *source)
    : CsPointAiModelRecord()
{
    // The type number is the only proof that the static_cast is valid, so it has to be tested
    // first. A null source or another type keeps the defaults set by the delegated constructor.
    // copyColumns also carries SeqId, which is not among the kind's own columns.
    if (source && source->type() == 0)
        CsPointColumns::Table<CsPointAiModelRecord>::copyColumns(*this, *static_cast<const CsPointAiRecord *>(source));
}

bool CsPointAiModelRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kindOf(5), id); }
// loadRow finds the table through the virtual type() of the point it is given, while remove and
// newId have no point to ask and name the number themselves.
bool CsPointAiModelRecord::load(int id, QSqlQuery *query) { return loadRow(*this, id, query); }
int CsPointAiModelRecord::newId(QSqlQuery *query) { return nextRowId(query, kindOf(5)); }
// The point takes id as its Id even when the insert then fails.
bool CsPointAiModelRecord::insert(int id, QSqlQuery *query) { return insertRow(*this, id, query); }
bool CsPointAiModelRecord::update(QSqlQuery *query) { return updateRow(*this, query); }
// This number must agree with the one given for the class in cspointtable.h: the lookup goes by it
// and then casts the point to the class registered there.
int CsPointAiModelRecord::type() { return 5; }
CsPoint *CsPointAiModelRecord::clone() { return new CsPointAiModelRecord(this); }

// IedMask is text, so its default is the string "0x0000" and not a number.
CsPointDiModelRecord::CsPointDiModelRecord()
    : Id(0), ModelId(0), SeqId(0), Type(0), Class(0), IedType(0), IedMask(QStringLiteral("0x0000")),
      IedRegNum(0), IedScanType(0), IsHex(0)
{
}

// From the project point of the same kind only; Id and ModelId stay 0.
CsPointDiModelRecord::CsPointDiModelRecord(CsPoint *source)
    : CsPointDiModelRecord()
{
    // Type 1 marks a CsPointDiRecord. Both kinds are walked by diColumns, so a column added there
    // is copied here without further change, provided both classes have the field.
    if (source && source->type() == 1)
        CsPointColumns::Table<CsPointDiModelRecord>::copyColumns(*this, *static_cast<const CsPointDiRecord *>(source));
}

bool CsPointDiModelRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kindOf(6), id); }
bool CsPointDiModelRecord::load(int id, QSqlQuery *query) { return loadRow(*this, id, query); }
int CsPointDiModelRecord::newId(QSqlQuery *query) { return nextRowId(query, kindOf(6)); }
bool CsPointDiModelRecord::insert(int id, QSqlQuery *query) { return insertRow(*this, id, query); }
bool CsPointDiModelRecord::update(QSqlQuery *query) { return updateRow(*this, query); }
int CsPointDiModelRecord::type() { return 6; }
CsPoint *CsPointDiModelRecord::clone() { return new CsPointDiModelRecord(this); }

// IedStartAddr is a text field too and starts as "0".
CsPointDoModelRecord::CsPointDoModelRecord()
    : Id(0), ModelId(0), SeqId(0), Attribute(0), TimeTick(0), Type(0), IedDeviceNo(0), IedOpType(0),
      IedStartAddr(QStringLiteral("0")), IedOnData(0), IedOffData(0), IedRegNum(0), IedInvert(0),
      IsHex(0)
{
}

// From the project point of the same kind only; Id and ModelId stay 0.
CsPointDoModelRecord::CsPointDoModelRecord(CsPoint *source)
    : CsPointDoModelRecord()
{
    // doColumns has no IsHex, so that flag is not copied from the project point and stays 0.
    if (source && source->type() == 3)
        CsPointColumns::Table<CsPointDoModelRecord>::copyColumns(*this, *static_cast<const CsPointDoRecord *>(source));
}

// The DO model number is 8, not 7, because 7 is left free for an AO model that does not exist.
bool CsPointDoModelRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kindOf(8), id); }
bool CsPointDoModelRecord::load(int id, QSqlQuery *query) { return loadRow(*this, id, query); }
int CsPointDoModelRecord::newId(QSqlQuery *query) { return nextRowId(query, kindOf(8)); }
bool CsPointDoModelRecord::insert(int id, QSqlQuery *query) { return insertRow(*this, id, query); }
bool CsPointDoModelRecord::update(QSqlQuery *query) { return updateRow(*this, query); }
int CsPointDoModelRecord::type() { return 8; }
CsPoint *CsPointDoModelRecord::clone() { return new CsPointDoModelRecord(this); }

CsPointAccModelRecord::CsPointAccModelRecord()
    : Id(0), ModelId(0), SeqId(0), Class(0), FrozenClass(0), Type(0), Deadband(0), IedType(0),
      IedRegNum(0), IedScanType(1), IsHex(0), ValueType(0), EngFactor(1.0), EngOffset(0.0)
{
}

// From the project point of the same kind only; Id and ModelId stay 0.
CsPointAccModelRecord::CsPointAccModelRecord(CsPoint *source)
    : CsPointAccModelRecord()
{
    // Returning early leaves the defaults in place, IedScanType 1 among them. For a type 4 source
    // that default is replaced by the source's value.
    if (!source || source->type() != 4)
        return;
    const auto &point = *static_cast<const CsPointAccRecord *>(source);
    // accColumns lists FrozenClass but not Class, so this copy leaves Class at 0 and it needs an
    // assignment of its own.
    CsPointColumns::Table<CsPointAccModelRecord>::copyColumns(*this, point);
    Class = point.Class;   // memory only, carried all the same
}

bool CsPointAccModelRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kindOf(9), id); }
bool CsPointAccModelRecord::load(int id, QSqlQuery *query) { return loadRow(*this, id, query); }
int CsPointAccModelRecord::newId(QSqlQuery *query) { return nextRowId(query, kindOf(9)); }
bool CsPointAccModelRecord::insert(int id, QSqlQuery *query) { return insertRow(*this, id, query); }
bool CsPointAccModelRecord::update(QSqlQuery *query) { return updateRow(*this, query); }
int CsPointAccModelRecord::type() { return 9; }
CsPoint *CsPointAccModelRecord::clone() { return new CsPointAccModelRecord(this); }
