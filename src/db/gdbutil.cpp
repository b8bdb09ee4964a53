#include "gdbutil.h"

#include "gsqllog.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QVariant>

namespace GDb {

namespace {

// A text bound as text, a null one as empty text (not NULL).
QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

} // namespace

QString sqlColumn(const QString &column)
{
    // Column names of the schema that PostgreSQL reserves; quoted, they name
    // the column on every database (SQLite and ODBC take quoted names too).
    static const char *const kReserved[] = {"User", "Offset"};
    for (const char *word : kReserved) {
        if (column.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return QLatin1Char('"') + QLatin1String(word) + QLatin1Char('"');
    }
    return column;
}

QString sqlColumns(const QStringList &columns)
{
    QStringList names;
    names.reserve(columns.size());
    for (const QString &column : columns)
        names << sqlColumn(column);
    return names.join(QLatin1Char(','));
}

QVariant numberValue(const QSqlQuery &query, const QString &text)
{
    const QSqlDriver *driver = query.driver();
    if (driver && driver->dbmsType() == QSqlDriver::PostgreSQL) {
        bool number = false;
        text.trimmed().toDouble(&number);
        return number ? QVariant(text.trimmed()) : QVariant(QMetaType(QMetaType::QString));
    }
    return textValue(text);
}

QSqlRecord declaredColumns(const QSqlDatabase &db, const QString &table)
{
    // Only a server's number columns need to be known (SQLite and ODBC keep
    // any text); the schema does not change while the program runs, so each
    // table is asked for once. PostgreSQL keeps unquoted names in lower case,
    // and its driver looks the name up as given.
    if (!db.driver() || db.driver()->dbmsType() != QSqlDriver::PostgreSQL)
        return QSqlRecord();
    static QHash<QString, QSqlRecord> known;
    const QString key = db.connectionName() + QLatin1Char('/') + db.databaseName() + QLatin1Char('/') + table.toLower();
    auto it = known.find(key);
    if (it == known.end())
        it = known.insert(key, db.record(table.toLower()));
    return *it;
}

QVariant fileValue(const QSqlQuery &query, const QSqlRecord &declared, const QString &column, const QString &text)
{
    const int type = declared.field(column).metaType().id();
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double)
        return numberValue(query, text);
    return textValue(text);
}

QString selectStatement(const QString &table, const QStringList &columns)
{
    return QLatin1String("select ") + sqlColumns(columns) + QLatin1String(" from ") + table
            + QLatin1String(" where id = :Id");
}

QString insertStatement(const QString &table, const QStringList &columns)
{
    QStringList placeholders;
    placeholders.reserve(columns.size());
    for (const QString &column : columns)
        placeholders << QLatin1Char(':') + column;
    return QLatin1String("insert into ") + table + QLatin1String(" (") + sqlColumns(columns)
            + QLatin1String(") values (") + placeholders.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString updateStatement(const QString &table, const QStringList &columns)
{
    QStringList assignments;
    assignments.reserve(columns.size());
    for (const QString &column : columns)
        assignments << sqlColumn(column) + QLatin1String("=:") + column;
    return QLatin1String("update ") + table + QLatin1String(" set ") + assignments.join(QLatin1Char(','))
            + QLatin1String(" where id = :Id");
}

QString removeStatement(const QString &table)
{
    return QLatin1String("delete from ") + table + QLatin1String(" where id = :Id");
}

int nextId(QSqlQuery &query, const QString &table, const char *sourceFile, int line)
{
    if (!query.prepare(QLatin1String("select max(id) from ") + table) || !query.exec()) {
        logSqlFailure(sourceFile, line, query);
        return -1;
    }
    int maxId = 0;
    while (query.next())
        maxId = query.value(0).toInt();   // null (empty table) counts as 0
    return maxId + 1;
}

bool execTolerated(QSqlQuery &query, const QString &statement, const char *sourceFile, int line)
{
    // Savepoint statements cannot be prepared; they run directly.
    const bool savepoint = query.driver() && query.driver()->dbmsType() == QSqlDriver::PostgreSQL;
    if (savepoint && !query.exec(QStringLiteral("savepoint tolerated"))) {
        logSqlFailure(sourceFile, line, query);
        return false;
    }
    const bool ok = exec(query, statement, sourceFile, line);
    if (savepoint && !query.exec(ok ? QStringLiteral("release savepoint tolerated")
                                    : QStringLiteral("rollback to savepoint tolerated")))
        logSqlFailure(sourceFile, line, query);
    return ok;
}

bool exec(QSqlQuery &query, const QString &statement, const char *sourceFile, int line)
{
    if (!query.prepare(statement)) {
        logSqlFailure(sourceFile, line, query);
        return false;
    }
    return execPrepared(query, sourceFile, line);
}

bool execWithId(QSqlQuery &query, const QString &statement, int id, const char *sourceFile, int line)
{
    if (!query.prepare(statement)) {
        logSqlFailure(sourceFile, line, query);
        return false;
    }
    query.bindValue(QStringLiteral(":Id"), id);
    return execPrepared(query, sourceFile, line);
}

bool execPrepared(QSqlQuery &query, const char *sourceFile, int line)
{
    if (query.exec())
        return true;
    logSqlFailure(sourceFile, line, query);
    return false;
}

} // namespace GDb
