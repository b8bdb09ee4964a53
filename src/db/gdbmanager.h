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
    // The limits of every wait on a server, each below the next, so that no
    // statement keeps the window waiting longer than kAnswerTimeout (plus
    // kConnectTimeout when the connection is then made again): the server
    // gives up waiting for a row that another session holds after
    // kLockTimeout and ends a statement of its own after kStatementTimeout;
    // a server that says nothing at all for kAnswerTimeout (or does not
    // acknowledge what was sent) has its connection count as lost. The
    // README says why they never cut a save short. Seconds.
    static constexpr int kConnectTimeout = 4;
    static constexpr int kLockTimeout = 4;
    static constexpr int kStatementTimeout = 5;
    static constexpr int kAnswerTimeout = 6;
    // The driver's connect options: the connection's time-out, the TCP
    // keep-alives and user time-out that find a server that went away, and
    // (with statementLimits) the server's lock and statement time-outs.
    static QString connectOptionsFor(const QString &qtDriver, bool statementLimits = true);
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
