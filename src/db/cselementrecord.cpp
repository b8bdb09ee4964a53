// The element record.
#include "cselementrecord.h"

#include "gdbutil.h"
#include "gsqllog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kTable = QStringLiteral("CsElement");
const QStringList kColumns = QStringLiteral(
        "Id,Name,Description,ManuId,ProtocolList,CommType,ImagePath,DeviceTypeId,ConnectionType")
                                     .split(QLatin1Char(','));

QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

} // namespace

CsElementRecord::CsElementRecord()
    : Id(0), Name(tr("Unnamed")), ManuId(0), CommType(2), ImagePath(QStringLiteral("system/device.png")),
      DeviceTypeId(0)
{
}

bool CsElementRecord::load(int id, QSqlQuery &query)
{
    if (!GDB_EXEC(query, QLatin1String(
                "select CsElement.Id,CsElement.Name,CsElement.Description,ManuId,ProtocolList,CommType,"
                "ImagePath,DeviceTypeId,CsDeviceType.Name as DeviceTypeName,ConnectionType"
                " from CsElement inner join CsDeviceType on CsElement.DeviceTypeId = CsDeviceType.Id"
                " where CsElement.Id = ") + QString::number(id)))
        return false;
    while (query.next()) {
        Id = query.value(0).toInt();
        Name = query.value(1).toString();
        Description = query.value(2).toString();
        ManuId = query.value(3).toInt();
        ProtocolList = query.value(4).toString();
        CommType = query.value(5).toInt();
        ImagePath = query.value(6).toString();
        DeviceTypeId = query.value(7).toInt();
        DeviceTypeName = query.value(8).toString();
        ConnectionType = query.value(9).toString();
    }
    return true;
}

int CsElementRecord::insert(QSqlQuery &query)
{
    const int id = GDB_NEXT_ID(query, kTable);
    if (id < 0)
        return 0;
    Id = id;
    query.prepare(GDb::insertStatement(kTable, kColumns));
    query.bindValue(QStringLiteral(":Id"), Id);
    query.bindValue(QStringLiteral(":Name"), textValue(Name));
    query.bindValue(QStringLiteral(":Description"), textValue(Description));
    query.bindValue(QStringLiteral(":ManuId"), ManuId);
    query.bindValue(QStringLiteral(":ProtocolList"), textValue(ProtocolList));
    query.bindValue(QStringLiteral(":CommType"), CommType);
    query.bindValue(QStringLiteral(":ImagePath"), textValue(ImagePath));
    query.bindValue(QStringLiteral(":DeviceTypeId"), DeviceTypeId);
    query.bindValue(QStringLiteral(":ConnectionType"), textValue(ConnectionType));
    if (query.exec())
        return Id;
    // The entry also shows the statement as the driver executed it.
    logSqlFailure(__FILE__, __LINE__, query.lastQuery(),
                  query.lastError().text() + QLatin1String("\r\n") + query.executedQuery());
    return 0;
}

bool CsElementRecord::update(QSqlQuery &query)
{
    query.prepare(GDb::updateStatement(kTable, kColumns.mid(1)));
    query.bindValue(QStringLiteral(":Id"), Id);
    query.bindValue(QStringLiteral(":Name"), textValue(Name));
    query.bindValue(QStringLiteral(":Description"), textValue(Description));
    query.bindValue(QStringLiteral(":ManuId"), ManuId);
    query.bindValue(QStringLiteral(":ProtocolList"), textValue(ProtocolList));
    query.bindValue(QStringLiteral(":CommType"), CommType);
    query.bindValue(QStringLiteral(":ImagePath"), textValue(ImagePath));
    query.bindValue(QStringLiteral(":DeviceTypeId"), DeviceTypeId);
    query.bindValue(QStringLiteral(":ConnectionType"), textValue(ConnectionType));
    return GDB_EXEC_PREPARED(query);
}

bool CsElementRecord::remove(QSqlQuery &query, int id)
{
    return GDB_EXEC_ID(query, GDb::removeStatement(kTable), id);
}
