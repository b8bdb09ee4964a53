#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

// The database scripts of the installation (data/database/schema.sql and
// seed.sql) are written once, in SQLite's words. This turns them into the
// statements of the database at hand and runs them, so that a SQLite file and
// a PostgreSQL database are made from the same source and cannot drift.
namespace GSqlScript {

// Splits a script into statements at ";" outside quotes and "--" comments.
QStringList statements(const QString &script);

// A statement of the scripts in the words of the Qt driver (QSQLITE, QPSQL).
// For PostgreSQL: a name column "TEXT COLLATE NOCASE" becomes CITEXT (it
// compares and sorts without case, as NOCASE does), REAL becomes DOUBLE
// PRECISION (SQLite's REAL is a double), and the columns whose names are
// reserved words there are quoted (sqlColumn). Other drivers take it as it is.
QString forDriver(const QString &statement, const QString &qtDriver);

// What a driver needs before the first table of the scripts.
QStringList preamble(const QString &qtDriver);

// Runs the scripts on an open database as one change: everything or, on the
// first statement that fails, nothing. error says which file and statement
// failed and why.
bool run(QSqlDatabase &db, const QStringList &files, QString *error);

} // namespace GSqlScript
