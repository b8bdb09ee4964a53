// GGlobal's database functions: the connection and the SQL helpers that run
// on the shared query.
#include "gglobal.h"

#include "gdbmanager.h"
#include "gdbutil.h"
#include "gsqllog.h"

#include <QMessageBox>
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

// Runs a single-value statement; the last row wins. Returns false on failure.
bool lastValue(QSqlQuery &query, QVariant &value, bool &found)
{
    found = false;
    if (!query.exec()) {
        LOG_SQL_FAILURE(query);
        return false;
    }
    while (query.next()) {
        value = query.value(0);
        found = true;
    }
    return true;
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
        QMessageBox box(QMessageBox::Information, tr("Error"), tr("Connect to the database failed!"),
                        QMessageBox::NoButton, nullptr);
        box.addButton(tr("Ok"), QMessageBox::AcceptRole);
        box.exec();
        return false;
    }
    database = dbManager->getDatabase();
    query = new QSqlQuery(*database);
    return updateComponentLibrary();
}

void GGlobal::execSql(const QString &statement)
{
    if (prepareLogged(*query, statement) && !query->exec())
        LOG_SQL_FAILURE(*query);
}

QString GGlobal::selectValue(const QString &table, const QString &column,
                             const QString &keyColumn, int key)
{
    if (!prepareLogged(*query, keyStatement(column, table, keyColumn) + QString::number(key)))
        return QString();
    QVariant value;
    bool found = false;
    if (!lastValue(*query, value, found) || !found)
        return QString();
    return GDb::textOf(value);
}

int GGlobal::selectIntValueByText(const QString &table, const QString &column,
                                  const QString &keyColumn, const QString &key)
{
    if (!prepareLogged(*query, keyStatement(column, table, keyColumn) + QLatin1String(":key")))
        return 0;
    query->bindValue(QStringLiteral(":key"), key);
    QVariant value;
    bool found = false;
    if (!lastValue(*query, value, found) || !found)
        return 0;
    return value.toInt();
}

int GGlobal::selectIntValue(const QString &table, const QString &column,
                            const QString &keyColumn, int key)
{
    if (!prepareLogged(*query, keyStatement(column, table, keyColumn) + QString::number(key)))
        return 0;
    QVariant value;
    bool found = false;
    if (!lastValue(*query, value, found) || !found)
        return 0;
    return value.toInt();
}

int GGlobal::selectCount(const QString &table, const QString &keyColumn, int key)
{
    if (!prepareLogged(*query, QLatin1String("select count(*) from ") + table + QLatin1String(" where ")
                       + keyColumn + QLatin1String(" = ") + QString::number(key)))
        return 0;
    QVariant value;
    bool found = false;
    if (!lastValue(*query, value, found) || !found)
        return 0;
    return value.toInt();
}

namespace {

bool appendRows(QSqlQuery &query, QString &out, int columnCount)
{
    if (!query.exec()) {
        LOG_SQL_FAILURE(query);
        return false;
    }
    while (query.next()) {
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
    return true;
}

} // namespace

bool GGlobal::selectRows(QString &out, const QString &columns, const QString &table,
                         const QString &keyColumn, int key)
{
    const int count = columns.split(QLatin1Char(',')).size();
    if (!prepareLogged(*query, keyStatement(columns, table, keyColumn) + QString::number(key)
                       + QLatin1String(" order by id ASC")))
        return false;
    return appendRows(*query, out, count);
}

bool GGlobal::selectRows(QString &out, const QString &columns, const QString &table,
                         const QString &keyColumn, const QString &key)
{
    const int count = columns.split(QLatin1Char(',')).size();
    if (!prepareLogged(*query, keyStatement(columns, table, keyColumn) + QLatin1String(":key order by id ASC")))
        return false;
    query->bindValue(QStringLiteral(":key"), key);
    return appendRows(*query, out, count);
}
