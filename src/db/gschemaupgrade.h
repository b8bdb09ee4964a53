#pragma once

#include "gdblock.h"

#include <QList>
#include <QString>
#include <QStringList>

class QSqlDatabase;
class QSqlQuery;

// The build makes the project database only where there is none, so a newer
// program meets the databases that earlier builds made, with the user's
// projects in them. At start, before anything reads the database, the tables
// and columns that the program's schema (data/database/schema.sql) declares
// and the database lacks are added to it, all in one change. Where that
// cannot be done (the database cannot be written, or a column of it has
// another type than the schema gives it), the user is told why, and the
// database is left as it was.
namespace GSchemaUpgrade {

// data/database/schema.sql as the program was built with it.
QString builtInSchema();

// A table of a schema script: its CREATE TABLE statement, its columns
// (name and the rest of the definition), and the CREATE INDEX statements
// of the script that name it.
struct Column
{
    QString name;
    QString definition;   // "Name TEXT COLLATE NOCASE"
    QString type;         // "TEXT"; empty when none is declared
};

struct Table
{
    QString name;
    QString create;
    QList<Column> columns;
    QStringList indexes;
};

QList<Table> tables(const QString &script);

// What a database lacks of a schema, and what keeps it from being added.
struct Plan
{
    QStringList statements;   // in the words of the database's driver
    QStringList additions;    // "CsExtra", "CsProject.Region"
    QStringList conflicts;    // "CsDevice.Category (text in the database, INTEGER in this version)"
    bool foreign = false;     // none of the schema's tables is there
    bool readable = true;     // false: the database's tables could not be read,
    QString readError;        // for this reason
    bool locked = false;      // because another program holds the database locked
};

Plan plan(const QSqlDatabase &db, QSqlQuery &query, const QString &schema);

// Brings the database open on the query up to the schema, telling the user
// (log and the error notice) what could not be done. False only when the
// program cannot work on the database at all: it holds none of the schema's
// tables, or its tables cannot be read. A database that could not be
// brought up to date is left as it was, and the program goes on with it.
// A database file that another program holds locked is not damaged: its
// lock is waited for (at most kLockWaitMs at a time, the window painting),
// then the user may have it waited for again or give up (noticeRetry).
bool upgrade(const QSqlDatabase &db, QSqlQuery &query, const QString &schema = builtInSchema());
constexpr int kLockWaitMs = GDbLock::kWaitMs;

} // namespace GSchemaUpgrade
