#pragma once

#include "gglobal.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class QSqlDatabase;
class QSqlDriver;
class QSqlError;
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
QSqlRecord declaredColumns(const QSqlDriver *driver, const QString &table);
QVariant fileValue(const QSqlQuery &query, const QSqlRecord &declared, const QString &column, const QString &text);

// A column's value as text, NULL as the empty text on every driver (QPSQL
// gives NULL as a typed null, whose text would be "0" in a number column).
inline QString textOf(const QVariant &value) { return value.isNull() ? QString() : value.toString(); }

// The statements of the record rules. Columns are a fixed list from the code,
// never from outside input; the row's id is ":Id".
QString selectStatement(const QString &table, const QStringList &columns);
QString insertStatement(const QString &table, const QStringList &columns);
QString updateStatement(const QString &table, const QStringList &columns);
QString removeStatement(const QString &table);

// Many rows of one table in one statement. The values are positional
// placeholders, bound row after row in the order of the columns; the first
// column of an update is the row's Id. A list of values has no column types of
// its own: on a server (where declared names the table's number columns) the
// first row casts each value of a number column to its declared type, and the
// other rows follow it.
//   insert into T (c1,c2) values (?,?),(?,?)
//   update T set c2=v.column2 from (values (?,?),(?,?)) as v where T.Id=v.column1
QString multiRowInsertStatement(const QString &table, const QStringList &columns, int rows);
QString multiRowUpdateStatement(const QString &table, const QStringList &columns, int rows,
                                const QSqlRecord &declared);
// The most rows of that many columns that one statement takes: its values
// stay within the placeholders that SQLite allows in a statement.
int rowsPerStatement(int columnCount);

// "select max(id) from <table>" plus 1 (1 for an empty table); -1 when the
// statement fails, after logging it. Inside an open GRowBatch whose rows
// wait, the rows waiting count, and the table is read once per batch.
int nextId(QSqlQuery &query, const QString &table, const char *sourceFile, int line);
// The same from the table alone, whatever waits in a batch.
int storedNextId(QSqlQuery &query, const QString &table, const char *sourceFile, int line);

// Writes one row: columns name the values in order; an update's first column
// is the row's Id, which names the row. Inside an open GRowBatch the row goes
// through the batch (it may wait for the batch's send()); otherwise one
// statement with every value bound under ":<column>" runs at once. False when
// a statement that ran failed (logged).
bool insertRow(QSqlQuery &query, const QString &table, const QStringList &columns, const QVariantList &values,
               const char *sourceFile, int line);
bool updateRow(QSqlQuery &query, const QString &table, const QStringList &columns, const QVariantList &values,
               const char *sourceFile, int line);

// Runs a statement that binds no value, unprepared: one round trip to a
// server, where a prepared statement costs three; logs a failure. A statement
// that finds the connection to the server lost has it made again (outside a
// change, see GGlobal::reviveConnection) and runs once more on the new one
// when that is safe: it only reads, or it never reached the server. Every
// statement of the program runs through these helpers.
bool exec(QSqlQuery &query, const QString &statement, const char *sourceFile, int line);
// Runs a statement that names ":Id" with the id written in its place as a
// decimal number (an integer changes nothing else of the statement); logs a
// failure.
bool execWithId(QSqlQuery &query, const QString &statement, int id, const char *sourceFile, int line);
// Like exec, for a statement whose failure the surrounding transaction is to
// survive. PostgreSQL spoils the whole transaction with a failed statement;
// there the statement runs inside a savepoint that a failure rolls back.
bool execTolerated(QSqlQuery &query, const QString &statement, const char *sourceFile, int line);
// Runs an already prepared and bound statement; logs a failure. A read that
// finds the connection lost is prepared again and runs once more, as exec
// says.
bool execPrepared(QSqlQuery &query, const char *sourceFile, int line);

// A server that ended the session (shut down or restarted cleanly) says so in
// its last answer, which may come before the driver finds the connection
// closed: the connection is closed here, so that it counts as lost and is
// made again. True when it was closed.
bool closeEndedSession(const QSqlDriver *driver, const QSqlError &error);

// A change's mark for GGlobal::confirmCommitBy: runs a statement that counts
// rows (values bound by their placeholders) and finds the change there when
// the count is wanted, absent when it is another; unknown when the statement
// fails.
GGlobal::Presence countIs(QSqlQuery &query, const QString &countStatement, int wanted,
                          const QVariantMap &values = QVariantMap());
// The same look as a change's check, for GGlobal::commitChange and
// GGlobal::confirmCommitBy.
std::function<GGlobal::Presence(QSqlQuery &)> countCheck(const QString &countStatement, int wanted,
                                                          const QVariantMap &values = QVariantMap());

// The "@" codec of multi-value columns: split keeps empty fields, and a field
// past the end of a shorter text reads as empty.
inline QStringList splitParams(const QString &text) { return text.split(QLatin1Char('@')); }
inline QString paramAt(const QStringList &fields, int index)
{
    return index >= 0 && index < fields.size() ? fields.at(index) : QString();
}
inline QString joinParams(const QStringList &fields) { return fields.join(QLatin1Char('@')); }
// A field that holds a decimal integer; a missing or non-decimal one reads as 0.
inline int decimalAt(const QStringList &fields, int index)
{
    bool ok = false;
    const int value = paramAt(fields, index).toInt(&ok, 10);
    return ok ? value : 0;
}
// The integers of a record that a text keeps as "@"-joined decimal fields, in
// the order of the list of the record's members.
template <class R, size_t N>
QString joinDecimals(const R &record, int R::*const (&fields)[N])
{
    QStringList texts;
    for (int R::*field : fields)
        texts << QString::number(record.*field);
    return joinParams(texts);
}
template <class R, size_t N>
void splitDecimals(R &record, int R::*const (&fields)[N], const QString &text)
{
    const QStringList texts = splitParams(text);
    for (size_t i = 0; i < N; ++i)
        record.*fields[i] = decimalAt(texts, int(i));
}

} // namespace GDb

#define GDB_NEXT_ID(query, table) GDb::nextId((query), (table), __FILE__, __LINE__)
#define GDB_INSERT_ROW(query, table, columns, values) \
    GDb::insertRow((query), (table), (columns), (values), __FILE__, __LINE__)
#define GDB_UPDATE_ROW(query, table, columns, values) \
    GDb::updateRow((query), (table), (columns), (values), __FILE__, __LINE__)
#define GDB_EXEC(query, statement) GDb::exec((query), (statement), __FILE__, __LINE__)
#define GDB_EXEC_ID(query, statement, id) GDb::execWithId((query), (statement), (id), __FILE__, __LINE__)
#define GDB_EXEC_TOLERATED(query, statement) GDb::execTolerated((query), (statement), __FILE__, __LINE__)
#define GDB_EXEC_PREPARED(query) GDb::execPrepared((query), __FILE__, __LINE__)
