#include "gprojectsaveguard.h"

#include "csprojectrecord.h"
#include "gdbutil.h"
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

// Versions "a.b.c" part by part as numbers: negative when a is older than b.
int compareVersions(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < qMax(left.size(), right.size()); ++i) {
        const int l = left.value(i).toInt();
        const int r = right.value(i).toInt();
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

// The row as the server holds it, for a save over an older version.
struct StoredRow
{
    int projectId = 0;
    QString version;
    QString stamp;
};

StoredRow &olderRow()
{
    static StoredRow row;
    return row;
}

// What this copy's last save wrote to the row when its COMMIT's answer was
// lost and its outcome stayed unknown.
StoredRow &unconfirmedRow()
{
    static StoredRow row;
    return row;
}

// Whether the row holds what the claimed save wrote to it: then the save's
// change stands. The record holds what the save wrote last (a new rack
// raises the version after the claim).
bool holdsSave(QSqlQuery &query, const CsProjectRecord &project)
{
    if (!GDB_EXEC(query, QLatin1String("select ProjectVersion, BuildDate from CsProject where Id = ")
                                 + QString::number(project.Id)))
        return false;
    const bool holds = query.next() && GDb::textOf(query.value(0)) == project.ProjectVersion
                       && GDb::textOf(query.value(1)) == project.BuildDate;
    query.finish();
    return holds;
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
        // A row without the save's stamp may hold another copy's save made
        // after it: not finding it tells nothing.
        GGlobal::confirmCommitBy(query, [&project](QSqlQuery &q) {
            return holdsSave(q, project) ? GGlobal::Presence::There : GGlobal::Presence::Unknown;
        });
        unconfirmedRow() = StoredRow();
        // Runs before the save puts the record back as it was read.
        GGlobal::afterRollback(query, [&project] {
            if (commitOutcomeUnknown())
                unconfirmedRow() = {project.Id, project.ProjectVersion, project.BuildDate};
        });
        return Claimed;
    }
    if (raiseVersion)
        gGlobal->projectVersion = previousVersion;
    if (!ran) {
        LOG_SQL_FAILURE(query);
        return Failed;
    }
    if (!GDB_EXEC(query, QLatin1String("select ProjectVersion, BuildDate from CsProject where Id = ")
                                 + QString::number(project.Id)))
        return Failed;
    const bool found = query.next();
    StoredRow stored{project.Id, found ? GDb::textOf(query.value(0)) : QString(),
                     found ? GDb::textOf(query.value(1)) : QString()};
    query.finish();
    if (storedVersion)
        *storedVersion = stored.version;
    if (!found)
        return Failed;
    const StoredRow &unconfirmed = unconfirmedRow();
    if (unconfirmed.projectId == project.Id && unconfirmed.version == stored.version
        && unconfirmed.stamp == stored.stamp) {
        olderRow() = stored;
        unconfirmedRow() = StoredRow();
        return Landed;
    }
    // Every claim writes a later stamp than the one it found, so a row that
    // went back to an earlier version, or to an earlier stamp of the same
    // version, lost saves (a server that came back without its last
    // commits); another copy's save always leaves it later.
    const int byVersion = compareVersions(stored.version, project.ProjectVersion);
    const QDateTime storedStamp = QDateTime::fromString(stored.stamp, kStampFormat);
    const QDateTime seenStamp = QDateTime::fromString(project.BuildDate, kStampFormat);
    const bool older = byVersion < 0
                       || (byVersion == 0 && storedStamp.isValid() && seenStamp.isValid() && storedStamp < seenStamp);
    if (!older)
        return Newer;
    olderRow() = stored;
    return Older;
}

bool takeOlder(CsProjectRecord &project)
{
    const StoredRow &row = olderRow();
    if (row.projectId == 0 || row.projectId != project.Id)
        return false;
    project.ProjectVersion = row.version;
    project.BuildDate = row.stamp;
    olderRow() = StoredRow();
    return true;
}

} // namespace GProjectSaveGuard
