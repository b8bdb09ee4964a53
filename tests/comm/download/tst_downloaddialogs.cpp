// The download dialogs on their forms: the forms' texts, the device lines,
// the "Advanced" switch, the file checks of the firmware flash, and whole
// jobs run by the dialogs' timers against the simulated RTU and libmodbus.

#include "cscardrecord.h"
#include "csieddevicerecord.h"
#include "gacivdownloaddlg.h"
#include "gcpufunctiondownloaddlg.h"
#include "gdevicedownkerneldlg.h"
#include "gdownloaddialog.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "lateness.h"
#include "gpmdownloaddlg.h"
#include "maintenancelink.h"
#include "globalsession.h"
#include "modalcloser.h"

#include "modbusslave.h"
#include "simrtu.h"
#include "simserver.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// Builds a synthetic firmware image: filler bytes with a code and a date laid over them at fixed
// distances from the end. For 65536 bytes the code starts at offset 65483 and the date at 65496,
// so a code of up to 13 characters stays clear of the date. The size must be at least 53, or the
// first offset becomes negative.
QByteArray firmwareFile(int size, const QByteArray &code)
{
    QByteArray file(size, char(0x11));
    // The replaced length equals the inserted length here and in the next call, so the file keeps
    // exactly the requested size; the size check under test depends on that.
    file.replace(size - 53, code.size(), code);
    file.replace(size - 40, 10, QByteArray("2022-11-30"));
    return file;
}

} // namespace

// Each test builds its dialog on the stack or in a local pointer, starts it with a button click
// and lets the event loop run the job. The session lives for the whole run, while the simulated
// RTU, its server and the link settings are renewed for each test and data row. Questions end up
// in m_asked through the ask hook, so no box blocks the run.
class TestDownloadDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void freshForms();
    void functionTableDialog();
    void functionTableRefusedSection();
    void cancelQuestion();
    void firmwareFileChecks();
    void firmwareRefusedSection();
    void pmSyncTimeDialog();
    void pmDialogWithoutProject();
    void acCardInSlotZero();
    void jobFailureBoxShowsPlainText();
    void askShowsMarkupOnlyWhenGivenAsMarkup_data();
    void askShowsMarkupOnlyWhenGivenAsMarkup();
    void silentDeviceKeepsTheWindowAnswering_data();
    void silentDeviceKeepsTheWindowAnswering();
    void questionHoldsTheJob_data();
    void questionHoldsTheJob();
    void cancelWhileASectionIsOnItsWay();
    void paneLinesReadAsWritten_data();
    void paneLinesReadAsWritten();

private:
    // Call this before constructing a dialog: the device line is already filled from gGlobal when
    // the constructor returns.
    void useSimTcp();
    void answerBoxesHere();
    // Returns one entry per line of the pane, since toPlainText() separates text blocks with a
    // newline. An empty pane gives a list with one empty string, not an empty list.
    QStringList paneLines(QTextEdit *pane) const { return pane->toPlainText().split(QLatin1Char('\n')); }

    std::unique_ptr<GlobalSession> m_session;
    // Declared before m_server, which is given a plain pointer to it; members are destroyed in
    // reverse order, so the server goes first.
    std::unique_ptr<SimRtu> m_rtu;
    std::unique_ptr<SimRtuServer> m_server;
    // Handed to the jobs by address. As a member it outlives the dialogs, which are local to the
    // tests, and a test may adjust it before it starts a job.
    MaintenanceLinkSettings m_linkSettings;
    // The boxes asked so far, oldest first, as "title|text". Tests use its size to wait for a box
    // and its last entry to check the latest one.
    QStringList m_asked;
    // Index of the button the hook reports as pressed. For the Yes/No questions 0 is "Yes" and 1
    // is "No", so the default lets a job start and confirms a cancel.
    int m_answer = 0;
    std::function<int(const QString &)> m_onAsk;   // answers in place of m_answer
};

void TestDownloadDialogs::initTestCase()
{
    m_session = std::make_unique<GlobalSession>();
    // A failure here makes Qt Test skip the test functions, so none of them runs without a valid
    // session.
    QVERIFY(m_session->isValid());
    answerBoxesHere();
}

// The boxes are answered by the test and not shown.
void TestDownloadDialogs::answerBoxesHere()
{
    // The lambda captures this and is kept by the dialog class, not by one dialog, so it has to be
    // taken out again before the test object goes away; cleanupTestCase() does that.
    GDownloadDialog::setAskHook([this](const QString &title, const QString &text) {
        // The box is recorded before the answer is worked out, so an m_onAsk handler already finds
        // its own question at the end of m_asked.
        m_asked << title + QLatin1Char('|') + text;
        return m_onAsk ? m_onAsk(text) : m_answer;
    });
}

void TestDownloadDialogs::cleanupTestCase()
{
    GDownloadDialog::setAskHook({});
    m_session.reset();
}

// Runs before each test and each data row, so answers, counters and faults of one row cannot reach
// the next.
void TestDownloadDialogs::init()
{
    m_asked.clear();
    m_answer = 0;
    m_onAsk = {};
    // Set again each time because pmDialogWithoutProject() puts it to 0, which disables the start
    // button of the configuration download.
    gGlobal->currentProjectId = 1;
    // A fresh RTU starts with no commands counted and no fault set, which the exact received()
    // counts in the tests rely on.
    m_rtu = std::make_unique<SimRtu>();
    m_server = std::make_unique<SimRtuServer>(m_rtu.get());
    m_linkSettings = MaintenanceLinkSettings();
    // In milliseconds, kept short for the loopback connection; the silent device test raises it to
    // 3000.
    m_linkSettings.ethernetTimeout = 200;
    m_linkSettings.accessWordB = "QWMRYD";
}

void TestDownloadDialogs::cleanup()
{
    // The server is taken down before the RTU it was given a pointer to.
    m_server.reset();
    m_rtu.reset();
}

void TestDownloadDialogs::useSimTcp()
{
    gGlobal->connectionType = QStringLiteral("TCP");
    gGlobal->ipAddress = QStringLiteral("127.0.0.1");
    // listenTcp() starts the listening and gives the port to use, so the tests need no fixed port
    // number.
    gGlobal->portNo = QString::number(m_server->listenTcp());
}

// Checks the bare form classes, without a job behind them: default texts, object names, modality
// and the reset of texts by languageChange().
void TestDownloadDialogs::freshForms()
{
    // With no name passed, the form takes its class name as object name; the kernel form below
    // shows that a passed name wins.
    CSCpuFunctionDownloadDlg table;
    QCOMPARE(table.objectName(), QStringLiteral("CSCpuFunctionDownloadDlg"));
    QCOMPARE(table.windowTitle(), QStringLiteral("Downloading Function Table"));
    QCOMPARE(table.pTxt1->text(), QStringLiteral("Are you sure to Update Function Table?"));
    QCOMPARE(table.pTxt2->text(), QStringLiteral("Device: [unKnown]"));
    QVERIFY(table.pTxt3->text().isEmpty());
    QVERIFY(table.textEdit_msg->isReadOnly());
    QVERIFY(table.isModal());
    QCOMPARE(table.pBtnOk->text(), QStringLiteral("Start Update"));

    CSDeviceDownKernelDlg kernel(nullptr, "kernel");
    QCOMPARE(kernel.objectName(), QStringLiteral("kernel"));
    QCOMPARE(kernel.windowTitle(), QStringLiteral("Downloading New Kernel to Device"));
    QCOMPARE(kernel.pTxt1->text(), QStringLiteral("Select New Firmware file to update."));
    QCOMPARE(kernel.pBtnSelectCfg->text(), QStringLiteral("Select Firmware"));
    QVERIFY(!kernel.pixmapLabel1->pixmap().isNull());

    CSPMDownloadDlg pm;
    QVERIFY(!pm.isModal());
    QCOMPARE(pm.windowTitle(), QStringLiteral("Downloading Configuration"));
    QCOMPARE(pm.pTxt1->text(), QStringLiteral("Are you sure to update configuration?"));
    // Two texts are spoiled first, so the comparisons after languageChange() can pass only if that
    // call really writes the texts again.
    pm.pTxt1->setText(QStringLiteral("changed"));
    pm.pBtnVip->setText(QStringLiteral("changed"));
    pm.languageChange();
    QCOMPARE(pm.pTxt1->text(), QStringLiteral("Are you sure to update configuration?"));
    QCOMPARE(pm.pBtnVip->text(), QStringLiteral("Advanced +"));
    QCOMPARE(pm.pBtnCancel->text(), QStringLiteral("Exit"));
}

// A complete successful download: form before the start, form while running, then the table that
// arrived in the RTU compared with the source table.
void TestDownloadDialogs::functionTableDialog()
{
    useSimTcp();
    GCpuFunctionDownloadDlg dialog;
    dialog.job().setLinkSettings(&m_linkSettings);
    QCOMPARE(dialog.pTxt2->text(), QStringLiteral(" Device: IP Address 127.0.0.1"));
    QCOMPARE(dialog.pBtnOk->text(), QStringLiteral("Download"));
    QCOMPARE(dialog.size(), QSize(423, 183));
    // isVisibleTo() tells whether the pane would show if the dialog did. The dialog is not shown
    // in this test, so isVisible() would be false in both states of the switch.
    QVERIFY(!dialog.textEdit_msg->isVisibleTo(&dialog));
    dialog.pBtnVip->click();
    // "Advanced" adds 210 pixels of height for the pane (183 + 210 = 393) and leaves the width
    // alone.
    QCOMPARE(dialog.size(), QSize(423, 393));
    QCOMPARE(dialog.pBtnVip->text(), QStringLiteral("Advanced -"));
    QVERIFY(dialog.textEdit_msg->isVisibleTo(&dialog));

    dialog.pBtnOk->click();
    // click() returns once the job is started, not when it is done. The running state of the form
    // is therefore checked here, before the next macro lets the event loop drive the job on.
    QVERIFY(!dialog.pBtnOk->isEnabled());
    QCOMPARE(dialog.pTxt3->text(), QStringLiteral("Function Table:"));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.state(), int(GDownloadDriver::Finished), 15000);
    QCOMPARE(dialog.pTxt1->text(), QStringLiteral("Update is completed successfull."));
    QVERIFY(dialog.pBtnOk->isEnabled());
    QCOMPARE(dialog.pProgressBar->value(), 8);
    QCOMPARE(m_rtu->functionTable(), GFunctionTable::table());
    QCOMPARE(paneLines(dialog.textEdit_msg).last(), QStringLiteral("Writing Function Table Completed With No Error."));
    // A successful run reports in the form and the pane alone, without a box.
    QVERIFY(m_asked.isEmpty());
}

void TestDownloadDialogs::functionTableRefusedSection()
{
    useSimTcp();
    // 48 is the command that carries a function table section, and the RTU refuses it once. A
    // second attempt would thus be accepted, which makes the count at the end of the test
    // meaningful.
    m_rtu->setFault(48, SimRtu::Refuse, 1);
    GCpuFunctionDownloadDlg dialog;
    dialog.job().setLinkSettings(&m_linkSettings);
    dialog.pBtnOk->click();
    // The failure box is the signal to wait for. The hook answers it at once, so the job has
    // settled by the time the comparisons below run.
    QTRY_COMPARE_WITH_TIMEOUT(m_asked.size(), 1, 15000);
    QCOMPARE(m_asked.first(), QStringLiteral("Tips|Function Table update fails, need to re-download!"));
    QCOMPARE(dialog.state(), int(GDownloadDriver::Idle));
    QCOMPARE(dialog.pTxt1->text(), QStringLiteral("Update is failed. Need to re-download!"));
    QVERIFY(paneLines(dialog.textEdit_msg).contains(QStringLiteral("Command Error reply in Writing Section #1")));
    // One section command in all: the job neither repeats a refused section nor goes on to the
    // next one.
    QCOMPARE(m_rtu->received(48), 1);
}

void TestDownloadDialogs::cancelQuestion()
{
    useSimTcp();
    GCpuFunctionDownloadDlg dialog;
    dialog.job().setLinkSettings(&m_linkSettings);
    // Shown because the test tells "No" from "Yes" by whether the dialog is still visible
    // afterwards.
    dialog.show();
    dialog.pBtnOk->click();
    // Set after the start click, so that "No" applies to the cancel question.
    m_answer = 1;   // "No"
    dialog.pBtnCancel->click();
    QCOMPARE(m_asked.last(), QStringLiteral("Tips|You are downloading the function table. Do you want to quit and cancel job?"));
    QCOMPARE(dialog.state(), int(GDownloadDriver::Running));
    QVERIFY(dialog.isVisible());
    m_answer = 0;   // "Yes"
    dialog.pBtnCancel->click();
    QCOMPARE(dialog.state(), int(GDownloadDriver::Idle));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// A file that is no firmware is refused before anything is sent.
void TestDownloadDialogs::firmwareFileChecks()
{
    useSimTcp();
    // One byte short of 65536, with a valid code, so the size alone is the reason for the refusal.
    QVERIFY(m_session->installation().writeFile("tmp/short.K", firmwareFile(65535, "QRXA7M3T.K")));
    // The right size, but the code ends in ".X" where the accepted ones have ".K", so this file
    // gets past the size check and fails on its format.
    QVERIFY(m_session->installation().writeFile("tmp/foreign.K", firmwareFile(65536, "QRXA7M3T.X")));
    // The characters after ".K" are part of the code: this file is accepted, and "QRXB7M3T.K42" is
    // shown in full further down.
    QVERIFY(m_session->installation().writeFile("tmp/good.K", firmwareFile(65536, "QRXB7M3T.K42")));
    GDeviceDownKernelDlg dialog;
    QVERIFY(!dialog.pBtnOk->isEnabled());

    QVERIFY(!dialog.selectFile(QStringLiteral("tmp/short.K")));
    QCOMPARE(m_asked.last(), QStringLiteral("Tips|You have selected wrong firmware file.!"));
    QVERIFY(!dialog.selectFile(QStringLiteral("tmp/foreign.K")));
    QCOMPARE(m_asked.last(), QStringLiteral("Tips|You have selected wrong firmware file format.!"));
    // mid(2) steps over the two lines that stand in the pane ahead of the message for this file.
    QCOMPARE(paneLines(dialog.textEdit_msg).mid(2), (QStringList{"You have select wrong firmware file format.!",
                                                                   "Please try again."}));
    QVERIFY(!dialog.pBtnOk->isEnabled());
    // click() on a disabled button does nothing. The empty command list and the zero connections
    // below confirm that no job was started by a refused file.
    dialog.pBtnOk->click();
    QVERIFY(m_rtu->commandsReceived().isEmpty());
    QCOMPARE(m_server->tcpConnectionsAccepted(), 0);

    QVERIFY(dialog.selectFile(QStringLiteral("tmp/good.K")));
    QVERIFY(dialog.pBtnOk->isEnabled());
    const GFirmwareImage &image = dialog.job().firmware();
    // Hexadecimal in lower case without leading zeros, the form in which the dialog is expected to
    // show it after "0x".
    const QString checksum = QString::number(image.checksum(), 16);
    QCOMPARE(dialog.pTxt1->text(), QStringLiteral("Are you sure to flash new firmware?"));
    QCOMPARE(dialog.pTxt3->text(), QStringLiteral("Firmware Code: QRXB7M3T.K42\r\nFirmware Date: 2022-11-30\r\nFirmware CheckSum: 0x") + checksum);
    QVERIFY(paneLines(dialog.textEdit_msg).contains(QStringLiteral("Firmware Size: 65536 bytes")));

    // A file that cannot be opened leaves the accepted one.
    QVERIFY(!dialog.selectFile(QStringLiteral("tmp/missing.K")));
    QCOMPARE(m_asked.last(), QStringLiteral("Tips|File does not exist"));
    QVERIFY(dialog.pBtnOk->isEnabled());
    // The name is kept together with the accepted image, so what the form shows still matches what
    // a start would flash.
    QCOMPARE(dialog.fileName(), QStringLiteral("tmp/good.K"));
}

void TestDownloadDialogs::firmwareRefusedSection()
{
    useSimTcp();
    QVERIFY(m_session->installation().writeFile("tmp/good.K", firmwareFile(65536, "QRXA7M3T.K")));
    // 47 is the command that flashes one firmware section; it is refused once, as in the function
    // table test.
    m_rtu->setFault(47, SimRtu::Refuse, 1);
    GDeviceDownKernelDlg dialog;
    dialog.job().setLinkSettings(&m_linkSettings);
    QVERIFY(dialog.selectFile(QStringLiteral("tmp/good.K")));
    dialog.pBtnOk->click();
    // The flash asks for confirmation inside the click, before any waiting, and m_answer 0 lets it
    // go on. The failure box is therefore the second entry, not the first.
    QCOMPARE(m_asked.size(), 1);
    QVERIFY(m_asked.first().startsWith(QStringLiteral("Flashing new firmware.|")));
    // While the job runs no other file can be chosen; both buttons come back after the failure so
    // that the user can try again.
    QVERIFY(!dialog.pBtnSelectCfg->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(m_asked.size(), 2, 15000);
    QCOMPARE(m_asked.last(), QStringLiteral("Tips|Flash new Firmware fails, need to re-flash!"));
    QCOMPARE(dialog.pTxt1->text(), QStringLiteral("Update is failed. Need to re-flash!"));
    QVERIFY(dialog.pBtnOk->isEnabled());
    QVERIFY(dialog.pBtnSelectCfg->isEnabled());
    QVERIFY(paneLines(dialog.textEdit_msg).contains(QStringLiteral("Command Error reply in Flashing Section #1")));
    QCOMPARE(m_rtu->received(47), 1);
}

void TestDownloadDialogs::pmSyncTimeDialog()
{
    ModbusSlave slave(9, 100);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    // The port and line settings have to be in gGlobal before setParam(), after which the device
    // line already shows the port.
    gGlobal->pmComPort = slave.masterPort();
    gGlobal->pmBaudrate = QStringLiteral("19200");
    gGlobal->pmParity = QStringLiteral("NONE");
    gGlobal->pmStopbit = QStringLiteral("1");
    gGlobal->pmTimeout = QStringLiteral("500");
    CsIedDeviceRecord meter(QStringLiteral("PM2"));
    // Matches the address the slave was created with; with another address the slave would not
    // answer.
    meter.Address = 9;

    // The object name selects the job: "PMSyncTime" gives the time dialog, while "PMdownloadDlg"
    // in the next test gives the configuration download.
    GPMDownloadDlg dialog(nullptr, "PMSyncTime", true);
    dialog.setParam(&meter);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Synchronizing Time with PC Time"));
    QCOMPARE(dialog.pBtnOk->text(), QStringLiteral("Sync Time!"));
    QCOMPARE(dialog.pTxt1->text(), QStringLiteral("Are you sure to Sync Time command?"));
    QCOMPARE(dialog.pTxt2->text(), QStringLiteral("Device: ") + slave.masterPort());
    QCOMPARE(dialog.pTxt3->text(), QStringLiteral("MODBUS Address : 9"));
    // Taken before the click, so the expected date is that of the moment the job starts.
    const QDateTime before = QDateTime::currentDateTime();
    dialog.pBtnOk->click();
    QTRY_COMPARE_WITH_TIMEOUT(dialog.state(), int(GDownloadDriver::Finished), 15000);
    QCOMPARE(dialog.pTxt1->text(), QStringLiteral("Synch Time is completed successfull."));
    // Register 50 packs the date: the month in the low byte, the year in the high byte.
    QCOMPARE(int(slave.holdingRegister(50) & 0xFF), before.date().month());
    // Adding 48 and keeping eight bits gives the years since 2000: 2024 + 48 = 2072, and 2072 &
    // 0xFF = 24.
    QCOMPARE(int(slave.holdingRegister(50) >> 8), (before.date().year() + 48) & 0xFF);
    QVERIFY(!dialog.job().link().isOpen());
}

// Without a project there is no configuration to send, so the dialog opens with its start button
// disabled and asks for a file instead.
void TestDownloadDialogs::pmDialogWithoutProject()
{
    gGlobal->currentProjectId = 0;
    GPMDownloadDlg dialog(nullptr, "PMdownloadDlg", true);
    QCOMPARE(dialog.pBtnOk->text(), QStringLiteral("Update Cfg"));
    QVERIFY(!dialog.pBtnOk->isEnabled());
    QCOMPARE(dialog.pTxt1->text(), QStringLiteral("Please Select Your Configuration File"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Downloading Configuration"));
}

// The card in the first slot has address 0 and goes on to the line: here the
// port, which does not exist, is what stops it.
void TestDownloadDialogs::acCardInSlotZero()
{
    gGlobal->pmComPort = QStringLiteral("/nonexistent/tty");
    CsCardDeviceRecord card;
    card.ConnectionType = QStringLiteral("ACI4");
    // Slots count from 0 in the record and from 1 on the form, hence "Slot Number: 1" below.
    card.ConfigParam1 = 0;
    // Channels of functions the card lists (frequency, the three angles, not
    // used), the list after them its second option, then the ratio.
    card.ConfigParam2 = QStringLiteral("328@330@331@332@0@328@330@331@332@0@328@330@1@1.0@0@");
    GACIVDownloadDlg dialog(nullptr, "csACIDownloadDlg", true);
    dialog.setParam(&card);
    QCOMPARE(dialog.pTxt3->text(), QStringLiteral("Slot Number: 1"));
    QCOMPARE(dialog.pBtnOk->text(), QStringLiteral("Download!"));
    dialog.pBtnOk->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_asked.size(), 1, 5000);
    QCOMPARE(m_asked.first(), QStringLiteral("Tips|Configuration update fails, need to re-download!"));
    const QString pane = dialog.textEdit_msg->toPlainText();
    QVERIFY2(pane.contains(QStringLiteral("Opening ...")) && pane.contains(QStringLiteral("Could not open port")),
             qPrintable(pane));
    // Address 0 is the broadcast address in MODBUS. The pane must not speak of it, since here 0 is
    // an ordinary first slot.
    QVERIFY(!pane.contains(QStringLiteral("broadcast")));
}

// The boxes shown, for a card whose name is written as markup: the job's
// failure box shows its text as plain text.
void TestDownloadDialogs::jobFailureBoxShowsPlainText()
{
    // With an empty hook the real message box opens, and its text format can be read from it.
    GDownloadDialog::setAskHook({});
    // A failing QCOMPARE returns from the function at once; the guard puts the hook back on that
    // path too, so later tests do not open real boxes.
    const auto hookBack = qScopeGuard([this] { answerBoxesHere(); });
    gGlobal->pmComPort = QStringLiteral("/nonexistent/tty");
    CsCardDeviceRecord card;
    card.Name = QStringLiteral("<b>x</b><img src=\"/tmp/zandrel-test-picture.png\">");
    card.ConnectionType = QStringLiteral("ACI4");
    card.ConfigParam1 = 0;
    // Has to exist before the job starts: it notes text and format of the modal box and closes it,
    // which otherwise would wait for a user.
    ModalCloser closer;
    GACIVDownloadDlg dialog(nullptr, "csACIDownloadDlg", true);
    dialog.setParam(&card);
    dialog.pBtnOk->click();
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 5000);
    QCOMPARE(closer.texts.first(), QStringLiteral("Configuration update fails, need to re-download!"));
    QCOMPARE(closer.formats, QList<Qt::TextFormat>{Qt::PlainText});
}

void TestDownloadDialogs::askShowsMarkupOnlyWhenGivenAsMarkup_data()
{
    QTest::addColumn<bool>("markup");
    QTest::addColumn<Qt::TextFormat>("format");
    QTest::newRow("text") << false << Qt::PlainText;
    QTest::newRow("markup") << true << Qt::RichText;
}

// Both rows pass the same string full of tags; wrapping it in GMessageBox::markup() is the one
// difference, so the text format must follow from the caller's choice and not from the content.
void TestDownloadDialogs::askShowsMarkupOnlyWhenGivenAsMarkup()
{
    QFETCH(bool, markup);
    QFETCH(Qt::TextFormat, format);
    GDownloadDialog::setAskHook({});
    const auto hookBack = qScopeGuard([this] { answerBoxesHere(); });
    const QString text = QStringLiteral("<b>x</b><img src=\"/tmp/zandrel-test-picture.png\">");
    // Told to press "No", the second button, so the expected answer is index 1 and cannot be
    // confused with a default of 0.
    ModalCloser closer({QStringLiteral("No")});
    const int answer = markup ? GDownloadDialog::ask(nullptr, QStringLiteral("Tips"), GMessageBox::markup(text),
                                                     {QStringLiteral("Yes"), QStringLiteral("No")})
                              : GDownloadDialog::ask(nullptr, QStringLiteral("Tips"), text,
                                                     {QStringLiteral("Yes"), QStringLiteral("No")});
    QCOMPARE(answer, 1);
    QCOMPARE(closer.texts, QStringList{text});
    QCOMPARE(closer.formats, QList<Qt::TextFormat>{format});
}

namespace {

// Rows carry the kind as an int, which QFETCH handles without registering the enum as a metatype.
enum JobKind { FunctionTable, Firmware, MeterTime, AcCard };

// The dialog of a job kind, ready to start: the maintenance jobs on the
// simulated RTU over TCP, the MODBUS jobs on a line whose only slave has
// another address (so nobody answers them).
std::unique_ptr<QDialog> jobDialog(int kind, const MaintenanceLinkSettings *link, const CsIedDeviceRecord *meter,
                                   const CsCardDeviceRecord *card)
{
    switch (kind) {
    case FunctionTable: {
        auto dialog = std::make_unique<GCpuFunctionDownloadDlg>();
        dialog->job().setLinkSettings(link);
        return dialog;
    }
    case Firmware: {
        auto dialog = std::make_unique<GDeviceDownKernelDlg>();
        dialog->job().setLinkSettings(link);
        // Expects tmp/good.K to be written already. If the file were refused, the start button
        // would stay disabled and the later click would do nothing.
        dialog->selectFile(QStringLiteral("tmp/good.K"));
        return dialog;
    }
    case MeterTime: {
        auto dialog = std::make_unique<GPMDownloadDlg>(nullptr, "PMSyncTime", true);
        dialog->setParam(meter);
        return dialog;
    }
    // AcCard is handled as the default, so the function returns a dialog on every path.
    default: {
        auto dialog = std::make_unique<GACIVDownloadDlg>(nullptr, "csACIDownloadDlg", true);
        dialog->setParam(card);
        return dialog;
    }
    }
}

// The four dialogs are held as plain QDialog here, so their widgets are looked up by object name.
// A form that renames one of them would make these helpers return or use a null pointer.
QPushButton *startButton(QDialog *dialog) { return dialog->findChild<QPushButton *>(QStringLiteral("pBtnOk")); }
QPushButton *exitButton(QDialog *dialog) { return dialog->findChild<QPushButton *>(QStringLiteral("pBtnCancel")); }
QString paneText(QDialog *dialog)
{
    return dialog->findChild<QTextEdit *>(QStringLiteral("textEdit_msg"))->toPlainText();
}

} // namespace

void TestDownloadDialogs::silentDeviceKeepsTheWindowAnswering_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("state");
    QTest::newRow("function table") << int(FunctionTable)
                                    << "No section of the function table had been written: the CPU card keeps its function table.";
    QTest::newRow("firmware") << int(Firmware)
                              << "No section of the firmware had been flashed: the CPU card keeps its firmware.";
    // The exception among the rows: one request sets the clock, and without a reply nobody can
    // tell whether it took effect, so the text leaves that open.
    QTest::newRow("meter time") << int(MeterTime)
                                << "The time was sent to the meter, but the meter did not confirm it: its clock may "
                                   "have been set.";
    QTest::newRow("AC card") << int(AcCard)
                             << "No part of the configuration had been written: the AC card keeps its configuration.";
}

// A device that takes the link and never answers: every wait of the job
// leaves the window answering, and Exit ends the job within a second with
// the link closed and the user told what the device holds.
void TestDownloadDialogs::silentDeviceKeepsTheWindowAnswering()
{
    QFETCH(int, kind);
    QFETCH(QString, state);
    useSimTcp();
    // Command 27 is left unanswered. The count of -1, unlike the 1 used for single refusals, is
    // there to keep the RTU silent for the whole test.
    m_rtu->setFault(27, SimRtu::Silence, -1);
    m_linkSettings.ethernetTimeout = 3000;   // six waits of 3 s for one reply
    QVERIFY(m_session->installation().writeFile("tmp/good.K", firmwareFile(65536, "QRXA7M3T.K")));
    // Address 5 is neither the meter's 9 nor the card's 6, so the port opens normally but no
    // request gets a reply.
    ModbusSlave slave(5, 100);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    gGlobal->pmComPort = slave.masterPort();
    gGlobal->pmBaudrate = QStringLiteral("19200");
    gGlobal->pmTimeout = QStringLiteral("3000");
    CsIedDeviceRecord meter(QStringLiteral("PM2"));
    meter.Address = 9;
    CsCardDeviceRecord card;
    card.ConnectionType = QStringLiteral("ACI4");
    card.ConfigParam1 = 6;
    // Takes the configuration string from the model record of the same connection type, so that
    // the job gets past its settings and reaches the line.
    card.ConfigParam2 = CsCardModelRecord(card.ConnectionType).ConfigParam2;

    std::unique_ptr<QDialog> dialog = jobDialog(kind, &m_linkSettings, &meter, &card);
    dialog->show();
    startButton(dialog.get())->click();
    // Drops the confirmation that the firmware job asks on start. The count of 2 below then covers
    // the exit alone: the cancel question and the closing statement.
    m_asked.clear();
    const bool modbus = kind == MeterTime || kind == AcCard;
    // Waits until the job is really stuck in a wait for a reply. The MODBUS slave counts no
    // request addressed to others, so there the pane line about the opened port serves as the
    // sign.
    if (modbus)
        QTRY_VERIFY_WITH_TIMEOUT(paneText(dialog.get()).contains(QLatin1String("Port successfully openned.")), 30000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(m_rtu->received(27), 1, 30000);

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);
    QTest::qWait(1200);
    // About 60 ticks fit into 1200 ms at 20 ms each. A third of that is enough on a slow machine,
    // while a wait that blocks the event loop would give almost none.
    QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));

    QElapsedTimer exit;
    // Measures how late the machine itself runs and adds that to the limit: with 150 ms of
    // lateness, closing may take up to 1150 ms.
    Lateness late(20);
    exit.start();
    exitButton(dialog.get())->click();
    const qint64 closed = exit.elapsed();
    late.stop();
    QVERIFY2(closed < 1000 + late.totalMs(),
             qPrintable(QStringLiteral("%1 ms, the machine %2 ms late").arg(closed).arg(late.totalMs())));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_asked.size(), 2);
    QCOMPARE(m_asked.last(), QStringLiteral("Tips|") + state);
    if (modbus) {
        // Both MODBUS dialogs are reached through their common base, which gives access to the job
        // and its link.
        auto *pm = static_cast<GModbusDownloadDlg *>(dialog.get());
        QVERIFY(!pm->job().link().isOpen());
        QCOMPARE(slave.requestsServed(), 0);
    } else {
        // The server notices the closed connection through its own events, later than the click
        // returns, so this has to be waited for.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->tcpConnectionsClosedByPeer(), 1, 30000);
    }
}

void TestDownloadDialogs::questionHoldsTheJob_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("state");
    // "No" lets the job finish, so this row has no closing statement to compare.
    QTest::newRow("function table, No") << int(FunctionTable) << 1 << QString();
    QTest::newRow("function table, Yes") << int(FunctionTable) << 0
                                         << "The download was interrupted after section %1 of 5: the CPU card holds an incomplete "
                                            "function table. Download the function table again before the RTU is put back to work.";
    // The 65536 bytes of the test file divided by 128 sections make 512 bytes each. The %1 is
    // filled in by the test with the number of sections the RTU received.
    QTest::newRow("firmware, Yes") << int(Firmware) << 0
                                   << "Flashing was interrupted after section %1 of 128: the CPU card holds an incomplete "
                                      "firmware and may not start. Flash the firmware again now, without switching the device off.";
}

// While the question stands the job sends nothing; "No" lets it finish, and
// "Yes" tells at which section the device was left and what to do.
void TestDownloadDialogs::questionHoldsTheJob()
{
    QFETCH(int, kind);
    QFETCH(int, answer);
    QFETCH(QString, state);
    useSimTcp();
    QVERIFY(m_session->installation().writeFile("tmp/good.K", firmwareFile(65536, "QRXA7M3T.K")));
    const quint8 sectionCommand = kind == FunctionTable ? 48 : 47;
    std::unique_ptr<QDialog> dialog = jobDialog(kind, &m_linkSettings, nullptr, nullptr);
    dialog->show();
    startButton(dialog.get())->click();
    // Two sections have arrived, so the device already holds part of the new data when the
    // question comes.
    QTRY_VERIFY_WITH_TIMEOUT(m_rtu->received(sectionCommand) >= 2, 15000);

    // Stays -1 if the question is never asked, so the comparison with 0 fails then instead of
    // passing by accident.
    int sentWhileAsked = -1;
    m_onAsk = [&](const QString &text) {
        // The closing statement after "Yes" comes through the same handler; it is answered without
        // measuring, which keeps the number taken during the question.
        if (!text.contains(QLatin1String("quit and cancel job")))
            return 0;
        // A frame already on its way when the question came is let arrive.
        QTest::qWait(300);
        const int before = int(m_rtu->commandsReceived().size());
        // qWait() keeps the event loop running, so the job's timers could fire here; an unchanged
        // command count means the job is held, not merely blocked.
        QTest::qWait(1200);
        sentWhileAsked = int(m_rtu->commandsReceived().size()) - before;
        return answer;
    };
    exitButton(dialog.get())->click();
    // The handler refers to local variables of this function, so it is removed before any
    // comparison can return early.
    m_onAsk = {};
    QCOMPARE(sentWhileAsked, 0);
    if (answer == 1) {
        QVERIFY(dialog->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(paneText(dialog.get()).contains(QLatin1String("Completed With No Error.")), 15000);
        QCOMPARE(m_rtu->functionTable(), GFunctionTable::table());
        return;
    }
    QVERIFY(!dialog->isVisible());
    // Read after the dialog has closed, when the count is final. With 3 sections received the text
    // must say "after section 3 of 5".
    const int written = m_rtu->received(sectionCommand);
    QCOMPARE(m_asked.last(), QStringLiteral("Tips|") + state.arg(written));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->tcpConnectionsClosedByPeer(), 1, 30000);
}

// Exit while a section is on its way over a serial line: the device has
// answered before "Yes" reaches the wait for the reply, so the section counts
// as written, and the pane lists every section the user is told of.
void TestDownloadDialogs::cancelWhileASectionIsOnItsWay()
{
    gGlobal->connectionType = QStringLiteral("serial");
    // A pseudo terminal stands in for the serial port; an empty name means that none could be
    // opened.
    gGlobal->comPort = m_server->openPty();
    QVERIFY(!gGlobal->comPort.isEmpty());
    // At 2400 baud a section's frame takes over a second on the line, and
    // the reply is read only after that time.
    gGlobal->baudrate = QStringLiteral("2400");
    // The rate is set both in gGlobal and in the link settings, so that the two agree. With start
    // and stop bits, 2400 baud carry about 240 bytes a second.
    m_linkSettings.baudrate = 2400;
    m_linkSettings.serialTimeout = 3000;
    m_linkSettings.retryCount = 1;
    GCpuFunctionDownloadDlg dialog;
    dialog.job().setLinkSettings(&m_linkSettings);
    dialog.show();
    dialog.pBtnOk->click();
    // The RTU has the third section, but the job has not yet read the reply. At over a second per
    // frame, this polling wait cannot miss the count of 3.
    QTRY_COMPARE_WITH_TIMEOUT(m_rtu->received(48), 3, 30000);
    m_answer = 0;   // "Yes"
    dialog.pBtnCancel->click();
    // No fourth section goes out after "Yes", so the number in the closing statement is what the
    // device holds.
    QCOMPARE(m_rtu->received(48), 3);
    QCOMPARE(m_asked.last(), QStringLiteral("Tips|The download was interrupted after section 3 of 5: the CPU card holds "
                                            "an incomplete function table. Download the function table again before "
                                            "the RTU is put back to work."));
    QTRY_VERIFY(paneLines(dialog.textEdit_msg).contains(QStringLiteral("Writing Section #3: OK")));
    // Compares the full list, so a missing, repeated or failed section would show up, as would one
    // in the wrong order.
    QCOMPARE(paneLines(dialog.textEdit_msg).filter(QStringLiteral("Section #")),
             (QStringList{QStringLiteral("Writing Section #1: OK"), QStringLiteral("Writing Section #2: OK"),
                          QStringLiteral("Writing Section #3: OK")}));
}

void TestDownloadDialogs::paneLinesReadAsWritten_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("shown");
    const QString setting = QStringLiteral("The setting \"PT Primary Voltage (V)\" holds 6600.0, which is out of "
                                           "its range (A number from 0 to 6553.5 with at most one decimal).");
    QTest::newRow("quotes") << setting << QStringList{setting};
    QTest::newRow("ampersand") << QStringLiteral("Project Name:Audit & copy") << QStringList{"Project Name:Audit & copy"};
    // The pane must show the five characters of "&amp;" as they are; decoding them to "&" would
    // change a project name that contains them.
    QTest::newRow("entity") << QStringLiteral("Project Name:A &amp; B &quot;") << QStringList{"Project Name:A &amp; B &quot;"};
    QTest::newRow("tags") << QStringLiteral("Project Name:<b>Bay</b> & \"1\"")
                          << QStringList{"Project Name:<b>Bay</b> & \"1\""};
    // A carriage return with line feed starts a new line of the pane, so one message gives two
    // entries and no stray character at the end of the first.
    QTest::newRow("two lines") << QStringLiteral("Project Group Name:<G>\r\nProject Name:\"P\" & Q")
                               << QStringList{"Project Group Name:<G>", "Project Name:\"P\" & Q"};
}

// A line of the message pane is laid out and drawn as it was written: the
// pane holds its characters, unformatted, and draws what a pane given the
// same plain text draws.
void TestDownloadDialogs::paneLinesReadAsWritten()
{
    QFETCH(QString, line);
    QFETCH(QStringList, shown);
    GCpuFunctionDownloadDlg dialog;
    // Opens the pane, which is hidden at first, so that it is laid out at its real size before it
    // is drawn.
    dialog.pBtnVip->click();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The tested line then follows existing text, as it does during a job, and must neither merge
    // with it nor take over a format.
    dialog.sendMsg(QStringLiteral("Opening ..."));
    dialog.sendMsg(line);
    QTextEdit *pane = dialog.textEdit_msg;
    const QStringList expected = QStringList{QStringLiteral("Opening ...")} + shown;
    QCOMPARE(paneLines(pane), expected);
    QTextDocument *document = pane->document();
    // Checked before the loop, whose block numbers index the expected list.
    QCOMPARE(document->blockCount(), int(expected.size()));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QCOMPARE(block.text(), expected.at(block.blockNumber()));
        // Goes through the runs of equal format inside the line. A tag taken as markup would show
        // up here as a bold run even if the characters matched.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            QVERIFY(!format.isAnchor());
            QCOMPARE(format.fontWeight(), pane->font().weight());
        }
    }
    // The reference pane gets the same font, size and read-only state, so that any difference in
    // the pictures comes from how the text was inserted.
    QTextEdit plain;
    plain.setReadOnly(true);
    plain.setFont(pane->font());
    plain.resize(pane->size());
    plain.setPlainText(expected.join(QLatin1Char('\n')));
    // Grabbing the viewport leaves the frame out of the comparison and also draws the reference
    // pane, which is not shown on screen.
    QCOMPARE(pane->viewport()->grab().toImage(), plain.viewport()->grab().toImage());
}

// Supplies main() with the application object that the widgets need before any dialog can be
// constructed.
QTEST_MAIN(TestDownloadDialogs)
#include "tst_downloaddialogs.moc"
