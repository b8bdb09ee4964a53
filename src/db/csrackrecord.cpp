#include "csrackrecord.h"

#include "csprojectrows.h"
#include "gdbutil.h"
#include "gsqllog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

const QString kDeviceTable = QStringLiteral("CsDevice");
const QString kModelTable = QStringLiteral("CsModel");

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
    static const QStringList columns = {
        QStringLiteral("Id"), QStringLiteral("ProjectId"), QStringLiteral("DeviceId"),
        QStringLiteral("Name"), QStringLiteral("Description"), QStringLiteral("ManuId"),
        QStringLiteral("ConfigParam1"), QStringLiteral("ConnectionType"), QStringLiteral("Category"),
        QStringLiteral("ModelId"),
    };
    CsRowReader row(query, kDeviceTable, columns, id);
    if (!CS_ROW_EXEC(row))
        return false;
    while (row.next()) {
        Id = row.value(0).toInt();
        ProjectId = row.value(1).toInt();
        DeviceId = row.value(2).toInt();
        Name = row.value(3).toString();
        // The Description column plays no part: the description is the
        // first field of ConfigParam1.
        ManuId = row.value(5).toInt();
        decodeConfigParam1(row.value(6).toString());
        ConnectionType = row.value(7).toString();
        Category = row.value(8).toString();
        ModelId = row.value(9).toInt();
    }
    updateSlotCount();
    return true;
}

int CsRtuDeviceRecord::insert(QSqlQuery &query)
{
    const int newId = GDB_NEXT_ID(query, kDeviceTable);
    if (newId < 0)
        return 0;
    Id = newId;
    static const QStringList columns = {
        QStringLiteral("Id"), QStringLiteral("ProjectId"), QStringLiteral("DeviceId"),
        QStringLiteral("Name"), QStringLiteral("ManuId"), QStringLiteral("ConfigParam1"),
        QStringLiteral("ConnectionType"), QStringLiteral("Category"), QStringLiteral("ModelId"),
    };
    const QVariantList values = {Id, ProjectId, DeviceId, Name, ManuId, encodeConfigParam1(), ConnectionType,
                                 Category.toInt(), ModelId};
    return GDB_INSERT_ROW(query, kDeviceTable, columns, values) ? Id : 0;
}

bool CsRtuDeviceRecord::update(QSqlQuery &query)
{
    static const QStringList columns = {
        QStringLiteral("Id"), QStringLiteral("Name"), QStringLiteral("ConfigParam1"), QStringLiteral("DeviceId"),
        QStringLiteral("ManuId"), QStringLiteral("ModelId"),
    };
    const QVariantList values = {Id, Name, encodeConfigParam1(), DeviceId, ManuId, ModelId};
    return GDB_UPDATE_ROW(query, kDeviceTable, columns, values);
}

bool CsRtuDeviceRecord::remove(QSqlQuery &query, int id)
{
    return GDB_EXEC_ID(query, GDb::removeStatement(kDeviceTable), id);
}

// --- model --------------------------------------------------------------

void CsRtuModelRecord::updateSlotCount()
{
    slotCountOf(ConnectionType, &SlotCount);
}

bool CsRtuModelRecord::load(int id, QSqlQuery &query)
{
    static const QStringList columns = {
        QStringLiteral("Id"), QStringLiteral("DeviceId"), QStringLiteral("Name"),
        QStringLiteral("Description"), QStringLiteral("ManuId"), QStringLiteral("ConfigParam1"),
    };
    if (!GDB_EXEC_ID(query, GDb::selectStatement(kModelTable, columns), id))
        return false;
    while (query.next()) {
        Id = query.value(0).toInt();
        DeviceId = query.value(1).toInt();
        Name = query.value(2).toString();
        ManuId = query.value(4).toInt();
        decodeConfigParam1(query.value(5).toString());
    }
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

int CsRtuModelRecord::insert(QSqlQuery &query)
{
    const int newId = GDB_NEXT_ID(query, kModelTable);
    if (newId < 0)
        return 0;
    Id = newId;
    static const QStringList columns = {
        QStringLiteral("Id"), QStringLiteral("DeviceId"), QStringLiteral("Name"),
        QStringLiteral("ManuId"), QStringLiteral("ConfigParam1"),
    };
    query.prepare(GDb::insertStatement(kModelTable, columns));
    query.bindValue(QStringLiteral(":Id"), Id);
    query.bindValue(QStringLiteral(":DeviceId"), DeviceId);
    query.bindValue(QStringLiteral(":Name"), Name);
    query.bindValue(QStringLiteral(":ManuId"), ManuId);
    query.bindValue(QStringLiteral(":ConfigParam1"), encodeConfigParam1());
    return GDB_EXEC_PREPARED(query) ? Id : 0;
}

bool CsRtuModelRecord::update(QSqlQuery &query)
{
    static const QStringList columns = { QStringLiteral("Name"), QStringLiteral("ConfigParam1") };
    query.prepare(GDb::updateStatement(kModelTable, columns));
    query.bindValue(QStringLiteral(":Id"), Id);
    query.bindValue(QStringLiteral(":Name"), Name);
    query.bindValue(QStringLiteral(":ConfigParam1"), encodeConfigParam1());
    return GDB_EXEC_PREPARED(query);
}

bool CsRtuModelRecord::remove(QSqlQuery &query, int id)
{
    return GDB_EXEC_ID(query, GDb::removeStatement(kModelTable), id);
}
