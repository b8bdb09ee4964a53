// Two copies of the program on one database, and a server that goes away in
// the middle of a save. The second copy is a second connection to the same
// database: a save refused because the other copy saved in between writes
// nothing, and the other copy's save stays whole. A link that goes dead and
// a server that hangs in the middle of a save leave no session of the
// program holding the project.
#include "delayproxy.h"
#include "gdbmanager.h"
#include "gdiagramservices.h"
#include "gprogressdlg.h"
#include "gprojectsaveguard.h"
#include "lateness.h"
#include "modalcloser.h"
#include "projectfixture.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlError>
#include <QtTest>

#include <memory>

#include <signal.h>

namespace {

class Services : public GDiagramServices
{
public:
    GGraphView *view = nullptr;
    GGraphView *activeView() override { return view; }
    void setSaveEnabled(bool) override {}
};

QString cell(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery q(db);
    if (!q.exec(statement) || !q.next())
        return QStringLiteral("(no row)");
    return q.value(0).toString();
}

// The process on the server of the program's connection.
qint64 backendPid()
{
    QSqlQuery q(*gGlobal->database);
    return q.exec(QStringLiteral("select pg_backend_pid()")) && q.next() ? q.value(0).toLongLong() : 0;
}

// The "Save" command's saver (the version raised with the save, as one
// change); its time in ms.
qint64 saveNewVersion(GGraphView *view)
{
    QElapsedTimer timer;
    timer.start();
    GProgressDlg saver(nullptr, "progressdlg", false, Qt::FramelessWindowHint);
    saver.setMode(GProgressDlg::SaveNewVersion, view);
    saver.exec();
    return timer.elapsed();
}

GCardDevice *firstCard(GGraphView *view)
{
    for (GMeta *item : std::as_const(view->graph->items))
        if (item->typeId() == GMeta::CardType)
            return static_cast<GCardDevice *>(item);
    return nullptr;
}

} // namespace

class TestSharedDatabase : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProjectSession> m_session;
    Services m_services;
    int m_project = 0;
    std::unique_ptr<GGraphView> m_view;
    const QString kOther = QStringLiteral("other copy");
    QString m_role;   // a role of the test's own, dropped after it

    // The other copy: a connection of its own to the same database (on a
    // server, straight to it, also while the program goes through a proxy).
    QSqlDatabase other() { return QSqlDatabase::database(kOther, false); }

    // Whether the server still keeps the session of that process.
    bool sessionAlive(qint64 pid)
    {
        return cell(other(), QStringLiteral("select count(*) from pg_stat_activity where pid = %1").arg(pid))
                == QLatin1String("1");
    }

    // Opens the project again with the program going through the proxy.
    void goThrough(const DelayProxy &proxy)
    {
        cleanup();
        TestInstallation::reachServerThrough(proxy.port());
        init();
    }

    // What the other copy's save does: claim the row, write, raise the version.
    bool otherCopySaves(const QString &cardName, const QString &version)
    {
        QSqlDatabase db = other();
        QSqlQuery query(db);
        CsProjectRecord project;
        if (!project.load(m_project, query) || !GGlobal::beginTransaction(query))
            return false;
        bool ok = GProjectSaveGuard::claim(query, project, nullptr) == GProjectSaveGuard::Claimed;
        ok = ok && query.exec(QStringLiteral("update CsDevice set Name = '%1' where Id = %2")
                              .arg(cardName).arg(firstCard(m_view.get())->getRecord()->Id));
        project.ProjectVersion = version;
        ok = ok && project.update(query);
        return GGlobal::endTransaction(query, ok);
    }

private slots:
    void init();
    void cleanup();

    void saveAfterAnotherCopySavedIsRefused();
    void eachCopySavesInTurnAfterReopening();
    void serverLostMidSaveChangesNothing();
    void projectHeldByAnotherSession();
    void deadLinkMidSave_data();
    void deadLinkMidSave();
    void saveDuringAHang_data();
    void saveDuringAHang();
    void passwordNeverInLogOrMessage();
};

void TestSharedDatabase::init()
{
    m_session = std::make_unique<ProjectSession>();
    QVERIFY(m_session->isOpen());
    GDiagramServices::install(&m_services);
    m_project = Sample::createProject(Sample::createGroup(QStringLiteral("Grid")), QStringLiteral("Bay"));
    QVERIFY(m_project > 0);
    GOpenProject::open(m_project);
    m_view.reset(Sample::buildDiagram(Sample::Layout()));
    m_services.view = m_view.get();
    m_view->setModified(true);
    QVERIFY(m_view->saveProject());

    QSqlDatabase db = QSqlDatabase::cloneDatabase(*gGlobal->database, kOther);
    if (m_session->installation().database().onServer())
        db.setPort(m_session->installation().database().port);
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
}

void TestSharedDatabase::cleanup()
{
    m_view.reset();
    QSqlDatabase::removeDatabase(kOther);
    GDiagramServices::install(nullptr);
    m_services = Services();
    m_session.reset();
    if (!m_role.isEmpty()) {
        // Its grants went with the test's database.
        TestDatabase server;
        QVERIFY(TestInstallation::serverTemplate(server));
        {
            QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("role admin"));
            admin.setHostName(server.host);
            admin.setPort(server.port);
            admin.setUserName(server.user);
            admin.setPassword(server.password);
            admin.setDatabaseName(QStringLiteral("postgres"));
            QVERIFY(admin.open());
            QSqlQuery drop(admin);
            QVERIFY2(drop.exec(QStringLiteral("drop role if exists %1").arg(m_role)),
                     qPrintable(drop.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("role admin"));
        m_role.clear();
    }
}

void TestSharedDatabase::saveAfterAnotherCopySavedIsRefused()
{
    QVERIFY(otherCopySaves(QStringLiteral("from the other copy"), QStringLiteral("1.0.7")));

    GCardDevice *card = firstCard(m_view.get());
    const int cardId = card->getRecord()->Id;
    card->getRecord()->Name = QStringLiteral("from this copy");
    card->changed = true;
    m_view->setModified(true);
    const QString stamp = cell(other(), QStringLiteral("select BuildDate from CsProject where Id = %1").arg(m_project));

    ModalCloser closer;
    QVERIFY(!m_view->saveProject());
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Saving Problem")});
    QVERIFY2(closer.texts.value(0).contains(QLatin1String("version 1.0.7")), qPrintable(closer.texts.value(0)));
    QVERIFY(m_view->isModified());

    // The other copy's save stands whole; nothing of this one was written.
    const QString device = QStringLiteral("select Name from CsDevice where Id = %1").arg(cardId);
    QCOMPARE(cell(other(), device), QStringLiteral("from the other copy"));
    QCOMPARE(cell(other(), QStringLiteral("select ProjectVersion from CsProject where Id = %1").arg(m_project)),
             QStringLiteral("1.0.7"));
    QCOMPARE(cell(other(), QStringLiteral("select BuildDate from CsProject where Id = %1").arg(m_project)), stamp);

    // Saving again does not slip through either.
    QVERIFY(!m_view->saveProject());
    QCOMPARE(cell(other(), device), QStringLiteral("from the other copy"));
}

// Two saves in a row by one copy go through, also within one second; after
// the other copy saved, opening the project again lets this copy save.
void TestSharedDatabase::eachCopySavesInTurnAfterReopening()
{
    m_view->setModified(true);
    QVERIFY(m_view->saveProject());
    QVERIFY(m_view->saveProject());
    QVERIFY(otherCopySaves(QStringLiteral("from the other copy"), QStringLiteral("1.0.4")));
    {
        ModalCloser closer;
        QVERIFY(!m_view->saveProject());
    }
    GOpenProject::open(m_project);
    QCOMPARE(gGlobal->currentProject->ProjectVersion, QStringLiteral("1.0.4"));
    QVERIFY(m_view->saveProject());
    // and now the other copy, which read the project before, is refused.
    CsProjectRecord stale;
    QSqlQuery query(other());
    QVERIFY(stale.load(m_project, query));
    stale.BuildDate = QStringLiteral("2000-01-01 00:00:00");
    QString newer;
    QVERIFY(GGlobal::beginTransaction(query));
    QCOMPARE(GProjectSaveGuard::claim(query, stale, &newer), GProjectSaveGuard::Newer);
    QVERIFY(!GGlobal::endTransaction(query, false));
    QCOMPARE(newer, QStringLiteral("1.0.4"));
}

// The server drops this copy's connection in the middle of a save: the
// server rolls the save back, and the user is told at once.
void TestSharedDatabase::serverLostMidSaveChangesNothing()
{
    if (!m_session->installation().database().onServer())
        QSKIP("needs the PostgreSQL server of the test run (ZANDREL_TEST_PGSQL); SQLite has no server to lose");
    const QString pid = cell(*gGlobal->database, QStringLiteral("select pg_backend_pid()"));
    const QString rows = QStringLiteral("select count(*) || ':' || coalesce(max(Name), '') from CsDevice "
                                        "where ProjectId = %1").arg(m_project);
    const QString before = cell(other(), rows);
    for (GMeta *item : std::as_const(m_view->graph->items)) {
        if (auto *device = qobject_cast<GDevice *>(item))
            device->changed = true;
    }
    firstCard(m_view.get())->getRecord()->Name = QStringLiteral("zzz never stored");
    m_view->setModified(true);
    connect(m_view.get(), &GGraphView::sigCurPort, this, [this, pid](int counter) {
        if (counter == 4)
            QSqlQuery(other()).exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
    });

    ModalCloser closer;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!m_view->saveProject());
    QVERIFY(timer.elapsed() < 10000);   // the bound of every wait on the server
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Saving Problem")});
    QVERIFY(m_view->isModified());
    QCOMPARE(cell(other(), rows), before);
}

// Another session (a plain client of the server) holds the project's row:
// the save waits for the lock time-out only, tells that another session
// holds the project and that nothing was saved, and goes through once the
// row is free.
void TestSharedDatabase::projectHeldByAnotherSession()
{
    if (!m_session->installation().database().onServer())
        QSKIP("needs the PostgreSQL server of the test run (ZANDREL_TEST_PGSQL); SQLite has no sessions to wait on");
    const QString version = QStringLiteral("select ProjectVersion from CsProject where Id = %1").arg(m_project);
    const QString before = cell(other(), version);
    QSqlDatabase holder = other();
    QVERIFY(holder.transaction());
    QSqlQuery hold(holder);
    QVERIFY(hold.exec(QStringLiteral("select Id from CsProject where Id = %1 for update").arg(m_project)));
    firstCard(m_view.get())->changed = true;
    m_view->setModified(true);

    ModalCloser closer;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!m_view->saveProject());
    QVERIFY2(timer.elapsed() >= GDBManager::kLockTimeout * 1000 - 500 && timer.elapsed() < 10000,
             qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Saving Problem")});
    QVERIFY2(closer.texts.first().contains(QStringLiteral("Another session of the database holds this project and "
                                                          "did not release it within %1 seconds")
                                                   .arg(GDBManager::kLockTimeout))
                     && closer.texts.first().contains(QLatin1String("nothing was saved")),
             qPrintable(closer.texts.first()));
    QVERIFY(m_view->isModified());
    QVERIFY(holder.rollback());
    QCOMPARE(cell(other(), version), before);

    QVERIFY(m_view->saveProject());
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY(!m_view->isModified());
}

void TestSharedDatabase::deadLinkMidSave_data()
{
    QTest::addColumn<QByteArray>("deadAt");
    QTest::addColumn<bool>("passOn");
    QTest::addColumn<bool>("reconnects");
    QTest::addColumn<QString>("told");
    // The project's row claimed, the link went dead with the next statement:
    // the server's session holds the row until the program, connected
    // again, has the server end it.
    QTest::newRow("dead after the claim") << QByteArray("update CsDevice") << true << true
                                          << QStringLiteral("nothing was saved");
    // The link went dead as the COMMIT was sent, and the program cannot
    // connect again: the server ends the session waiting in the change by
    // itself.
    QTest::newRow("COMMIT on a dead link, no way back") << QByteArray("COMMIT") << false << false
                                                        << QStringLiteral("it is not known whether the project was saved");
}

// A link that goes dead in the middle of a save (its packets lost both
// ways, neither end told): the save is given up within the bound and told,
// and the server's session of the connection given up does not keep the
// project's row from the next save.
void TestSharedDatabase::deadLinkMidSave()
{
    QFETCH(QByteArray, deadAt);
    QFETCH(bool, passOn);
    QFETCH(bool, reconnects);
    QFETCH(QString, told);
    if (!m_session->installation().database().onServer())
        QSKIP("needs the PostgreSQL server of the test run (ZANDREL_TEST_PGSQL); SQLite has no link to lose");
    DelayProxy proxy(QHostAddress(m_session->installation().database().host),
                     quint16(m_session->installation().database().port), 0);
    QVERIFY(proxy.isListening());
    const auto straight = qScopeGuard([] { TestInstallation::reachServerThrough(0); });
    goThrough(proxy);
    const qint64 pid = backendPid();
    QVERIFY(pid > 0);
    const QString before = gGlobal->projectVersion;
    firstCard(m_view.get())->changed = true;
    m_view->setModified(true);

    ModalCloser closer;
    closer.dialogHandler = [](QDialog *) {};   // the saver ends by itself
    bool boxInChange = false;
    closer.beforeAnswer = [&boxInChange](const QString &) { boxInChange |= GGlobal::changeOpen(*gGlobal->query); };
    proxy.blackHoleAt(deadAt, passOn);
    proxy.refuseLinks(!reconnects);
    QElapsedTimer sinceCut;
    sinceCut.start();
    Lateness late(100);   // how late this machine runs meanwhile
    QVERIFY2(saveNewVersion(m_view.get()) < 10000 + late.totalMs(), "the bound of every wait on the server");
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Saving Problem")});
    QVERIFY2(closer.texts.first().contains(QStringLiteral("did not answer within %1 seconds")
                                                   .arg(GDBManager::kAnswerTimeout))
                     && closer.texts.first().contains(told),
             qPrintable(closer.texts.first()));
    QVERIFY(!boxInChange);
    QVERIFY(m_view->isModified());
    // Nothing told the server that the program gave up: its session waits
    // in the change, holding the project's row.
    QCOMPARE(cell(other(), QStringLiteral("select state from pg_stat_activity where pid = %1").arg(pid)),
             QStringLiteral("idle in transaction"));
    QCOMPARE(cell(other(), QStringLiteral("select count(*) from pg_locks where pid = %1 "
                                          "and relation = 'csproject'::regclass").arg(pid)),
             QStringLiteral("1"));

    if (!reconnects) {
        // The server ends the session by itself once it has waited in the
        // change for its limit.
        QTRY_VERIFY_WITH_TIMEOUT(!sessionAlive(pid), (GDBManager::kIdleInChangeTimeout + 3) * 1000);
        proxy.refuseLinks(false);
    }
    // The next save goes through, well within 20 s of the link's end, and
    // waits for no row on the way: a wait for a row ends after the lock
    // time-out in a refusal, which would be told.
    m_view->setModified(true);
    saveNewVersion(m_view.get());
    QVERIFY2(sinceCut.elapsed() < 20000 + late.totalMs(),
             qPrintable(QStringLiteral("%1 ms, the machine %2 ms late").arg(sinceCut.elapsed()).arg(late.totalMs())));
    QVERIFY2(closer.texts.size() == 1, qPrintable(closer.texts.join(QLatin1String(" | "))));
    QVERIFY(!m_view->isModified());
    QVERIFY(gGlobal->projectVersion != before);
    QCOMPARE(cell(other(), QStringLiteral("select ProjectVersion from CsProject where Id = %1").arg(m_project)),
             gGlobal->projectVersion);
    QVERIFY(!sessionAlive(pid));
}

void TestSharedDatabase::saveDuringAHang_data()
{
    QTest::addColumn<bool>("hungBefore");
    QTest::addColumn<bool>("wholeServer");
    QTest::addColumn<bool>("mayEndSessions");
    // The server's process of the connection stops while the program is
    // idle: the save's first statement finds it, the connection is given
    // up and made again, and the save goes through.
    QTest::newRow("hung before the save") << true << false << true;
    // It stops in the middle of a save, with the project's row claimed.
    QTest::newRow("hung after the claim") << false << false << true;
    // The same for a role that the server does not let end sessions.
    QTest::newRow("hung after the claim, role may not end sessions") << false << false << false;
    // Every process of the server hangs: no connection can be made again.
    QTest::newRow("whole server hung") << true << true << true;
}

// A server whose process of the program's connection hangs (stopped): the
// save's whole wait, the connection given up and made again, stays within
// 8 s; a session that the server cannot end while it hangs is named as the
// program's own, not as another user's.
void TestSharedDatabase::saveDuringAHang()
{
    QFETCH(bool, hungBefore);
    QFETCH(bool, wholeServer);
    QFETCH(bool, mayEndSessions);
    if (!m_session->installation().database().onServer())
        QSKIP("needs the PostgreSQL server of the test run (ZANDREL_TEST_PGSQL); SQLite has no server to hang");
    if (wholeServer && qEnvironmentVariable("ZANDREL_TEST_PGSQL_RESTART").isEmpty())
        QSKIP("needs a server of its own to stop (the test pgsql-restart/project/tst_shareddatabase)");
    if (!mayEndSessions) {
        // The program works as a role of its own, which may use the tables
        // but may not end sessions (in this test's database).
        m_role = QStringLiteral("zt_plain_%1").arg(QCoreApplication::applicationPid());
        QSqlQuery admin(other());
        QVERIFY(admin.exec(QStringLiteral("create role %1 login password '%2'")
                                   .arg(m_role, m_session->installation().database().password)));
        QVERIFY(admin.exec(QStringLiteral("grant all on all tables in schema public to %1").arg(m_role)));
        QVERIFY(admin.exec(QStringLiteral("revoke execute on function pg_terminate_backend(integer, bigint) "
                                          "from public")));
        gGlobal->database->setUserName(m_role);
        gGlobal->database->close();
        QVERIFY(GGlobal::reviveConnection(gGlobal->database->driver()));
        QCOMPARE(cell(*gGlobal->database, QStringLiteral("select current_user")), m_role);
    }
    const qint64 pid = backendPid();
    QVERIFY(pid > 0);
    // The server's main process, which makes the processes of new sessions.
    qint64 server = 0;
    if (wholeServer) {
        QFile state(QFileInfo(TestInstallation::serverConnectionFile()).absolutePath() + QStringLiteral("/datadir"));
        QVERIFY(state.open(QIODevice::ReadOnly));
        QFile lock(QString::fromUtf8(state.readAll().trimmed()) + QStringLiteral("/cluster/postmaster.pid"));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        server = lock.readLine().trimmed().toLongLong();
        QVERIFY(server > 0);
    }
    const auto goOn = qScopeGuard([pid, server] {
        ::kill(pid_t(pid), SIGCONT);
        if (server > 0)
            ::kill(pid_t(server), SIGCONT);
    });
    firstCard(m_view.get())->changed = true;
    m_view->setModified(true);
    if (hungBefore) {
        QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
        if (server > 0)
            QCOMPARE(::kill(pid_t(server), SIGSTOP), 0);
    } else {
        connect(m_view.get(), &GGraphView::sigCurPort, this, [pid](int counter) {
            if (counter == 2)
                ::kill(pid_t(pid), SIGSTOP);
        });
    }

    ModalCloser closer;
    closer.dialogHandler = [](QDialog *) {};   // the saver ends by itself
    bool boxInChange = false;
    closer.beforeAnswer = [&boxInChange](const QString &) { boxInChange |= GGlobal::changeOpen(*gGlobal->query); };
    // The 8 s is held against the wall clock plus how late this machine ran
    // meanwhile: a thread that waits in ticks, as the watch does, and this one.
    Lateness late(100);
    const qint64 waited = saveNewVersion(m_view.get());
    late.stop();
    QVERIFY2(waited < 8000 + late.totalMs(),
             qPrintable(QStringLiteral("%1 ms, the machine %2 ms late").arg(waited).arg(late.totalMs())));
    QVERIFY(!boxInChange);
    m_view->disconnect(this);
    if (wholeServer) {
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(closer.texts.first().contains(QStringLiteral("did not answer within %1 seconds")
                                                       .arg(GDBManager::kAnswerTimeout))
                         && closer.texts.first().contains(QLatin1String("nothing was saved")),
                 qPrintable(closer.texts.first()));
        QVERIFY(m_view->isModified());
        // A second save while it still hangs names the same cause, never the
        // driver's words of the connection given up.
        saveNewVersion(m_view.get());
        QCOMPARE(closer.texts.size(), 2);
        QVERIFY2(closer.texts.last().contains(QStringLiteral("did not answer within %1 seconds")
                                                      .arg(GDBManager::kAnswerTimeout))
                         && closer.texts.last().contains(QLatin1String("nothing was saved"))
                         && !closer.texts.last().contains(QLatin1String("closed the connection")),
                 qPrintable(closer.texts.last()));
        QVERIFY(m_view->isModified());
        closer.texts.removeLast();
        // Once it runs again, the next save goes through.
        QCOMPARE(::kill(pid_t(server), SIGCONT), 0);
        QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
        saveNewVersion(m_view.get());
        QCOMPARE(closer.texts.size(), 1);
    }
    if (hungBefore) {
        if (!wholeServer)
            QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1String(" | "))));
        QVERIFY(!m_view->isModified());
        return;
    }
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().contains(QLatin1String("nothing was saved")), qPrintable(closer.texts.first()));

    // While the process hangs, the server cannot end its session, which
    // holds the project's row: the save says whose session that is, and
    // whether the server refused to end it.
    m_view->setModified(true);
    saveNewVersion(m_view.get());
    QVERIFY2(closer.texts.size() == 2, qPrintable(closer.texts.join(QLatin1String(" | "))));
    QVERIFY2(closer.texts.last().contains(QLatin1String("A session of this program given up earlier"))
                     && !closer.texts.last().contains(QLatin1String("Another session")),
             qPrintable(closer.texts.last()));
    QVERIFY2(closer.texts.last().contains(QLatin1String("the server was asked to end it")) == mayEndSessions,
             qPrintable(closer.texts.last()));
    if (!mayEndSessions)
        QVERIFY2(closer.texts.last().contains(QLatin1String("the server refused to end it"))
                         && closer.texts.last().contains(QLatin1String("permission denied for function "
                                                                       "pg_terminate_backend"))
                         && closer.texts.last().contains(QLatin1String("the server's own limit")),
                 qPrintable(closer.texts.last()));
    QVERIFY(m_view->isModified());

    // Once it runs again, the server ends it (asked to, at once; else by its
    // own limit on a session waiting in a change), and the save goes
    // through.
    QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!sessionAlive(pid), (GDBManager::kIdleInChangeTimeout + 15) * 1000);
    saveNewVersion(m_view.get());
    QCOMPARE(closer.texts.size(), 2);
    QVERIFY(!m_view->isModified());
}

void TestSharedDatabase::passwordNeverInLogOrMessage()
{
    const QString secret = QStringLiteral("Secret-%1").arg(QDateTime::currentMSecsSinceEpoch());
    GGlobal *open = gGlobal;
    GGlobal probe;
    m_session->installation().connectionTo(&probe);
    probe.dbPassword = secret;
    probe.dbName += QStringLiteral("_missing");   // a database the server does not have
    gGlobal = &probe;
    ModalCloser closer;
    const bool connected = probe.connectDatabase();
    gGlobal = open;
    delete probe.dbManager;
    QSqlDatabase::removeDatabase(probe.dbName);
    QVERIFY(!connected);
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Error")});
    const QByteArray log = m_session->installation().readFile(QStringLiteral("log/Zandrel.log"));
    QVERIFY(log.contains("Connect to Database failed"));
    QVERIFY(!log.contains(secret.toUtf8()));
    QVERIFY(!closer.texts.join(QString()).contains(secret));
}

QTEST_MAIN(TestSharedDatabase)
#include "tst_shareddatabase.moc"
