// The project record and the project's pool of free points.
#include "csprojectrecord.h"

#include "cspoint.h"
#include "cspointrows.h"
#include "csprojectrows.h"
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

// The pool points of one kind: from the project's rows when they have been
// read already, else with one statement.
template <class Point>
bool loadKind(QSqlQuery &query, int projectId, QList<Point *> &points)
{
    Point probe;
    QList<CsPoint *> read;
    CsProjectRows *rows = CsProjectRows::active();
    if (!rows || rows->projectId() != projectId || !rows->takePool(probe.type(), read)) {
        if (!CsPointRows::selectPoints(query, *CsPointRows::kind(probe.type()),
                                       QStringLiteral("ProjectId = %1 and DeviceId = 0").arg(projectId),
                                       QStringLiteral("SeqId ASC"), [&read](CsPoint *point) { read.append(point); }))
            return false;
    }
    for (CsPoint *point : std::as_const(read))
        points.append(static_cast<Point *>(point));
    return true;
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

// Every column's value, in the order of kColumns.
QVariantList CsProjectRecord::columnValues() const
{
    return {Id, textValue(Name), ProjectGroupId, ProjectType, textValue(Description), DeviceNum,
            textValue(CsVersion), textValue(EngineerName), textValue(Company), textValue(Department),
            textValue(ProjectNumber), textValue(ProjectVersion), textValue(BuildDate),
            textValue(LicensedPointCount), textValue(UsedPointCount), textValue(Comment), textValue(ImagePath)};
}

int CsProjectRecord::insert(QSqlQuery &query)
{
    const int id = GDB_NEXT_ID(query, kTable);
    if (id < 0)
        return -1;
    Id = id;
    return GDB_INSERT_ROW(query, kTable, kColumns, columnValues()) ? Id : -1;
}

bool CsProjectRecord::update(QSqlQuery &query)
{
    BuildDate = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return GDB_UPDATE_ROW(query, kTable, kColumns, columnValues());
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
            && createKind(query, writer, Id, kFreeAccCount, acc) && writer.send();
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
            && writer.updateAll(freeAccPoints) && writer.send();
    return GGlobal::endTransaction(query, ok);
}
