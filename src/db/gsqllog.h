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

// The database's text of the latest failure (of a statement, a transaction
// or the connection), which a message that nothing was saved can name.
void noteDatabaseFailure(const QString &text);
QString lastDatabaseFailure();

// Whether the latest change ended with its COMMIT sent but its answer lost
// with the connection, and what the database holds could not tell whether
// the change took effect.
void noteCommitOutcomeUnknown(bool unknown);
bool commitOutcomeUnknown();
