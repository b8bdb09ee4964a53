#pragma once

#include <QString>

class QSqlQuery;

// Writes the failure entry of a statement to the program log: source file,
// line, the statement as prepared (placeholders, never bound values) and the
// database's error text.
void logSqlFailure(const char *sourceFile, int line, const QSqlQuery &query);
void logSqlFailure(const char *sourceFile, int line, const QString &statement, const QString &error);

#define LOG_SQL_FAILURE(query) logSqlFailure(__FILE__, __LINE__, (query))
