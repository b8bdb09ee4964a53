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
    // Closes the connection and opens it again (bounded by the connection
    // time-out): the way back after a server went away. A failure is logged
    // and noted as the last database failure (gsqllog.h).
    bool reconnect();

    static QString qtDriverName(const QString &shortName);
    // Seconds a server may take to answer the connection, or to acknowledge
    // what was sent on an open one, before the connection counts as lost.
    static constexpr int kConnectTimeout = 10;
    // The driver's connect options that bound every wait on the server: the
    // connection, and (through TCP keep-alives and the user time-out) a
    // statement sent to a server that went away.
    static QString connectOptionsFor(const QString &qtDriver, int timeoutSeconds);
    // The text with every occurrence of the secret (the database password)
    // masked, for the log and for messages.
    static QString withoutSecret(QString text, const QString &secret);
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
