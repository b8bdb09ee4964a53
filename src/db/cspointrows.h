#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class CsPoint;
class GRowBatch;
class QSqlQuery;

// Row operations of the project and model point tables, written once over the
// tables' shared column description (cspointtable.h) and reached by a point's
// type number. Every value is written as text: integers as decimal text, texts
// as they are (never NULL), factors with six significant digits. Ids are bound
// like every other value. A null query runs nothing and reports failure.
namespace CsPointRows {

// What the rows of one point class need, by its type number (0-4 project
// points, 5, 6, 8, 9 model points); null for any other number.
struct Kind
{
    int type;
    QString table;
    QStringList columns;   // keys first, then the kind's columns
    int keyCount;          // columns that update never writes
    QStringList updated;   // Id, then the columns that update writes
    CsPoint *(*create)();
    int (*id)(const CsPoint &point);
    int (*deviceOf)(const CsPoint &point);   // DeviceId of a project point, 0 for a model point
    void (*setId)(CsPoint &point, int id);
    void (*read)(CsPoint &point, const QSqlQuery &row);
    QVariantList (*values)(const CsPoint &point);
    bool (*sameColumns)(const CsPoint &a, const CsPoint &b);
    std::shared_ptr<const CsPoint> (*snapshot)(const CsPoint &point);
};
const Kind *kind(int type);

// The single-row operations of CsPoint, for every point class.
bool removeRow(QSqlQuery *query, const Kind &kind, int id);
int nextRowId(QSqlQuery *query, const Kind &kind);
bool loadRow(CsPoint &point, int id, QSqlQuery *query);
bool insertRow(CsPoint &point, int id, QSqlQuery *query);
bool updateRow(CsPoint &point, QSqlQuery *query);

// True when the point has a stored row and differs from it in no column that
// an update writes.
bool isUnchanged(const CsPoint &point);
// Notes the point's values as those of its row; inside a transaction only
// once it has been committed.
void markStored(CsPoint &point, QSqlQuery &query);

// Deletes an owner's points from the five tables of a family, "delete from
// <table> where <condition>" each, as one change: stops at the first failing
// statement, and then nothing is deleted.
void removeOwned(QSqlQuery &query, const char *const (&tables)[5], const QString &condition);

// Selects the points of one class matching a condition of owner keys
// ("ProjectId = 7 and DeviceId = 0", the integers written in as decimal
// numbers) in one unprepared statement, in the given order, and hands each to
// take (which owns it). False, after logging, when the statement failed.
bool selectPoints(QSqlQuery &query, const Kind &kind, const QString &condition, const QString &order,
                  const std::function<void(CsPoint *)> &take);

// Writes points as one change: the rows wait in a GRowBatch (or in the one
// already open on the connection) and reach the database as multi-row
// statements when send() is called, before the change commits. Only points
// that differ from their stored row are updated.
class Writer
{
public:
    explicit Writer(QSqlQuery &like);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Updates the point's row when it changed; true when nothing failed.
    bool update(CsPoint &point);
    template <class List>
    bool updateAll(const List &points)
    {
        for (CsPoint *point : points) {
            if (!update(*point))
                return false;
        }
        return true;
    }
    // Inserts the point as a new row under id (which becomes its Id).
    bool insert(CsPoint &point, int id);
    // Writes what waits (nothing when an outer batch sends it); false, after
    // logging, when the database refused a row.
    bool send();
    // Rows written so far (updates and inserts).
    int written() const { return m_written; }

private:
    QSqlQuery &m_like;
    std::unique_ptr<GRowBatch> m_batch;
    int m_written = 0;
};

// Runs write and sends its rows as one change; false, with nothing written,
// when write or the database failed.
bool writeAsOneChange(QSqlQuery &query, const std::function<bool(Writer &)> &write);

// Writes back the points of the lists that changed, in list order, as one
// change.
template <class... Lists>
bool updateAll(QSqlQuery &query, const Lists &...lists)
{
    return writeAsOneChange(query, [&lists...](Writer &writer) { return (writer.updateAll(lists) && ...); });
}

} // namespace CsPointRows
