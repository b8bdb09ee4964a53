// The register rules of the IED tables: every refusal with its text and the
// cells it leaves, as tables of cases; the pair marking and the power-meter
// scale factors.

#include "../model/modelfixture.h"

#include "gconfigmessage.h"
#include "gieddevicetable.h"
#include "gpmscale.h"
#include "gprolineedit.h"

#include <QComboBox>
#include <QTest>

namespace {

// The index found in columnDefs() is used as the table's column number, so both must run in the
// same order. An unknown key gives -1: fill() then falls back to the last column for the scan
// type, while the tests stop at their check of col.
int columnOfKey(const GIedDeviceTable &table, const QString &key)
{
    for (int c = 0; c < table.columnDefs().size(); ++c) {
        if (table.columnDefs().at(c).key == key)
            return c;
    }
    return -1;
}

// Rows of a table written as "register|type|scan type", or
// "register|type|flag|scan type" for the accumulator table (the flag under
// key "IedType"); a table without a scan type takes it in its last column.
using Rows = QStringList;

// Needs a table that loadTable() has already given its columns. The cells are set directly, not
// through an editor, so a case can start from whatever state it names; rows beyond the list keep
// what loading put there.
void fill(GIedDeviceTable &table, const Rows &rows)
{
    int scan = columnOfKey(table, QStringLiteral("ScanType"));
    // The setup table takes this way: "100||x" leaves column 3 empty and puts x in the last
    // column.
    if (scan < 0)
        scan = table.columnCount() - 1;
    const int flag = columnOfKey(table, QStringLiteral("IedType"));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList f = rows.at(r).split(QLatin1Char('|'));
        table.setCellText(r, 1, QStringLiteral("P%1").arg(r + 1));
        table.setCellText(r, 2, f.value(0));
        table.setCellText(r, 3, f.value(1));
        // Only four-field rows carry a flag. In table_ai the key "IedType" is the type column
        // itself, so without the size test the scan type of a three-field row would overwrite the
        // type just written.
        if (f.size() == 4)
            table.setCellText(r, flag, f.value(2));
        table.setCellText(r, scan, f.value(f.size() - 1));
    }
}

// Empty cells keep their place, so two cleared rows read ",". Type names hold commas of their own,
// which does no harm because the joined text is compared as a whole and not split again.
QString column(const GIedDeviceTable &table, int col, int rows)
{
    QStringList out;
    for (int r = 0; r < rows; ++r)
        out << table.cellText(r, col);
    return out.join(QLatin1Char(','));
}

} // namespace

class TestIedRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every data row, not once per function, so no case sees the edits or
    // the recorded messages of the one before.
    void init()
    {
        m_session = std::make_unique<ModelSession>(QStringLiteral("English"), false);
        QVERIFY(m_session->isValid());
        GConfigMessage::setRecording(true);
    }
    // Runs after a failed case too, so recording does not stay on. The tables and devices are
    // locals of the test functions and are gone by the time the session is reset.
    void cleanup()
    {
        GConfigMessage::setRecording(false);
        m_session.reset();
    }

    void typedText_data();
    void typedText();
    void chosenType_data();
    void chosenType();
    void deletion_data();
    void deletion();
    void pairRowsAreLocked();
    void pairMarkingAtLoad();
    void meterScale_data();
    void meterScale();

private:
    std::unique_ptr<ModelSession> m_session;
};

// Typing into a text cell: the table, its rows, the row and column key
// edited, the typed text; the message (empty: accepted) and the register
// column afterwards.
void TestIedRules::typedText_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("registers");

    // Two scan types are enough for the duplicate rules: the same number under h and h clashes in
    // table_ai, under h and i it does not.
    const QString h = QStringLiteral("Holding Register (03), Fast Scan");
    const QString i = QStringLiteral("Input Register (04), Fast Scan");
    QTest::newRow("ai: same number and scan type refused")
        << "table_ai" << Rows{"100|16 bit Signed|" + h, "200|16 bit Signed|" + h} << 1 << "IedRegNum" << "100"
        << "You can not add duplicate register with same scan type" << "100,200";
    QTest::newRow("ai: same number, other scan type taken")
        << "table_ai" << Rows{"100|16 bit Signed|" + h, "200|16 bit Signed|" + i} << 1 << "IedRegNum" << "100"
        << "" << "100,100";
    // 0x10 is 16, the number in row 0: the comparison goes by value, not by the text in the cell.
    QTest::newRow("ai: hexadecimal typing of a used number refused")
        << "table_ai" << Rows{"16|16 bit Signed|" + h, "200|16 bit Signed|" + h} << 1 << "IedRegNum" << "0x10"
        << "You can not add duplicate register with same scan type" << "16,200";
    QTest::newRow("di: duplicates allowed")
        << "table_di" << Rows{"100|16 bit Register|" + h, "200|16 bit Register|" + h} << 1 << "IedRegNum" << "100"
        << "" << "100,100";
    // The rows differ in their last column, x and y, and the number is refused all the same: this
    // table knows no scan type that could tell two uses apart.
    QTest::newRow("setup: any second use refused")
        << "table_setup" << Rows{"100||x", "200||y"} << 1 << "IedRegNum" << "100"
        << "You can not add duplicate register number" << "100,200";
    // Only row 0 is filled. Row 1 keeps the 0 it was loaded with, and that counts as a use of
    // register 0. The expected text has two cells because typedText() reads at least two rows.
    QTest::newRow("setup: 0 collides with an empty row")
        << "table_setup" << Rows{"5||x"} << 0 << "IedRegNum" << "0"
        << "You can not add duplicate register number" << "5,0";
    // A setup register's number and value take 16 bits in the write table:
    // past 0 to 65535 the RTU would write another register or value, and a
    // negative one would be left out.
    const QString sixteenBits = QStringLiteral("A number from 0 to 65535, decimal or 0x and hexadecimal digits");
    // 65536 and 0x10000 are the first number past the range, 70000 and 0x11170 are one number
    // further out, so the limit is tried in both notations. In "100,0" the 100 is the kept
    // register and the 0 the unfilled second row.
    for (const char *typed : {"70000", "65536", "0x11170", "0x10000"})
        QTest::addRow("setup: register %s refused", typed)
                << "table_setup" << Rows{"100||x"} << 0 << "IedRegNum" << typed << sixteenBits << "100,0";
    // The value column is edited here, so the register column cannot show whether the refusal
    // held; typedText() compares the edited cell with its earlier text for that.
    for (const char *typed : {"70000", "65536", "-1", "0x11170"})
        QTest::addRow("setup: value %s refused", typed)
                << "table_setup" << Rows{"100||x"} << 0 << "IedRegValue" << typed << sixteenBits << "100,0";
    QTest::newRow("setup: register 65535 taken") << "table_setup" << Rows{"100||x"} << 0 << "IedRegNum" << "65535"
                                                 << "" << "65535,0";
    // An accepted text stays as typed: the cell holds 0xFFFF and is not turned into 65535.
    QTest::newRow("setup: register 0xFFFF taken") << "table_setup" << Rows{"100||x"} << 0 << "IedRegNum" << "0xFFFF"
                                                  << "" << "0xFFFF,0";
    QTest::newRow("setup: value 65535 taken") << "table_setup" << Rows{"100||x"} << 0 << "IedRegValue" << "65535"
                                              << "" << "100,0";
    QTest::newRow("setup: value 0 taken") << "table_setup" << Rows{"100||x"} << 0 << "IedRegValue" << "0" << ""
                                          << "100,0";
    // Flag 1 makes row 0 take registers 100 and 101, so 101 is refused for row 1 although no row
    // shows that number.
    QTest::newRow("acc: register after a two-register accumulator is reserved")
        << "table_acc" << Rows{"100|16 bit Counter|1|" + h, "300|16 bit Counter|0|" + h} << 1 << "IedRegNum"
        << "101" << "This Register Number has been reserved" << "100,300";
    // The reverse order: row 1 already holds 101 when row 0 asks for a second register. The other
    // scan type of row 1 does not free it. In this table "IedType" is typed into the line editor,
    // whereas table_ai offers a combo.
    QTest::newRow("acc: two registers need the next one free")
        << "table_acc" << Rows{"100|16 bit Counter|0|" + h, "101|16 bit Counter|0|" + i} << 0 << "IedType" << "1"
        << "This Change need a free register that is not reserved" << "100,101";
    // No row holds 101, so the 32-bit register at 100 has no second half that could move along to
    // 401.
    QTest::newRow("32 bit: moving without a second half refused")
        << "table_ai" << Rows{"100|32 bit Signed, Low Word First|" + h, "300|16 bit Signed|" + h} << 0 << "IedRegNum" << "400"
        << "Next register for 32 bit register should be defined" << "100,300";
    // Moving to 50 needs 50 and 51, and row 2 holds 51. Its scan type is i, not h, which does not
    // help: a pair wants both numbers free whatever the scan type.
    QTest::newRow("32 bit: target taken refused")
        << "table_ai" << Rows{"100|32 bit Signed, Low Word First|" + h, "101|Paired With : 1|" + h, "51|16 bit Signed|" + i}
        << 0 << "IedRegNum" << "50" << "This or next register is currently defined" << "100,101,51";
    // 0x1F is 31, so the second half becomes 32, written 0x20 in the notation that was typed. The
    // next case makes the same move in decimal.
    QTest::newRow("32 bit: the second half follows in hexadecimal")
        << "table_ai" << Rows{"10|32 bit Signed, Low Word First|" + h, "11|Paired With : 1|" + h} << 0 << "IedRegNum" << "0x1F"
        << "" << "0x1F,0x20";
    QTest::newRow("32 bit: the second half follows in decimal")
        << "table_ai" << Rows{"10|32 bit Signed, Low Word First|" + h, "11|Paired With : 1|" + h} << 0 << "IedRegNum" << "31"
        << "" << "31,32";
    // The second half is written only once the typed text passed the
    // column's format check: a refused text leaves both registers alone.
    QTest::newRow("32 bit: a refused format leaves the pair alone")
        << "table_ai" << Rows{"30|32 bit Signed, Low Word First|" + h, "31|Paired With : 1|" + h} << 0 << "IedRegNum" << "-7"
        << "A decimal number, or 0x and hexadecimal digits" << "30,31";
}

// Plays one edit through the real editor: click, text, return. The message is read first, then the
// state of the editor, then the cells, because a refusal has to show in all three.
void TestIedRules::typedText()
{
    QFETCH(QString, table);
    QFETCH(QStringList, rows);
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, registers);

    GIedDeviceTable t(nullptr, table.toLatin1().constData());
    // A table name not listed here falls through to the setup section, so a case for a new table
    // needs its own branch.
    const QString section = table == QLatin1String("table_ai")    ? QStringLiteral("csIedAi")
                            : table == QLatin1String("table_di")  ? QStringLiteral("csIedDi")
                            : table == QLatin1String("table_acc") ? QStringLiteral("csIedAcc")
                                                                   : QStringLiteral("csIedSetup");
    const std::unique_ptr<GIedDevice> ied(Make::fullIed());
    t.loadTable(ied.get(), section, 2000, 1, 0);
    QVERIFY(t.columnCount() > 4);
    fill(t, rows);
    const int col = columnOfKey(t, key);
    // Rules out -1 for an unknown key and also column 0, which holds the row number.
    QVERIFY(col > 0);
    const QString before = t.cellText(row, col);
    t.OnClick(row, col);
    // isHidden() is asked instead of isVisible() because the table is never shown, and a child of
    // a window not shown is never visible.
    QVERIFY(t.lineEditor()->isHidden() == false);
    t.lineEditor()->setText(typed);
    // Emitted by hand: a QLineEdit with a validator sends returnPressed only for acceptable text,
    // and cases such as "-7" have to reach the table's own check.
    Q_EMIT t.lineEditor()->returnPressed();

    const QStringList shown = GConfigMessage::takeRecorded();
    // value(0) of an empty list is an empty string, so an accepted edit compares equal when
    // nothing was recorded.
    QCOMPARE(shown.value(0), message);
    // A refused text stays in the open editor, so that the next keys go on.
    QCOMPARE(t.lineEditor()->isHidden(), message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(t.lineEditor()->text(), typed);
    // Cases with one row still read two, which shows the untouched row after it. The explicit int
    // is needed where size() returns a wider type, since qMax wants both arguments alike.
    QCOMPARE(column(t, 2, qMax<int>(rows.size(), 2)), registers);
    if (!message.isEmpty() && col != 2)
        QCOMPARE(t.cellText(row, col), before);
}

// Choosing in a combo cell: the rows, the row, the column key and the chosen
// option; the message and column 3 afterwards.
void TestIedRules::chosenType_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("types");

    const QString h = QStringLiteral("Holding Register (03), Fast Scan");
    const QString i = QStringLiteral("Input Register (04), Fast Scan");
    // The number in "Paired With : 1" is the row of the first half counted from 1, not its
    // register, which is 10 here.
    QTest::newRow("becoming 32 bit marks the next register")
        << "table_ai" << Rows{"10|16 bit Signed|" + h, "11|16 bit Signed|" + h} << 0 << "IedType" << "32 bit Signed, Low Word First"
        << "" << "32 bit Signed, Low Word First,Paired With : 1";
    QTest::newRow("becoming 32 bit without a next register")
        << "table_ai" << Rows{"10|16 bit Signed|" + h, "12|16 bit Signed|" + h} << 0 << "IedType" << "32 bit Signed, Low Word First"
        << "Next register for 32 bit register should be defined" << "16 bit Signed,16 bit Signed";
    // Row 2 is filled as a plain 16-bit row; markPairs() turns it into the pair of row 1 before
    // the choice is made. Register 11 is thus a first half already and cannot become the second
    // half of 10.
    QTest::newRow("becoming 32 bit on a 32 bit next register")
        << "table_ai" << Rows{"10|16 bit Signed|" + h, "11|32 bit Signed, High Word First|" + h, "12|16 bit Signed|" + h} << 0
        << "IedType" << "32 bit Signed, Low Word First" << "Next register is 32 bit and can not paired with this one"
        << "16 bit Signed,32 bit Signed, High Word First,Paired With : 2";
    // The second row goes back to "16 bit Signed" and is an ordinary register again.
    QTest::newRow("leaving 32 bit releases the pair")
        << "table_ai" << Rows{"10|32 bit Signed, Low Word First|" + h, "11|Paired With : 1|" + h} << 0 << "IedType" << "16 bit Signed"
        << "" << "16 bit Signed,16 bit Signed";
    // Both rows hold register 10 and differ only in scan type. Choosing h for row 1 would make
    // them equal, which is refused here although typing a duplicate number into table_di is
    // accepted.
    QTest::newRow("scan type of a duplicate refused, also for inputs")
        << "table_di" << Rows{"10|16 bit Register|" + h, "10|16 bit Register|" + i} << 1 << "ScanType" << h
        << "This You can not add duplicate register with same scan type" << "16 bit Register,16 bit Register";
}

void TestIedRules::chosenType()
{
    QFETCH(QString, table);
    QFETCH(QStringList, rows);
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    QFETCH(QString, types);

    GIedDeviceTable t(nullptr, table.toLatin1().constData());
    const std::unique_ptr<GIedDevice> ied(Make::fullIed());
    t.loadTable(ied.get(), table == QLatin1String("table_di") ? QStringLiteral("csIedDi") : QStringLiteral("csIedAi"),
                2000, 1, 0);
    fill(t, rows);
    // fill() writes the types as given, so the pairs have to be marked before the edit; the case
    // with a 32-bit next register depends on it.
    t.markPairs();
    const int col = columnOfKey(t, key);
    QVERIFY(col > 0);
    t.OnClick(row, col);
    QVERIFY(t.comboEditor()->isHidden() == false);
    const int index = t.comboEditor()->findText(chosen);
    // findText() gives -1 for an option the combo does not offer, and setting that index would
    // clear the combo instead of choosing.
    QVERIFY(index >= 0);
    t.comboEditor()->setCurrentIndex(index);
    t.dealChangedVal();
    QCOMPARE(GConfigMessage::takeRecorded().value(0), message);
    QCOMPARE(column(t, 3, rows.size()), types);
    // The combo shows what the cell holds, the refused choice not.
    QCOMPARE(t.comboEditor()->currentText(), t.cellText(row, col));
}

void TestIedRules::deletion_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("registers");

    const QString h = QStringLiteral("Holding Register (03), Fast Scan");
    QTest::newRow("a pair row stays") << Rows{"10|32 bit Signed, Low Word First|" + h, "11|Paired With : 1|" + h} << 1
                                      << "Can not delete paired register" << "10,11";
    // Deleting empties the cells and leaves the rows in place: both registers gone reads ",", and
    // in the plain case below row 1 keeps its 11 and does not move up.
    QTest::newRow("a 32 bit row goes with its pair") << Rows{"10|32 bit Signed, Low Word First|" + h, "11|Paired With : 1|" + h} << 0
                                                     << "" << ",";
    // The next number would be 11 but the other row holds 12, so there is no pair to delete along
    // and the whole deletion is refused.
    QTest::newRow("a 32 bit row without pair stays") << Rows{"10|32 bit Signed, Low Word First|" + h, "12|16 bit Signed|" + h} << 0
                                                     << "Next Register Not Found" << "10,12";
    QTest::newRow("a plain row goes alone") << Rows{"10|16 bit Signed|" + h, "11|16 bit Signed|" + h} << 0 << ""
                                            << ",11";
}

void TestIedRules::deletion()
{
    QFETCH(QStringList, rows);
    QFETCH(int, row);
    QFETCH(QString, message);
    QFETCH(QString, registers);

    const std::unique_ptr<GIedDevice> ied(Make::fullIed());
    GIedDeviceTable t(nullptr, "table_ai");
    t.loadTable(ied.get(), QStringLiteral("csIedAi"), 2000, 1, 0);
    fill(t, rows);
    // dealOnDelete() takes no row, so the current cell has to be set first.
    t.setCurrentCell(row, 1);
    t.dealOnDelete();
    QCOMPARE(GConfigMessage::takeRecorded().value(0), message);
    QCOMPARE(column(t, 2, rows.size()), registers);
}

void TestIedRules::pairRowsAreLocked()
{
    const std::unique_ptr<GIedDevice> ied(Make::fullIed());
    GIedDeviceTable t(nullptr, "table_ai");
    t.loadTable(ied.get(), QStringLiteral("csIedAi"), 2000, 1, 0);
    fill(t, {QStringLiteral("10|32 bit Signed, Low Word First|Holding Register (03), Fast Scan"), QStringLiteral("11|16 bit Signed|Holding Register (03), Fast Scan")});
    t.markPairs();
    QCOMPARE(t.cellText(1, 3), QStringLiteral("Paired With : 1"));
    QVERIFY(t.isRowReadOnly(1));
    t.OnClick(1, 2);
    // The double negation asks for a hidden editor: the register of a pair row cannot be opened,
    // since it follows the first half.
    QVERIFY(!t.lineEditor()->isHidden() == false);
    // Column 1, the name, opens for typing even though isRowReadOnly() is true for this row.
    t.OnClick(1, 1);
    QVERIFY(t.lineEditor()->isHidden() == false);
}

// Here the pair comes from the records and markPairs() is not called: loadTable() alone has to
// mark it.
void TestIedRules::pairMarkingAtLoad()
{
    GIedDevice *ied = Make::ied();
    CsIedDeviceRecord *record = ied->getRecord();
    auto *first = static_cast<CsPointAiRecord *>(record->aiPoints.value(0));
    auto *second = static_cast<CsPointAiRecord *>(record->aiPoints.value(1));
    // value(0) gives null when the device has no analog points; two are then added to the record,
    // so that loading finds them there.
    if (!first) {
        first = new CsPointAiRecord;
        second = new CsPointAiRecord;
        record->aiPoints << first << second;
    }
    first->IedRegNum = 40001;
    first->IsHex = 1;
    first->IedType = 4;   // "32 bit Signed, Low Word First"
    second->IedRegNum = 40002;
    GIedDeviceTable t(nullptr, "table_ai");
    t.loadTable(ied, QStringLiteral("csIedAi"), 2000, 1, 0);
    QCOMPARE(t.rowCount(), 64);
    QCOMPARE(t.cellText(0, 0), QStringLiteral("1"));
    // 40001 is 0x9c41. IsHex belongs to the single register, so the second half next to it still
    // shows 40002 in decimal.
    QCOMPARE(t.cellText(0, 2), QStringLiteral("0x9c41"));
    QCOMPARE(t.cellText(1, 2), QStringLiteral("40002"));
    QCOMPARE(t.cellText(1, 3), QStringLiteral("Paired With : 1"));
    delete ied;
}

void TestIedRules::meterScale_data()
{
    QTest::addColumn<QString>("meter");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("voltage");
    QTest::addColumn<int>("currentCode");
    QTest::addColumn<int>("powerCode");
    QTest::addColumn<QString>("scale");

    // The numbers stand in the order current, voltage, current code, power code. They are written
    // 200.0 and 100.0 because Qt Test demands the exact column type and an int would not match
    // double.
    QTest::newRow("PM1 active power") << "PM1" << "Active Power" << 200.0 << 100.0 << 1 << 0 << "4000";
    QTest::newRow("PM1 reactive power, code 5") << "PM1" << "Reactive Power" << 200.0 << 100.0 << 5 << 1 << "160";
    QTest::newRow("PM1 current, code 2") << "PM1" << "Current" << 200.0 << 100.0 << 2 << 0 << "0.04";
    QTest::newRow("PM2 current") << "PM2" << "Current" << 200.0 << 100.0 << 1 << 0 << "0.04";
    QTest::newRow("PM3 energy") << "PM3" << "Energy" << 200.0 << 100.0 << 1 << 0 << "0.1";
    QTest::newRow("PM3 voltage") << "PM3" << "Voltage" << 1.0 << 4.0 << 0 << 0 << "0.04";
    // Gives the same 4000 as "Active Power", so the unit is recognised by the words in brackets
    // and without regard to case.
    QTest::newRow("Persian name in brackets") << "PM1" << "توان اکتیو (active power)" << 200.0 << 100.0 << 1 << 0
                                              << "4000";
    // A unit the rules do not know (None among them) gives the factor 1; a
    // device that is no meter of the three kinds gives none.
    QTest::newRow("unknown unit") << "PM1" << "Temperature" << 200.0 << 100.0 << 1 << 0 << "1";
    QTest::newRow("unit None") << "PM2" << "None" << 200.0 << 100.0 << 1 << 0 << "1";
    QTest::newRow("other meter") << "MODBUS" << "Voltage" << 200.0 << 100.0 << 1 << 0 << "";
}

void TestIedRules::meterScale()
{
    QFETCH(QString, meter);
    QFETCH(QString, unit);
    QFETCH(double, current);
    QFETCH(double, voltage);
    QFETCH(int, currentCode);
    QFETCH(int, powerCode);
    QFETCH(QString, scale);
    GPmScale::Inputs in;
    in.current = current;
    in.voltage = voltage;
    in.currentCode = currentCode;
    in.powerCode = powerCode;
    // The factor is compared as text, so its notation counts too: "0.04" has to come out exactly,
    // with no rounding tolerance.
    QCOMPARE(GPmScale::factorText(meter, unit, in), scale);
}

// The editors are widgets and need the application object this macro creates. The class with
// Q_OBJECT stands in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestIedRules)
#include "tst_iedrules.moc"
