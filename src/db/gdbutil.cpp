#include "gdbutil.h"

#include "gsqllog.h"

#include <QSqlQuery>
#include <QVariant>

namespace GDb {

QString selectStatement(const QString &table, const QStringList &columns)
{
    return QLatin1String("select ") + columns.join(QLatin1Char(',')) + QLatin1String(" from ") + table
            + QLatin1String(" where id = :Id");
}

QString insertStatement(const QString &table, const QStringList &columns)
{
    QStringList placeholders;
    placeholders.reserve(columns.size());
    for (const QString &column : columns)
        placeholders << QLatin1Char(':') + column;
    return QLatin1String("insert into ") + table + QLatin1String(" (") + columns.join(QLatin1Char(','))
            + QLatin1String(") values (") + placeholders.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString updateStatement(const QString &table, const QStringList &columns)
{
    QStringList assignments;
    assignments.reserve(columns.size());
    for (const QString &column : columns)
        assignments << column + QLatin1String("=:") + column;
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
