#pragma once

#include <QSqlDatabase>

struct sqlite3;

// Counts the statements that reach an SQLite database through a Qt
// connection: SQLite's statement trace on the driver's handle fires once for
// every statement that starts to run (BEGIN and COMMIT included), however the
// program prepared it. Other drivers cannot be counted (attached() is false).
class SqlStatementCounter
{
public:
    explicit SqlStatementCounter(const QSqlDatabase &database);
    ~SqlStatementCounter();
    SqlStatementCounter(const SqlStatementCounter &) = delete;
    SqlStatementCounter &operator=(const SqlStatementCounter &) = delete;

    bool attached() const { return m_handle != nullptr; }
    long long count() const { return m_count; }
    void reset() { m_count = 0; }

private:
    static int onTrace(unsigned type, void *context, void *statement, void *text);

    sqlite3 *m_handle = nullptr;
    long long m_count = 0;
};
