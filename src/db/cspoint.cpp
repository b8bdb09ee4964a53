// Project points: the database operations of the five point tables.
#include "cspoint.h"

#include "cspointrows.h"
#include "gvaluehelpers.h"

#include <QSqlQuery>

using namespace CsPointRows;

namespace {

// Gives the five project point classes their default values and passes their database operations
// on to the CsPointRows helpers. Loading, inserting and updating hand over the object itself,
// while remove and newId need only a table and find it through kindOf. The number given to kindOf
// must equal what the same class returns from type(), or a delete would hit another kind's table.
// It must also be a number kind() knows, because the result is dereferenced at once.
const Kind &kindOf(int type) { return *kind(type); }

} // namespace

QString CsPoint::factorText(double value)
{
    return realText(value);
}


// The converting constructor starts from these values and then copies columns from a type 5 source
// only, so they are what remains for any other source.
CsPointAiRecord::CsPointAiRecord()
    : Id(0), ProjectId(0), DeviceId(0), SeqId(0), Class(0), Type(0), Deadband(0), IedType(0),
      IedReference(0), IedMaxEu(0), IedRegNum(0), IedScanType(0), IsHex(0), ValueType(0),
      EngFactor(1.0), EngOffset(0.0)
{
}

bool CsPointAiRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kindOf(0), id); }
bool CsPointAiRecord::load(int id, QSqlQuery *query) { return loadRow(*this, id, query); }
// Looks up the next id without reserving it: two calls with no insert between them give the same
// number. Code that adds several points has to count on from one result, as insertDefaultPoints
// does.
int CsPointAiRecord::newId(QSqlQuery *query) { return nextRowId(query, kindOf(0)); }
bool CsPointAiRecord::insert(int id, QSqlQuery *query) { return insertRow(*this, id, query); }
bool CsPointAiRecord::update(QSqlQuery *query) { return updateRow(*this, query); }
int CsPointAiRecord::type() { return 0; }

// Type stands before Class because members are initialised in the order the class declares them.
// The mask is kept as text, not as a number.
CsPointDiRecord::CsPointDiRecord()
    : Id(0), ProjectId(0), DeviceId(0), SeqId(0), Type(0), Class(0), IedType(0),
      IedMask(QStringLiteral("0x0000")), IedRegNum(0), IedScanType(0), IsHex(0)
{
}

bool CsPointDiRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kindOf(1), id); }
bool CsPointDiRecord::load(int id, QSqlQuery *query) { return loadRow(*this, id, query); }
int CsPointDiRecord::newId(QSqlQuery *query) { return nextRowId(query, kindOf(1)); }
bool CsPointDiRecord::insert(int id, QSqlQuery *query) { return insertRow(*this, id, query); }
bool CsPointDiRecord::update(QSqlQuery *query) { return updateRow(*this, query); }
int CsPointDiRecord::type() { return 1; }

// No model point can supply other values, so the converting constructor yields exactly these.
CsPointAoRecord::CsPointAoRecord()
    : Id(0), ProjectId(0), DeviceId(0), SeqId(0), Device1(0), Device2(0), Offset(0)
{
}

bool CsPointAoRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kindOf(2), id); }
bool CsPointAoRecord::load(int id, QSqlQuery *query) { return loadRow(*this, id, query); }
int CsPointAoRecord::newId(QSqlQuery *query) { return nextRowId(query, kindOf(2)); }
bool CsPointAoRecord::insert(int id, QSqlQuery *query) { return insertRow(*this, id, query); }
bool CsPointAoRecord::update(QSqlQuery *query) { return updateRow(*this, query); }
int CsPointAoRecord::type() { return 2; }

// IsHex has no column, so load leaves it as it was, 0 unless someone set it. The start address is
// text, hence "0" in quotes.
CsPointDoRecord::CsPointDoRecord()
    : Id(0), ProjectId(0), DeviceId(0), SeqId(0), Attribute(0), TimeTick(0), Type(0),
      IedDeviceNo(0), IedOpType(0), IedStartAddr(QStringLiteral("0")), IedOnData(0),
      IedOffData(0), IedRegNum(0), IedInvert(0), IsHex(0)
{
}

bool CsPointDoRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kindOf(3), id); }
bool CsPointDoRecord::load(int id, QSqlQuery *query) { return loadRow(*this, id, query); }
int CsPointDoRecord::newId(QSqlQuery *query) { return nextRowId(query, kindOf(3)); }
bool CsPointDoRecord::insert(int id, QSqlQuery *query) { return insertRow(*this, id, query); }
bool CsPointDoRecord::update(QSqlQuery *query) { return updateRow(*this, query); }
int CsPointDoRecord::type() { return 3; }

// Class has no column here: it stays 0 through a load and gets a value from the model point only
// in the converting constructor.
CsPointAccRecord::CsPointAccRecord()
    : Id(0), ProjectId(0), DeviceId(0), SeqId(0), Class(0), FrozenClass(0), Type(0), Deadband(0),
      IedType(0), IedRegNum(0), IedScanType(1), IsHex(0), ValueType(0), EngFactor(1.0),
      EngOffset(0.0)
{
}

bool CsPointAccRecord::remove(QSqlQuery *query, int id) { return removeRow(query, kindOf(4), id); }
bool CsPointAccRecord::load(int id, QSqlQuery *query) { return loadRow(*this, id, query); }
int CsPointAccRecord::newId(QSqlQuery *query) { return nextRowId(query, kindOf(4)); }
bool CsPointAccRecord::insert(int id, QSqlQuery *query) { return insertRow(*this, id, query); }
bool CsPointAccRecord::update(QSqlQuery *query) { return updateRow(*this, query); }
int CsPointAccRecord::type() { return 4; }
