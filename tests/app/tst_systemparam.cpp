/*
 * Qt Test cases for the system parameter dialog, its serial, network and real-time pages, the text
 * checks behind them, the settings snapshot and the CPU address list. Most tests put values into
 * gGlobal, build a page or the dialog, act on its widgets, and compare gGlobal, the file or the
 * snapshot afterwards. The tests share the globals gGlobal and gLanguageManager and one temporary
 * installation, which init() rebuilds before every test row, so no row may lean on what another
 * left behind. Modal boxes are answered by a ModalCloser that has to exist before the click that
 * opens them.
 */
#include "cscpurecord.h"
#include "gdeviceselect.h"
#include "gethernetpropertyedit.h"
#include "gglobal.h"
#include "glanguagemanager.h"
#include "grealtimepropertyedit.h"
#include "gserialpropertyedit.h"
#include "gsettingschecks.h"
#include "gsettingssnapshot.h"
#include "gsystemparamdlg.h"
#include "modalcloser.h"
#include "testinstallation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>

namespace {

// Holds the count last asked of fakePorts(); -1 means the lister was not called, which a real
// request for zero ports could not be told from if 0 were the start value.
int g_probeCount = -1;

// One CPU card as deviceSelect() stores it: the project it belongs to and the three texts that the
// list is expected to show for it.
struct CpuRow {
    int project;
    const char *ip;
    const char *mask;
    const char *port;
};

// Stands in for the real port search, so results do not depend on the machine. There are three
// names at most: a request for 4 returns all three, a request for 2 returns ttyS0 and ttyS1.
QStringList fakePorts(int maxCount)
{
    g_probeCount = maxCount;
    return QStringList({"ttyS0", "ttyS1", "ttyUSB0"}).mid(0, maxCount);
}

} // namespace

// Qt Test calls the private slots in order of declaration; a slot ending in _data fills the table
// for the slot of the same name, which then runs once per row with init() before it.
class TstSystemParam : public QObject
{
    Q_OBJECT

private:
    // Owns the installation folder that the running test reads and writes. It is empty only
    // between reset() and the next make_unique, and after cleanupTestCase().
    std::unique_ptr<TestInstallation> m_installation;

    // Builds the whole starting state anew. A failing QVERIFY here returns from this helper alone,
    // so the calling test is marked as failed but still runs on.
    void loadFresh(const QByteArray &language = "English")
    {
        // Assigning without this reset would construct the new installation while the old one
        // still existed and destroy the old one last, which would undo the change of folder.
        m_installation.reset();   // goes back to the previous folder first
        m_installation = std::make_unique<TestInstallation>(false);
        QVERIFY(m_installation->isValid());
        // The language has to be in the file before the manager is created below, since
        // languageList() expects a new dialog to show the language written here.
        QVERIFY(m_installation->writeFile("init/language.ini", language));
        delete gLanguageManager;
        gLanguageManager = new GLanguageManager;
        delete gGlobal;
        gGlobal = new GGlobal;
        QVERIFY(gGlobal->loadSystemParam());
    }

    // Makes the closer note that a dialog came up and reject it, so that the blocked call returns.
    // The flag is captured by reference and must therefore outlive the closer.
    static void answerEverything(ModalCloser &closer, bool &shown)
    {
        closer.dialogHandler = [&shown](QDialog *d) { shown = true; d->reject(); };
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The lister is set on the class, not on a page, so one call serves every page and dialog
        // built later.
        GSerialPropertyEdit::setPortLister(&fakePorts);
    }

    void init()
    {
        loadFresh();
        // Reset after loading, so that the count a test sees comes from its own steps.
        g_probeCount = -1;
    }

    void cleanupTestCase()
    {
        // The objects go before the installation they were loaded from, and the pointers are
        // cleared so that nothing later can reach a deleted object.
        delete gGlobal;
        gGlobal = nullptr;
        delete gLanguageManager;
        gLanguageManager = nullptr;
        m_installation.reset();
    }

    // --- the tests of the values ---

    void uint16Text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("0") << "0" << true;
        // This row and the next have the same value, 0, yet only the shorter one passes: the
        // length of the text counts as well as the number.
        QTest::newRow("four zeros") << "0000" << true;
        QTest::newRow("five zeros") << "00000" << false;
        QTest::newRow("9999") << "9999" << true;
        QTest::newRow("10000") << "10000" << true;
        QTest::newRow("65535") << "65535" << true;
        // The first value above the 16-bit limit. The next two rows exceed 65535 in other digits:
        // 65540 in the tens, 70000 in the first, so a check comparing the last digit alone would
        // not do.
        QTest::newRow("65536") << "65536" << false;
        QTest::newRow("65540") << "65540" << false;
        QTest::newRow("70000") << "70000" << false;
        QTest::newRow("six digits") << "100000" << false;
        QTest::newRow("12a") << "12a" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank after") << "12 " << false;
        // In many regular expression dialects $ also matches just before a final line end, so a
        // pattern closed that way would let this text through.
        QTest::newRow("line end after") << "12\n" << false;
        QTest::newRow("minus") << "-1" << false;
        // These are decimal digits in Unicode and pass QChar::isDigit(), but the check must take
        // ASCII digits only.
        QTest::newRow("Persian digits") << QString::fromUtf8("۱۲") << false;
    }

    void uint16Text()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isUInt16Text(text), valid);
    }

    void ipv4Text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Parts may be padded with zeros up to three digits; the row "four digits" below shows
        // that 0004 is refused although its value is 4.
        QTest::newRow("leading zeros") << "192.168.001.010" << true;
        QTest::newRow("zeros") << "0.0.0.0" << true;
        QTest::newRow("255s") << "255.255.255.255" << true;
        QTest::newRow("256") << "256.1.1.1" << false;
        QTest::newRow("three parts") << "1.2.3" << false;
        QTest::newRow("blank after") << "1.2.3.4 " << false;
        QTest::newRow("line end after") << "1.2.3.4\n" << false;
        QTest::newRow("four digits") << "1.2.3.0004" << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << false;
        QTest::newRow("empty") << "" << false;
    }

    void ipv4Text()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isIpv4Text(text), valid);
    }

    // --- serial page ---

    void serialPorts_data()
    {
        // The lister is asked for one port fewer than lastComPort says: 5 asks for 4 and 3 asks
        // for 2. With 1, 0 or a text that is no number it is not called, so the count stays at -1.
        QTest::addColumn<QString>("lastComPort");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("probed");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("selected");
        QTest::newRow("1 probes none") << "1" << "" << -1 << QStringList() << "";
        QTest::newRow("0 probes none") << "0" << "" << -1 << QStringList() << "";
        QTest::newRow("not a number") << "x" << "" << -1 << QStringList() << "";
        QTest::newRow("5 probes four") << "5" << "ttyS1" << 4 << QStringList({"ttyS0", "ttyS1", "ttyUSB0"}) << "ttyS1";
        QTest::newRow("3 probes two") << "3" << "ttyS0" << 2 << QStringList({"ttyS0", "ttyS1"}) << "ttyS0";
        // The stored port is not among the two found, so it is added after them and selected.
        // Without that, opening and saving the page would silently replace a port that is merely
        // unplugged.
        QTest::newRow("absent port stays offered") << "3" << "ttyACM0" << 2
                                                   << QStringList({"ttyS0", "ttyS1", "ttyACM0"}) << "ttyACM0";
        QTest::newRow("no port, none stored") << "1" << "" << -1 << QStringList() << "";
    }

    void serialPorts()
    {
        QFETCH(QString, lastComPort);
        QFETCH(QString, stored);
        QFETCH(int, probed);
        QFETCH(QStringList, listed);
        QFETCH(QString, selected);
        // Both fields must be set before the page is built and loaded, because the list is made
        // from them.
        gGlobal->lastComPort = lastComPort;
        gGlobal->comPort = stored;
        GSerialPropertyEdit page;
        page.loadSettings(1);
        QCOMPARE(g_probeCount, probed);
        QStringList shown;
        for (int i = 0; i < page.combo_com->count(); ++i)
            shown << page.combo_com->itemText(i);
        QCOMPARE(shown, listed);
        QCOMPARE(page.combo_com->currentText(), selected);
        // Saving an untouched page must give back the stored port, including the empty one when
        // the list has no entries.
        page.saveSettings();
        QCOMPARE(gGlobal->comPort, stored);
    }

    void serialValues_data()
    {
        // Kind 1 is the maintenance port and kind 2 the meter port. A parity that matches no entry
        // exactly, case included, shows as NONE; a retry count is limited to 99, and text that is
        // no number becomes 0.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("parity");
        QTest::addColumn<QString>("shownParity");
        QTest::addColumn<QString>("retry");
        QTest::addColumn<int>("shownRetry");
        QTest::newRow("maintenance, EVEN") << 1 << "EVEN" << "EVEN" << "7" << 7;
        QTest::newRow("maintenance, unknown parity") << 1 << "MARK" << "NONE" << "3" << 3;
        QTest::newRow("meter, lower-case parity") << 2 << "odd" << "NONE" << "150" << 99;
        QTest::newRow("meter, ODD") << 2 << "ODD" << "ODD" << "abc" << 0;
    }

    void serialValues()
    {
        QFETCH(int, kind);
        QFETCH(QString, parity);
        QFETCH(QString, shownParity);
        QFETCH(QString, retry);
        QFETCH(int, shownRetry);
        // Pointers to members let one test body serve both kinds: for kind 1 they name the plain
        // fields, for kind 2 those starting with pm. otherBaud names the field that this kind must
        // leave alone.
        QString GGlobal::*parityField = kind == 1 ? &GGlobal::parity : &GGlobal::pmParity;
        QString GGlobal::*retryField = kind == 1 ? &GGlobal::retryCount : &GGlobal::pmRetryCount;
        QString GGlobal::*baudField = kind == 1 ? &GGlobal::baudrate : &GGlobal::pmBaudrate;
        QString GGlobal::*otherBaud = kind == 1 ? &GGlobal::pmBaudrate : &GGlobal::baudrate;
        gGlobal->*parityField = parity;
        gGlobal->*retryField = retry;
        gGlobal->*baudField = QStringLiteral("19200");
        // Copied before the page is touched, to be compared after the save.
        const QString untouched = gGlobal->*otherBaud;

        GSerialPropertyEdit page;
        page.loadSettings(kind);
        QCOMPARE(page.combo_parity->currentText(), shownParity);
        QCOMPARE(page.spinBox_retryCount->value(), shownRetry);
        QCOMPARE(page.combo_baudrate->currentText(), QString("19200"));
        QCOMPARE(page.combo_baudrate->count(), 5);
        QCOMPARE(page.combo_stopbit->count(), 2);

        page.combo_baudrate->setCurrentText(QStringLiteral("1200"));
        // The largest time-out that passes; 65536 further down is the first that fails.
        page.edit_timeout->setText(QStringLiteral("65535"));
        QVERIFY(page.checkValues());
        page.saveSettings();
        QCOMPARE(gGlobal->*baudField, QString("1200"));
        // The shown value is what gets saved, so a fallback replaces the stored text: MARK becomes
        // NONE, and a retry count of 150 becomes 99.
        QCOMPARE(gGlobal->*parityField, shownParity);
        QCOMPARE(gGlobal->*retryField, QString::number(shownRetry));
        QCOMPARE(gGlobal->*otherBaud, untouched);   // the other port's fields stay
        page.edit_timeout->setText(QStringLiteral("65536"));
        QVERIFY(!page.checkValues());
    }

    // --- network and real-time pages ---

    void networkCheck_data()
    {
        // Each refused row spoils a single field and keeps the other two valid, so a failure
        // points at the check for that field.
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("timeout");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << "192.168.1.100" << "4001" << "3000" << true;
        QTest::newRow("bad address") << "192.168.1" << "4001" << "3000" << false;
        QTest::newRow("bad port") << "192.168.1.100" << "65536" << "3000" << false;
        QTest::newRow("bad time-out") << "192.168.1.100" << "4001" << "" << false;
    }

    void networkCheck()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(QString, timeout);
        QFETCH(bool, valid);
        GEthernetPropertyEdit page;
        // The page fills itself on construction; unlike the serial page it needs no loadSettings()
        // call here.
        QCOMPARE(page.edit_IpAddress->text(), gGlobal->ipAddress);
        page.edit_IpAddress->setText(ip);
        page.edit_PortNo->setText(port);
        page.edit_Timeout->setText(timeout);
        QCOMPARE(page.checkValues(), valid);
        // saveSettings() stores the texts as they are, even those checkValues() has just refused.
        // A caller must therefore run the check first and save only if it passes.
        page.saveSettings();
        QCOMPARE(gGlobal->ipAddress, ip);
        QCOMPARE(gGlobal->portNo, port);
        QCOMPARE(gGlobal->ethernetTimeout, timeout);
    }

    void realTimePage_data()
    {
        // The interval is kept within 1 to 99: 0 and empty text show 1, and 150 shows 99. The SOE
        // box is ticked for 1, also with a blank before it, and not for 2.
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("soe");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("soeChecked");
        QTest::newRow("0 shows 1") << "0" << "1" << 1 << true;
        QTest::newRow("empty shows 1") << "" << "0" << 1 << false;
        QTest::newRow("5") << "5" << "2" << 5 << false;
        QTest::newRow("above the range") << "150" << " 1" << 99 << true;
    }

    void realTimePage()
    {
        QFETCH(QString, interval);
        QFETCH(QString, soe);
        QFETCH(int, shown);
        QFETCH(bool, soeChecked);
        gGlobal->refreshInterval = interval;
        gGlobal->saveSoeLog = soe;
        // Starts ticked in every row and is cleared below, so the two boxes are seen to be saved
        // independently of each other.
        gGlobal->saveSystemLog = QStringLiteral("1");
        GRealTimePropertyEdit page;
        page.loadSettings();
        QCOMPARE(page.spinBox_refreshInterval->value(), shown);
        QCOMPARE(page.check_log->isChecked(), soeChecked);
        QVERIFY(page.check_syslog->isChecked());
        page.check_syslog->setChecked(false);
        page.saveSettings();
        // The corrected number is written back, so a stored 0 turns into 1 after one save.
        QCOMPARE(gGlobal->refreshInterval, QString::number(shown));
        QCOMPARE(gGlobal->saveSoeLog, QString(soeChecked ? "1" : "0"));
        QCOMPARE(gGlobal->saveSystemLog, QString("0"));
    }

    // --- the dialog ---

    void dialogForm()
    {
        GSystemParamDlg dialog;
        QCOMPARE(dialog.windowTitle(), QString("System Parameter Configuration"));
        QCOMPARE(dialog.tabWidget4->count(), 3);
        QCOMPARE(dialog.tabWidget4->tabText(0), QString("RTU System Setting"));
        QCOMPARE(dialog.tabWidget4->tabText(1), QString("RTU Cards Setting"));
        QCOMPARE(dialog.tabWidget4->tabText(2), QString("Real Time Setting"));
        // The serial and network pages share frame5, and the choice of link decides which of them
        // is visible.
        QCOMPARE(dialog.serialPage->parentWidget(), dialog.frame5);
        QCOMPARE(dialog.ethernetPage->parentWidget(), dialog.frame5);
        QCOMPARE(dialog.meterSerialPage->parentWidget(), dialog.frame6);
        QCOMPARE(dialog.realTimePage->parentWidget(), dialog.frame7);
        // The kind selects which set of fields a serial page loads and saves; exchanged kinds
        // would write the meter's values into the maintenance port's fields.
        QCOMPARE(dialog.serialPage->portKind, 1);
        QCOMPARE(dialog.meterSerialPage->portKind, 2);
        QCOMPARE(dialog.groupBox_2->title(), QString("Serial Port"));
    }

    void connectionChoice_data()
    {
        // The stored text is compared without regard to case, and whatever is not Serial counts as
        // Ethernet. Saving writes the standard spelling: SERIAL becomes Serial, tcp becomes
        // Ethernet.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("saved");
        QTest::newRow("Serial") << "Serial" << true << "Serial";
        QTest::newRow("capitals") << "SERIAL" << true << "Serial";
        QTest::newRow("Ethernet") << "Ethernet" << false << "Ethernet";
        QTest::newRow("anything else") << "tcp" << false << "Ethernet";
    }

    void connectionChoice()
    {
        QFETCH(QString, stored);
        QFETCH(bool, serial);
        QFETCH(QString, saved);
        gGlobal->connectionType = stored;
        GSystemParamDlg dialog;
        QCOMPARE(dialog.radioButton_Serial->isChecked(), serial);
        // The dialog is never shown in this test, so isVisible() would be false for both pages;
        // isVisibleTo() tells whether a page would appear with the dialog.
        QCOMPARE(dialog.serialPage->isVisibleTo(&dialog), serial);
        QCOMPARE(dialog.ethernetPage->isVisibleTo(&dialog), !serial);
        QCOMPARE(dialog.groupBox->title(), QString(serial ? "Serial Port" : "Ethernet Port"));
        dialog.pushButton_save->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(gGlobal->connectionType, saved);
        // The line end is part of the searched text, so a longer value that merely starts with the
        // expected one would not match.
        QVERIFY(m_installation->readFile("init/csSysParam.conf").contains("Connection Type=" + saved.toLatin1() + "\r\n"));
    }

    void switchThenCancel()
    {
        gGlobal->connectionType = QStringLiteral("Serial");
        GSystemParamDlg dialog;
        // Shown for real here, because the isVisible() checks below need a visible parent.
        dialog.show();
        dialog.radioButton_Ethernet->click();
        QVERIFY(dialog.ethernetPage->isVisible());
        QVERIFY(!dialog.serialPage->isVisible());
        QCOMPARE(dialog.groupBox->title(), QString("Ethernet Port"));
        dialog.radioButton_Serial->click();
        QCOMPARE(dialog.groupBox->title(), QString("Serial Port"));
        // Ends on the choice that differs from the stored one, so that Cancel has a change to
        // discard.
        dialog.radioButton_Ethernet->click();
        const QByteArray before = m_installation->readFile("init/csSysParam.conf");
        dialog.pushButton_cancel->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(gGlobal->connectionType, QString("Serial"));
        QCOMPARE(m_installation->readFile("init/csSysParam.conf"), before);
    }

    void meterConnection_data()
    {
        // RS232 is recognised in either case; any other text, the empty one included, selects
        // RS485 and is saved as RS485.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("rs232");
        QTest::newRow("RS232") << "RS232" << true;
        QTest::newRow("rs232") << "rs232" << true;
        QTest::newRow("RS485") << "RS485" << false;
        QTest::newRow("empty") << "" << false;
    }

    void meterConnection()
    {
        QFETCH(QString, stored);
        QFETCH(bool, rs232);
        gGlobal->pmConnectionType = stored;
        GSystemParamDlg dialog;
        QCOMPARE(dialog.radioButton_RS232->isChecked(), rs232);
        QCOMPARE(dialog.radioButton_RS485->isChecked(), !rs232);
        dialog.pushButton_save->click();
        QCOMPARE(gGlobal->pmConnectionType, QString(rs232 ? "RS232" : "RS485"));
    }

    // Every page is tested whichever link is chosen; a refused Save stores
    // nothing, not even the choice of link.
    void invalidEntryRefused_data()
    {
        QTest::addColumn<QString>("page");
        // The test switches to Ethernet first, so the bad time-out sits on a page the user cannot
        // see, and Save must still refuse it.
        QTest::newRow("hidden serial page") << "serial";
        QTest::newRow("network page") << "network";
        QTest::newRow("meter page") << "meter";
    }

    void invalidEntryRefused()
    {
        QFETCH(QString, page);
        gGlobal->connectionType = QStringLiteral("Serial");
        const QByteArray before = m_installation->readFile("init/csSysParam.conf");
        GSystemParamDlg dialog;
        // These three valid changes accompany the bad entry. Had Save stored anything before
        // checking all pages, one of the comparisons at the end would show it.
        dialog.radioButton_Ethernet->click();
        dialog.radioButton_RS232->setChecked(true);
        dialog.ethernetPage->edit_IpAddress->setText(QStringLiteral("10.1.1.1"));
        if (page == "serial")
            dialog.serialPage->edit_timeout->setText(QStringLiteral("12a"));
        else if (page == "network")
            dialog.ethernetPage->edit_PortNo->setText(QStringLiteral("70000"));
        else
            dialog.meterSerialPage->edit_timeout->setText(QString());

        // Must exist before the click: the message box is modal, so click() does not return until
        // the box has been answered.
        ModalCloser closer({"Ok"});
        dialog.pushButton_save->click();
        QCOMPARE(closer.captions, QStringList({"Warining"}));
        QCOMPARE(closer.texts, QStringList({"There is an invalid entry in your data"}));
        // Rejected is 0, which is also the result of a dialog that has not finished yet.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));   // still open, not accepted
        QCOMPARE(gGlobal->connectionType, QString("Serial"));
        QCOMPARE(gGlobal->pmConnectionType, QString("RS485"));
        QVERIFY(gGlobal->ipAddress != QLatin1String("10.1.1.1"));
        QCOMPARE(m_installation->readFile("init/csSysParam.conf"), before);
    }

    void saveUnchangedRewritesSameFile()
    {
        gGlobal->lastComPort = QStringLiteral("1");   // no port probed: the stored ones stay offered
        // Writes the file once in the program's own format, so that the later comparison is
        // between two files made by the same writer.
        QVERIFY(gGlobal->saveSystemParam());
        const QByteArray before = m_installation->readFile("init/csSysParam.conf");
        // Emptied on purpose: if Save wrote nothing, the file would stay empty instead of passing
        // as unchanged.
        QVERIFY(m_installation->writeFile("init/csSysParam.conf", QByteArray()));
        GSystemParamDlg dialog;
        dialog.pushButton_save->click();
        const QByteArray after = m_installation->readFile("init/csSysParam.conf");
        // One line end for each of the 26 lines; a lost or additional line would show here even
        // before the contents are compared.
        QCOMPARE(after.count("\r\n"), 26);
        QCOMPARE(after, before);
    }

    // A file that cannot be written is told, the dialog stays open, and the
    // settings in use stay those of the file.
    void unwritableFileKeepsTheDialogOpen()
    {
        // The test never creates the folder nowhere, so opening the file for writing fails.
        gGlobal->setSystemParamFile(QStringLiteral("./nowhere/csSysParam.conf"));
        const QStringList before = gGlobal->systemParamValues();
        GSystemParamDlg dialog;
        dialog.radioButton_Ethernet->click();
        dialog.ethernetPage->edit_IpAddress->setText(QStringLiteral("10.0.0.8"));
        ModalCloser closer({"Ok"});
        dialog.pushButton_save->click();
        QCOMPARE(closer.captions, QStringList({"Warning"}));
        // The message gives the absolute path with the platform's separators, so the expected text
        // is worked out from the current folder.
        QCOMPARE(closer.texts, QStringList({QStringLiteral("The system parameters could not be written to %1.")
                                                .arg(QDir::toNativeSeparators(
                                                        QFileInfo(QStringLiteral("nowhere/csSysParam.conf")).absoluteFilePath()))}));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The dialog's new address must be gone from the fields as well as from the published
        // copy, which the next line checks.
        QCOMPARE(gGlobal->systemParamValues(), before);
        QVERIFY(gGlobal->settingsSnapshot().ipAddress != QLatin1String("10.0.0.8"));
        gGlobal->setSystemParamFile(QString());
    }

    void saveStoresEveryPage()
    {
        // At least one value is changed on each page and then looked for in the file, so a page
        // left out of the save would be noticed.
        GSystemParamDlg dialog;
        dialog.radioButton_Ethernet->click();
        dialog.ethernetPage->edit_IpAddress->setText(QStringLiteral("10.0.0.9"));
        dialog.ethernetPage->edit_PortNo->setText(QStringLiteral("20000"));
        dialog.serialPage->combo_baudrate->setCurrentText(QStringLiteral("4800"));
        dialog.meterSerialPage->combo_stopbit->setCurrentText(QStringLiteral("2"));
        dialog.realTimePage->spinBox_refreshInterval->setValue(9);
        dialog.pushButton_save->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // A second object reads the file itself, so these values are proven to be on disk and not
        // just in gGlobal.
        GGlobal reread;
        QVERIFY(reread.loadSystemParam());
        QCOMPARE(reread.connectionType, QString("Ethernet"));
        QCOMPARE(reread.ipAddress, QString("10.0.0.9"));
        QCOMPARE(reread.portNo, QString("20000"));
        QCOMPARE(reread.baudrate, QString("4800"));
        QCOMPARE(reread.pmStopbit, QString("2"));
        QCOMPARE(reread.refreshInterval, QString("9"));

        // The real-time thread's copy follows the save.
        const GSettingsSnapshot snapshot = gGlobal->settingsSnapshot();
        QCOMPARE(snapshot.ipAddress, QString("10.0.0.9"));
        QCOMPARE(snapshot.refreshInterval, QString("9"));
        QVERIFY(!snapshot.isSerialLink());
    }

    // --- language ---

    void languageList_data()
    {
        // An empty choice means that the user leaves the language as it is; then Save must not
        // announce a change.
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("after");
        QTest::newRow("Persian kept") << QByteArray("Persian") << "" << "Persian";
        QTest::newRow("English kept") << QByteArray("English") << "" << "English";
        QTest::newRow("to Persian") << QByteArray("English") << "Persian" << "Persian";
        QTest::newRow("to English") << QByteArray("Persian") << "English" << "English";
    }

    void languageList()
    {
        QFETCH(QByteArray, current);
        QFETCH(QString, chosen);
        QFETCH(QString, after);
        // init() has already loaded English; the row's language needs a new file and a new
        // manager.
        loadFresh(current);
        GSystemParamDlg dialog;
        QCOMPARE(dialog.comboBox_language->count(), 2);
        // The language key is kept as item data, which makes the comparison independent of the
        // displayed text.
        QCOMPARE(dialog.comboBox_language->currentData().toString(), QString::fromLatin1(current));
        if (!chosen.isEmpty())
            dialog.comboBox_language->setCurrentIndex(dialog.comboBox_language->findData(chosen));
        // Created after loadFresh(), which replaces the manager, and before the click, or the
        // signal would be missed.
        QSignalSpy switched(gLanguageManager, &GLanguageManager::languageChanged);
        dialog.pushButton_save->click();
        QCOMPARE(gLanguageManager->language(), after);
        QCOMPARE(switched.count(), chosen.isEmpty() ? 0 : 1);
        // The file holds the bare name, with no line end after it.
        QCOMPARE(m_installation->readFile("init/language.ini"), after.toLatin1());
    }

    // --- the copy of the settings for the real-time thread ---

    void snapshotIsTakenUnderTheLock()
    {
        // A matching pair is published before the reader starts, so that even its first copy meets
        // the rule that the last part of the address equals the port.
        gGlobal->ipAddress = QStringLiteral("10.0.0.1");
        gGlobal->portNo = QStringLiteral("1");
        gGlobal->publishSettings();

        // The reader runs alongside the publishing until it has seen the
        // published copy change many times, however the threads are
        // scheduled: it counts the changes it saw, the writer publishes until
        // there were enough.
        constexpr int kChangesSeen = 2000;
        // Lets the writer wait until the reader is really running, so that the publishing overlaps
        // with the reading.
        QSemaphore started;
        // Atomic because both threads use these without a lock. The lambda refers to them by
        // reference, so the reader has to end before they go out of scope.
        std::atomic<bool> stop{false};
        std::atomic<int> torn{0};
        std::atomic<int> changes{0};
        std::unique_ptr<QThread> reader(QThread::create([&] {
            started.release();
            QString last;
            while (!stop) {
                const GSettingsSnapshot s = gGlobal->settingsSnapshot();
                // Address and port are always published together.
                if (s.ipAddress.section('.', 3) != s.portNo)
                    ++torn;
                // Counts a change only when the port differs from the last one seen, so reading
                // the same copy repeatedly adds nothing. The first copy counts, as last starts
                // empty.
                if (s.portNo != last) {
                    last = s.portNo;
                    ++changes;
                }
            }
        }));
        reader->start();
        started.acquire();
        // Shorter than Qt Test's default limit of five minutes per function, so a slow run ends
        // with the count reported below instead of being aborted.
        const QDeadlineTimer limit(std::chrono::minutes(4));
        int i = 1;
        while (changes < kChangesSeen && !limit.hasExpired()) {
            ++i;
            // Only this thread touches the fields; the reader sees nothing but the published copy.
            // The number may pass 255, as the address is just compared as text.
            gGlobal->ipAddress = QStringLiteral("10.0.0.%1").arg(i);
            gGlobal->portNo = QString::number(i);
            gGlobal->publishSettings();
        }
        // The reader is stopped and joined before the checks, because a failing check returns at
        // once and would destroy a QThread that is still running.
        stop = true;
        reader->wait();
        QVERIFY2(changes >= kChangesSeen, qPrintable(QString::number(changes)));
        QCOMPARE(torn.load(), 0);

        // Fields changed without publishing stay out of the copy.
        gGlobal->ipAddress = QStringLiteral("172.16.0.1");
        // i still holds the number published last, so the copy must show that address and not the
        // one set above.
        QCOMPARE(gGlobal->settingsSnapshot().ipAddress, QStringLiteral("10.0.0.%1").arg(i));
    }

    // --- picking a CPU card's address ---

    void deviceSelect()
    {
        m_installation.reset();
        m_installation = std::make_unique<TestInstallation>(true);
        QVERIFY(m_installation->isValid());
        // The old object was loaded from the installation just removed, so a new one is loaded
        // from the new folder before the database is connected.
        delete gGlobal;
        gGlobal = new GGlobal;
        QVERIFY(gGlobal->loadSystemParam());
        gGlobal->dbDriverType = QStringLiteral("SQLITE");
        gGlobal->dbName = QStringLiteral("zandrel");
        QVERIFY(gGlobal->connectDatabase());

        // Two projects with a CPU card each, and a device of another type.
        QSqlQuery q(*gGlobal->database);
        QVERIFY(q.exec("insert into CsElement (Id, Name, ManuId, DeviceTypeId, ConnectionType) "
                       "values (9001, 'Test CPU', 1, 4, 'CPU')"));
        QVERIFY(q.exec("insert into CsElement (Id, Name, ManuId, DeviceTypeId, ConnectionType) "
                       "values (9002, 'Test IED', 1, 1, 'IED')"));
        QVERIFY(q.exec("insert into CsProject (Id, Name) values (9001, 'North')"));
        QVERIFY(q.exec("insert into CsProject (Id, Name) values (9002, 'South')"));
        const CpuRow cards[] = {{9001, "10.1.1.5", "255.255.255.0", "20001"},
                                      {9002, "10.2.2.6", "255.255.0.0", "20002"}};
        for (const CpuRow &card : cards) {
            CsCpuDeviceRecord cpu;
            // Both cards refer to the same element, 9001, and differ in project, address, mask and
            // port.
            cpu.ProjectId = card.project;
            cpu.DeviceId = 9001;
            cpu.Category = QStringLiteral("4");
            cpu.SourceIpAddress = QString::fromLatin1(card.ip);
            cpu.SubnetMask = QString::fromLatin1(card.mask);
            cpu.S0PortNo = QString::fromLatin1(card.port);
            QVERIFY(cpu.insert(*gGlobal->query) > 0);
        }
        // This device belongs to the first project but is no CPU card; the list must leave it out,
        // hence two rows below and not three.
        QVERIFY(q.exec("insert into CsDevice (Id, ProjectId, DeviceId, Name, Category) "
                       "values (9103, 9001, 9002, 'IED', 1)"));

        GEthernetPropertyEdit page;
        // Values that occur on neither card, so that taking over a row is visible.
        page.edit_IpAddress->setText(QStringLiteral("1.1.1.1"));
        page.edit_PortNo->setText(QStringLiteral("1"));
        {
            // The list gets the page itself and writes the chosen address and port into its
            // fields.
            GDeviceSelect select(&page, "rtusetdlg", true);
            QCOMPARE(select.objectName(), QString("rtusetdlg"));
            QCOMPARE(select.windowTitle(), QString("Device Selection"));
            QCOMPARE(select.table->rowCount(), 2);
            QCOMPARE(select.table->horizontalHeaderItem(3)->text(), QString("Port Number"));
            QCOMPARE(select.table->item(0, 0)->text(), QString("North"));
            QCOMPARE(select.table->item(1, 1)->text(), QString("10.2.2.6"));
            QCOMPARE(select.table->item(1, 2)->text(), QString("255.255.0.0"));

            // The first row is current and selected: Select takes it at once.
            QCOMPARE(select.table->currentRow(), 0);
            QVERIFY(select.table->selectionModel()->isRowSelected(0, QModelIndex()));
            select.btn_Select->click();
            QCOMPARE(select.result(), int(QDialog::Accepted));
            QCOMPARE(page.edit_IpAddress->text(), QString("10.1.1.5"));
            QCOMPARE(page.edit_PortNo->text(), QString("20001"));

            // Without a selected row, Select closes the list and changes nothing.
            select.table->clearSelection();
            select.btn_Select->click();
            QCOMPARE(select.result(), int(QDialog::Rejected));
            QCOMPARE(page.edit_IpAddress->text(), QString("10.1.1.5"));

            // The same list is used again after closing, so the result must be set anew by every
            // click.
            select.table->selectRow(1);
            select.btn_Select->click();
            QCOMPARE(select.result(), int(QDialog::Accepted));
            QCOMPARE(page.edit_IpAddress->text(), QString("10.2.2.6"));
            QCOMPARE(page.edit_PortNo->text(), QString("20002"));
        }

        // A failing statement is logged; the list opens all the same.
        QVERIFY(q.exec("alter table CsElement rename to CsElementGone"));
        GDeviceSelect broken(&page, "rtusetdlg", true);
        QCOMPARE(broken.table->rowCount(), 0);
        broken.btn_Select->click();
        QCOMPARE(broken.result(), int(QDialog::Rejected));
        QCOMPARE(page.edit_IpAddress->text(), QString("10.2.2.6"));
        QVERIFY(m_installation->readFile("log/Zandrel.log").contains("GDeviceSelect"));
        QVERIFY(m_installation->readFile("log/Zandrel.log").contains("query database : Exec sql failed!"));
        // Undoes the renaming and shows that the database still takes statements after the failed
        // query.
        QVERIFY(q.exec("alter table CsElementGone rename to CsElement"));
    }

    // This test connects no database itself; what matters is that the button opens a dialog,
    // whatever the list contains.
    void selectAddressButtonOpensList()
    {
        GEthernetPropertyEdit page;
        // Declared before the closer, so that it is destroyed after the handler that refers to it.
        bool shown = false;
        ModalCloser closer;
        answerEverything(closer, shown);
        page.btn_SelectAddress->click();
        QVERIFY(shown);
    }
};

// Supplies main() with the application object the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstSystemParam)
#include "tst_systemparam.moc"
