#pragma once

#include <QString>
#include <QStringList>

class QSqlQuery;

// Building blocks of the record structures. Every record follows the same
// rules: "select <columns> from <table> where id = <id>", a new id is the
// table's largest id plus 1, inserts and updates bind each column under
// ":<column>", failures are logged with the statement and the database error.
namespace GDb {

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
#define GDB_EXEC_PREPARED(query) GDb::execPrepared((query), __FILE__, __LINE__)
