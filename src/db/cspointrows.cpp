/*
 * Runs the select, insert, update and delete statements of the point tables through one set of
 * descriptions instead of SQL per class. A point's type() selects its Kind, whose function
 * pointers cast the CsPoint back to its class to read or list its columns. Loading leaves a
 * snapshot of the row on the point, and a write replaces that snapshot once it is committed.
 * Writer compares a point with its snapshot to skip updates that would change nothing, so the
 * snapshot must never run ahead of the database.
 */
#include "cspointrows.h"

#include "cspoint.h"
#include "cspointmodel.h"
#include "cspointtable.h"
#include "gdbutil.h"
#include "gglobal.h"
#include "growbatch.h"
#include "gsqllog.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>

namespace CsPointRows {

namespace {

// Builds the Kind of one class. The lambdas capture nothing, which lets them become plain function
// pointers. Their static_casts are unchecked, so each may only be given points of the class
// described.
template <class Point>
Kind describe()
{
    using T = CsPointColumns::Table<Point>;
    Kind kind;
    kind.type = CsPointColumns::Kind<Point>::type;
    kind.table = CsPointColumns::Kind<Point>::table();
    kind.columns = T::columns();
    kind.keyCount = T::keyCount();
    // A model point has the keys Id, ModelId and SeqId, so keyCount is 3 and mid(3) starts at
    // ChannelName. Putting Id back in front gives the order that Writer::update builds its values
    // in.
    kind.updated = kind.columns.mid(kind.keyCount);
    kind.updated.prepend(kind.columns.first());
    kind.create = []() -> CsPoint * { return new Point; };
    kind.id = [](const CsPoint &point) { return static_cast<const Point &>(point).Id; };
    kind.setId = [](CsPoint &point, int id) { static_cast<Point &>(point).Id = id; };
    // The literal 0 is an int, so the overload taking int wins where the class has a DeviceId.
    // Otherwise that overload drops out and the one taking long returns 0.
    kind.deviceOf = [](const CsPoint &point) { return CsPointColumns::deviceOf(static_cast<const Point &>(point), 0); };
    kind.read = [](CsPoint &point, const QSqlQuery &row) { T::read(static_cast<Point &>(point), row); };
    kind.values = [](const CsPoint &point) { return T::values(static_cast<const Point &>(point)); };
    kind.sameColumns = [](const CsPoint &a, const CsPoint &b) {
        return T::sameColumns(static_cast<const Point &>(a), static_cast<const Point &>(b));
    };
    kind.snapshot = [](const CsPoint &point) -> std::shared_ptr<const CsPoint> {
        auto copy = std::make_shared<Point>(static_cast<const Point &>(point));
        copy->setStoredRow(nullptr);   // a snapshot holds no snapshot of its own
        return copy;
    };
    return kind;
}

QString updateStatement(const Kind &kind)
{
    return GDb::updateStatement(kind.table, kind.columns.mid(kind.keyCount));
}

// One index serves both lists, so values must cover the skipped keys too. With from 3, the first
// binding is :ChannelName with values.at(3).
void bindAll(QSqlQuery &query, const QStringList &columns, const QVariantList &values, int from)
{
    for (int i = from; i < columns.size(); ++i)
        query.bindValue(QLatin1Char(':') + columns.at(i), values.at(i));
}

} // namespace

const Kind *kind(int type)
{
    // Built on the first call and kept until the program ends, so the returned pointers stay
    // valid.
    static const Kind kinds[] = {
        describe<CsPointAiRecord>(),      describe<CsPointDiRecord>(),      describe<CsPointAoRecord>(),
        describe<CsPointDoRecord>(),      describe<CsPointAccRecord>(),     describe<CsPointAiModelRecord>(),
        describe<CsPointDiModelRecord>(), describe<CsPointDoModelRecord>(), describe<CsPointAccModelRecord>(),
    };
    // The type number is no index: with 7 unused, type 8 sits at position 7.
    for (const Kind &k : kinds) {
        if (k.type == type)
            return &k;
    }
    return nullptr;
}

bool removeRow(QSqlQuery *query, const Kind &kind, int id)
{
    return query && GDB_EXEC_ID(*query, GDb::removeStatement(kind.table), id);
}

int nextRowId(QSqlQuery *query, const Kind &kind)
{
    return query ? GDB_NEXT_ID(*query, kind.table) : -1;
}

bool loadRow(CsPoint &point, int id, QSqlQuery *query)
{
    const Kind *k = kind(point.type());
    if (!query || !k)
        return false;
    if (!GDB_EXEC_ID(*query, GDb::selectStatement(k->table, k->columns), id))
        return false;
    // An id without a row never enters the loop: the point keeps its values and the result is
    // still true, which only says that the statement ran.
    while (query->next()) {
        k->read(point, *query);
        point.setStoredRow(k->snapshot(point));
    }
    return true;
}

bool insertRow(CsPoint &point, int id, QSqlQuery *query)
{
    const Kind *k = kind(point.type());
    if (!k)
        return false;
    k->setId(point, id);   // whatever follows
    if (!query)
        return false;
    query->prepare(GDb::insertStatement(k->table, k->columns));
    // The values are taken after setId, so the new id is bound. Binding starts at 0 because an
    // insert writes the keys as well.
    bindAll(*query, k->columns, k->values(point), 0);
    if (!GDB_EXEC_PREPARED(*query))
        return false;
    markStored(point, *query);
    return true;
}

bool isUnchanged(const CsPoint &point)
{
    // type() is not a const method, hence the cast.
    const Kind *k = kind(const_cast<CsPoint &>(point).type());
    const CsPoint *stored = point.storedRow();
    // sameColumns looks at no keys, so the Id is compared separately: a point given another Id no
    // longer matches its snapshot. A change to SeqId alone still counts as unchanged, since an
    // update would not write it.
    return k && stored && k->id(*stored) == k->id(point) && k->sameColumns(point, *stored);
}

void markStored(CsPoint &point, QSqlQuery &query)
{
    const Kind *k = kind(point.type());
    if (!k)
        return;
    // The copy is made now, so edits between this write and the commit are not mistaken for stored
    // values.
    std::shared_ptr<const CsPoint> row = k->snapshot(point);
    // The point may be deleted before the commit. The weak pointer then fails to lock and the
    // callback does nothing.
    std::weak_ptr<CsPoint::Stored> slot = point.storedSlot();
    GGlobal::afterCommit(query, [slot, row] {
        if (const std::shared_ptr<CsPoint::Stored> stored = slot.lock())
            stored->row = row;
    });
}

bool updateRow(CsPoint &point, QSqlQuery *query)
{
    const Kind *k = kind(point.type());
    if (!query || !k)
        return false;
    const QVariantList values = k->values(point);
    query->prepare(updateStatement(*k));
    bindAll(*query, k->columns, values, k->keyCount);
    // bindAll started after the keys, so the Id that selects the row is bound here; it is the
    // first key and thus values.at(0).
    query->bindValue(QStringLiteral(":Id"), values.at(0));
    if (query->exec()) {
        markStored(point, *query);
        return true;
    }
    // The DO entry also shows the statement as the driver executed it.
    if (k->type == 3)
        logSqlFailure(__FILE__, __LINE__, query->lastQuery(),
                      query->lastError().text() + QLatin1String("\r\n") + query->executedQuery());
    else
        logSqlFailure(__FILE__, __LINE__, *query);
    return false;
}

bool writeAsOneChange(QSqlQuery &query, const std::function<bool(Writer &)> &write)
{
    if (!GGlobal::beginTransaction(query))
        return false;
    Writer writer(query);
    // A failed write skips send, and send has to come before the transaction ends for its rows to
    // belong to it.
    const bool ok = write(writer) && writer.send();
    return GGlobal::endTransaction(query, ok);
}

void removeOwned(QSqlQuery &query, const char *const (&tables)[5], const QString &condition)
{
    if (!GGlobal::beginTransaction(query))
        return;
    bool ok = true;
    for (const char *table : tables) {
        ok = GDB_EXEC(query, QLatin1String("delete from ") + QLatin1String(table) + QLatin1String(" where ")
                                     + condition);
        if (!ok)
            break;
    }
    GGlobal::endTransaction(query, ok);
}

bool selectPoints(QSqlQuery &query, const Kind &kind, const QString &condition, const QString &order,
                  const std::function<void(CsPoint *)> &take)
{
    // Forward-only mode must be set before the statement runs; it spares the driver from caching
    // rows that are read once.
    query.setForwardOnly(true);
    const bool ok = GDB_EXEC(query, QLatin1String("select ") + GDb::sqlColumns(kind.columns) + QLatin1String(" from ")
                                     + kind.table + QLatin1String(" where ") + condition
                                     + QLatin1String(" order by ") + order);
    if (ok) {
        while (query.next()) {
            CsPoint *point = kind.create();
            kind.read(*point, query);
            // The snapshot comes before take, which owns the point from then on and may change or
            // delete it. take must not run statements on this same query, as that would replace
            // the result being walked.
            point->setStoredRow(kind.snapshot(*point));
            take(point);
        }
    }
    // The query belongs to the caller, so the result is released and the mode reset on failure
    // too.
    query.finish();
    query.setForwardOnly(false);
    return ok;
}

// --- Writer -------------------------------------------------------------------

Writer::Writer(QSqlQuery &like)
    : m_like(like), m_batch(std::make_unique<GRowBatch>(like))
{
}

// Defined here because the header only declares GRowBatch, and unique_ptr needs the full type to
// delete it.
Writer::~Writer() = default;

bool Writer::update(CsPoint &point)
{
    // A skipped point counts as success but not in written().
    if (isUnchanged(point))
        return true;
    const Kind *k = kind(point.type());
    if (!k)
        return false;
    QVariantList values = k->values(point);
    // For a model point keyCount is 3, so two values go: Id, ModelId, SeqId, ChannelName becomes
    // Id, ChannelName, in step with updated.
    values.remove(1, k->keyCount - 1);   // the Id stays, as the number it is
    values[0] = k->id(point);
    if (!GDB_UPDATE_ROW(m_like, k->table, k->updated, values))
        return false;
    ++m_written;
    markStored(point, m_like);
    return true;
}

bool Writer::insert(CsPoint &point, int id)
{
    const Kind *k = kind(point.type());
    if (!k)
        return false;
    k->setId(point, id);
    QVariantList values = k->values(point);
    // values() delivers the Id as decimal text; the row gets it as a number instead.
    values[0] = id;
    if (!GDB_INSERT_ROW(m_like, k->table, k->columns, values))
        return false;
    ++m_written;
    markStored(point, m_like);
    return true;
}

bool Writer::send()
{
    return m_batch->send();
}

} // namespace CsPointRows
