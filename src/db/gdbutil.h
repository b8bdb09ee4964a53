#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlDatabase;
class QSqlQuery;
class QSqlRecord;

// Building blocks of the record structures. Every record follows the same
// rules: "select <columns> from <table> where id = <id>", a new id is the
// table's largest id plus 1, inserts and updates bind each column under
// ":<column>", failures are logged with the statement and the database error.
namespace GDb {

// A column name as a statement writes it: the names that PostgreSQL reserves
// (User, Offset) in double quotes, every other name as it is. sqlColumns
// joins a list with ",".
QString sqlColumn(const QString &column);
QString sqlColumns(const QStringList &columns);

// A value for an integer or real column that the program holds as text. SQLite
// keeps any text in such a column; a server's number column takes numbers
// only, so there a text that is no number (the empty text of a new record) is
// written as NULL, which reads back as the empty text.
QVariant numberValue(const QSqlQuery &query, const QString &text);

// The columns of a table as a server declares them (empty on SQLite and ODBC,
// which need not know), and a text of a file as the value for one of them:
// through numberValue for a number column, else the text itself (empty, not
// NULL).
QSqlRecord declaredColumns(const QSqlDatabase &db, const QString &table);
QVariant fileValue(const QSqlQuery &query, const QSqlRecord &declared, const QString &column, const QString &text);

// A column's value as text, NULL as the empty text on every driver (QPSQL
// gives NULL as a typed null, whose text would be "0" in a number column).
inline QString textOf(const QVariant &value) { return value.isNull() ? QString() : value.toString(); }

// The statements of the record rules. Columns are a fixed list from the code,
// never from outside input; the row's id is bound as ":Id", never pasted.
QString selectStatement(const QString &table, const QStringList &columns);
QString insertStatement(const QString &table, const QStringList &columns);
QString updateStatement(const QString &table, const QStringList &columns);
QString removeStatement(const QString &table);

// "select max(id) from <table>" plus 1 (1 for an empty table); -1 when the
// statement fails, after logging it.
int nextId(QSqlQuery &query, const QString &table, const char *sourceFile, int line);

// Prepares and runs a statement without bound values; logs a failure.
bool exec(QSqlQuery &query, const QString &statement, const char *sourceFile, int line);
// Prepares a statement that names ":Id", binds the id and runs it; logs a failure.
bool execWithId(QSqlQuery &query, const QString &statement, int id, const char *sourceFile, int line);
// Like exec, for a statement whose failure the surrounding transaction is to
// survive. PostgreSQL spoils the whole transaction with a failed statement;
// there the statement runs inside a savepoint that a failure rolls back.
bool execTolerated(QSqlQuery &query, const QString &statement, const char *sourceFile, int line);
// Runs an already prepared and bound statement; logs a failure.
bool execPrepared(QSqlQuery &query, const char *sourceFile, int line);

// The "@" codec of multi-value columns: split keeps empty fields, and a field
// past the end of a shorter text reads as empty.
inline QStringList splitParams(const QString &text) { return text.split(QLatin1Char('@')); }
inline QString paramAt(const QStringList &fields, int index)
{
    return index >= 0 && index < fields.size() ? fields.at(index) : QString();
}
inline QString joinParams(const QStringList &fields) { return fields.join(QLatin1Char('@')); }

} // namespace GDb

#define GDB_NEXT_ID(query, table) GDb::nextId((query), (table), __FILE__, __LINE__)
#define GDB_EXEC(query, statement) GDb::exec((query), (statement), __FILE__, __LINE__)
#define GDB_EXEC_ID(query, statement, id) GDb::execWithId((query), (statement), (id), __FILE__, __LINE__)
#define GDB_EXEC_TOLERATED(query, statement) GDb::execTolerated((query), (statement), __FILE__, __LINE__)
#define GDB_EXEC_PREPARED(query) GDb::execPrepared((query), __FILE__, __LINE__)
