/*
 * Reads a project's device rows, points and element pictures in bulk and serves them to code that
 * would otherwise query for each one. read fills the set; a Scope then makes it the one that
 * active returns, and CsRowReader and the project's pool loader look there first and turn to the
 * database when the set cannot answer. Device rows and pictures are copied out and can be asked
 * for again, while points are handed over once and then belong to the taker. A separate pointer
 * holds a set between keep and takeKept.
 */
#include "csprojectrows.h"

#include "cspoint.h"
#include "cspointrows.h"
#include "gdbutil.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Returns a reference to the static pointer, so that Scope can assign through it.
CsProjectRows *&current()
{
    static CsProjectRows *rows = nullptr;
    return rows;
}

// "CsDevice.Id" and " Name " as the bare, lower-case column name.
QString bareColumn(const QString &column)
{
    const QString trimmed = column.trimmed();
    // For "CsDevice.Id" the dot is at 8, so the text from 9 on is kept: "id". Without a dot
    // lastIndexOf gives -1, and the text is kept from 0, which is all of it.
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('.')) + 1).toLower();
}

} // namespace

// Destroys only the points nobody took, since takePoints and takePool remove what they hand over.
CsProjectRows::~CsProjectRows()
{
    for (auto &byDevice : m_points) {
        for (auto &points : byDevice)
            qDeleteAll(points);
    }
    for (auto &points : m_pool)
        qDeleteAll(points);
}

bool CsProjectRows::read(QSqlQuery &query, int projectId)
{
    m_projectId = projectId;
    query.setForwardOnly(true);
    if (!GDB_EXEC_ID(query, QStringLiteral("select * from CsDevice where ProjectId = :Id"), projectId)) {
        query.setForwardOnly(false);
        return false;
    }
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        m_columnIndex.insert(record.fieldName(i).toLower(), i);
    const int idColumn = m_columnIndex.value(QStringLiteral("id"), 0);
    while (query.next()) {
        QVariantList values;
        values.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            values << query.value(i);
        const int id = values.at(idColumn).toInt();
        // The order list gets an id once, even if a row repeats it; the values of the later row
        // win.
        if (!m_devices.contains(id))
            m_deviceOrder.append(id);
        m_devices.insert(id, values);
    }
    query.finish();

    // Every point of the project, one statement per table: the pool's
    // (device 0) and the devices'.
    for (int type : {0, 1, 2, 3, 4}) {
        auto &byDevice = m_points[type];
        // Creates the entry even for a kind without points. takePool then succeeds with an empty
        // list, which spares the caller a statement.
        QList<CsPoint *> &pool = m_pool[type];
        if (!CsPointRows::selectPoints(query, *CsPointRows::kind(type),
                                       QLatin1String("ProjectId = ") + QString::number(projectId),
                                       QStringLiteral("DeviceId ASC, SeqId ASC"), [&byDevice, &pool](CsPoint *point) {
                                           const int device = CsPointRows::kind(point->type())->deviceOf(*point);
                                           (device == 0 ? pool : byDevice[device]).append(point);
                                       }))
            return false;
    }

    query.setForwardOnly(true);
    const bool ok = GDB_EXEC_ID(query, QStringLiteral("select Id, ImagePath from CsElement where Id in "
                                                      "(select DeviceId from CsDevice where ProjectId = :Id)"),
                                projectId);
    // A failed statement skips the loop but still passes through the two resets below, so the
    // query goes back to the caller in the same state.
    while (ok && query.next())
        m_elementImages.insert(query.value(0).toInt(), query.value(1).toString());
    query.finish();
    query.setForwardOnly(false);
    return ok;
}

namespace {

std::unique_ptr<CsProjectRows> &kept()
{
    static std::unique_ptr<CsProjectRows> rows;
    return rows;
}

} // namespace

// A set kept earlier is destroyed here, together with its points.
void CsProjectRows::keep(std::unique_ptr<CsProjectRows> rows)
{
    kept() = std::move(rows);
}

std::unique_ptr<CsProjectRows> CsProjectRows::takeKept(int projectId)
{
    if (!kept() || kept()->projectId() != projectId)
        return nullptr;
    // Moving out leaves the kept pointer null, so a second call for the same project gets null.
    return std::move(kept());
}

void CsProjectRows::dropKept()
{
    kept().reset();
}

// Remembers the set that was active, so scopes can be nested. The set is not owned and must
// outlive the scope.
CsProjectRows::Scope::Scope(CsProjectRows *rows)
    : m_previous(current())
{
    current() = rows;
}

CsProjectRows::Scope::~Scope()
{
    current() = m_previous;
}

CsProjectRows *CsProjectRows::active()
{
    return current();
}

bool CsProjectRows::deviceRow(int id, const QStringList &columns, QVariantList &values) const
{
    const auto row = m_devices.constFind(id);
    if (row == m_devices.constEnd())
        return false;
    values.clear();
    for (const QString &column : columns) {
        const int index = m_columnIndex.value(bareColumn(column), -1);
        // An unknown column yields an invalid value instead of being skipped, so that later values
        // keep the index of their column.
        values << (index >= 0 ? row->at(index) : QVariant());
    }
    return true;
}

bool CsProjectRows::takePoints(int type, int deviceId, QList<CsPoint *> &points)
{
    if (!m_devices.contains(deviceId))
        return false;
    auto byDevice = m_points.find(type);
    if (byDevice != m_points.end()) {
        // take removes the list from the set. A known device without points, or whose points were
        // taken before, adds nothing and still counts as found.
        points += byDevice->take(deviceId);
    }
    return true;
}

bool CsProjectRows::takePool(int type, QList<CsPoint *> &points)
{
    auto pool = m_pool.find(type);
    if (pool == m_pool.end())
        return false;
    points += *pool;
    // Erasing the entry is what makes the next call for this kind return false.
    m_pool.erase(pool);
    return true;
}

bool CsProjectRows::elementImage(int elementId, QString &path) const
{
    const auto found = m_elementImages.constFind(elementId);
    if (found == m_elementImages.constEnd())
        return false;
    path = *found;
    return true;
}

// --- CsRowReader -----------------------------------------------------------------

CsRowReader::CsRowReader(QSqlQuery &query, const QString &table, const QStringList &columns, int id)
    : m_query(query), m_table(table), m_columns(columns), m_id(id)
{
}

bool CsRowReader::exec(const char *sourceFile, int line)
{
    const CsProjectRows *rows = CsProjectRows::active();
    // Only CsDevice rows are held in the set; other tables, and devices of other projects, go to
    // the statement below.
    if (rows && m_table.compare(QLatin1String("CsDevice"), Qt::CaseInsensitive) == 0
        && rows->deviceRow(m_id, m_columns, m_values)) {
        m_cached = true;
        return true;
    }
    return GDb::execWithId(m_query, GDb::selectStatement(m_table, m_columns), m_id, sourceFile, line);
}

bool CsRowReader::next()
{
    if (!m_cached)
        return m_query.next();
    // A cached row is delivered once, so a "while (next())" loop ends after it as it would with a
    // query result.
    if (m_taken)
        return false;
    m_taken = true;
    return true;
}

QVariant CsRowReader::value(int index) const
{
    return m_cached ? m_values.value(index) : m_query.value(index);
}
