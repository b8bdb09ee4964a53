// The CPU card's point tables: rows from the project's pool, the source
// references and their names, the single and paired DO rules and the row
// actions.

#include "../model/modelfixture.h"

#include "gcolumnroles.h"
#include "gconfigmessage.h"
#include "gcpucardtable.h"
#include "gieddevicesetdlg.h"
#include "gieddevicetable.h"
#include "gprolineedit.h"

#include <QComboBox>
#include <QTest>

// Drives GCpuCardTable over the free points of a model session's project and over IEDs set into a
// rack. A slot puts names, types or references on the points, loads a section with loadTable() and
// compares cell texts, colours and row counts. Edits take the user's path: OnClick() opens the
// cell's editor, the slot changes that editor, and dealChangedVal() takes the value over or
// refuses it. Refusals are read from GConfigMessage, whose recorder init() turns on and cleanup()
// turns off. Points are prepared before loadTable(), which fills the cells from them.
class TestCpuCardTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before every slot and again before every data row, so names, cards and
    // IEDs set by one row are gone for the next.
    void init()
    {
        m_session = std::make_unique<ModelSession>(QStringLiteral("English"), false);
        QVERIFY(m_session->isValid());
        m_view = std::make_unique<GGraphView>();
        m_graph = new GGraph;
        m_graph->resetSize();
        m_graph->setGraphView(m_view.get());
        m_view->setGraph(m_graph);
        // The session's services get a bare pointer to the view, which is why cleanup() has to
        // take it back.
        m_session->services.view = m_view.get();
        m_rack = Make::rack(QStringLiteral("RKB8"));
        m_graph->items.append(m_rack);
        GConfigMessage::setRecording(true);
    }
    void cleanup()
    {
        GConfigMessage::setRecording(false);
        // Cleared before m_view.reset(), so that nothing in the session can reach a deleted view
        // while the session itself is being torn down. The view goes first and the session last.
        m_session->services.view = nullptr;
        m_view.reset();
        m_session.reset();
    }

    void resolving_data();
    void resolving();
    void loadShowsSourcesAndClearsTheRest();
    void crossKindSource();
    void pairing_data();
    void pairing();
    void referenceEditChecksPairing();
    void insertAndDeleteMoveCells();
    void iecSectionShowsThePool();
    void editorsAndKeys();
    void iedNameReachesTheTable();

private:
    // An IED at rack position 1 (reference "2i...") with named DI points.
    void addIed()
    {
        // Positions count from 0 and references count IEDs from 1. The first device only fills
        // position 0, so the second, at position 1, answers to "2i".
        GIedDevice *first = Make::ied();
        GIedDevice *second = Make::ied();
        m_graph->items << first << second;
        QVERIFY(m_rack->setIedAt(first, 0));
        QVERIFY(m_rack->setIedAt(second, 1));
        CsIedDeviceRecord *record = second->getRecord();
        while (record->diPoints.size() < 3)
            record->diPoints << new CsPointDiRecord;
        // Point 3 of a reference is index 2, hence the loop up to three points. Points added by
        // that loop get no name, and the row "2i2" relies on point 2 having none.
        static_cast<CsPointDiRecord *>(record->diPoints.at(2))->ChannelName = QStringLiteral("Relay trip");
    }

    // Members are destroyed in reverse order, so even without cleanup() the view would go before
    // the session.
    std::unique_ptr<ModelSession> m_session;
    std::unique_ptr<GGraphView> m_view;
    // Set anew by init() and not cleared by cleanup(), so this pointer and m_rack hold good only
    // between the two. The test deletes neither of them itself.
    GGraph *m_graph = nullptr;
    GRtuDevice *m_rack = nullptr;
};

// position is what resolveReference() gives: a zero-based index, or -1 for nothing. paintIndex is
// what referenceIndex() gives: -2 for the table's own kind of channel, the point's index for a
// named IED point, -1 for none.
void TestCpuCardTable::resolving_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("paintIndex");

    // Channel numbers start at 1, so "5" is index 4 and "0" in the next row is no channel.
    QTest::newRow("own channel") << "table_ai" << "5" << 4 << -2;
    QTest::newRow("channel 0") << "table_ai" << "0" << -1 << -1;
    QTest::newRow("beyond 128") << "table_ai" << "129" << -1 << -1;
    QTest::newRow("no number") << "table_ai" << "abc" << -1 << -1;
    // The two lookups differ here: resolveReference() turns channel 100 into index 99, while
    // referenceIndex() gives -1 for the same text.
    QTest::newRow("accumulator 100 resolves, paints as none") << "table_acc" << "100" << 99 << -1;
    QTest::newRow("analogue output beyond 64") << "table_ao" << "65" << -1 << -1;
    QTest::newRow("IED point with a name") << "table_di" << "2i3" << 2 << 2;
    // The point exists but has no name, and both lookups treat it like a missing one.
    QTest::newRow("IED point without a name") << "table_di" << "2i2" << -1 << -1;
    QTest::newRow("missing IED") << "table_di" << "5i3" << -1 << -1;
    // IED 2 does have a named point 3, but among its DI points; the same text in the output table
    // finds nothing.
    QTest::newRow("IED form never names an output") << "table_ao" << "2i3" << -1 << -1;
    QTest::newRow("three parts") << "table_di" << "2i3i4" << -1 << -1;
}

void TestCpuCardTable::resolving()
{
    QFETCH(QString, table);
    QFETCH(QString, reference);
    QFETCH(int, position);
    QFETCH(int, paintIndex);
    addIed();
    GCpuCardTable t(nullptr, table.toLatin1().constData());
    // The form is worked out once from the text and handed to both lookups. t.kind() tells
    // resolveReference() which kind of point to look among.
    const int form = GCpuCardTable::referenceForm(reference);
    QCOMPARE(t.resolveReference(reference, form, t.kind()), position);
    QCOMPARE(t.referenceIndex(reference, form), paintIndex);
}

void TestCpuCardTable::loadShowsSourcesAndClearsTheRest()
{
    CsProjectRecord *project = m_session->project;
    project->freeAiPoints[0]->ChannelName = QStringLiteral("Feeder 1");
    project->freeAiPoints[0]->PointName = QStringLiteral("Ia");
    // "0" is no channel, so row 3 has to drop even the point name "gone" set on the next line.
    project->freeAiPoints[3]->ProvPoint = QStringLiteral("0");
    project->freeAiPoints[3]->PointName = QStringLiteral("gone");
    // Option indices from the records are bounded: below the list the first
    // option, beyond it nothing.
    project->freeAiPoints[1]->Type = -3;
    project->freeAiPoints[2]->Type = 99;
    GCpuCardTable t(nullptr, "table_ai");
    // The last argument is the prefix of the index column: row 127 shows it followed by 127. The 1
    // before it makes the table editable; editorsAndKeys() passes 0 there for a read-only one.
    t.loadTable(nullptr, QStringLiteral("csAi_DNP"), 2000, 1, QStringLiteral("30 . 4 . "));
    QCOMPARE(t.rowCount(), 128);
    QCOMPARE(t.cellText(0, 0), QStringLiteral("30 . 4 . 0"));
    QCOMPARE(t.cellText(127, 0), QStringLiteral("30 . 4 . 127"));
    QCOMPARE(t.cellText(0, 2), QStringLiteral("Feeder 1"));
    QCOMPARE(t.cellText(0, 3), QStringLiteral("Ia"));
    QCOMPARE(t.cellText(1, 4), t.columnDefs().at(4).options.first());
    QCOMPARE(t.cellText(2, 4), QString());
    QCOMPARE(t.textColour(0, 3), QColor(Qt::blue));
    // An own channel without a name shows "Missing" and paints black.
    QCOMPARE(t.cellText(4, 2), QStringLiteral("Missing"));
    QCOMPARE(t.textColour(4, 3), QColor(Qt::black));
    // A reference that resolves to nothing leaves only the index.
    QCOMPARE(t.cellText(3, 1), QString());
    QCOMPARE(t.cellText(3, 3), QString());
    QCOMPARE(t.cellText(3, 0), QStringLiteral("30 . 4 . 3"));
}

void TestCpuCardTable::crossKindSource()
{
    m_session->project->freeAccPoints[0]->ChannelName = QStringLiteral("Energy counter");
    m_session->project->freeAiPoints[0]->ChannelName = QStringLiteral("Feeder 1");
    // With type 6 the row looks for channel 1 among the accumulators instead of the analogue
    // inputs. Channel 1 is named in both pools, so the name shown tells which one was asked.
    m_session->project->freeAiPoints[0]->Type = 6;   // "32 bit ACC as Analog"
    GCpuCardTable t(nullptr, "table_ai");
    t.loadTable(nullptr, QStringLiteral("csAi_DNP"), 2000, 1, QString());
    // Guards the number 6: if the option list is reordered, this fails before the name check can
    // mislead.
    QVERIFY(t.cellText(0, 4).contains(QLatin1String("ACC")));
    QCOMPARE(t.cellText(0, 2), QStringLiteral("Energy counter"));
    // Choosing a plain type takes the source among the analogue inputs again.
    t.OnClick(0, 4);
    t.comboEditor()->setCurrentIndex(0);
    t.dealChangedVal();
    QCOMPARE(t.cellText(0, 2), QStringLiteral("Feeder 1"));
}

// Rows of the DO table ("reference|attribute"), the row edited, the attribute
// chosen; the message and the attribute afterwards.
void TestCpuCardTable::pairing_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("card");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("chosen");
    // An empty message means that nothing was recorded. After a refusal the expected attribute is
    // the one the row had before.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("attribute");

    // Channels 3 and 4 form a pair led by row 0, so row 1 cannot leave it alone.
    const QStringList base = {"3|P:Pair", "4|P:Pair", "5|P:Pair", "7|S:Single"};
    QTest::newRow("second channel of a pair cannot be single")
        << base << "" << 1 << "S:Single" << "This channel can not be single!" << "P:Pair";
    // Channel 4 is even and can only be the second half of a pair.
    QTest::newRow("pairs start on odd channels") << QStringList{"3|S:Single", "4|S:Single"} << "" << 1 << "P:Pair"
                                                 << "This channel can not be paired" << "S:Single";
    // A pair on channel 5 would need channel 6, which the DO5 card lacks and the DO8 card of the
    // next row has.
    QTest::newRow("no pair on a DO5 card's last channel") << QStringList{"5|S:Single"} << "DO5" << 0 << "P:Pair"
                                                          << "This channel can not be paired" << "S:Single";
    QTest::newRow("a DO8 card pairs channel 5") << QStringList{"5|S:Single"} << "DO8" << 0 << "P:Pair" << ""
                                                << "P:Pair";
    // The row edited is channel 8, which the pair on channel 7 already takes.
    QTest::newRow("odd channel after a pair refused") << QStringList{"7|P:Pair", "8|S:Single", "9|S:Single"} << ""
                                                      << 1 << "P:Pair" << "This channel can not be paired"
                                                      << "S:Single";
    // An IED point's attribute is taken as chosen; the rule holds when its
    // reference is typed.
    QTest::newRow("IED point takes the attribute") << QStringList{"1i2|P:Pair", "1i3|S:Single"} << "" << 1
                                                   << "P:Pair" << "" << "P:Pair";
    // Channel 4 could not be made single here, but choosing the attribute it already has is no
    // change, so no rule speaks.
    QTest::newRow("the same attribute again says nothing") << base << "" << 1 << "P:Pair" << "" << "P:Pair";
}

void TestCpuCardTable::pairing()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, card);
    QFETCH(int, row);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    QFETCH(QString, attribute);
    // Without a card name the rack gets no card, so only the DO5 and DO8 rows depend on a card's
    // channel count.
    if (!card.isEmpty()) {
        GCardDevice *device = Make::card(card, 0);
        m_graph->items.append(device);
        QVERIFY(m_rack->setCardAt(device, 0));
    }
    // IED 1 with named outputs, so that its references resolve.
    GIedDevice *ied = Make::ied();
    m_graph->items.append(ied);
    QVERIFY(m_rack->setIedAt(ied, 0));
    for (int i = 0; i < 4; ++i) {
        auto *point = new CsPointDoRecord;
        point->ChannelName = QStringLiteral("Out %1").arg(i + 1);
        ied->getRecord()->doPoints << point;
    }
    GCpuCardTable t(nullptr, "table_do");
    t.loadTable(nullptr, QStringLiteral("csDo_DNP"), 2000, 1, QString());
    // The starting state is written straight into the cells; the one edit under test is the choice
    // made in the combo box below.
    for (int r = 0; r < rows.size(); ++r) {
        t.setCellText(r, 1, rows.at(r).section(QLatin1Char('|'), 0, 0));
        t.setCellText(r, 3, rows.at(r).section(QLatin1Char('|'), 1, 1));
    }
    t.OnClick(row, 3);
    QVERIFY(!t.comboEditor()->isHidden());
    t.comboEditor()->setCurrentIndex(t.comboEditor()->findText(chosen));
    t.dealChangedVal();
    // value(0) gives an empty string for an empty list, which is how the rows that expect no
    // message pass.
    QCOMPARE(GConfigMessage::takeRecorded().value(0), message);
    QCOMPARE(t.cellText(row, 3), attribute);
}

void TestCpuCardTable::referenceEditChecksPairing()
{
    {
        // This slot adds no IED; the pair rule works on the reference texts alone. The pair on 1i2
        // takes 1i3 with it, so 1i3 can neither start a pair nor be single, while 1i5 is free.
        GCpuCardTable t(nullptr, "table_do");
        t.loadTable(nullptr, QStringLiteral("csDo_DNP"), 2000, 1, QString());
        t.setCellText(0, 1, QStringLiteral("1i2"));
        t.setCellText(0, 3, QStringLiteral("P:Pair"));
        QVERIFY(!t.canBePaired(1, QStringLiteral("1i3")));
        QVERIFY(!t.canBeSingle(1, QStringLiteral("1i3")));
        QVERIFY(t.canBePaired(1, QStringLiteral("1i5")));
    }
    // Index 3 is channel 4; its name shows below whether the typed reference was taken.
    m_session->project->freeDoPoints[3]->ChannelName = QStringLiteral("Breaker");
    GCpuCardTable t(nullptr, "table_do");
    t.loadTable(nullptr, QStringLiteral("csDo_DNP"), 2000, 1, QString());
    t.setCellText(0, 1, QStringLiteral("3"));
    t.setCellText(0, 3, QStringLiteral("P:Pair"));
    t.setCellText(5, 3, QStringLiteral("S:Single"));
    t.OnClick(5, 1);
    t.lineEditor()->setText(QStringLiteral("4"));
    t.dealChangedVal();
    QCOMPARE(GConfigMessage::takeRecorded(), QStringList{"This channel can not be single!"});
    QCOMPARE(t.cellText(5, 2), QStringLiteral("Missing"));   // row 5's own channel, untouched
    // With row 0 single, channel 4 is no longer the second half of a pair, so the same typing now
    // passes. The empty message list also shows that takeRecorded() emptied it the first time.
    t.setCellText(0, 3, QStringLiteral("S:Single"));
    t.OnClick(5, 1);
    t.lineEditor()->setText(QStringLiteral("4"));
    t.dealChangedVal();
    QCOMPARE(GConfigMessage::takeRecorded(), QStringList());
    QCOMPARE(t.cellText(5, 1), QStringLiteral("4"));
    QCOMPARE(t.cellText(5, 2), QStringLiteral("Breaker"));
    // An empty reference empties the row.
    t.OnClick(5, 1);
    t.lineEditor()->setText(QString());
    t.dealChangedVal();
    QCOMPARE(t.cellText(5, 2), QString());
    QCOMPARE(t.cellText(5, 3), QStringLiteral("S:Single"));   // a combo shows its first option
}

void TestCpuCardTable::insertAndDeleteMoveCells()
{
    // Each name carries its own index, so a cell that has moved tells where it came from.
    for (int i = 0; i < 64; ++i)
        m_session->project->freeAoPoints[i]->PointName = QStringLiteral("AO %1").arg(i);
    GCpuCardTable t(nullptr, "table_ao");
    t.loadTable(nullptr, QStringLiteral("csAo_DNP"), 2000, 1, QStringLiteral("40 . 2 . "));
    QCOMPARE(t.rowCount(), 64);
    t.setCurrentCell(10, 1);
    // Rows 10 to 62 move down by one and the last one, "AO 63", drops off the end. The index
    // column is not moved: row 10 still reads 10.
    t.dealOnInsert();
    QCOMPARE(t.cellText(10, 3), QString());
    QCOMPARE(t.cellText(10, 0), QStringLiteral("40 . 2 . 10"));
    QCOMPARE(t.cellText(11, 3), QStringLiteral("AO 10"));
    QCOMPARE(t.cellText(63, 3), QStringLiteral("AO 62"));
    t.setCurrentCell(63, 1);
    // Deleting the last row has nothing below to move up, so the row is left empty.
    t.dealOnDelete();
    QCOMPARE(t.cellText(63, 3), QString());
    t.setCurrentCell(0, 1);
    t.dealOnDelete();
    QCOMPARE(t.cellText(0, 3), QStringLiteral("AO 1"));
    t.dealOnClear();
    QCOMPARE(t.cellText(20, 3), QString());
    QCOMPARE(t.cellText(20, 0), QStringLiteral("40 . 2 . 20"));
    // Add and paste change nothing.
    t.setCellText(5, 3, QStringLiteral("kept"));
    t.dealOnAdd();
    t.dealOnPaste();
    QCOMPARE(t.cellText(5, 3), QStringLiteral("kept"));
}

void TestCpuCardTable::iecSectionShowsThePool()
{
    m_session->project->freeDiPoints[1]->ChannelName = QStringLiteral("Door");
    m_session->project->freeDiPoints[1]->PointName = QStringLiteral("Door open");
    GCpuCardTable dnp(nullptr, "table_di");
    // Both tables read the same DI points; only the section differs. The different label of column
    // 0 at the end shows that the second section was really read.
    dnp.loadTable(nullptr, QStringLiteral("csDi_DNP"), 2000, 1, QString());
    GCpuCardTable iec(nullptr, "table_di");
    iec.loadTable(nullptr, QStringLiteral("csDi_IEC"), 2000, 1, QString());
    QCOMPARE(iec.rowCount(), 128);
    QCOMPARE(iec.cellText(1, 2), dnp.cellText(1, 2));
    QCOMPARE(iec.cellText(1, 3), QStringLiteral("Door open"));
    QVERIFY(iec.columnDefs().at(0).label != dnp.columnDefs().at(0).label);
}

void TestCpuCardTable::editorsAndKeys()
{
    for (int i = 0; i < 20; ++i)
        m_session->project->freeAiPoints[i]->ChannelName = QStringLiteral("Feeder %1").arg(i + 1);
    m_session->project->freeAiPoints[12]->Deadband = 40000;   // beyond the column's 32767
    GCpuCardTable t(nullptr, "table_ai");
    t.loadTable(nullptr, QStringLiteral("csAi_DNP"), 2000, 1, QString());
    // Opening the spin box on a value outside its bounds writes the bound.
    const int deadband = 6;
    QCOMPARE(t.columnDefs().at(deadband).key, QStringLiteral("Deadband"));
    QCOMPARE(t.cellText(12, deadband), QStringLiteral("40000"));
    t.OnClick(12, deadband);
    QCOMPARE(t.cellText(12, deadband), QStringLiteral("32767"));
    // Shift+Down in the reference column continues the channel numbers.
    t.setCellText(13, 1, QString());
    t.setCurrentCell(12, 1);
    QTest::keyClick(&t, Qt::Key_Down, Qt::ShiftModifier);
    // Row 12 refers to its own channel, 13, so the emptied row below receives 14 and becomes the
    // current one.
    QCOMPARE(t.cellText(13, 1), QStringLiteral("14"));
    QCOMPARE(t.currentRow(), 13);
    // Below an IED reference nothing changes.
    t.setCellText(15, 1, QStringLiteral("2i5"));
    // The "x" is a marker: had the key written anything below the IED reference, it would be gone.
    t.setCellText(16, 1, QStringLiteral("x"));
    t.setCurrentCell(15, 1);
    QTest::keyClick(&t, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(t.cellText(16, 1), QStringLiteral("x"));

    // A read-only table opens no editor.
    GCpuCardTable readOnly(nullptr, "table_ai");
    // The fourth argument is 0 here, so OnClick() leaves the line editor hidden.
    readOnly.loadTable(nullptr, QStringLiteral("csAi_DNP"), 2000, 0, QString());
    readOnly.OnClick(0, 3);
    QVERIFY(readOnly.lineEditor()->isHidden());
    QVERIFY(readOnly.isColumnReadOnly(3));
}

// The name an IED point has in the IED dialog is the name the CPU card's
// tables show for it: renamed there, it is renamed here.
void TestCpuCardTable::iedNameReachesTheTable()
{
    addIed();
    GIedDevice *ied = m_rack->ieds.at(1);
    // Makes IED 2's point 3 the source of DI row 0.
    m_session->project->freeDiPoints[0]->ProvPoint = QStringLiteral("2i3");
    {
        // The dialog lives in its own block and is gone before the card's table loads, so the new
        // name can only arrive through the device's record.
        GIedDeviceSetDlg dialog(nullptr, "IedDeviceSetDlg", true);
        dialog.setDevice(ied);
        // Table 1 is the DI one, as the name given by addIed() shows in row 2.
        GIedDeviceTable *table = dialog.registerTable(1);
        QCOMPARE(table->cellText(2, GIedColumns::Name.column), QStringLiteral("Relay trip"));
        table->setCellText(2, GIedColumns::Name.column, QStringLiteral("Breaker open"));
        // Until here the new name stands only in the dialog's cell; saving carries it to the
        // record.
        dialog.dealOnBtnSave();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    GCpuCardTable t(nullptr, "table_di");
    t.loadTable(nullptr, QStringLiteral("csDi_DNP"), 2000, 1, QString());
    QCOMPARE(t.cellText(0, GCpuColumns::SourceName.column), QStringLiteral("Breaker open"));
}

// The macro supplies main() with an application object, which widgets need. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCpuCardTable)
#include "tst_cpucardtable.moc"
