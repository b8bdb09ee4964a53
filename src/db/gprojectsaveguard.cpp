#include "gprojectsaveguard.h"

#include "csprojectrecord.h"
#include "gglobal.h"
#include "gsqllog.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace GProjectSaveGuard {

namespace {

const QString kStampFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Now, or one second after the stamp read when that is not earlier: two saves
// within one second still leave different stamps.
QString nextStamp(const QString &seen)
{
    QDateTime stamp = QDateTime::currentDateTime();
    const QDateTime previous = QDateTime::fromString(seen, kStampFormat);
    if (previous.isValid() && stamp <= previous)
        stamp = previous.addSecs(1);
    return stamp.toString(kStampFormat);
}

} // namespace

Result claim(QSqlQuery &query, CsProjectRecord &project, QString *storedVersion, bool raiseVersion)
{
    const QString stamp = nextStamp(project.BuildDate);
    raiseVersion = raiseVersion && gGlobal;
    const QString previousVersion = raiseVersion ? gGlobal->projectVersion : QString();
    if (raiseVersion)
        gGlobal->incrementProjectVersion(true);
    query.prepare(QLatin1String("update CsProject set BuildDate = :stamp")
                  + (raiseVersion ? QLatin1String(", DeviceNum = :DeviceNum, CsVersion = :CsVersion, "
                                                  "ProjectVersion = :ProjectVersion")
                                  : QLatin1String())
                  + QLatin1String(" where Id = ") + QString::number(project.Id)
                  + QLatin1String(" and coalesce(ProjectVersion, '') = :version and coalesce(BuildDate, '') = :seen"));
    query.bindValue(QStringLiteral(":stamp"), stamp);
    if (raiseVersion) {
        query.bindValue(QStringLiteral(":DeviceNum"), gGlobal->runningDeviceCount);
        query.bindValue(QStringLiteral(":CsVersion"), QStringLiteral("V5.0.0"));
        query.bindValue(QStringLiteral(":ProjectVersion"), gGlobal->projectVersion);
    }
    query.bindValue(QStringLiteral(":version"), project.ProjectVersion.isNull() ? QStringLiteral("") : project.ProjectVersion);
    query.bindValue(QStringLiteral(":seen"), project.BuildDate.isNull() ? QStringLiteral("") : project.BuildDate);
    const bool ran = query.exec();
    if (ran && query.numRowsAffected() == 1) {
        project.BuildDate = stamp;
        if (raiseVersion)
            project.ProjectVersion = gGlobal->projectVersion;
        return Claimed;
    }
    if (raiseVersion)
        gGlobal->projectVersion = previousVersion;
    if (!ran) {
        LOG_SQL_FAILURE(query);
        return Failed;
    }
    if (!query.exec(QLatin1String("select ProjectVersion from CsProject where Id = ") + QString::number(project.Id))) {
        LOG_SQL_FAILURE(query);
        return Failed;
    }
    const bool found = query.next();
    if (storedVersion)
        *storedVersion = found ? query.value(0).toString() : QString();
    query.finish();
    return found ? Newer : Failed;
}

} // namespace GProjectSaveGuard
