// The project-group record.
#include "csprojectgrouprecord.h"

#include "csrecordtable.h"
#include "gdbutil.h"
#include "gglobal.h"

#include <QList>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kTable = QStringLiteral("CsProjectGroup");

struct GroupColumns
{
    static QString table() { return kTable; }
    static constexpr CsRecordColumns::Texts texts = CsRecordColumns::Texts::NeverNull;

    template <class V, class R>
    static void columns(V &&v, R &r)
    {
        v("Id", r.Id, CsRecordColumns::Key);
        v("Name", r.Name, CsRecordColumns::All);
    }
};

using Rows = CsRecordColumns::Table<GroupColumns>;

} // namespace

CsProjectGroupRecord::CsProjectGroupRecord()
    : Id(0), Name(QStringLiteral("KX7405"))
{
}

bool CsProjectGroupRecord::load(int id, QSqlQuery &query)
{
    return Rows::load(*this, id, query);
}

bool CsProjectGroupRecord::remove(QSqlQuery &query, int id)
{
    return GDB_EXEC_ID(query, GDb::removeStatement(kTable), id);
}

bool CsProjectGroupRecord::removeWithProjects(QSqlQuery &query)
{
    static const char *const kProjectStatements[] = {
        "delete from CsDevice where projectId =",
        "delete from CsPointAi where projectId =",
        "delete from CsPointDi where projectId =",
        "delete from CsPointAo where projectId =",
        "delete from CsPointDo where projectId =",
        "delete from CsPointAcc where projectId =",
    };
    if (!GGlobal::beginTransaction(query))
        return false;
    bool ok = GDB_EXEC(query, QLatin1String("select Id from CsProject where projectgroupid = ")
                       + QString::number(Id));
    QList<int> projects;
    while (ok && query.next())
        projects.append(query.value(0).toInt());
    ok = ok && GDB_EXEC(query, QLatin1String("delete from CsProject where ProjectGroupId =") + QString::number(Id));
    for (int project : std::as_const(projects)) {
        for (const char *statement : kProjectStatements) {
            if (!ok)
                break;
            ok = GDB_EXEC(query, QLatin1String(statement) + QString::number(project));
        }
    }
    return GGlobal::endTransaction(query, ok);
}

int CsProjectGroupRecord::insert(QSqlQuery &query)
{
    return Rows::insert(*this, query) ? Id : -1;
}

bool CsProjectGroupRecord::update(QSqlQuery &query)
{
    return Rows::update(*this, query);
}
