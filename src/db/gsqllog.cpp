/*
 * Keeps one program-wide record of how database work last failed and writes each failed statement
 * to the log. Both logSqlFailure overloads end in logFailure, which logs the statement, raises the
 * failure count, works out whether a wait limit ended it, and then stores the limit, the text and
 * the cause. The rest of the program reads that record through small getters, and failureCauseText
 * turns it into a sentence for the user. A change has to be framed by noteChangeBegun and
 * noteChangeEnded, because between them the first cause other than a refusal is kept.
 */
#include "gsqllog.h"

#include "gglobal.h"
#include "gdblock.h"
#include "gdbmanager.h"
#include "glog.h"
#include "gserverwatch.h"
#include "gtextdirection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A static inside a function is built at its first use, so a failure noted while other files'
// statics are still being set up finds a ready string. The other state below is held the same way.
QString &lastFailure()
{
    static QString text;
    return text;
}

} // namespace

// The pattern takes in the white space before "()" and puts it back as group 1, so "lost () again"
// keeps its words apart. simplified() serves the emptiness test alone; the result is just trimmed,
// so line breaks inside the driver's text survive. Text with nothing left comes back as a null
// string.
QString driverWords(const QString &text)
{
    // "()" standing alone, never the brackets of a name ("now()").
    static const QRegularExpression emptyCode(QStringLiteral("(^|\\s)\\(\\)(?=\\s|$)"));
    QString words = text;
    words.replace(emptyCode, QStringLiteral("\\1"));
    return words.simplified().isEmpty() ? QString() : words.trimmed();
}

void noteDatabaseFailure(const QString &text)
{
    lastFailure() = driverWords(text);
}

QString lastDatabaseFailure()
{
    return lastFailure();
}

namespace {

// Stays as last set until noteCommitOutcomeUnknown is called again; logging a failure does not
// touch it.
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

// Overwritten by each logged failure, with None too, whereas waitLimit() keeps its value through
// later failures that no limit ended.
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
    // Asked before the error codes, so a silence reported by the watch wins whatever code the
    // driver gave.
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

// None gives a null string. logFailure also compares error texts with the ServerSilent sentence,
// so code that reports a silent server in words has to take them from here.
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

// Nothing resets it: callers compare two readings, and a reset between them would hide failures.
quint64 &failureCount()
{
    static quint64 count = 0;
    return count;
}

struct CauseState
{
    GDbCause cause = GDbCause::Refused;
    bool inChange = false;
};

CauseState &causeState()
{
    static CauseState state;
    return state;
}

// A failure's cause; inside a change only until one other than a refusal
// is known.
void noteCause(GDbCause cause)
{
    CauseState &state = causeState();
    // Inside a change, RowsHeld followed by a plain refusal stays RowsHeld. Outside a change the
    // later failure replaces the earlier one.
    if (!state.inChange || state.cause == GDbCause::Refused)
        state.cause = cause;
}

GDbCause causeOf(GDbWaitLimit limit)
{
    switch (limit) {
    case GDbWaitLimit::ServerSilent:
        return GDbCause::ServerSilent;
    case GDbWaitLimit::RowsHeld:
        return GDbCause::RowsHeld;
    case GDbWaitLimit::StatementTooLong:
        return GDbCause::StatementTooLong;
    case GDbWaitLimit::None:
        break;
    }
    return GDbCause::Refused;
}

void logFailure(const char *sourceFile, int line, const QString &statement, const QString &error,
                const QString &errorCode, bool connectionLost, bool locked = false)
{
    // Leaves the bare file name in the log: "src/db/gsqlscript.cpp" becomes "gsqlscript".
    const QString file = QFileInfo(QString::fromLatin1(sourceFile)).completeBaseName();
    const QString words = driverWords(error);
    writeLog(file + QLatin1String("  line: ") + QString::number(line) + QLatin1String("\r\n")
             + QLatin1String("query database : Exec sql failed!\r\n") + statement
             + QLatin1String("\r\n") + words);
    ++failureCount();
    GDbWaitLimit limit = limitOf(errorCode);
    // A failure told in the words of a silent server (a connection given up
    // on it that could not be made again because of it) is that silence.
    if (limit == GDbWaitLimit::None && !words.isEmpty() && words == waitLimitText(GDbWaitLimit::ServerSilent))
        limit = GDbWaitLimit::ServerSilent;
    failureLimit() = limit;
    // A limit's sentence takes the place of the driver's words. With neither a limit nor words,
    // the text noted before stays.
    if (limit != GDbWaitLimit::None) {
        noteWaitLimit(limit);
        noteDatabaseFailure(waitLimitText(limit));
    } else if (!words.isEmpty()) {
        noteDatabaseFailure(words);
    }
    // A lock held by another program outranks the rest. After it a limit outranks a lost
    // connection, because giving up on a silent server also closes the connection and the silence
    // is the real cause.
    if (locked)
        noteCause(GDbCause::LockedByAnotherProgram);
    else
        noteCause(limit == GDbWaitLimit::None && connectionLost ? GDbCause::ConnectionLost : causeOf(limit));
}

} // namespace

quint64 sqlFailureCount()
{
    return failureCount();
}

GDbCause failureCause()
{
    return causeState().cause;
}

// Replaces a refusal and nothing else, inside a change or outside, so a limit already noted as the
// cause is kept.
void noteConnectionLost()
{
    CauseState &state = causeState();
    if (state.cause == GDbCause::Refused)
        state.cause = GDbCause::ConnectionLost;
}

// Resets the cause alone; the wait limit and the failure text stay as they were.
void noteChangeBegun()
{
    causeState() = CauseState{GDbCause::Refused, true};
}

// The cause stays readable after the change; the next failure outside a change overwrites it.
void noteChangeEnded()
{
    causeState().inChange = false;
}

QString failureCauseText(const QString &rowsHeld)
{
    // Read before the connection is made again, so that nothing noted during that attempt can
    // alter which case is chosen below.
    const GDbCause cause = failureCause();
    // A connection lost inside a change is made again by the next statement
    // at the latest: made here, the words say whether it could be.
    const bool closed = gGlobal && gGlobal->database && !gGlobal->database->isOpen();
    if (closed)
        GGlobal::reviveConnection(gGlobal->database->driver(), true);
    // Asked again after the attempt: it decides between "was lost" and "could not be made again".
    const bool open = gGlobal && gGlobal->database && gGlobal->database->isOpen();
    switch (cause) {
    case GDbCause::ServerSilent:
        return waitLimitText(GDbWaitLimit::ServerSilent);
    case GDbCause::RowsHeld:
        return rowsHeld.isEmpty() ? waitLimitText(GDbWaitLimit::RowsHeld) : rowsHeld;
    case GDbCause::StatementTooLong:
        return waitLimitText(GDbWaitLimit::StatementTooLong);
    case GDbCause::LockedByAnotherProgram:
        return QCoreApplication::translate("GDb", "Another program is using the database and keeps it locked.");
    case GDbCause::ConnectionLost:
    case GDbCause::Refused:
        // A refusal on an open connection has no sentence of its own. If the connection was found
        // closed on entry, even a refusal is told as a lost connection.
        if (cause == GDbCause::Refused && !closed)
            return QString();
        break;
    }
    // The driver's words keep their order inside a Persian sentence; without
    // any, the sentence ends without brackets.
    const QString why = isolated(lastDatabaseFailure().simplified());
    if (open)
        return why.isEmpty() ? QCoreApplication::translate("GDb", "The connection to the database server was lost.")
                             : QCoreApplication::translate("GDb", "The connection to the database server was lost "
                                                                  "(%1).").arg(why);
    return why.isEmpty() ? QCoreApplication::translate("GDb", "The connection to the database server is lost and "
                                                              "could not be made again.")
                         : QCoreApplication::translate("GDb", "The connection to the database server is lost and "
                                                              "could not be made again (%1).").arg(why);
}

// Without a query there is no error code, so a limit can be recognised just from the watch or from
// the words, and neither a lost connection nor a lock is reported.
void logSqlFailure(const char *sourceFile, int line, const QString &statement, const QString &error)
{
    logFailure(sourceFile, line, statement, error, QString(), false);
}

void logSqlFailure(const char *sourceFile, int line, const QSqlQuery &query)
{
    const QSqlDriver *driver = query.driver();
    // The driver is read before anything tries to reconnect; afterwards an open connection would
    // hide the loss.
    const bool lost = driver && !driver->isOpen();
    const bool locked = driver && driver->dbmsType() == QSqlDriver::SQLite
                        && GDbLock::lockedByAnother(query.lastError());
    logFailure(sourceFile, line, query.lastQuery(), query.lastError().text(), query.lastError().nativeErrorCode(),
               lost, locked);
    // Comes after logging, so the statement's own failure is recorded before the attempt to
    // reconnect.
    if (lost)
        GGlobal::reviveConnection(driver, true);
}
