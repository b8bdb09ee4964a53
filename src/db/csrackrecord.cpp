#include "csrackrecord.h"

#include "csrecordtable.h"
#include "gdbutil.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// The parameters in the order of their ConfigParam1 fields.
using ParamField = QString CsRtuParameters::*;
const ParamField kParamFields[] = {
    &CsRtuParameters::Description,       &CsRtuParameters::StationName,
    &CsRtuParameters::Version,           &CsRtuParameters::DcDebounceTime,
    &CsRtuParameters::AcDebounceTime,    &CsRtuParameters::HoldLastValue,
    &CsRtuParameters::MoveGlobalStatusTo, &CsRtuParameters::GlobalStatusBitMask,
    &CsRtuParameters::BroadCastLength,   &CsRtuParameters::StartAoPointNo,
    &CsRtuParameters::IOCardErrorStatus, &CsRtuParameters::ChatterChanges,
    &CsRtuParameters::ChatterTime,       &CsRtuParameters::ChatterLockOut,
    &CsRtuParameters::SystemFrequency,
};

} // namespace

QString CsRtuParameters::encodeConfigParam1() const
{
    QStringList fields;
    for (ParamField field : kParamFields)
        fields << this->*field;
    return GDb::joinParams(fields);
}

void CsRtuParameters::decodeConfigParam1(const QString &text)
{
    const QStringList fields = GDb::splitParams(text);
    int index = 0;
    for (ParamField field : kParamFields)
        this->*field = GDb::paramAt(fields, index++);
}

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
