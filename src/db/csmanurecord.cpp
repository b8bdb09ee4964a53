// The manufacturer record.
#include "csmanurecord.h"

#include "csrecordtable.h"
#include "gdbutil.h"
#include "gglobal.h"

#include <QSqlQuery>
#include <QVariant>

// Keeps one manufacturer row through the shared column helpers; a new record has Id 0 until insert
// gives it one. Only remove touches a second table, so it alone needs a transaction.
CsManuRecord::CsManuRecord()
    : Id(0), Name(tr("Unnamed")), ImagePath(QStringLiteral("system/substation.png"))
{
}

bool CsManuRecord::load(int id, QSqlQuery &query) { return CsRecordColumns::load(*this, id, query); }
int CsManuRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query); }
bool CsManuRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }

bool CsManuRecord::remove(QSqlQuery &query, int id)
{
    if (!GGlobal::beginTransaction(query))
        return false;
    // If either delete fails, endTransaction receives false and neither one stays.
    const bool ok = CsRecordColumns::remove(*this, query, id)
            && GDB_EXEC(query, QLatin1String("delete from CsDevice where manuid =") + QString::number(id));
    return GGlobal::endTransaction(query, ok);
}
