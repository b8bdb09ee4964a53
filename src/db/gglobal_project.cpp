// GGlobal's project-level work: the version save, renaming and removing a
// project, and the transactions that make multi-row work one change.
#include "gglobal.h"

#include "csprojectrecord.h"
#include "csprojectrows.h"
#include "gdbmanager.h"
#include "gdbutil.h"
#include "glog.h"
#include "gsqllog.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Open transactions per database connection (its driver object).
struct TransactionState
{
    int depth = 0;
    bool failed = false;
    QList<std::function<void()>> afterCommit;
    QList<std::function<void()>> afterRollback;
    QList<std::function<GGlobal::Presence(QSqlQuery &)>> confirmations;
};

QHash<const QSqlDriver *, TransactionState> &transactions()
{
    static QHash<const QSqlDriver *, TransactionState> states;
    return states;
}

GGlobal::ChangeOutcome &lastOutcome()
{
    static GGlobal::ChangeOutcome outcome = GGlobal::ChangeOutcome::Done;
    return outcome;
}

} // namespace

bool GGlobal::beginTransaction(QSqlQuery &query)
{
    const QSqlDriver *key = query.driver();
    if (!key)
        return false;
    if (!transactions().contains(key) || transactions().value(key).depth == 0) {
        // Rows read for a load may no longer be what the database holds.
        CsProjectRows::dropKept();
        query.finish();
        auto *driver = const_cast<QSqlDriver *>(key);
        bool begun = false;
        if (driver->isOpen() || reviveConnection(driver)) {
            begun = driver->hasFeature(QSqlDriver::Transactions) && driver->beginTransaction();
            // A server restarted since the last statement is found here at
            // the latest: BEGIN fails, and the connection counts as lost.
            if (!begun)
                GDb::closeEndedSession(driver, driver->lastError());
            if (!begun && !driver->isOpen() && reviveConnection(driver))
                begun = driver->beginTransaction();
        }
        if (!begun) {
            // A connection that could not be made again is told in the words
            // of that try (a server that still says nothing), not in those the
            // driver kept of the connection given up.
            const bool closed = !driver->isOpen();
            const QString words = closed && !lastDatabaseFailure().isEmpty() ? lastDatabaseFailure()
                                                                              : driver->lastError().text();
            logSqlFailure(__FILE__, __LINE__, QStringLiteral("BEGIN TRANSACTION"), words);
            if (closed)
                noteConnectionLost();
            return false;
        }
        transactions()[key].failed = false;
        noteCommitOutcomeUnknown(false);
        noteWaitLimit(GDbWaitLimit::None);
        noteChangeBegun();
    }
    TransactionState &state = transactions()[key];
    ++state.depth;
    return true;
}

bool GGlobal::endTransaction(QSqlQuery &query, bool success)
{
    const QSqlDriver *key = query.driver();
    auto it = transactions().find(key);
    if (!key || it == transactions().end() || it->depth <= 0)
        return false;   // no transaction of ours is open
    if (!success)
        it->failed = true;
    if (--it->depth > 0)
        return success;
    const bool commit = !it->failed;
    const QList<std::function<void()>> afterCommit = std::move(it->afterCommit);
    const QList<std::function<void()>> afterRollback = std::move(it->afterRollback);
    const QList<std::function<Presence(QSqlQuery &)>> confirmations = std::move(it->confirmations);
    transactions().erase(it);

    // A result set still open on the query would keep SQLite from ending it.
    query.finish();
    auto *driver = const_cast<QSqlDriver *>(key);
    // The change's first failure names its cause, whatever fails after it
    // here (a rollback, the looks of a lost COMMIT).
    const auto ended = qScopeGuard([] { noteChangeEnded(); });
    const auto committed = [&afterCommit] {
        lastOutcome() = ChangeOutcome::Done;
        for (const std::function<void()> &work : afterCommit)
            work();
        return true;
    };
    lastOutcome() = ChangeOutcome::NotDone;
    bool lost = false;
    if (commit) {
        if (driver->commitTransaction())
            return committed();
        const QString cause = driver->lastError().text();
        logSqlFailure(__FILE__, __LINE__, QStringLiteral("COMMIT"), cause);
        // A connection given up on a silent server may leave its session
        // still at work on the COMMIT: a change not found at once may yet
        // land, so its absence tells nothing sure.
        const bool givenUpOnSilence = failureWaitLimit() == GDbWaitLimit::ServerSilent;
        // The COMMIT may have reached the server and only its answer been
        // lost with the connection: the change may stand. The connection
        // made again tells, where the change left a mark that shows it.
        GDb::closeEndedSession(driver, driver->lastError());
        lost = !driver->isOpen();
        if (lost) {
            noteConnectionLost();
            Presence found = confirmations.isEmpty() || !reviveConnection(driver) ? Presence::Unknown
                                                                                 : Presence::There;
            for (const std::function<Presence(QSqlQuery &)> &confirm : confirmations) {
                if (found != Presence::There)
                    break;
                found = confirm(query);
            }
            query.finish();
            if (found == Presence::There) {
                writeLog(QStringLiteral("The answer to COMMIT was lost with the connection; the change is found "
                                        "in the database and stands."));
                return committed();
            }
            if (found == Presence::Absent && givenUpOnSilence)
                found = Presence::Unknown;
            if (found == Presence::Absent) {
                writeLog(QStringLiteral("The answer to COMMIT was lost with the connection; the change is not "
                                        "in the database."));
                noteDatabaseFailure(cause);
            } else {
                lastOutcome() = ChangeOutcome::Unknown;
                noteCommitOutcomeUnknown(true);
                // The silence is what the user hears of, not a connection
                // that could not be made again after it.
                if (givenUpOnSilence)
                    noteDatabaseFailure(waitLimitText(GDbWaitLimit::ServerSilent));
            }
        }
    }
    if (!lost && !driver->rollbackTransaction()) {
        // The failure that ended the change is what the user hears of, not
        // a rollback that the database had done by itself already.
        const QString cause = lastDatabaseFailure();
        logSqlFailure(__FILE__, __LINE__, QStringLiteral("ROLLBACK"), driver->lastError().text());
        noteDatabaseFailure(cause);
    }
    // Latest first: each undoes what was done after the ones before it.
    for (auto work = afterRollback.crbegin(); work != afterRollback.crend(); ++work)
        (*work)();
    return false;
}

GGlobal::ChangeOutcome GGlobal::commitChange(QSqlQuery &query, const std::function<bool()> &work,
                                             std::function<Presence(QSqlQuery &)> check)
{
    if (!beginTransaction(query)) {
        lastOutcome() = ChangeOutcome::NotDone;
        return ChangeOutcome::NotDone;
    }
    const bool ok = work();
    if (ok && check)
        confirmCommitBy(query, std::move(check));
    const bool outermost = transactions().value(query.driver()).depth == 1;
    const bool ended = endTransaction(query, ok);
    if (!outermost)
        return ended ? ChangeOutcome::Done : ChangeOutcome::NotDone;
    return lastOutcome();
}

bool GGlobal::changeOpen(const QSqlQuery &query)
{
    const auto it = transactions().constFind(query.driver());
    return it != transactions().constEnd() && it->depth > 0;
}

GGlobal::ChangeOutcome GGlobal::lastChangeOutcome()
{
    return lastOutcome();
}

bool GGlobal::reviveConnection(const QSqlDriver *driver, bool afterFailure)
{
    if (!driver || driver->isOpen())
        return driver != nullptr;
    if (!gGlobal || !gGlobal->dbManager || !gGlobal->database || gGlobal->database->driver() != driver)
        return false;
    // Inside an open change the statements after the loss must fail with it,
    // never run one by one on a new connection.
    const auto it = transactions().constFind(driver);
    if (it != transactions().constEnd() && it->depth > 0)
        return false;
    // Each failed attempt may take the connection time-out: the window is
    // not made to wait on attempt after attempt.
    constexpr qint64 kRetryPauseMs = 10000;
    static QElapsedTimer lastFailure;
    if (afterFailure && lastFailure.isValid() && lastFailure.elapsed() < kRetryPauseMs)
        return false;
    if (gGlobal->dbManager->reconnect()) {
        lastFailure.invalidate();
        // Statements prepared on the lost connection are gone with it: the
        // shared query starts afresh rather than free one there later,
        // which on PostgreSQL would spoil the change it is part of.
        if (gGlobal->query)
            gGlobal->query->clear();
        return true;
    }
    lastFailure.start();
    return false;
}

void GGlobal::afterCommit(QSqlQuery &query, std::function<void()> work)
{
    auto it = transactions().find(query.driver());
    if (it == transactions().end() || it->depth <= 0) {
        work();
        return;
    }
    it->afterCommit.append(std::move(work));
}

void GGlobal::afterRollback(QSqlQuery &query, std::function<void()> work)
{
    auto it = transactions().find(query.driver());
    if (it != transactions().end() && it->depth > 0)
        it->afterRollback.append(std::move(work));
}

void GGlobal::confirmCommitBy(QSqlQuery &query, std::function<Presence(QSqlQuery &)> check)
{
    auto it = transactions().find(query.driver());
    if (it != transactions().end() && it->depth > 0)
        it->confirmations.append(std::move(check));
}

void GGlobal::incrementProjectVersion(bool lastPart)
{
    const QStringList parts = projectVersion.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return;
    int a = parts.at(0).toInt();   // a part that is no number reads as 0
    int b = parts.at(1).toInt();
    int c = parts.at(2).toInt();
    if (lastPart)
        ++c;
    else
        ++b;
    if (b == 10) {
        ++a;
        b = 0;
    }
    if (c == 10) {   // the middle part is not tested again after this carry
        ++b;
        c = 0;
    }
    projectVersion = QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(c);
}

bool GGlobal::saveProjectNewVersion()
{
    if (!query)
        return false;
    const QString previous = projectVersion;
    incrementProjectVersion(true);
    const QString buildDate = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Only these four columns change: the row is updated in place.
    query->prepare(QStringLiteral("update CsProject set DeviceNum = :DeviceNum, CsVersion = :CsVersion, "
                                  "ProjectVersion = :ProjectVersion, BuildDate = :BuildDate where id = :Id"));
    query->bindValue(QStringLiteral(":DeviceNum"), runningDeviceCount);
    query->bindValue(QStringLiteral(":CsVersion"), QStringLiteral("V5.0.0"));
    query->bindValue(QStringLiteral(":ProjectVersion"), projectVersion);
    query->bindValue(QStringLiteral(":BuildDate"), buildDate);
    query->bindValue(QStringLiteral(":Id"), currentProjectId);
    if (!GDB_EXEC_PREPARED(*query)) {
        projectVersion = previous;
        return false;
    }
    if (currentProject) {
        currentProject->BuildDate = buildDate;
        currentProject->ProjectVersion = projectVersion;
    }
    return true;
}

GGlobal::ChangeOutcome GGlobal::renameProject(QSqlQuery &query, int id, const QString &name)
{
    const QString stored = name.isNull() ? QString(QLatin1String("")) : name;
    return commitChange(
            query,
            [&query, id, &stored] {
                query.prepare(QStringLiteral("update CsProject set Name = :Name where id = :Id"));
                query.bindValue(QStringLiteral(":Id"), id);
                query.bindValue(QStringLiteral(":Name"), stored);
                return GDB_EXEC_PREPARED(query);
            },
            GDb::countCheck(QLatin1String("select count(*) from CsProject where Id = ") + QString::number(id)
                                    + QLatin1String(" and Name = :Name"),
                            1, {{QStringLiteral(":Name"), stored}}));
}

GGlobal::ChangeOutcome GGlobal::removeProject(QSqlQuery &query, int id)
{
    static const char *const kStatements[] = {
        "delete from CsProject where id = :Id",
        "delete from CsDevice where projectid = :Id",
        "delete from CsPointAi where projectid = :Id",
        "delete from CsPointDi where projectid = :Id",
        "delete from CsPointDo where projectid = :Id",
        "delete from CsPointAo where projectid = :Id",
        "delete from CsPointAcc where projectid = :Id",
    };
    return commitChange(
            query,
            [&query, id] {
                for (const char *statement : kStatements) {
                    if (!GDB_EXEC_ID(query, QLatin1String(statement), id))
                        return false;
                }
                return true;
            },
            GDb::countCheck(QLatin1String("select count(*) from CsProject where Id = ") + QString::number(id), 0));
}
