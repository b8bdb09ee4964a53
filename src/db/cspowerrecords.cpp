#include "cspowerrecords.h"

#include "csprojectrows.h"
#include "gdbutil.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

const QString kDeviceTable = QStringLiteral("CsDevice");
const QString kModelTable = QStringLiteral("CsModel");
const QString kSlotColumn = QStringLiteral("ConfigParam1");

} // namespace

// --- model --------------------------------------------------------------

bool CsAccessoryModelRecord::load(int id, QSqlQuery &query)
{
    static const QStringList columns = {
        QStringLiteral("Id"), QStringLiteral("DeviceId"), QStringLiteral("Name"),
        QStringLiteral("Description"), QStringLiteral("ManuId"),
    };
    if (!GDB_EXEC_ID(query, GDb::selectStatement(kModelTable, columns), id))
        return false;
    while (query.next()) {
        Id = query.value(0).toInt();
        DeviceId = query.value(1).toInt();
        Name = query.value(2).toString();
        Description = query.value(3).toString();
        ManuId = query.value(4).toInt();
    }
    return true;
}

int CsAccessoryModelRecord::insert(QSqlQuery &query)
{
    const int newId = GDB_NEXT_ID(query, kModelTable);
    if (newId < 0)
        return 0;
    Id = newId;
    static const QStringList columns = {
        QStringLiteral("Id"), QStringLiteral("DeviceId"), QStringLiteral("Name"),
        QStringLiteral("ManuId"), QStringLiteral("Description"),
    };
    query.prepare(GDb::insertStatement(kModelTable, columns));
    query.bindValue(QStringLiteral(":Id"), Id);
    query.bindValue(QStringLiteral(":DeviceId"), DeviceId);
    query.bindValue(QStringLiteral(":Name"), Name);
    query.bindValue(QStringLiteral(":ManuId"), ManuId);
    query.bindValue(QStringLiteral(":Description"), Description);
    return GDB_EXEC_PREPARED(query) ? Id : 0;
}

bool CsAccessoryModelRecord::update(QSqlQuery &query)
{
    static const QStringList columns = { QStringLiteral("Name"), QStringLiteral("Description") };
    query.prepare(GDb::updateStatement(kModelTable, columns));
    query.bindValue(QStringLiteral(":Id"), Id);
    query.bindValue(QStringLiteral(":Name"), Name);
    query.bindValue(QStringLiteral(":Description"), Description);
    return GDB_EXEC_PREPARED(query);
}

bool CsAccessoryModelRecord::remove(QSqlQuery &query, int id)
{
    return GDB_EXEC_ID(query, GDb::removeStatement(kModelTable), id);
}

// --- device -------------------------------------------------------------

bool CsAccessoryDeviceRecord::load(int id, QSqlQuery &query)
{
    return loadRow(id, query, nullptr);
}

int CsAccessoryDeviceRecord::insert(QSqlQuery &query)
{
    return insertRow(query, nullptr);
}

bool CsAccessoryDeviceRecord::update(QSqlQuery &query)
{
    return updateRow(query, nullptr);
}

bool CsAccessoryDeviceRecord::remove(QSqlQuery &query, int id)
{
    return GDB_EXEC_ID(query, GDb::removeStatement(kDeviceTable), id);
}

bool CsAccessoryDeviceRecord::loadRow(int id, QSqlQuery &query, int *slot)
{
    QStringList columns = {
        QStringLiteral("Id"), QStringLiteral("DeviceId"), QStringLiteral("Name"),
        QStringLiteral("Description"), QStringLiteral("ManuId"), QStringLiteral("ConnectionType"),
        QStringLiteral("Category"), QStringLiteral("ModelId"),
    };
    if (slot)
        columns << kSlotColumn;
    CsRowReader row(query, kDeviceTable, columns, id);
    if (!CS_ROW_EXEC(row))
        return false;
    while (row.next()) {
        Id = row.value(0).toInt();
        DeviceId = row.value(1).toInt();
        Name = row.value(2).toString();
        Description = row.value(3).toString();
        ManuId = row.value(4).toInt();
        ConnectionType = row.value(5).toString();
        Category = row.value(6).toString();
        ModelId = row.value(7).toInt();
        if (slot)
            *slot = row.value(8).toInt();   // not a number: 0
    }
    return true;
}

int CsAccessoryDeviceRecord::insertRow(QSqlQuery &query, const int *slot)
{
    const int newId = GDB_NEXT_ID(query, kDeviceTable);
    if (newId < 0)
        return 0;
    Id = newId;
    QStringList columns = {
        QStringLiteral("Id"), QStringLiteral("ProjectId"), QStringLiteral("DeviceId"),
        QStringLiteral("Name"), QStringLiteral("ManuId"), QStringLiteral("ConnectionType"),
        QStringLiteral("Category"), QStringLiteral("Description"), QStringLiteral("ModelId"),
    };
    if (slot)
        columns << kSlotColumn;
    QVariantList values = {Id, ProjectId, DeviceId, Name, ManuId, ConnectionType, Category, Description, ModelId};
    if (slot)
        values << QString::number(*slot);
    return GDB_INSERT_ROW(query, kDeviceTable, columns, values) ? Id : 0;
}

bool CsAccessoryDeviceRecord::updateRow(QSqlQuery &query, const int *slot)
{
    QStringList columns = {
        QStringLiteral("Id"), QStringLiteral("Name"), QStringLiteral("Description"), QStringLiteral("DeviceId"),
        QStringLiteral("ManuId"), QStringLiteral("ModelId"),
    };
    QVariantList values = {Id, Name, Description, DeviceId, ManuId, ModelId};
    if (slot) {
        columns << kSlotColumn;
        values << QString::number(*slot);
    }
    return GDB_UPDATE_ROW(query, kDeviceTable, columns, values);
}
