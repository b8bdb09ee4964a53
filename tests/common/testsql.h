#pragma once

#include <QString>

class QSqlDatabase;

// The tests look into the database and make it refuse writes with statements
// written in SQLite's words. This turns them into the words of the database at
// hand: on PostgreSQL a refusing trigger becomes a trigger on a function that
// raises the error, dropping it names its table, and typeof() is pg_typeof().
// Any other statement is left as it is.
QString testSql(const QString &statement, const QSqlDatabase &db);
