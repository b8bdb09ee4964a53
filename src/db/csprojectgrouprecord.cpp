// The project-group record.
#include "csprojectgrouprecord.h"

#include "csrecordtable.h"
#include "gdbutil.h"
#include "gglobal.h"

#include <QList>
#include <QSqlQuery>
#include <QVariant>

CsProjectGroupRecord::CsProjectGroupRecord()
    : Id(0), Name(QStringLiteral("KX7405"))
{
}

bool CsProjectGroupRecord::load(int id, QSqlQuery &query) { return CsRecordColumns::load(*this, id, query); }

bool CsProjectGroupRecord::remove(QSqlQuery &query, int id) { return CsRecordColumns::remove(*this, query, id); }

// Collects the project ids first, then deletes the project rows, then the rows that carry each of
// those ids, all between beginTransaction and endTransaction.
bool CsProjectGroupRecord::removeWithProjects(QSqlQuery &query)
{
    // Each text ends in "=" so that a project id can be appended: for project 12 the first becomes
    // "delete from CsDevice where projectId =12".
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
    // The ids are copied out because the same query runs the deletes, and a new statement drops
    // the result being read. They must be read before the project rows go, since those rows tie
    // the projects to the group.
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
    // Reached after a failed statement too, so a transaction that was begun is also ended.
    return GGlobal::endTransaction(query, ok);
}

int CsProjectGroupRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query, -1); }
bool CsProjectGroupRecord::update(QSqlQuery &query) { return CsRecordColumns::update(*this, query); }
