// Whether the database answers, asked on a connection of the probe's own off
// the asking thread: a database that answers, a port where nothing listens,
// a port that takes the connection and says nothing (a stopped server), and
// a server that takes the statement and never answers it. Each try ends
// within its bound, and the asking thread runs its event loop throughout.
#include "dbcore_fixture.h"
#include "delayproxy.h"
#include "greachprobe.h"
#include "lateness.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

class TestReachProbe : public QObject
{
    Q_OBJECT

private slots:
    void tries_data();
    void tries();
};

namespace {

enum class Target { Database, NothingListens, SilentPort, StatementUnanswered };

} // namespace

Q_DECLARE_METATYPE(Target)

void TestReachProbe::tries_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("boundMs");
    QTest::newRow("the database") << Target::Database << true << 5000;
    QTest::newRow("nothing listens") << Target::NothingListens << false << 5000;
    // The kernel takes the connection; nothing reads it: the connection
    // time-out ends the try.
    QTest::newRow("silent port") << Target::SilentPort << false << (GDBManager::kConnectTimeout + 3) * 1000;
    // Connected, the statement gets no answer: its socket is shut down.
    QTest::newRow("statement unanswered") << Target::StatementUnanswered << false
                                          << (GDBManager::kAnswerTimeout + 3) * 1000;
}

void TestReachProbe::tries()
{
    QFETCH(Target, target);
    QFETCH(bool, answered);
    QFETCH(int, boundMs);
    DbSession session;
    QVERIFY(session.isOpen());
    const bool onServer = session.installation().database().onServer();
    if (target != Target::Database && !onServer)
        QSKIP("a file database has no server to wait on");

    const QString name = QStringLiteral("probe-target");
    QSqlDatabase db = QSqlDatabase::cloneDatabase(*gGlobal->database, name);
    const auto removeClone = qScopeGuard([&db, &name] {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    });
    QTcpServer silent;
    std::unique_ptr<DelayProxy> proxy;
    switch (target) {
    case Target::Database:
        break;
    case Target::NothingListens: {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        db.setPort(closed.serverPort());
        break;   // closed again here
    }
    case Target::SilentPort:
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        silent.pauseAccepting();
        db.setPort(silent.serverPort());
        break;
    case Target::StatementUnanswered:
        proxy = std::make_unique<DelayProxy>(QHostAddress(db.hostName()), quint16(db.port()), 0);
        QVERIFY(proxy->isListening());
        proxy->silenceAt(QByteArray("select 1"));
        db.setPort(proxy->port());
        break;
    }

    GReachProbe probe;
    QSignalSpy finished(&probe, &GReachProbe::finished);
    // The asking thread's longest time without its event loop.
    // The time it was ready to run but waited for a processor is the
    // machine's and is left out.
    QElapsedTimer since;
    qint64 longestGap = 0;
    qint64 lastWaited = threadWaitedForCpuMs();
    QTimer beat;
    beat.setInterval(20);
    connect(&beat, &QTimer::timeout, this, [&] {
        const qint64 waited = threadWaitedForCpuMs();
        longestGap = qMax(longestGap, since.restart() - (waited - lastWaited));
        lastWaited = waited;
    });
    QElapsedTimer took;
    took.start();
    since.start();
    beat.start();
    Lateness late(20);
    QVERIFY(probe.start(db));
    QVERIFY(probe.busy());
    QVERIFY(!probe.start(db));   // one try at a time
    QVERIFY(finished.wait(boundMs + 10000));
    late.stop();
    QVERIFY2(took.elapsed() < boundMs + late.totalMs(),
             qPrintable(QStringLiteral("%1 ms, the machine %2 ms late").arg(took.elapsed()).arg(late.totalMs())));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), answered);
    QVERIFY(!probe.busy());
    QVERIFY2(longestGap < 500, qPrintable(QString::number(longestGap)));
}

QTEST_MAIN(TestReachProbe)
#include "tst_reachprobe.moc"
