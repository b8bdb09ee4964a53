// The project-group record.
#include "csprojectgrouprecord.h"

#include "gdbutil.h"
#include "gglobal.h"

#include <QList>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kTable = QStringLiteral("CsProjectGroup");
const QStringList kColumns = {QStringLiteral("Id"), QStringLiteral("Name")};
const QString kProjectColumns = QStringLiteral(
        "Id,Name,ProjectGroupId,ProjectType,Description,DeviceNum,CsVersion,EngineerName,Company,"
        "Department,ProjectNumber,ProjectVersion,BuildDate,LicensedPointCount,UsedPointCount,Comment,"
        "ImagePath");

QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

} // namespace

CsProjectGroupRecord::CsProjectGroupRecord()
    : Id(0), Name(QStringLiteral("KX7405"))
{
}

bool CsProjectGroupRecord::load(int id, QSqlQuery &query)
{
    if (!GDB_EXEC_ID(query, GDb::selectStatement(kTable, kColumns), id))
        return false;
    while (query.next()) {
        Id = query.value(0).toInt();
        Name = query.value(1).toString();
    }
    return true;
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
    bool ok = GDB_EXEC(query, QLatin1String("select ") + kProjectColumns
                       + QLatin1String(" from CsProject where projectgroupid = ") + QString::number(Id));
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
    const int id = GDB_NEXT_ID(query, kTable);
    if (id < 0)
        return -1;
    Id = id;
    if (!GDB_INSERT_ROW(query, kTable, kColumns, (QVariantList{Id, textValue(Name)})))
        return -1;
    return Id;
}

bool CsProjectGroupRecord::update(QSqlQuery &query)
{
    query.prepare(QLatin1String("update CsProjectGroup set Name = :Name") + QLatin1String(" where id = ")
                  + QString::number(Id));
    query.bindValue(QStringLiteral(":Name"), textValue(Name));
    return GDB_EXEC_PREPARED(query);
}
