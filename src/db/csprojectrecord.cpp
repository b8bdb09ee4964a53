// The project record and the project's pool of free points.
#include "csprojectrecord.h"

#include "cspoint.h"
#include "cspointrows.h"
#include "csprojectrows.h"
#include "csrecordtable.h"
#include "gdbutil.h"
#include "gglobal.h"
#include "gnamerule.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Clears the list after destroying its points, so that no pointer to a destroyed point stays in
// it.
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
    // An object of the kind, needed only to call newId, which is a member of the point class.
    Point probe;
    int id = probe.newId(&query);
    if (id < 0)
        return false;   // never guess ids the table may already hold
    for (int seq = 0; seq < count; ++seq) {
        auto *point = new Point;
        point->ProjectId = projectId;
        point->SeqId = seq;
        // Listed before it is written, so that the caller can destroy it when the insert fails.
        created.append(point);
        // The id is raised before use: when newId gives 41, the first three points get 42, 43 and
        // 44, with SeqId 0, 1 and 2.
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
    // The project is compared before takePool is called, because takePool empties the set's pool
    // and must not do so for another project. When it returns false, the statement below reads the
    // points.
    if (!rows || rows->projectId() != projectId || !rows->takePool(probe.type(), read)) {
        if (!CsPointRows::selectPoints(query, *CsPointRows::kind(probe.type()),
                                       QStringLiteral("ProjectId = %1 and DeviceId = 0").arg(projectId),
                                       QStringLiteral("SeqId ASC"), [&read](CsPoint *point) { read.append(point); }))
            return false;
    }
    // The cast holds because both sources were asked for probe.type(), the kind of Point.
    for (CsPoint *point : std::as_const(read))
        points.append(static_cast<Point *>(point));
    return true;
}

} // namespace

QString CsProjectRecord::nameRefusal(const QString &name)
{
    // Trimming serves this test only; GNameRule gets the name with its outer spaces.
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("CsProjectRecord", "A project needs a name; a blank name is not taken.");
    return GNameRule::refusal(name);
}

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
    // Takes Id from the row, and loadFreePoints then finds the pool by it. Without a row, the pool
    // of the Id the record already had is read.
    if (!CsRecordColumns::load(*this, id, query))
        return false;
    // A pool that cannot be read fails the load: the project would open
    // without its points.
    return loadFreePoints(query);
}

int CsProjectRecord::insert(QSqlQuery &query) { return CsRecordColumns::insert(*this, query, -1); }

bool CsProjectRecord::update(QSqlQuery &query)
{
    // Set in the record before the write, so the new time stays there even when the write fails.
    BuildDate = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return CsRecordColumns::update(*this, query);
}

bool CsProjectRecord::createFreePoints(QSqlQuery &query)
{
    if (!GGlobal::beginTransaction(query))
        return false;
    // New points stay in local lists until the transaction has ended well; the record's own lists
    // are touched only then.
    QList<CsPointAiRecord *> ai;
    QList<CsPointDiRecord *> di;
    QList<CsPointAoRecord *> ao;
    QList<CsPointDoRecord *> dout;
    QList<CsPointAccRecord *> acc;
    CsPointRows::Writer writer(query);
    // The chain stops at the first kind that fails, and send runs only once all five kinds went
    // through.
    const bool written = createKind(query, writer, Id, kFreeAiCount, ai)
            && createKind(query, writer, Id, kFreeDiCount, di)
            && createKind(query, writer, Id, kFreeAoCount, ao)
            && createKind(query, writer, Id, kFreeDoCount, dout)
            && createKind(query, writer, Id, kFreeAccCount, acc) && writer.send();
    // Tests the result of ending the transaction, not just written, so a failed commit also
    // destroys the new points.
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
    // Stops at the first kind that cannot be read; kinds read before it stay in their lists.
    // Points are appended to what a list already holds.
    return loadKind(query, Id, freeAiPoints) && loadKind(query, Id, freeDiPoints)
            && loadKind(query, Id, freeAoPoints) && loadKind(query, Id, freeDoPoints)
            && loadKind(query, Id, freeAccPoints);
}

bool CsProjectRecord::updateFreePoints(QSqlQuery &query)
{
    // The lists go in the order AI, AO, DI, DO, ACC, which differs from the order used to create
    // and load them.
    return CsPointRows::updateAll(query, freeAiPoints, freeAoPoints, freeDiPoints, freeDoPoints, freeAccPoints);
}
