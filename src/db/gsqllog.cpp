#include "gsqllog.h"

#include "gglobal.h"
#include "gdbmanager.h"
#include "glog.h"
#include "gserverwatch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString &lastFailure()
{
    static QString text;
    return text;
}

} // namespace

void noteDatabaseFailure(const QString &text)
{
    lastFailure() = text.trimmed();
}

QString lastDatabaseFailure()
{
    return lastFailure();
}

namespace {

bool &outcomeUnknown()
{
    static bool unknown = false;
    return unknown;
}

} // namespace

void noteCommitOutcomeUnknown(bool unknown)
{
    outcomeUnknown() = unknown;
}

bool commitOutcomeUnknown()
{
    return outcomeUnknown();
}

namespace {

GDbWaitLimit &waitLimit()
{
    static GDbWaitLimit limit = GDbWaitLimit::None;
    return limit;
}

GDbWaitLimit &failureLimit()
{
    static GDbWaitLimit limit = GDbWaitLimit::None;
    return limit;
}

// The limit that ended a failed statement: the server's error code names its
// own time-outs (lock_not_available, query_canceled: the program cancels no
// statement itself), and the watch tells when it gave up on a silent server.
GDbWaitLimit limitOf(const QString &errorCode)
{
    if (GServerWatch::takeSilence())
        return GDbWaitLimit::ServerSilent;
    if (errorCode == QLatin1String("55P03"))
        return GDbWaitLimit::RowsHeld;
    if (errorCode == QLatin1String("57014"))
        return GDbWaitLimit::StatementTooLong;
    return GDbWaitLimit::None;
}

} // namespace

void noteWaitLimit(GDbWaitLimit limit)
{
    waitLimit() = limit;
}

GDbWaitLimit lastWaitLimit()
{
    return waitLimit();
}

GDbWaitLimit failureWaitLimit()
{
    return failureLimit();
}

QString waitLimitText(GDbWaitLimit limit)
{
    switch (limit) {
    case GDbWaitLimit::ServerSilent:
        return QCoreApplication::translate("GDb", "The database server did not answer within %1 seconds.")
                .arg(GDBManager::kAnswerTimeout);
    case GDbWaitLimit::RowsHeld:
        return QCoreApplication::translate("GDb", "Another session of the database holds the rows this work "
                                                  "needs and did not release them within %1 seconds.")
                .arg(GDBManager::kLockTimeout);
    case GDbWaitLimit::StatementTooLong:
        return QCoreApplication::translate("GDb", "The database server did not finish the statement within "
                                                  "%1 seconds.")
                .arg(GDBManager::kStatementTimeout);
    case GDbWaitLimit::None:
        break;
    }
    return QString();
}

namespace {

quint64 &failureCount()
{
    static quint64 count = 0;
    return count;
}

void logFailure(const char *sourceFile, int line, const QString &statement, const QString &error,
                const QString &errorCode)
{
    const QString file = QFileInfo(QString::fromLatin1(sourceFile)).completeBaseName();
    writeLog(file + QLatin1String("  line: ") + QString::number(line) + QLatin1String("\r\n")
             + QLatin1String("query database : Exec sql failed!\r\n") + statement
             + QLatin1String("\r\n") + error);
    ++failureCount();
    const GDbWaitLimit limit = limitOf(errorCode);
    failureLimit() = limit;
    if (limit != GDbWaitLimit::None) {
        noteWaitLimit(limit);
        noteDatabaseFailure(waitLimitText(limit));
    } else if (!error.trimmed().isEmpty()) {
        noteDatabaseFailure(error);
    }
}

} // namespace

quint64 sqlFailureCount()
{
    return failureCount();
}

void logSqlFailure(const char *sourceFile, int line, const QString &statement, const QString &error)
{
    logFailure(sourceFile, line, statement, error, QString());
}

void logSqlFailure(const char *sourceFile, int line, const QSqlQuery &query)
{
    logFailure(sourceFile, line, query.lastQuery(), query.lastError().text(), query.lastError().nativeErrorCode());
    if (const QSqlDriver *driver = query.driver(); driver && !driver->isOpen())
        GGlobal::reviveConnection(driver, true);
}
