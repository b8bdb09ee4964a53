#pragma once

#include <QString>

class QSqlQuery;

// Writes the failure entry of a statement to the program log: source file,
// line, the statement as prepared (placeholders, never bound values) and the
// database's error text. A statement that failed because the server went
// away has the connection made again for the next one (outside a change).
void logSqlFailure(const char *sourceFile, int line, const QSqlQuery &query);
void logSqlFailure(const char *sourceFile, int line, const QString &statement, const QString &error);

#define LOG_SQL_FAILURE(query) logSqlFailure(__FILE__, __LINE__, (query))

// The number of failed statements logged so far: work that compares it
// before and after knows whether any of its statements failed.
quint64 sqlFailureCount();

// The database's text of the latest failure (of a statement, a transaction
// or the connection), which a message that nothing was saved can name.
void noteDatabaseFailure(const QString &text);
QString lastDatabaseFailure();

// Whether the latest change ended with its COMMIT sent but its answer lost
// with the connection, and what the database holds could not tell whether
// the change took effect.
void noteCommitOutcomeUnknown(bool unknown);
bool commitOutcomeUnknown();

// The limits that end a wait on the database server (GDBManager's
// time-outs): the latest one that ended a statement of the current change
// (or, outside a change, of the program), None when none did. The failure's
// text (lastDatabaseFailure) is then the limit's words, not the driver's.
enum class GDbWaitLimit {
    None,
    ServerSilent,    // the server said nothing; the connection was given up
    RowsHeld,        // another session held the rows the statement needed
    StatementTooLong // the server ended the statement itself
};
void noteWaitLimit(GDbWaitLimit limit);
GDbWaitLimit lastWaitLimit();
// The limit that ended the latest failed statement (None when it failed
// otherwise).
GDbWaitLimit failureWaitLimit();
// The words for a limit, naming its seconds.
QString waitLimitText(GDbWaitLimit limit);

// What ended the latest failed change (or, outside a change, the latest
// failed statement), as the program tells it apart from a refusal by the
// database itself: a limit that ended a wait, or a connection lost (whether
// it was made again or not), or another program holding a file database
// locked. Inside a change the first failure of another cause than a refusal
// names it: what fails after it follows from it.
enum class GDbCause { Refused, ServerSilent, RowsHeld, StatementTooLong, ConnectionLost, LockedByAnotherProgram };
GDbCause failureCause();
// The connection of the latest failure was lost (a COMMIT, a BEGIN).
void noteConnectionLost();
// A change begins (its failures name its cause from then on) and ends.
void noteChangeBegun();
void noteChangeEnded();
// The sentence that names the cause for the user; empty for a refusal, whose
// words are the database's (lastDatabaseFailure). rowsHeld names what
// another session held, in place of the rows of the work.
QString failureCauseText(const QString &rowsHeld = QString());

// A driver's text as the log and the user read it: QPSQL gives an error
// without a code as "()", which says nothing and is left out.
QString driverWords(const QString &text);
