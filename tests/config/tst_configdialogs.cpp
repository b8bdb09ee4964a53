// The parameter dialogs: what they show for devices and library models, what
// their saves write into the records and the database, and the protocol list.

#include "../model/modelfixture.h"

#include "cspointmodel.h"
#include "gcolumnroles.h"
#include "gconfigmessage.h"
#include "gcpucardsetdlg.h"
#include "gcpucardtable.h"
#include "gieddevicesetdlg.h"
#include "gieddevicetable.h"
#include "giocardsetdlg.h"
#include "giocardtable.h"
#include "gmodelviewitem.h"
#include "gnamerule.h"
#include "gprotocoldlg.h"
#include "gpointaccess.h"
#include "gprolineedit.h"
#include "gpmlayout.h"
#include "gprotocoltable.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {

// A cell as the table paints it, and where its ink (its text) lies in it.
QImage paintedCell(QTableWidget *table, int row, int column, QRect *ink)
{
    // The rectangle from visualItemRect() is in viewport coordinates, so the viewport is grabbed
    // and not the table. The cell needs an item and must be scrolled into view, or the grabbed
    // picture does not show it.
    const QImage image = table->viewport()->grab(table->visualItemRect(table->item(row, column))).toImage();
    // The background is sampled one pixel in from the left edge at half height. This holds only
    // while the cell has a plain background and its text does not reach that pixel.
    const QRgb background = image.pixel(1, image.height() / 2);
    *ink = QRect();
    // The outermost pixel on each side is left out, so that a line drawn along the cell's edge is
    // not taken for text. Each differing pixel widens the rectangle by one point; a cell without
    // text leaves it empty, which callers can test with isEmpty().
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (image.pixel(x, y) != background)
                *ink |= QRect(x, y, 1, 1);
    return image;
}

// Finds a column by the key of its definition, so that the tests do not depend on the order of the
// columns. An unknown key gives -1, and the first of two equal keys would win.
int columnOfKey(const GPointTable *table, const QString &key)
{
    for (int c = 0; c < table->columnDefs().size(); ++c) {
        if (table->columnDefs().at(c).key == key)
            return c;
    }
    return -1;
}

// Types a text into a point-table cell as the user does: a click opens the
// editor, Return takes the text.
void typeInto(GPointTable *table, int row, int col, const QString &text)
{
    // A failed QVERIFY returns from this helper only. The calling test goes on with the failure
    // recorded, so later failures in the same test may just follow from this one.
    table->OnClick(row, col);
    // isHidden() is asked instead of isVisible(), because many tests never show their dialog: a
    // child of a window that is not shown is never visible, but it is hidden only if it was hidden
    // itself.
    QVERIFY(!table->lineEditor()->isHidden());
    // setText() replaces whatever the editor was opened with, so the cell ends up with exactly
    // this text and not with an addition to its old one.
    table->lineEditor()->setText(text);
    QTest::keyClick(table->lineEditor(), Qt::Key_Return);
}

// Picks an option in a point-table cell as a user does. The option is given by its text, and a
// text that is not in the list stops the helper before anything is chosen.
void chooseIn(GPointTable *table, int row, int col, const QString &option)
{
    table->OnClick(row, col);
    QVERIFY(!table->comboEditor()->isHidden());
    const int index = table->comboEditor()->findText(option);
    QVERIFY(index >= 0);
    table->comboEditor()->setCurrentIndex(index);
    // QComboBox emits activated() only for a choice made by the user. setCurrentIndex() does not
    // emit it, so the signal is sent by hand for the table to take the choice.
    Q_EMIT table->comboEditor()->activated(index);
}

// Types a value into the value column of a protocol row, taken with Return.
void typeValue(GProtocolTable *table, int row, const QString &text)
{
    // Column 0 of a protocol table holds the row's name and column 1 its value. Going through the
    // editor runs the row's checks and formatting, which a direct setText() on the item passes by.
    table->OnClick(row, 1);
    QVERIFY(!table->lineEditor()->isHidden());
    table->lineEditor()->setText(text);
    QTest::keyClick(table->lineEditor(), Qt::Key_Return);
}

// Collects the titles in tab order, so one comparison checks which tabs exist, their order and
// their wording.
QStringList tabTitles(const GConfigSetDlg &dialog)
{
    QStringList titles;
    for (int i = 0; i < dialog.tabWidget()->count(); ++i)
        titles << dialog.tabWidget()->tabText(i);
    return titles;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and again around each of its data
// rows. Every row therefore starts with a new ModelSession, and nothing a test writes into the
// project or the database is meant to reach the next one.
class TestConfigDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With recording on, the tests read the dialogs' messages through takeRecorded() and give the
    // answer to the closing question through setNextAnswer(). The session comes first, since the
    // dialogs and the Make helpers work on its project.
    void init()
    {
        m_session = std::make_unique<ModelSession>();
        QVERIFY(m_session->isOpen());
        GConfigMessage::setRecording(true);
    }
    // Qt Test calls this after a failed test too, so recording is switched off and the session is
    // released even when a test returned early.
    void cleanup()
    {
        GConfigMessage::setRecording(false);
        m_session.reset();
    }

    void cpuDeviceSavesPoints();
    void cpuSaveKeepsWhatItOnlyBlanked_data();
    void cpuSaveKeepsWhatItOnlyBlanked();
    void cpuRowWithoutSourceTakesOnlyItsSource();
    void cpuCancelWritesNothing();
    void closingAsksForUnsavedEdits_data();
    void closingAsksForUnsavedEdits();
    void headersShowWholeLabels_data();
    void headersShowWholeLabels();
    void cpuIndexReadsLeftToRight();
    void cpuModelShowsOnlyConfiguration();
    void acModelForm();
    void iecCardKeepsItsConfiguration();
    void iecCardFromLibraryShowsItsDefaults();
    void ioCardRowsAndTitles_data();
    void ioCardRowsAndTitles();
    void acCardScalesFollowConfiguration();
    void cardScale_data();
    void cardScale();
    void ioCardSaveStoresChannels();
    void acRefillKeepsHiddenChannels();
    void rowActions_data();
    void rowActions();
    void joinedNamesRefuseAt_data();
    void joinedNamesRefuseAt();
    void pointNamesRefuseDirectionControls_data();
    void pointNamesRefuseDirectionControls();
    void protocolRanges_data();
    void protocolRanges();
    void setupRowChecks_data();
    void setupRowChecks();
    void iedSavesHexRegisters();
    void iedKeepsTheCodesItReads();
    void powerMeterTabsAndSave();
    void powerMeterMapFailureKeepsSetup();
    void meterRowsWithoutPointsAreReadOnly();
    void protocolValuesReadLeftToRight();
    void meterScalesFollowItsRatios_data();
    void meterScalesFollowItsRatios();
    void pm2RatedCurrentIsTheRowSent_data();
    void pm2RatedCurrentIsTheRowSent();
    void meterOfUnknownLayoutShowsDefaults();
    void unrelatedEditKeepsMeterScales_data();
    void unrelatedEditKeepsMeterScales();
    void meterValuesReadTheSameReopened();
    void protocolList();
    void protocolListFailedSave();

private:
    // Holds the project, the hub and the counting services that the tests look at. Tests that need
    // another language replace it in their body; pointers taken from the earlier session must not
    // be used after that.
    std::unique_ptr<ModelSession> m_session;
};

// One save through the whole dialog: a row insert, a renamed point and a protocol value must reach
// the project and the card's record together, with a single refresh of the views.
void TestConfigDialogs::cpuDeviceSavesPoints()
{
    GGraph graph;
    GCpuDevice *cpu = Make::cpu(&graph);
    CsProjectRecord *project = m_session->project;
    // Each point gets a name with its own number, so that after the insert the name tells which
    // row a point came from.
    for (int i = 0; i < 128; ++i)
        project->freeAiPoints[i]->PointName = QStringLiteral("AI %1").arg(i);
    // The spy has to exist before the save, since it counts only the signals sent after it was
    // made.
    QSignalSpy refreshed(m_session->hub(), &GProObject::sigRefreshValue);
    GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
    dialog.setDevice(cpu);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("[CPU Card] Parameter Configuration"));
    QCOMPARE(tabTitles(dialog), (QStringList{"Ai", "Di", "Ao", "Do", "Acc", "Configuration"}));
    GCpuCardTable *ai = dialog.pointTable(0);
    QCOMPARE(ai->cellText(0, 0), QStringLiteral("30 . 4 . 0"));
    QCOMPARE(ai->cellText(127, 0), QStringLiteral("30 . 4 . 127"));
    // The insert works on the current row, so that is set first. Row 10 becomes empty, "AI 10"
    // moves to row 11 and so on up to "AI 126" in row 127; "AI 127" has no row left and drops out.
    ai->setCurrentCell(10, 1);
    ai->dealOnInsert();
    ai->setCellText(0, 3, QStringLiteral("renamed"));
    // The item is changed directly, without the editor. The save reads the value from the table's
    // items, and row 0 of this table ends up in the record's Address.
    dialog.protocolTable()->item(0, 1)->setText(QStringLiteral("17"));
    dialog.dealOnBtnSave();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(project->freeAiPoints[0]->PointName, QStringLiteral("renamed"));
    // The inserted row is saved as an empty name. It does not leave the point with its old "AI
    // 10".
    QCOMPARE(project->freeAiPoints[10]->PointName, QString());
    QCOMPARE(project->freeAiPoints[11]->PointName, QStringLiteral("AI 10"));
    QCOMPARE(project->freeAiPoints[127]->PointName, QStringLiteral("AI 126"));
    QCOMPARE(cpu->getRecord()->Address, QStringLiteral("17"));
    QCOMPARE(refreshed.count(), 1);
    delete cpu;
}

// Edits in a point table and in the protocol table must both be dropped when the question is
// answered with Discard. Only the tables hold the edits until a save, so the project's point and
// the record's encoded text stay as they were.
void TestConfigDialogs::cpuCancelWritesNothing()
{
    GGraph graph;
    GCpuDevice *cpu = Make::cpu(&graph);
    // The encoded text covers the configuration values in one string, so one comparison after the
    // cancel shows whether any of those in it was written.
    const QString before = cpu->getRecord()->encodeConfigParam2();
    GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
    dialog.setDevice(cpu);
    dialog.pointTable(3)->setCellText(0, 4, QStringLiteral("changed"));
    dialog.protocolTable()->item(0, 1)->setText(QStringLiteral("99"));
    // The answer must be set before the cancel, because the question is put and answered inside
    // that call.
    GConfigMessage::setNextAnswer(GConfigMessage::DiscardAnswer);
    dialog.dealOnBtnCancel();
    QCOMPARE(GConfigMessage::takeRecorded(),
             QStringList{"The changes have not been saved. Save them before closing?"});
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_session->project->freeDoPoints[0]->PointName, QString());
    QCOMPARE(cpu->getRecord()->encodeConfigParam2(), before);
    delete cpu;
}

// A point's index ("30 . 4 . 12") reads left to right in a right-to-left
// dialog too, at the table's leading side.
void TestConfigDialogs::cpuIndexReadsLeftToRight()
{
    // The same cell is painted in both layout directions and only the ink is compared. The
    // position of the ink is checked on its own, since it is meant to change sides while the text
    // is not meant to change.
    GGraph graph;
    GCpuDevice *cpu = Make::cpu(&graph);
    GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
    dialog.setDevice(cpu);
    dialog.resize(800, 600);
    // The dialog is sized and shown so that the table has its final layout before a cell is
    // grabbed.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    GCpuCardTable *ai = dialog.pointTable(0);
    QRect ltrInk, rtlInk;
    const QImage ltr = paintedCell(ai, 12, 0, &ltrInk);
    dialog.setLayoutDirection(Qt::RightToLeft);
    // Changing the direction posts events to the child widgets. They are handled here, so that the
    // second picture shows the new layout and not the old one.
    QCoreApplication::processEvents();
    const QImage rtl = paintedCell(ai, 12, 0, &rtlInk);
    // Two empty pictures would compare as equal, so the first one must contain some ink.
    QVERIFY(!ltrInk.isEmpty());
    QCOMPARE(rtl.copy(rtlInk), ltr.copy(ltrInk));   // the same text in the same order
    QVERIFY(ltrInk.left() < ltr.width() - 1 - ltrInk.right());   // nearer the left side
    QVERIFY(rtl.width() - 1 - rtlInk.right() < rtlInk.left());   // nearer the right side
    delete cpu;
}

// A library model has no points of a project, so the dialog offers only its configuration tab. The
// save writes into the record held by the tile.
void TestConfigDialogs::cpuModelShowsOnlyConfiguration()
{
    // The first number is the library element and the second the model, as in the other tiles made
    // here. The record that belongs to the kind of model is set, so it is checked before the
    // dialog uses it.
    GModelViewItem tile(7, 7);   // the library's "DNP3 CPU Card"
    QVERIFY(tile.cpuRecord);
    GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
    dialog.setModel(&tile);
    QCOMPARE(tabTitles(dialog), QStringList{"Configuration"});
    QCOMPARE(dialog.protocolTable()->rowCount(), 56);
    // Row 8 of the configuration is the value that the record keeps as Retry. Moving the rows of
    // the definition would break this pairing.
    dialog.protocolTable()->item(8, 1)->setText(QStringLiteral("3"));
    dialog.dealOnBtnSave();
    QCOMPARE(tile.cpuRecord->Retry, QStringLiteral("3"));
}

// The model form of an AC card has a table of channel names and a configuration table. The test
// follows a name from the model's record into the table, through the editor and back into the
// record's joined text.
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
    // Column 2, the scale, is shown in the model form but cannot be typed into; on a card it is
    // worked out from the configuration.
    QVERIFY(!channels->isColumnHidden(2));
    QVERIFY(channels->isColumnReadOnly(2));
    // The model's channel texts show, and a typed one is stored.
    QCOMPARE(channels->cellText(0, 1), QStringLiteral("U1"));
    QCOMPARE(channels->cellText(7, 1), QStringLiteral("U8"));
    // Clear works on the current row, so a cell of row 0 is made current. If the action did take
    // effect, the "U1" checked below would be gone.
    channels->setCurrentCell(0, 1);
    channels->dealOnClear();   // the model form's rows stay
    QCOMPARE(channels->cellText(0, 1), QStringLiteral("U1"));
    typeInto(channels, 0, 1, QStringLiteral("Busbar U1"));
    dialog.dealOnBtnSave();
    QCOMPARE(tile.cardRecord->channels.at(0)->Name, QStringLiteral("Busbar U1"));
    // The names are joined with "@" between them and none at the end, unlike ConfigParam2 below,
    // which ends with one. Code that splits these texts has to respect the difference.
    QCOMPARE(tile.cardRecord->encodeConfigParam1(), QStringLiteral("Busbar U1@U2@U3@U4@U5@U6@U7@U8"));
    // Each value followed by "@", as the download to the card reads them.
    QCOMPARE(tile.cardRecord->ConfigParam2, dialog.protocolTable()->joinedValues() + QLatin1Char('@'));
}

// An IEC card's configuration values are kept in its record and its stored
// row, and shown again when the dialog opens next.
void TestConfigDialogs::iecCardKeepsItsConfiguration()
{
    // The category "8" selects the IEC definitions, which the section name of the AI table
    // confirms further down. The same dialog name and class serve both kinds of card.
    GGraph graph;
    GCpuDevice *cpu = Make::cpu(&graph, QStringLiteral("8"));
    {
        // The dialog lives in its own block, so it is gone before the record is stored. What the
        // second dialog shows can then come only from the record.
        GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
        dialog.setDevice(cpu);
        QCOMPARE(dialog.pointTable(0)->sectionName(), QStringLiteral("csAi_IEC"));
        QVERIFY(dialog.protocolTable()->rowCount() > 3);
        dialog.protocolTable()->item(0, 1)->setText(QStringLiteral("321"));
        dialog.dealOnBtnSave();
    }
    CsCpuDeviceRecord *record = cpu->getRecord();
    // Row 0 is the first field of the encoded text, so a typed 321 must stand in front of the
    // first "@".
    QVERIFY(record->encodeConfigParam2().startsWith(QLatin1String("321@")));
    QVERIFY(record->insert(*gGlobal->query) > 0);
    // An empty record is loaded by the new row's Id. Equal texts then show that the values went
    // through the database and not just through the object in memory.
    CsCpuDeviceRecord loaded;
    QVERIFY(loaded.load(record->Id, *gGlobal->query));
    QCOMPARE(loaded.Category, QStringLiteral("8"));
    QCOMPARE(loaded.encodeConfigParam2(), record->encodeConfigParam2());
    GCpuCardSetDlg again(nullptr, "rtusetdlg", true);
    again.setDevice(cpu);
    QCOMPARE(again.protocolTable()->cellValue(0, 1), QStringLiteral("321"));
    delete cpu;
}

// The library's IEC card has no values of its own: placed, its dialog shows
// the defaults of its IEC table, not the DNP3 values under IEC names.
void TestConfigDialogs::iecCardFromLibraryShowsItsDefaults()
{
    // A card is built from the library's model record and must open with the values of the IEC
    // definition. Comparing the joined values covers all rows, and the single cells below fix a
    // few by name and number.
    CsCpuModelRecord model(QStringLiteral("1LAN-2Com"));
    model.Category = QStringLiteral("8");
    QVERIFY(model.load(9, *gGlobal->query));
    GGraph graph;
    std::unique_ptr<GCpuDevice> cpu(new GCpuDevice(model, &graph));
    GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
    dialog.setDevice(cpu.get());
    // A separate table is filled from the same definition section without stored values. It serves
    // as the reference, so the comparison does not need a copied list of all the defaults.
    GProtocolTable defaults(nullptr, "defaults");
    defaults.loadDefine(QStringLiteral("init/csConfiguration_en.conf"), QStringLiteral("csCpuDeviceConfig_IEC"), QString());
    QCOMPARE(dialog.protocolTable()->joinedValues(), defaults.joinedValues());
    QCOMPARE(dialog.protocolTable()->item(1, 0)->text(), QStringLiteral("Link Address"));
    QCOMPARE(dialog.protocolTable()->cellValue(1, 1), QStringLiteral("1"));
    QCOMPARE(dialog.protocolTable()->cellValue(7, 1), QStringLiteral("15"));
    // The card's property must agree with the "Link Address" row. In the IEC table that is row 1,
    // while the DNP3 address is in row 0.
    QCOMPARE(cpu->getProperty(QStringLiteral("Address")).toString(), QStringLiteral("1"));
}

// Slots count from 0 in the code and from 1 in the titles, so slot 2 reads "Slot #3". hiddenFrom
// is the first hidden configuration row of an AC card, equal to its number of channels, or -1 for
// a card without that table in use.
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

// Checks the shape of the dialog for each kind of card: number of rows, definition table, tab
// titles, the first channel number and, for AC cards, which configuration rows are hidden.
void TestConfigDialogs::ioCardRowsAndTitles()
{
    QFETCH(QString, kind);
    QFETCH(int, slot);
    QFETCH(int, rows);
    QFETCH(QString, tableName);
    QFETCH(QStringList, tabs);
    QFETCH(int, hiddenFrom);
    GCardDevice *card = Make::card(kind, slot);
    // The dialog takes a plain char pointer. The bytes stay in a named variable, because the
    // pointer would dangle if the array were a temporary that ended with this statement.
    const QByteArray name = GIoCardSetDlg::dialogName(kind).toLatin1();
    GIoCardSetDlg dialog(nullptr, name.constData(), true);
    dialog.setDevice(card);
    QCOMPARE(dialog.channelTable()->rowCount(), rows);
    QCOMPARE(dialog.channelTable()->tableName(), tableName);
    QCOMPARE(tabTitles(dialog), tabs);
    // A card's first column is its channel's sequence in the pool, from 1.
    const QList<CsPoint *> &points = card->getRecord()->points;
    QVERIFY(!points.isEmpty());
    // SeqNum is stored from 0 and shown from 1, so a first point with SeqNum 8 has to read "9".
    QCOMPARE(dialog.channelTable()->cellText(0, 0), QString::number(getPointValue(points.first(), "SeqNum").toInt() + 1));
    // Rows 0 to 11 belong to up to twelve channels. An ACI4 uses rows 0 to 3, so row 3 must show,
    // rows 4 to 11 must be hidden, and row 12, the first setting of the whole card, must show
    // again.
    if (hiddenFrom >= 0) {
        QVERIFY(!dialog.protocolTable()->isRowHidden(hiddenFrom - 1));
        for (int r = hiddenFrom; r < 12; ++r)
            QVERIFY(dialog.protocolTable()->isRowHidden(r));
        QVERIFY(!dialog.protocolTable()->isRowHidden(12));
        QVERIFY(dialog.channelTable()->isColumnReadOnly(2));
    }
    delete card;
}

// Row 13 holds the current ratio and row 14 the range, while rows 0 to 11 hold the channels'
// functions. A change there must show in the scale column at once and be stored by the save.
void TestConfigDialogs::acCardScalesFollowConfiguration()
{
    GCardDevice *card = Make::card(QStringLiteral("ACI4"), 0);
    GIoCardSetDlg dialog(nullptr, "ACICardSetDlg", true);
    dialog.setDevice(card);
    GProtocolTable *config = dialog.protocolTable();
    config->item(13, 1)->setText(QStringLiteral("200"));
    config->item(14, 1)->setText(QStringLiteral("1 A"));   // range 1
    config->item(1, 1)->setText(QStringLiteral("Phase A Fault Current"));
    // Setting an item's text does not run the editing path, so the signal is sent by hand. It
    // names only row 13, yet channel 1 must also follow its new function: the scales of all
    // channels are worked out again.
    Q_EMIT config->valueChanged(13, 1);
    GIoCardTable *channels = dialog.channelTable();
    QCOMPARE(channels->cellText(0, 2), QStringLiteral("0.02"));   // current, 200 x 0.0001
    QCOMPARE(channels->cellText(1, 2), QStringLiteral("0.4"));    // fault, 200 x 0.002
    QCOMPARE(channels->cellText(0, 3), QStringLiteral("0"));
    QSignalSpy refreshed(m_session->hub(), &GProObject::sigRefreshValue);
    dialog.dealOnBtnSave();
    QCOMPARE(refreshed.count(), 1);
    // The two rows lie next to each other in the joined text. The range is stored as its value 1,
    // not as the label "1 A" that the table shows.
    QVERIFY(card->getRecord()->ConfigParam2.contains(QLatin1String("@200@1")));
    // For an AC card the save also reports a change to the services, once. The save of a DI card
    // in ioCardSaveStoresChannels() does neither this nor the refresh.
    QCOMPARE(m_session->services.modifiedCalls, 1);
    delete card;
}

// The cases fix how the function's text, the kind of card and the range decide the scale. Ratios
// that should not matter for a case are given as 0 or as a value that would visibly change the
// result.
void TestConfigDialogs::cardScale_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("voltage");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("scale");
    // This function contains both words. "Fault" has to win and is found in capitals too: 200 x
    // 0.002 = 0.4, whereas the rule for currents would give 0.02.
    QTest::newRow("fault before current") << "ACI4" << "Phase A FAULT Current" << 200.0 << 0.0 << 1 << "0.4";
    QTest::newRow("current, range 1") << "ACI8" << "Phase A Current" << 200.0 << 0.0 << 1 << "0.02";
    // Range 5 divides the step by five: 1 x 0.0001 / 5 = 0.00002, written "2e-05". The expected
    // text fixes the short exponent form as well as the value.
    QTest::newRow("current, range 5") << "ACI12" << "Phase A Current" << 1.0 << 0.0 << 5 << "2e-05";
    // The frequency scale is 0.002 and does not take the ratio in: multiplied by 200 it would be
    // 0.4.
    QTest::newRow("frequency") << "ACI4" << "Frequency" << 200.0 << 0.0 << 1 << "0.002";
    // A voltage takes 0.01 of its ratio, so 100 gives 1. The range is 5 here, but the result is
    // not divided by it.
    QTest::newRow("voltage, range 5") << "ACV8" << "Phase A Voltage" << 0.0 << 100.0 << 5 << "1";
    // On a voltage card the word "Current" does not lead to the rule for currents. The card's
    // voltage ratio of 100 gives 1 again.
    QTest::newRow("voltage card, current") << "ACV4" << "Current" << 0.0 << 100.0 << 1 << "1";
    // The word in brackets is enough to choose the angle's scale of 0.1, also inside a Persian
    // name.
    QTest::newRow("angle") << "ACV12" << "زاویهٔ فاز A (angle)" << 0.0 << 100.0 << 1 << "0.1";
    // A card without AC inputs keeps the scale 1, even when the function and both ratios would fit
    // another rule.
    QTest::newRow("plain card") << "AI4" << "Current" << 200.0 << 100.0 << 1 << "1";
}

// The scale is worked out by a static function, so these cases need neither a card nor a dialog.
// The result is compared as text, because that is what the cell shows.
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

// Channel names are written into the project's DI points by the card's place in the pool. An
// emptied name is stored as "-", so an empty cell and the stored text are not the same.
void TestConfigDialogs::ioCardSaveStoresChannels()
{
    GCardDevice *card = Make::card(QStringLiteral("DI8"), 1);
    // The point gets a name first, so that emptying its cell is a real change that the save has to
    // carry out.
    m_session->project->freeDiPoints[9]->ChannelName = QStringLiteral("Gate");
    {
        GIoCardSetDlg dialog(nullptr, "IOCardSetDlg", true);
        dialog.setDevice(card);
        dialog.channelTable()->setCellText(0, 1, QStringLiteral("Door"));
        dialog.channelTable()->setCellText(1, 1, QString());
        QSignalSpy refreshed(m_session->hub(), &GProObject::sigRefreshValue);
        dialog.dealOnBtnSave();
        // New channel names alone send no refresh signal and report no change to the services,
        // unlike the AC card's changed configuration.
        QCOMPARE(refreshed.count(), 0);
        QCOMPARE(m_session->services.modifiedCalls, 0);
    }
    // Slot 1 of the DI pool: points 8 to 15.
    QCOMPARE(m_session->project->freeDiPoints[8]->ChannelName, QStringLiteral("Door"));
    QCOMPARE(m_session->project->freeDiPoints[9]->ChannelName, QStringLiteral("-"));
    delete card;
}

// Each case lists its rows from row 0 on; the rest of the table stays blank. An empty message
// means that the save must go through, and then row and column are not looked at.
void TestConfigDialogs::setupRowChecks_data()
{
    QTest::addColumn<QStringList>("rows");   // "name|function"
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    const QString f = QStringLiteral("Write Single Register (06)");
    QTest::newRow("all blank") << QStringList{} << "" << 0 << 0;
    QTest::newRow("a run of rows") << QStringList{"A|" + f, "B|" + f} << "" << 0 << 0;
    // Row 1 has a function but no name. The dialog must go to the missing part, which is column 1,
    // the name.
    QTest::newRow("function without name") << QStringList{"A|" + f, "|" + f}
                                           << "You can not add function code without other definitions" << 1 << 1;
    // "-" is the function list's entry for no function. Here the function in column 4 is missing,
    // so that is the cell to go to.
    QTest::newRow("name without function") << QStringList{"A|" + f, "B|-"}
                                           << "You can not add register name without other definitions" << 1 << 4;
    // The blank line is row 3, but the reported row is 4, the first filled row after the gap. A
    // blank end of the table is no gap.
    QTest::newRow("gap") << QStringList{"A|" + f, "B|" + f, "C|" + f, "|-", "E|" + f}
                         << "You can not have blank lines between sequence of your setup registers" << 4 << 1;
}

// Fills the setup registers, saves and checks three things together: the message, whether the
// dialog closed, and the cell that was made current for the user to correct.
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
        // section() splits at "|", so "|-" gives an empty name and the function "-". setCellText()
        // passes by the editor, which allows combinations that are only judged by the save.
        setup->setCellText(r, 1, rows.at(r).section('|', 0, 0));
        setup->setCellText(r, 4, rows.at(r).section('|', 1, 1));
    }
    dialog.dealOnBtnSave();
    // value(0) gives an empty string when nothing was recorded, which equals the empty message of
    // the good cases. at(0) would fail there.
    QCOMPARE(GConfigMessage::takeRecorded().value(0), message);
    // A new QDialog has the result 0, the same number as Rejected. In the failing cases this
    // therefore shows that the save did not accept the dialog, not that it was closed.
    QCOMPARE(dialog.result(), int(message.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    if (!message.isEmpty()) {
        QCOMPARE(setup->currentRow(), row);
        QCOMPARE(setup->currentColumn(), column);
    }
    delete ied;
}

// A register number may be typed in hex or in decimal. The record keeps the number and, apart from
// it, how it was written, so that the dialog can show it in the same form later.
void TestConfigDialogs::iedSavesHexRegisters()
{
    GIedDevice *ied = Make::ied();
    CsIedDeviceRecord *record = ied->getRecord();
    // The record needs a point for each of the two rows typed into below, and the cast further
    // down takes the first two points.
    while (record->aiPoints.size() < 2)
        record->aiPoints << new CsPointAiRecord;
    {
        GIedDeviceSetDlg dialog(nullptr, "IedDeviceSetDlg", true);
        dialog.setDevice(ied);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("[IED] Parameter Configuration"));
        QCOMPARE(tabTitles(dialog), (QStringList{"Ai", "Di", "Do", "Acc", "Setup Configuartion"}));
        // Hex 10 is 16, so IedRegNum must be 16 with IsHex 1. The decimal 40001 in the next row
        // goes in unchanged with IsHex 0.
        dialog.registerTable(0)->setCellText(0, 2, QStringLiteral("0x10"));
        dialog.registerTable(0)->setCellText(1, 2, QStringLiteral("40001"));
        dialog.dealOnBtnSave();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // The list holds pointers to the common base class. For a device its AI entries are
    // CsPointAiRecord objects, while a library model holds CsPointAiModelRecord objects, so the
    // cast has to match the kind of record.
    auto *first = static_cast<CsPointAiRecord *>(record->aiPoints.at(0));
    auto *second = static_cast<CsPointAiRecord *>(record->aiPoints.at(1));
    QCOMPARE(first->IedRegNum, 16);
    QCOMPARE(first->IsHex, 1);
    QCOMPARE(second->IedRegNum, 40001);
    QCOMPARE(second->IsHex, 0);
    GIedDeviceSetDlg again(nullptr, "IedDeviceSetDlg", true);
    again.setDevice(ied);
    // Without the IsHex mark the stored 16 would come back as "16".
    QCOMPARE(again.registerTable(0)->cellText(0, 2), QStringLiteral("0x10"));
    delete ied;
}

// A save writes back the codes the image builder reads: the MODBUS function
// of an output (5, as the delivered models hold it) and a scan type of the
// slow scan with input registers.
void TestConfigDialogs::iedKeepsTheCodesItReads()
{
    // The record is given codes directly, the dialog is opened and saved with nothing edited, and
    // the codes must be the same afterwards. This catches a list whose options do not lead back to
    // the code they were shown for.
    GIedDevice *ied = Make::ied();
    CsIedDeviceRecord *record = ied->getRecord();
    if (record->aiPoints.isEmpty())
        record->aiPoints << new CsPointAiRecord;
    if (record->doPoints.isEmpty())
        record->doPoints << new CsPointDoRecord;
    auto *input = static_cast<CsPointAiRecord *>(record->aiPoints.first());
    // The two fields are shown together in one cell: 3 and 1 read "Input Register (04), Slow
    // Scan". The save has to split that one text into both fields again.
    input->IedScanType = 3;
    input->IedType = 1;
    auto *output = static_cast<CsPointDoRecord *>(record->doPoints.first());
    output->IedOpType = 5;
    {
        GIedDeviceSetDlg dialog(nullptr, "IedDeviceSetDlg", true);
        dialog.setDevice(ied);
        QCOMPARE(dialog.registerTable(0)->cellText(0, GIedColumns::AiScanType.column),
                 QStringLiteral("Input Register (04), Slow Scan"));
        dialog.dealOnBtnSave();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(input->IedScanType, 3);
    QCOMPARE(input->IedType, 1);
    QCOMPARE(output->IedOpType, 5);
    delete ied;
}

// The last tab depends on the meter: PM3 has setpoints, PM1 has display values. Both are saved
// without an edit, which must raise no message and must fill the setup registers from the
// configuration.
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
        // For PM3 both texts must be filled, although only the setpoints have a tab. PM1 below is
        // the opposite case, where ConfigParam5 stays empty.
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
    // For a meter, column 7 of the AI table is shown. Column 8, the scale, is read-only, because
    // it is worked out from the meter's ratios.
    QVERIFY(!dialog.registerTable(0)->isColumnHidden(7));
    QVERIFY(dialog.registerTable(0)->isColumnReadOnly(8));
    QSignalSpy refreshed(m_session->hub(), &GProObject::sigRefreshValue);
    dialog.dealOnBtnSave();
    QCOMPARE(GConfigMessage::takeRecorded(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(refreshed.count(), 1);
    CsIedDeviceRecord *record = meter->getRecord();
    QCOMPARE(record->ConfigParam5, QString());
    // The first protocol table is stored in ConfigParam2 and the second in ConfigParam3, here
    // without the closing "@" that an AC card model adds.
    QCOMPARE(record->ConfigParam2, dialog.protocolTable(0)->joinedValues());
    QCOMPARE(record->ConfigParam3, dialog.protocolTable(1)->joinedValues());
    // The setup registers are the meter's write blocks, in register order.
    GIedDeviceTable *setup = dialog.registerTable(4);
    QCOMPARE(setup->cellText(0, 1), QStringLiteral("R1"));
    QVERIFY(setup->cellText(0, 2).startsWith(QLatin1String("0x")));
    QCOMPARE(setup->cellText(0, 4), QStringLiteral("1"));
    // The last of the 120 rows stays empty, which shows that the list ends before the table does.
    QCOMPARE(setup->cellText(119, 1), QString());
    delete meter;
}

// Values the meter's register map cannot take are reported, and the setup
// registers stay as they were.
void TestConfigDialogs::powerMeterMapFailureKeepsSetup()
{
    // The map is built from the settings and then put into the setup registers. When building
    // fails, the old registers must survive, so nothing may be cleared before the result is known.
    GPMDevice *meter = Make::meter(QStringLiteral("PM1"));
    GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
    dialog.setDevice(meter);
    // For PM1 this row is the one that shows "9600", chosen from a list of labels. A text outside
    // that list is set through the item, since the list itself does not offer it.
    dialog.protocolTable(0)->item(2, 1)->setText(QStringLiteral("not a number"));
    GIedDeviceTable *setup = dialog.registerTable(4);
    // The mark is set after setDevice() has filled the table. If the failed step rewrote the
    // registers, "Kept" would be gone.
    setup->setCellText(0, 1, QStringLiteral("Kept"));
    // The step is called directly and not through Save, so the one message counted below belongs
    // to it.
    dialog.onSaveProtocol();
    const QStringList shown = GConfigMessage::takeRecorded();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().startsWith(QLatin1String("The power meter's settings do not fit its register map")));
    QCOMPARE(setup->cellText(0, 1), QStringLiteral("Kept"));
    delete meter;
}

// Opens the protocol list on the database, edits one text and clicks one cell, and then reads the
// rows back with a query of its own.
void TestConfigDialogs::protocolList()
{
    QSqlQuery &query = *gGlobal->query;
    // The column is used as yes or no, and the stored 2 is an unusual yes. After the save it must
    // read 1, although its cell was not clicked.
    QVERIFY(query.exec(QStringLiteral("update CsProtocol set SupportManyRtu=2 where Id=1")));
    GProtocolDlg dialog;
    GProtocolSetTable *table = dialog.table();
    QVERIFY(table->rowCount() >= 3);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("DNP3"));
    // Quotes and a semicolon must arrive in the database as plain text. A statement put together
    // without quoting the value would break at the first of them.
    table->item(0, 2)->setText(QStringLiteral("it's \"quoted\"; drop"));
    // visualItemRect() gives viewport coordinates, so the click goes to the viewport. Sent to the
    // table itself, it would miss by the size of the headers.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(1, 4)).center());
    dialog.dealOnBtnConfirm();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(query.exec(QStringLiteral("select Description,SupportManyRtu,CsvFile from CsProtocol order by Id")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("it's \"quoted\"; drop"));
    QCOMPARE(query.value(1).toInt(), 1);
    QVERIFY(query.next());
    // The clicked cell was in table row 1, which is the second record by Id, and column 4 stands
    // for CsvFile.
    QCOMPARE(query.value(2).toInt(), 1);
}

// A failed update is logged with its statement; the dialog stays open.
void TestConfigDialogs::protocolListFailedSave()
{
    // The dialog is filled while the table still exists, so only the update fails and not the
    // loading.
    GProtocolDlg dialog;
    QVERIFY(dialog.table()->rowCount() > 0);
    // Renaming the table is a simple way to make the update fail. The name is put back at the end
    // of the test.
    QVERIFY(gGlobal->query->exec(QStringLiteral("alter table CsProtocol rename to CsProtocolGone")));
    dialog.dealOnBtnConfirm();
    // The result 0 is the value a QDialog starts with, so the dialog was not accepted. Rejected
    // has the same number and cannot be told apart here.
    QCOMPARE(dialog.result(), 0);
    QVERIFY(!dialog.isVisible() || dialog.result() == 0);
    // The log must name the place of the failure as well as the failure itself. If the text is
    // missing, the whole log is printed with the failed check.
    const QByteArray log = m_session->installation().readFile(QStringLiteral("log/Zandrel.log"));
    QVERIFY2(log.contains("GProtocolDlg  line: "), log.constData());
    QVERIFY(log.contains("query database : Exec sql failed!"));
    QVERIFY(gGlobal->query->exec(QStringLiteral("alter table CsProtocolGone rename to CsProtocol")));
}

// An ACI4 card in slot 0 whose CT ratio 200 was set through its dialog: its
// channels (AI pool points 0 to 3) carry the factor 0.004. Their CPU rows
// have no source, as in a new project.
static void placeScaledCard(ModelSession &session, GCardDevice *card)
{
    // A CPU row without a source is shown blank. Clearing the sources first gives the tests rows
    // that look empty although their points hold a factor.
    for (int i = 0; i < 4; ++i)
        session.project->freeAiPoints[i]->ProvPoint.clear();
    GIoCardSetDlg dialog(nullptr, "ACICardSetDlg", true);
    dialog.setDevice(card);
    // The value goes through the editor, so the channel scales are worked out again before the
    // save. In the card's preset range the ratio gives 200 x 0.00002 = 0.004.
    typeValue(dialog.protocolTable(), 13, QStringLiteral("200"));
    dialog.dealOnBtnSave();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(session.project->freeAiPoints[i]->EngFactor, 0.004);
}

// A save writes what the user changed: the channel factors of rows that the
// CPU tables only blanked for display stay, whatever else is edited; a row
// that takes a source shows what its point holds and keeps it.
void TestConfigDialogs::cpuSaveKeepsWhatItOnlyBlanked_data()
{
    // Each case makes one kind of edit and tells what must be stored. The sources are four texts
    // joined with commas, so ",,," means that all four are empty and ",3,," that only point 1 has
    // one.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("sources");   // ProvPoint of AI points 0 to 3 after the save
    QTest::addColumn<QString>("scaleShown"); // the Scale cell of AI row 1 before the save

    QTest::newRow("a DO command changed") << "command" << ",,," << "";
    QTest::newRow("row 1 takes a source") << "source" << ",3,," << "0.004";
    QTest::newRow("a row above the channels inserted") << "insert" << ",,," << "";
}

// The factor is in the project, but the CPU table shows an empty scale for a row without a source.
// A save that wrote the table back as shown would replace 0.004 by nothing, and this is checked
// after each kind of edit.
void TestConfigDialogs::cpuSaveKeepsWhatItOnlyBlanked()
{
    QFETCH(QString, edit);
    QFETCH(QString, sources);
    QFETCH(QString, scaleShown);
    GGraph graph;
    GCpuDevice *cpu = Make::cpu(&graph);
    GCardDevice *card = Make::card(QStringLiteral("ACI4"), 0);
    placeScaledCard(*m_session, card);
    CsProjectRecord *project = m_session->project;
    {
        GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
        dialog.setDevice(cpu);
        GCpuCardTable *ai = dialog.pointTable(0);
        const int scale = columnOfKey(ai, QStringLiteral("EngFactor"));
        // The cell is blank although placeScaledCard() has just stored 0.004 in this point. This
        // is the starting point of all three cases.
        QCOMPARE(ai->cellText(1, scale), QString());
        if (edit == QLatin1String("command")) {
            GCpuCardTable *dout = dialog.pointTable(3);
            // The command is chosen in the DO table, so the AI rows are not touched by the edit.
            // The option comes from the column's own definition, which keeps the test free of a
            // fixed text.
            chooseIn(dout, 0, columnOfKey(dout, QStringLiteral("Type")), dout->columnDefs().at(columnOfKey(dout, QStringLiteral("Type"))).options.last());
        } else if (edit == QLatin1String("source")) {
            // Column 1 is the source. Once it is filled, the row must show what its point holds,
            // so the scale cell changes from blank to "0.004" before the save.
            typeInto(ai, 1, 1, QStringLiteral("3"));
        } else {
            // Rows 4 on have sources (pool point n + 1); inserting on row 5
            // moves them and leaves the channels' rows as they were.
            ai->setCurrentCell(5, 1);
            ai->dealOnInsert();
        }
        QCOMPARE(ai->cellText(1, scale), scaleShown);
        dialog.dealOnBtnSave();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QStringList stored;
    // All four factors are checked in each case, including the points whose rows were not edited.
    for (int i = 0; i < 4; ++i) {
        stored << project->freeAiPoints[i]->ProvPoint;
        QCOMPARE(project->freeAiPoints[i]->EngFactor, 0.004);
    }
    QCOMPARE(stored.join(QLatin1Char(',')), sources);
    // The card dialog shows the factors again.
    GIoCardSetDlg again(nullptr, "ACICardSetDlg", true);
    again.setDevice(card);
    QCOMPARE(again.channelTable()->cellText(0, 2), QStringLiteral("0.004"));
    delete card;
    delete cpu;
}

// A row without a source holds no point of the list: only its source and its
// type (which says where the source is looked for) open an editor, so that
// nothing typed there is dropped at the next opening.
void TestConfigDialogs::cpuRowWithoutSourceTakesOnlyItsSource()
{
    // The stored name is set before the dialog opens. The row hides it while there is no source,
    // and it must come back as soon as a source is typed.
    GGraph graph;
    GCpuDevice *cpu = Make::cpu(&graph);
    m_session->project->freeAiPoints[0]->ProvPoint.clear();
    m_session->project->freeAiPoints[0]->PointName = QStringLiteral("Kept name");
    GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
    dialog.setDevice(cpu);
    GCpuCardTable *ai = dialog.pointTable(0);
    const int name = columnOfKey(ai, QStringLiteral("PointName"));
    const int type = columnOfKey(ai, QStringLiteral("Type"));
    QCOMPARE(ai->cellText(0, name), QString());
    // A click on the name must leave the editor closed, while the click on the type opens the
    // list. Only the cells that help to give the row a source may be changed.
    ai->OnClick(0, name);
    QVERIFY(ai->lineEditor()->isHidden());
    ai->OnClick(0, type);
    QVERIFY(!ai->comboEditor()->isHidden());
    // With a source the row shows what its point holds, and takes a name.
    typeInto(ai, 0, 1, QStringLiteral("7"));
    QCOMPARE(ai->cellText(0, name), QStringLiteral("Kept name"));
    // After the source is in place the same cell takes an edit. The test then checks both the new
    // name and the source in the project, since one without the other would leave the row blank
    // again.
    typeInto(ai, 0, name, QStringLiteral("Feeder 7"));
    dialog.dealOnBtnSave();
    QCOMPARE(m_session->project->freeAiPoints[0]->PointName, QStringLiteral("Feeder 7"));
    QCOMPARE(m_session->project->freeAiPoints[0]->ProvPoint, QStringLiteral("7"));
    delete cpu;
}

// Escape, the close button and Cancel all end in reject(): with unsaved edits
// the user is asked, and Save, Discard or Cancel (stay) decide.
void TestConfigDialogs::closingAsksForUnsavedEdits_data()
{
    // The columns give the kind of dialog, the kind of edit, the prepared answer, whether the
    // question must come, and how the dialog ends.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("result");   // -1: still open

    const int stay = GConfigMessage::StayAnswer;
    const int discard = GConfigMessage::DiscardAnswer;
    const int save = GConfigMessage::SaveAnswer;
    // Nothing was edited, so the question must not come. The prepared answer is to stay: if the
    // dialog did ask, it would remain open and the result would be wrong too.
    QTest::newRow("cpu, nothing edited") << "cpu" << "none" << stay << false << int(QDialog::Rejected);
    QTest::newRow("cpu, a point cell, stay") << "cpu" << "cell" << stay << true << -1;
    QTest::newRow("cpu, a protocol value, discard") << "cpu" << "protocol" << discard << true << int(QDialog::Rejected);
    QTest::newRow("card, a channel name, save") << "card" << "cell" << save << true << int(QDialog::Accepted);
    QTest::newRow("meter, a setting, stay") << "meter" << "protocol" << stay << true << -1;
    // A text that is still in the open editor and was not taken with Return counts as an unsaved
    // edit.
    QTest::newRow("ied, text still in the editor, discard") << "ied" << "typing" << discard << true
                                                             << int(QDialog::Rejected);
}

// Runs the same steps for the CPU, card, meter and IED dialogs: open, edit, press Escape, then
// check the question, whether the window is still open and its result.
void TestConfigDialogs::closingAsksForUnsavedEdits()
{
    QFETCH(QString, dialog);
    QFETCH(QString, edit);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(int, result);
    GGraph graph;
    // Locals are destroyed in reverse order, so the window goes before the device it shows, and
    // the device before the graph. This order also holds when a failed check leaves the function
    // early.
    std::unique_ptr<GMeta> owner;
    std::unique_ptr<GConfigSetDlg> window;
    // Both pointers belong to the dialog in window and end with it. For a card, protocol stays
    // null, so that kind must not be combined with the "protocol" edit.
    GPointTable *table = nullptr;
    GProtocolTable *protocol = nullptr;
    if (dialog == QLatin1String("cpu")) {
        owner.reset(Make::cpu(&graph));
        auto *d = new GCpuCardSetDlg(nullptr, "rtusetdlg", true);
        d->setDevice(static_cast<GCpuDevice *>(owner.get()));
        table = d->pointTable(0);
        protocol = d->protocolTable();
        window.reset(d);
    } else if (dialog == QLatin1String("card")) {
        owner.reset(Make::card(QStringLiteral("DI8"), 0));
        auto *d = new GIoCardSetDlg(nullptr, "IOCardSetDlg", true);
        d->setDevice(static_cast<GCardDevice *>(owner.get()));
        table = d->channelTable();
        window.reset(d);
    } else {
        const bool meter = dialog == QLatin1String("meter");
        // Make::meter() and Make::fullIed() return different pointer types. The cast gives both
        // branches the same type, which the conditional needs.
        owner.reset(meter ? static_cast<GIedDevice *>(Make::meter()) : Make::fullIed());
        auto *d = new GIedDeviceSetDlg(nullptr, meter ? "PowerMeterSetDlg" : "IedDeviceSetDlg", true);
        d->setDevice(static_cast<GIedDevice *>(owner.get()));
        table = d->registerTable(0);
        protocol = d->protocolTable(0);
        window.reset(d);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (edit == QLatin1String("cell")) {
        typeInto(table, 0, columnOfKey(table, dialog == QLatin1String("cpu") ? QStringLiteral("PointName")
                                                                             : QStringLiteral("ChannelName")),
                 QStringLiteral("Edited"));
    } else if (edit == QLatin1String("protocol")) {
        // The value 17 has to fit the chosen row, so the row depends on the kind of dialog: 0 for
        // the CPU card and 9 for the meter.
        typeValue(protocol, dialog == QLatin1String("cpu") ? 0 : 9, QStringLiteral("17"));
    } else if (edit == QLatin1String("typing")) {
        table->OnClick(0, 1);
        QTest::keyClicks(table->lineEditor(), QStringLiteral("Half typed"));
    }
    // Messages from the setup and the edit are taken out first, so the check below sees only what
    // Escape brought up.
    GConfigMessage::takeRecorded();
    GConfigMessage::setNextAnswer(GConfigMessage::Answer(answer));
    // The key is sent to the dialog and not to the editor, even when the editor is open with a
    // half-typed text.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    const QStringList shown = GConfigMessage::takeRecorded();
    QCOMPARE(shown.contains(QStringLiteral("The changes have not been saved. Save them before closing?")), asked);
    QCOMPARE(window->isVisible(), result == -1);
    // The result means something only once the dialog has ended. An open dialog still has the 0 it
    // started with, which would look like Rejected.
    if (result != -1)
        QCOMPARE(window->result(), result);
    if (dialog == QLatin1String("card") && result == int(QDialog::Accepted))
        QCOMPARE(m_session->project->freeDiPoints[0]->ChannelName, QStringLiteral("Edited"));
    window.reset();
}

// Every column of the point tables is wide enough for its header text, in
// either language.
void TestConfigDialogs::headersShowWholeLabels_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("Persian") << "Persian";
}

// Three dialogs with five tables each are checked, which makes 15 tables in each language. Labels
// differ in length between the languages, so a width that fits one may cut off the other.
void TestConfigDialogs::headersShowWholeLabels()
{
    QFETCH(QString, language);
    // The old session is released before the new one is built. Assigning directly would make the
    // second while the first still exists, and both would be alive for a moment.
    m_session.reset();
    m_session = std::make_unique<ModelSession>(language);
    GGraph graph;
    GCpuDevice *cpu = Make::cpu(&graph);
    GIedDevice *ied = Make::fullIed();
    GCpuCardSetDlg cpuDialog(nullptr, "rtusetdlg", true);
    cpuDialog.setDevice(cpu);
    GIedDeviceSetDlg iedDialog(nullptr, "IedDeviceSetDlg", true);
    iedDialog.setDevice(ied);
    GPMDevice *meter = Make::meter();
    GIedDeviceSetDlg meterDialog(nullptr, "PowerMeterSetDlg", true);
    meterDialog.setDevice(meter);   // its unit columns, hidden by the definition, are shown
    QList<GPointTable *> tables;
    for (int k = 0; k < 5; ++k)
        tables << cpuDialog.pointTable(k) << iedDialog.registerTable(k) << meterDialog.registerTable(k);
    for (GPointTable *table : std::as_const(tables)) {
        const QFontMetrics metrics(table->horizontalHeader()->font());
        for (int c = 0; c < table->columnCount(); ++c) {
            // A hidden column has the width 0 and would fail the check without anyone seeing its
            // header.
            if (table->isColumnHidden(c))
                continue;
            const QString label = table->columnDefs().at(c).label;
            // The column must be wider than its label, and at least as wide as its definition
            // asks. A long label may widen a column, but a short one must not narrow it.
            QVERIFY2(table->columnWidth(c) > metrics.horizontalAdvance(label)
                             && table->columnWidth(c) >= table->columnDefs().at(c).width,
                     qPrintable(table->objectName() + QLatin1Char(' ') + label));
        }
    }
    delete meter;
    delete ied;
    delete cpu;
}

// A value typed into an AC card's configuration refills the table; the
// channels the card does not have stay hidden.
void TestConfigDialogs::acRefillKeepsHiddenChannels()
{
    // An ACV4 has four channels, so rows 4 to 11 are the ones that must stay hidden. Filling a
    // table again could bring them back, which is why they are checked after the edit.
    GCardDevice *card = Make::card(QStringLiteral("ACV4"), 0);
    GIoCardSetDlg dialog(nullptr, "ACVCardSetDlg", true);
    dialog.setDevice(card);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The configuration is on the second tab. It is brought to the front so that the table is
    // shown and its scroll bar has a real position to keep.
    dialog.tabWidget()->setCurrentIndex(1);
    GProtocolTable *config = dialog.protocolTable();
    const int rows = config->rowCount();
    const int across = config->horizontalScrollBar()->value();
    // On a voltage card row 14 takes a number, while the ACI4 test above sets the label "1 A" in
    // the same row. Row numbers carry over only between cards with the same definition.
    typeValue(config, 14, QStringLiteral("150"));
    QCoreApplication::processEvents();
    QCOMPARE(config->cellValue(14, 1), QStringLiteral("150.0"));   // in the row's one-decimal format
    QCOMPARE(config->horizontalScrollBar()->value(), across);   // the view stays where it was
    QCOMPARE(config->rowCount(), rows);
    for (int r = 4; r < 12; ++r)
        QVERIFY(config->isRowHidden(r));
    // Row 3 is the last channel the card has and row 14 the edited one; both must remain visible.
    // Without these two checks a table with everything hidden would pass.
    QVERIFY(!config->isRowHidden(3));
    QVERIFY(!config->isRowHidden(14));
    delete card;
}

// The row actions of the card and register tables: Insert moves the rows
// below down and empties the current one, Delete empties the current row
// (the card table) or takes the rows below up (none: the register table
// clears its row), Up and Down open the editor of the row above or below.
void TestConfigDialogs::rowActions_data()
{
    // The rows start as A, B, C and D. The names column lists what rows 0 to 3 hold after the
    // action, so a name that is pushed below row 3 simply goes missing from it.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("names");    // column 1 of rows 0 to 3 afterwards
    QTest::addColumn<int>("current");      // the current row afterwards

    QTest::newRow("card insert") << "card" << "insert" << 1 << "A,,B,C" << 1;
    // The card has only four rows. An insert on the last one empties it, and D is lost because
    // there is no row below to take it.
    QTest::newRow("card insert on the last row") << "card" << "insert" << 3 << "A,B,C," << 3;
    QTest::newRow("card delete") << "card" << "delete" << 1 << "A,,C,D" << 1;
    QTest::newRow("card down") << "card" << "down" << 1 << "A,B,C,D" << 2;
    // There is no row above the first, so the current row stays 0 and no editor opens.
    QTest::newRow("card up on the first row") << "card" << "up" << 0 << "A,B,C,D" << 0;
    QTest::newRow("register insert") << "ied" << "insert" << 0 << ",A,B,C" << 0;
    QTest::newRow("register delete") << "ied" << "delete" << 2 << "A,B,,D" << 2;
    QTest::newRow("register up") << "ied" << "up" << 2 << "A,B,C,D" << 1;
}

// The same steps run on a card's channel table and on the IED's AI table. Both are filled through
// the editor, the action is done on one row, and names and current row are compared.
void TestConfigDialogs::rowActions()
{
    QFETCH(QString, table);
    QFETCH(QString, action);
    QFETCH(int, row);
    QFETCH(QString, names);
    QFETCH(int, current);
    std::unique_ptr<GMeta> owner;
    std::unique_ptr<GConfigSetDlg> window;
    GPointTable *t = nullptr;
    if (table == QLatin1String("card")) {
        owner.reset(Make::card(QStringLiteral("DO4"), 0));
        auto *d = new GIoCardSetDlg(nullptr, "IOCardSetDlg", true);
        d->setDevice(static_cast<GCardDevice *>(owner.get()));
        t = d->channelTable();
        window.reset(d);
    } else {
        owner.reset(Make::fullIed());
        auto *d = new GIedDeviceSetDlg(nullptr, "IedDeviceSetDlg", true);
        d->setDevice(static_cast<GIedDevice *>(owner.get()));
        t = d->registerTable(0);
        window.reset(d);
    }
    const QStringList start = {"A", "B", "C", "D"};
    for (int r = 0; r < 4; ++r) {
        typeInto(t, r, 1, start.at(r));
        if (table == QLatin1String("ied"))
            typeInto(t, r, 2, QString::number(100 + r));
    }
    // Typing moves the current cell, so the row for the action is set only after all rows are
    // filled.
    t->setCurrentCell(row, 1);
    if (action == QLatin1String("insert")) {
        t->dealOnInsert();
    } else if (action == QLatin1String("delete")) {
        t->dealOnDelete();
    } else {
        QTest::keyClick(t, action == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
        // An arrow key opens an editor only when it reaches another row. In the case "up on the
        // first row" current equals row, so the editor must be closed.
        QCOMPARE(!t->lineEditor()->isHidden(), current != row);
    }
    QStringList shown;
    for (int r = 0; r < 4; ++r)
        shown << t->cellText(r, 1);
    QCOMPARE(shown.join(QLatin1Char(',')), names);
    QCOMPARE(t->currentRow(), current);
    if (table == QLatin1String("card") && action == QLatin1String("insert")) {
        window->hide();
        static_cast<GIoCardSetDlg *>(window.get())->dealOnBtnSave();
        // The card is in slot 0, so table row 1 is DO point 1. After the insert on row 1 that row
        // is empty and is stored as "-"; after the insert on row 3 it still holds "B".
        QCOMPARE(m_session->project->freeDoPoints[1]->ChannelName, row == 1 ? QStringLiteral("-") : QStringLiteral("B"));
    }
}

// Names kept in "@"-joined texts refuse "@" as they are typed.
void TestConfigDialogs::joinedNamesRefuseAt_data()
{
    // The three places keep their names in different records, but each name becomes one field of
    // an "@"-joined text. An "@" inside a name would split it into two fields and move all later
    // ones.
    QTest::addColumn<QString>("where");
    QTest::newRow("IED setup register name") << "setup";
    QTest::newRow("card channel name") << "card";
    QTest::newRow("card model channel name") << "model";
}

// The refused name must bring exactly one message and leave the cell as it was. The same name
// without the "@" must then be accepted, so the refusal does not block the cell.
void TestConfigDialogs::joinedNamesRefuseAt()
{
    QFETCH(QString, where);
    std::unique_ptr<GMeta> owner;
    // The tile is declared before the window. It is therefore still alive when the dialog that
    // points to it is destroyed.
    std::unique_ptr<GModelViewItem> tile;
    std::unique_ptr<GConfigSetDlg> window;
    GPointTable *t = nullptr;
    if (where == QLatin1String("setup")) {
        owner.reset(Make::fullIed());
        auto *d = new GIedDeviceSetDlg(nullptr, "IedDeviceSetDlg", true);
        d->setDevice(static_cast<GIedDevice *>(owner.get()));
        t = d->registerTable(4);
        window.reset(d);
    } else {
        auto *d = new GIoCardSetDlg(nullptr, "ACVCardSetDlg", true);
        if (where == QLatin1String("card")) {
            owner.reset(Make::card(QStringLiteral("ACV8"), 0));
            d->setDevice(static_cast<GCardDevice *>(owner.get()));
        } else {
            tile = std::make_unique<GModelViewItem>(21, 21);
            d->setModel(tile.get());
        }
        t = d->channelTable();
        window.reset(d);
    }
    const QString before = t->cellText(0, 1);
    typeInto(t, 0, 1, QStringLiteral("Ratio@CT"));
    const QStringList shown = GConfigMessage::takeRecorded();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QLatin1String("\"@\" cannot be stored")), qPrintable(shown.first()));
    QCOMPARE(t->cellText(0, 1), before);
    typeInto(t, 0, 1, QStringLiteral("Ratio CT"));
    QCOMPARE(t->cellText(0, 1), QStringLiteral("Ratio CT"));
}

// Point and channel names with a direction control are refused as they are
// typed, with the words of every name's rule; a name stored so (by an earlier
// build) is taken as it stands.
void TestConfigDialogs::pointNamesRefuseDirectionControls_data()
{
    // The column is found by its key, because the same kind of name has a different key in each
    // record: PointName, ChannelName or Name.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("key");
    QTest::newRow("CPU card point name") << "cpu" << "PointName";
    QTest::newRow("card channel name") << "card" << "ChannelName";
    QTest::newRow("card model channel name") << "model" << "Name";
    QTest::newRow("IED point name") << "ied" << "ChannelName";
}

// Covers both sides of the rule: a new name with the control character is refused, and a stored
// one that the user only opens and confirms passes without a message.
void TestConfigDialogs::pointNamesRefuseDirectionControls()
{
    QFETCH(QString, where);
    QFETCH(QString, key);
    GGraph graph;
    std::unique_ptr<GMeta> owner;
    std::unique_ptr<GModelViewItem> tile;
    std::unique_ptr<GConfigSetDlg> window;
    GPointTable *t = nullptr;
    if (where == QLatin1String("cpu")) {
        owner.reset(Make::cpu(&graph));
        auto *d = new GCpuCardSetDlg(nullptr, "rtusetdlg", true);
        d->setDevice(static_cast<GCpuDevice *>(owner.get()));
        t = d->pointTable(0);
        window.reset(d);
    } else if (where == QLatin1String("ied")) {
        owner.reset(Make::fullIed());
        auto *d = new GIedDeviceSetDlg(nullptr, "IedDeviceSetDlg", true);
        d->setDevice(static_cast<GIedDevice *>(owner.get()));
        t = d->registerTable(0);
        window.reset(d);
    } else {
        auto *d = new GIoCardSetDlg(nullptr, "IOCardSetDlg", true);
        if (where == QLatin1String("card")) {
            owner.reset(Make::card(QStringLiteral("DI8"), 0));
            d->setDevice(static_cast<GCardDevice *>(owner.get()));
        } else {
            tile = std::make_unique<GModelViewItem>(21, 21);
            d->setModel(tile.get());
        }
        t = d->channelTable();
        window.reset(d);
    }
    const int col = columnOfKey(t, key);
    QVERIFY(col >= 0);
    GConfigMessage::takeRecorded();
    const QString before = t->cellText(0, col);
    // U+202E is the right-to-left override. It has no shape of its own, but it turns round the
    // order in which the following letters are shown.
    const QString typed = QStringLiteral("Sub\u202Estation");
    t->OnClick(0, col);
    QVERIFY(!t->lineEditor()->isHidden());
    // Selecting everything and calling insert() puts the text in as a paste would. Typing key by
    // key could not easily produce this character.
    t->lineEditor()->selectAll();
    t->lineEditor()->insert(typed);
    QTest::keyClick(t->lineEditor(), Qt::Key_Return);
    // The message must be the very text that GNameRule::refusal() gives for this name, and it must
    // come only once.
    QCOMPARE(GConfigMessage::takeRecorded(), QStringList{GNameRule::refusal(typed)});
    QCOMPARE(t->cellText(0, col), before);

    // Stored so, it is taken as it stands.
    t->setCellText(0, col, typed);
    // The editor may still be open on this cell with the refused text. It is closed so that the
    // next click opens it again with the cell's own text.
    t->hideEditors();
    t->OnClick(0, col);
    QCOMPARE(t->lineEditor()->text(), typed);
    QTest::keyClick(t->lineEditor(), Qt::Key_Return);
    QVERIFY(GConfigMessage::takeRecorded().isEmpty());
    QCOMPARE(t->cellText(0, col), typed);
}

// A number is held to the range its row's message states, also where the
// pattern only counts digits; in both languages.
void TestConfigDialogs::protocolRanges_data()
{
    // Each limit is tested with a value that is allowed and one that is not: 65519 and 65520 for
    // the address, 255 and 999 for the timeout. 99999 has as many digits as 65519, so counting
    // digits alone would let it pass.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");

    for (const char *language : {"English", "Persian"}) {
        const QString l = QString::fromLatin1(language);
        QTest::addRow("%s, DNP3 address 99999", language) << l << 0 << "99999" << false;
        QTest::addRow("%s, DNP3 address 65519", language) << l << 0 << "65519" << true;
        QTest::addRow("%s, DNP3 address 65520", language) << l << 0 << "65520" << false;
        QTest::addRow("%s, select timeout 999", language) << l << 1 << "999" << false;
        QTest::addRow("%s, select timeout 255", language) << l << 1 << "255" << true;
    }
}

// A value within the range must be in the cell without a message. A value outside it must bring
// one message and leave the earlier value in place.
void TestConfigDialogs::protocolRanges()
{
    QFETCH(QString, language);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    // The session of init() is replaced by one in the language of the row, so that the ranges are
    // read from that language's definitions.
    m_session.reset();
    m_session = std::make_unique<ModelSession>(language);
    GConfigMessage::setRecording(true);
    GGraph graph;
    GCpuDevice *cpu = Make::cpu(&graph);
    GCpuCardSetDlg dialog(nullptr, "rtusetdlg", true);
    dialog.setDevice(cpu);
    GProtocolTable *config = dialog.protocolTable();
    const QString before = config->cellValue(row, 1);
    typeValue(config, row, typed);
    QCOMPARE(config->cellValue(row, 1), taken ? typed : before);
    QCOMPARE(GConfigMessage::takeRecorded().size(), taken ? 0 : 1);
    delete cpu;
}

// Rows beyond the points of a meter model hold nothing a save could keep:
// they take no edit and no scale, and the row actions stop above them.
void TestConfigDialogs::meterRowsWithoutPointsAreReadOnly()
{
    // A meter model has fewer points than the table has rows. The last row with a point and the
    // first one without are compared at each step.
    GModelViewItem tile(28, 30);   // the library's "Kolbrin PM1"
    QVERIFY(tile.iedRecord);
    const int points = tile.iedRecord->aiPoints.size();
    // With no points at all, points - 1 would be row -1 and the checks below would mean nothing.
    // The upper bound leaves room for a row after the last point.
    QVERIFY(points > 0 && points < 64);
    GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
    dialog.setModel(&tile);
    GIedDeviceTable *ai = dialog.registerTable(0);
    ai->OnClick(points, 1);
    QVERIFY(ai->lineEditor()->isHidden());
    ai->OnClick(points - 1, 1);
    QVERIFY(!ai->lineEditor()->isHidden());
    const QString last = ai->cellText(points - 1, 1);
    // The insert on the last point's row empties it. Its old name must not move to the row below,
    // where no point could store it.
    ai->setCurrentCell(points - 1, 1);
    ai->dealOnInsert();
    QCOMPARE(ai->cellText(points - 1, 1), QString());
    QCOMPARE(ai->cellText(points, 1), QString());
    // This works out the scales again. The row after the last point must still have none.
    dialog.protocolValueChanged(0, 0);
    QCOMPARE(ai->cellText(points, 8), QString());
    // If the last name had been empty from the start, the insert check above would have passed
    // without showing anything.
    QVERIFY(!last.isEmpty());
}

// A setting such as "5 A" reads left to right in a right-to-left dialog too.
void TestConfigDialogs::protocolValuesReadLeftToRight()
{
    // The cell is drawn three times: left to right, with the two parts swapped on purpose, and in
    // a right-to-left dialog. The third picture must be much nearer to the first than the swapped
    // one is.
    GPMDevice *meter = Make::meter();
    GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
    dialog.setDevice(meter);
    dialog.resize(800, 600);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The tabs Ai, Di, Do and Acc come first, so index 4 is the configuration. It must be in front
    // for its cells to be painted.
    dialog.tabWidget()->setCurrentIndex(4);
    GProtocolTable *config = dialog.protocolTable(0);
    QCOMPARE(config->item(1, 1)->text(), QStringLiteral("5 A"));
    // The ink of the cell: text in another order differs far more than the
    // same text placed a pixel apart.
    const auto ink = [config]() {
        QRect rect;
        const QImage image = paintedCell(config, 1, 1, &rect);
        return image.copy(rect).convertToFormat(QImage::Format_Grayscale8);
    };
    // Adds up the grey differences over the first picture's width and the smaller height, with the
    // second moved by -1, 0 and 1 pixel, and keeps the lowest sum. Pixels outside the second
    // picture count as white, 255.
    const auto difference = [](const QImage &a, const QImage &b) {
        int best = INT_MAX;
        for (int shift = -1; shift <= 1; ++shift) {
            int sum = 0;
            for (int y = 0; y < qMin(a.height(), b.height()); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const int bx = x + shift;
                    sum += qAbs(qGray(a.pixel(x, y)) - (bx >= 0 && bx < b.width() ? qGray(b.pixel(bx, y)) : 255));
                }
            best = qMin(best, sum);
        }
        return best;
    };
    const QImage ltr = ink();
    // The swapped text gives the size of a real difference for this font and screen, so no fixed
    // limit is needed. The right text is put back before the direction changes.
    config->item(1, 1)->setText(QStringLiteral("A 5"));
    const QImage reversed = ink();
    config->item(1, 1)->setText(QStringLiteral("5 A"));
    dialog.setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::processEvents();
    const QImage rtl = ink();
    // The factor of three leaves room for small drawing differences while still telling the two
    // orders apart. Both sums are printed when the check fails.
    QVERIFY2(difference(ltr, rtl) * 3 < difference(ltr, reversed),
             qPrintable(QStringLiteral("%1 %2").arg(difference(ltr, rtl)).arg(difference(ltr, reversed))));
    delete meter;
}

// The scale of a meter's quantities follows its own ratios: the current from
// the CT ratio, the voltage from the PT ratio, for every kind and both
// languages' definitions; a quantity without a unit takes the factor 1, and
// code rows show their labels.
void TestConfigDialogs::meterScalesFollowItsRatios_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("model");
    // "5=40" puts 40 into row 5 of the configuration. The same setting is in a different row for
    // each model, which is why each case brings its own list.
    QTest::addColumn<QStringList>("settings");   // "row=value"
    // PM1 takes 40 x 0.0001 = 0.004. PM2 and PM3 with a secondary of 5 A take 200 / 5 x 0.001 =
    // 0.04.
    QTest::addColumn<QString>("current");        // scale of Ia
    // PM1 takes 100 x 0.01 = 1 and PM2 400 x 0.01 = 4. PM3 also has a secondary voltage, so it
    // takes 400 / 100 x 0.01 = 0.04.
    QTest::addColumn<QString>("voltage");        // scale of Ua
    // A row whose value is stored as a code but shown as a label; here it is the baud rate, which
    // reads "9600".
    QTest::addColumn<int>("codeRow");
    QTest::addColumn<QString>("codeLabel");

    for (const char *language : {"English", "Persian"}) {
        const QString l = QString::fromLatin1(language);
        // PM1: CT ratio 40, PT ratio 100, current input 5 A (code 1).
        QTest::addRow("%s, PM1", language) << l << 30 << QStringList{"5=40", "4=100", "1=1"} << "0.004" << "1"
                                           << 2 << "9600";
        // PM2: CT primary 200 A, PT primary 400 V, CT secondary 5 A.
        QTest::addRow("%s, PM2", language) << l << 31 << QStringList{"4=200", "3=400", "0=5"} << "0.04" << "4"
                                           << 1 << "9600";
        // PM3: CT 200 / 5 A, PT 400 / 100 V.
        QTest::addRow("%s, PM3", language) << l << 32 << QStringList{"0=200", "1=5", "2=400", "3=100"} << "0.04"
                                           << "0.04" << 4 << "9600";
    }
}

// The seeded library's element of each seeded meter model (PM1, PM2, PM3).
static int meterElement(int model)
{
    // Elements and models are numbered separately: model 30 belongs to element 28 and model 31 to
    // element 29. Other numbers give 32, which is right for model 32 only.
    return model == 30 ? 28 : model == 31 ? 29 : 32;
}

// Follows the scales from the settings into the AI table and on into the saved model, with a save
// of the unchanged model in between that must not alter them.
void TestConfigDialogs::meterScalesFollowItsRatios()
{
    QFETCH(QString, language);
    QFETCH(int, model);
    QFETCH(QStringList, settings);
    QFETCH(QString, current);
    QFETCH(QString, voltage);
    QFETCH(int, codeRow);
    QFETCH(QString, codeLabel);
    m_session.reset();
    m_session = std::make_unique<ModelSession>(language);
    GConfigMessage::setRecording(true);
    const int element = meterElement(model);
    GModelViewItem tile(element, model);
    QVERIFY(tile.iedRecord);
    GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
    dialog.setModel(&tile);
    GProtocolTable *config = dialog.protocolTable(0);
    QCOMPARE(config->item(codeRow, 1)->text(), codeLabel);
    GIedDeviceTable *ai = dialog.registerTable(0);
    // Rows are the model's points by position.
    const auto rowOf = [&tile](const QString &channel) {
        for (int r = 0; r < tile.iedRecord->aiPoints.size(); ++r) {
            if (getPointValue(tile.iedRecord->aiPoints.at(r), "ChannelName").toString() == channel)
                return r;
        }
        return -1;
    };
    const int ia = rowOf(QStringLiteral("Ia"));
    const int ua = rowOf(QStringLiteral("Ua"));
    // This quantity is not tied to the ratios set here. Its scale is noted before the change and
    // must be the same after it.
    const int second = rowOf(QStringLiteral("Ua (2)"));
    QVERIFY(ia >= 0 && ua >= 0 && second >= 0);
    const QString secondScale = ai->cellText(second, 8);
    // Saved unchanged, the meter keeps the factors it was delivered with.
    const QString delivered = ai->cellText(ua, 8);
    {
        GIedDeviceSetDlg unchanged(nullptr, "PowerMeterSetDlg", true);
        unchanged.setModel(&tile);
        unchanged.dealOnBtnSave();
        QCOMPARE(unchanged.registerTable(0)->cellText(ua, 8), delivered);
    }
    for (const QString &setting : std::as_const(settings)) {
        const int row = setting.section(QLatin1Char('='), 0, 0).toInt();
        const QString value = setting.section(QLatin1Char('='), 1);
        // Rows of kind 1 show labels, so the code is translated before it is put into the item.
        // For PM1 the setting "1=1" becomes the label "5 A"; the plain "1" would not be one of the
        // row's labels.
        if (config->rowDefs().at(row)->kind == 1)
            config->item(row, 1)->setText(config->rowDefs().at(row)->labelOf(value));
        else
            config->item(row, 1)->setText(value);
    }
    // The items were set directly, so the scales are brought up to date by this one call after the
    // last setting. It covers all rows, whichever cell is named.
    dialog.protocolValueChanged(0, 0);
    QCOMPARE(ai->cellText(ia, 8), current);
    QCOMPARE(ai->cellText(ua, 8), voltage);
    QCOMPARE(ai->cellText(second, 8), secondScale);
    dialog.dealOnBtnSave();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The cell's text and the stored factor must agree. For doubles QCOMPARE allows for rounding,
    // so 0.04 may differ in its last bits.
    QCOMPARE(static_cast<CsPointAiModelRecord *>(tile.iedRecord->aiPoints.at(ia))->EngFactor, current.toDouble());
    // What Save stores is what reading a meter makes of it: the setup
    // registers of its values, nothing to make again.
    const CsIedModelRecord &saved = *tile.iedRecord;
    QCOMPARE(GPmLayout::convert(saved.ConnectionType, saved.ConfigLayout, saved.ConfigParam2, saved.ConfigParam3,
                                saved.ConfigParam5, saved.ConfigParam4, saved.ConfigChsParam4)
                     .outcome,
             GPmLayout::Conversion::Unchanged);
}

// PM2 states its rated current once, in the row sent to the meter (row 0,
// the CT secondary current): set to 1 A, the currents and powers take the
// 1 A scales, Save writes 1 A to the meter's register and stores the value,
// and the dialog opened again shows it.
void TestConfigDialogs::pm2RatedCurrentIsTheRowSent_data()
{
    // The scales for Ia and P do not shrink alike: going from 5 A to 1 A divides the current's by
    // ten (0.001 to 0.0001) and the power's by five (400 to 80).
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("amperes");
    QTest::addColumn<QString>("current");   // scale of Ia, at the seeded CT primary 5 A
    QTest::addColumn<QString>("power");     // scale of P, at the seeded PT primary 400 V
    for (const char *language : {"English", "Persian"}) {
        const QString l = QString::fromLatin1(language);
        QTest::addRow("%s, 1 A", language) << l << "1" << "0.0001" << "80";
        QTest::addRow("%s, 5 A", language) << l << "5" << "0.001" << "400";
    }
}

// Follows the one setting through all places that depend on it: the scales in the dialog, the
// stored text, the registers to be written and the dialog opened again.
void TestConfigDialogs::pm2RatedCurrentIsTheRowSent()
{
    QFETCH(QString, language);
    QFETCH(QString, amperes);
    QFETCH(QString, current);
    QFETCH(QString, power);
    m_session.reset();
    m_session = std::make_unique<ModelSession>(language);
    GConfigMessage::setRecording(true);
    GModelViewItem tile(meterElement(31), 31);
    QVERIFY(tile.iedRecord);
    const auto rowOf = [&tile](const QString &channel) {
        for (int r = 0; r < tile.iedRecord->aiPoints.size(); ++r) {
            if (getPointValue(tile.iedRecord->aiPoints.at(r), "ChannelName").toString() == channel)
                return r;
        }
        return -1;
    };
    const int ia = rowOf(QStringLiteral("Ia"));
    const int p = rowOf(QStringLiteral("P"));
    QVERIFY(ia >= 0 && p >= 0);
    const QString label = amperes + QStringLiteral(" A");
    {
        GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
        dialog.setModel(&tile);
        GProtocolTable *config = dialog.protocolTable(0);
        // In this row the stored code is the number of amperes itself, so "1" reads "1 A". For PM1
        // it is different: there the code 1 stands for 5 A.
        QCOMPARE(config->rowDefs().at(0)->labelOf(amperes), label);
        config->item(0, 1)->setText(label);
        dialog.protocolValueChanged(0, 0);
        QCOMPARE(dialog.registerTable(0)->cellText(ia, 8), current);
        QCOMPARE(dialog.registerTable(0)->cellText(p, 8), power);
        dialog.dealOnBtnSave();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // Row 0 is the first field of the joined text. It holds the code and not the label "1 A".
    QCOMPARE(tile.iedRecord->ConfigParam2.section(QLatin1Char('@'), 0, 0), amperes);
    // The setup registers write the CT secondary current (register 8200),
    // and no register of the rated current besides.
    const QStringList numbers = tile.iedRecord->ConfigChsParam4.split(QLatin1Char('@'));
    QStringList written;
    for (int i = 0; i + 1 < numbers.size(); i += 5)
        written << numbers.at(i) + QLatin1Char('=') + numbers.at(i + 1);
    QVERIFY2(written.contains(QStringLiteral("8200=") + amperes), qPrintable(written.join(QLatin1Char(' '))));
    // The joined list is searched for "8192=", so that register must be missing whatever value it
    // might have been given.
    QVERIFY2(!written.join(QLatin1Char(' ')).contains(QLatin1String("8192=")), qPrintable(written.join(QLatin1Char(' '))));

    GIedDeviceSetDlg again(nullptr, "PowerMeterSetDlg", true);
    again.setModel(&tile);
    QCOMPARE(again.protocolTable(0)->item(0, 1)->text(), label);
    QCOMPARE(again.registerTable(0)->cellText(ia, 8), current);
}

// A meter whose stored values fit no layout is not read in today's rows: its
// dialog shows the definitions' values in their place, and Save stores those
// in today's layout.
void TestConfigDialogs::meterOfUnknownLayoutShowsDefaults()
{
    // A stored text of three values cannot be read as the meter's rows. Read by position it would
    // put 1 into the CT primary, so the defaults have to take its place as a whole.
    m_session.reset();
    m_session = std::make_unique<ModelSession>(QStringLiteral("English"));
    GConfigMessage::setRecording(true);
    QSqlQuery update(*gGlobal->database);
    // The change is made before the tile exists, because the tile reads the model from the
    // database when it is created.
    QVERIFY(update.exec(QStringLiteral("update CsModel set ConfigParam2 = '1@2@3', ConfigChsParam2 = NULL where Id = 32")));
    GModelViewItem tile(meterElement(32), 32);
    QVERIFY(tile.iedRecord);
    // Loading leaves the unreadable text in the record as it is. The defaults come in with the
    // dialog and reach the record only with the save.
    QCOMPARE(tile.iedRecord->ConfigParam2, QStringLiteral("1@2@3"));
    GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
    dialog.setModel(&tile);
    GProtocolTable *config = dialog.protocolTable(0);
    QCOMPARE(config->rowCount(), 15);
    QCOMPARE(config->cellValue(0, 1), QStringLiteral("5"));   // CT primary: the definition's, not the stored 1
    QCOMPARE(config->cellValue(2, 1), QStringLiteral("400"));
    dialog.dealOnBtnSave();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The whole text is replaced and not just the three values that were there. The fields follow
    // the rows, so the first is the 5 and the third the 400 checked above.
    QCOMPARE(tile.iedRecord->ConfigParam2, QStringLiteral("5@5@400@400@2@0@1@0@50@15@1@1000@1000@80@5"));
    // The record also gets the mark of the current layout, so the next reading knows how the
    // fields are arranged.
    QCOMPARE(tile.iedRecord->ConfigLayout, GPmLayout::current(QStringLiteral("PM3")));
}

// A meter placed from the library carries the factors its own settings give:
// saving it after an edit of anything but a ratio (the baud rate) leaves every
// AI and ACC factor as it was.
void TestConfigDialogs::unrelatedEditKeepsMeterScales_data()
{
    // The baud rate is in another row for each model: 2, 1 and 4. These are the same rows whose
    // label meterScalesFollowItsRatios() checks.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("baudRow");
    for (const char *language : {"English", "Persian"}) {
        const QString l = QString::fromLatin1(language);
        QTest::addRow("%s, PM1", language) << l << 30 << 2;
        QTest::addRow("%s, PM2", language) << l << 31 << 1;
        QTest::addRow("%s, PM3", language) << l << 32 << 4;
    }
}

// Factors and offsets are noted before the dialog opens and compared after the save. The scales
// are worked out again on the way, so they must come to the same numbers the meter was delivered
// with.
void TestConfigDialogs::unrelatedEditKeepsMeterScales()
{
    QFETCH(QString, language);
    QFETCH(int, model);
    QFETCH(int, baudRow);
    m_session.reset();
    m_session = std::make_unique<ModelSession>(language);
    GConfigMessage::setRecording(true);
    const int element = meterElement(model);
    GModelViewItem tile(element, model);
    QVERIFY(tile.iedRecord);
    GPMDevice meter(*tile.iedRecord);
    // Lists "factor/offset" for the AI points and then for the ACC points. It reads the record
    // anew on each call, so the same function gives the state before and after the save.
    const auto factors = [&meter]() {
        QStringList texts;
        for (const QList<CsPoint *> *points : {&meter.getRecord()->aiPoints, &meter.getRecord()->accPoints}) {
            for (CsPoint *point : *points)
                texts << getPointValue(point, "EngFactor").toString() + QLatin1Char('/')
                             + getPointValue(point, "EngOffset").toString();
        }
        return texts;
    };
    const QStringList delivered = factors();
    QVERIFY(!delivered.isEmpty());
    GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
    dialog.setDevice(&meter);
    GProtocolTable *config = dialog.protocolTable(0);
    const GProtocolRowDef *baud = config->rowDefs().at(baudRow);
    QCOMPARE(baud->kind, 1);
    // The meter must start with 9600, or choosing the label of code 3 might not change anything.
    QCOMPARE(baud->labelOf(config->cellValue(baudRow, 1)), QStringLiteral("9600"));
    config->item(baudRow, 1)->setText(baud->labelOf(QStringLiteral("3")));
    Q_EMIT config->valueChanged(baudRow, 1);
    dialog.dealOnBtnSave();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(GConfigMessage::takeRecorded(), QStringList());
    // The stored settings must differ from the model's. Otherwise the unchanged factors would only
    // show that nothing was saved.
    QVERIFY(meter.getRecord()->ConfigParam2 != tile.iedRecord->ConfigParam2);
    QCOMPARE(factors(), delivered);
}

// A value reads the same each time it is shown: the PM1 current factor
// (0.0001) in the dialog and after reopening it, a CT ratio typed as "200" in
// the one-decimal format of its row.
void TestConfigDialogs::meterValuesReadTheSameReopened()
{
    // One meter goes through three dialogs. Each value is compared as text when it is typed, after
    // it was stored and when it is shown again.
    GModelViewItem tile(28, 30);   // the library's "Kolbrin PM1"
    QVERIFY(tile.iedRecord);
    GPMDevice meter(*tile.iedRecord);
    const int ia = 3;   // "Ia": its factor is 0.0001 x the CT ratio
    QCOMPARE(getPointValue(meter.getRecord()->aiPoints.at(ia), "ChannelName").toString(), QStringLiteral("Ia"));
    {
        GIedDeviceSetDlg dialog(nullptr, "PowerMeterSetDlg", true);
        dialog.setDevice(&meter);
        QCOMPARE(dialog.registerTable(0)->cellText(ia, 8), QStringLiteral("0.0001"));
        // The scale was read from the record so far and is now worked out from the ratio. Both
        // ways must write the number alike.
        dialog.protocolValueChanged(0, 0);
        QCOMPARE(dialog.registerTable(0)->cellText(ia, 8), QStringLiteral("0.0001"));
        typeValue(dialog.protocolTable(0), 5, QStringLiteral("200"));
        QCOMPARE(dialog.protocolTable(0)->item(5, 1)->text(), QStringLiteral("200.0"));
        // The ratio 200 gives 200 x 0.0001 = 0.02. The ratio 0.5 below gives 0.00005, which is
        // short enough only in the form "5e-05".
        QCOMPARE(dialog.registerTable(0)->cellText(ia, 8), QStringLiteral("0.02"));
        typeValue(dialog.protocolTable(0), 5, QStringLiteral("0.5"));
        QCOMPARE(dialog.registerTable(0)->cellText(ia, 8), QStringLiteral("5e-05"));
        dialog.dealOnBtnSave();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    GIedDeviceSetDlg reopened(nullptr, "PowerMeterSetDlg", true);
    reopened.setDevice(&meter);
    // The stored ratio is 0.5. It already has one decimal, so the row's format leaves it alone,
    // while 200 must again read "200.0" in the third dialog.
    QCOMPARE(reopened.protocolTable(0)->item(5, 1)->text(), QStringLiteral("0.5"));
    QCOMPARE(reopened.registerTable(0)->cellText(ia, 8), QStringLiteral("5e-05"));
    typeValue(reopened.protocolTable(0), 5, QStringLiteral("200"));
    reopened.dealOnBtnSave();
    GIedDeviceSetDlg third(nullptr, "PowerMeterSetDlg", true);
    third.setDevice(&meter);
    QCOMPARE(third.protocolTable(0)->item(5, 1)->text(), QStringLiteral("200.0"));
    QCOMPARE(third.registerTable(0)->cellText(ia, 8), QStringLiteral("0.02"));
}

// Provides main() with a QApplication, which the widgets need, and runs the slots of the class.
// The class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestConfigDialogs)
#include "tst_configdialogs.moc"
