// The real-time communication thread against the simulated RTU over TCP and
// a pseudo-terminal: its passes, polls, commands, the hand-over of every
// result as a posted event, and a stop that is quick also on a silent link.

#include "grealtask.h"

#include "filesizelimit.h"
#include "lateness.h"

#include "simrtu.h"
#include "simserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// One result as the GUI thread received it.
struct Result
{
    // The kind decides which of the other fields mean something: TableValues carries a table and
    // text joined by '@', PointColumn a table, a column and text joined by the character 0x07,
    // EventRows a table and its rows.
    GRealTaskEvent::Kind kind;
    QString text;
    QString argument;
    qint64 value;
    int table;
    int column;
    int button;
    QColor colour;
    QStringList cells;
    QList<QStringList> rows;
};

// Stands in for the monitor window: keeps every result in order.
class Collector : public QObject
{
public:
    // Filled in event() alone, which Qt runs in the thread this object lives in, here the test's
    // own, so the list needs no lock although the results come from another thread. It grows only
    // while posted events are being delivered, in a QTRY wait, in qWait() or in
    // sendPostedEvents().
    QList<Result> results;

    bool event(QEvent *e) override
    {
        // Timers, deferred deletes and the like also arrive here and must go on to QObject. The
        // check is also what allows the static_cast below.
        if (e->type() != GRealTaskEvent::eventType())
            return QObject::event(e);
        const auto *r = static_cast<GRealTaskEvent *>(e);
        // The fields are copied because Qt deletes a posted event once it has been delivered. The
        // order of the initialisers is that of the members of Result.
        results.append({r->kind, r->text, r->argument, r->value, r->table, r->column, r->button, r->colour,
                        r->cells, r->rows});
        return true;
    }

    // The results keep the order of their arrival, so first() and last() of the returned list are
    // the oldest and the newest of that kind. Both need a list that is not empty, so tests wait
    // for or otherwise count on a result before they call them.
    QList<Result> of(GRealTaskEvent::Kind kind) const
    {
        QList<Result> found;
        for (const Result &r : results)
            if (r.kind == kind)
                found << r;
        return found;
    }
    QStringList messages() const
    {
        QStringList lines;
        for (const Result &r : of(GRealTaskEvent::Message))
            lines << r.text;
        return lines;
    }
    // Looks for a part of a line, because the messages carry HTML tags, times and error texts
    // around the words a test cares about.
    bool hasMessage(const QString &part) const
    {
        for (const QString &line : messages())
            if (line.contains(part))
                return true;
        return false;
    }
};

// Times the thread of that name has been woken (context switches), -1 when
// there is no such thread.
qint64 wakeUps(const QByteArray &threadName)
{
    // Linux keeps one directory per thread of the process here, named by the thread's id, with its
    // name in "comm" and its counters in "status".
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        // A thread may end between the listing and the open, so a file that does not open is
        // passed over. The name in "comm" ends in a newline, hence trimmed(); the kernel keeps 15
        // characters of a name, and "GRealTask" has 9.
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != threadName)
            continue;
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        qint64 switches = 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            // Both counters are added: 150 voluntary and 7 nonvoluntary switches give 157. A
            // thread that blocks and is woken again shows up in the first, one pushed off the
            // processor in the second.
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        return switches;
    }
    return -1;
}

// Takes int so that values above 0x7F can stand in the braces without a narrowing error; each is
// then cut to one byte. Zero bytes are kept, which a plain string literal would not guarantee.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

} // namespace

// QtTest makes one object for the whole run and calls init() before and cleanup() after each test
// function, and for each data row again. Plain members therefore carry over from test to test
// unless init() sets them.
class TestRealTask : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QtTest finds the rows of a test by name: the slot with the suffix _data fills the table, and
    // the test of the same name runs once per row.
    void settingsTexts_data();
    void settingsTexts();
    void statusPollAndStop_data();
    void statusPollAndStop();
    void stopOnSilentLink();
    void idleEngineWaits_data();
    void idleEngineWaits();
    void stopBeforeOpening();
    void failedPollKeepsLink();
    void protocolStatus();
    void lanStatus();
    void eventsAndDailyLogs();
    void deviceClockAndEventYear_data();
    void deviceClockAndEventYear();
    void unwritableDailyLog();
    void pointValues();
    void localCommandToggle();
    void refusedCommandIsNotSuccess();
    void simpleCommands_data();
    void simpleCommands();
    void warmResetReconnects();
    void clearDatabase();
    void manualDoCommand();
    void manualDoFailures();
    void requestSetMeanwhileIsKept();
    void accessWordAWhenWordBIsRefused();
    void serialSettingsAsTheLinkTakesThem_data();
    void serialSettingsAsTheLinkTakesThem();
    void dailyLogNumbersGoOn();

private:
    void start(int request, const QString &link = QStringLiteral("tcp"));
    void stop();

    // The server is given a plain pointer to this device, so the device has to be made first and
    // released after it.
    std::unique_ptr<SimRtu> m_rtu;
    std::unique_ptr<SimRtuServer> m_server;
    std::unique_ptr<Collector> m_collector;
    std::unique_ptr<GRealTask> m_task;
    // Tests change this between init() and start(); start() adds the link's address and hands it
    // to the new task.
    GRealTaskSetup m_setup;
    // Shared with the running task through m_setup.commands: the task changes the flags and the
    // tests read them. It has to outlive the task, which cleanup() sees to by releasing the task
    // first.
    GRealCommandState m_commands;
};

void TestRealTask::init()
{
    m_rtu = std::make_unique<SimRtu>();
    m_server = std::make_unique<SimRtuServer>(m_rtu.get());
    m_collector = std::make_unique<Collector>();
    m_setup = GRealTaskSetup();
    // One second between passes, so that a test which needs a second or third pass gets it soon.
    m_setup.refreshInterval = QStringLiteral("1");
    m_setup.fixedSettings = true;
    m_setup.settings.baudrate = QStringLiteral("19200");
    m_setup.settings.parity = QStringLiteral("NONE");
    m_setup.settings.stopbit = QStringLiteral("1");
    m_setup.settings.timeout = QStringLiteral("300");
    m_setup.settings.retryCount = QStringLiteral("1");
    // A short wait keeps the tests with a silent device quick. By the measure given in
    // stopOnSilentLink(), where 5000 makes 25 s of tries, 300 makes 1.5 s.
    m_setup.settings.ethernetTimeout = QStringLiteral("300");
    // The thread offers word B first and falls back to word A, as accessWordAWhenWordBIsRefused()
    // shows; the simulated device accepts B unless a test tells it otherwise.
    m_setup.words.accessWordA = "QK=MWZ";
    m_setup.words.accessWordB = "QWMRYD";
    m_setup.words.clearDatabaseWord = "ERASE-RTU-DB";
    // The flags may still stand as the test before left them; manualDoCommand(), for one, ends
    // with local commands enabled. A flag left up would turn the next LocalCommand request into
    // its opposite.
    m_commands.resetIssued = false;
    m_commands.clearIssued = false;
    m_commands.localCommandsEnabled = false;
    // Set again each time, because the fresh GRealTaskSetup above has dropped the pointer.
    m_setup.commands = &m_commands;
}

void TestRealTask::cleanup()
{
    // The order matters: the task posts to the collector and talks to the server, so it goes
    // before both, and the server goes before the device it points to. This also runs after a test
    // that failed before it came to its own stop().
    m_task.reset();
    m_server.reset();
    m_rtu.reset();
    m_collector.reset();
}

// Any link name but "serial" gives TCP. The address or port name is written into m_setup here, so
// a test that needs comPort can read it only after this call.
void TestRealTask::start(int request, const QString &link)
{
    if (link == QLatin1String("serial")) {
        m_setup.settings.connectionType = QStringLiteral("Serial");
        m_setup.settings.comPort = m_server->openPty();
        QVERIFY(!m_setup.settings.comPort.isEmpty());
    } else {
        m_setup.settings.connectionType = QStringLiteral("TCP");
        m_setup.settings.ipAddress = QStringLiteral("127.0.0.1");
        // The server tells which port it listens on, and the task has to be given that number;
        // nothing here relies on a fixed port being free.
        m_setup.settings.portNo = QString::number(m_server->listenTcp());
    }
    // On a second start() in one test the new task is built first, and the old one is destroyed by
    // the assignment; dailyLogNumbersGoOn() has ended the old thread by then.
    m_task = std::make_unique<GRealTask>(m_collector.get(), m_setup);
    // The request has to stand before the thread runs, so that its first look finds it.
    // stopBeforeOpening() depends on this: a Stop set after start() could come when a connection
    // is already being opened.
    m_task->setRequest(request);
    m_task->start();
}

void TestRealTask::stop()
{
    m_task->setRequest(GRealTask::Stop);
    // wait() blocks this thread without running its event loop, so whatever the task posts on its
    // way out stays queued until the next line delivers it. Without that delivery the last
    // messages would be missing from the results.
    QVERIFY(m_task->wait(5000));
    QCoreApplication::sendPostedEvents();
}

void TestRealTask::settingsTexts_data()
{
    QTest::addColumn<QString>("interval");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("soe");
    QTest::addColumn<bool>("soeOn");
    // The two halves of a row are independent: the interval with its seconds tests one parser, the
    // switch text with its bool the other.
    QTest::newRow("zero") << "0" << 1 << "1" << true;
    QTest::newRow("negative") << "-3" << 1 << "01" << true;
    QTest::newRow("empty") << "" << 1 << "2" << false;
    QTest::newRow("word") << "often" << 1 << "yes" << false;
    QTest::newRow("five") << " 5 " << 5 << "0" << false;
}

void TestRealTask::settingsTexts()
{
    QFETCH(QString, interval);
    QFETCH(int, seconds);
    QFETCH(QString, soe);
    QFETCH(bool, soeOn);
    // Below one second, or with no number at all, the result is 1: "0", "-3", "" and "often" all
    // give it. Spaces around a number do no harm, so " 5 " gives 5.
    QCOMPARE(GRealTask::parseRefreshInterval(interval), seconds);
    // "1" and "01" switch on, while "0", "2" and "yes" do not: being nonzero or a word of consent
    // is not enough.
    QCOMPARE(GRealTask::parseSwitch(soe), soeOn);
}

void TestRealTask::statusPollAndStop_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("tcp") << QStringLiteral("tcp");
    QTest::newRow("serial") << QStringLiteral("serial");
}

void TestRealTask::statusPollAndStop()
{
    QFETCH(QString, link);
    start(GRealTask::Status, link);
    QTRY_VERIFY_WITH_TIMEOUT(!m_collector->of(GRealTaskEvent::TableValues).isEmpty(), 10000);
    const Result status = m_collector->of(GRealTaskEvent::TableValues).first();
    QCOMPARE(status.table, int(GRealTaskEvent::StatusTable));
    const QStringList values = status.text.split(QLatin1Char('@'));
    // The count is checked before at(80) is used; a field that is lost or doubled would shift all
    // the values after it in the table.
    QCOMPARE(values.size(), 85);
    QCOMPARE(values.first(), QStringLiteral("SIM RTU CPU"));
    QCOMPARE(values.at(80), QStringLiteral("SIMCPU"));
    // The digit tells which access word was taken: 2 for word B, the first one tried, and 1 for
    // word A.
    QVERIFY(m_collector->hasMessage(QStringLiteral("Connection Establishment2: OK")));
    QCOMPARE(m_collector->of(GRealTaskEvent::Online).last().value, 1);

    // Clears away the connection's own results. A pass still under way may add some before the
    // stop takes hold, so the checks below count from the end of the list and not from its start.
    m_collector->results.clear();
    QElapsedTimer timer;
    // Measures how late the machine itself runs while the stop is timed. That lateness is added to
    // the bound, so a loaded machine does not look like a slow stop.
    Lateness late(20);
    timer.start();
    stop();
    late.stop();
    QVERIFY2(timer.elapsed() < 2000 + late.totalMs(),
             qPrintable(QStringLiteral("%1 ms, the machine %2 ms late").arg(timer.elapsed()).arg(late.totalMs())));
    // Waited for and not just compared, because the simulator may take in and count the last
    // command after the task's thread has already ended.
    QTRY_COMPARE_WITH_TIMEOUT(m_rtu->received(45), 1, 30000);
    const QList<Result> &r = m_collector->results;
    // Guards the index n - 4 below. The end of a stop is a fixed sequence: the disconnect line,
    // the line for the closed link, device time 0, then online 0.
    QVERIFY(r.size() >= 4);
    const int n = r.size();
    QCOMPARE(r[n - 4].text, QStringLiteral("Disconnected from device"));
    QCOMPARE(r[n - 3].text, link == QLatin1String("tcp") ? QStringLiteral("Connection successfully closed.")
                                                         : QStringLiteral("Port successfully closed."));
    QCOMPARE(r[n - 2].kind, GRealTaskEvent::DeviceTime);
    QCOMPARE(r[n - 2].value, 0);
    QCOMPARE(r[n - 1].kind, GRealTaskEvent::Online);
    QCOMPARE(r[n - 1].value, 0);
    // No flush follows the stop: its lines wait for the next start.
    QCOMPARE(r.last().kind == GRealTaskEvent::Flush, false);
}

void TestRealTask::stopOnSilentLink()
{
    m_setup.settings.ethernetTimeout = QStringLiteral("5000");   // 25 s of reply tries
    // The count -1 leaves the fault in force for the whole test, where 1 would spend it on a
    // single command. Command 17 is the read of the clock.
    m_rtu->setFault(17, SimRtu::Silence, -1);
    start(GRealTask::Idle);
    // Once the command has reached the device, the thread is waiting for a reply that will not
    // come, and that is the wait the stop has to break.
    QTRY_VERIFY_WITH_TIMEOUT(m_rtu->received(17) >= 1, 10000);
    QElapsedTimer timer;
    Lateness late(20);
    timer.start();
    stop();
    late.stop();
    // 1.5 s is far below the 25 s the tries would take, so this bound holds only if the stop cuts
    // the wait short.
    QVERIFY2(timer.elapsed() < 1500 + late.totalMs(),
             qPrintable(QStringLiteral("%1 ms, the machine %2 ms late").arg(timer.elapsed()).arg(late.totalMs())));
    // A read broken off by the stop is no failure of the link and must not be reported to the user
    // as one.
    QVERIFY(!m_collector->hasMessage(QStringLiteral("Error in connection time")));
}

// A monitor that only keeps its link up blocks on the link and on its timer
// between passes instead of waking every few milliseconds to look for a stop,
// and the stop still ends it at once.
void TestRealTask::idleEngineWaits_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("tcp") << QStringLiteral("tcp");
    QTest::newRow("serial") << QStringLiteral("serial");
}

void TestRealTask::idleEngineWaits()
{
    QFETCH(QString, link);
    start(GRealTask::Idle, link);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->hasMessage(QStringLiteral("Connection Establishment")), 10000);
    // Qt names a thread after its class if it has no object name, so the task is found under
    // "GRealTask". The check for -1 below makes sure that it was found.
    const qint64 before = wakeUps("GRealTask");
    QVERIFY(before >= 0);
    QElapsedTimer idle;
    idle.start();
    // Unlike a plain sleep, qWait() keeps this thread's event loop running, so results go on being
    // delivered while the task idles.
    QTest::qWait(3000);
    // The rate is taken over the time that really passed, which may be more than 3000 ms. 45
    // switches in 3000 ms give 15 per second and pass; a thread that looked for a stop each 5 ms
    // would come to about 200.
    const double perSecond = double(wakeUps("GRealTask") - before) * 1000.0 / double(idle.elapsed());
    QVERIFY2(perSecond < 20, qPrintable(QString::number(perSecond)));
    QElapsedTimer timer;
    Lateness late(20);
    timer.start();
    stop();
    late.stop();
    QVERIFY2(timer.elapsed() < 1500 + late.totalMs(),
             qPrintable(QStringLiteral("%1 ms, the machine %2 ms late").arg(timer.elapsed()).arg(late.totalMs())));
    QVERIFY(m_collector->hasMessage(QStringLiteral("Disconnected from device")));
}

void TestRealTask::stopBeforeOpening()
{
    start(GRealTask::Stop);
    // Waits directly and does not call stop(), which would set Stop again and hide a task that had
    // missed the one set before it started.
    QVERIFY(m_task->wait(2000));
    QCoreApplication::sendPostedEvents();
    // Not even the device time 0 and online 0 of an ordinary stop are posted, as there was no link
    // to take down.
    QVERIFY(m_collector->results.isEmpty());
    QCOMPARE(m_server->tcpConnectionsAccepted(), 0);
}

void TestRealTask::failedPollKeepsLink()
{
    m_rtu->setFault(17, SimRtu::Refuse, 1);
    start(GRealTask::TimeOnly);
    // The second clock read shows that the thread went on after the refusal. Its result is waited
    // for separately, since the device counts the command before the answer has become a posted
    // event.
    QTRY_VERIFY_WITH_TIMEOUT(m_rtu->received(17) >= 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_collector->of(GRealTaskEvent::DeviceTime).isEmpty(), 30000);
    stop();
    // The refused clock read failed without a field read; the next pass on
    // the same link succeeded.
    QVERIFY(m_collector->hasMessage(QStringLiteral("Error in connection time!  Error=E00: No error. (command refused by the RTU)")));
    // One connection and one command 44, the establishment, for both passes: a refused command
    // leaves the link as it is, neither reopened nor established anew.
    QCOMPARE(m_server->tcpConnectionsAccepted(), 1);
    QCOMPARE(m_rtu->received(44), 1);
    const qint64 seconds = m_collector->of(GRealTaskEvent::DeviceTime).first().value;
    QVERIFY(qAbs(seconds - QDateTime::currentSecsSinceEpoch()) < 5);
}

void TestRealTask::protocolStatus()
{
    start(GRealTask::ProtocolStatusPoll);
    QTRY_VERIFY_WITH_TIMEOUT(!m_collector->of(GRealTaskEvent::ProtocolStatus).isEmpty(), 10000);
    // The cells come as one flat list, four to a row. 4 * 3 is therefore the first cell of row 3,
    // and 4 * 9 + 1 = 37 the second cell of row 9, rows counted from 0.
    const QStringList cells = m_collector->of(GRealTaskEvent::ProtocolStatus).first().cells;
    QCOMPARE(cells.at(0), QStringLiteral(": 3"));
    QCOMPARE(cells.at(4 * 3), QStringLiteral(": DIR=1, PRM=1, FCB=0, FCV=0, Fnc=4"));
    QCOMPARE(cells.at(4 * 9 + 1), QStringLiteral(": Response Data [129]"));
    QCOMPARE(cells.at(2), QStringLiteral("No Request......"));
    // A reply too short for the traffic records fails the pass.
    m_rtu->setFault(19, SimRtu::ShortReply, -1);
    m_rtu->setStatusText("x");
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->hasMessage(QStringLiteral("Error in connection status!!  Error=E")), 10000);
    stop();
}

void TestRealTask::lanStatus()
{
    start(GRealTask::LanStatus);
    QTRY_VERIFY_WITH_TIMEOUT(!m_collector->of(GRealTaskEvent::TableValues).isEmpty(), 10000);
    QStringList values = m_collector->of(GRealTaskEvent::TableValues).first().text.split(QLatin1Char('@'));
    QCOMPARE(values.size(), 76);
    QCOMPARE(values.at(0), QStringLiteral("192.168.1.100"));
    QCOMPARE(values.at(8), QStringLiteral("[Connection Established]"));
    // A block of zeros still has its full length, so it is decoded and not refused: each of the 76
    // fields becomes "none", and a message tells the user about it.
    m_rtu->setLanBlock(QByteArray(174, 0));
    // With the first poll gone from the list, the wait below needs a later one to end.
    m_collector->results.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!m_collector->of(GRealTaskEvent::TableValues).isEmpty(), 10000);
    stop();
    values = m_collector->of(GRealTaskEvent::TableValues).first().text.split(QLatin1Char('@'));
    QCOMPARE(values, QStringList(QList<QString>(76, QStringLiteral("none"))));
    QVERIFY(m_collector->hasMessage(QStringLiteral("Get LAN Status from device returned none or invalid data")));
}

void TestRealTask::eventsAndDailyLogs()
{
    QTemporaryDir dir;
    // The log folder lies one level down, so that a file written above it would land in
    // dir.path(), where the last check of this test looks for files.
    QDir(dir.path()).mkdir(QStringLiteral("log"));
    m_setup.logFolder = dir.filePath(QStringLiteral("log"));
    m_setup.saveSoeLog = QStringLiteral("01");
    m_setup.saveSystemLog = QStringLiteral("1");
    // A name that leaves its folder, and one too long for a file name.
    m_setup.projectName = QStringLiteral("../../Station/A ") + QString::fromUtf8("پست").repeated(45);
    // Two names for three channels: the second record below is of channel 3 and has to come out
    // with an empty name, not with a read past the list.
    m_setup.diChannelNames = QStringList{QStringLiteral("CB1"), QStringLiteral("CB2")};
    m_setup.eventTexts = {{12, QStringLiteral("Power up")}};
    // The first four bytes are month, day, hour and minute, one decimal digit per half byte: 12/31
    // 23:59. In the fifth the high bit means "Open" and the rest is the channel counted from 0, so
    // 0x80 is channel 1 opening and 0x02 channel 3 closing.
    m_rtu->addSoeRecord(bytes({0x12, 0x31, 0x23, 0x59, 0x80, 0, 0, 0}));
    m_rtu->addSoeRecord(bytes({0x72, 0x50, 0x43, 0x67, 0x02, 0, 0, 0}));   // no such date: shown as sent
    m_rtu->addSoeRecord(bytes({0x12, 0x31, 0x23, 0x59, 0x01, 0, 0, 0}));
    m_rtu->addSystemEvent(bytes({0x26, 0x20, 0x03, 0x15, 0x08, 0x30, 0x05, 12}));
    // The year stands low part first: 0x66, 0x20 is 2066. A half byte above 9 still counts as
    // tens, so the hour 0xE3 is 14 * 10 + 3 = 143. The last byte is the event's code, here 13,
    // which has no text in eventTexts.
    m_rtu->addSystemEvent(bytes({0x66, 0x20, 0x72, 0x50, 0xE3, 0x67, 0x48, 13}));
    m_rtu->addSystemEvent(bytes({0x26, 0x20, 0x03, 0x15, 0x08, 0x30, 0x06, 200}));
    start(GRealTask::SoeEvents);
    QTRY_VERIFY_WITH_TIMEOUT(!m_collector->of(GRealTaskEvent::EventRows).isEmpty(), 10000);
    // The request is changed while the thread runs; the next pass takes it up on the same link,
    // without a new start.
    m_task->setRequest(GRealTask::SystemEvents);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::EventRows).size() == 2, 10000);
    stop();

    const QList<Result> rows = m_collector->of(GRealTaskEvent::EventRows);
    // SOE records carry no year, so the one shown comes from the device's clock, which the
    // simulator keeps at the present unless a test sets it.
    const QString year = QString::number(QDateTime::currentDateTimeUtc().date().year());
    QCOMPARE(rows[0].table, int(GRealTaskEvent::SoeTable));
    QCOMPARE(rows[0].rows.size(), 3);
    QCOMPARE(rows[0].rows[0], QStringList({"1", year + "/12/31", "23:59:00.000", "1", "Open", "CB1"}));
    QCOMPARE(rows[0].rows[1], QStringList({"2", year + "/72/50", "43:67:00.000", "3", "Close", ""}));
    // mid(3) leaves out number, date and time, so what remains is channel, state and name.
    QCOMPARE(rows[0].rows[2].mid(3), QStringList({"2", "Close", "CB2"}));
    QCOMPARE(rows[1].table, int(GRealTaskEvent::SystemEventTable));
    QCOMPARE(rows[1].rows.size(), 3);
    QCOMPARE(rows[1].rows[1], QStringList({"2", "2066/72/50", "143:67:48", "E-13", "Error Code: 13"}));
    QCOMPARE(rows[1].rows[2].mid(3), QStringList({"E-200", "Error Code: 200"}));
    QVERIFY(m_collector->hasMessage(
            QStringLiteral("1 SOE record(s) came with a date or time that cannot be real; they are shown as the RTU sent them.")));
    QVERIFY(m_collector->hasMessage(QStringLiteral("1 system event record(s) came with a date or time that cannot be real")));

    // The logs stay in the log folder whatever the project is called, under
    // names the file system takes.
    const QStringList logs = QDir(m_setup.logFolder).entryList(QDir::Files);
    // One file for each kind of event. The long project name with its slashes may neither stop a
    // log from being written nor scatter it over folders.
    QCOMPARE(logs.size(), 2);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QFile soe(GRealTask::dailyLogPath(m_setup.logFolder, QStringLiteral("SOE"), m_setup.projectName,
                                      QDate::currentDate()));
    QVERIFY(QFileInfo(soe).fileName().startsWith(today + QStringLiteral("[SOE] ")));
    QCOMPARE(QFileInfo(soe).absolutePath(), QDir(m_setup.logFolder).absolutePath());
    QVERIFY(soe.open(QIODevice::ReadOnly));
    const QByteArray soeText = soe.readAll();
    QVERIFY(soeText.startsWith("1\t"));
    // Cells are parted by tabs and lines end in CR LF. The missing name of channel 3 is kept as an
    // empty last cell, hence the tab right before the line end.
    QVERIFY(soeText.contains("\t1\tOpen\tCB1\r\n2\t" + year.toLatin1() + "/72/50\t43:67:00.000\t3\tClose\t\r\n3\t"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

// Whatever clock the RTU keeps is shown, and its year dates the SOE
// records; a clock that the 32-bit seconds cannot hold, or none read, gives
// no year rather than 1970. The record of 4095 ms is an event like any
// other: shown, logged and counted as one whose time cannot be real.
void TestRealTask::deviceClockAndEventYear_data()
{
    QTest::addColumn<qint64>("clockMs");
    QTest::addColumn<bool>("clockRefused");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("year");
    // 400 days are more than any year has, so the device's year surely differs from the PC's, and
    // a year taken from the wrong clock would show.
    const QDateTime ahead = QDateTime::currentDateTimeUtc().addDays(400);
    QTest::newRow("400 days ahead of the PC") << ahead.toMSecsSinceEpoch() << false << true
                                              << QString::number(ahead.date().year());
    QTest::newRow("2099") << QDateTime(QDate(2099, 10, 18), QTime(14, 50, 8), Qt::UTC).toMSecsSinceEpoch() << false
                          << true << "2099";
    // 30 s before the last second that 32 bits hold, 4294967295 - 30 = 4294967265, so that the
    // clock can run on during the test without passing the limit.
    QTest::newRow("last of the 32-bit seconds") << qint64(0xFFFFFFFFLL) * 1000 - 30000 << false << true << "2106";
    QTest::newRow("past the 32-bit seconds") << qint64(0x100000000LL) * 1000 << false << false << "????";
    QTest::newRow("clock not read") << QDateTime::currentMSecsSinceEpoch() << true << false << "????";
}

void TestRealTask::deviceClockAndEventYear()
{
    QFETCH(qint64, clockMs);
    QFETCH(bool, clockRefused);
    QFETCH(bool, shown);
    QFETCH(QString, year);
    QTemporaryDir dir;
    m_setup.logFolder = dir.path();
    m_setup.saveSoeLog = QStringLiteral("1");
    m_setup.projectName = QStringLiteral("Bay");
    m_setup.diChannelNames = QStringList{"a", "b", "c", "d", "e", "Breaker 6"};
    m_rtu->setClockMs(clockMs);
    if (clockRefused)
        m_rtu->setFault(17, SimRtu::Refuse, -1);
    // The last three bytes are 05 9F FF. Read by half bytes, 0 5 9 gives 59 seconds, and FFF gives
    // 4095 ms, the most that twelve bits hold. In the next record 00 83 E7 gives 08 seconds and
    // 0x3E7 = 999 ms.
    m_rtu->addSoeRecord(bytes({0x12, 0x31, 0x23, 0x59, 0x85, 0x05, 0x9F, 0xFF}));   // 23:59:59.4095
    m_rtu->addSoeRecord(bytes({0x10, 0x18, 0x14, 0x50, 0x82, 0x00, 0x83, 0xE7}));   // 14:50:08.999
    start(GRealTask::SoeEvents);
    QTRY_VERIFY_WITH_TIMEOUT(!m_collector->of(GRealTaskEvent::EventRows).isEmpty(), 10000);
    // Three clock reads mean several passes. Without them the checks below could not tell a notice
    // given once from one repeated in each pass, nor show that the records are not delivered
    // again.
    QTRY_VERIFY_WITH_TIMEOUT(m_rtu->received(17) >= 3, 10000);
    stop();

    const QList<Result> rows = m_collector->of(GRealTaskEvent::EventRows);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].rows, QList<QStringList>({{"1", year + "/12/31", "23:59:59.4095", "6", "Open", "Breaker 6"},
                                               {"2", year + "/10/18", "14:50:08.999", "3", "Open", "c"}}));
    QFile log(GRealTask::dailyLogPath(dir.path(), QStringLiteral("SOE"), m_setup.projectName, QDate::currentDate()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The whole file is compared, so the log has to hold the same cells as the rows shown, with
    // nothing before, between or after them.
    QCOMPARE(log.readAll(), QString("1\t" + year + "/12/31\t23:59:59.4095\t6\tOpen\tBreaker 6\r\n"
                                    "2\t" + year + "/10/18\t14:50:08.999\t3\tOpen\tc\r\n").toUtf8());
    QCOMPARE(m_collector->messages().filter(QStringLiteral("cannot be real")),
             QStringList("<font color=red>1 SOE record(s) came with a date or time that cannot be real; "
                         "they are shown as the RTU sent them.</font>"));

    // Every pass shows the clock; only the stop's 1970 follows.
    QList<qint64> times;
    for (const Result &time : m_collector->of(GRealTaskEvent::DeviceTime))
        times << time.value;
    // takeLast() checks the stop's closing 0 and removes it as well, so that the list left holds
    // just what the passes have shown.
    QCOMPARE(times.takeLast(), 0);
    // A clock that was refused or is too large leads to no device time at all, not to a wrong one.
    QCOMPARE(times.isEmpty(), !shown);
    for (qint64 seconds : times)
        QVERIFY(qAbs(seconds - clockMs / 1000) < 10);
    // A clock past the seconds is told once, not in every pass.
    QCOMPARE(m_collector->messages().filter(QStringLiteral("past its 32-bit seconds")).size(),
             clockMs / 1000 > 0xFFFFFFFFLL ? 1 : 0);
    QCOMPARE(m_collector->of(GRealTaskEvent::Online).first().value, clockRefused ? 0 : 1);
}

// A daily log that cannot take a batch keeps no part of it; the window is
// told once, and the rows are shown all the same.
void TestRealTask::unwritableDailyLog()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("log"));
    m_setup.logFolder = dir.filePath(QStringLiteral("log"));
    m_setup.saveSoeLog = QStringLiteral("1");
    m_setup.projectName = QStringLiteral("Bay");
    const QString path = GRealTask::dailyLogPath(m_setup.logFolder, QStringLiteral("SOE"), m_setup.projectName,
                                                 QDate::currentDate());
    const QByteArray earlier("1\t2026/01/01\t00:00:00.000\t1\tOpen\t\r\n");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(earlier);
    file.close();
    m_rtu->addSoeRecord(bytes({0x12, 0x31, 0x23, 0x59, 0x80, 0, 0, 0}));
    {
        // The line already in the file is 35 bytes long, so the limit is 40. The first five bytes
        // of a new line would fit and the rest would not, which is the case that could leave a
        // torn line behind.
        FileSizeLimit limit(earlier.size() + 5);
        QVERIFY(limit.isSet());
        start(GRealTask::SoeEvents);
        QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::EventRows).size() == 1, 10000);
        // A second batch fails as the first did. It has to be shown like the first, but must not
        // bring a second LogFailure.
        m_rtu->addSoeRecord(bytes({0x12, 0x31, 0x23, 0x59, 0x01, 0, 0, 0}));
        QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::EventRows).size() == 2, 10000);
        // Stopped inside the block, so that the thread does no writing once the limit is gone and
        // the file is read back unchanged by a later pass.
        stop();
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    const QList<Result> told = m_collector->of(GRealTaskEvent::LogFailure);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].table, int(GRealTaskEvent::SoeTable));
    QCOMPARE(told[0].text, path);
    // The reason is the system's own text for a file that has hit its size limit; it shows that
    // this limit, and not a wrong path, made the write fail.
    QVERIFY2(told[0].argument.contains(QStringLiteral("too large")), qPrintable(told[0].argument));
}

void TestRealTask::pointValues()
{
    // AI 0: kind 2, value 1000; AI 2: error. DI 1 set. ACC 0: count 7.
    QByteArray ai(24, 0);
    ai[0] = 1;
    ai[4] = 2;
    // Low byte first: E8 03 is 0x03E8 = 1000.
    ai.replace(5, 2, bytes({0xE8, 0x03}));
    m_rtu->setMemory(GRealDecode::kAiArea, ai);
    // An AI takes 24 bytes, so AI 2 starts at 2 * 24 = 48. FF FF at its start marks the error,
    // shown as "E" in the raw column and "-" in the scaled one.
    m_rtu->setMemory(GRealDecode::kAiArea + 48, bytes({0xFF, 0xFF}));
    m_rtu->setMemory(GRealDecode::kDiArea + 4, bytes({0x80, 0, 0x10, 0}));
    QByteArray acc(12, 0);
    acc[0] = 1;
    acc[8] = 7;
    m_rtu->setMemory(GRealDecode::kAccArea, acc);
    // Each row names its point, then factor and offset: 1000 * 0.5 + 1 = 501 for AI 0, and 7 * 2 +
    // 0 = 14 for the counter. AI 1 is not in the table, so the second value shown belongs to AI 2.
    m_setup.aiRows = {{0, 0.5, 1}, {2, 1, 0}};
    m_setup.diRows = {{0}, {1}};
    m_setup.accRows = {{0, 2, 0}};
    start(GRealTask::AiValues);
    // AI gives two columns, raw and scaled, DI one and ACC two, so the waits count up 2, 3, 5, and
    // the indexes below follow the same order.
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::PointColumn).size() >= 2, 10000);
    m_task->setRequest(GRealTask::DiValues);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::PointColumn).size() >= 3, 10000);
    m_task->setRequest(GRealTask::AccValues);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::PointColumn).size() >= 5, 10000);
    stop();
    const QList<Result> columns = m_collector->of(GRealTaskEvent::PointColumn);
    const QChar sep(0x07);
    QCOMPARE(columns[0].column, 3);
    QCOMPARE(columns[0].text, QStringList({"1000", "E"}).join(sep));
    QCOMPARE(columns[1].text, QStringList({"501", "-"}).join(sep));
    QCOMPARE(columns[2].table, int(GRealTaskEvent::DiTable));
    QCOMPARE(columns[2].text, QStringList({"B", "A"}).join(sep));
    QCOMPARE(columns[3].table, int(GRealTaskEvent::AccTable));
    QCOMPARE(columns[3].text, QStringLiteral("7"));
    QCOMPARE(columns[4].text, QStringLiteral("14"));
}

void TestRealTask::localCommandToggle()
{
    // One request serves both ways: the flag in m_commands decides whether the task sends 80 to
    // enable or 81 to disable, and it is turned over once the device has accepted.
    start(GRealTask::LocalCommand);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::CommandEnd).size() == 1, 10000);
    QVERIFY(m_rtu->localCommandsEnabled());
    QVERIFY(m_commands.localCommandsEnabled);
    // The task itself puts the request back to Idle. If it stayed, the next pass would switch
    // local commands off again.
    QTRY_COMPARE_WITH_TIMEOUT(m_task->request(), int(GRealTask::Idle), 30000);
    const Result look = m_collector->of(GRealTaskEvent::ButtonLook).first();
    QCOMPARE(look.colour, QColor(0, 255, 0));
    QCOMPARE(look.value, 1);
    m_task->setRequest(GRealTask::LocalCommand);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::CommandEnd).size() == 2, 10000);
    stop();
    QVERIFY(!m_rtu->localCommandsEnabled());
    QVERIFY(!m_commands.localCommandsEnabled);
    QCOMPARE(m_collector->of(GRealTaskEvent::ButtonLook).last().colour, QColor(255, 0, 0));
    QCOMPARE(m_rtu->received(80), 1);
    QCOMPARE(m_rtu->received(81), 1);
}

void TestRealTask::refusedCommandIsNotSuccess()
{
    m_rtu->setFault(80, SimRtu::Refuse, 1);
    start(GRealTask::LocalCommand);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->hasMessage(QStringLiteral("Error Enable Local Command!")), 10000);
    QVERIFY(m_collector->of(GRealTaskEvent::CommandEnd).isEmpty());
    QVERIFY(!m_commands.localCommandsEnabled);
    // A refused command leaves its request standing, and that is what makes the next pass send it
    // again. These checks have the second or so until that pass to look at the state in between.
    QCOMPARE(m_task->request(), int(GRealTask::LocalCommand));
    QVERIFY(m_collector->hasMessage(QStringLiteral("refused by the RTU")));
    QCOMPARE(m_collector->of(GRealTaskEvent::CommandLabel).first().text,
             QStringLiteral("Enable Local Command return error, retrying ..."));
    // The command is sent again in the next pass, and now it is accepted.
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::CommandEnd).size() == 1, 10000);
    stop();
    QVERIFY(m_commands.localCommandsEnabled);
}

void TestRealTask::simpleCommands_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("success");
    QTest::addColumn<QString>("failure");
    // The texts are matched letter by letter against the program's messages, so a change of
    // wording there has to be made here too. The text for the time ends where the time itself
    // follows.
    QTest::newRow("sync") << int(GRealTask::SyncTime) << 16 << "RTU Time Syncronization to \" " << "Error in sync of time!";
    QTest::newRow("ack") << int(GRealTask::AckAlarms) << 20 << "Acknowledges of RTU Alarms succseefull."
                         << "Error in acknowledge alarms!";
    QTest::newRow("ack lan") << int(GRealTask::AckLanAlarms) << 79 << "Acknowledges of RTU LAN ports Alarms succseefull."
                             << "Error in acknowledge lan alarms!";
}

void TestRealTask::simpleCommands()
{
    QFETCH(int, request);
    QFETCH(int, command);
    QFETCH(QString, success);
    QFETCH(QString, failure);
    // The first sending gets no answer and the second does. Two commands at the device, with the
    // failure message as well as the success, show that the request survived the timeout.
    m_rtu->setFault(quint8(command), SimRtu::Silence, 1);
    start(request);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::CommandEnd).size() == 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(m_task->request(), int(GRealTask::Idle), 30000);
    stop();
    QCOMPARE(m_rtu->received(quint8(command)), 2);
    QVERIFY(m_collector->hasMessage(failure + QStringLiteral("  Error=E04: Port timeout.")));
    QVERIFY(m_collector->hasMessage(success));
    // The failure set the online state 0, the success 1, then the command end.
    if (command == 16)
        QVERIFY(qAbs(m_rtu->lastClockSet().secsTo(QDateTime::currentDateTime())) < 10);
}

void TestRealTask::warmResetReconnects()
{
    start(GRealTask::ResetRtu);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::CommandEnd).size() == 1, 15000);
    stop();
    QCOMPARE(m_rtu->resets(), 1);
    // The first connection carries the reset, the second is opened after it; the command counts as
    // ended only on the new link.
    QCOMPARE(m_server->tcpConnectionsAccepted(), 2);
    const QStringList lines = m_collector->messages();
    const int issued = lines.indexOf(QStringLiteral("<font color=green><b>Reset RTU Command Issued. reseting...</b></font>"));
    QVERIFY(issued >= 0);
    // The close has to follow directly on the issued line: the old link is given up at once and
    // not used until it times out.
    QCOMPARE(lines.at(issued + 1), QStringLiteral("Port successfully closed."));
    // indexOf() gives -1 for a missing line, which is never above issued, so this checks both that
    // the line is there and that it comes later.
    QVERIFY(lines.indexOf(QStringLiteral("<font color=green><b>Reset RTU Command succseefull.</b></font>")) > issued);
    const QList<Result> looks = m_collector->of(GRealTaskEvent::ButtonLook);
    QCOMPARE(looks.first().colour, QColor(255, 0, 0));
    QCOMPARE(looks.last().colour, QColor(236, 233, 16));
    QVERIFY(!m_commands.resetIssued);
}

void TestRealTask::clearDatabase()
{
    m_rtu->setFault(36, SimRtu::Refuse, 1);
    start(GRealTask::ClearDatabase);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::CommandEnd).size() == 1, 20000);
    stop();
    // The refusal of command 36 breaks off the first attempt, and the request is tried again.
    // Command 27 is counted twice by the end, yet the database may be cleared just once.
    QCOMPARE(m_rtu->databaseClears(), 1);
    QCOMPARE(m_rtu->received(27), 2);
    const QStringList lines = m_collector->messages();
    QVERIFY(lines.contains(QStringLiteral("<font color=red>Could not set to EEPROM mode for Clear Database of RTU!  Error=E00: No error. (command refused by the RTU)</font>")));
    QVERIFY(lines.contains(QStringLiteral("<font color=green><b>Clear Database of RTU issued succseefull.</b></font>")));
    QVERIFY(!m_commands.clearIssued);
}

void TestRealTask::manualDoCommand()
{
    // With the flag already up the request disables, so the device refuses the manual command that
    // follows. This has to be set before start(), as the thread reads the flag when it takes the
    // request.
    m_commands.localCommandsEnabled = true;
    start(GRealTask::LocalCommand);   // disables, then the refusal case
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::CommandEnd).size() == 1, 10000);
    GRealTask::LocalCommandParams params;
    params.index = 3;
    params.channelName = QStringLiteral("Feeder 3");
    params.commandCode = 2;
    params.onTime = 500;
    params.offTime = 1500;
    // Waited for by its own result, DoResult; CommandEnd counts the switching requests, 1 after
    // disabling and 2 after enabling.
    m_task->issueLocalCommand(params);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::DoResult).size() == 1, 10000);
    const Result refused = m_collector->of(GRealTaskEvent::DoResult).first();
    QVERIFY(refused.text.contains(QStringLiteral("Bad Response")));
    QCOMPARE(refused.value, 1);
    QVERIFY(m_collector->hasMessage(QStringLiteral("Local Command Returned Bad Response:</font> <font color=darkRed>RTUAddress= 5, Index= 3, Command= 2, Channel Name= Feeder 3.")));

    m_task->setRequest(GRealTask::LocalCommand);   // enables
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::CommandEnd).size() == 2, 10000);
    m_task->issueLocalCommand(params);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::DoResult).size() == 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_task->request(), int(GRealTask::Idle), 30000);
    stop();
    QVERIFY(m_collector->of(GRealTaskEvent::DoResult).last().text.contains(QStringLiteral("Succesfull")));
    // The simulator records the accepted command alone; the refused one, sent with the same
    // parameters, must not have operated anything.
    QCOMPARE(m_rtu->doCommands().size(), 1);
    QCOMPARE(m_rtu->doCommands().first(), GRealDecode::operatePayload(5, 3, 2, 500, 1500));
}

void TestRealTask::manualDoFailures()
{
    m_rtu->setFault(23, SimRtu::Silence, 1);
    start(GRealTask::Idle);
    // Waits until the link is up and in use, so that the timeout below belongs to command 23 and
    // not to the connection.
    QTRY_VERIFY_WITH_TIMEOUT(m_rtu->received(17) >= 1, 10000);
    m_task->issueLocalCommand(GRealTask::LocalCommandParams());
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->hasMessage(QStringLiteral("Error1=E04: Port timeout.")), 10000);
    // Unlike the switching requests, a manual command that fails is dropped and not repeated in
    // the next pass: an output must not operate later on, when nobody expects it.
    QTRY_COMPARE_WITH_TIMEOUT(m_task->request(), int(GRealTask::Idle), 30000);
    stop();
    QVERIFY(m_collector->of(GRealTaskEvent::DoResult).isEmpty());
    // Command 23 comes first, and 82 must not follow when it has had no answer.
    QCOMPARE(m_rtu->received(82), 0);
}

void TestRealTask::requestSetMeanwhileIsKept()
{
    // The acknowledgement is answered late; the tab changes meanwhile.
    m_rtu->setLateDelay(600);
    m_rtu->setFault(20, SimRtu::LateReply, 1);
    start(GRealTask::AckAlarms);
    QTRY_VERIFY_WITH_TIMEOUT(m_rtu->received(20) == 1, 10000);
    m_task->setRequest(GRealTask::LanStatus);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->of(GRealTaskEvent::CommandEnd).size() == 1, 10000);
    // The end of a command may put the request to Idle only if it is still that command's own.
    // Done blindly, it would wipe out the tab chosen meanwhile, and the window would stay without
    // data.
    QCOMPARE(m_task->request(), int(GRealTask::LanStatus));
    stop();
}

// An RTU that knows only access word A: the establishment falls back to
// sub-code 241, and the commands after it carry the same word.
void TestRealTask::accessWordAWhenWordBIsRefused()
{
    m_rtu->setAcceptedAccessWords({QByteArray("QK=MWZ")});
    m_setup.words.useOldAccessWord = true;
    start(GRealTask::LocalCommand);
    QTRY_VERIFY_WITH_TIMEOUT(m_rtu->localCommandsEnabled(), 10000);
    stop();
    QVERIFY(m_collector->hasMessage(QStringLiteral("Connection Establishment1: OK")));
    QVERIFY(!m_collector->hasMessage(QStringLiteral("Connection Establishment2: OK")));
    QStringList words;
    // The transcript keeps the order of arrival, so the comparison below checks the sequence as
    // well as the words: B refused, A taken, then A again with command 80.
    for (const sim::ReceivedFrame &frame : m_rtu->transcript())
        if (frame.command == 44 || frame.command == 80)
            words << QString::number(frame.command) + QLatin1Char(' ') + QString::fromLatin1(frame.payload);
    QCOMPARE(words, (QStringList{"44 QWMRYD", "44 QK=MWZ", "80 QK=MWZ"}));
}

void TestRealTask::serialSettingsAsTheLinkTakesThem_data()
{
    QTest::addColumn<QString>("baudrate");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<QString>("stopbit");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("twoStopBits");
    // MARK and 1.5 stand for settings the link does not know, and 38400 falls back to 9600; none
    // of them may keep the port from opening.
    QTest::newRow("38400, MARK, 1.5") << "38400" << "MARK" << "1.5" << int(B9600) << false;
    QTest::newRow("19200, EVEN, 2") << "19200" << "EVEN" << "2" << int(B19200) << true;
    QTest::newRow("4800, ODD, 1") << "4800" << "ODD" << "1" << int(B4800) << false;
}

// The serial settings as the monitor opens its port with them: a baud rate
// it does not know gives 9600, anything but "2" one stop bit, and a parity it
// does not know still opens the port. Read back from the line itself (a
// pseudo-terminal keeps no parity to read back).
void TestRealTask::serialSettingsAsTheLinkTakesThem()
{
    QFETCH(QString, baudrate);
    QFETCH(QString, parity);
    QFETCH(QString, stopbit);
    QFETCH(int, speed);
    QFETCH(bool, twoStopBits);
    m_setup.settings.baudrate = baudrate;
    m_setup.settings.parity = parity;
    m_setup.settings.stopbit = stopbit;
    start(GRealTask::Idle, QStringLiteral("serial"));
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->hasMessage(QStringLiteral("Port successfully openned.")), 10000);
    // Line settings belong to the terminal and not to one descriptor, so a second one sees what
    // the task has set. O_NOCTTY keeps the port from becoming this process's controlling terminal,
    // and O_NONBLOCK keeps the open from waiting.
    const int fd = ::open(QFile::encodeName(m_setup.settings.comPort).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    termios line{};
    // Read while the task still holds the port, but checked after stop(), so that a failed check
    // leaves neither the descriptor open nor the thread running.
    const bool read = ::tcgetattr(fd, &line) == 0;
    ::close(fd);
    stop();
    QVERIFY(read);
    // cfgetospeed() gives the constant B9600 and not the number 9600, which is why the table holds
    // such constants.
    QCOMPARE(int(cfgetospeed(&line)), speed);
    QCOMPARE(bool(line.c_cflag & CSTOPB), twoStopBits);
    QCOMPARE(int(line.c_cflag & CSIZE), int(CS8));
}

// A second start of the program on the same day numbers its events on from
// the last line of the day's log, so that no number stands twice in it.
void TestRealTask::dailyLogNumbersGoOn()
{
    QTemporaryDir dir;
    m_setup.logFolder = dir.path();
    m_setup.saveSoeLog = QStringLiteral("1");
    m_setup.projectName = QStringLiteral("Station");
    for (int run = 0; run < 2; ++run) {
        m_rtu->addSoeRecord(bytes({0x12, 0x31, 0x23, 0x59, 0x80, 0, 0, 0}));
        m_rtu->addSoeRecord(bytes({0x12, 0x31, 0x23, 0x59, 0x01, 0, 0, 0}));
        // Without this the second run would find the rows of the first at once and compare those.
        m_collector->results.clear();
        start(GRealTask::SoeEvents);   // a new thread whose table holds one empty row
        QTRY_VERIFY_WITH_TIMEOUT(!m_collector->of(GRealTaskEvent::EventRows).isEmpty(), 10000);
        stop();
        const QList<QStringList> rows = m_collector->of(GRealTaskEvent::EventRows).first().rows;
        // The first run expects 1 and 2, the second 2 * 1 + 1 = 3 and 4, although its own table
        // starts out empty: the number can come from the log alone.
        QCOMPARE(rows.at(0).at(0), QString::number(2 * run + 1));
        QCOMPARE(rows.at(1).at(0), QString::number(2 * run + 2));
    }
    QFile log(GRealTask::dailyLogPath(m_setup.logFolder, QStringLiteral("SOE"), m_setup.projectName,
                                      QDate::currentDate()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QStringList numbers;
    // The split leaves an empty piece after the last line end, which is skipped; the number is
    // what stands before the first tab.
    for (const QByteArray &line : log.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            numbers << QString::fromLatin1(line.left(line.indexOf('\t')));
    QCOMPARE(numbers, (QStringList{"1", "2", "3", "4"}));
}

// Without a GUI the tests need no display; a QCoreApplication is enough for the event loop that
// delivers the posted results, and QColor is a plain value.
QTEST_GUILESS_MAIN(TestRealTask)
#include "tst_realtask.moc"
