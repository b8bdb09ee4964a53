#include "growbatch.h"

#include "gdbutil.h"
#include "gsqllog.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The open batch of each connection (its driver object).
QHash<const QSqlDriver *, GRowBatch *> &openBatches()
{
    static QHash<const QSqlDriver *, GRowBatch *> batches;
    return batches;
}

} // namespace

GRowBatch::GRowBatch(QSqlQuery &query)
    : m_query(query), m_driver(query.driver())
{
    if (!m_driver)
        return;
    GRowBatch *&slot = openBatches()[m_driver];
    if (slot)
        m_outer = slot;
    else
        slot = this;
}

GRowBatch::~GRowBatch()
{
    if (m_driver && !m_outer)
        openBatches().remove(m_driver);
}

GRowBatch *GRowBatch::open(const QSqlQuery &query)
{
    const QSqlDriver *driver = query.driver();
    return driver ? openBatches().value(driver) : nullptr;
}

bool GRowBatch::takesMultiRowStatements(const QSqlDriver *driver)
{
    // A server, where every statement costs a round trip. SQLite runs in
    // the program and needs none; and Qt's SQLite driver names every
    // placeholder, which SQLite looks up by name, so that a statement of
    // many rows costs time with the square of its values.
    return driver && driver->dbmsType() == QSqlDriver::PostgreSQL;
}

int GRowBatch::pending() const
{
    if (m_outer)
        return m_outer->pending();
    int rows = 0;
    for (const Group &g : m_groups)
        rows += int(g.rows.size());
    return rows;
}

GRowBatch::Group &GRowBatch::group(bool update, const QString &table, const QStringList &columns)
{
    if (m_lastGroup >= 0) {
        Group &last = m_groups[m_lastGroup];
        if (last.update == update && last.table == table && last.columns == columns)
            return last;
    }
    const QString key = (update ? QLatin1String("u ") : QLatin1String("i ")) + table.toLower() + QLatin1Char(' ')
            + columns.join(QLatin1Char(',')).toLower();
    auto found = m_groupIndex.constFind(key);
    if (found == m_groupIndex.constEnd()) {
        found = m_groupIndex.insert(key, int(m_groups.size()));
        m_groups.append({update, table, columns, {}});
    }
    m_lastGroup = *found;
    return m_groups[m_lastGroup];
}

void GRowBatch::insert(const QString &table, const QStringList &columns, const QVariantList &values)
{
    if (m_outer) {
        m_outer->insert(table, columns, values);
        return;
    }
    group(false, table, columns).rows.append(values);
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).compare(QLatin1String("Id"), Qt::CaseInsensitive) == 0) {
            Ids &ids = m_ids[table.toLower()];
            ids.next = qMax(ids.next, values.value(i).toInt() + 1);
            break;
        }
    }
}

void GRowBatch::update(const QString &table, const QStringList &columns, const QVariantList &values)
{
    if (m_outer) {
        m_outer->update(table, columns, values);
        return;
    }
    group(true, table, columns).rows.append(values);
}

int GRowBatch::nextId(QSqlQuery &query, const QString &table, const char *sourceFile, int line)
{
    if (m_outer)
        return m_outer->nextId(query, table, sourceFile, line);
    Ids &ids = m_ids[table.toLower()];
    if (!ids.read) {
        const int stored = GDb::storedNextId(query, table, sourceFile, line);
        if (stored < 0)
            return -1;
        ids.read = true;
        ids.next = qMax(ids.next, stored);
    }
    return ids.next;
}

bool GRowBatch::send()
{
    if (m_outer)
        return true;
    bool ok = true;
    // Inserts first: an update may name a row inserted in this batch.
    for (bool update : {false, true}) {
        for (const Group &g : std::as_const(m_groups)) {
            if (ok && g.update == update && !g.rows.isEmpty())
                ok = takesMultiRowStatements(m_driver) ? sendGroup(g) : sendOneByOne(g);
        }
    }
    m_groups.clear();
    m_groupIndex.clear();
    m_lastGroup = -1;
    return ok;
}

// The rows in chunks of as many as one statement takes; chunks of one size
// share one prepared statement.
bool GRowBatch::sendGroup(const Group &g)
{
    const int chunk = GDb::rowsPerStatement(int(g.columns.size()));
    const QSqlRecord declared = g.update ? GDb::declaredColumns(m_driver, g.table) : QSqlRecord();
    int prepared = 0;   // rows of the statement prepared on the query
    for (qsizetype from = 0; from < g.rows.size(); from += chunk) {
        const int n = int(qMin<qsizetype>(chunk, g.rows.size() - from));
        if (n != prepared) {
            const QString statement = g.update ? GDb::multiRowUpdateStatement(g.table, g.columns, n, declared)
                                               : GDb::multiRowInsertStatement(g.table, g.columns, n);
            if (!m_query.prepare(statement)) {
                LOG_SQL_FAILURE(m_query);
                return false;
            }
            prepared = n;
        }
        for (qsizetype r = from; r < from + n; ++r) {
            const QVariantList &values = g.rows.at(r);
            for (const QVariant &value : values)
                m_query.addBindValue(value);
        }
        if (!m_query.exec()) {
            LOG_SQL_FAILURE(m_query);
            return false;
        }
    }
    return true;
}

bool GRowBatch::sendOneByOne(const Group &g)
{
    const QString statement = g.update ? GDb::updateStatement(g.table, g.columns.mid(1))
                                       : GDb::insertStatement(g.table, g.columns);
    if (!m_query.prepare(statement)) {
        LOG_SQL_FAILURE(m_query);
        return false;
    }
    QStringList placeholders;
    placeholders.reserve(g.columns.size());
    for (const QString &column : g.columns)
        placeholders << QLatin1Char(':') + column;
    for (const QVariantList &values : g.rows) {
        for (int i = 0; i < g.columns.size(); ++i)
            m_query.bindValue(placeholders.at(i), values.value(i));
        if (!m_query.exec()) {
            LOG_SQL_FAILURE(m_query);
            return false;
        }
    }
    return true;
}
