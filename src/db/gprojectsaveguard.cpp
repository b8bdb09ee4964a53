#include "gprojectsaveguard.h"

#include "csprojectrecord.h"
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

Result claim(QSqlQuery &query, CsProjectRecord &project, QString *storedVersion)
{
    const QString stamp = nextStamp(project.BuildDate);
    query.prepare(QStringLiteral("update CsProject set BuildDate = :stamp where Id = :id"
                                 " and coalesce(ProjectVersion, '') = :version"
                                 " and coalesce(BuildDate, '') = :seen"));
    query.bindValue(QStringLiteral(":stamp"), stamp);
    query.bindValue(QStringLiteral(":id"), project.Id);
    query.bindValue(QStringLiteral(":version"), project.ProjectVersion.isNull() ? QStringLiteral("") : project.ProjectVersion);
    query.bindValue(QStringLiteral(":seen"), project.BuildDate.isNull() ? QStringLiteral("") : project.BuildDate);
    if (!query.exec()) {
        LOG_SQL_FAILURE(query);
        return Failed;
    }
    if (query.numRowsAffected() == 1) {
        project.BuildDate = stamp;
        return Claimed;
    }
    query.prepare(QStringLiteral("select ProjectVersion from CsProject where Id = :id"));
    query.bindValue(QStringLiteral(":id"), project.Id);
    if (!query.exec()) {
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
