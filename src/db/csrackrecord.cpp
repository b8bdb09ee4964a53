/*
 * Turns the fifteen rack parameters into the ConfigParam1 text and back, finds a parameter by its
 * property key, and works out the slot count from the subrack code. One table of keys and fields
 * drives encoding, decoding and lookup, so the three agree. The device and model records pass
 * their row operations to CsRecordColumns, which calls the encode and decode functions for that
 * column. SlotCount has no column, so both loads derive it afterwards: the device from the code in
 * its own row, the model from its element's row.
 */
#include "csrackrecord.h"

#include "csrecordtable.h"
#include "gdbutil.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// The parameters, by property key, in the order of their ConfigParam1 fields.
struct ParamField
{
    const char *key;
    QString CsRtuParameters::*field;
};
// The order here is the storage format: moving or inserting an entry would make texts already
// stored decode into the wrong fields. A new parameter can only go at the end.
const ParamField kParamFields[] = {
    {"Description", &CsRtuParameters::Description},
    {"StationName", &CsRtuParameters::StationName},
    {"Version", &CsRtuParameters::Version},
    {"DcDebounceTime", &CsRtuParameters::DcDebounceTime},
    {"AcDebounceTime", &CsRtuParameters::AcDebounceTime},
    {"HoldLastValue", &CsRtuParameters::HoldLastValue},
    {"MoveGlobalStatusTo", &CsRtuParameters::MoveGlobalStatusTo},
    {"GlobalStatusBitMask", &CsRtuParameters::GlobalStatusBitMask},
    {"BroadCastLength", &CsRtuParameters::BroadCastLength},
    {"StartAoPointNo", &CsRtuParameters::StartAoPointNo},
    {"IOCardErrorStatus", &CsRtuParameters::IOCardErrorStatus},
    {"ChatterChanges", &CsRtuParameters::ChatterChanges},
    {"ChatterTime", &CsRtuParameters::ChatterTime},
    {"ChatterLockOut", &CsRtuParameters::ChatterLockOut},
    {"SystemFrequency", &CsRtuParameters::SystemFrequency},
};

} // namespace

QString CsRtuParameters::encodeConfigParam1() const
{
    QStringList fields;
    for (const ParamField &param : kParamFields)
        fields << this->*param.field;
    return GDb::joinParams(fields);
}

void CsRtuParameters::decodeConfigParam1(const QString &text)
{
    const QStringList fields = GDb::splitParams(text);
    int index = 0;
    for (const ParamField &param : kParamFields)
        this->*param.field = GDb::paramAt(fields, index++);
}

// The pointer leads into this record, so writing through it changes the field, and it is valid
// only as long as the record lives.
QString *CsRtuParameters::parameter(const QString &key)
{
    for (const ParamField &param : kParamFields) {
        if (key == QLatin1String(param.key))
            return &(this->*param.field);
    }
    return nullptr;
}

const QString *CsRtuParameters::parameter(const QString &key) const
{
    // The cast lets both overloads share one search; the search writes nothing, and the result is
    // const again.
    return const_cast<CsRtuParameters *>(this)->parameter(key);
}

// slotCount may be null when only the validity of the code matters, and is left untouched for an
// unknown code. The result must be checked apart from the count, since "RKB0G" is known and has 0
// slots.
bool CsRtuParameters::slotCountOf(const QString &subrackCode, int *slotCount)
{
    static const struct { const char *code; int count; } kSubracks[] = {
        { "RKB3A", 3 }, { "RKB5A", 5 }, { "RKB5D", 5 }, { "RKB0G", 0 }, { "RKB8", 8 }, { "RKB16", 16 },
    };
    for (const auto &subrack : kSubracks) {
        if (subrackCode == QLatin1String(subrack.code)) {
            if (slotCount)
                *slotCount = subrack.count;
            return true;
        }
    }
    return false;
}

// --- device -------------------------------------------------------------

void CsRtuDeviceRecord::updateSlotCount()
{
    slotCountOf(ConnectionType, &SlotCount);
}

bool CsRtuDeviceRecord::load(int id, QSqlQuery &query)
{
    if (!CsRecordColumns::load(*this, id, query))
        return false;
    // Must follow the load, which brings in the ConnectionType that the count depends on.
    updateSlotCount();
    return true;
}

int CsRtuDeviceRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query); }
bool CsRtuDeviceRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }
bool CsRtuDeviceRecord::remove(QSqlQuery &query, int id) { return CsRecordColumns::remove(*this, query, id); }

// --- model --------------------------------------------------------------

void CsRtuModelRecord::updateSlotCount()
{
    slotCountOf(ConnectionType, &SlotCount);
}

bool CsRtuModelRecord::load(int id, QSqlQuery &query)
{
    if (!CsRecordColumns::load(*this, id, query))
        return false;
    // The subrack code is the element's; it runs also when no model row was
    // found, with the element the record already had.
    if (!GDB_EXEC_ID(query, GDb::selectStatement(QStringLiteral("CsElement"), {QStringLiteral("ConnectionType")}),
                     DeviceId))
        return false;
    // Without an element row, both the code and the slot count keep their earlier values, and the
    // load still succeeds.
    bool found = false;
    while (query.next()) {
        ConnectionType = query.value(0).toString();
        found = true;
    }
    if (found)
        updateSlotCount();
    return true;
}

int CsRtuModelRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query); }
bool CsRtuModelRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }
bool CsRtuModelRecord::remove(QSqlQuery &query, int id) { return CsRecordColumns::remove(*this, query, id); }
