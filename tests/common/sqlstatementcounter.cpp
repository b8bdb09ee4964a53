/*
 * Puts SQLite's statement trace on the raw handle behind a Qt connection and adds one to a counter
 * per statement started. The trace holds this object's address, so the destructor takes it off
 * again.
 */
#include "sqlstatementcounter.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>

SqlStatementCounter::SqlStatementCounter(const QSqlDatabase &database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    // The cast below reads the variant's bytes as a sqlite3 pointer, which only this type name
    // permits.
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    m_handle = *static_cast<sqlite3 *const *>(handle.data());
    if (m_handle)
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, &SqlStatementCounter::onTrace, this);
}

SqlStatementCounter::~SqlStatementCounter()
{
    if (m_handle)
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
}

int SqlStatementCounter::onTrace(unsigned type, void *context, void *, void *text)
{
    // A statement's text starting with "--" reports a trigger's start, not a
    // statement of its own.
    const char *sql = static_cast<const char *>(text);
    if (type == SQLITE_TRACE_STMT && !(sql && sql[0] == '-' && sql[1] == '-'))
        ++static_cast<SqlStatementCounter *>(context)->m_count;
    return 0;
}
