// AC cards and power meters placed from the delivered library and written
// over MODBUS RTU to libmodbus as the slave: the values the program stores
// (as placed, or through the card's and the meter's dialogs) are the values
// the download reads, with nothing patched in the database.

#include "../model/modelfixture.h"

#include "cssetuprow.h"
#include "ddm.h"
#include "gacivdownloaddlg.h"
#include "gconfigmessage.h"
#include "gdownloaddialog.h"
#include "gieddevicesetdlg.h"
#include "giocardsetdlg.h"
#include "gpmdownloaddlg.h"
#include "gprotocoltable.h"

#include "modbusslave.h"

#include <QLineEdit>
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

// Types a value into a protocol row as the user does: a click opens the
// editor, Return takes the text.
void typeValue(GProtocolTable *table, int row, const QString &text)
{
    table->OnClick(row, 1);
    QVERIFY(!table->lineEditor()->isHidden());
    table->lineEditor()->setText(text);
    QTest::keyClick(table->lineEditor(), Qt::Key_Return);
}

// The value the write table of a meter gives a register; -1 for none.
int writtenValue(const IedWriteTable &table, int reg)
{
    int value = -1;
    for (int i = 0; i + 3 < int(table.size()) && table[size_t(i)] != 0;) {
        const int first = table[size_t(i + 1)] | (table[size_t(i + 2)] << 8);
        const int n = table[size_t(i + 3)];
        for (int v = 0; v < n; ++v)
            if (first + v == reg)
                value = table[size_t(i + 4 + 2 * v)] | (table[size_t(i + 5 + 2 * v)] << 8);
        i += 4 + 2 * n;
    }
    return value;
}

// The image of a rack with a CPU card and the meter at IED position 1.
struct MeterImage
{
    CsRtuDeviceRecord rack;
    CsCpuDeviceRecord cpu;
    DdmSource source;
    std::unique_ptr<DDM> ddm;

    explicit MeterImage(CsIedDeviceRecord *meter)
    {
        source.project = gGlobal->currentProject;
        source.rack = &rack;
        DdmDiagramItem rackItem;
        rackItem.typeId = 7;
        DdmDiagramItem cpuItem;
        cpuItem.typeId = 8;
        cpuItem.cpu = &cpu;
        source.items = {rackItem, cpuItem};
        source.cardKinds = QStringList(16, QString());
        source.ieds = QVector<CsIedDeviceRecord *>(DDM::kIedBlocks, nullptr);
        source.ieds[0] = meter;
        source.projectText = QStringLiteral("Zandrel Database File\r\nmeter");
        ddm = std::make_unique<DDM>(source);
    }
    DDM *operator->() const { return ddm.get(); }
};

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
    void cardRatioHeldToItsRegister_data();
    void cardRatioHeldToItsRegister();
    void powerMeter_data();
    void powerMeter();
    void meterWithoutConfigurationIsToldWhatToDo();
    void meterAddressOutsideItsRangeIsRefused_data();
    void meterAddressOutsideItsRangeIsRefused();
    void tenthsHeldToTheirRegister_data();
    void tenthsHeldToTheirRegister();
    void storedValueHeldToItsStatedRange_data();
    void storedValueHeldToItsStatedRange();
    void listRowHeldToItsOptions_data();
    void listRowHeldToItsOptions();
    void meterNameAsTheMeterShowsIt_data();
    void meterNameAsTheMeterShowsIt();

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
    QTest::newRow("ACV8 slot 1, PT 6553.5, the register's largest") << "ACV8" << 1 << 0 << "6553.5" << "400 V" << 78
                                                                    << 65535 << 0 << QVector<int>{1, 2, 16, 16};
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

void TestModbusFromLibrary::cardRatioHeldToItsRegister_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("row");
    QTest::newRow("ACI8 CT ratio") << "ACI8" << 13;
    QTest::newRow("ACV12 PT ratio") << "ACV12" << 14;
}

// An AC card's transformer ratio is sent in tenths in one 16-bit register:
// its dialog takes 6553.5 and refuses 6553.6 and 6600.0 with the range its
// row states, keeping the value it had.
void TestModbusFromLibrary::cardRatioHeldToItsRegister()
{
    QFETCH(QString, kind);
    QFETCH(int, row);
    std::unique_ptr<GCardDevice> card = cardFromLibrary(kind, 2);
    QVERIFY(card);
    GConfigMessage::setRecording(true);
    GIoCardSetDlg dialog(nullptr, GIoCardSetDlg::dialogName(kind).toLatin1().constData(), true);
    dialog.setDevice(card.get());
    GProtocolTable *table = dialog.protocolTable();
    const QString rule = table->rowDefs().at(row)->errorText;
    QCOMPARE(rule, QStringLiteral("A number from 0 to 6553.5 with at most one decimal"));
    const QString before = table->cellValue(row, 1);
    for (const QString &value : {QStringLiteral("6553.6"), QStringLiteral("6600.0")}) {
        typeValue(table, row, value);
        QCOMPARE(GConfigMessage::takeRecorded(), QStringList{rule});
        QCOMPARE(table->cellValue(row, 1), before);
    }
    typeValue(table, row, QStringLiteral("6553.5"));
    QCOMPARE(GConfigMessage::takeRecorded(), QStringList());
    dialog.dealOnBtnSave();
    GConfigMessage::setRecording(false);
    QCOMPARE(card->getRecord()->ConfigParam2.split(QLatin1Char('@')).at(row), QStringLiteral("6553.5"));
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

void TestModbusFromLibrary::meterAddressOutsideItsRangeIsRefused_data()
{
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<int>("address");
    for (const char *dialog : {"PMdownloadDlg", "PMSyncTime"}) {
        for (int address : {0, 256, 257, 300, 503})
            QTest::addRow("%s, %d", dialog, address) << QString::fromLatin1(dialog) << address;
    }
}

// A meter's Modbus Address outside 1 to 247: 0 is no address yet and a write
// to it would reach every meter on the line; any other would go out as its
// low 8 bits, another device's address (257 and 503 as 1 and 247, 300 as 44)
// or 0. Nothing goes out, even with a device answering at that address, the
// dialog and its box name the stored value, and the box says what to do
// instead of asking to try again; the image build refuses it too.
void TestModbusFromLibrary::meterAddressOutsideItsRangeIsRefused()
{
    QFETCH(QString, dialogName);
    QFETCH(int, address);
    std::unique_ptr<GPMDevice> meter = meterFromLibrary(QStringLiteral("Kolbrin PM2"), QStringLiteral("PM2"));
    QVERIFY(meter);
    CsIedDeviceRecord *record = meter->getRecord();
    record->Address = address;
    ModbusSlave slave(address & 0xFF, 12500);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    useLine(slave);
    GPMDownloadDlg dialog(nullptr, dialogName.toLatin1().constData(), true);
    dialog.setParam(record);
    QCOMPARE(dialog.pTxt3->text(), QStringLiteral("MODBUS Address : %1").arg(address));
    dialog.pBtnOk->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_asked.size(), 1, 10000);
    QVERIFY2(m_asked.first().contains(QStringLiteral("Modbus Address is %1").arg(address))
                     && m_asked.first().contains(QLatin1String("Set the meter's Modbus Address")),
             qPrintable(m_asked.first()));
    QVERIFY2(address == 0 || m_asked.first().contains(QLatin1String("outside the range 1 to 247")),
             qPrintable(m_asked.first()));
    QVERIFY2(!m_asked.first().contains(QLatin1String("need to re-")), qPrintable(m_asked.first()));
    QCOMPARE(dialog.pTxt1->text(),
             QStringLiteral("Nothing was sent: the meter's Modbus Address %1 is outside the range 1 to 247.")
                     .arg(address));
    QVERIFY(!dialog.textEdit_msg->toPlainText().contains(QLatin1String("Opening ...")));
    QCOMPARE(slave.requestsServed(), 0);

    MeterImage image(record);
    QVERIFY(!image->build());
    QVERIFY2(image->errorText().contains(QStringLiteral("has the Modbus Address %1, outside the range 1 to 247")
                                                 .arg(address)),
             qPrintable(image->errorText()));
}

void TestModbusFromLibrary::tenthsHeldToTheirRegister_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("row");   // of the meter's configuration table
    QTest::addColumn<int>("reg");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("taken");
    struct Setting
    {
        const char *model;
        const char *kind;
        int row;
        int reg;
        const char *name;
    };
    const Setting settings[] = {
        {"Kolbrin PM1", "PM1", 5, 4109, "CT Ratio"},
        {"Kolbrin PM1", "PM1", 4, 4110, "PT Ratio"},
        {"Kolbrin PM1", "PM1", 8, 4113, "PT Secondary Voltage"},
        {"Kolbrin PM2", "PM2", 4, 8195, "CT Primary Current"},
        {"Kolbrin PM2", "PM2", 3, 8196, "PT Primary Voltage"},
    };
    for (const Setting &s : settings) {
        for (const char *value : {"6553.5", "6553.6", "6600.0"})
            QTest::addRow("%s %s %s", s.kind, s.name, value)
                    << "English" << s.model << s.kind << s.row << s.reg << value << (qstrcmp(value, "6553.5") == 0);
    }
    QTest::addRow("Persian, PM2 PT Primary Voltage 6553.5")
            << "Persian" << "Kolbrin PM2" << "PM2" << 3 << 8196 << "6553.5" << true;
    QTest::addRow("Persian, PM2 PT Primary Voltage 6600.0")
            << "Persian" << "Kolbrin PM2" << "PM2" << 3 << 8196 << "6600.0" << false;
}

// A setting a meter keeps in tenths in one 16-bit register holds 0 to
// 6553.5, and its row says so. The dialog takes 6553.5, which the meter and
// the image's write table receive as 65535; it refuses 6553.6 and 6600.0
// with the row's range. Stored past it (by an earlier build, or a file), the
// value is refused by the download, before the port is opened, and by the
// image build, in the same words: nothing reaches the register, cut or whole.
void TestModbusFromLibrary::tenthsHeldToTheirRegister()
{
    QFETCH(QString, language);
    QFETCH(QString, model);
    QFETCH(QString, kind);
    QFETCH(int, row);
    QFETCH(int, reg);
    QFETCH(QString, value);
    QFETCH(bool, taken);
    if (language != QLatin1String("English")) {
        m_session.reset();
        m_session = std::make_unique<ModelSession>(language);
        QVERIFY(m_session->isOpen());
    }
    GConfigMessage::setRecording(true);
    std::unique_ptr<GPMDevice> meter = meterFromLibrary(model, kind);
    QVERIFY(meter);
    CsIedDeviceRecord *record = meter->getRecord();
    record->Address = 5;
    record->Name = QStringLiteral("Feeder 5");

    QString setting;
    QString rule;
    {
        GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
        dialog.setDevice(meter.get());
        GProtocolTable *table = dialog.protocolTable(0);
        setting = table->rowDefs().at(row)->name;
        rule = table->rowDefs().at(row)->errorText;
        const QString before = table->cellValue(row, 1);
        typeValue(table, row, value);
        QCOMPARE(GConfigMessage::takeRecorded(), taken ? QStringList() : QStringList{rule});
        QCOMPARE(table->cellValue(row, 1), taken ? value : before);
        dialog.dealOnBtnSave();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    GConfigMessage::setRecording(false);
    QVERIFY2(rule.contains(QLatin1String(" 0 ")) && rule.contains(QLatin1String(" 6553.5 ")), qPrintable(rule));
    // The setup registers as the project's save writes them.
    CsSetupRows::write(record->setupRows, record->ConfigParam4, record->ConfigChsParam4);
    QStringList values = record->ConfigParam2.split(QLatin1Char('@'));
    if (!taken) {
        // Stored as an earlier build stored it, beside the setup registers
        // made before.
        QVERIFY(values.at(row) != value);
        values[row] = value;
        record->ConfigParam2 = values.join(QLatin1Char('@'));
    }
    QCOMPARE(values.at(row), value);

    ModbusSlave slave(5, 12500);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    slave.setHoldingRegister(reg, 0x7777);
    useLine(slave);
    GPMDownloadDlg dialog(nullptr, "PMdownloadDlg", true);
    dialog.setParam(record);
    dialog.pBtnOk->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.state() != GDownloadDriver::Running, 30000);
    MeterImage image(record);
    const bool built = image->build();
    const QStringList named{setting, value, rule};
    if (taken) {
        QVERIFY2(dialog.state() == GDownloadDriver::Finished, qPrintable(dialog.textEdit_msg->toPlainText()));
        QVERIFY(m_asked.isEmpty());
        QCOMPARE(int(slave.holdingRegister(reg)), 65535);
        QVERIFY2(built, qPrintable(image->errorText()));
        QCOMPARE(writtenValue(record->writeTable, reg), 65535);
        // The image carries the meter's write table in its first IED block.
        const QByteArray table(reinterpret_cast<const char *>(record->writeTable.data()), 8);
        const int at = int(image->image().indexOf(table, DDM::kIedBlockBase));
        QVERIFY(at >= DDM::kIedBlockBase && at < DDM::kIedBlockBase + DDM::kIedBlockSize);
        return;
    }
    QCOMPARE(m_asked.size(), 1);
    for (const QString &name : named) {
        QVERIFY2(m_asked.first().contains(name), qPrintable(name + QLatin1String(" | ") + m_asked.first()));
        QVERIFY2(image->errorText().contains(name), qPrintable(name + QLatin1String(" | ") + image->errorText()));
        QVERIFY2(dialog.pTxt1->text().contains(name), qPrintable(name + QLatin1String(" | ") + dialog.pTxt1->text()));
    }
    QVERIFY(!m_asked.first().contains(QLatin1String("need to re-")));
    if (language == QLatin1String("English")) {
        QVERIFY2(m_asked.first().contains(QLatin1String("the \"Configuration\" page of the power meter's dialog")),
                 qPrintable(m_asked.first()));
        QVERIFY2(image->errorText().contains(QLatin1String("the \"Configuration\" page of the power meter's dialog")),
                 qPrintable(image->errorText()));
    }
    QVERIFY(!dialog.textEdit_msg->toPlainText().contains(QLatin1String("Opening ...")));
    QCOMPARE(slave.requestsServed(), 0);
    QCOMPARE(slave.holdingRegister(reg), quint16(0x7777));
    QVERIFY(!built);
}

void TestModbusFromLibrary::storedValueHeldToItsStatedRange_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("list");   // 2 configuration, 3 display, 5 setpoints
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::newRow("PM1 Pulse Width 10") << "Kolbrin PM1" << "PM1" << 2 << 11 << "10";
    QTest::newRow("PM1 Backlight Timeout 999") << "Kolbrin PM1" << "PM1" << 2 << 12 << "999";
    QTest::newRow("PM2 Demand Interval 0") << "Kolbrin PM2" << "PM2" << 2 << 8 << "0";
    QTest::newRow("PM2 Default Page 17") << "Kolbrin PM2" << "PM2" << 3 << 2 << "17";
    QTest::newRow("PM3 Pulse Width 1000") << "Quillet" << "PM3" << 2 << 13 << "1000";
    QTest::newRow("PM3 Contrast 0") << "Quillet" << "PM3" << 3 << 0 << "0";
}

// A stored value that matches its row's pattern but lies outside the range
// the row states is refused by the download and the image build as the
// dialog and the import refuse it, though its register could hold it.
void TestModbusFromLibrary::storedValueHeldToItsStatedRange()
{
    QFETCH(QString, model);
    QFETCH(QString, kind);
    QFETCH(int, list);
    QFETCH(int, row);
    QFETCH(QString, value);
    std::unique_ptr<GPMDevice> meter = meterFromLibrary(model, kind);
    QVERIFY(meter);
    CsIedDeviceRecord *record = meter->getRecord();
    record->Address = 6;
    QString &text = list == 2 ? record->ConfigParam2 : list == 3 ? record->ConfigParam3 : record->ConfigParam5;
    QStringList values = text.split(QLatin1Char('@'));
    QVERIFY(row < values.size());
    values[row] = value;
    text = values.join(QLatin1Char('@'));

    ModbusSlave slave(6, 12500);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    useLine(slave);
    GPMDownloadDlg dialog(nullptr, "PMdownloadDlg", true);
    dialog.setParam(record);
    dialog.pBtnOk->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_asked.size(), 1, 10000);
    const QString named = QStringLiteral(" holds %1, which is out of its range (A ").arg(value);
    QVERIFY2(m_asked.first().contains(named), qPrintable(m_asked.first()));
    QCOMPARE(slave.requestsServed(), 0);
    MeterImage image(record);
    QVERIFY(!image->build());
    QVERIFY2(image->errorText().contains(named), qPrintable(image->errorText()));
}

void TestModbusFromLibrary::listRowHeldToItsOptions_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("list");   // 2 configuration, 3 display, 5 setpoints
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("reg");
    QTest::addColumn<QString>("value");
    struct Row
    {
        const char *model;
        const char *kind;
        int list;
        int row;
        int reg;
        const char *name;
    };
    const Row rows[] = {
        {"Kolbrin PM1", "PM1", 2, 2, 4108, "Baud Rate"},
        {"Kolbrin PM1", "PM1", 3, 2, 4130, "Default Page"},
        {"Kolbrin PM2", "PM2", 2, 0, 8200, "CT Secondary Current"},
        {"Kolbrin PM2", "PM2", 3, 3, 8227, "Energy Resolution"},
        {"Quillet", "PM3", 2, 1, 12295, "CT Secondary Current"},
        {"Quillet", "PM3", 3, 3, 12323, "Energy Resolution"},
        {"Quillet", "PM3", 5, 10, 12368, "Relay 1 Source"},
    };
    for (const Row &r : rows) {
        for (const char *value : {"65538", "-1"})
            QTest::addRow("%s %s %s", r.kind, r.name, value) << r.model << r.kind << r.list << r.row << r.reg << value;
    }
}

// A list row holds one of its options. Stored with another value (a file or
// an earlier build could leave 65538, which the register would take as 2,
// or -1, as 65535), the meter saved in its dialog as it stands: the
// download refuses it before the port opens and the image build refuses it,
// each naming the setting, the meter, the value, the options and the page;
// nothing reaches the meter, and no image is made.
void TestModbusFromLibrary::listRowHeldToItsOptions()
{
    QFETCH(QString, model);
    QFETCH(QString, kind);
    QFETCH(int, list);
    QFETCH(int, row);
    QFETCH(int, reg);
    QFETCH(QString, value);
    std::unique_ptr<GPMDevice> meter = meterFromLibrary(model, kind);
    QVERIFY(meter);
    CsIedDeviceRecord *record = meter->getRecord();
    record->Address = 6;
    record->Name = QStringLiteral("Feeder 6");
    QString &text = list == 2 ? record->ConfigParam2 : list == 3 ? record->ConfigParam3 : record->ConfigParam5;
    QStringList values = text.split(QLatin1Char('@'));
    QVERIFY(row < values.size());
    values[row] = value;
    text = values.join(QLatin1Char('@'));
    QString setting;
    QStringList options;
    {
        GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
        dialog.setDevice(meter.get());
        const GProtocolRowDef *def = dialog.protocolTable(list == 2 ? 0 : list == 3 ? 1 : 2)->rowDefs().at(row);
        setting = def->name;
        for (const auto &option : def->options)
            options << option.first << option.second;
        dialog.dealOnBtnSave();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(text.split(QLatin1Char('@')).at(row), value);
    CsSetupRows::write(record->setupRows, record->ConfigParam4, record->ConfigChsParam4);

    ModbusSlave slave(6, 12500);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    slave.setHoldingRegister(reg, 0x7777);
    useLine(slave);
    GPMDownloadDlg dialog(nullptr, "PMdownloadDlg", true);
    dialog.setParam(record);
    dialog.pBtnOk->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_asked.size(), 1, 10000);
    MeterImage image(record);
    QVERIFY(!image->build());
    const QString page = list == 2 ? QStringLiteral("the \"Configuration\" page")
                         : list == 5 ? QStringLiteral("the \"Setpoints Configuration\" page")
                         : kind == QLatin1String("PM3") ? QStringLiteral("the meter's display settings")
                                                        : QStringLiteral("the \"Display Configuration\" page");
    const QStringList named = QStringList{setting, QStringLiteral("\"Feeder 6\""),
                                          QStringLiteral(" holds %1, which is none of its options (").arg(value), page}
            + options;
    for (const QString &name : named) {
        QVERIFY2(m_asked.first().contains(name), qPrintable(name + QLatin1String(" | ") + m_asked.first()));
        QVERIFY2(image->errorText().contains(name), qPrintable(name + QLatin1String(" | ") + image->errorText()));
    }
    QVERIFY(!dialog.textEdit_msg->toPlainText().contains(QLatin1String("Opening ...")));
    QCOMPARE(slave.requestsServed(), 0);
    QCOMPARE(slave.holdingRegister(reg), quint16(0x7777));
}

void TestModbusFromLibrary::meterNameAsTheMeterShowsIt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("row");        // of the configuration table
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");   // what the dialog says; empty: taken
    const QString latin1 = QStringLiteral("Up to 20 characters of the Latin-1 set (ISO 8859-1)");
    const QString override = QStringLiteral("holds U+202E at character 5");
    for (const char *language : {"English", "Persian"}) {
        QTest::addRow("%s, PM1 Café Nord", language) << language << "Kolbrin PM1" << "PM1" << 0
                                                      << QStringLiteral("Café Nord") << QString();
        QTest::addRow("%s, PM1 right-to-left override", language) << language << "Kolbrin PM1" << "PM1" << 0
                                                                  << QStringLiteral("Bay \u202E1") << latin1;
        QTest::addRow("%s, PM1 Persian name", language) << language << "Kolbrin PM1" << "PM1" << 0
                                                         << QStringLiteral("کنتور اصلی") << latin1;
        QTest::addRow("%s, PM2 Persian name", language) << language << "Kolbrin PM2" << "PM2" << 14
                                                         << QStringLiteral("کنتور اصلی") << QString();
        QTest::addRow("%s, PM2 right-to-left override", language) << language << "Kolbrin PM2" << "PM2" << 14
                                                                  << QStringLiteral("Bay \u202E1") << override;
    }
}

// PM1 keeps its name in ten registers, one 8-bit character in each byte: a
// name of Latin-1 characters reaches the meter and the image's write table
// as it is typed ("é" as 0xE9), one the meter could not show is refused when
// typed and, stored by a file or an earlier build, by the download and the
// image build, before anything is sent. PM2 keeps its name in the program
// only: the rule of every name holds it.
void TestModbusFromLibrary::meterNameAsTheMeterShowsIt()
{
    QFETCH(QString, language);
    QFETCH(QString, model);
    QFETCH(QString, kind);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    if (language != QLatin1String("English")) {
        m_session.reset();
        m_session = std::make_unique<ModelSession>(language);
        QVERIFY(m_session->isOpen());
    }
    GConfigMessage::setRecording(true);
    std::unique_ptr<GPMDevice> meter = meterFromLibrary(model, kind);
    QVERIFY(meter);
    CsIedDeviceRecord *record = meter->getRecord();
    record->Address = 7;
    record->Name = QStringLiteral("Feeder 7");
    QString rule;
    {
        GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
        dialog.setDevice(meter.get());
        GProtocolTable *table = dialog.protocolTable(0);
        rule = table->rowDefs().at(row)->errorText;
        const QString before = table->cellValue(row, 1);
        typeValue(table, row, name);
        const QStringList shown = GConfigMessage::takeRecorded();
        if (refusal.isEmpty()) {
            QCOMPARE(shown, QStringList());
            QCOMPARE(table->cellValue(row, 1), name);
        } else {
            QCOMPARE(shown.size(), 1);
            if (kind == QLatin1String("PM2"))
                QVERIFY2(shown.first().contains(QLatin1String("202E")), qPrintable(shown.first()));
            else
                QCOMPARE(shown.first(), rule);
            QVERIFY2(language != QLatin1String("English") || shown.first().contains(refusal), qPrintable(shown.first()));
            QCOMPARE(table->cellValue(row, 1), before);
        }
        dialog.dealOnBtnSave();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    GConfigMessage::setRecording(false);
    if (kind == QLatin1String("PM2"))
        return;   // stored, never sent
    QStringList values = record->ConfigParam2.split(QLatin1Char('@'));
    if (!refusal.isEmpty()) {
        // Stored as a file or an earlier build could leave it, beside the
        // setup registers made before.
        CsSetupRows::write(record->setupRows, record->ConfigParam4, record->ConfigChsParam4);
        values[row] = name;
        record->ConfigParam2 = values.join(QLatin1Char('@'));
    } else {
        CsSetupRows::write(record->setupRows, record->ConfigParam4, record->ConfigChsParam4);
    }
    QCOMPARE(record->ConfigParam2.split(QLatin1Char('@')).at(row), name);

    ModbusSlave slave(7, 12500);
    QVERIFY2(slave.start(19200), qPrintable(slave.errorString()));
    for (int reg = 4096; reg < 4106; ++reg)
        slave.setHoldingRegister(reg, 0x7777);
    useLine(slave);
    GPMDownloadDlg dialog(nullptr, "PMdownloadDlg", true);
    dialog.setParam(record);
    dialog.pBtnOk->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.state() != GDownloadDriver::Running, 30000);
    MeterImage image(record);
    const bool built = image->build();
    if (refusal.isEmpty()) {
        QVERIFY2(dialog.state() == GDownloadDriver::Finished, qPrintable(dialog.textEdit_msg->toPlainText()));
        // "Café Nord" and blanks, two characters to a register, the first
        // in the high byte.
        const QByteArray bytes = QByteArray("Caf\xE9 Nord").leftJustified(20, ' ');
        QVERIFY2(built, qPrintable(image->errorText()));
        for (int k = 0; k < 10; ++k) {
            const int expected = (quint8(bytes.at(2 * k)) << 8) | quint8(bytes.at(2 * k + 1));
            QCOMPARE(int(slave.holdingRegister(4096 + k)), expected);
            QCOMPARE(writtenValue(record->writeTable, 4096 + k), expected);
        }
        return;
    }
    QCOMPARE(m_asked.size(), 1);
    for (const QString &text : {m_asked.first(), image->errorText()}) {
        QVERIFY2(text.contains(QLatin1String("Feeder 7")), qPrintable(text));
        QVERIFY2(text.contains(rule), qPrintable(text));
    }
    QVERIFY(!built);
    QCOMPARE(slave.requestsServed(), 0);
    for (int reg = 4096; reg < 4106; ++reg)
        QCOMPARE(slave.holdingRegister(reg), quint16(0x7777));
}

QTEST_MAIN(TestModbusFromLibrary)
#include "tst_modbusfromlibrary.moc"
