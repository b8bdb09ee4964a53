#pragma once

#include <QList>
#include <QPair>
#include <QSet>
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
    // Opens the connection; on a server it counts as made once it has
    // answered a statement. A failure is logged, and its words kept
    // (connectFailure()).
    bool connect();
    // Closes the connection and opens it again (bounded by the connection
    // time-out): the way back after a server went away. Done only on a
    // connection that answers; a failure is logged and noted as the last
    // database failure (gsqllog.h).
    // The server's session of the connection given up may live on (a link
    // gone dead, a hung session) and hold the rows of the change it was in:
    // once a connection is made again, the server is asked to end it, if it
    // is still that session (never one a pooler has handed on).
    bool reconnect();
    // Why the last connect() failed: the words of the server, of a pooler
    // between, or of the driver (the secret masked); empty when it did not
    // fail or nothing said why.
    QString connectFailure() const { return m_connectFailure; }
    // How many of the program's own sessions that it gave up with their
    // connection the server still keeps (it has not ended them yet, asked
    // or not), holding rows of the table (a name of the schema): a change of
    // the program that waits for rows of it may wait for one of them. Asks
    // the server; 0 on a database without sessions, or when it cannot tell.
    int givenUpSessionsLeft(const QString &table);
    // The server's words when it refused to end those sessions (a role that
    // may not end sessions); empty when it ended them or was not asked.
    QString givenUpSessionsRefusal() const { return m_endRefusal; }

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
    // The server's own limits on a session of the program, for a link that
    // goes dead or a program that goes away while the session is in a
    // change, holding its rows: the server ends a session that waits in a
    // change for the program's next statement longer than
    // kIdleInChangeTimeout, one whose link lets nothing through for
    // kAnswerTimeout (its TCP keep-alives and user time-out), and notices a
    // program gone from a running statement every kAnswerTimeout / 3.
    // The README says why they never end a change of the program. Seconds.
    static constexpr int kIdleInChangeTimeout = 15;
    // A connection given up on a silent server is made again in the same
    // wait only when the server takes a new one at once (serverAnswers within
    // kProbeTimeoutMs): a server whose every process hangs would otherwise
    // add the connection time-out to the answer time-out. Milliseconds.
    static constexpr int kProbeTimeoutMs = 1000;
    // Whether a PostgreSQL server at host:port answers within timeoutMs: a
    // new connection is asked whether it speaks SSL, which the server answers
    // before any session begins, and is closed then. Blocks for at most
    // timeoutMs (and the name's lookup); safe in any thread, so that a
    // caller that must not block the window can run it in another.
    static bool serverAnswers(const QString &host, int port, int timeoutMs);
    // The driver's connect options: the connection's time-out, and the TCP
    // keep-alives and user time-out that find a server that went away. They
    // stay on the program's side: a start-up parameter (PostgreSQL's
    // "options") is refused by a pooler such as PgBouncer.
    static QString connectOptionsFor(const QString &qtDriver);

    // A setting of the server that the program sets for its own session
    // alone, once connected, and what holds while the server refuses it
    // (for the log; empty when nothing rests on it).
    struct SessionLimit
    {
        QString name;
        QString value;
        QString withoutIt;
    };
    // The server's keep-alives and limits that end a session of a program
    // that went away, and (with statementLimits) the server's lock and
    // statement time-outs.
    static QList<SessionLimit> sessionLimits(bool statementLimits = true);
    // Sets each limit on the open connection with a statement of its own, so
    // that one the server refuses leaves the others in force. Returns the
    // refused ones with the server's words; answered is false when the
    // connection was lost on the way (the rest is then not asked).
    static QList<QPair<SessionLimit, QString>> setEachLimit(QSqlDatabase &db, const QList<SessionLimit> &limits,
                                                            bool *answered = nullptr);
    // The limits this manager sets on each session it opens.
    QList<SessionLimit> limits = sessionLimits();

    // The text with every occurrence of the secret (the database password)
    // masked, for the log and for messages.
    static QString withoutSecret(QString text, const QString &secret);
    // The database name handed to the driver: the file in ./database/ for
    // SQLite, an ODBC connection string for ODBC.
    static QString databaseNameFor(const QString &qtDriver, const QString &odbcDriver,
                                   const QString &databaseName);

    // A session on the server, named by its process and the moment it
    // began (a process id alone may name a later session), and by the
    // application name the program gave it, unique to its connection: a
    // pooler hands a server's session on to its next client under the same
    // process and start, and resets that name before it does.
    struct ServerSession
    {
        qint64 pid = 0;
        qint64 startUs = 0;   // microseconds since the epoch, as the server counts
        QString name;
    };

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

private:
    // Names the open connection's session, sets the limits on it and notes
    // it, in one round trip while the server takes every limit; false, with
    // the words why, when the connection does not answer.
    bool startSession(QString *failure);
    // Has the server end the sessions given up not yet seen ended; false,
    // with the words why, when the connection was lost on the way.
    bool endGivenUpSessions(QString *failure);
    // Keeps the server's refusal of the statement that ends the sessions
    // given up (ran false), or forgets it (ran true).
    void noteEndRefusal(bool ran, const QString &error);
    ServerSession m_session;
    QString m_endRefusal;
    QList<ServerSession> m_givenUp;
    // The limits the server refused this run, each logged once and not
    // asked again.
    QSet<QString> m_refused;
    QString m_connectFailure;
};
