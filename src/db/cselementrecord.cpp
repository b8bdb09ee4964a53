// The element record.
#include "cselementrecord.h"

#include "csrecordtable.h"
#include "gdbutil.h"
#include "gsqllog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

using Rows = CsRecordColumns::Table<CsElementRecord>;
// The join in load spells out CsElement, so this name has to stay the same as the one written
// there.
const QString kTable = CsRecordColumns::Kind<CsElementRecord>::table();

} // namespace

CsElementRecord::CsElementRecord()
    : Id(0), Name(tr("Unnamed")), ManuId(0), CommType(2), ImagePath(QStringLiteral("system/device.png")),
      DeviceTypeId(0)
{
}

bool CsElementRecord::load(int id, QSqlQuery &query)
{
    // The element's own columns by their table, the device type's name by its.
    static const QString statement = [] {
        // The lambda runs on the first load only, and the finished statement is reused afterwards.
        // The probe is there just to ask for the column list.
        CsElementRecord probe;
        QStringList columns;
        // Both joined tables have an Id column, so a bare name could be ambiguous. "Name" becomes
        // "CsElement.Name", while a column that already carries a table name is taken as it is.
        for (const QString &column : Rows::columns<CsRecordColumns::Loaded>(probe))
            columns << (column.contains(QLatin1Char('.')) ? column : kTable + QLatin1Char('.') + column);
        return QLatin1String("select ") + GDb::sqlColumns(columns) + QLatin1String(" from ") + kTable
                + QLatin1String(" inner join CsDeviceType on CsElement.DeviceTypeId = CsDeviceType.Id"
                                " where CsElement.Id = :Id");
    }();
    if (!GDB_EXEC_ID(query, statement, id))
        return false;
    while (query.next())
        Rows::read(*this, query);
    return true;
}

int CsElementRecord::insert(QSqlQuery &query)
{
    const int id = GDB_NEXT_ID(query, kTable);
    // A negative number means that no id could be obtained. It is reported as 0, the failure value
    // of insert.
    if (id < 0)
        return 0;
    // Set before the values are collected, so that they are taken from a record that already has
    // its new id.
    Id = id;
    const QStringList &columns = Rows::columns<CsRecordColumns::Inserted>(*this);
    const QVariantList values = Rows::values(*this, query, CsRecordColumns::Inserted);
    query.prepare(GDb::insertStatement(kTable, columns));
    // Columns and values run in parallel: value i is bound to the placeholder named after column
    // i, so both lists must come from the same Inserted selection.
    for (int i = 0; i < columns.size(); ++i)
        query.bindValue(QLatin1Char(':') + columns.at(i), values.at(i));
    if (query.exec())
        return Id;
    // The entry also shows the statement as the driver executed it.
    logSqlFailure(__FILE__, __LINE__, query.lastQuery(),
                  query.lastError().text() + QLatin1String("\r\n") + query.executedQuery());
    return 0;
}

bool CsElementRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }
bool CsElementRecord::remove(QSqlQuery &query, int id) { return CsRecordColumns::remove(*this, query, id); }
