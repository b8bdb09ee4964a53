#include "gdbmanager.h"

#include "glog.h"
#include "gserverwatch.h"
#include "gsqllog.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cerrno>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
    // The same bounds on the server's side of the link, which a team's
    // server may not set: its session of a program that went away (a link
    // gone dead, a program ended or stopped in the middle of a change) ends
    // within them and lets go of the rows it held. A session that waits in a
    // change for the program's next statement waits on work that the
    // program does without pause (no change waits on the user), so even the
    // largest save through a slow link stays far below its limit.
    QStringList settings = {
        QStringLiteral("tcp_keepalives_idle=%1").arg(idle),
        QStringLiteral("tcp_keepalives_interval=%1").arg(interval),
        QStringLiteral("tcp_keepalives_count=%1").arg(count),
        QStringLiteral("tcp_user_timeout=%1s").arg(kAnswerTimeout),
        QStringLiteral("client_connection_check_interval=%1s").arg(qMax(1, kAnswerTimeout / 3)),
        QStringLiteral("idle_in_transaction_session_timeout=%1s").arg(kIdleInChangeTimeout),
    };
    if (statementLimits)
        settings << QStringLiteral("lock_timeout=%1s").arg(kLockTimeout)
                 << QStringLiteral("statement_timeout=%1s").arg(kStatementTimeout);
    return options + QLatin1String(";options='-c ") + settings.join(QLatin1String(" -c ")) + QLatin1Char('\'');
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
    noteSession();
    return true;
}

bool GDBManager::reconnect()
{
    if (!database)
        return false;
    GServerWatch::unwatch();
    // A few are kept: a session not found ended after as many new ones
    // has long been ended by the server's own limits.
    constexpr qsizetype kKeptSessions = 8;
    if (m_session.pid != 0)
        m_givenUp.append(m_session);
    if (m_givenUp.size() > kKeptSessions)
        m_givenUp.removeFirst();
    m_session = ServerSession();
    database->close();
    // Right after the watch gave the connection up the window has waited
    // the answer time-out already; a server that does not take a new
    // connection at once is left until the next statement.
    const qint64 sinceGiveUp = GServerWatch::sinceGiveUpMs();
    if (sinceGiveUp >= 0 && sinceGiveUp < kAnswerTimeout * 1000 && !database->hostName().isEmpty()
        && database->driverName() == QLatin1String("QPSQL")
        && !serverAnswers(database->hostName(), database->port(), kProbeTimeoutMs)) {
        writeLog(QStringLiteral("GDBManager  line: %1\r\nThe database server takes no new connection; it is "
                                "not made again now.").arg(__LINE__));
        noteDatabaseFailure(waitLimitText(GDbWaitLimit::ServerSilent));
        return false;
    }
    if (database->open()) {
        GServerWatch::watch(*database, kAnswerTimeout * 1000);
        writeLog(QStringLiteral("GDBManager  line: %1\r\nThe connection to the database was lost and has been made again.")
                         .arg(__LINE__));
        noteSession();
        endGivenUpSessions();
        return true;
    }
    const QString error = withoutSecret(database->lastError().text(), database->password());
    writeLog(QStringLiteral("GDBManager  line: %1\r\nConnect to Database failed: Error=%2").arg(__LINE__).arg(error));
    noteDatabaseFailure(error);
    return false;
}

namespace {

// The server's clock of a session's start, in whole microseconds: with the
// process id it names one session for good.
const char kSessionStart[] = "(extract(epoch from backend_start) * 1000000)::bigint";

// The condition on pg_stat_activity that picks the sessions.
QString sessionsCondition(const QList<GDBManager::ServerSession> &sessions)
{
    QStringList each;
    for (const GDBManager::ServerSession &session : sessions)
        each << QStringLiteral("(pid = %1 and %2 = %3)").arg(session.pid).arg(QLatin1String(kSessionStart))
                        .arg(session.startUs);
    return each.join(QLatin1String(" or "));
}

// The sessions of the list that the statement (which returns their process
// ids) finds; the list itself when it fails (ran false).
QList<GDBManager::ServerSession> sessionsFound(const QSqlDatabase &db, const QString &statement,
                                               const QList<GDBManager::ServerSession> &sessions,
                                               bool *ran = nullptr, QString *error = nullptr)
{
    QSqlQuery query(db);
    const bool ok = query.exec(statement);
    if (ran)
        *ran = ok;
    if (error)
        *error = ok ? QString() : query.lastError().text();
    if (!ok) {
        writeLog(QStringLiteral("GDBManager  line: %1\r\nquery database : Exec sql failed!\r\n%2\r\n%3")
                         .arg(__LINE__).arg(statement, query.lastError().text()));
        return sessions;
    }
    QList<GDBManager::ServerSession> found;
    while (query.next()) {
        for (const GDBManager::ServerSession &session : sessions) {
            if (session.pid == query.value(0).toLongLong())
                found << session;
        }
    }
    return found;
}

} // namespace

bool GDBManager::serverAnswers(const QString &host, int port, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    const QByteArray name = host.toUtf8();
    const QByteArray service = QByteArray::number(port > 0 ? port : 5432);
    if (getaddrinfo(name.constData(), service.constData(), &hints, &found) != 0)
        return false;
    // The SSLRequest of PostgreSQL's protocol: length 8, code 80877103.
    static const unsigned char kRequest[8] = {0, 0, 0, 8, 0x04, 0xd2, 0x16, 0x2f};
    const auto left = [&clock, timeoutMs] { return int(qMax<qint64>(0, timeoutMs - clock.elapsed())); };
    bool answered = false;
    for (addrinfo *address = found; address && !answered && left() > 0; address = address->ai_next) {
        const int fd = socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                              address->ai_protocol);
        if (fd < 0)
            continue;
        pollfd wait{fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        if ((::connect(fd, address->ai_addr, address->ai_addrlen) == 0 || errno == EINPROGRESS)
            && poll(&wait, 1, left()) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0
            && error == 0 && send(fd, kRequest, sizeof kRequest, MSG_NOSIGNAL) == ssize_t(sizeof kRequest)) {
            wait = {fd, POLLIN, 0};
            char answer = 0;
            answered = poll(&wait, 1, left()) == 1 && recv(fd, &answer, 1, 0) == 1
                       && (answer == 'S' || answer == 'N');
        }
        ::close(fd);
    }
    freeaddrinfo(found);
    return answered;
}

void GDBManager::noteSession()
{
    m_session = ServerSession();
    if (!database || !database->driver() || database->driver()->dbmsType() != QSqlDriver::PostgreSQL)
        return;
    QSqlQuery query(*database);
    if (query.exec(QLatin1String("select pid, ") + QLatin1String(kSessionStart)
                   + QLatin1String(" from pg_stat_activity where pid = pg_backend_pid()"))
        && query.next())
        m_session = {query.value(0).toLongLong(), query.value(1).toLongLong()};
}

void GDBManager::endGivenUpSessions()
{
    if (m_givenUp.isEmpty() || !database || !database->isOpen())
        return;
    // The server lets a session end another of the same user. A session
    // still found afterwards has not ended yet (a stopped process ends once
    // it runs again).
    bool ran = false;
    QString error;
    m_givenUp = sessionsFound(*database,
                              QLatin1String("select pid, pg_terminate_backend(pid) from pg_stat_activity where ")
                                      + sessionsCondition(m_givenUp),
                              m_givenUp, &ran, &error);
    noteEndRefusal(ran, error);
    if (!m_givenUp.isEmpty())
        writeLog(QStringLiteral("GDBManager  line: %1\r\nThe server was asked to end %2 session(s) of this "
                                "program given up with their connection.")
                         .arg(__LINE__).arg(m_givenUp.size()));
}

void GDBManager::noteEndRefusal(bool ran, const QString &error)
{
    // A statement that failed on a connection that stays open was refused
    // by the server ("permission denied for function pg_terminate_backend"):
    // the sessions then end only by the server's own limits.
    if (ran)
        m_endRefusal.clear();
    else if (database && database->isOpen())
        m_endRefusal = driverWords(error);
}

int GDBManager::givenUpSessionsLeft(const QString &table)
{
    if (m_givenUp.isEmpty() || !database || !database->isOpen())
        return 0;
    bool ran = false;
    m_givenUp = sessionsFound(*database,
                              QLatin1String("select pid from pg_stat_activity where ") + sessionsCondition(m_givenUp),
                              m_givenUp, &ran);
    if (!ran || m_givenUp.isEmpty())
        return 0;
    // A session that changed or locked rows of the table holds a lock on it.
    QSqlQuery query(*database);
    QStringList pids;
    for (const ServerSession &session : std::as_const(m_givenUp))
        pids << QString::number(session.pid);
    query.prepare(QLatin1String("select count(distinct pid) from pg_locks where relation = to_regclass(:table) "
                                "and pid in (") + pids.join(QLatin1Char(',')) + QLatin1Char(')'));
    query.bindValue(QStringLiteral(":table"), table.toLower());
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}
