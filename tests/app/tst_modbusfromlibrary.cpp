// AC cards and power meters placed from the delivered library and written
// over MODBUS RTU to libmodbus as the slave: the values the program stores
// (as placed, or through the card's and the meter's dialogs) are the values
// the download reads, with nothing patched in the database.

#include "../model/modelfixture.h"

#include "gacivdownloaddlg.h"
#include "gdownloaddialog.h"
#include "gieddevicesetdlg.h"
#include "giocardsetdlg.h"
#include "gpmdownloaddlg.h"
#include "gprotocoltable.h"

#include "modbusslave.h"

#include <QtTest>

#include <memory>

namespace {

int modelId(const QString &name)
{
    QSqlQuery query(*gGlobal->dbManager->getDatabase());
    query.prepare(QStringLiteral("select Id from CsModel where Name = :name"));
    query.bindValue(QStringLiteral(":name"), name);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

// A card of the library's model, as dropping it on a slot makes it.
std::unique_ptr<GCardDevice> cardFromLibrary(const QString &kind, int slot)
{
    CsCardModelRecord model(kind);
    model.Category = QStringLiteral("2");
    if (!model.load(modelId(kind), *gGlobal->query))
        return nullptr;
    return std::make_unique<GCardDevice>(model, slot);
}

std::unique_ptr<GPMDevice> meterFromLibrary(const QString &name, const QString &kind)
{
    CsIedModelRecord model(kind);
    model.Category = QStringLiteral("6");
    if (!model.load(modelId(name), *gGlobal->query) || !model.loadPoints(*gGlobal->query))
        return nullptr;
    return std::make_unique<GPMDevice>(model);
}

void useLine(const ModbusSlave &slave)
{
    gGlobal->pmComPort = slave.masterPort();
    gGlobal->pmBaudrate = QStringLiteral("19200");
    gGlobal->pmParity = QStringLiteral("NONE");
    gGlobal->pmStopbit = QStringLiteral("1");
    gGlobal->pmTimeout = QStringLiteral("500");
}

} // namespace

class TestModbusFromLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void acCard_data();
    void acCard();
    void powerMeter_data();
    void powerMeter();
    void meterWithoutConfigurationIsToldWhatToDo();
    void meterWithoutAddressIsRefused_data();
    void meterWithoutAddressIsRefused();

private:
    std::unique_ptr<ModelSession> m_session;
    QStringList m_asked;
};

void TestModbusFromLibrary::init()
{
    m_session = std::make_unique<ModelSession>();
    QVERIFY(m_session->isOpen());
    m_asked.clear();
    GDownloadDialog::setAskHook([this](const QString &title, const QString &text) {
        m_asked << title + QLatin1Char('|') + text;
        return 0;
    });
}

void TestModbusFromLibrary::cleanup()
{
    GDownloadDialog::setAskHook({});
    m_session.reset();
}

void TestModbusFromLibrary::acCard_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("ratio");   // typed in the card's dialog; empty: the dialog is not opened
    QTest::addColumn<QString>("range");   // the range chosen, by its label
    QTest::addColumn<int>("ratioRegister");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<int>("rangeValue");
    QTest::addColumn<QVector<int>>("address");
    QTest::newRow("ACI8 slot 3, CT 200.5, 1 A") << "ACI8" << 3 << 112 << "200.5" << "1 A" << 77 << 2005 << 1
                                                << QVector<int>{3, 4, 16, 16};
    QTest::newRow("ACV12 slot 5, new version, PT 110") << "ACV12" << 5 << 113 << "110.0" << "100 V" << 78 << 1100 << 1
                                                       << QVector<int>{17, 18, 19, 16};
    QTest::newRow("ACI4 slot 2, as placed") << "ACI4" << 2 << 0 << QString() << QString() << 77 << 10 << 0
                                            << QVector<int>{2, 16, 16, 16};
    // The first slot: the card's address is 0, and its requests go there.
    QTest::newRow("ACI4 slot 0, as placed") << "ACI4" << 0 << 112 << QString() << QString() << 77 << 10 << 0
                                            << QVector<int>{0, 16, 16, 16};
}

void TestModbusFromLibrary::acCard()
{
    QFETCH(QString, kind);
    QFETCH(int, slot);
    QFETCH(int, version);
    QFETCH(QString, ratio);
    QFETCH(QString, range);
    QFETCH(int, ratioRegister);
    QFETCH(int, tenths);
    QFETCH(int, rangeValue);
    QFETCH(QVector<int>, address);
    const bool voltage = kind.startsWith(QLatin1String("ACV"));

    std::unique_ptr<GCardDevice> card = cardFromLibrary(kind, slot);
    QVERIFY(card);
    if (!ratio.isEmpty()) {
        GIoCardSetDlg dialog(nullptr, GIoCardSetDlg::dialogName(kind).toLatin1().constData(), true);
        dialog.setDevice(card.get());
        GProtocolTable *table = dialog.protocolTable();
        table->item(voltage ? 14 : 13, 1)->setText(ratio);
        table->item(voltage ? 15 : 14, 1)->setText(range);
        dialog.dealOnBtnSave();
        QVERIFY(card->getRecord()->ConfigParam2.endsWith(QLatin1Char('@')));
    }

    ModbusSlave slave(slot, 200);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    slave.setHoldingRegister(3, quint16(version));
    useLine(slave);
    GACIVDownloadDlg dialog(nullptr, voltage ? "csACVDownloadDlg" : "csACIDownloadDlg", true);
    dialog.setParam(card->getRecord());
    QCOMPARE(dialog.pTxt3->text(), QStringLiteral("Slot Number: %1").arg(slot + 1));
    dialog.pBtnOk->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.state() != GDownloadDriver::Running, 20000);
    QVERIFY2(dialog.state() == GDownloadDriver::Finished, qPrintable(dialog.textEdit_msg->toPlainText()));
    QVERIFY(m_asked.isEmpty());

    QCOMPARE(slave.holdingRegister(64), quint16(voltage ? 315 : 304));
    QCOMPARE(slave.holdingRegister(75), quint16(voltage ? 332 : 348));
    QCOMPARE(int(slave.holdingRegister(ratioRegister)), tenths);
    QCOMPARE(int(slave.holdingRegister(ratioRegister + 1)), rangeValue);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(slave.holdingRegister(8 + i)), address.at(i));
    QCOMPARE(slave.holdingRegister(96), quint16(0x5AA5));
    QCOMPARE(slave.holdingRegister(97), quint16(1));
    // The slave answers its own address only: every request carried it.
    QCOMPARE(slave.requestsServed(), 4);
}

void TestModbusFromLibrary::powerMeter_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughDialog");
    QTest::addColumn<int>("address");           // the device's Modbus Address in the project
    QTest::addColumn<QVector<int>>("untouched");  // the meter's address and clock registers
    const QVector<int> pm1{4107};
    const QVector<int> pm2{8193, 8208, 8209, 8210, 8211, 8212, 8213};
    const QVector<int> pm3{12288, 12308, 12309, 12310, 12311, 12312, 12313};
    QTest::newRow("PM1 as placed") << "Kolbrin PM1" << "PM1" << false << 1 << pm1;
    QTest::newRow("PM1 at 3, saved in its dialog") << "Kolbrin PM1" << "PM1" << true << 3 << pm1;
    QTest::newRow("PM2 at 4, as placed") << "Kolbrin PM2" << "PM2" << false << 4 << pm2;
    QTest::newRow("PM2 at 4, saved in its dialog") << "Kolbrin PM2" << "PM2" << true << 4 << pm2;
    QTest::newRow("PM3 at 5, as placed") << "Quillet" << "PM3" << false << 5 << pm3;
    QTest::newRow("PM3 at 5, saved in its dialog") << "Quillet" << "PM3" << true << 5 << pm3;
}

// A configuration never moves the meter off the address the project gives it
// and never sets its clock: those registers keep what the meter holds.
void TestModbusFromLibrary::powerMeter()
{
    QFETCH(QString, model);
    QFETCH(QString, kind);
    QFETCH(bool, throughDialog);
    QFETCH(int, address);
    QFETCH(QVector<int>, untouched);
    std::unique_ptr<GPMDevice> meter = meterFromLibrary(model, kind);
    QVERIFY(meter);
    CsIedDeviceRecord *record = meter->getRecord();
    QVERIFY(!record->ConfigParam2.isEmpty());
    record->Address = address;
    if (throughDialog) {
        GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
        dialog.setDevice(meter.get());
        dialog.dealOnBtnSave();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    ModbusSlave slave(address, 12500);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    for (int reg : std::as_const(untouched))
        slave.setHoldingRegister(reg, quint16(reg == untouched.first() ? address : 0x7777));
    useLine(slave);
    GPMDownloadDlg dialog(nullptr, "PMdownloadDlg", true);
    dialog.setParam(record);
    dialog.pBtnOk->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.state() != GDownloadDriver::Running, 30000);
    QVERIFY2(dialog.state() == GDownloadDriver::Finished, qPrintable(dialog.textEdit_msg->toPlainText()));
    const QMap<int, QVector<int>> plan = gGlobal->pmConfigWrites;
    QVERIFY(!plan.isEmpty());
    for (auto it = plan.cbegin(); it != plan.cend(); ++it)
        for (int i = 0; i < it.value().size(); ++i)
            QCOMPARE(slave.holdingRegister(it.key() + i), quint16(it.value().at(i) & 0xFFFF));
    QCOMPARE(slave.requestsServed(), int(plan.size()));
    QCOMPARE(int(slave.holdingRegister(untouched.first())), address);
    for (int i = 1; i < untouched.size(); ++i)
        QCOMPARE(slave.holdingRegister(untouched.at(i)), quint16(0x7777));
}

// A meter whose configuration values were never given: the download says so,
// and what to do, before anything is sent.
void TestModbusFromLibrary::meterWithoutConfigurationIsToldWhatToDo()
{
    std::unique_ptr<GPMDevice> meter = meterFromLibrary(QStringLiteral("Kolbrin PM2"), QStringLiteral("PM2"));
    QVERIFY(meter);
    CsIedDeviceRecord *record = meter->getRecord();
    record->ConfigParam2.clear();
    ModbusSlave slave(record->Address, 200);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    useLine(slave);
    GPMDownloadDlg dialog(nullptr, "PMdownloadDlg", true);
    dialog.setParam(record);
    dialog.pBtnOk->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_asked.size(), 1, 10000);
    QVERIFY2(m_asked.first().contains(QLatin1String("Open the meter's Configuration dialog, check the values and press "
                                                    "Save, then download again.")),
             qPrintable(m_asked.first()));
    QVERIFY(!dialog.textEdit_msg->toPlainText().contains(QLatin1String("Opening ...")));
    QCOMPARE(slave.requestsServed(), 0);
}

void TestModbusFromLibrary::meterWithoutAddressIsRefused_data()
{
    QTest::addColumn<QString>("dialogName");
    QTest::newRow("configuration") << "PMdownloadDlg";
    QTest::newRow("time") << "PMSyncTime";
}

// A meter whose Modbus Address is still 0: a write to address 0 would reach
// every meter on the line, so nothing goes out, even with a device answering
// there, and the box says why and what to do instead of asking to try again.
void TestModbusFromLibrary::meterWithoutAddressIsRefused()
{
    QFETCH(QString, dialogName);
    std::unique_ptr<GPMDevice> meter = meterFromLibrary(QStringLiteral("Kolbrin PM2"), QStringLiteral("PM2"));
    QVERIFY(meter);
    CsIedDeviceRecord *record = meter->getRecord();
    record->Address = 0;
    ModbusSlave slave(0, 12500);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    useLine(slave);
    GPMDownloadDlg dialog(nullptr, dialogName.toLatin1().constData(), true);
    dialog.setParam(record);
    dialog.pBtnOk->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_asked.size(), 1, 10000);
    QVERIFY2(m_asked.first().contains(QLatin1String("Modbus Address is 0"))
                     && m_asked.first().contains(QLatin1String("Set the meter's Modbus Address")),
             qPrintable(m_asked.first()));
    QVERIFY2(!m_asked.first().contains(QLatin1String("need to re-")), qPrintable(m_asked.first()));
    QVERIFY(!dialog.pTxt1->text().contains(QLatin1String("re-")));
    QVERIFY(!dialog.textEdit_msg->toPlainText().contains(QLatin1String("Opening ...")));
    QCOMPARE(slave.requestsServed(), 0);
}

QTEST_MAIN(TestModbusFromLibrary)
#include "tst_modbusfromlibrary.moc"
