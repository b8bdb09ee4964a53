// GGlobal's database functions: the connection and the SQL helpers that run
// on the shared query.
#include "gglobal.h"

#include "gdbmanager.h"
#include "gdbutil.h"
#include "gnotice.h"
#include "gschemaupgrade.h"
#include "gsqllog.h"
#include "gtextdirection.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Prepares a statement on the shared query; a statement that the database
// refuses already here (a missing table under ODBC) is logged with its error.
bool prepareLogged(QSqlQuery &query, const QString &statement)
{
    if (query.prepare(statement))
        return true;
    LOG_SQL_FAILURE(query);
    return false;
}

// Runs a statement that binds nothing, unprepared: on a server that is one
// round trip where a prepared statement costs three. Logged on failure; a
// lost connection is made again (GDb::exec).
bool execLogged(QSqlQuery &query, const QString &statement)
{
    return GDB_EXEC(query, statement);
}

// Reads a single-value statement that has run; the last row wins.
void lastValue(QSqlQuery &query, QVariant &value, bool &found)
{
    found = false;
    while (query.next()) {
        value = query.value(0);
        found = true;
    }
}

QString keyStatement(const QString &column, const QString &table, const QString &keyColumn)
{
    return QLatin1String("select ") + column + QLatin1String(" from ") + table
            + QLatin1String(" where ") + keyColumn + QLatin1String(" = ");
}

} // namespace

bool GGlobal::connectDatabase()
{
    dbManager = new GDBManager;
    dbManager->driverType = dbDriverType;
    dbManager->odbcDriver = odbcDriver;
    dbManager->databaseName = dbName;
    dbManager->hostName = dbHost;
    dbManager->userName = dbUser;
    dbManager->password = dbPassword;
    dbManager->port = dbPort;
    dbManager->initConnectionParam();
    if (!dbManager->connect()) {
        // The words of the server, or of a pooler between, say why.
        const QString why = dbManager->connectFailure().simplified();
        const QString failed = tr("Connect to the database failed!");
        noticeCritical(why.isEmpty() ? failed : failed + QLatin1Char('\n') + isolated(why));
        return false;
    }
    database = dbManager->getDatabase();
    query = new QSqlQuery(*database);
    // A database of an earlier build gets what this build's schema adds.
    if (!GSchemaUpgrade::upgrade(*database, *query))
        return false;
    return updateComponentLibrary();
}

void GGlobal::execSql(const QString &statement)
{
    execLogged(*query, statement);
}

QString GGlobal::selectValue(const QString &table, const QString &column,
                             const QString &keyColumn, int key)
{
    if (!execLogged(*query, keyStatement(column, table, keyColumn) + QString::number(key)))
        return QString();
    QVariant value;
    bool found = false;
    lastValue(*query, value, found);
    return found ? GDb::textOf(value) : QString();
}

int GGlobal::selectIntValueByText(const QString &table, const QString &column,
                                  const QString &keyColumn, const QString &key)
{
    if (!prepareLogged(*query, keyStatement(column, table, keyColumn) + QLatin1String(":key")))
        return 0;
    query->bindValue(QStringLiteral(":key"), key);
    if (!GDB_EXEC_PREPARED(*query))
        return 0;
    QVariant value;
    bool found = false;
    lastValue(*query, value, found);
    return found ? value.toInt() : 0;
}

int GGlobal::selectIntValue(const QString &table, const QString &column,
                            const QString &keyColumn, int key)
{
    if (!execLogged(*query, keyStatement(column, table, keyColumn) + QString::number(key)))
        return 0;
    QVariant value;
    bool found = false;
    lastValue(*query, value, found);
    return found ? value.toInt() : 0;
}

int GGlobal::selectCount(const QString &table, const QString &keyColumn, int key)
{
    if (!execLogged(*query, QLatin1String("select count(*) from ") + table + QLatin1String(" where ")
                    + keyColumn + QLatin1String(" = ") + QString::number(key)))
        return 0;
    QVariant value;
    bool found = false;
    lastValue(*query, value, found);
    return found ? value.toInt() : 0;
}

namespace {

// Appends the rows of a statement that has run; the number of rows.
int appendRows(QSqlQuery &query, QString &out, int columnCount)
{
    int rows = 0;
    while (query.next()) {
        ++rows;
        for (int i = 0; i < columnCount; ++i) {
            QString field = GDb::textOf(query.value(i));
            // A row stays on one line: CR LF pairs go until none is left
            // (removing one may join the CR and LF around it), then any
            // lone LF.
            while (field.contains(QLatin1String("\r\n")))
                field.remove(QLatin1String("\r\n"));
            field.remove(QLatin1Char('\n'));
            out += i == 0 ? QLatin1String("\r\n") : QLatin1String("\x07");
            out += field;
        }
    }
    return rows;
}

} // namespace

bool GGlobal::selectRows(QString &out, const QString &columns, const QString &table,
                         const QString &keyColumn, int key, int *rows)
{
    const int count = columns.split(QLatin1Char(',')).size();
    if (!execLogged(*query, keyStatement(columns, table, keyColumn) + QString::number(key)
                    + QLatin1String(" order by id ASC")))
        return false;
    const int appended = appendRows(*query, out, count);
    if (rows)
        *rows = appended;
    return true;
}

bool GGlobal::selectRows(QString &out, const QString &columns, const QString &table,
                         const QString &keyColumn, const QString &key, int *rows)
{
    const int count = columns.split(QLatin1Char(',')).size();
    if (!prepareLogged(*query, keyStatement(columns, table, keyColumn) + QLatin1String(":key order by id ASC")))
        return false;
    query->bindValue(QStringLiteral(":key"), key);
    if (!GDB_EXEC_PREPARED(*query))
        return false;
    const int appended = appendRows(*query, out, count);
    if (rows)
        *rows = appended;
    return true;
}
