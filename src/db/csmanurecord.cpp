// The manufacturer record.
#include "csmanurecord.h"

#include "csrecordtable.h"
#include "gdbutil.h"
#include "gglobal.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kTable = QStringLiteral("CsManu");

struct ManuColumns
{
    static QString table() { return kTable; }
    static constexpr CsRecordColumns::Texts texts = CsRecordColumns::Texts::NeverNull;

    template <class V, class R>
    static void columns(V &&v, R &r)
    {
        using namespace CsRecordColumns;
        v("Id", r.Id, Key);
        v("Name", r.Name, All);
        v("Description", r.Description, All);
        v("User", r.User, All);
        v("Tel", r.Tel, All);
        v("Mobile", r.Mobile, All);
        v("Email", r.Email, All);
        v("Address", r.Address, All);
        v("ImagePath", r.ImagePath, All);
    }
};

using Rows = CsRecordColumns::Table<ManuColumns>;

} // namespace

CsManuRecord::CsManuRecord()
    : Id(0), Name(tr("Unnamed")), ImagePath(QStringLiteral("system/substation.png"))
{
}

bool CsManuRecord::load(int id, QSqlQuery &query)
{
    return Rows::load(*this, id, query);
}

int CsManuRecord::insert(QSqlQuery &query)
{
    return Rows::insert(*this, query) ? Id : 0;
}

bool CsManuRecord::update(QSqlQuery &query)
{
    return Rows::update(*this, query);
}

bool CsManuRecord::remove(QSqlQuery &query, int id)
{
    if (!GGlobal::beginTransaction(query))
        return false;
    const bool ok = GDB_EXEC_ID(query, GDb::removeStatement(kTable), id)
            && GDB_EXEC(query, QLatin1String("delete from CsDevice where manuid =") + QString::number(id));
    return GGlobal::endTransaction(query, ok);
}
