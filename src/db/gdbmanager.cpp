#include "gdbmanager.h"

#include "glog.h"
#include "gserverwatch.h"
#include "gsqllog.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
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

namespace {

// The keep-alives that find a link gone dead on an idle connection within
// idle + interval * count seconds, the same on both ends of it.
constexpr int kKeepAliveIdle = qMax(1, GDBManager::kAnswerTimeout / 2);
constexpr int kKeepAliveCount = 3;
constexpr int kKeepAliveInterval = qMax(1, (GDBManager::kAnswerTimeout - kKeepAliveIdle) / kKeepAliveCount);

} // namespace

QString GDBManager::connectOptionsFor(const QString &qtDriver)
{
    if (qtDriver != QLatin1String("QPSQL"))
        return QString();
    // The user time-out finds a server that does not acknowledge what was
    // sent.
    return QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=%2;keepalives_interval=%3;"
                          "keepalives_count=%4;tcp_user_timeout=%5")
            .arg(kConnectTimeout).arg(kKeepAliveIdle).arg(kKeepAliveInterval).arg(kKeepAliveCount)
            .arg(kAnswerTimeout * 1000);
}

QList<GDBManager::SessionLimit> GDBManager::sessionLimits(bool statementLimits)
{
    // The same bounds on the server's side of the link, which a team's
    // server may not set: its session of a program that went away (a link
    // gone dead, a program ended or stopped in the middle of a change) ends
    // within them and lets go of the rows it held. A session that waits in a
    // change for the program's next statement waits on work that the
    // program does without pause (no change waits on the user), so even the
    // largest save through a slow link stays far below its limit.
    const QString deadLink = QStringLiteral("The server finds a dead link to a session of this program only by its "
                                            "own TCP settings.");
    QList<SessionLimit> limits = {
        {QStringLiteral("tcp_keepalives_idle"), QString::number(kKeepAliveIdle), deadLink},
        {QStringLiteral("tcp_keepalives_interval"), QString::number(kKeepAliveInterval), deadLink},
        {QStringLiteral("tcp_keepalives_count"), QString::number(kKeepAliveCount), deadLink},
        {QStringLiteral("tcp_user_timeout"), QStringLiteral("%1s").arg(kAnswerTimeout), deadLink},
        {QStringLiteral("client_connection_check_interval"), QStringLiteral("%1s").arg(qMax(1, kAnswerTimeout / 3)),
         QStringLiteral("The server notices that this program went away from a running statement only when the "
                        "statement ends.")},
        {QStringLiteral("idle_in_transaction_session_timeout"), QStringLiteral("%1s").arg(kIdleInChangeTimeout),
         QStringLiteral("A session of this program that a dead link, or the program stopped or ended, leaves in a "
                        "change is no longer freed by the server within %1 s: it holds the rows of the change until "
                        "this program, connected again, has the server end it, or until the server's own settings "
                        "end it.").arg(kIdleInChangeTimeout)},
    };
    if (statementLimits) {
        const QString silence = QStringLiteral("Such a wait is given up after %1 s of silence and told as a server "
                                               "that did not answer.").arg(kAnswerTimeout);
        limits << SessionLimit{QStringLiteral("lock_timeout"), QStringLiteral("%1s").arg(kLockTimeout),
                               QStringLiteral("The server does not end a wait for rows that another session "
                                              "holds. ") + silence}
               << SessionLimit{QStringLiteral("statement_timeout"), QStringLiteral("%1s").arg(kStatementTimeout),
                               QStringLiteral("The server does not end a long statement of this program. ")
                                       + silence};
    }
    return limits;
}

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

QString setStatement(const QString &name, const QString &value)
{
    return QStringLiteral("set %1 = %2").arg(name, quoted(value));
}

// Whether a statement that failed was refused by a server that answered,
// rather than lost with its connection (class 08, 57P or no code at all).
bool refusedByServer(const QSqlQuery &query)
{
    const QString code = query.lastError().nativeErrorCode();
    return !code.isEmpty() && !code.startsWith(QLatin1String("08")) && !code.startsWith(QLatin1String("57P"));
}

QString serverWords(const QSqlQuery &query)
{
    return driverWords(query.lastError().databaseText()).simplified();
}

} // namespace

QList<QPair<GDBManager::SessionLimit, QString>> GDBManager::setEachLimit(QSqlDatabase &db,
                                                                         const QList<SessionLimit> &limits,
                                                                         bool *answered)
{
    QList<QPair<SessionLimit, QString>> refused;
    if (answered)
        *answered = true;
    if (!db.driver() || db.driver()->dbmsType() != QSqlDriver::PostgreSQL)
        return refused;
    QSqlQuery query(db);
    for (const SessionLimit &limit : limits) {
        if (query.exec(setStatement(limit.name, limit.value)))
            continue;
        if (!refusedByServer(query)) {
            if (answered)
                *answered = false;
            break;
        }
        refused.append({limit, serverWords(query)});
    }
    return refused;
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
    m_connectFailure.clear();
    QSqlDatabase *db = getDatabase();
    if (!db)
        return false;
    // SQLite would make an empty file of a missing database; the program
    // creates no table, so a missing file is a failed connection.
    if (db->driverName() == QLatin1String("QSQLITE") && !QFileInfo::exists(db->databaseName())) {
        m_connectFailure = QStringLiteral("database file not found: ") + db->databaseName();
    } else if (!db->open()) {
        m_connectFailure = driverWords(withoutSecret(db->lastError().text(), db->password()));
    } else {
        GServerWatch::watch(*db, kAnswerTimeout * 1000);
        if (startSession(&m_connectFailure))
            return true;
        GServerWatch::unwatch();
        db->close();
    }
    writeLog(QStringLiteral("GDBManager  line: %1\r\nConnect to Database failed: Error=%2")
                     .arg(__LINE__).arg(m_connectFailure));
    return false;
}

bool GDBManager::reconnect()
{
    if (!database)
        return false;
    GServerWatch::unwatch();
    // A few are kept: a session not found ended after as many new ones
    // has long been ended by the server's own limits. A session without the
    // program's name for it is never ended.
    constexpr qsizetype kKeptSessions = 8;
    if (m_session.pid != 0 && !m_session.name.isEmpty())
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
    QString error;
    if (database->open()) {
        // Made again only once the new connection answers.
        GServerWatch::watch(*database, kAnswerTimeout * 1000);
        if (startSession(&error) && endGivenUpSessions(&error)) {
            writeLog(QStringLiteral("GDBManager  line: %1\r\nThe connection to the database was lost and has been "
                                    "made again.").arg(__LINE__));
            return true;
        }
        GServerWatch::unwatch();
        database->close();
    } else {
        error = driverWords(withoutSecret(database->lastError().text(), database->password()));
    }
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
        each << QStringLiteral("(pid = %1 and %2 = %3 and application_name = '%4')")
                        .arg(session.pid).arg(QLatin1String(kSessionStart)).arg(session.startUs).arg(session.name);
    return each.join(QLatin1String(" or "));
}

// The sessions of the list that the statement (which returns their process
// ids) finds; the list itself when it fails (ran false; lost when the
// connection was lost, with the words why).
QList<GDBManager::ServerSession> sessionsFound(const QSqlDatabase &db, const QString &statement,
                                               const QList<GDBManager::ServerSession> &sessions,
                                               bool *ran = nullptr, QString *lost = nullptr,
                                               QString *error = nullptr)
{
    QSqlQuery query(db);
    const bool ok = query.exec(statement);
    if (ran)
        *ran = ok;
    if (error)
        *error = ok ? QString() : query.lastError().text();
    if (!ok && lost && !refusedByServer(query)) {
        *lost = driverWords(query.lastError().text());
        if (lost->isEmpty())
            *lost = QStringLiteral("the connection was lost");
    }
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

bool GDBManager::startSession(QString *failure)
{
    m_session = ServerSession();
    if (!database || !database->driver() || database->driver()->dbmsType() != QSqlDriver::PostgreSQL)
        return true;
    // The session's name for as long as this connection lasts, which no
    // other connection of this program or of another copy has: a pooler
    // resets it before it hands the server's session on to another client.
    // Set here, not as a start-up parameter, which a pooler may keep for the
    // server's session across its clients.
    const SessionLimit named{QStringLiteral("application_name"),
                             QStringLiteral("zandrel-%1").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                                              QLatin1Char('0')),
                             QStringLiteral("The sessions of this program cannot be told from those that a pooler "
                                            "has handed on to another client, so a session given up with its "
                                            "connection is never ended by this program; the server's own limits "
                                            "end it.")};
    QList<SessionLimit> asked{named};
    for (const SessionLimit &limit : std::as_const(limits)) {
        if (!m_refused.contains(limit.name))
            asked << limit;
    }
    // One statement, one round trip, while the server takes every setting:
    // a refused one fails it whole and undoes the others (the driver tells
    // only the first of several statements sent at once, so they cannot go
    // as one request). Then each is set on its own, and the refused ones
    // are not asked again this run.
    QStringList settings;
    for (const SessionLimit &limit : std::as_const(asked))
        settings << QStringLiteral("set_config(%1, %2, false)").arg(quoted(limit.name), quoted(limit.value));
    const QString columns = QLatin1String("select pid, ") + QLatin1String(kSessionStart);
    const QString from = QStringLiteral(" from pg_stat_activity where pid = pg_backend_pid()");
    const QString look = columns + from;
    QElapsedTimer ran;
    ran.start();
    QSqlQuery query(*database);
    bool answered = query.exec(columns + QLatin1String(", ") + settings.join(QLatin1String(", ")) + from);
    bool nameRefused = false;
    if (!answered && refusedByServer(query)) {
        const auto refused = setEachLimit(*database, asked, &answered);
        for (const auto &[limit, words] : refused) {
            nameRefused |= limit.name == named.name;
            if (m_refused.contains(limit.name))
                continue;
            m_refused.insert(limit.name);
            writeLog(QStringLiteral("GDBManager  line: %1\r\nThe database server refused the setting %2 = %3 "
                                    "for this program's session (%4); the program goes on without it. %5")
                             .arg(__LINE__).arg(limit.name, limit.value, words, limit.withoutIt).trimmed());
        }
        answered = answered && query.exec(look);
    }
    if (answered && query.next()) {
        m_session = {query.value(0).toLongLong(), query.value(1).toLongLong(), nameRefused ? QString() : named.value};
        return true;
    }
    if (failure) {
        const qint64 sinceGiveUp = GServerWatch::sinceGiveUpMs();
        *failure = sinceGiveUp >= 0 && sinceGiveUp <= ran.elapsed() ? waitLimitText(GDbWaitLimit::ServerSilent)
                                                                    : driverWords(query.lastError().text());
        if (failure->isEmpty())
            *failure = QStringLiteral("the server shows no session of this connection");
    }
    return false;
}

bool GDBManager::endGivenUpSessions(QString *failure)
{
    if (m_givenUp.isEmpty() || !database || !database->isOpen())
        return true;
    // The server lets a session end another of the same user. A session
    // still found afterwards has not ended yet (a stopped process ends once
    // it runs again). The server's view of each session is taken as the
    // statement begins: a pooler resets a session, changing its name,
    // before it hands it on.
    bool ran = false;
    QString lost;
    QString error;
    m_givenUp = sessionsFound(*database,
                              QLatin1String("select pid, pg_terminate_backend(pid) from pg_stat_activity where ")
                                      + sessionsCondition(m_givenUp),
                              m_givenUp, &ran, &lost, &error);
    if (!lost.isEmpty()) {
        if (failure)
            *failure = lost;
        return false;
    }
    noteEndRefusal(ran, error);
    if (!m_givenUp.isEmpty())
        writeLog(QStringLiteral("GDBManager  line: %1\r\nThe server was asked to end %2 session(s) of this "
                                "program given up with their connection.")
                         .arg(__LINE__).arg(m_givenUp.size()));
    return true;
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
