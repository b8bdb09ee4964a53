#pragma once

#include <QString>

class QSqlDatabase;

// Connection values as read from csDbConn.conf.
class GDBConnectionParam
{
public:
    virtual ~GDBConnectionParam() = default;

    QString driverType;
    QString odbcDriver;
    QString databaseName;
    QString hostName;
    QString userName;
    QString password;
    int port = 0;
};

// Turns the connection values into a Qt database connection and opens it.
// Call order: fill the values, initConnectionParam(), connect(), getDatabase().
class GDBManager
{
public:
    GDBManager() = default;
    virtual ~GDBManager();

    void initConnectionParam();
    QSqlDatabase *getDatabase();
    bool connect();

    static QString qtDriverName(const QString &shortName);
    // The database name handed to the driver: the file in ./database/ for
    // SQLite, an ODBC connection string for ODBC.
    static QString databaseNameFor(const QString &qtDriver, const QString &odbcDriver,
                                   const QString &databaseName);

    GDBConnectionParam *param = nullptr;
    QSqlDatabase *database = nullptr;
    QString connectionName;
    bool databaseSetUp = false;

    QString driverType;
    QString odbcDriver;
    QString databaseName;
    QString hostName;
    QString userName;
    QString password;
    int port = 0;
};
