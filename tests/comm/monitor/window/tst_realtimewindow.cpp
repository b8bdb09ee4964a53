// The real-time monitor window against the simulated RTU: its tabs and
// tables, the tab shown as the thread's request, the results shown in the
// tables and the message pane, the command page and the manual DO dialog.

#include "gcommservices.h"
#include "gdomanualcommanddlg.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "grealstatustable.h"
#include "grealtable.h"
#include "grealtask.h"
#include "grealtimesetting.h"
#include "grealtimewindow.h"
#include "grealdecode.h"
#include "lateness.h"
#include "modalcloser.h"

#include "cspoint.h"
#include "csprojectrecord.h"

#include "globalsession.h"
#include "modalcloser.h"
#include "simrtu.h"
#include "simserver.h"

#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// Each test gets its own RTU, server and window from init(), while the project is built once and
// shared. The tests switch the monitor on and off themselves with startEngine() and stopEngine().
class TestRealTimeWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void builtWindow();
    void systemEventTexts();
    void tabsSetTheRequest_data();
    void tabsSetTheRequest();
    void monitorShowsTheRtu();
    void clockAheadAndUnrealEventTime();
    void stopOnSilentDevice();
    void commandPage();
    void cancelDropsAPendingCommand();
    void manualDoCommand();
    void messagePaneIsBounded();
    void languageSwitch();
    void warmResetStaysOnAfterAClick();
    void clearDatabaseQuestion_data();
    void clearDatabaseQuestion();
    void startingAgainStartsThePageClean();
    void doubleClickOpensTheManualCommand();

private:
    // Pages are found by object name, so the tests depend neither on the order of the tabs nor on
    // the language of their labels.
    void showTab(const QString &page);
    // Polls the condition about every 20 ms. qWait keeps the event loop running meanwhile, without
    // which results posted by the monitor thread would not reach the window.
    template <class F>
    bool waitFor(F condition, int ms = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < ms)
            QTest::qWait(20);
        // Asked once more after the loop, so a condition met during the last wait still counts.
        return condition();
    }

    std::unique_ptr<GlobalSession> m_session;
    // The server holds a plain pointer to this object, so the RTU is made first and destroyed
    // after it.
    std::unique_ptr<SimRtu> m_rtu;
    std::unique_ptr<SimRtuServer> m_server;
    std::unique_ptr<GRealTimeWindow> m_window;
};

void TestRealTimeWindow::initTestCase()
{
    m_session = std::make_unique<GlobalSession>();
    QVERIFY(m_session->isValid());
    auto *project = new CsProjectRecord;
    for (int i = 0; i < 4; ++i) {
        auto *ai = new CsPointAiRecord;
        ai->SeqId = i;
        ai->ChannelName = QStringLiteral("AI %1").arg(i + 1);
        ai->EngFactor = 1;
        // Two of the four AI points get a reference, so the AI table has two rows.
        ai->ProvPoint = i < 2 ? QString::number(i + 1) : QString();
        project->freeAiPoints << ai;
        auto *di = new CsPointDiRecord;
        di->SeqId = i;
        di->ChannelName = QStringLiteral("Breaker %1").arg(i + 1);
        di->ProvPoint = QString::number(i + 1);
        project->freeDiPoints << di;
        auto *d = new CsPointDoRecord;
        d->SeqId = i;
        d->ChannelName = QStringLiteral("Trip %1").arg(i + 1);
        // Trip 4 stays without a reference, so the DO table has three rows, Trip 1 to Trip 3.
        d->ProvPoint = i == 3 ? QString() : QString::number(i + 1);
        // Trip 1 is the single output (attribute 0) and the others are pairs. Type 1 gives them
        // all a variable pulse, so the manual dialog has a case with Off and one without.
        d->Attribute = i == 0 ? 0 : 1;
        d->Type = 1;
        project->freeDoPoints << d;
    }
    gGlobal->currentProject = project;
    gGlobal->projectName = QStringLiteral("Station");
}

void TestRealTimeWindow::cleanupTestCase()
{
    m_session.reset();
}

void TestRealTimeWindow::init()
{
    m_rtu = std::make_unique<SimRtu>();
    m_server = std::make_unique<SimRtuServer>(m_rtu.get());
    gGlobal->connectionType = QStringLiteral("TCP");
    gGlobal->ipAddress = QStringLiteral("127.0.0.1");
    // The port is known once the server listens, so listening comes before the settings are
    // published.
    gGlobal->portNo = QString::number(m_server->listenTcp());
    // A short reply wait keeps the tests quick. Setting it here also undoes the 5000 that
    // stopOnSilentDevice() leaves behind.
    gGlobal->ethernetTimeout = QStringLiteral("300");
    gGlobal->timeout = QStringLiteral("100");
    gGlobal->baudrate = QStringLiteral("19200");
    gGlobal->refreshInterval = QStringLiteral("1");
    // Called after the fields are filled and before the window is made. A test that changes a
    // setting later has to publish again.
    gGlobal->publishSettings();
    m_window = std::make_unique<GRealTimeWindow>(nullptr, "Real Time Frame");
    m_window->resize(1000, 500);
}

// Taken down in the reverse order of init(): the window first, as its monitor talks to the server,
// then the server, which points to the RTU.
void TestRealTimeWindow::cleanup()
{
    m_window.reset();
    m_server.reset();
    m_rtu.reset();
}

void TestRealTimeWindow::showTab(const QString &page)
{
    m_window->tabWidget()->setCurrentWidget(m_window->page(page));
}

void TestRealTimeWindow::builtWindow()
{
    QTabWidget *tabs = m_window->tabWidget();
    QStringList labels;
    for (int i = 0; i < tabs->count(); ++i)
        labels << tabs->tabText(i);
    QCOMPARE(labels, QStringList({"Messages", "Status", "Protocol Status", "LAN Status", "System Events", "SOE Events",
                                  "Ai List", "Di List", "Do List", "Acc List", "Setting"}));
    QCOMPARE(m_window->statusTable()->rowCount(), 85);
    QCOMPARE(m_window->lanStatusTable()->rowCount(), 76);
    // The SOE table begins with one empty row, so later tests expect the number of events plus
    // one.
    QCOMPARE(m_window->soeTable()->rowCount(), 1);
    QCOMPARE(m_window->soeTable()->columnCount(), 6);
    QCOMPARE(m_window->systemEventTable()->columnCount(), 5);
    // The protocol status table and the point tables exist while the monitor is switched on;
    // before a start and after a stop their getters return null.
    QVERIFY(!m_window->protocolStatusTable());
    QVERIFY(!m_window->pointTable(QStringLiteral("table_ai")));
    m_window->show();
    m_window->resize(640, 300);
    // Gives the event loop a turn to bring the new size to the tab widget.
    QTest::qWait(10);
    QCOMPARE(tabs->geometry(), QRect(0, 0, 640, 300));

    GRealTimeSetting *page = m_window->commandPage();
    QCOMPARE(page->objectName(), QStringLiteral("setting"));
    // Cancel is enabled while a command is pending, and nothing has been issued yet.
    QVERIFY(!page->btn_Cancel->isEnabled());
    // Red stands for local commands being off. The button turns green once the RTU has enabled
    // them, see commandPage().
    QCOMPARE(page->btn_LocalCommand->palette().color(QPalette::Button), QColor(255, 0, 0));
    QCOMPARE(page->btn_ClearDatabase->palette().color(QPalette::Button), QColor(255, 0, 255));

    GDoManualCommandDlg *dialog = m_window->manualCommandDialog();
    QVERIFY(dialog->radioButton_setOff->isChecked());
    QCOMPARE(dialog->spin_OnTime->value(), 2000);
    QCOMPARE(dialog->spin_OffTime->maximum(), 10000);
    QVERIFY(!dialog->pushButton_cancel->isEnabled());
    // The user cannot type an index; it comes from the chosen row through prepare().
    QVERIFY(!dialog->lineEdit_Index->isEnabled());
    QCOMPARE(dialog->textLabel_result->text(), QStringLiteral("Remote control did not choose ......"));
}

void TestRealTimeWindow::systemEventTexts()
{
    QCOMPARE(m_window->eventTexts().value(1), QStringLiteral("Power up"));
    // The wanted section stands twice with another one between, so the parser has to go on after
    // leaving it. "Twelve @ 12" is filed under 12, and "Alone", which has no number, under 0.
    m_session->installation().writeFile(QStringLiteral("init/events.conf"),
                      "[csRealTimeSystemEvents]\ndefine: Twelve @ 12\n[other]\ndefine: Not this @ 99\n"
                      "[csRealTimeSystemEvents]\ndefine: Alone\n");
    // A second window reads the file, so the texts already loaded in m_window play no part.
    GRealTimeWindow window(nullptr, "w");
    QVERIFY(window.parseDefineFile(m_session->installation().filePath(QStringLiteral("init/events.conf")),
                                   QStringLiteral("csRealTimeSystemEvents"), QString()));
    QCOMPARE(window.eventTexts().value(12), QStringLiteral("Twelve"));
    QCOMPARE(window.eventTexts().value(0), QStringLiteral("Alone"));
    QVERIFY(!window.eventTexts().contains(99));
}

// The number is the request the thread works on while that tab is shown. 11 belongs to the Setting
// tab and is also the value right after a start and after a finished command.
void TestRealTimeWindow::tabsSetTheRequest_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("request");
    QTest::newRow("ai") << "tabPage_Ai" << 6;
    QTest::newRow("do") << "tabPage_Do" << 9;
    QTest::newRow("setting") << "tabPage_Setting" << 11;
    QTest::newRow("status") << "tabPage_Status" << 1;
    QTest::newRow("soe") << "tabPage_Events" << 4;
}

void TestRealTimeWindow::tabsSetTheRequest()
{
    QFETCH(QString, page);
    QFETCH(int, request);
    showTab(page);   // the monitor is off: nothing to set
    m_window->startEngine();
    QCOMPARE(m_window->realTask()->request(), 11);
    // Going through Messages makes the next call a real change of tab. The page is already current
    // from before the start, and choosing the current tab again gives no change signal.
    showTab(QStringLiteral("tabPage_Messages"));
    showTab(page);
    QCOMPARE(m_window->realTask()->request(), request);
    m_window->stopEngine();
    // A second stop with nothing running has to be harmless.
    m_window->stopEngine();
    QVERIFY(!m_window->realTask());
}

void TestRealTimeWindow::monitorShowsTheRtu()
{
    // The record and the memory are in place before the start, so the first answers already carry
    // them.
    m_rtu->addSoeRecord(QByteArray::fromHex("1231235980000000"));
    QByteArray ai(24, 0);
    ai[0] = 1;
    ai[4] = 2;
    ai[5] = char(0x10);
    m_rtu->setMemory(5999, ai);
    m_window->startEngine();
    // This pointer is good until stopEngine(), after which pointTable() returns null.
    GRealTable *aiTable = m_window->pointTable(QStringLiteral("table_ai"));
    QVERIFY(aiTable);
    QCOMPARE(aiTable->rowCount(), 2);
    QCOMPARE(aiTable->text(0, 2), QStringLiteral("AI 1"));
    QCOMPARE(m_window->pointTable(QStringLiteral("table_do"))->rowCount(), 3);

    // The shown tab decides what the thread asks for, so each table is waited for after its own
    // tab has been opened.
    showTab(QStringLiteral("tabPage_Status"));
    QVERIFY(waitFor([&] { return m_window->statusTable()->value(0) == QLatin1String("SIM RTU CPU"); }));
    showTab(QStringLiteral("tabPage_ProtocolStatus"));
    QVERIFY(waitFor([&] {
        // The cell may not exist until the first result arrives, hence the null test.
        QTableWidgetItem *cell = m_window->protocolStatusTable()->item(0, 3);
        return cell && cell->text() == QLatin1String("No Request......");
    }));
    showTab(QStringLiteral("tabPage_LANStatus"));
    QVERIFY(waitFor([&] { return m_window->lanStatusTable()->value(0) == QLatin1String("192.168.1.100"); }));
    showTab(QStringLiteral("tabPage_Events"));
    // One event and the empty row make two. The event stands in row 0, above the empty one.
    QVERIFY(waitFor([&] { return m_window->soeTable()->rowCount() == 2; }));
    QCOMPARE(m_window->soeTable()->item(0, 0)->text(), QStringLiteral("1"));
    // The last column names the DI point that the event belongs to, taken from the project.
    QCOMPARE(m_window->soeTable()->item(0, 5)->text(), QStringLiteral("Breaker 1"));
    showTab(QStringLiteral("tabPage_Ai"));
    // The 0x10 put into the memory reads as 16, since the factor of 1 leaves it unscaled.
    QVERIFY(waitFor([&] { return aiTable->text(0, 3) == QLatin1String("16"); }));
    QCOMPARE(aiTable->text(1, 3), QStringLiteral("-"));

    showTab(QStringLiteral("tabPage_Messages"));
    QVERIFY(waitFor([&] { return m_window->messagePane()->toPlainText().contains(QLatin1String("Real Time Window Opened.")); }));
    const QString pane = m_window->messagePane()->toPlainText();
    // startsWith pins the order too: the start line comes before anything the connection reports.
    QVERIFY(pane.startsWith(QLatin1String("Zandrel - Real Time Window Engine Initiated.")));
    QVERIFY(pane.contains(QLatin1String("Connection Successfull.")));

    m_window->stopEngine();
    QVERIFY(!m_window->pointTable(QStringLiteral("table_ai")));
    QVERIFY(!m_window->protocolStatusTable());
    // Even with the posted events delivered, the closing line is not in the pane yet. It has to
    // wait for the thread's own last lines.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!m_window->messagePane()->toPlainText().contains(QLatin1String("Real Time Window Closed.")));
    // The stop's lines show after the next start, the closing line after
    // the disconnect.
    m_window->startEngine();
    // The closing line comes last, so once it is there the two lines compared with it below have
    // arrived as well.
    QVERIFY(waitFor([&] { return m_window->messagePane()->toPlainText().contains(QLatin1String("Real Time Window Closed.")); }));
    const QString after = m_window->messagePane()->toPlainText();
    QVERIFY(after.indexOf(QLatin1String("Disconnected from device")) < after.indexOf(QLatin1String("Connection successfully closed.")));
    QVERIFY(after.indexOf(QLatin1String("Connection successfully closed.")) < after.indexOf(QLatin1String("Real Time Window Closed.")));
    m_window->stopEngine();
}

namespace {

// The main window's part: keeps the device times the monitor hands over.
class DeviceTimes : public GCommServices
{
public:
    // Installing here and uninstalling in the destructor ties the services to the scope of one
    // test, so a failed check that returns early removes them too.
    DeviceTimes() { GCommServices::install(this); }
    ~DeviceTimes() override { GCommServices::install(nullptr); }
    void setDeviceTime(quint32 seconds) override { shown << seconds; }
    // Every time handed over is kept in order, so a test can check both how many came and the
    // latest one.
    QList<quint32> shown;
};

} // namespace

// An RTU whose clock runs 400 days ahead of the PC: the main window is given
// its time, the SOE rows take its year, the record of 4095 ms stands in the
// table as sent, and the message pane says that one record's time cannot be
// real, once, with no other red line.
void TestRealTimeWindow::clockAheadAndUnrealEventTime()
{
    DeviceTimes times;
    // 400 days is more than a leap year's 366, so the RTU's year always differs from the PC's and
    // a row dated by the PC would show.
    const QDateTime ahead = QDateTime::currentDateTimeUtc().addDays(400);
    m_rtu->setClockMs(ahead.toMSecsSinceEpoch());
    m_rtu->addSoeRecord(QByteArray::fromHex("123123598505" "9FFF"));
    m_window->startEngine();
    showTab(QStringLiteral("tabPage_Events"));
    QVERIFY(waitFor([&] { return m_window->soeTable()->rowCount() == 2 && times.shown.size() >= 2; }));
    // The RTU's clock may move on while the test runs, so a few seconds of difference are allowed.
    QVERIFY(qAbs(qint64(times.shown.last()) - ahead.toSecsSinceEpoch()) < 10);
    QTableWidget *soe = m_window->soeTable();
    QStringList row;
    for (int c = 0; c < soe->columnCount(); ++c)
        row << soe->item(0, c)->text();
    // The milliseconds stay as sent, 4095, though a second has no more than 999. The name is empty
    // because the project has four DI points and this row says 6.
    QCOMPARE(row, QStringList({"1", QString::number(ahead.date().year()) + "/12/31", "23:59:59.4095", "6", "Open", ""}));
    showTab(QStringLiteral("tabPage_Messages"));
    QVERIFY(waitFor([&] { return m_window->messagePane()->toPlainText().contains(QLatin1String("cannot be real")); }));
    m_window->stopEngine();
    // Taken as HTML because the colour of a line is lost in plain text. One "#ff0000" means one
    // red line.
    const QString pane = m_window->messagePane()->toHtml();
    QCOMPARE(pane.count(QStringLiteral("cannot be real")), 1);
    QCOMPARE(pane.count(QStringLiteral("#ff0000")), 1);
}

// Stopping while the device is silent does not hold the window: the stop
// returns at once, the thread says goodbye and ends by itself, and its lines
// come before the closing line.
void TestRealTimeWindow::stopOnSilentDevice()
{
    gGlobal->ethernetTimeout = QStringLiteral("5000");   // a reply wait of seconds
    gGlobal->publishSettings();
    // Silence on 17 holds the thread in a reply wait, and silence on 45 leaves its goodbye
    // unanswered. Both hold until clearFaults() below.
    m_rtu->setFault(17, SimRtu::Silence, -1);
    m_rtu->setFault(45, SimRtu::Silence, -1);
    m_window->show();
    m_window->startEngine();
    // Stopping before the first request had gone out would not meet the thread in the middle of
    // its wait, which is the case tested here.
    QVERIFY(waitFor([&] { return m_rtu->received(17) >= 1; }));
    QElapsedTimer stop;
    // Measures how far the machine itself runs late. That amount is added to the limits, so a busy
    // machine does not fail the test: 50 ms late makes the first limit 250 ms.
    Lateness late(20);
    stop.start();
    m_window->stopEngine();
    // Both times are read straight after the stop, before any other work can add to them.
    const qint64 stopped = stop.elapsed();
    const qint64 lateAtStop = late.totalMs();
    QVERIFY2(stopped < 200 + lateAtStop,
             qPrintable(QStringLiteral("%1 ms, the machine %2 ms late").arg(stopped).arg(lateAtStop)));
    // The engine counts as stopped at once, while isEngineEnding() stays true until the thread is
    // really gone.
    QVERIFY(!m_window->isEngineRunning());
    QVERIFY(!m_window->pointTable(QStringLiteral("table_ai")));
    // The thread ends well before its reply wait of seconds would.
    QVERIFY(waitFor([&] { return !m_window->isEngineEnding(); }));
    const qint64 ended = stop.elapsed();
    late.stop();
    // The limit of 2000 ms lies well under the reply wait of 5000 ms, so a thread that sat out its
    // wait would fail here.
    QVERIFY2(ended < 2000 + late.totalMs(),
             qPrintable(QStringLiteral("%1 ms, the machine %2 ms late").arg(ended).arg(late.totalMs())));
    // The goodbye goes out exactly once; its missing answer brings no repeat.
    QCOMPARE(m_rtu->received(45), 1);

    m_rtu->clearFaults();
    // The next start brings out the lines left from the stop, as in monitorShowsTheRtu().
    m_window->startEngine();
    QVERIFY(waitFor([&] { return m_window->messagePane()->toPlainText().contains(QLatin1String("Real Time Window Closed.")); }));
    const QString pane = m_window->messagePane()->toPlainText();
    QVERIFY(pane.indexOf(QLatin1String("Disconnected from device")) > 0);
    QVERIFY(pane.indexOf(QLatin1String("Disconnected from device")) < pane.indexOf(QLatin1String("Connection successfully closed.")));
    QVERIFY(pane.indexOf(QLatin1String("Connection successfully closed.")) < pane.indexOf(QLatin1String("Real Time Window Closed.")));
    // lastIndexOf finds the opening line of the second start, as the first start may have left one
    // too.
    QVERIFY(pane.indexOf(QLatin1String("Real Time Window Closed.")) < pane.lastIndexOf(QLatin1String("Real Time Window Opened.")));
    m_window->stopEngine();
}

void TestRealTimeWindow::commandPage()
{
    GRealTimeSetting *page = m_window->commandPage();
    m_window->startEngine();
    showTab(QStringLiteral("tabPage_Setting"));
    // The page acts on pressed(), so emitting the signal issues the command without a mouse. The
    // monitor has to be running, since the command is handed to its thread as a request.
    emit page->btn_Sync->pressed();
    QCOMPARE(m_window->realTask()->request(), 202);
    // While the command is pending its button stays down, the other commands are locked and Cancel
    // is free.
    QVERIFY(page->btn_Sync->isDown());
    QVERIFY(!page->btn_Ack->isEnabled());
    QVERIFY(page->btn_Cancel->isEnabled());
    QCOMPARE(page->txt_Label->text(),
             QStringLiteral("Syncronization of RTU Time with your PC Time has been started, please wait ..."));
    showTab(QStringLiteral("tabPage_Status"));
    // A pending command holds the Setting tab: the change of tab is taken back, and the request
    // stays 202 instead of becoming the 1 of the Status tab.
    QCOMPARE(m_window->tabWidget()->currentWidget()->objectName(), QStringLiteral("tabPage_Setting"));
    QCOMPARE(m_window->realTask()->request(), 202);
    // Cancel going grey marks the end of the command. The result text, the freed buttons and the
    // idle request 11 are checked after that.
    QVERIFY(waitFor([&] { return !page->btn_Cancel->isEnabled(); }));
    QVERIFY(page->txt_Label->text().startsWith(QLatin1String("RTU Time Syncronization to \" ")));
    QVERIFY(page->btn_Ack->isEnabled());
    QCOMPARE(m_window->realTask()->request(), 11);

    emit page->btn_LocalCommand->pressed();
    // The button names what the next press would do, so "Disable" appears once local commands are
    // on.
    QVERIFY(waitFor([&] { return page->btn_LocalCommand->text() == QLatin1String("Disable Local Command"); }));
    QCOMPARE(page->btn_LocalCommand->palette().color(QPalette::Button), QColor(0, 255, 0));
    // Asks the RTU itself, so the look of the button is not the only evidence.
    QVERIFY(m_rtu->localCommandsEnabled());
    m_window->stopEngine();
}

void TestRealTimeWindow::cancelDropsAPendingCommand()
{
    GRealTimeSetting *page = m_window->commandPage();
    // With 46 refused from the start and 20 refused before the press, the acknowledge cannot
    // finish and keeps retrying, which leaves time for Cancel.
    m_rtu->setFault(46, SimRtu::Refuse, -1);
    m_window->startEngine();
    // A reset that went out and waits for the link: Cancel drops it.
    page->commandState.resetIssued = true;
    m_rtu->setFault(20, SimRtu::Refuse, -1);
    emit page->btn_Ack->pressed();
    QVERIFY(waitFor([&] { return page->txt_Label->text().contains(QLatin1String("retrying")); }));
    QVERIFY(page->btn_Cancel->isEnabled());
    // click() does nothing on a disabled button, so the check that Cancel is enabled has to come
    // first.
    page->btn_Cancel->click();
    QCOMPARE(m_window->realTask()->request(), 11);
    QVERIFY(!page->btn_Cancel->isEnabled());
    QVERIFY(page->btn_Ack->isEnabled());
    // Cancel also has to forget the reset flag set above, or the page would go on waiting for a
    // reset to be confirmed.
    QVERIFY(!page->commandState.resetIssued);
    QCOMPARE(page->txt_Label->text(), QStringLiteral("Issued instruction seeting has been canceled by user."));
    m_window->stopEngine();
    // Counted after the stop: no acknowledge reached the RTU, neither before Cancel nor after it.
    QCOMPARE(m_rtu->alarmAcks(), 0);
}

void TestRealTimeWindow::manualDoCommand()
{
    GDoManualCommandDlg *dialog = m_window->manualCommandDialog();
    m_window->startEngine();
    GRealTable *doTable = m_window->pointTable(QStringLiteral("table_do"));
    QCOMPARE(doTable->text(0, 3), QStringLiteral("S:Single"));
    // The third argument marks a single output, which hides Off and selects On; the fourth tells
    // whether the pulse is variable.
    dialog->prepare(doTable->text(0, 0), doTable->text(0, 2), true, doTable->text(0, 5).contains(QLatin1String("Variable")));
    QVERIFY(dialog->radioButton_setOn->isChecked());
    QVERIFY(dialog->radioButton_setOff->isHidden());

    // Indices a byte cannot carry are refused before anything is sent.
    for (const QString &index : {QString(), QStringLiteral("256"), QStringLiteral("-1")}) {
        // The field is closed to the user, but setText() still works on it. The three values are
        // no number at all, one above 255 and one below 0.
        dialog->lineEdit_Index->setText(index);
        dialog->dealOnBtnExec();
        QVERIFY(dialog->pushButton_exec->isEnabled());
        // 205 is the request of a manual command, so a refused index must not bring it up.
        QVERIFY(m_window->realTask()->request() != 205);
    }
    QVERIFY(dialog->textLabel_result->text().contains(QLatin1String("0 to 255")));

    // Local commands are off in the RTU: it refuses the operation.
    dialog->lineEdit_Index->setText(QStringLiteral("2"));
    // A valid index issues the command and swaps the two buttons: Execute is locked and Cancel is
    // free until the answer comes, then they swap back.
    dialog->dealOnBtnExec();
    QVERIFY(!dialog->pushButton_exec->isEnabled());
    QVERIFY(dialog->pushButton_cancel->isEnabled());
    QCOMPARE(dialog->textLabel_result->text(), QStringLiteral("Local Command Issued, waiting for reply ..."));
    QVERIFY(waitFor([&] { return dialog->textLabel_result->text().contains(QLatin1String("Bad Response")); }));
    QVERIFY(dialog->pushButton_exec->isEnabled());
    QVERIFY(!dialog->pushButton_cancel->isEnabled());
    // Another point shows no answer of the last one.
    dialog->prepare(doTable->text(1, 0), doTable->text(1, 2), false, false);
    // prepare() puts the starting text back, so the "Bad Response" of the first output is not
    // taken for an answer about the second.
    QCOMPARE(dialog->textLabel_result->text(), QStringLiteral("Remote control did not choose ......"));
    m_window->stopEngine();
    QCOMPARE(m_rtu->doCommands().size(), 0);
    // One message 82 in all: the three bad indices sent none, and the RTU's refusal was not
    // followed by a retry.
    QCOMPARE(m_rtu->received(82), 1);
}

void TestRealTimeWindow::messagePaneIsBounded()
{
    // A monitor left running for days keeps the latest lines only, pending
    // and shown.
    for (int round = 0; round < 4; ++round) {
        // Each round passes the pending limit by 100 lines. With a limit of 2000, i runs from 0 to
        // 2099 and the oldest hundred, 0 to 99, are dropped before the flush.
        for (int i = 0; i < GRealTimeWindow::kMaxPendingLines + 100; ++i)
            m_window->appendMessage(QStringLiteral("line %1-%2").arg(round).arg(i));
        m_window->flushMessages();
    }
    QTextDocument *pane = m_window->messagePane()->document();
    QVERIFY(pane->blockCount() <= GRealTimeWindow::kMaxPaneLines);
    // The newest line survives both limits, since lines are dropped from the old end.
    QVERIFY(pane->lastBlock().text().endsWith(QStringLiteral("line 3-2099")));
    QVERIFY(!pane->toPlainText().contains(QStringLiteral("line 0-0\n")));
    QVERIFY(!pane->toPlainText().contains(QStringLiteral("line 3-99\n")));
}

// A real click holds Warm Reset RTU down and on (a click switches a toggle
// off as the mouse lets go); a second press issues nothing again.
void TestRealTimeWindow::warmResetStaysOnAfterAClick()
{
    GRealTimeSetting *page = m_window->commandPage();
    m_rtu->setFault(44, SimRtu::Refuse, -1);   // the link is never established: the reset stays pending
    m_window->show();
    m_window->startEngine();
    showTab(QStringLiteral("tabPage_Setting"));
    // A true press and release, unlike the emitted pressed() of the other tests, because it is the
    // release that would switch the toggle off.
    QTest::mouseClick(page->btn_Reset, Qt::LeftButton);
    QCOMPARE(m_window->realTask()->request(), 200);
    QVERIFY(page->btn_Reset->isChecked());
    QVERIFY(page->btn_Reset->isDown());
    QVERIFY(!page->btn_Sync->isEnabled());
    // A marker text: if the second click issued the reset again, the page would write its waiting
    // text over it.
    page->txt_Label->setText(QStringLiteral("unchanged"));
    QTest::mouseClick(page->btn_Reset, Qt::LeftButton);
    QCOMPARE(page->txt_Label->text(), QStringLiteral("unchanged"));
    QVERIFY(page->btn_Reset->isChecked());
    QVERIFY(page->btn_Reset->isDown());
    m_window->stopEngine();
}

void TestRealTimeWindow::clearDatabaseQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("request");
    // 1 is the request of the Status tab, which is open when the question comes up, so Cancel and
    // Escape have to lead back to it.
    QTest::newRow("Cancel") << "Cancel" << 1;
    QTest::newRow("Escape") << "<Escape>" << 1;
    QTest::newRow("Ok") << "Ok, Clear Database" << 206;
}

// The question pauses the thread; Cancel or Escape gives back the request it
// found, "Ok, Clear Database" issues the clear.
void TestRealTimeWindow::clearDatabaseQuestion()
{
    QFETCH(QString, answer);
    QFETCH(int, request);
    GRealTimeSetting *page = m_window->commandPage();
    // With the link refused the clear cannot finish, so request 206 is still there to be checked
    // after Ok.
    m_rtu->setFault(44, SimRtu::Refuse, -1);
    m_window->startEngine();
    showTab(QStringLiteral("tabPage_Status"));
    ModalCloser closer({answer});
    int asked = -1;
    // Reads the request while the question is still open. 999 is the pause, which has to be in
    // force before the user answers.
    closer.beforeAnswer = [&](const QString &) { asked = m_window->realTask()->request(); };
    // click() returns after the question has been answered, so the checks can follow without
    // waiting.
    page->btn_ClearDatabase->click();
    QCOMPARE(closer.captions, QStringList{QStringLiteral("Warning")});
    QCOMPARE(closer.texts, QStringList{QStringLiteral("Are you sure to Erase Databas of RTU?")});
    QCOMPARE(asked, 999);
    QCOMPARE(m_window->realTask()->request(), request);
    const bool issued = request == 206;
    // After Ok the page looks as it does for any pending command: its button down, the others
    // locked, Cancel free. After Cancel or Escape nothing has changed.
    QCOMPARE(page->btn_ClearDatabase->isDown(), issued);
    QCOMPARE(page->btn_Reset->isEnabled(), !issued);
    QCOMPARE(page->btn_Cancel->isEnabled(), issued);
    QCOMPARE(page->txt_Label->text(), issued ? QStringLiteral("Clear Database of RTU command has been issued, please wait ...")
                                             : QString());
    m_window->stopEngine();
    // Holds for the Ok case too, as the command never got past the refused link.
    QCOMPARE(m_rtu->databaseClears(), 0);
}

// A command left pending when the monitor was stopped is gone when it starts
// again: no waiting text, every command button free, no reset waiting for
// its confirmation.
void TestRealTimeWindow::startingAgainStartsThePageClean()
{
    GRealTimeSetting *page = m_window->commandPage();
    m_rtu->setFault(44, SimRtu::Refuse, -1);
    m_window->startEngine();
    emit page->btn_Reset->pressed();
    // Set by hand, together with the red button below, to stand for a reset that has gone out and
    // waits for its confirmation. The refused link would not let it get that far.
    page->commandState.resetIssued = true;
    page->showButtonLook(GRealTaskEvent::ResetButton, QColor(255, 0, 0), false);
    m_window->stopEngine();
    m_window->startEngine();
    QVERIFY(page->txt_Label->text().isEmpty());
    // All six command buttons have to be released, since a pending command holds one of them down
    // and locks the others.
    for (QPushButton *button : {page->btn_Reset, page->btn_LocalCommand, page->btn_Sync, page->btn_Ack,
                                page->btn_AckLan, page->btn_ClearDatabase})
        QVERIFY2(button->isEnabled() && !button->isDown() && !button->isChecked(), qPrintable(button->objectName()));
    QVERIFY(!page->btn_Cancel->isEnabled());
    QVERIFY(!page->commandState.resetIssued);
    QVERIFY(page->btn_Reset->palette().color(QPalette::Button) != QColor(255, 0, 0));
    // A request kept from the first run would send the old reset again; the new thread starts at
    // 11.
    QCOMPARE(m_window->realTask()->request(), 11);
    m_window->stopEngine();
}

void TestRealTimeWindow::doubleClickOpensTheManualCommand()
{
    m_window->show();
    m_window->startEngine();
    showTab(QStringLiteral("tabPage_Do"));
    GRealTable *doTable = m_window->pointTable(QStringLiteral("table_do"));
    ModalCloser closer;
    QString shown;
    // The fields are read while the dialog is open, and rejecting it then lets the double click
    // return. QVERIFY in here leaves the handler, not the test.
    closer.dialogHandler = [&](QDialog *dialog) {
        auto *manual = qobject_cast<GDoManualCommandDlg *>(dialog);
        QVERIFY(manual);
        shown = manual->lineEdit_Index->text() + QLatin1Char('|') + manual->lineEdit_doChannel->text();
        dialog->reject();
    };
    // Mouse events go by position, so the window has to be on the screen and laid out before the
    // cell's place is asked for.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QRect cell = doTable->visualItemRect(doTable->item(1, 2));
    // A cell scrolled out of view would give a point outside the viewport, and the click would
    // miss it.
    QVERIFY(doTable->viewport()->rect().contains(cell.center()));
    // A double click: press, release, the second press as a double click.
    QTest::mouseClick(doTable->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(doTable->viewport(), Qt::LeftButton, {}, cell.center());
    QTRY_COMPARE_WITH_TIMEOUT(closer.dialogsSeen, 1, 30000);
    // Row 1 is the second used output, so the dialog must carry its index and the name Trip 2, not
    // those of row 0.
    QCOMPARE(shown, doTable->text(1, 0) + QLatin1Char('|') + doTable->text(1, 2));
    QVERIFY(shown.endsWith(QLatin1String("Trip 2")));
    m_window->stopEngine();
}

QTEST_MAIN(TestRealTimeWindow)

// The monitor follows a switch of the language while it runs: the tabs, the
// tables' headings, the status tables' rows, the command page and the point
// tables speak the new language, keywords of the definitions included; the
// DO table still opens the manual command for a single output of variable
// pulse; slots hold the same text, and the time of a synchronisation reads
// left to right. Then back.
void TestRealTimeWindow::languageSwitch()
{
    // Both events are in the RTU before the start. One has a text of its own and the other falls
    // back to the general "Error Code" text, so both ways of naming an event are translated.
    m_rtu->addSystemEvent(QByteArray::fromHex("2620121715300001"));   // power up
    m_rtu->addSystemEvent(QByteArray::fromHex("26201217153100c8"));   // no text for 200
    m_rtu->addSoeRecord(QByteArray::fromHex("1231235980000000"));
    m_window->startEngine();
    showTab(QStringLiteral("tabPage_SystemEvents"));
    QVERIFY(waitFor([&] { return m_window->systemEventTable()->rowCount() >= 3; }));   // after the empty row
    showTab(QStringLiteral("tabPage_Events"));
    QVERIFY(waitFor([&] { return m_window->soeTable()->rowCount() >= 2; }));
    QTabWidget *tabs = m_window->tabWidget();
    GRealTable *doTable = m_window->pointTable(QStringLiteral("table_do"));
    const QString englishMessages = tabs->tabText(0);
    QCOMPARE(englishMessages, QStringLiteral("Messages"));
    QCOMPARE(doTable->text(0, 3), QStringLiteral("S:Single"));
    // The English slot text is kept now, to be compared with the one shown after each switch.
    const QString englishSlot = doTable->text(0, doTable->columnCount() - 1);
    QVERIFY(englishSlot.contains(QLatin1String(" : ")));

    // English comes last, which checks the way back and also leaves the language as the following
    // tests expect it.
    for (const QString &language : {QStringLiteral("Persian"), QStringLiteral("English")}) {
        gLanguageManager->setLanguage(language);
        const bool persian = language == QLatin1String("Persian");
        QCOMPARE(QGuiApplication::layoutDirection(), persian ? Qt::RightToLeft : Qt::LeftToRight);
        // Looks up the expected text in the language now set, so most of the checks work for both
        // rounds.
        auto shown = [](const char *context, const char *text) { return QCoreApplication::translate(context, text); };
        // A text without a translation comes back unchanged, and the comparisons below would then
        // pass in English. This makes sure that Persian is really loaded.
        if (persian)
            QVERIFY(shown("GRealTimeWindow", "Messages") != QLatin1String("Messages"));
        QTRY_COMPARE_WITH_TIMEOUT(tabs->tabText(0), shown("GRealTimeWindow", "Messages"), 30000);   // the change arrives as an event
        QCOMPARE(tabs->tabText(tabs->count() - 1), shown("GRealTimeWindow", "Setting"));
        QCOMPARE(m_window->systemEventTable()->horizontalHeaderItem(0)->text(), shown("GRealTimeWindow", "Sequence"));
        QCOMPARE(m_window->protocolStatusTable()->item(0, 0)->text(), shown("GRealTimeWindow", "Address"));
        QCOMPARE(m_window->commandPage()->btn_Reset->text(), shown("CSRealTimeSetting", "Warm Reset RTU"));
        QCOMPARE(m_window->statusTable()->horizontalHeaderItem(1)->text(), shown("GRealStatusTable", "Value"));
        QCOMPARE(GRealDecode::soeStateText(true), shown("GRealDecode", "Open"));
        // The events already listed tell their texts in the new language.
        QTableWidget *events = m_window->systemEventTable();
        // Finds the row by the event's code, so the order of the list does not matter. A missing
        // event gives "<no E-200>", which names it in the failure message.
        auto textOfEvent = [events](const QString &event) {
            for (int r = 0; r < events->rowCount(); ++r)
                if (events->item(r, 3) && events->item(r, 3)->text() == event)
                    return events->item(r, 4)->text();
            return QStringLiteral("<no %1>").arg(event);
        };
        QCOMPARE(textOfEvent(QStringLiteral("E-200")), shown("GRealDecode", "Error Code: %1").arg(200));
        QCOMPARE(textOfEvent(QStringLiteral("E-1")), persian ? QStringLiteral("روشن شدن") : QStringLiteral("Power up"));
        // (The tables begin with one empty row.)
        for (int r = 0; r < m_window->soeTable()->rowCount(); ++r) {
            // The empty row may have no cell here, so it is skipped.
            if (QTableWidgetItem *cell = m_window->soeTable()->item(r, 4))
                QVERIFY2(cell->text() == GRealDecode::soeStateText(true) || cell->text() == GRealDecode::soeStateText(false),
                         qPrintable(cell->text()));
        }

        // The rows of the status tables and the DO table come from the
        // language's definitions: no English option is left in Persian.
        doTable = m_window->pointTable(QStringLiteral("table_do"));
        QCOMPARE(doTable->text(0, 3).startsWith(QLatin1String("S:Single")), !persian);
        // The range covers the Arabic block of Unicode, which holds the Persian letters. They must
        // be there in Persian and gone again in English.
        QCOMPARE(m_window->statusTable()->item(0, 0)->text().contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]"))),
                 persian);
        // A slot and its terminals: the same text in either language (the
        // display lays it out left to right), then the language's word.
        const QString slot = doTable->text(0, doTable->columnCount() - 1);
        // The part before " (" has to be the same in both languages; the word after it may differ.
        const qsizetype word = englishSlot.indexOf(QLatin1String(" ("));
        QCOMPARE(slot.left(word), englishSlot.left(word));
        // U+202A is the mark that starts left-to-right text. A slot must not contain it, while the
        // time below carries it in Persian.
        QVERIFY(!slot.contains(QChar(0x202A)));

        // The time the RTU is set to reads left to right in the command page.
        showTab(QStringLiteral("tabPage_Setting"));
        QLabel *label = m_window->commandPage()->txt_Label;
        // Emptied first, so that the time left by the previous round cannot satisfy the wait.
        label->clear();
        Q_EMIT m_window->commandPage()->btn_Sync->pressed();
        // The two groups catch the mark that opens left-to-right text and the one that closes it,
        // U+202C. Both are optional in the pattern, so it matches in English too, where they have
        // to be absent.
        const QRegularExpression time(QStringLiteral("(\\x{202a}?)\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d(\\x{202c}?)"));
        QVERIFY(waitFor([&] { return time.match(label->text()).hasMatch(); }));
        const QRegularExpressionMatch match = time.match(label->text());
        QCOMPARE(match.captured(1).isEmpty(), !persian);
        QCOMPARE(match.captured(2).isEmpty(), !persian);
        // The command has to be over before the next round: a pending one would hold the tab and
        // keep the Sync button locked.
        QVERIFY(waitFor([&] { return !m_window->commandPage()->btn_Cancel->isEnabled(); }));

        // Trip 1 is a single output of variable pulse: the dialog offers On
        // only, with the pulse times.
        GDoManualCommandDlg *dialog = m_window->manualCommandDialog();
        // Opens the dialog for a row and rejects it at once. The choices stay readable afterwards,
        // because isHidden() tells whether a widget was hidden itself, not whether its dialog is
        // closed.
        auto open = [doTable](int row) {
            ModalCloser closer;
            closer.dialogHandler = [](QDialog *d) { d->reject(); };
            Q_EMIT doTable->cellDoubleClicked(row, 0);
        };
        open(0);
        QVERIFY(dialog->radioButton_setOff->isHidden());
        QVERIFY(dialog->radioButton_setOn->isChecked());
        QVERIFY(!dialog->spin_OnTime->isHidden());
        open(1);   // a pair: On and Off
        QVERIFY(!dialog->radioButton_setOff->isHidden());
    }
    m_window->stopEngine();
}

#include "tst_realtimewindow.moc"
