#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

// Row operations shared by the project and model point tables. Every value
// is written as text: integers as decimal text, texts as they are (an empty
// text stays empty, never NULL), factors with six significant digits. A null
// query runs nothing and reports failure.
namespace CsPointRows {

QVariant textValue(const QString &text);
QVariant intValue(int value);
QVariant factorValue(double value);
int idValue(const QVariant &value);

bool removeRow(QSqlQuery *query, const QString &table, int id);
int nextRowId(QSqlQuery *query, const QString &table);
bool selectRow(QSqlQuery *query, const QString &table, const QStringList &columns, int id);
bool insertRow(QSqlQuery *query, const QString &table, const QStringList &columns,
               const QVariantList &values);
// Prepares and binds the update of every column after the first fixedColumns.
void prepareUpdate(QSqlQuery &query, const QString &table, const QStringList &columns,
                   const QVariantList &values, int id, int fixedColumns);
bool updateRow(QSqlQuery *query, const QString &table, const QStringList &columns,
               const QVariantList &values, int id, int fixedColumns);

} // namespace CsPointRows
