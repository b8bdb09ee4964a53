#include "gdbutil.h"

#include "gdblock.h"
#include "gdbmanager.h"
#include "growbatch.h"
#include "gsqllog.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QVariant>

namespace GDb {

namespace {

// A text bound as text, a null one as empty text (not NULL).
QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

bool connectionOpen(const QSqlQuery &query)
{
    const QSqlDriver *driver = query.driver();
    return driver && driver->isOpen();
}

bool readsOnly(const QString &statement)
{
    return statement.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive);
}

// Logs a failed statement. True when the statement found the connection lost,
// the connection has been made again (logSqlFailure does that) and the
// statement may run once more on it: it only reads, or it never reached the
// server because the connection was closed before it. A statement that
// waited for the server until its silent connection was given up is not run
// again: the window would wait as long once more.
bool failedOnLostConnection(QSqlQuery &query, bool openBefore, const QString &statement, const QElapsedTimer &ran,
                            const char *sourceFile, int line)
{
    closeEndedSession(query.driver(), query.lastError());
    const bool lost = !connectionOpen(query);
    logSqlFailure(sourceFile, line, query);
    const bool waitedOut = failureWaitLimit() == GDbWaitLimit::ServerSilent
                           && ran.elapsed() >= (GDBManager::kAnswerTimeout - 1) * 1000;
    return lost && !waitedOut && connectionOpen(query) && (!openBefore || readsOnly(statement));
}

} // namespace

bool closeEndedSession(const QSqlDriver *driver, const QSqlError &error)
{
    // SQLSTATE class 57P: the server ended the session (an administrator's
    // shutdown or restart, a crash, or the program's own request); class 08:
    // the connection failed; 25P03: the server's limit on a session waiting
    // in a change ended it.
    const QString code = error.nativeErrorCode();
    if (!driver || !driver->isOpen() || driver->dbmsType() != QSqlDriver::PostgreSQL
        || !(code.startsWith(QLatin1String("57P")) || code.startsWith(QLatin1String("08"))
             || code == QLatin1String("25P03")))
        return false;
    const_cast<QSqlDriver *>(driver)->close();
    return true;
}

QString sqlColumn(const QString &column)
{
    // Column names of the schema that PostgreSQL reserves; quoted, they name
    // the column on every database (SQLite and ODBC take quoted names too).
    static const char *const kReserved[] = {"User", "Offset"};
    for (const char *word : kReserved) {
        if (column.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return QLatin1Char('"') + QLatin1String(word) + QLatin1Char('"');
    }
    return column;
}

QString sqlColumns(const QStringList &columns)
{
    QStringList names;
    names.reserve(columns.size());
    for (const QString &column : columns)
        names << sqlColumn(column);
    return names.join(QLatin1Char(','));
}

QVariant numberValue(const QSqlQuery &query, const QString &text)
{
    const QSqlDriver *driver = query.driver();
    if (driver && driver->dbmsType() == QSqlDriver::PostgreSQL) {
        bool number = false;
        text.trimmed().toDouble(&number);
        return number ? QVariant(text.trimmed()) : QVariant(QMetaType(QMetaType::QString));
    }
    return textValue(text);
}

QSqlRecord declaredColumns(const QSqlDriver *driver, const QString &table)
{
    // Only a server's number columns need to be known (SQLite and ODBC keep
    // any text); the schema does not change while the program runs, so each
    // table is asked for once. PostgreSQL keeps unquoted names in lower case,
    // and its driver looks the name up as given.
    if (!driver || driver->dbmsType() != QSqlDriver::PostgreSQL)
        return QSqlRecord();
    static QHash<QString, QSqlRecord> known;
    const QString key = QString::number(quintptr(driver)) + QLatin1Char('/') + table.toLower();
    auto it = known.find(key);
    if (it == known.end())
        it = known.insert(key, driver->record(table.toLower()));
    return *it;
}

QSqlRecord declaredColumns(const QSqlDatabase &db, const QString &table)
{
    return declaredColumns(db.driver(), table);
}

QVariant fileValue(const QSqlQuery &query, const QSqlRecord &declared, const QString &column, const QString &text)
{
    const int type = declared.field(column).metaType().id();
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double)
        return numberValue(query, text);
    return textValue(text);
}

QString selectStatement(const QString &table, const QStringList &columns)
{
    return QLatin1String("select ") + sqlColumns(columns) + QLatin1String(" from ") + table
            + QLatin1String(" where id = :Id");
}

QString insertStatement(const QString &table, const QStringList &columns)
{
    QStringList placeholders;
    placeholders.reserve(columns.size());
    for (const QString &column : columns)
        placeholders << QLatin1Char(':') + column;
    return QLatin1String("insert into ") + table + QLatin1String(" (") + sqlColumns(columns)
            + QLatin1String(") values (") + placeholders.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString updateStatement(const QString &table, const QStringList &columns)
{
    QStringList assignments;
    assignments.reserve(columns.size());
    for (const QString &column : columns)
        assignments << sqlColumn(column) + QLatin1String("=:") + column;
    return QLatin1String("update ") + table + QLatin1String(" set ") + assignments.join(QLatin1Char(','))
            + QLatin1String(" where id = :Id");
}

QString removeStatement(const QString &table)
{
    return QLatin1String("delete from ") + table + QLatin1String(" where id = :Id");
}

namespace {

// The type a server takes a number column's value as, empty for text.
QString castType(const QSqlRecord &declared, const QString &column)
{
    switch (declared.field(column).metaType().id()) {
    case QMetaType::Int:
        return QStringLiteral("integer");
    case QMetaType::LongLong:
        return QStringLiteral("bigint");
    case QMetaType::Double:
        return QStringLiteral("double precision");
    default:
        return QString();
    }
}

QString placeholderRows(int columnCount, int rows, const QString &firstRow)
{
    const QString row = QLatin1Char('(') + QStringList(columnCount, QStringLiteral("?")).join(QLatin1Char(','))
            + QLatin1Char(')');
    QString text;
    text.reserve((row.size() + 1) * rows);
    for (int i = 0; i < rows; ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += i == 0 && !firstRow.isEmpty() ? firstRow : row;
    }
    return text;
}

} // namespace

QString multiRowInsertStatement(const QString &table, const QStringList &columns, int rows)
{
    return QLatin1String("insert into ") + table + QLatin1String(" (") + sqlColumns(columns)
            + QLatin1String(") values ") + placeholderRows(int(columns.size()), rows, QString());
}

QString multiRowUpdateStatement(const QString &table, const QStringList &columns, int rows,
                                const QSqlRecord &declared)
{
    QStringList assignments;
    QStringList first;
    bool cast = false;
    for (int i = 0; i < columns.size(); ++i) {
        const QString value = QStringLiteral("v.column%1").arg(i + 1);
        if (i > 0)
            assignments << sqlColumn(columns.at(i)) + QLatin1Char('=') + value;
        const QString type = castType(declared, columns.at(i));
        cast = cast || !type.isEmpty();
        first << (type.isEmpty() ? QStringLiteral("?") : QLatin1String("cast(? as ") + type + QLatin1Char(')'));
    }
    const QString firstRow = cast ? QLatin1Char('(') + first.join(QLatin1Char(',')) + QLatin1Char(')') : QString();
    return QLatin1String("update ") + table + QLatin1String(" set ") + assignments.join(QLatin1Char(','))
            + QLatin1String(" from (values ") + placeholderRows(int(columns.size()), rows, firstRow)
            + QLatin1String(") as v where ") + table + QLatin1Char('.') + sqlColumn(columns.first())
            + QLatin1String("=v.column1");
}

int rowsPerStatement(int columnCount)
{
    // SQLite takes at most 32766 placeholders in one statement.
    constexpr int kMaxPlaceholders = 32766;
    return qMax(1, kMaxPlaceholders / qMax(1, columnCount));
}

int storedNextId(QSqlQuery &query, const QString &table, const char *sourceFile, int line)
{
    if (!query.exec(QLatin1String("select max(id) from ") + table)) {
        logSqlFailure(sourceFile, line, query);
        return -1;
    }
    int maxId = 0;
    while (query.next())
        maxId = query.value(0).toInt();   // null (empty table) counts as 0
    return maxId + 1;
}

int nextId(QSqlQuery &query, const QString &table, const char *sourceFile, int line)
{
    if (GRowBatch *batch = GRowBatch::open(query))
        return batch->nextId(query, table, sourceFile, line);
    return storedNextId(query, table, sourceFile, line);
}

bool insertRow(QSqlQuery &query, const QString &table, const QStringList &columns, const QVariantList &values,
               const char *sourceFile, int line)
{
    if (GRowBatch *batch = GRowBatch::open(query))
        return batch->insert(table, columns, values);
    if (!query.prepare(insertStatement(table, columns))) {
        logSqlFailure(sourceFile, line, query);
        return false;
    }
    for (int i = 0; i < columns.size(); ++i)
        query.bindValue(QLatin1Char(':') + columns.at(i), values.value(i));
    return execPrepared(query, sourceFile, line);
}

bool updateRow(QSqlQuery &query, const QString &table, const QStringList &columns, const QVariantList &values,
               const char *sourceFile, int line)
{
    if (GRowBatch *batch = GRowBatch::open(query))
        return batch->update(table, columns, values);
    if (!query.prepare(updateStatement(table, columns.mid(1)))) {
        logSqlFailure(sourceFile, line, query);
        return false;
    }
    query.bindValue(QStringLiteral(":Id"), values.value(0));
    for (int i = 1; i < columns.size(); ++i)
        query.bindValue(QLatin1Char(':') + columns.at(i), values.value(i));
    return execPrepared(query, sourceFile, line);
}

bool execTolerated(QSqlQuery &query, const QString &statement, const char *sourceFile, int line)
{
    // Savepoint statements cannot be prepared; they run directly.
    const bool savepoint = query.driver() && query.driver()->dbmsType() == QSqlDriver::PostgreSQL;
    if (savepoint && !query.exec(QStringLiteral("savepoint tolerated"))) {
        logSqlFailure(sourceFile, line, query);
        return false;
    }
    const bool ok = exec(query, statement, sourceFile, line);
    if (savepoint && !query.exec(ok ? QStringLiteral("release savepoint tolerated")
                                    : QStringLiteral("rollback to savepoint tolerated")))
        logSqlFailure(sourceFile, line, query);
    return ok;
}

bool exec(QSqlQuery &query, const QString &statement, const char *sourceFile, int line)
{
    const bool openBefore = connectionOpen(query);
    QElapsedTimer ran;
    ran.start();
    if (GDbLock::runRead(query, statement, [&query, &statement] { return query.exec(statement); }))
        return true;
    if (!failedOnLostConnection(query, openBefore, statement, ran, sourceFile, line))
        return false;
    if (query.exec(statement))
        return true;
    logSqlFailure(sourceFile, line, query);
    return false;
}

bool execWithId(QSqlQuery &query, const QString &statement, int id, const char *sourceFile, int line)
{
    static const QRegularExpression placeholder(QStringLiteral(":Id\\b"));
    QString text = statement;
    text.replace(placeholder, QString::number(id));
    return exec(query, text, sourceFile, line);
}

bool execPrepared(QSqlQuery &query, const char *sourceFile, int line)
{
    // A prepare that found the connection lost (a server restarted since the
    // last statement) leaves its error on the query, with this statement and
    // its values: the statement never reached the server and runs again on
    // the connection made again, a write too. A prepare refused on a
    // connection known to be lost before leaves no error, and the statement
    // the query holds may be an earlier one: no second run there.
    const bool prepareFailed = query.lastError().isValid();
    if (prepareFailed)
        closeEndedSession(query.driver(), query.lastError());
    const bool openBefore = connectionOpen(query);
    QElapsedTimer ran;
    ran.start();
    const bool preparedOnLost = !openBefore && prepareFailed;
    if (GDbLock::runRead(query, query.lastQuery(), [&query] { return query.exec(); }))
        return true;
    // What was prepared is gone with the lost connection (and the shared
    // query is cleared when it is made again): kept here to prepare again.
    const QString statement = query.lastQuery();
    const QVariantList values = query.boundValues();
    if (!failedOnLostConnection(query, openBefore, statement, ran, sourceFile, line) || (!openBefore && !preparedOnLost))
        return false;
    if (query.prepare(statement)) {
        for (qsizetype i = 0; i < values.size(); ++i)
            query.bindValue(int(i), values.at(i));
        if (query.exec())
            return true;
    }
    logSqlFailure(sourceFile, line, query);
    return false;
}

GGlobal::Presence countIs(QSqlQuery &query, const QString &countStatement, int wanted, const QVariantMap &values)
{
    bool ran = false;
    if (values.isEmpty()) {
        ran = exec(query, countStatement, __FILE__, __LINE__);
    } else {
        query.prepare(countStatement);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            query.bindValue(it.key(), it.value());
        ran = execPrepared(query, __FILE__, __LINE__);
    }
    if (!ran || !query.next())
        return GGlobal::Presence::Unknown;
    const int count = query.value(0).toInt();
    query.finish();
    return count == wanted ? GGlobal::Presence::There : GGlobal::Presence::Absent;
}

std::function<GGlobal::Presence(QSqlQuery &)> countCheck(const QString &countStatement, int wanted,
                                                          const QVariantMap &values)
{
    return [countStatement, wanted, values](QSqlQuery &q) { return countIs(q, countStatement, wanted, values); };
}

} // namespace GDb
