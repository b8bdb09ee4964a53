// The parameter dialogs: what they show for devices and library models, what
// their saves write into the records and the database, and the protocol list.

#include "../model/modelfixture.h"

#include "gconfigmessage.h"
#include "gcpucardsetdlg.h"
#include "gcpucardtable.h"
#include "gieddevicesetdlg.h"
#include "gieddevicetable.h"
#include "giocardsetdlg.h"
#include "giocardtable.h"
#include "gmodelviewitem.h"
#include "gprotocoldlg.h"
#include "gpointaccess.h"
#include "gprotocoltable.h"
#include "gtextdirection.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>

namespace {

// A cell as the table paints it, and where its ink (its text) lies in it.
QImage paintedCell(QTableWidget *table, int row, int column, QRect *ink)
{
    const QImage image = table->viewport()->grab(table->visualItemRect(table->item(row, column))).toImage();
    const QRgb background = image.pixel(1, image.height() / 2);
    *ink = QRect();
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (image.pixel(x, y) != background)
                *ink |= QRect(x, y, 1, 1);
    return image;
}

QStringList tabTitles(const GConfigSetDlg &dialog)
{
    QStringList titles;
    for (int i = 0; i < dialog.tabWidget()->count(); ++i)
        titles << dialog.tabWidget()->tabText(i);
    return titles;
}

} // namespace

class TestConfigDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The program's style: it lays out texts such as indexes left to right
    // in right-to-left screens.
    void initTestCase() { QApplication::setStyle(new GTextDirectionStyle(QStyleFactory::create(QStringLiteral("Fusion")))); }

    void init()
    {
        m_session = std::make_unique<ModelSession>();
        QVERIFY(m_session->isOpen());
        GConfigMessage::setRecording(true);
    }
    void cleanup()
    {
        GConfigMessage::setRecording(false);
        m_session.reset();
    }

    void cpuDeviceSavesPoints();
    void cpuCancelWritesNothing();
    void cpuIndexReadsLeftToRight();
    void cpuModelShowsOnlyConfiguration();
    void acModelForm();
    void iecCardKeepsItsConfiguration();
    void ioCardRowsAndTitles_data();
    void ioCardRowsAndTitles();
    void acCardScalesFollowConfiguration();
    void cardScale_data();
    void cardScale();
    void ioCardSaveStoresChannels();
    void setupRowChecks_data();
    void setupRowChecks();
    void iedSavesHexRegisters();
    void powerMeterTabsAndSave();
    void powerMeterMapFailureKeepsSetup();
    void protocolList();
    void protocolListFailedSave();

private:
    std::unique_ptr<ModelSession> m_session;
};

void TestConfigDialogs::cpuDeviceSavesPoints()
{
    GGraph graph;
    GCpuDevice *cpu = Make::cpu(&graph);
    CsProjectRecord *project = m_session->project;
    for (int i = 0; i < 128; ++i)
        project->freeAiPoints[i]->PointName = QStringLiteral("AI %1").arg(i);
    QSignalSpy refreshed(m_session->hub(), &GProObject::sigRefreshValue);
    GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
    dialog.setDevice(cpu);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("[CPU Card] Parameter Configuration"));
    QCOMPARE(tabTitles(dialog), (QStringList{"Ai", "Di", "Ao", "Do", "Acc", "Configuration"}));
    GCpuCardTable *ai = dialog.pointTable(0);
    QCOMPARE(ai->cellText(0, 0), QStringLiteral("30 . 4 . 0"));
    QCOMPARE(ai->cellText(127, 0), QStringLiteral("30 . 4 . 127"));
    ai->setCurrentCell(10, 1);
    ai->dealOnInsert();
    ai->setCellText(0, 3, QStringLiteral("renamed"));
    dialog.protocolTable()->item(0, 1)->setText(QStringLiteral("17"));
    dialog.dealOnBtnSave();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(project->freeAiPoints[0]->PointName, QStringLiteral("renamed"));
    QCOMPARE(project->freeAiPoints[10]->PointName, QString());
    QCOMPARE(project->freeAiPoints[11]->PointName, QStringLiteral("AI 10"));
    QCOMPARE(project->freeAiPoints[127]->PointName, QStringLiteral("AI 126"));
    QCOMPARE(cpu->getRecord()->Address, QStringLiteral("17"));
    QCOMPARE(refreshed.count(), 1);
    delete cpu;
}

void TestConfigDialogs::cpuCancelWritesNothing()
{
    GGraph graph;
    GCpuDevice *cpu = Make::cpu(&graph);
    const QString before = cpu->getRecord()->encodeConfigParam2();
    GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
    dialog.setDevice(cpu);
    dialog.pointTable(3)->setCellText(0, 4, QStringLiteral("changed"));
    dialog.protocolTable()->item(0, 1)->setText(QStringLiteral("99"));
    dialog.dealOnBtnCancel();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_session->project->freeDoPoints[0]->PointName, QString());
    QCOMPARE(cpu->getRecord()->encodeConfigParam2(), before);
    delete cpu;
}

// A point's index ("30 . 4 . 12") reads left to right in a right-to-left
// dialog too, at the table's leading side.
void TestConfigDialogs::cpuIndexReadsLeftToRight()
{
    GGraph graph;
    GCpuDevice *cpu = Make::cpu(&graph);
    GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
    dialog.setDevice(cpu);
    dialog.resize(800, 600);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    GCpuCardTable *ai = dialog.pointTable(0);
    QRect ltrInk, rtlInk;
    const QImage ltr = paintedCell(ai, 12, 0, &ltrInk);
    dialog.setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::processEvents();
    const QImage rtl = paintedCell(ai, 12, 0, &rtlInk);
    QVERIFY(!ltrInk.isEmpty());
    QCOMPARE(rtl.copy(rtlInk), ltr.copy(ltrInk));   // the same text in the same order
    QVERIFY(ltrInk.left() < ltr.width() - 1 - ltrInk.right());   // nearer the left side
    QVERIFY(rtl.width() - 1 - rtlInk.right() < rtlInk.left());   // nearer the right side
    delete cpu;
}

void TestConfigDialogs::cpuModelShowsOnlyConfiguration()
{
    GModelViewItem tile(7, 7);   // the library's "DNP3 CPU Card"
    QVERIFY(tile.cpuRecord);
    GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
    dialog.setModel(&tile);
    QCOMPARE(tabTitles(dialog), QStringList{"Configuration"});
    QCOMPARE(dialog.protocolTable()->rowCount(), 56);
    dialog.protocolTable()->item(8, 1)->setText(QStringLiteral("3"));
    dialog.dealOnBtnSave();
    QCOMPARE(tile.cpuRecord->Retry, QStringLiteral("3"));
}

void TestConfigDialogs::acModelForm()
{
    GModelViewItem tile(21, 21);   // the library's "ACV8"
    QVERIFY(tile.cardRecord);
    GIoCardSetDlg dialog(nullptr, "ACVCardSetDlg", true);
    dialog.setModel(&tile);
    QVERIFY(dialog.windowTitle().startsWith(QLatin1String("[ACV Card: ACV8")));
    QCOMPARE(tabTitles(dialog), (QStringList{"Channel Names", "Configuration"}));
    GIoCardTable *channels = dialog.channelTable();
    QCOMPARE(channels->tableName(), QStringLiteral("table_card"));
    QCOMPARE(channels->rowCount(), 8);
    QCOMPARE(channels->cellText(7, 0), QStringLiteral("8"));
    QVERIFY(!channels->isColumnHidden(2));
    QVERIFY(channels->isColumnReadOnly(2));
    channels->setCurrentCell(0, 1);
    const QString first = channels->cellText(0, 1);
    channels->dealOnClear();   // the model form's rows stay
    QCOMPARE(channels->cellText(0, 1), first);
    channels->setCellText(0, 1, QStringLiteral("Busbar U1"));
    dialog.dealOnBtnSave();
    QCOMPARE(tile.cardRecord->channels.at(0)->ChannelName, QStringLiteral("Busbar U1"));
    QCOMPARE(tile.cardRecord->ConfigParam2, dialog.protocolTable()->joinedValues());
}

// An IEC card's configuration values are kept in its record and its stored
// row, and shown again when the dialog opens next.
void TestConfigDialogs::iecCardKeepsItsConfiguration()
{
    GGraph graph;
    GCpuDevice *cpu = Make::cpu(&graph, QStringLiteral("8"));
    {
        GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
        dialog.setDevice(cpu);
        QCOMPARE(dialog.pointTable(0)->sectionName(), QStringLiteral("csAi_IEC"));
        QVERIFY(dialog.protocolTable()->rowCount() > 3);
        dialog.protocolTable()->item(0, 1)->setText(QStringLiteral("321"));
        dialog.dealOnBtnSave();
    }
    CsCpuDeviceRecord *record = cpu->getRecord();
    QVERIFY(record->encodeConfigParam2().startsWith(QLatin1String("321@")));
    QVERIFY(record->insert(*gGlobal->query) > 0);
    CsCpuDeviceRecord loaded;
    QVERIFY(loaded.load(record->Id, *gGlobal->query));
    QCOMPARE(loaded.Category, QStringLiteral("8"));
    QCOMPARE(loaded.encodeConfigParam2(), record->encodeConfigParam2());
    GCpuCardSetDlg again(nullptr, "rtusetdlg", true);
    again.setDevice(cpu);
    QCOMPARE(again.protocolTable()->cellValue(0, 1), QStringLiteral("321"));
    delete cpu;
}

void TestConfigDialogs::ioCardRowsAndTitles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<int>("hiddenFrom");

    QTest::newRow("DO5") << "DO5" << 2 << 5 << "table_do" << QStringList{"DO Card : at Slot #3"} << -1;
    QTest::newRow("DI8") << "DI8" << 0 << 8 << "table_di" << QStringList{"DI Card : at Slot #1"} << -1;
    QTest::newRow("ACI4") << "ACI4" << 0 << 4 << "table_ai"
                          << QStringList{"AI Card : at Slot #1", "ACI Card at Slot #1"} << 4;
    QTest::newRow("ACV8") << "ACV8" << 1 << 8 << "table_ai"
                          << QStringList{"AI Card : at Slot #2", "ACV Card at Slot #2"} << 8;
}

void TestConfigDialogs::ioCardRowsAndTitles()
{
    QFETCH(QString, kind);
    QFETCH(int, slot);
    QFETCH(int, rows);
    QFETCH(QString, tableName);
    QFETCH(QStringList, tabs);
    QFETCH(int, hiddenFrom);
    GCardDevice *card = Make::card(kind, slot);
    const QByteArray name = GIoCardSetDlg::dialogName(kind).toLatin1();
    GIoCardSetDlg dialog(nullptr, name.constData(), true);
    dialog.setDevice(card);
    QCOMPARE(dialog.channelTable()->rowCount(), rows);
    QCOMPARE(dialog.channelTable()->tableName(), tableName);
    QCOMPARE(tabTitles(dialog), tabs);
    // A card's first column is its channel's sequence in the pool, from 1.
    const QList<CsPoint *> &points = card->getRecord()->points;
    QVERIFY(!points.isEmpty());
    QCOMPARE(dialog.channelTable()->cellText(0, 0), QString::number(getPointValue(points.first(), "SeqNum").toInt() + 1));
    if (hiddenFrom >= 0) {
        QVERIFY(!dialog.protocolTable()->isRowHidden(hiddenFrom - 1));
        for (int r = hiddenFrom; r < 12; ++r)
            QVERIFY(dialog.protocolTable()->isRowHidden(r));
        QVERIFY(!dialog.protocolTable()->isRowHidden(12));
        QVERIFY(dialog.channelTable()->isColumnReadOnly(2));
    }
    delete card;
}

void TestConfigDialogs::acCardScalesFollowConfiguration()
{
    GCardDevice *card = Make::card(QStringLiteral("ACI4"), 0);
    GIoCardSetDlg dialog(nullptr, "ACICardSetDlg", true);
    dialog.setDevice(card);
    GProtocolTable *config = dialog.protocolTable();
    config->item(13, 1)->setText(QStringLiteral("200"));
    config->item(14, 1)->setText(QStringLiteral("1 A"));   // range 1
    config->item(1, 1)->setText(QStringLiteral("Phase A Fault Current"));
    Q_EMIT config->valueChanged(13, 1);
    GIoCardTable *channels = dialog.channelTable();
    QCOMPARE(channels->cellText(0, 2), QStringLiteral("0.02"));   // current, 200 x 0.0001
    QCOMPARE(channels->cellText(1, 2), QStringLiteral("0.4"));    // fault, 200 x 0.002
    QCOMPARE(channels->cellText(0, 3), QStringLiteral("0"));
    QSignalSpy refreshed(m_session->hub(), &GProObject::sigRefreshValue);
    dialog.dealOnBtnSave();
    QCOMPARE(refreshed.count(), 1);
    QVERIFY(card->getRecord()->ConfigParam2.contains(QLatin1String("@200@1")));
    QCOMPARE(m_session->services.modifiedCalls, 1);
    delete card;
}

void TestConfigDialogs::cardScale_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("voltage");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("scale");
    QTest::newRow("fault before current") << "ACI4" << "Phase A FAULT Current" << 200.0 << 0.0 << 1 << "0.4";
    QTest::newRow("current, range 1") << "ACI8" << "Phase A Current" << 200.0 << 0.0 << 1 << "0.02";
    QTest::newRow("current, range 5") << "ACI12" << "Phase A Current" << 1.0 << 0.0 << 5 << "2e-05";
    QTest::newRow("frequency") << "ACI4" << "Frequency" << 200.0 << 0.0 << 1 << "0.002";
    QTest::newRow("voltage, range 5") << "ACV8" << "Phase A Voltage" << 0.0 << 100.0 << 5 << "1";
    QTest::newRow("voltage card, current") << "ACV4" << "Current" << 0.0 << 100.0 << 1 << "1";
    QTest::newRow("angle") << "ACV12" << "زاویهٔ فاز A (angle)" << 0.0 << 100.0 << 1 << "0.1";
    QTest::newRow("plain card") << "AI4" << "Current" << 200.0 << 100.0 << 1 << "1";
}

void TestConfigDialogs::cardScale()
{
    QFETCH(QString, kind);
    QFETCH(QString, function);
    QFETCH(double, current);
    QFETCH(double, voltage);
    QFETCH(int, range);
    QFETCH(QString, scale);
    QCOMPARE(GIoCardTable::scaleTextFor(kind, function, current, voltage, range), scale);
}

void TestConfigDialogs::ioCardSaveStoresChannels()
{
    GCardDevice *card = Make::card(QStringLiteral("DI8"), 1);
    {
        GIoCardSetDlg dialog(nullptr, "IOCardSetDlg", true);
        dialog.setDevice(card);
        dialog.channelTable()->setCellText(0, 1, QStringLiteral("Door"));
        dialog.channelTable()->setCellText(1, 1, QString());
        QSignalSpy refreshed(m_session->hub(), &GProObject::sigRefreshValue);
        dialog.dealOnBtnSave();
        QCOMPARE(refreshed.count(), 0);
        QCOMPARE(m_session->services.modifiedCalls, 0);
    }
    // Slot 1 of the DI pool: points 8 to 15.
    QCOMPARE(m_session->project->freeDiPoints[8]->ChannelName, QStringLiteral("Door"));
    QCOMPARE(m_session->project->freeDiPoints[9]->ChannelName, QStringLiteral("-"));
    delete card;
}

void TestConfigDialogs::setupRowChecks_data()
{
    QTest::addColumn<QStringList>("rows");   // "name|function"
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    const QString f = QStringLiteral("Write Single Register (06)");
    QTest::newRow("all blank") << QStringList{} << "" << 0 << 0;
    QTest::newRow("a run of rows") << QStringList{"A|" + f, "B|" + f} << "" << 0 << 0;
    QTest::newRow("function without name") << QStringList{"A|" + f, "|" + f}
                                           << "You can not add function code without other definitions" << 1 << 1;
    QTest::newRow("name without function") << QStringList{"A|" + f, "B|-"}
                                           << "You can not add register name without other definitions" << 1 << 4;
    QTest::newRow("gap") << QStringList{"A|" + f, "B|" + f, "C|" + f, "|-", "E|" + f}
                         << "You can not have blank lines between sequence of your setup registers" << 4 << 1;
}

void TestConfigDialogs::setupRowChecks()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    QFETCH(int, row);
    QFETCH(int, column);
    GIedDevice *ied = Make::ied();
    GIedDeviceSetDlg dialog(nullptr, "IedDeviceSetDlg", true);
    dialog.setDevice(ied);
    GIedDeviceTable *setup = dialog.registerTable(4);
    QCOMPARE(setup->rowCount(), 120);
    for (int r = 0; r < rows.size(); ++r) {
        setup->setCellText(r, 1, rows.at(r).section('|', 0, 0));
        setup->setCellText(r, 4, rows.at(r).section('|', 1, 1));
    }
    dialog.dealOnBtnSave();
    QCOMPARE(GConfigMessage::takeRecorded().value(0), message);
    QCOMPARE(dialog.result(), int(message.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    if (!message.isEmpty()) {
        QCOMPARE(setup->currentRow(), row);
        QCOMPARE(setup->currentColumn(), column);
    }
    delete ied;
}

void TestConfigDialogs::iedSavesHexRegisters()
{
    GIedDevice *ied = Make::ied();
    CsIedDeviceRecord *record = ied->getRecord();
    while (record->aiPoints.size() < 2)
        record->aiPoints << new CsPointAiRecord;
    {
        GIedDeviceSetDlg dialog(nullptr, "IedDeviceSetDlg", true);
        dialog.setDevice(ied);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("[IED] Parameter Configuration"));
        QCOMPARE(tabTitles(dialog), (QStringList{"Ai", "Di", "Do", "Acc", "Setup Configuartion"}));
        dialog.registerTable(0)->setCellText(0, 2, QStringLiteral("0x10"));
        dialog.registerTable(0)->setCellText(1, 2, QStringLiteral("40001"));
        dialog.dealOnBtnSave();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    auto *first = static_cast<CsPointAiRecord *>(record->aiPoints.at(0));
    auto *second = static_cast<CsPointAiRecord *>(record->aiPoints.at(1));
    QCOMPARE(first->IedRegNum, 16);
    QCOMPARE(first->IsHex, 1);
    QCOMPARE(second->IedRegNum, 40001);
    QCOMPARE(second->IsHex, 0);
    GIedDeviceSetDlg again(nullptr, "IedDeviceSetDlg", true);
    again.setDevice(ied);
    QCOMPARE(again.registerTable(0)->cellText(0, 2), QStringLiteral("0x10"));
    delete ied;
}

void TestConfigDialogs::powerMeterTabsAndSave()
{
    {
        GPMDevice *meter = Make::meter(QStringLiteral("PM3"));
        GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
        dialog.setDevice(meter);
        QCOMPARE(tabTitles(dialog),
                 (QStringList{"Ai", "Di", "Do", "Acc", "Configuration", "Setpoints Configuration"}));
        // Its display values have no tab but stay in its record, so that its
        // register map can be built.
        dialog.dealOnBtnSave();
        QCOMPARE(GConfigMessage::takeRecorded(), QStringList());
        QVERIFY(!meter->getRecord()->ConfigParam3.isEmpty());
        QVERIFY(!meter->getRecord()->ConfigParam5.isEmpty());
        QCOMPARE(dialog.registerTable(4)->cellText(0, 1), QStringLiteral("R1"));
        delete meter;
    }
    GPMDevice *meter = Make::meter(QStringLiteral("PM1"));
    GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
    dialog.setDevice(meter);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("[Power Meter] Parameter Configuration"));
    QCOMPARE(tabTitles(dialog), (QStringList{"Ai", "Di", "Do", "Acc", "Configuration", "Display Configuration"}));
    QVERIFY(!dialog.registerTable(0)->isColumnHidden(7));
    QVERIFY(dialog.registerTable(0)->isColumnReadOnly(8));
    QSignalSpy refreshed(m_session->hub(), &GProObject::sigRefreshValue);
    dialog.dealOnBtnSave();
    QCOMPARE(GConfigMessage::takeRecorded(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(refreshed.count(), 1);
    CsIedDeviceRecord *record = meter->getRecord();
    QCOMPARE(record->ConfigParam5, QString());
    QCOMPARE(record->ConfigParam2, dialog.protocolTable(0)->joinedValues());
    QCOMPARE(record->ConfigParam3, dialog.protocolTable(1)->joinedValues());
    // The setup registers are the meter's write blocks, in register order.
    GIedDeviceTable *setup = dialog.registerTable(4);
    QCOMPARE(setup->cellText(0, 1), QStringLiteral("R1"));
    QVERIFY(setup->cellText(0, 2).startsWith(QLatin1String("0x")));
    QCOMPARE(setup->cellText(0, 4), QStringLiteral("1"));
    QCOMPARE(setup->cellText(119, 1), QString());
    delete meter;
}

// Values the meter's register map cannot take are reported, and the setup
// registers stay as they were.
void TestConfigDialogs::powerMeterMapFailureKeepsSetup()
{
    GPMDevice *meter = Make::meter(QStringLiteral("PM1"));
    GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
    dialog.setDevice(meter);
    dialog.protocolTable(0)->item(2, 1)->setText(QStringLiteral("not a number"));
    GIedDeviceTable *setup = dialog.registerTable(4);
    setup->setCellText(0, 1, QStringLiteral("Kept"));
    dialog.onSaveProtocol();
    const QStringList shown = GConfigMessage::takeRecorded();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().startsWith(QLatin1String("The power meter's settings do not fit its register map")));
    QCOMPARE(setup->cellText(0, 1), QStringLiteral("Kept"));
    delete meter;
}

void TestConfigDialogs::protocolList()
{
    QSqlQuery &query = *gGlobal->query;
    QVERIFY(query.exec(QStringLiteral("update CsProtocol set SupportManyRtu=2 where Id=1")));
    GProtocolDlg dialog;
    GProtocolSetTable *table = dialog.table();
    QVERIFY(table->rowCount() >= 3);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("DNP3"));
    table->item(0, 2)->setText(QStringLiteral("it's \"quoted\"; drop"));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(1, 4)).center());
    dialog.dealOnBtnConfirm();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(query.exec(QStringLiteral("select Description,SupportManyRtu,CsvFile from CsProtocol order by Id")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("it's \"quoted\"; drop"));
    QCOMPARE(query.value(1).toInt(), 1);
    QVERIFY(query.next());
    QCOMPARE(query.value(2).toInt(), 1);
}

// A failed update is logged with its statement; the dialog stays open.
void TestConfigDialogs::protocolListFailedSave()
{
    GProtocolDlg dialog;
    QVERIFY(dialog.table()->rowCount() > 0);
    QVERIFY(gGlobal->query->exec(QStringLiteral("alter table CsProtocol rename to CsProtocolGone")));
    dialog.dealOnBtnConfirm();
    QCOMPARE(dialog.result(), 0);
    QVERIFY(!dialog.isVisible() || dialog.result() == 0);
    const QByteArray log = m_session->installation().readFile(QStringLiteral("log/Zandrel.log"));
    QVERIFY2(log.contains("GProtocolDlg  line: "), log.constData());
    QVERIFY(log.contains("query database : Exec sql failed!"));
    QVERIFY(gGlobal->query->exec(QStringLiteral("alter table CsProtocolGone rename to CsProtocol")));
}

QTEST_MAIN(TestConfigDialogs)
#include "tst_configdialogs.moc"
