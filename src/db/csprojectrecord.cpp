// The project record and the project's pool of free points.
#include "csprojectrecord.h"

#include "cspoint.h"
#include "cspointrows.h"
#include "gdbutil.h"
#include "gglobal.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kTable = QStringLiteral("CsProject");
const QStringList kColumns = QStringLiteral(
        "Id,Name,ProjectGroupId,ProjectType,Description,DeviceNum,CsVersion,EngineerName,Company,"
        "Department,ProjectNumber,ProjectVersion,BuildDate,LicensedPointCount,UsedPointCount,Comment,"
        "ImagePath").split(QLatin1Char(','));

// An empty text is stored as the empty text, never as NULL.
QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

template <class Point>
void deleteAll(QList<Point *> &points)
{
    qDeleteAll(points);
    points.clear();
}

// Creates count pool points of one kind, ids from the table's largest id plus 2.
template <class Point>
bool createKind(QSqlQuery &query, CsPointRows::Writer &writer, int projectId, int count, QList<Point *> &created)
{
    Point probe;
    int id = probe.newId(&query);
    if (id < 0)
        return false;   // never guess ids the table may already hold
    for (int seq = 0; seq < count; ++seq) {
        auto *point = new Point;
        point->ProjectId = projectId;
        point->SeqId = seq;
        created.append(point);
        if (!writer.insert(*point, ++id))
            return false;
    }
    return true;
}

// The pool points of one kind, with one statement.
template <class Point>
bool loadKind(QSqlQuery &query, int projectId, QList<Point *> &points)
{
    Point probe;
    return CsPointRows::selectPoints(query, *CsPointRows::kind(probe.type()),
                                     QStringLiteral("ProjectId = :ProjectId and DeviceId = 0"),
                                     {{QStringLiteral("ProjectId"), projectId}}, QStringLiteral("SeqId ASC"),
                                     [&points](CsPoint *point) { points.append(static_cast<Point *>(point)); });
}

} // namespace

CsProjectRecord::CsProjectRecord()
    : Id(0), Name(QStringLiteral("Unnamed")), ProjectGroupId(0), ProjectType(1), DeviceNum(0),
      CsVersion(QStringLiteral("V5.0.0")), ProjectVersion(QStringLiteral("1.0.0")),
      LicensedPointCount(QStringLiteral("10000")), UsedPointCount(QStringLiteral("0"))
{
}

CsProjectRecord::~CsProjectRecord()
{
    deleteAll(freeAiPoints);
    deleteAll(freeDiPoints);
    deleteAll(freeAoPoints);
    deleteAll(freeDoPoints);
    deleteAll(freeAccPoints);
}

bool CsProjectRecord::load(int id, QSqlQuery &query)
{
    if (!GDB_EXEC_ID(query, GDb::selectStatement(kTable, kColumns), id))
        return false;
    while (query.next()) {
        Id = query.value(0).toInt();
        Name = query.value(1).toString();
        ProjectGroupId = query.value(2).toInt();
        ProjectType = query.value(3).toInt();
        Description = query.value(4).toString();
        DeviceNum = query.value(5).toInt();
        CsVersion = query.value(6).toString();
        EngineerName = query.value(7).toString();
        Company = query.value(8).toString();
        Department = query.value(9).toString();
        ProjectNumber = query.value(10).toString();
        ProjectVersion = query.value(11).toString();
        BuildDate = query.value(12).toString();
        LicensedPointCount = query.value(13).toString();
        UsedPointCount = query.value(14).toString();
        Comment = query.value(15).toString();
        ImagePath = query.value(16).toString();
    }
    // A pool that cannot be read fails the load: the project would open
    // without its points.
    return loadFreePoints(query);
}

// Every column but Id, for the insert and the update alike.
void CsProjectRecord::bindColumns(QSqlQuery &query) const
{
    query.bindValue(QStringLiteral(":Name"), textValue(Name));
    query.bindValue(QStringLiteral(":ProjectGroupId"), ProjectGroupId);
    query.bindValue(QStringLiteral(":ProjectType"), ProjectType);
    query.bindValue(QStringLiteral(":Description"), textValue(Description));
    query.bindValue(QStringLiteral(":DeviceNum"), DeviceNum);
    query.bindValue(QStringLiteral(":CsVersion"), textValue(CsVersion));
    query.bindValue(QStringLiteral(":EngineerName"), textValue(EngineerName));
    query.bindValue(QStringLiteral(":Company"), textValue(Company));
    query.bindValue(QStringLiteral(":Department"), textValue(Department));
    query.bindValue(QStringLiteral(":ProjectNumber"), textValue(ProjectNumber));
    query.bindValue(QStringLiteral(":ProjectVersion"), textValue(ProjectVersion));
    query.bindValue(QStringLiteral(":BuildDate"), textValue(BuildDate));
    query.bindValue(QStringLiteral(":LicensedPointCount"), textValue(LicensedPointCount));
    query.bindValue(QStringLiteral(":UsedPointCount"), textValue(UsedPointCount));
    query.bindValue(QStringLiteral(":Comment"), textValue(Comment));
    query.bindValue(QStringLiteral(":ImagePath"), textValue(ImagePath));
}

int CsProjectRecord::insert(QSqlQuery &query)
{
    const int id = GDB_NEXT_ID(query, kTable);
    if (id < 0)
        return -1;
    Id = id;
    query.prepare(GDb::insertStatement(kTable, kColumns));
    query.bindValue(QStringLiteral(":Id"), Id);
    bindColumns(query);
    if (!GDB_EXEC_PREPARED(query))
        return -1;
    return Id;
}

bool CsProjectRecord::update(QSqlQuery &query)
{
    BuildDate = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    query.prepare(QLatin1String(
            "update CsProject set Name = :Name, ProjectGroupId = :ProjectGroupId, ProjectType = :ProjectType, "
            "Description = :Description, DeviceNum = :DeviceNum, CsVersion = :CsVersion, "
            "EngineerName = :EngineerName, Company = :Company, Department = :Department, "
            "ProjectNumber = :ProjectNumber, ProjectVersion = :ProjectVersion, BuildDate = :BuildDate, "
            "LicensedPointCount = :LicensedPointCount, UsedPointCount = :UsedPointCount, "
            "Comment = :Comment, ImagePath=:ImagePath where id = :Id"));
    query.bindValue(QStringLiteral(":Id"), Id);
    bindColumns(query);
    return GDB_EXEC_PREPARED(query);
}

bool CsProjectRecord::createFreePoints(QSqlQuery &query)
{
    if (!GGlobal::beginTransaction(query))
        return false;
    QList<CsPointAiRecord *> ai;
    QList<CsPointDiRecord *> di;
    QList<CsPointAoRecord *> ao;
    QList<CsPointDoRecord *> dout;
    QList<CsPointAccRecord *> acc;
    CsPointRows::Writer writer(query);
    const bool written = createKind(query, writer, Id, kFreeAiCount, ai)
            && createKind(query, writer, Id, kFreeDiCount, di)
            && createKind(query, writer, Id, kFreeAoCount, ao)
            && createKind(query, writer, Id, kFreeDoCount, dout)
            && createKind(query, writer, Id, kFreeAccCount, acc);
    if (!GGlobal::endTransaction(query, written)) {
        // Rolled back: a pool is created whole or not at all.
        deleteAll(ai);
        deleteAll(di);
        deleteAll(ao);
        deleteAll(dout);
        deleteAll(acc);
        return false;
    }
    freeAiPoints += ai;
    freeDiPoints += di;
    freeAoPoints += ao;
    freeDoPoints += dout;
    freeAccPoints += acc;
    return true;
}

bool CsProjectRecord::loadFreePoints(QSqlQuery &query)
{
    return loadKind(query, Id, freeAiPoints) && loadKind(query, Id, freeDiPoints)
            && loadKind(query, Id, freeAoPoints) && loadKind(query, Id, freeDoPoints)
            && loadKind(query, Id, freeAccPoints);
}

bool CsProjectRecord::updateFreePoints(QSqlQuery &query)
{
    if (!GGlobal::beginTransaction(query))
        return false;
    CsPointRows::Writer writer(query);
    const bool ok = writer.updateAll(freeAiPoints) && writer.updateAll(freeAoPoints)
            && writer.updateAll(freeDiPoints) && writer.updateAll(freeDoPoints)
            && writer.updateAll(freeAccPoints);
    return GGlobal::endTransaction(query, ok);
}
