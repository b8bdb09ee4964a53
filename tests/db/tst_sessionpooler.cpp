// The program behind PgBouncer, the pooler a team puts in front of its
// server, with its defaults (session pooling): the program connects, and its
// limits on its session are in force; a limit the server refuses leaves the
// others and a working connection; a server session that the pooler handed
// on to another client is never ended by the program's reconnect, nor is the
// program's own; a reconnect is done only on a connection that answers; a
// failed connection tells the pooler's words.
#include "gdbmanager.h"
#include "gglobal.h"
#include "gserverwatch.h"
#include "modalcloser.h"
#include "testinstallation.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <sys/socket.h>

namespace {

QString cell(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery q(db);
    if (!q.exec(statement) || !q.next())
        return QStringLiteral("(no row: %1)").arg(q.lastError().text());
    return q.value(0).toString();
}

// A PgBouncer in front of the test server (scripts/pgcluster.sh), with its
// defaults but for the settings given; stopped again by the destructor.
class Pooler
{
public:
    explicit Pooler(const QStringList &settings = {})
    {
        static int serial = 0;
        m_name = QStringLiteral("t%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
        QProcess script;
        script.start(QStringLiteral(ZANDREL_SOURCE_DIR "/scripts/pgcluster.sh"),
                     QStringList{QStringLiteral("pgbouncer"), state(), m_name} + settings);
        if (script.waitForFinished(60000) && script.exitCode() == 0)
            port = script.readAllStandardOutput().trimmed().toInt();
        else
            qWarning() << script.readAllStandardError();
    }
    ~Pooler()
    {
        QProcess::execute(QStringLiteral(ZANDREL_SOURCE_DIR "/scripts/pgcluster.sh"),
                          {QStringLiteral("pgbouncer-stop"), state(), m_name});
    }
    Pooler(const Pooler &) = delete;
    Pooler &operator=(const Pooler &) = delete;

    int port = 0;

private:
    static QString state() { return QFileInfo(TestInstallation::serverConnectionFile()).absolutePath(); }
    QString m_name;
};

} // namespace

class TestSessionPooler : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestInstallation> m_installation;
    // A PgBouncer with its defaults, for the tests that do not change them.
    std::unique_ptr<Pooler> m_pooler;
    std::unique_ptr<GDBManager> m_manager;
    QStringList m_connections;

    // The program's connection manager, to the installation's database
    // through the pooler.
    GDBManager &program(const Pooler &pooler)
    {
        const TestDatabase &database = m_installation->database();
        m_manager = std::make_unique<GDBManager>();
        m_manager->driverType = database.driverType;
        m_manager->databaseName = database.name;
        m_manager->hostName = database.host;
        m_manager->userName = database.user;
        m_manager->password = database.password;
        m_manager->port = pooler.port;
        m_manager->initConnectionParam();
        return *m_manager;
    }
    QSqlDatabase &programDb() { return *m_manager->getDatabase(); }

    // Another client's plain connection to the installation's database, on
    // the port (the pooler's, or the server's own).
    QSqlDatabase client(const QString &name, int port)
    {
        const TestDatabase &database = m_installation->database();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(database.host);
        db.setPort(port);
        db.setDatabaseName(database.name);
        db.setUserName(database.user);
        db.setPassword(database.password);
        m_connections << name;
        return db;
    }
    QSqlDatabase server() { return QSqlDatabase::database(QStringLiteral("server"), false); }

    QByteArray log() const { return m_installation->readFile(QStringLiteral("log/Zandrel.log")); }

private slots:
    void initTestCase()
    {
        if (TestInstallation::serverConnectionFile().isEmpty())
            QSKIP("needs the PostgreSQL server of the test run (ZANDREL_TEST_PGSQL) to put a pooler in front of");
        m_pooler = std::make_unique<Pooler>();
    }
    void cleanupTestCase() { m_pooler.reset(); }

    void init()
    {
        m_installation = std::make_unique<TestInstallation>();
        QVERIFY(m_installation->isValid());
        if (!m_installation->database().onServer())
            QSKIP("needs the PostgreSQL server of the test run (ZANDREL_TEST_PGSQL) to put a pooler in front of");
        QVERIFY(client(QStringLiteral("server"), m_installation->database().port).open());
    }

    void cleanup()
    {
        if (m_manager && m_manager->database)
            GServerWatch::unwatch();
        m_manager.reset();
        for (const QString &name : std::as_const(m_connections))
            QSqlDatabase::removeDatabase(name);
        m_connections.clear();
        m_installation.reset();
    }

    void limitsInForceThroughThePooler_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("shown");
        QTest::newRow("idle in a change") << "idle_in_transaction_session_timeout" << "15s";
        QTest::newRow("keep-alive idle") << "tcp_keepalives_idle" << "3";
        QTest::newRow("keep-alive interval") << "tcp_keepalives_interval" << "1";
        QTest::newRow("keep-alive count") << "tcp_keepalives_count" << "3";
        QTest::newRow("user time-out") << "tcp_user_timeout" << "6000";
        QTest::newRow("client check") << "client_connection_check_interval" << "2s";
        QTest::newRow("lock wait") << "lock_timeout" << "4s";
        QTest::newRow("statement") << "statement_timeout" << "5s";
    }

    // PgBouncer's defaults refuse any start-up parameter it does not know:
    // the program connects all the same, and its limits hold on the very
    // session it got, while a plain client of the pooler keeps the server's.
    void limitsInForceThroughThePooler()
    {
        QFETCH(QString, setting);
        QFETCH(QString, shown);
        const Pooler &pooler = *m_pooler;
        QVERIFY(pooler.port > 0);
        GDBManager &manager = program(pooler);
        QVERIFY2(manager.connect(), log().constData());
        QCOMPARE(cell(programDb(), QStringLiteral("show ") + setting), shown);
        QSqlDatabase plain = client(QStringLiteral("plain"), pooler.port);
        QVERIFY(plain.open());
        QVERIFY(cell(plain, QStringLiteral("show ") + setting) != shown);
        QVERIFY(!log().contains("refused"));
    }

    void refusedLimitIsGoneWithout_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("words");     // the server's
        QTest::addColumn<QString>("withoutIt"); // what the log says holds then
        // A setting this server does not know (one of a later version).
        QTest::newRow("unknown setting") << "zandrel_unknown_limit" << "1"
                                         << "unrecognized configuration parameter \"zandrel_unknown_limit\""
                                         << QString();
        // A value this server does not take, as a server on Windows refuses
        // any client_connection_check_interval but 0.
        QTest::newRow("value refused") << "idle_in_transaction_session_timeout" << "-1s"
                                       << "is outside the valid range for parameter"
                                       << "is no longer freed by the server within 15 s";
    }

    // A limit the server refuses: the connection works, the other limits are
    // in force, and the log tells the refusal once in the server's words
    // (not again on the next connection), with what holds without it.
    void refusedLimitIsGoneWithout()
    {
        QFETCH(QString, setting);
        QFETCH(QString, value);
        QFETCH(QString, words);
        QFETCH(QString, withoutIt);
        const Pooler &pooler = *m_pooler;
        QVERIFY(pooler.port > 0);
        GDBManager &manager = program(pooler);
        QList<GDBManager::SessionLimit> asked = manager.limits;
        const auto known = std::find_if(asked.begin(), asked.end(),
                                        [&setting](const GDBManager::SessionLimit &l) { return l.name == setting; });
        if (known != asked.end())
            known->value = value;
        else
            asked << GDBManager::SessionLimit{setting, value, QString()};
        manager.limits = asked;

        for (int connection = 0; connection < 2; ++connection) {
            QVERIFY(connection == 0 ? manager.connect() : manager.reconnect());
            QCOMPARE(cell(programDb(), QStringLiteral("select 1")), QStringLiteral("1"));
            QCOMPARE(cell(programDb(), QStringLiteral("show statement_timeout")), QStringLiteral("5s"));
            QCOMPARE(cell(programDb(), QStringLiteral("show tcp_keepalives_idle")), QStringLiteral("3"));
            const QByteArray text = log();
            QCOMPARE(text.count("The database server refused the setting"), 1);
            QVERIFY2(text.contains(words.toUtf8()) && text.contains(withoutIt.toUtf8()), text.constData());
        }
    }

    // The program's connection is closed under it (its link cut); the
    // pooler hands the server's session on to another client, which begins
    // a change in it. The program connects again (a session of its own):
    // the other client's session is not ended, and its change commits.
    void anotherClientsSessionSurvivesTheReconnect()
    {
        Pooler pooler({QStringLiteral("default_pool_size = 2")});
        QVERIFY(pooler.port > 0);
        GDBManager &manager = program(pooler);
        QVERIFY(manager.connect());
        const QString pid = cell(programDb(), QStringLiteral("select pg_backend_pid()"));
        const QString name = cell(programDb(), QStringLiteral("show application_name"));
        QVERIFY(QSqlQuery(server()).exec(QStringLiteral("create table zt_other (id integer)")));

        QCOMPARE(::shutdown(GServerWatch::socketOf(programDb()), SHUT_RDWR), 0);
        // The pooler resets the session before it hands it on.
        const QString nameNow = QStringLiteral("select application_name from pg_stat_activity where pid = ") + pid;
        QTRY_VERIFY_WITH_TIMEOUT(cell(server(), nameNow) != name, 10000);
        QSqlDatabase other = client(QStringLiteral("other"), pooler.port);
        QVERIFY(other.open());
        QCOMPARE(cell(other, QStringLiteral("select pg_backend_pid()")), pid);
        QVERIFY(other.transaction());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("insert into zt_other values (7)")));

        QVERIFY(manager.reconnect());
        QVERIFY(cell(programDb(), QStringLiteral("select pg_backend_pid()")) != pid);
        QVERIFY2(other.commit(), qPrintable(other.lastError().text()));
        QCOMPARE(cell(server(), QStringLiteral("select count(*) from zt_other where id = 7")), QStringLiteral("1"));
        QVERIFY(!log().contains("asked to end"));
    }

    // A pool of one server session: each reconnect gets the session the
    // program gave up back from the pooler; the program never ends it, and
    // each reconnect leaves a connection that answers.
    void poolOfOneKeepsTheProgramsSession()
    {
        Pooler pooler({QStringLiteral("default_pool_size = 1")});
        QVERIFY(pooler.port > 0);
        GDBManager &manager = program(pooler);
        QVERIFY(manager.connect());
        const QString pid = cell(programDb(), QStringLiteral("select pg_backend_pid()"));
        for (int round = 0; round < 4; ++round) {
            QVERIFY(manager.reconnect());
            QCOMPARE(cell(programDb(), QStringLiteral("select pg_backend_pid()")), pid);
            QCOMPARE(cell(programDb(), QStringLiteral("show idle_in_transaction_session_timeout")),
                     QStringLiteral("15s"));
        }
        QVERIFY(!log().contains("asked to end"));
    }

    // The pool's one session is another client's: the program's connection
    // is taken by the pooler but gets no session, and counts as not made
    // again; once the session is free, it is.
    void reconnectToAPoolThatDoesNotServe()
    {
        Pooler pooler({QStringLiteral("default_pool_size = 1"), QStringLiteral("query_wait_timeout = 1")});
        QVERIFY(pooler.port > 0);
        GDBManager &manager = program(pooler);
        QVERIFY(manager.connect());
        QSqlDatabase other = client(QStringLiteral("other"), pooler.port);
        programDb().close();   // the program's session goes back to the pool
        QVERIFY(other.open());
        QCOMPARE(cell(other, QStringLiteral("select 1")), QStringLiteral("1"));

        QVERIFY(!manager.reconnect());
        QVERIFY(!programDb().isOpen());
        other.close();
        QVERIFY(manager.reconnect());
        QCOMPARE(cell(programDb(), QStringLiteral("select 1")), QStringLiteral("1"));
    }

    // A connection the pooler refuses: the box names its words under the
    // program's message, with the error icon.
    void failedConnectionTellsThePoolersWords()
    {
        const Pooler &pooler = *m_pooler;
        QVERIFY(pooler.port > 0);
        GGlobal probe;
        m_installation->connectionTo(&probe);
        probe.dbPort = pooler.port;
        probe.dbPassword = QStringLiteral("not-the-password");
        GGlobal *open = gGlobal;
        gGlobal = &probe;
        ModalCloser closer;
        const bool connected = probe.connectDatabase();
        gGlobal = open;
        delete probe.dbManager;
        QSqlDatabase::removeDatabase(probe.dbName);
        QVERIFY(!connected);
        QCOMPARE(closer.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QVERIFY2(closer.texts.value(0).startsWith(QLatin1String("Connect to the database failed!\n"))
                         && closer.texts.value(0).contains(QLatin1String("SASL authentication failed")),
                 qPrintable(closer.texts.value(0)));
        QVERIFY(!closer.texts.value(0).contains(QLatin1String("not-the-password")));
    }
};

QTEST_MAIN(TestSessionPooler)
#include "tst_sessionpooler.moc"
