// Start-up update of the component library: the Kolbrin manufacturer offers
// its "Quillet" power meter (a "PM3" power-meter element) in place of its IED
// elements on an RS485 line.
#include "gglobal.h"

#include "gdbutil.h"
#include "glog.h"
#include "gnotice.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

void tellLibraryError()
{
    noticeError(GGlobal::tr("Database manupulation failed! See log file and contact to your provide"));
}

// The failure entry of the insert names the insert in place of the query.
void logInsertFailure(int line, const QSqlQuery &query)
{
    writeLog(QFileInfo(QStringLiteral(__FILE__)).completeBaseName() + QLatin1String("  line: ")
             + QString::number(line) + QLatin1String("\r\n")
             + QLatin1String("insert database: Exec sql failed!\r\n") + query.lastQuery()
             + QLatin1String("\r\n") + query.lastError().text());
}

} // namespace

bool GGlobal::updateComponentLibrary()
{
    if (!query)
        return false;
    QSqlQuery &q = *query;

    if (!GDB_EXEC(q, QStringLiteral("SELECT Id FROM CsManu WHERE Name='Kolbrin'"))) {
        tellLibraryError();
        return false;
    }
    if (!q.next())
        return true;   // no Kolbrin manufacturer: nothing to do
    const QString manuId = QString::number(q.value(0).toInt());

    if (!GDB_EXEC(q, QStringLiteral("SELECT Id FROM CsElement WHERE ManuId=%1 AND DeviceTypeId=6 "
                                    "AND ConnectionType='PM3'").arg(manuId))) {
        tellLibraryError();
        return false;
    }
    if (q.next())
        return true;   // already up to date
    q.finish();

    // The delete and the insert are one change.
    if (!beginTransaction(q)) {
        tellLibraryError();
        return false;
    }
    // A failed delete is only logged; the new element is still added.
    GDB_EXEC_TOLERATED(q, QStringLiteral("DELETE FROM CsElement WHERE ManuId=%1 AND DeviceTypeId=1 "
                               "AND ConnectionType='RS485'").arg(manuId));

    const int id = GDB_NEXT_ID(q, QStringLiteral("CsElement"));
    bool ok = id >= 0;
    if (ok) {
        q.prepare(QStringLiteral("insert into CsElement (Id,Name,Description,ManuId,CommType,ImagePath,"
                                 "DeviceTypeId,ConnectionType,ProjectType) values (:Id,:Name,:Description,"
                                 ":ManuId,:CommType,:ImagePath,:DeviceTypeId,:ConnectionType,:ProjectType)"));
        q.bindValue(QStringLiteral(":Id"), id);
        q.bindValue(QStringLiteral(":Name"), QStringLiteral("Quillet"));
        q.bindValue(QStringLiteral(":Description"),
                    QStringLiteral("Brimel Enhanced IED, 8xDI, 2xDO, Power Measurement"));
        q.bindValue(QStringLiteral(":ManuId"), manuId.toInt());
        q.bindValue(QStringLiteral(":CommType"), 2);
        q.bindValue(QStringLiteral(":ImagePath"), QStringLiteral("Quillet.png"));
        q.bindValue(QStringLiteral(":DeviceTypeId"), 6);
        q.bindValue(QStringLiteral(":ConnectionType"), QStringLiteral("PM3"));
        q.bindValue(QStringLiteral(":ProjectType"), QStringLiteral("1@"));
        ok = q.exec();
        if (!ok)
            logInsertFailure(__LINE__, q);
    }
    if (!endTransaction(q, ok)) {
        tellLibraryError();
        return false;
    }
    return true;
}
