#include "gdbmanager.h"

#include "glog.h"
#include "gserverwatch.h"
#include "gsqllog.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

GDBManager::~GDBManager()
{
    if (database)
        GServerWatch::unwatch();
    delete param;
    delete database;
}

void GDBManager::initConnectionParam()
{
    delete database;
    database = nullptr;
    // The file databases and a PostgreSQL database are registered under their
    // name, so that each database has one connection of its own.
    if (driverType == QLatin1String("ODBC3") || driverType == QLatin1String("SQLITE")
        || driverType == QLatin1String("PSQL7"))
        connectionName = databaseName;
    databaseSetUp = false;
    delete param;
    param = new GDBConnectionParam;
    param->databaseName = databaseName;
    param->driverType = driverType;
    param->odbcDriver = odbcDriver;
    param->port = port;
    param->hostName = hostName;
    param->password = password;
    param->userName = userName;
}

QString GDBManager::qtDriverName(const QString &shortName)
{
    // The short names of csDbConn.conf mapped onto the Qt 6 drivers; anything
    // unknown goes through ODBC.
    static const struct { const char *shortName; const char *driver; } kDrivers[] = {
        {"MYSQL3", "QMYSQL"}, {"OCI8", "QOCI"},   {"ODBC3", "QODBC"},
        {"PSQL7", "QPSQL"},   {"TDS7", "QODBC"},  {"DB2", "QDB2"},
        {"SQLITE", "QSQLITE"},
    };
    for (const auto &entry : kDrivers) {
        if (shortName == QLatin1String(entry.shortName))
            return QLatin1String(entry.driver);
    }
    return QStringLiteral("QODBC");
}

QString GDBManager::connectOptionsFor(const QString &qtDriver, bool statementLimits)
{
    if (qtDriver != QLatin1String("QPSQL"))
        return QString();
    // Keep-alives find a server gone from an idle connection in
    // idle + interval * count seconds; the user time-out one that does not
    // acknowledge what was sent.
    const int idle = qMax(1, kAnswerTimeout / 2);
    const int count = 3;
    const int interval = qMax(1, (kAnswerTimeout - idle) / count);
    QString options = QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=%2;keepalives_interval=%3;"
                                     "keepalives_count=%4;tcp_user_timeout=%5")
            .arg(kConnectTimeout).arg(idle).arg(interval).arg(count).arg(kAnswerTimeout * 1000);
    if (statementLimits)
        options += QStringLiteral(";options='-c lock_timeout=%1s -c statement_timeout=%2s'")
                .arg(kLockTimeout).arg(kStatementTimeout);
    return options;
}

QString GDBManager::withoutSecret(QString text, const QString &secret)
{
    if (!secret.isEmpty())
        text.replace(secret, QStringLiteral("********"));
    return text;
}

QString GDBManager::databaseNameFor(const QString &qtDriver, const QString &odbcDriver,
                                    const QString &databaseName)
{
    if (qtDriver == QLatin1String("QSQLITE"))
        return QStringLiteral("./database/%1.db").arg(databaseName);
    if (qtDriver != QLatin1String("QODBC"))
        return databaseName;
    if (odbcDriver.contains(QLatin1String("Access"), Qt::CaseInsensitive))
        return QStringLiteral("DRIVER={%1};FIL={MS Access};DBQ=./database/%2.mdb;UID=;PWD=;")
                .arg(odbcDriver, databaseName);
    // The SQLite ODBC driver: 64-bit integers come back whole only with BigInt.
    QString text = QStringLiteral("DRIVER={%1};DATABASE=./database/%2.db;").arg(odbcDriver, databaseName);
    if (odbcDriver.startsWith(QLatin1String("SQLite"), Qt::CaseInsensitive))
        text += QLatin1String("BigInt=1;");
    return text;
}

QSqlDatabase *GDBManager::getDatabase()
{
    if (database)
        return database;
    if (databaseSetUp || !param)
        return nullptr;

    const QString driver = qtDriverName(param->driverType);
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
            ? QSqlDatabase::database(connectionName, false)
            : QSqlDatabase::addDatabase(driver, connectionName);
    if (db.isValid()) {
        database = new QSqlDatabase(db);
        database->setDatabaseName(databaseNameFor(driver, param->odbcDriver, param->databaseName));
        database->setUserName(param->userName);
        database->setPassword(param->password);
        database->setHostName(param->hostName);
        database->setPort(param->port);
        database->setConnectOptions(connectOptionsFor(driver));
    }
    databaseSetUp = true;
    return database;
}

bool GDBManager::connect()
{
    QSqlDatabase *db = getDatabase();
    if (!db)
        return false;
    // SQLite would make an empty file of a missing database; the program
    // creates no table, so a missing file is a failed connection.
    if (db->driverName() == QLatin1String("QSQLITE") && !QFileInfo::exists(db->databaseName())) {
        writeLog(QStringLiteral("GDBManager  line: %1\r\nConnect to Database failed: Error=%2")
                 .arg(__LINE__).arg(QStringLiteral("database file not found: ") + db->databaseName()));
        return false;
    }
    if (!db->open()) {
        writeLog(QStringLiteral("GDBManager  line: %1\r\nConnect to Database failed: Error=%2")
                 .arg(__LINE__).arg(withoutSecret(db->lastError().text(), db->password())));
        return false;
    }
    GServerWatch::watch(*db, kAnswerTimeout * 1000);
    return true;
}

bool GDBManager::reconnect()
{
    if (!database)
        return false;
    GServerWatch::unwatch();
    database->close();
    if (database->open()) {
        GServerWatch::watch(*database, kAnswerTimeout * 1000);
        writeLog(QStringLiteral("GDBManager  line: %1\r\nThe connection to the database was lost and has been made again.")
                         .arg(__LINE__));
        return true;
    }
    const QString error = withoutSecret(database->lastError().text(), database->password());
    writeLog(QStringLiteral("GDBManager  line: %1\r\nConnect to Database failed: Error=%2").arg(__LINE__).arg(error));
    noteDatabaseFailure(error);
    return false;
}
