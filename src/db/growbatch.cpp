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
    : m_query(query), m_driver(query.driver()), m_waits(takesMultiRowStatements(query.driver()))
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
        Group g;
        g.update = update;
        g.table = table;
        g.columns = columns;
        for (int i = 0; i < columns.size(); ++i) {
            if (!update && g.idColumn < 0 && columns.at(i).compare(QLatin1String("Id"), Qt::CaseInsensitive) == 0)
                g.idColumn = i;
            g.placeholders << (update && i == 0 ? QStringLiteral(":Id") : QLatin1Char(':') + columns.at(i));
        }
        m_groups.append(g);
    }
    m_lastGroup = *found;
    return m_groups[m_lastGroup];
}

bool GRowBatch::add(Group &g, const QVariantList &values)
{
    if (!m_waits)
        return writeNow(g, values);
    g.rows.append(values);
    if (g.idColumn >= 0)
        g.largestId = qMax(g.largestId, values.value(g.idColumn).toInt());
    return true;
}

bool GRowBatch::insert(const QString &table, const QStringList &columns, const QVariantList &values)
{
    if (m_outer)
        return m_outer->insert(table, columns, values);
    return add(group(false, table, columns), values);
}

bool GRowBatch::update(const QString &table, const QStringList &columns, const QVariantList &values)
{
    if (m_outer)
        return m_outer->update(table, columns, values);
    return add(group(true, table, columns), values);
}

int GRowBatch::nextId(QSqlQuery &query, const QString &table, const char *sourceFile, int line)
{
    if (m_outer)
        return m_outer->nextId(query, table, sourceFile, line);
    if (!m_waits)
        return GDb::storedNextId(query, table, sourceFile, line);   // every row is in the table
    const QString key = table.toLower();
    auto stored = m_storedNextIds.find(key);
    if (stored == m_storedNextIds.end()) {
        const int next = GDb::storedNextId(query, table, sourceFile, line);
        if (next < 0)
            return -1;
        stored = m_storedNextIds.insert(key, next);
    }
    int next = *stored;
    for (const Group &g : std::as_const(m_groups)) {
        if (!g.update && !g.rows.isEmpty() && g.table.compare(table, Qt::CaseInsensitive) == 0)
            next = qMax(next, g.largestId + 1);
    }
    return next;
}

bool GRowBatch::send()
{
    if (m_outer)
        return true;
    bool ok = !m_failed;
    m_failed = false;
    // Inserts first: an update may name a row inserted in this batch.
    for (bool update : {false, true}) {
        for (const Group &g : std::as_const(m_groups)) {
            if (ok && g.update == update && !g.rows.isEmpty())
                ok = sendGroup(g);
        }
    }
    for (Group &g : m_groups) {
        g.rows.clear();
        g.largestId = 0;
    }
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

// One row through the group's own statement, prepared on a query of its
// own when the first row comes, the values bound under the columns' names.
bool GRowBatch::writeNow(Group &g, const QVariantList &values)
{
    if (!g.statement) {
        g.statement = std::make_shared<QSqlQuery>(m_driver->createResult());
        if (!g.statement->prepare(g.update ? GDb::updateStatement(g.table, g.columns.mid(1))
                                           : GDb::insertStatement(g.table, g.columns))) {
            LOG_SQL_FAILURE(*g.statement);
            g.statement.reset();
            m_failed = true;
            return false;
        }
    }
    QSqlQuery &statement = *g.statement;
    for (int i = 0; i < g.placeholders.size(); ++i)
        statement.bindValue(g.placeholders.at(i), values.value(i));
    if (statement.exec())
        return true;
    LOG_SQL_FAILURE(statement);
    m_failed = true;
    return false;
}
