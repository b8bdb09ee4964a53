#include "cspointrows.h"

#include "cspoint.h"
#include "gdbutil.h"

#include <QSqlQuery>

namespace CsPointRows {

QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

QVariant intValue(int value) { return QString::number(value); }

QVariant factorValue(double value) { return CsPoint::factorText(value); }

int idValue(const QVariant &value) { return static_cast<int>(value.toLongLong()); }

bool removeRow(QSqlQuery *query, const QString &table, int id)
{
    return query && GDB_EXEC(*query, GDb::removeStatement(table, id));
}

int nextRowId(QSqlQuery *query, const QString &table)
{
    return query ? GDB_NEXT_ID(*query, table) : -1;
}

bool selectRow(QSqlQuery *query, const QString &table, const QStringList &columns, int id)
{
    return query && GDB_EXEC(*query, GDb::selectStatement(table, columns, id));
}

bool insertRow(QSqlQuery *query, const QString &table, const QStringList &columns,
               const QVariantList &values)
{
    if (!query)
        return false;
    query->prepare(GDb::insertStatement(table, columns));
    for (int i = 0; i < columns.size(); ++i)
        query->bindValue(QLatin1Char(':') + columns.at(i), values.at(i));
    return GDB_EXEC_PREPARED(*query);
}

void prepareUpdate(QSqlQuery &query, const QString &table, const QStringList &columns,
                   const QVariantList &values, int id, int fixedColumns)
{
    query.prepare(GDb::updateStatement(table, columns.mid(fixedColumns), id));
    for (int i = fixedColumns; i < columns.size(); ++i)
        query.bindValue(QLatin1Char(':') + columns.at(i), values.at(i));
}

bool updateRow(QSqlQuery *query, const QString &table, const QStringList &columns,
               const QVariantList &values, int id, int fixedColumns)
{
    if (!query)
        return false;
    prepareUpdate(*query, table, columns, values, id, fixedColumns);
    return GDB_EXEC_PREPARED(*query);
}

} // namespace CsPointRows
