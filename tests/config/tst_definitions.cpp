// Definition-driven pieces: the column records of the point tables, the
// point fields by key, the protocol table with its groups, and the shipped
// definition files of both languages held to what the program reads from
// them by position, option and code.

#include "cscpurecord.h"
#include "cspoint.h"
#include "cspointmodel.h"
#include "cssetuprow.h"
#include "gcolumndef.h"
#include "gcolumnroles.h"
#include "gconfigmessage.h"
#include "gconfreader.h"
#include "gglobal.h"
#include "gieddevicesetdlg.h"
#include "globalsession.h"
#include "gpmscale.h"
#include "gpointaccess.h"
#include "gpointtable.h"
#include "gproitem.h"
#include "gprotocoltable.h"
#include "gvaluerule.h"
#include "testinstallation.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

// Checks the readers of the definition files, first on small files the slots write themselves,
// then on the shipped csTable and csConfiguration files in English and Persian. The early slots
// fix how a line becomes a column, a point field or a protocol row, and how the protocol table
// joins, regroups and edits its values. The later ones read the shipped sections through the same
// readers, the csTable ones mostly through fieldsOf(), and hold them to the column roles, option
// orders, codes and register widths the program relies on. Each slot builds its own tables and,
// where needed, its own installation.
class TestDefinitions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnLine_data();
    void columnLine();
    void sectionRead();
    void cellText_data();
    void cellText();
    void checkInput();
    void pointFields_data();
    void pointFields();
    void protocolValues();
    void protocolGroups();
    void protocolEditing_data();
    void protocolEditing();
    void statedRanges_data();
    void statedRanges();
    void shippedSections_data();
    void shippedSections();
    void columnRoles_data();
    void columnRoles();
    void optionMarkers_data();
    void optionMarkers();
    void fixedOptions();
    void iedCodes_data();
    void iedCodes();
    void sameFieldEverywhere_data();
    void sameFieldEverywhere();
    void cpuSettings_data();
    void cpuSettings();
    void meterScaleRows_data();
    void meterScaleRows();
    void meterRowsFitTheirRegisters_data();
    void meterRowsFitTheirRegisters();
    void setupColumnsStateSixteenBits();
    void meterNameRows_data();
    void meterNameRows();
};

void TestDefinitions::columnLine_data()
{
    // The parts of a line are split at "@": key, label, width, editable, shown, tip and editor.
    // The expected kind is 0 for text, 1 checkbox, 2 combo, 5 spin box and -1 for none. The
    // expected valueType is 0 for text, 1 for an integer and 3 for a real.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("valueType");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("extra");   // label, width, flags or bounds

    // Blanks around the separators go, but the double blank inside the label stays.
    QTest::newRow("plain text") << "define: PointName @ Point  Name @ 120 @ 1 @ 1 @ a tip @ text" << 0 << 0 << ""
                                << QStringList() << "Point  Name|120|1|1|a tip";
    // Without a seventh part there is no editor, and the kind stays -1.
    QTest::newRow("six fields") << "define: Key @ Label @ 80 @ 0 @ 1 @ tip" << -1 << 0 << "" << QStringList()
                                << "Label|80|0|1|tip";
    QTest::newRow("real format") << "define: K @ L @ 1 @ 1 @ 1 @ t @ text!%5.2f" << 0 << 3 << "%5.2f"
                                 << QStringList() << "L|1|1|1|t";
    QTest::newRow("integer format") << "define: K @ L @ 1 @ 1 @ 1 @ t @ text!%04d" << 0 << 1 << "%04d"
                                    << QStringList() << "L|1|1|1|t";
    // A hexadecimal conversion counts as an integer format, like "%04d" above.
    QTest::newRow("hex format") << "define: K @ L @ 1 @ 1 @ 1 @ t @ text!%X" << 0 << 1 << "%X" << QStringList()
                                << "L|1|1|1|t";
    // "%s" is no number format, so the column is plain text and keeps no format.
    QTest::newRow("no number format") << "define: K @ L @ 1 @ 1 @ 1 @ t @ text!%s" << 0 << 0 << "" << QStringList()
                                      << "L|1|1|1|t";
    // Only one digit of width is recognised: "%5.2f" makes a real column, while "%10.3f" leaves
    // the format empty and the type text.
    QTest::newRow("two digits of width") << "define: K @ L @ 1 @ 1 @ 1 @ t @ text!%10.3f" << 0 << 0 << ""
                                         << QStringList() << "L|1|1|1|t";
    // The format place between the two marks is empty. The pattern after it then ends up in the
    // format field, and the value stays text.
    QTest::newRow("pattern") << "define: K @ L @ 1 @ 1 @ 1 @ t @ text!!^[0-9]+$!Digits only" << 0 << 0 << "^[0-9]+$"
                             << QStringList() << "L|1|1|1|t";
    QTest::newRow("combo") << "define: K @ L @ 1 @ 1 @ 1 @ t @ combo!S:Single!P:Pair" << 2 << 0 << ""
                           << QStringList{"S:Single", "P:Pair"} << "L|1|1|1|t";
    QTest::newRow("combo alone") << "define: K @ L @ 1 @ 1 @ 1 @ t @ combo" << 2 << 0 << "" << QStringList()
                                 << "L|1|1|1|t";
    // This form says where the options are to come from instead of listing them, so the option
    // list is empty after reading.
    QTest::newRow("table combo") << "define: K @ L @ 1 @ 1 @ 1 @ t @ combo!table!Name!CsManu!int!Id!ManuId" << 2 << 1
                                 << "" << QStringList() << "L|1|1|1|t";
    // For spin boxes the last column holds the two bounds instead of label, width and flags;
    // columnLine() splits it accordingly.
    QTest::newRow("spinbox") << "define: K @ L @ 1 @ 1 @ 1 @ t @ spinbox!0!255" << 5 << 0 << "" << QStringList()
                             << "0|255";
    QTest::newRow("spinbox alone") << "define: K @ L @ 1 @ 1 @ 1 @ t @ spinbox" << 5 << 0 << "" << QStringList()
                                   << "0|0";
    // A width that is no number reads as 0, and the separator at the end adds no further part.
    QTest::newRow("checkbox, trailing separator") << "define: K @ L @ x @ 1 @ 0 @ t @ checkbox @" << 1 << 0 << ""
                                                  << QStringList() << "L|0|1|0|t";
    // An unknown editor word spoils only the kind; label, width and flags are still read.
    QTest::newRow("unknown word") << "define: K @ L @ 1 @ 1 @ 1 @ t @ slider" << -1 << 0 << "" << QStringList()
                                  << "L|1|1|1|t";
}

void TestDefinitions::columnLine()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(int, valueType);
    QFETCH(QString, format);
    QFETCH(QStringList, options);
    QFETCH(QString, extra);
    TestInstallation installation(false);
    QVERIFY(installation.writeFile(QStringLiteral("init/t.conf"),
                                   ("[csT]\n" + line + "\n").toUtf8()));
    // The path is relative to the test installation, under which writeFile() put the file. The
    // shipped files are read further down by their full paths.
    const QList<GColumnDef> columns = readColumnDefs(QStringLiteral("init/t.conf"), QStringLiteral("csT"));
    QCOMPARE(columns.size(), 1);
    const GColumnDef &def = columns.first();
    QCOMPARE(def.kind, kind);
    QCOMPARE(def.valueType, valueType);
    QCOMPARE(def.format, format);
    QCOMPARE(def.options, options);
    const QStringList e = extra.split(QLatin1Char('|'));
    // Only the bounds are compared for a spin box, because its data rows state nothing else.
    if (def.kind == GColumnDef::SpinBox) {
        QCOMPARE(def.minValue, e.at(0).toInt());
        QCOMPARE(def.maxValue, e.at(1).toInt());
    } else {
        QCOMPARE(def.label, e.at(0));
        QCOMPARE(def.width, e.at(1).toInt());
        QCOMPARE(def.editable, e.at(2) == QLatin1String("1"));
        QCOMPARE(def.shown, e.at(3) == QLatin1String("1"));
        QCOMPARE(def.toolTip, e.at(4));
    }
    // A column that takes its options from a table must not hold listed ones as well.
    QVERIFY(!def.fromTable || def.options.isEmpty());
}

void TestDefinitions::sectionRead()
{
    TestInstallation installation(false);
    // The indented "[csA]" ends csB and opens csA again, so the keys found are A1, A2 and A3 but
    // not B1. Comments, blank lines and blanks before "define" are passed over.
    QVERIFY(installation.writeFile(QStringLiteral("init/t.conf"),
                                   "# comment\n[csA]\ndefine: A1 @ a\n\n   \n# note\n  define: A2 @ b\n"
                                   "[csB]\ndefine: B1 @ c\n  [csA]\ndefine: A3 @ d\n"));
    QList<GColumnDef> columns = readColumnDefs(QStringLiteral("init/t.conf"), QStringLiteral("csA"));
    QStringList keys;
    for (const GColumnDef &def : columns)
        keys << def.key;
    // The second occurrence follows another section; a header with blanks
    // before it ends a section.
    QCOMPARE(keys, (QStringList{"A1", "A2", "A3"}));
    // A missing file and a missing section both give an empty list, so a caller cannot tell them
    // apart by the result.
    QVERIFY(readColumnDefs(QStringLiteral("init/none.conf"), QStringLiteral("csA")).isEmpty());
    QVERIFY(readColumnDefs(QStringLiteral("init/t.conf"), QStringLiteral("csC")).isEmpty());
}

// The text a cell shows for a point's value, by the column's editor.
void TestDefinitions::cellText_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    // A stored real reads as it is stored: six significant digits.
    QTest::newRow("plain real") << "text" << QVariant(1.0 / 3) << "0.333333";
    QTest::newRow("small real") << "text" << QVariant(0.0001) << "0.0001";
    // "2.50" has four characters and the width is five, so one blank goes in front.
    QTest::newRow("real format") << "text!%5.2f" << QVariant(2.5) << " 2.50";
    QTest::newRow("integer format") << "text!%04d" << QVariant(7) << "0007";
    // Only the first conversion gets the value; the second leaves nothing behind, and the text is
    // "7".
    QTest::newRow("two conversions") << "text!%d%d" << QVariant(7) << "7";
    // An empty value goes through a number format as zero.
    QTest::newRow("empty through a format") << "text!%.1f" << QVariant() << "0.0";
    QTest::newRow("option") << "combo!a!b!c" << QVariant(1) << "b";
    // The index is bounded on one side only: -3 falls back to the first option, while 3, one past
    // the last of three, shows nothing.
    QTest::newRow("negative index") << "combo!a!b!c" << QVariant(-3) << "a";
    QTest::newRow("beyond the options") << "combo!a!b!c" << QVariant(3) << "";
    QTest::newRow("checkbox") << "checkbox" << QVariant(1) << "1";
    QTest::newRow("no editor") << "" << QVariant("x") << "x";
}

void TestDefinitions::cellText()
{
    QFETCH(QString, spec);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    GColumnDef def;
    def.editorSpec = spec;
    // parseEditor() has to run after editorSpec is set, since it derives the kind, format and
    // options that cellText() goes by.
    def.parseEditor();
    QCOMPARE(def.cellText(value), text);
}

void TestDefinitions::checkInput()
{
    GConfigMessage::setRecording(true);
    GColumnDef def;
    // The doubled mark leaves the format empty; then come the pattern and the text shown on a
    // refusal.
    def.editorSpec = QStringLiteral("text!!^[0-9]{2}$!Two digits");
    def.parseEditor();
    QVERIFY(GPointTable::checkInput(def, QStringLiteral("42"), nullptr));
    QVERIFY(!GPointTable::checkInput(def, QStringLiteral("420"), nullptr));
    // One message for two calls: the accepted "42" recorded nothing.
    QCOMPARE(GConfigMessage::takeRecorded(), QStringList{"Two digits"});
    // Without a text of its own the column falls back to the general message.
    def.errorText.clear();
    QVERIFY(!GPointTable::checkInput(def, QStringLiteral("x"), nullptr));
    QCOMPARE(GConfigMessage::takeRecorded(), QStringList{"Input Format Error!"});
    // A column with no pattern takes any text.
    GColumnDef plain;
    QVERIFY(GPointTable::checkInput(plain, QStringLiteral("anything"), nullptr));
    GConfigMessage::setRecording(false);
}

// A point class by type number, a key, the value written; whether the setter
// takes it, and what the getter gives back.
void TestDefinitions::pointFields_data()
{
    // The numbers select the record class in the switch of pointFields(); 11 reaches its default
    // branch. An invalid value in the last column means that the class has no such key.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QVariant>("read");

    QTest::newRow("AI name") << 0 << "Name" << QVariant("x") << true << QVariant("x");
    // A read-only field refuses the write but can still be read, here with its starting value 0.
    QTest::newRow("AI sequence is read only") << 0 << "SeqNum" << QVariant(5) << false << QVariant(0);
    QTest::newRow("AI terminals are read only") << 0 << "SlotDesc" << QVariant("1") << false << QVariant();
    QTest::newRow("AI factor from text") << 0 << "EngFactor" << QVariant("12.5") << true << QVariant(12.5);
    // The setter reports success although the text is no decimal integer, and the field becomes 0.
    // The "12.5" of the next row ends the same way.
    QTest::newRow("AI int from hex text") << 0 << "IedRegNum" << QVariant("0x10") << true << QVariant(0);
    QTest::newRow("AI int from real text") << 0 << "IedRegNum" << QVariant("12.5") << true << QVariant(0);
    QTest::newRow("AI scan type") << 0 << "ScanType" << QVariant(1) << true << QVariant(1);
    // The key is matched letter by letter in this spelling. The next row shows that the other
    // spelling is unknown to the record, so a change on one side alone would lose the field.
    QTest::newRow("DO device number") << 3 << "IedDevieNo" << QVariant("7") << true << QVariant(7);
    QTest::newRow("DO misspelt only") << 3 << "IedDeviceNo" << QVariant("7") << false << QVariant();
    QTest::newRow("AO offset") << 2 << "Offset" << QVariant(9) << true << QVariant(9);
    QTest::newRow("AI model second name key") << 5 << "PoinrName" << QVariant("pn") << true << QVariant("pn");
    QTest::newRow("AI model has no sequence") << 5 << "SeqNum" << QVariant(1) << false << QVariant();
    // The mask is kept as text, so "0x0004" comes back as written, unlike the register number
    // above, where hexadecimal text became 0.
    QTest::newRow("DI mask") << 1 << "IedMask" << QVariant("0x0004") << true << QVariant("0x0004");
    QTest::newRow("DI class") << 1 << "Class" << QVariant(2) << true << QVariant(2);
    QTest::newRow("DI scan type") << 1 << "ScanType" << QVariant("3") << true << QVariant(3);
    QTest::newRow("DI has no factor") << 1 << "EngFactor" << QVariant(2.0) << false << QVariant();
    QTest::newRow("ACC frozen class") << 4 << "FrozenClass" << QVariant(3) << true << QVariant(3);
    QTest::newRow("ACC factor") << 4 << "EngFactor" << QVariant("0.5") << true << QVariant(0.5);
    QTest::newRow("ACC unit") << 4 << "ValueType" << QVariant(8) << true << QVariant(8);
    QTest::newRow("ACC has no attribute") << 4 << "Attribute" << QVariant(1) << false << QVariant();
    QTest::newRow("DI model register") << 6 << "IedRegNum" << QVariant(40001) << true << QVariant(40001);
    QTest::newRow("DI model has no sequence") << 6 << "SeqNum" << QVariant(1) << false << QVariant();
    QTest::newRow("DO model invert") << 8 << "IedInvert" << QVariant(1) << true << QVariant(1);
    QTest::newRow("DO model device number") << 8 << "IedDevieNo" << QVariant("3") << true << QVariant(3);
    // Kept as text like the DI mask: "0x10" comes back unchanged.
    QTest::newRow("DO model start address") << 8 << "IedStartAddr" << QVariant("0x10") << true << QVariant("0x10");
    QTest::newRow("ACC model two registers") << 9 << "IedType" << QVariant(1) << true << QVariant(1);
    QTest::newRow("ACC model has no name") << 9 << "Name" << QVariant("n") << false << QVariant();
    QTest::newRow("setup value") << 10 << "IedRegValue" << QVariant(300) << true << QVariant(300);
    QTest::newRow("setup name") << 11 << "RegName" << QVariant("R1") << true << QVariant("R1");
    QTest::newRow("setup unknown") << 11 << "Class" << QVariant(1) << false << QVariant();
}

void TestDefinitions::pointFields()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(bool, written);
    QFETCH(QVariant, read);
    std::unique_ptr<CsPoint> point;
    switch (type) {
    case 0: point = std::make_unique<CsPointAiRecord>(); break;
    case 1: point = std::make_unique<CsPointDiRecord>(); break;
    case 2: point = std::make_unique<CsPointAoRecord>(); break;
    case 3: point = std::make_unique<CsPointDoRecord>(); break;
    case 4: point = std::make_unique<CsPointAccRecord>(); break;
    case 5: point = std::make_unique<CsPointAiModelRecord>(); break;
    case 6: point = std::make_unique<CsPointDiModelRecord>(); break;
    case 8: point = std::make_unique<CsPointDoModelRecord>(); break;
    case 9: point = std::make_unique<CsPointAccModelRecord>(); break;
    case 10: point = std::make_unique<CsIedSetupRecord>(); break;
    default: point = std::make_unique<CsIedSetupModelRecord>(); break;
    }
    const QByteArray k = key.toLatin1();
    QCOMPARE(setPointValue(point.get(), k.constData(), value), written);
    // For the terminals only the refused write is checked; what the getter gives is not compared.
    if (key == QLatin1String("SlotDesc"))
        return;
    const QVariant got = getPointValue(point.get(), k.constData());
    // Validity is compared first, because an invalid value also has an empty text and would pass
    // for an empty field. The texts are compared after that, so a 7 written as "7" counts as
    // equal.
    QCOMPARE(got.isValid(), read.isValid());
    if (read.isValid())
        QCOMPARE(got.toString(), read.toString());
    // Neither function may follow a null point: the getter gives an invalid value and the setter
    // false.
    QVERIFY(!getPointValue(nullptr, k.constData()).isValid());
    QVERIFY(!setPointValue(nullptr, k.constData(), value));
}

void TestDefinitions::protocolValues()
{
    TestInstallation installation(false);
    // A protocol line holds name, default, tip and editor, and then an optional mark. "00" as the
    // mark hides the row, while "x" does not.
    QVERIFY(installation.writeFile(QStringLiteral("init/p.conf"),
                                   "[csP]\n"
                                   "define: Name @ none @ the name @ text\n"
                                   "define: Parity @ 1 @ parity @ comboIntStr!1:Even$2:Odd$3$:x$a:b:c\n"
                                   "define: Speed @ 2 @ speed @ comboInt!1:9600$2:19200\n"
                                   "define: Hidden @ h @ hidden @ text @ 00\n"
                                   "define: Shown @ s @ shown @ text @ x\n"));
    GProtocolTable table(nullptr, "table1_4");
    table.loadDefine(QStringLiteral("init/p.conf"), QStringLiteral("csP"), QString());
    QCOMPARE(table.rowCount(), 5);
    // The cell shows the label of the code, "Even" for 1. cellValue() gives the code, and that is
    // what joinedValues() saves.
    QCOMPARE(table.item(1, 1)->text(), QStringLiteral("Even"));
    QCOMPARE(table.cellValue(1, 1), QStringLiteral("1"));
    // An option is split at its first colon, so "a:b:c" is code "a" with the label "b:c". Left are
    // 1, 2 and "a".
    QCOMPARE(table.rowDefs().at(1)->options.size(), 3);   // "3" and ":x" skipped
    QCOMPARE(table.rowDefs().at(1)->options.at(2).second, QStringLiteral("b:c"));
    QVERIFY(table.isRowHidden(3));
    QVERIFY(!table.isRowHidden(4));
    // Values go to the rows in order. Four values for five rows leave the last one at its default
    // "s", and the empty second one clears the parity cell.
    table.fillRows(QStringLiteral("a@@2@5"));
    QCOMPARE(table.cellValue(0, 1), QStringLiteral("a"));
    QCOMPARE(table.item(1, 1)->text(), QString());
    // The comboInt row shows the bare code where the comboIntStr row above shows a label.
    QCOMPARE(table.item(2, 1)->text(), QStringLiteral("2"));
    QCOMPARE(table.joinedValues(), QStringLiteral("a@@2@5@s"));
    table.fillRows(QStringLiteral("b@5"));
    // Code 5 is in no option of the row. It is shown and kept as it is, so an unknown stored value
    // survives a save.
    QCOMPARE(table.item(1, 1)->text(), QStringLiteral("5"));
    QCOMPARE(table.cellValue(1, 1), QStringLiteral("5"));
    table.fillRows(QString());
    // An empty value string changes nothing; "b" from the fill before is still there.
    QCOMPARE(table.cellValue(0, 1), QStringLiteral("b"));
    // Loaded again, the table holds the section's rows once.
    table.loadDefine(QStringLiteral("init/p.conf"), QStringLiteral("csP"), QStringLiteral("c@2@1@h@t"));
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.joinedValues(), QStringLiteral("c@2@1@h@t"));
}

void TestDefinitions::protocolGroups()
{
    TestInstallation installation(false);
    // "#" in a name stands for the number of the group. The textx row holds the count, and the
    // rows with "#" after it are the members repeated for each number.
    QVERIFY(installation.writeFile(QStringLiteral("init/g.conf"),
                                   "[csG]\n"
                                   "define: Before @ 0 @ d @ text!!^[0-9]$!\n"
                                   "define: Ports @ 1 @ count @ textx!#!1!%d!^[0-9]$!One digit\n"
                                   "define: Port # speed @ 1 @ d @ text!!^[0-9]+$!\n"
                                   "define: Port # parity @ 1 @ d @ text!!^[0-9]+$!\n"
                                   "define: After @ 9 @ d @ text!!^[0-9]$!\n"));
    GProtocolTable table(nullptr, "table1_4");
    // Nine values: 7 for the first row, the count 3, three groups of two members, and 8. The count
    // has to be read before the members, since it decides how many of the following values belong
    // to them.
    table.loadDefine(QStringLiteral("init/g.conf"), QStringLiteral("csG"), QStringLiteral("7@3@a@b@c@d@e@f@8"));
    QCOMPARE(table.rowCount(), 9);
    QStringList names;
    for (int r = 0; r < table.rowCount(); ++r)
        names << table.item(r, 0)->text();
    QCOMPARE(names, (QStringList{"Before", "Ports", "Port 1 speed", "Port 1 parity", "Port 2 speed",
                                 "Port 2 parity", "Port 3 speed", "Port 3 parity", "After"}));
    QCOMPARE(table.joinedValues(), QStringLiteral("7@3@a@b@c@d@e@f@8"));
    // The count falls from 3 to 1: the last four member rows go.
    table.item(1, 1)->setText(QStringLiteral("1"));
    // The cell must already hold the new count when this is called; the first argument is the old
    // one. From 3 to 1 with two members each, (3 - 1) * 2 = 4 rows go, and 8 stays last.
    table.OnDealTextx(QStringLiteral("3"), 1, 1);
    QCOMPARE(table.joinedValues(), QStringLiteral("7@1@a@b@8"));
    // And rises to 2: two rows with "1" follow.
    table.item(1, 1)->setText(QStringLiteral("2"));
    table.OnDealTextx(QStringLiteral("1"), 1, 1);
    // The new pair stands after the existing group and before "After", so the values of port 1
    // keep their places.
    QCOMPARE(table.joinedValues(), QStringLiteral("7@2@a@b@1@1@8"));
}

// Editing the value column: Return takes a text that its row accepts (a
// number also within the range its message states), a count row grows or
// shrinks its group while a member row leaves the group as it is, a focus
// loss takes a free text and reports a refused one once, Up and Down open the
// neighbour row; rows hidden by the definition or by the owner stay hidden.
void TestDefinitions::protocolEditing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("values");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("current");
    // edited and signalled are separate because they can differ both ways, as the rows for free
    // text with Return and for a refused number show.
    QTest::addColumn<bool>("edited");      // a value changed, or a text waits in the editor
    QTest::addColumn<bool>("signalled");   // valueChanged was emitted

    // Level 1, the port count 2, two pairs of speed and parity, the note and the hidden row: eight
    // values.
    const QString loaded = QStringLiteral("1@2@10@11@20@21@x@h");
    QTest::newRow("member row number") << "return" << 2 << "15" << "1@2@15@11@20@21@x@h" << 0 << 2 << true << true;
    // One more group adds two rows, filled with "1", between the last pair and the note.
    QTest::newRow("count grows its group") << "return" << 1 << "3" << "1@3@10@11@20@21@1@1@x@h" << 0 << 1 << true
                                           << true;
    QTest::newRow("count shrinks its group") << "return" << 1 << "1" << "1@1@10@11@x@h" << 0 << 1 << true << true;
    // 7 passes the pattern of one digit but is beyond the 5 its message states, so the message
    // appears and the value stays.
    QTest::newRow("number beyond its range") << "return" << 0 << "7" << loaded << 1 << 0 << false << false;
    QTest::newRow("number within its range") << "return" << 0 << "5" << "5@2@10@11@20@21@x@h" << 0 << 0 << true
                                             << true;
    // Return does not take over a free text: the joined values stay as loaded while the typed text
    // waits in the editor. That alone makes the table count as edited.
    QTest::newRow("free text, Return") << "return" << 6 << "y" << loaded << 0 << 6 << true << false;
    QTest::newRow("free text, focus lost") << "focus" << 6 << "y" << "1@2@10@11@20@21@y@h" << 0 << 6 << true << true;
    // The value stays 1 and the table does not count as edited, yet valueChanged is emitted when
    // the editor loses the focus.
    QTest::newRow("refused number, focus lost") << "focus" << 0 << "9" << loaded << 1 << 0 << false << true;
    QTest::newRow("down") << "down" << 2 << "" << loaded << 0 << 3 << false << false;
    // There is no row above the first, so the current row stays 0.
    QTest::newRow("up on the first shown row") << "up" << 0 << "" << loaded << 0 << 0 << false << false;
}

void TestDefinitions::protocolEditing()
{
    QFETCH(QString, action);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, values);
    QFETCH(int, messages);
    QFETCH(int, current);
    QFETCH(bool, edited);
    QFETCH(bool, signalled);
    TestInstallation installation(false);
    // The pattern of Level allows 0 to 9 and only its message narrows that to 5, which keeps the
    // two checks apart in the data rows.
    QVERIFY(installation.writeFile(QStringLiteral("init/e.conf"),
                                   "[csE]\n"
                                   "define: Level @ 0 @ d @ text!%d!^[0-9]$!A number from 0 to 5\n"
                                   "define: Ports @ 1 @ count @ textx!#!1!%d!^[0-9]$!One digit\n"
                                   "define: Port # speed @ 1 @ d @ text!%d!^[0-9]+$!\n"
                                   "define: Port # parity @ 1 @ d @ text!%d!^[0-9]+$!\n"
                                   "define: Note @ n @ d @ text\n"
                                   "define: Hidden @ h @ d @ text @ 0\n"));
    GConfigMessage::setRecording(true);
    GProtocolTable table(nullptr, "table1_4");
    table.resize(600, 400);
    table.show();
    // Focus changes and typed keys need a window that is really on screen, so the test waits for
    // it before anything is loaded or clicked.
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.loadDefine(QStringLiteral("init/e.conf"), QStringLiteral("csE"), QStringLiteral("1@2@10@11@20@21@x@h"));
    QCOMPARE(table.rowCount(), 8);
    // Filling the table with stored values must not count as an edit.
    QVERIFY(!table.isEdited());
    table.keepRowHidden(3);   // "Port 1 parity", hidden by its owner
    // Created after loading, so that only signals of the edit are counted.
    QSignalSpy changed(&table, &GProtocolTable::valueChanged);
    table.setCurrentCell(row, 1);
    table.OnClick(row, 1);
    if (action == QLatin1String("return") || action == QLatin1String("focus")) {
        // The editor has to be open before keys are sent, or the typing would prove nothing about
        // this row.
        QVERIFY(!table.lineEditor()->isHidden());
        // With the old text selected, the first key replaces it: "15" is typed over "10" and not
        // added to it.
        table.lineEditor()->selectAll();
        QTest::keyClicks(table.lineEditor(), typed);
        // Return goes to the editor. In the other case the table takes the focus, so the editor
        // loses it.
        if (action == QLatin1String("return"))
            QTest::keyClick(table.lineEditor(), Qt::Key_Return);
        else
            table.setFocus();
    } else {
        // No text is typed here; the key goes to the table itself.
        QTest::keyClick(&table, action == QLatin1String("down") ? Qt::Key_Down : Qt::Key_Up);
    }
    QCOMPARE(table.joinedValues(), values);
    QCOMPARE(GConfigMessage::takeRecorded().size(), messages);
    QCOMPARE(table.currentRow(), current);
    QCOMPARE(table.isEdited(), edited);
    QCOMPARE(!changed.isEmpty(), signalled);
    // After any refill: the definition's hidden row and the owner's.
    QVERIFY(table.isRowHidden(table.rowCount() - 1));
    // With a count of at least 1 the rows of port 1 never move, so index 3 is still the row its
    // owner hid, even after the group has grown or shrunk.
    QCOMPARE(table.item(3, 0)->text(), QStringLiteral("Port 1 parity"));
    QVERIFY(table.isRowHidden(3));
    GConfigMessage::setRecording(false);
}

// The range a refusal text states, in English and Persian.
void TestDefinitions::statedRanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stated");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");

    QTest::newRow("from to") << "A number from 0 to 65519" << true << 0.0 << 65519.0;
    // A text with only an upper bound is read as starting from 0.
    QTest::newRow("up to") << "A number up to 255" << true << 0.0 << 255.0;
    QTest::newRow("a year") << "A year from 2000 to 2099" << true << 2000.0 << 2099.0;
    QTest::newRow("Persian") << QString::fromUtf8("عددی از 1 تا 247") << true << 1.0 << 247.0;
    // Persian digits are read like Western ones, since the Persian messages may use either.
    QTest::newRow("Persian digits") << QString::fromUtf8("عددی از ۲۰ تا ۹۹۹") << true << 20.0 << 999.0;
    QTest::newRow("negative") << "A number from -10 to 10" << true << -10.0 << 10.0;
    // The number in this text is a word, so no range is found and low and high are not compared.
    QTest::newRow("none") << "A number with at most one decimal" << false << 0.0 << 0.0;
}

void TestDefinitions::statedRanges()
{
    QFETCH(QString, text);
    QFETCH(bool, stated);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    double low = 0;
    double high = 0;
    QCOMPARE(GValueRule::statedRange(text, &low, &high), stated);
    if (stated) {
        QCOMPARE(low, lowest);
        QCOMPARE(high, highest);
    }
    // Only a number field is held to the range.
    GValueRule rule;
    rule.pattern = QStringLiteral("-?[0-9]+");
    rule.errorText = text;
    rule.number = true;
    // One past the top is refused when a range was found: for "up to 255" it is 256. Without a
    // range the pattern alone decides, and 1 passes.
    QCOMPARE(rule.accepts(QString::number(highest + 1)), !stated);
    rule.number = false;
    // The same text passes once the row is no number field, although its message still states the
    // range.
    QVERIFY(rule.accepts(QString::number(highest + 1)));
}

namespace {

// The endings of the shipped file names. The language manager takes other names, "English" and
// "Persian", so these two must not be passed to it.
const QStringList kLanguages = {QStringLiteral("en"), QStringLiteral("fa")};

// The definition files as the installation ships them.
QString tableFile(const QString &language)
{
    // Leads into the source tree, so no test installation is needed to read these files.
    return TestInstallation::sourceDir() + QStringLiteral("/data/init/csTable_%1.conf").arg(language);
}

// The protocol tables and the meters' rows are read from this file; the point columns and property
// panels come from tableFile().
QString configurationFile(const QString &language)
{
    return TestInstallation::sourceDir() + QStringLiteral("/data/init/csConfiguration_%1.conf").arg(language);
}

// Gives the names in the order of the file. A file that cannot be opened gives an empty list.
QStringList sectionNames(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    // Multiline matching lets "^" stand at the start of every line, with blanks allowed before the
    // bracket, as the section reader allows them too.
    static const QRegularExpression header(QStringLiteral("^\\s*\\[(\\w+)\\]"), QRegularExpression::MultilineOption);
    QStringList names;
    for (auto it = header.globalMatch(QString::fromUtf8(in.readAll())); it.hasNext();) {
        const QString name = it.next().captured(1);
        // A section may be opened more than once in a file, and its name is still listed once.
        if (!names.contains(name))
            names << name;
    }
    return names;
}

// Decides which reader fieldsOf() uses. "csIedAiModel" matches and is read as table columns;
// "csCpuDeviceProperty_DNP" does not and is read as a property panel. A new family of point
// sections has to be added to the pattern, or its lines would go to the wrong reader.
bool isPointSection(const QString &section)
{
    static const QRegularExpression points(QStringLiteral(
        "^(cs(Ai|Di|Ao|Do|Acc)_(DNP|IEC)|real(Ai|Di|Ao|Do|Acc)_DNP|csIed(Ai|Di|Do|Acc|Setup)(Model)?"
        "|csCard(Ai|Di|Ao|Do|Acc)|csChannel)$"));
    return points.match(section).hasMatch();
}

// The unit a label states at its end: "(s)", "(min)", "(x 50 ms)" and their
// Persian forms; empty for none.
QString unitOf(const QString &label)
{
    static const QRegularExpression unit(QString::fromUtf8(
        "\\(((?:x|×)?\\s*[0-9]*\\s*(?:ms|s|min|میلی‌ثانیه|ثانیه|دقیقه))\\)\\s*$"));
    // Only a bracket at the very end counts: "Pulse (x 50 ms)" gives "x 50 ms", with runs of
    // blanks evened out. The text depends on the language, so labels of two languages can be
    // compared only by whether they have a unit.
    return unit.match(label).captured(1).simplified();
}

// One field of a section as the program's own readers give it: a column of a
// point table or a descriptor of the property panel.
struct Field
{
    QString key;
    QString label;
    int kind = -1;   // the editor kinds of both readers: 0 text, 1 checkbox, 2 combo, 5 spinbox, 7 checklist ...
    QStringList options;
    // Both bounds matter for a spin box only; describe() leaves them out for the other kinds.
    int minValue = 0;
    int maxValue = 0;
};

// Brings both sorts of section to one form, so that the checks below need not know which reader a
// section belongs to. The order of the lines is kept, which is why a column number can be used as
// an index into the result.
QList<Field> fieldsOf(const QString &file, const QString &section)
{
    QList<Field> fields;
    if (isPointSection(section)) {
        for (const GColumnDef &def : readColumnDefs(file, section))
            fields.append({def.key, def.label, def.kind, def.options, def.minValue, def.maxValue});
        return fields;
    }
    // As the property object hands the lines to its descriptors.
    QList<QStringList> lines;
    // This reader hands over lines already split, while GProItem takes a whole line. The parts are
    // therefore joined with the separator again.
    readConfSection(file, section, lines);
    for (const QStringList &line : std::as_const(lines)) {
        GProItem item(nullptr, line.join(QLatin1Char('@')));
        fields.append({item.key(), item.label, item.editorKind(), item.options, item.minValue, item.maxValue});
    }
    return fields;
}

// What one field must keep wherever it is listed: its editor, its options in
// their order, the range of a spin box and the unit of its label.
QString describe(const Field &field)
{
    // A spin box gives, for example, "kind 5 range 0..255 unit 's'". Two fields agree when these
    // texts are equal, and a failure can print both. Of the label only the unit is included, so
    // the wording may differ between sections.
    QString text = QStringLiteral("kind %1").arg(field.kind);
    // Options are joined in their order, so a swapped pair counts as a difference even when the
    // same texts are present.
    if (field.kind == GColumnDef::Combo || field.kind == GColumnDef::CheckList)
        text += QStringLiteral(" options ") + field.options.join(QLatin1Char('|'));
    if (field.kind == GColumnDef::SpinBox)
        text += QStringLiteral(" range %1..%2").arg(field.minValue).arg(field.maxValue);
    return text + QStringLiteral(" unit '") + unitOf(field.label) + QLatin1Char('\'');
}

// The codes of a protocol row's list, or the range its error text states
// ("A number from 0 to 255").
QList<int> codesOf(const GProtocolRowDef &row)
{
    QList<int> codes;
    // Kind 1 is a row with a list, whose codes need not be consecutive.
    if (row.kind == 1) {
        for (const auto &option : row.options)
            codes << option.first.toInt();
        return codes;
    }
    // Needs two numbers, the second at the end of the text. A text such as "up to 255" therefore
    // gives no codes here, unlike in GValueRule::statedRange().
    static const QRegularExpression range(QStringLiteral("(-?[0-9]+)\\D+(-?[0-9]+)\\s*$"));
    const QRegularExpressionMatch match = range.match(row.errorText);
    // The limit of 70000 is above the 65536 codes of 0 to 65535, so a full 16-bit range is listed
    // to its end. A wider one is cut off, and its last code would not be its upper bound.
    if (match.hasMatch())
        for (int v = match.captured(1).toInt(); v <= match.captured(2).toInt() && codes.size() < 70000; ++v)
            codes << v;
    return codes;
}

} // namespace

// Both languages hold every section with the same keys, editors and number
// of options; the protocol sections the same defaults.
void TestDefinitions::shippedSections_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("protocol");
    for (const QString &kind : {QStringLiteral("Table"), QStringLiteral("Configuration")}) {
        // The English file supplies the list of sections; each data row then carries the path of
        // the Persian file.
        const QString english = TestInstallation::sourceDir() + QStringLiteral("/data/init/cs%1_en.conf").arg(kind);
        const QStringList sections = sectionNames(english);
        for (const QString &section : sections) {
            // The flag selects the reader: configuration sections go through GProtocolTable and
            // the others through fieldsOf().
            const bool protocol = kind == QLatin1String("Configuration");
            static const QRegularExpression byPosition(QStringLiteral("_(Map|Ai|Di|Do|Acc)$"));
            if (protocol && byPosition.match(section).hasMatch())
                continue;   // register maps and point lists of new models, read by position elsewhere
            QTest::newRow(qPrintable(section)) << QString(english).replace(QLatin1String("_en."), QLatin1String("_fa."))
                                               << section << protocol;
        }
    }
}

void TestDefinitions::shippedSections()
{
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(bool, protocol);
    // Turns the path back, so each row compares the Persian section with the English one of the
    // same name.
    const QString english = QString(file).replace(QLatin1String("_fa."), QLatin1String("_en."));
    if (protocol) {
        GProtocolTable table(nullptr, "t");
        // Loaded without values, both tables show the defaults of their definitions.
        table.loadDefine(file, section, QString());
        GProtocolTable reference(nullptr, "r");
        reference.loadDefine(english, section, QString());
        QCOMPARE(table.rowCount(), reference.rowCount());
        for (int r = 0; r < table.rowCount(); ++r) {
            // Codes are compared and not the shown texts, because the labels of a list are
            // translated.
            QCOMPARE(table.cellValue(r, 1), reference.cellValue(r, 1));
            QCOMPARE(table.rowDefs().at(r)->kind, reference.rowDefs().at(r)->kind);
            // For a list this compares the codes in their order, for a number row the range its
            // message states. Both languages must therefore accept the same values.
            QCOMPARE(codesOf(*table.rowDefs().at(r)), codesOf(*reference.rowDefs().at(r)));
        }
        return;
    }
    const QList<Field> fields = fieldsOf(file, section);
    const QList<Field> reference = fieldsOf(english, section);
    // Checked before the loop, which uses one index for both lists.
    QCOMPARE(fields.size(), reference.size());
    for (int c = 0; c < fields.size(); ++c) {
        QCOMPARE(fields.at(c).key, reference.at(c).key);
        QCOMPARE(fields.at(c).kind, reference.at(c).kind);
        // Option texts are translated, so only their number can be compared here. Their order is
        // held by optionMarkers(), fixedOptions() and iedCodes() where the program depends on it.
        QCOMPARE(fields.at(c).options.size(), reference.at(c).options.size());
        QCOMPARE(fields.at(c).minValue, reference.at(c).minValue);
        QCOMPARE(fields.at(c).maxValue, reference.at(c).maxValue);
        // The unit itself is written differently in each language; what must agree is whether
        // there is one.
        QCOMPARE(unitOf(fields.at(c).label).isEmpty(), unitOf(reference.at(c).label).isEmpty());
    }
}

// Every column the program reads by position holds the key it reads there.
void TestDefinitions::columnRoles_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("key");
    const auto add = [](const QString &section, const GColumnRole &role) {
        // A role without a key names a position only, so there is nothing to compare and no row is
        // made.
        if (role.key)
            QTest::addRow("%s %d", qPrintable(section), role.column) << section << role.column << QString::fromLatin1(role.key);
    };
    for (const char *protocol : {"DNP", "IEC"}) {
        for (const char *kind : {"Ai", "Di", "Ao", "Do", "Acc"}) {
            // Both protocols have a section for each of the five kinds, such as "csAi_DNP" and
            // "csAi_IEC", and the same role must fit all ten.
            const QString section = QStringLiteral("cs%1_%2").arg(QLatin1String(kind), QLatin1String(protocol));
            add(section, GCpuColumns::Reference);
            add(section, GCpuColumns::SourceName);
        }
        add(QStringLiteral("csDo_%1").arg(QLatin1String(protocol)), GCpuColumns::DoAttribute);
        add(QStringLiteral("csAi_%1").arg(QLatin1String(protocol)), GCpuColumns::AiType);
        add(QStringLiteral("csAcc_%1").arg(QLatin1String(protocol)), GCpuColumns::AccType);
    }
    using namespace GRealColumns;
    for (const char *kind : {"Ai", "Di", "Ao", "Do", "Acc"}) {
        const QString section = QStringLiteral("real%1_DNP").arg(QLatin1String(kind));
        for (const GColumnRole &role : {Index, Reference, SourceName})
            add(section, role);
    }
    for (const GColumnRole &role : {AiClass, AiType, AiDeadband, AiGain, AiOffset, AiSlot})
        add(QStringLiteral("realAi_DNP"), role);
    for (const GColumnRole &role : {DiClass, DiType, DiSlot})
        add(QStringLiteral("realDi_DNP"), role);
    for (const GColumnRole &role : {DoAttribute, DoTime, DoType, DoSlot})
        add(QStringLiteral("realDo_DNP"), role);
    for (const GColumnRole &role : {AccClass, AccFrozenClass, AccType, AccDeadband, AccGain, AccOffset, AccSlot})
        add(QStringLiteral("realAcc_DNP"), role);
    for (const GColumnRole &role : {AoDevice1, AoDevice2, AoOffset, AoSlot})
        add(QStringLiteral("realAo_DNP"), role);
    // The empty text stands for the tables of a device and "Model" for those of a model: "csIedAi"
    // and "csIedAiModel" have to keep the same positions.
    for (const QString &model : {QString(), QStringLiteral("Model")}) {
        using namespace GIedColumns;
        for (const char *kind : {"Ai", "Di", "Do", "Acc"}) {
            add(QStringLiteral("csIed%1%2").arg(QLatin1String(kind), model), Name);
            add(QStringLiteral("csIed%1%2").arg(QLatin1String(kind), model), Register);
        }
        // AiOffset exists in both namespaces in use at this point, so it is written with its own;
        // the same goes for AccOffset below.
        for (const GColumnRole &role : {AiScanType, AiUnit, AiScale, GIedColumns::AiOffset})
            add(QStringLiteral("csIedAi") + model, role);
        for (const GColumnRole &role : {DiMask, DiScanType})
            add(QStringLiteral("csIedDi") + model, role);
        for (const GColumnRole &role : {DoInvert, DoOnData, DoOffData})
            add(QStringLiteral("csIedDo") + model, role);
        for (const GColumnRole &role : {AccScanType, AccUnit, AccScale, GIedColumns::AccOffset})
            add(QStringLiteral("csIedAcc") + model, role);
        for (const GColumnRole &role : {SetupName, SetupRegister, SetupValue, SetupFunction})
            add(QStringLiteral("csIedSetup") + model, role);
    }
    // Entries of the property panel that the device profile prints.
    add(QStringLiteral("csCpuDeviceProperty_DNP"), GCpuSettingRows::PropertyAppRetries);
    add(QStringLiteral("csCpuDeviceProperty_DNP"), GCpuSettingRows::PropertyMaxFrameSize);
}

void TestDefinitions::columnRoles()
{
    QFETCH(QString, section);
    QFETCH(int, column);
    QFETCH(QString, key);
    for (const QString &language : kLanguages) {
        const QList<Field> fields = fieldsOf(tableFile(language), section);
        // The length is checked first, so that a section with too few columns fails with the
        // language named and at() is not called out of range.
        QVERIFY2(column < fields.size(), qPrintable(language));
        QCOMPARE(fields.at(column).key, key);
    }
}

// The option texts the program tests by word stand where it looks for them.
void TestDefinitions::optionMarkers_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("word");
    // The roles state the first option of the other kind of source. From that index on, the choice
    // decides which pool a row's reference is looked up in, as crossKindSource() in the card
    // table's test shows.
    QTest::addColumn<int>("from");   // the options from this one on hold the word, those before not
    QTest::addColumn<int>("to");     // ... up to this one (-1: the last)
    for (const char *protocol : {"DNP", "IEC"}) {
        QTest::addRow("AI types %s", protocol) << QStringLiteral("csAi_%1").arg(QLatin1String(protocol))
                                               << GCpuColumns::AiType.column << "acc" << GCpuColumns::AiAccFrom << -1;
        QTest::addRow("ACC types %s", protocol) << QStringLiteral("csAcc_%1").arg(QLatin1String(protocol))
                                                << GCpuColumns::AccType.column << "analog" << GCpuColumns::AccAnalogFrom << -1;
    }
    QTest::newRow("monitor AI types") << "realAi_DNP" << GRealColumns::AiType.column << "acc" << GCpuColumns::AiAccFrom << -1;
    QTest::newRow("monitor ACC types") << "realAcc_DNP" << GRealColumns::AccType.column << "analog"
                                       << GCpuColumns::AccAnalogFrom << -1;
}

void TestDefinitions::optionMarkers()
{
    QFETCH(QString, section);
    QFETCH(int, column);
    QFETCH(QString, word);
    QFETCH(int, from);
    QFETCH(int, to);
    for (const QString &language : kLanguages) {
        // value() gives an empty field when the column is missing, and the size check on the next
        // line then fails instead of the access.
        const QStringList options = fieldsOf(tableFile(language), section).value(column).options;
        QVERIFY2(options.size() > from, qPrintable(language));
        // -1 stands for the last option: with eight options it becomes 7.
        const int last = to < 0 ? int(options.size()) - 1 : to;
        for (int i = 0; i < options.size(); ++i) {
            // The source-kind words are looked for in lower case.
            const bool marked = options.at(i).toLower().contains(word);
            // Checked both ways: an option before the limit that holds the word fails just like a
            // later one without it. The same word is used for both languages, so a translation has
            // to keep "acc" and "analog" in these options.
            QVERIFY2(marked == (i >= from && i <= last), qPrintable(language + QLatin1Char(' ') + options.at(i)));
        }
    }
}

// The fixed option lists of the rules: single and paired outputs and the
// pulses, read by the place of their options (the English file names them,
// the Persian one in its own words), and the setup function that stands for
// none.
void TestDefinitions::fixedOptions()
{
    // Both lists are written out in the order the files must have. The constants are checked
    // against them first, and the files after that.
    const QStringList attributes = {QString::fromLatin1(GCpuColumns::SingleOutput),
                                    QString::fromLatin1(GCpuColumns::PairedOutput)};
    const QStringList pulses = {QStringLiteral("Fixed Pulse"), QStringLiteral("Variable Pulse"), QStringLiteral("Latch")};
    QCOMPARE(attributes.indexOf(QLatin1String(GCpuColumns::SingleOutput)), GCpuColumns::SingleOption);
    QCOMPARE(attributes.indexOf(QLatin1String(GCpuColumns::PairedOutput)), GCpuColumns::PairedOption);
    // The second entry is index 1, so the constant has to be 1 and the files have to keep this
    // option in second place.
    QCOMPARE(pulses.indexOf(QLatin1String("Variable Pulse")), GRealColumns::VariablePulseOption);
    for (const QString &language : kLanguages) {
        const QString file = tableFile(language);
        const bool english = language == QLatin1String("en");
        for (const QString &section : {QStringLiteral("csDo_DNP"), QStringLiteral("csDo_IEC"), QStringLiteral("realDo_DNP")}) {
            // One column number serves all three sections, so the attribute has to stand at the
            // same place in the card's tables and in the monitor's.
            const QStringList options = fieldsOf(file, section).value(GCpuColumns::DoAttribute.column).options;
            QCOMPARE(options.size(), attributes.size());
            // English options must match word for word. Persian ones may not hold the English
            // words, which shows that code comparing texts would fail there and the place has to
            // be used.
            if (english)
                QCOMPARE(options, attributes);
            else
                QVERIFY2(options.filter(QRegularExpression(QStringLiteral("Single|Pair"))).isEmpty(), qPrintable(section));
        }
        const QStringList types = fieldsOf(file, QStringLiteral("realDo_DNP")).value(GRealColumns::DoType.column).options;
        // The number of options is checked in both languages, since the place of an option means
        // nothing if one was added or dropped.
        QCOMPARE(types.size(), pulses.size());
        if (english)
            QCOMPARE(types, pulses);
        else
            QVERIFY(types.filter(QRegularExpression(QStringLiteral("Pulse|Variable|Latch"))).isEmpty());
        for (const char *section : {"csIedSetup", "csIedSetupModel"})
            QCOMPARE(fieldsOf(file, QLatin1String(section)).value(GIedColumns::SetupFunction.column).options.value(0),
                     QStringLiteral("-"));
        // The scan type is looked for by key, so its column may move; what matters is that each of
        // these tables has one.
        for (const char *section : {"csIedAi", "csIedDi", "csIedAcc", "csIedAiModel", "csIedDiModel", "csIedAccModel"}) {
            bool scan = false;
            for (const Field &field : fieldsOf(file, QLatin1String(section)))
                scan |= field.key == QLatin1String(GIedColumns::ScanTypeKey);
            QVERIFY2(scan, section);
        }
        // Searches the options for the plain text "32 bit", so the Persian file has to keep these
        // words too.
        for (const char *section : {"csIedAi", "csIedDi", "csIedAcc", "csIedAiModel", "csIedDiModel", "csIedAccModel"})
            QVERIFY2(!fieldsOf(file, QLatin1String(section)).value(GIedColumns::RegisterType.column).options
                          .filter(QStringLiteral("32 bit")).isEmpty(), section);
        // The width column is likewise found by key in the accumulator tables of devices and
        // models.
        for (const char *section : {"csIedAcc", "csIedAccModel"}) {
            bool width = false;
            for (const Field &field : fieldsOf(file, QLatin1String(section)))
                width |= field.key == QLatin1String(GIedColumns::AccWidthKey);
            QVERIFY2(width, section);
        }
        // The pulse of an output counts in the ticks the documents multiply.
        for (const char *section : {"csDo_DNP", "csDo_IEC", "realDo_DNP", "csIedDo", "csIedDoModel"})
            for (const Field &field : fieldsOf(file, QLatin1String(section)))
                if (field.key == QLatin1String("TimeTick"))
                    QVERIFY2(unitOf(field.label).contains(QString::number(GRealColumns::DoTickMs)),
                             qPrintable(QLatin1String(section) + QLatin1Char(' ') + field.label));
    }
}

// The IED register tables offer the codes the image builder reads: scan
// types 0 and 1 are read with MODBUS function 3, 2 and 3 with function 4;
// 0 and 2 in the fast scan, 1 and 3 in the slow one; AI register types 3 and
// 4 are the 32-bit ones; an output's operation is the MODBUS function it
// writes with.
void TestDefinitions::iedCodes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("model");
    for (const QString &language : kLanguages) {
        QTest::addRow("%s device", qPrintable(language)) << language << QString();
        QTest::addRow("%s model", qPrintable(language)) << language << QStringLiteral("Model");
    }
}

void TestDefinitions::iedCodes()
{
    QFETCH(QString, language);
    QFETCH(QString, model);
    const QString file = tableFile(language);
    for (const char *kind : {"Ai", "Di", "Acc"}) {
        // Stays empty when no column has the key, and the size check below then fails.
        QStringList scan;
        for (const Field &field : fieldsOf(file, QStringLiteral("csIed%1%2").arg(QLatin1String(kind), model)))
            if (field.key == QLatin1String(GIedColumns::ScanTypeKey))
                scan = field.options;
        QCOMPARE(scan.size(), 4);
        // The function number has to stand in brackets in the option text in both languages:
        // "(03)" in options 0 and 1, "(04)" in 2 and 3.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(scan.at(i).contains(i < 2 ? QLatin1String("(03)") : QLatin1String("(04)")), qPrintable(scan.at(i)));
        // Cuts the text at the first closing bracket, so that what follows the function number can
        // be compared alone.
        const auto scanTime = [](const QString &option) { return option.mid(option.indexOf(QLatin1Char(')'))); };
        QCOMPARE(scanTime(scan.at(0)), scanTime(scan.at(2)));
        QCOMPARE(scanTime(scan.at(1)), scanTime(scan.at(3)));
        // Pairs 0 with 2 and 1 with 3 agree in that rest; the two pairs must differ, or fast and
        // slow could not be told apart.
        QVERIFY(scanTime(scan.at(0)) != scanTime(scan.at(1)));
    }
    const QStringList aiTypes = fieldsOf(file, QStringLiteral("csIedAi") + model).value(GIedColumns::RegisterType.column).options;
    // An exact test: options 3 and 4 must name 32 bits and no other may.
    for (int i = 0; i < aiTypes.size(); ++i)
        QCOMPARE(aiTypes.at(i).contains(QLatin1String("32 bit")), i == 3 || i == 4);
    for (const GColumnDef &def : readColumnDefs(file, QStringLiteral("csIedDo") + model)) {
        if (def.key != QLatin1String("IedOpType"))
            continue;
        // In MODBUS 5 writes a single coil, 6 a single register and 16 several registers. Function
        // 2 reads inputs, so the column has to refuse it.
        for (const char *function : {"5", "6", "16"})
            QVERIFY2(def.accepts(QLatin1String(function)), function);
        QVERIFY(!def.accepts(QStringLiteral("2")));
    }
}

// A field listed in several sections offers the same editor, options, range
// and unit in each: the CPU card's tables, the monitor's (which the documents
// print), the IED tables of devices and of models, and the property panels.
void TestDefinitions::sameFieldEverywhere_data()
{
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QStringList>("keys");        // empty: every key the sections share
    QTest::addColumn<QStringList>("ownKeys");     // keys of a protocol's own meaning, not compared across protocols
    // The meaning of these keys depends on the protocol. They are compared between the card's and
    // the monitor's DNP tables but not with the IEC one.
    const QStringList reportTypes = {"Type", "Class", "FrozenClass"};
    for (const char *kind : {"Ai", "Di", "Ao", "Acc"})
        QTest::addRow("%s points", kind) << QStringList{QStringLiteral("cs%1_DNP").arg(QLatin1String(kind)),
                                                        QStringLiteral("real%1_DNP").arg(QLatin1String(kind)),
                                                        QStringLiteral("cs%1_IEC").arg(QLatin1String(kind))}
                                         << QStringList() << reportTypes;
    // Apart from the other kinds because it has no keys of a protocol's own: even Type has to
    // agree between DNP and IEC here.
    QTest::newRow("Do points") << QStringList{"csDo_DNP", "realDo_DNP", "csDo_IEC"} << QStringList() << QStringList();
    // The two sorts of table share more keys, but only these two are held to the same options and
    // unit.
    QTest::newRow("outputs of IEDs") << QStringList{"csDo_DNP", "csIedDo", "csIedDoModel"}
                                     << QStringList{"Type", "TimeTick"} << QStringList();
    for (const char *kind : {"Ai", "Di", "Do", "Acc", "Setup"})
        QTest::addRow("IED %s", kind) << QStringList{QStringLiteral("csIed%1").arg(QLatin1String(kind)),
                                                     QStringLiteral("csIed%1Model").arg(QLatin1String(kind))}
                                      << QStringList() << QStringList();
    // Takes every section of the table file that is no point section, so a new property panel is
    // compared without being added here.
    QStringList properties;
    for (const QString &section : sectionNames(tableFile(QStringLiteral("en"))))
        if (!isPointSection(section))
            properties << section;
    // The second parameter block means what the card's protocol says.
    const QStringList protocolKeys = CsCpuDeviceRecord::parameterKeys().mid(50);
    // The keys from index 50 on form the second block; cpuSettings() cuts the list at the same
    // place.
    QTest::newRow("properties") << properties << QStringList() << protocolKeys;
}

void TestDefinitions::sameFieldEverywhere()
{
    QFETCH(QStringList, sections);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, ownKeys);
    for (const QString &language : kLanguages) {
        // The first section that lists a key sets the description, and each later one is compared
        // with it. The section's name is kept for the failure text.
        QMap<QString, QPair<QString, QString>> first;   // key -> section, description
        for (const QString &section : sections) {
            for (const Field &field : fieldsOf(tableFile(language), section)) {
                if (!keys.isEmpty() && !keys.contains(field.key))
                    continue;
                // The last four characters are the protocol ending: "csAi_DNP" and "realAi_DNP"
                // both give "_DNP".
                const QString protocol = section.right(4);
                // With the ending added, "Type_DNP" and "Type_IEC" are separate entries, so they
                // are never compared with each other.
                const QString entry = ownKeys.contains(field.key) ? field.key + protocol : field.key;
                const QString description = describe(field);
                if (!first.contains(entry)) {
                    first.insert(entry, {section, description});
                    continue;
                }
                // The text names both sections and both descriptions, so a failure shows which two
                // places disagree.
                QVERIFY2(first.value(entry).second == description,
                         qPrintable(QStringLiteral("%1 %2: %3 in %4, %5 in %6").arg(language, field.key,
                             first.value(entry).second, first.value(entry).first, description, section)));
            }
        }
    }
}

// The CPU card's protocol table and its property panel edit the same
// parameters (the protocol rows stand in the order of the record's second
// block): a list gives its codes the property's option texts, a check box
// takes 0 and 1, a spin box the codes or the range the row states, and both
// name the same unit. The DNP3 rows' defaults are the record's own.
void TestDefinitions::cpuSettings_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("protocol");
    for (const QString &language : kLanguages)
        for (const char *protocol : {"DNP", "IEC"})
            QTest::addRow("%s %s", qPrintable(language), protocol) << language << QString::fromLatin1(protocol);
}

void TestDefinitions::cpuSettings()
{
    QFETCH(QString, language);
    QFETCH(QString, protocol);
    GProtocolTable table(nullptr, "table1_4");
    table.loadDefine(configurationFile(language), QStringLiteral("csCpuDeviceConfig_") + protocol, QString());
    // Row r of the protocol table edits keys.at(r). Nothing in the rows names the key, so this
    // order is the only link between the two.
    const QStringList keys = CsCpuDeviceRecord::parameterKeys().mid(50);
    // Only the DNP rows cover the whole block. Their defaults, joined, must equal what a new
    // record encodes, or loading the defaults would differ from a fresh card. The IEC section may
    // have fewer rows.
    if (protocol == QLatin1String("DNP")) {
        QCOMPARE(table.rowCount(), keys.size());
        QCOMPARE(table.joinedValues(), CsCpuDeviceRecord().encodeConfigParam2());
    }
    QVERIFY(table.rowCount() > 0 && table.rowCount() <= keys.size());
    QList<Field> properties;
    // The panels of the device and of the model are both held to the protocol rows.
    for (const QString &section : {QStringLiteral("csCpuDeviceProperty_"), QStringLiteral("csCpuDevicePropertyModel_")})
        properties += fieldsOf(tableFile(language), section + protocol);
    int compared = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        const GProtocolRowDef &row = *table.rowDefs().at(r);
        const QList<int> codes = codesOf(row);
        const QString where = QStringLiteral("row %1 %2").arg(r).arg(row.name);
        // A text row for an integer must state its range, or the spin box below could not be
        // compared with it.
        QVERIFY2(row.kind != 0 || row.valueType != 1 || !codes.isEmpty(), qPrintable(where));
        // The default has to be one of the codes the row itself offers.
        QVERIFY2(codes.isEmpty() || codes.contains(row.defaultValue.toInt()), qPrintable(where));
        for (const Field &field : std::as_const(properties)) {
            if (field.key != keys.at(r))
                continue;
            ++compared;
            QVERIFY2(unitOf(field.label) == unitOf(row.name), qPrintable(where + QLatin1Char(' ') + field.label));
            switch (field.kind) {
            case GColumnDef::Combo:
                // The property stores the index of its option, so the list needs as many entries
                // as the property has, and its codes have to be 0, 1, 2 and so on. labelOf("0")
                // must then be the property's first option.
                QVERIFY2(row.kind == 1 && row.options.size() == field.options.size(), qPrintable(where));
                for (int i = 0; i < field.options.size(); ++i)
                    QCOMPARE(row.labelOf(QString::number(i)), field.options.at(i));
                break;
            case GColumnDef::CheckBox:
                // Whether the row is a list or a stated range, it may offer exactly 0 and 1, in
                // this order.
                QVERIFY2(codes == (QList<int>{0, 1}), qPrintable(where));
                break;
            case GColumnDef::SpinBox:
                // The first and last code have to be the bounds; a range from 0 to 255 needs a
                // spin box of 0 to 255. With any other bounds, one of the two editors could enter
                // a value the other refuses.
                QVERIFY2(!codes.isEmpty() && codes.first() == field.minValue && codes.last() == field.maxValue,
                         qPrintable(where));
                break;
            default:
                // Any other editor fails, so a setting changed to plain text is noticed here.
                QFAIL(qPrintable(where + QStringLiteral(": no editor that holds the row's values")));
            }
        }
    }
    // Guards against a pass without a comparison, as when no property key matches any row.
    QVERIFY(compared > 0);
    // The rows the documents print by position.
    for (const GColumnRole &role : {GCpuSettingRows::DataLinkConfirm, GCpuSettingRows::DataLinkRetries,
                                    GCpuSettingRows::BinaryInputVariation, GCpuSettingRows::AnalogOutputVariation})
        QCOMPARE(keys.value(role.column), QString::fromLatin1(role.key));
}

// The scale rules of the meters (GPmScale) read their inputs at fixed rows of the
// configuration table; the shipped sections hold those inputs there (the
// Persian rows follow the English ones, see shippedSections), and no row of
// them is the meter's slave address or clock, which a configuration never
// writes.
void TestDefinitions::meterScaleRows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("names");   // current, its divisor, voltage, its divisor, current code, power code, separate
    // An empty name stands for an input that the meter does not have; its row number is then
    // negative. PM1 has no divisors but is the only one here with a separate input.
    QTest::newRow("PM1") << "PM1"
                         << QStringList{"CT Ratio", "", "PT Ratio", "", "Current Input", "Wiring",
                                        "PT Secondary Voltage (V)"};
    QTest::newRow("PM2") << "PM2"
                         << QStringList{"CT Primary Current (A)", "", "PT Primary Voltage (V)", "",
                                        "CT Secondary Current (A)", "", ""};
    // The secondary current serves twice, as the divisor and as the current code, so two roles
    // point at the same row.
    QTest::newRow("PM3") << "PM3"
                         << QStringList{"CT Primary Current (A)", "CT Secondary Current (A)", "PT Primary Voltage (V)",
                                        "PT Secondary Voltage (V)", "CT Secondary Current (A)", "", ""};
}

void TestDefinitions::meterScaleRows()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, names);
    const QString file = TestInstallation::sourceDir() + QStringLiteral("/data/init/csConfiguration_en.conf");
    const GProtocolSection section = readProtocolSection(file, QStringLiteral("cs%1DeviceConfig").arg(kind));
    // Null stands for a kind without scale rules, so it is checked before its fields are read.
    const GPmScale::Rows *rows = GPmScale::rows(kind);
    QVERIFY(rows);
    // Has to list the fields in the same order as the names of the data rows, since both are
    // walked with one index.
    const int read[] = {rows->current, rows->currentDivisor, rows->voltage, rows->voltageDivisor,
                        rows->currentCode, rows->powerCode, rows->separate};
    for (int i = 0; i < 7; ++i) {
        QVERIFY2(read[i] < section.rows.size(), qPrintable(names.at(i)));
        // A negative row number is compared as an empty name, and at() is then not reached.
        QCOMPARE(read[i] < 0 ? QString() : section.rows.at(read[i]).name, names.at(i));
    }
    // The rated current is stated once.
    int ratedCurrentRows = 0;
    for (const GProtocolRowDef &row : section.rows) {
        QVERIFY2(!row.name.contains(QLatin1String("Address")) && !row.name.startsWith(QLatin1String("Clock")),
                 qPrintable(row.name));
        // The rated current goes by either name depending on the meter. Counting both makes sure
        // that a section does not ask for it twice under different labels.
        if (row.name == QLatin1String("Current Input") || row.name == QLatin1String("CT Secondary Current (A)"))
            ++ratedCurrentRows;
    }
    QCOMPARE(ratedCurrentRows, 1);
}

namespace {

// The largest value a number row takes: the top of the range its message
// states, or else the longest run of nines (with a decimal nine in a row of
// decimals) that its pattern takes. Empty when it takes none of them.
QString largestTaken(const GProtocolRowDef &row)
{
    // In a protocol row value type 2 is a number with decimals; it is written with one decimal
    // here.
    const bool decimals = row.valueType == 2;
    double lowest = 0;
    double highest = 0;
    if (GValueRule::statedRange(row.errorText, &lowest, &highest)) {
        const QString text = decimals ? QString::number(highest, 'f', 1) : QString::number(qint64(highest));
        // If the row's own pattern refuses the top of the range it states, the result is empty and
        // the calling test fails.
        return row.accepts(text) ? text : QString();
    }
    // Counts down from twelve digits, so the first text accepted is the largest of this form: a
    // pattern for up to four digits gives "9999".
    for (int digits = 12; digits > 0; --digits) {
        const QString nines(digits, QLatin1Char('9'));
        // The text with a decimal comes first because it is the larger of the two, "9999.9" before
        // "9999". It is skipped for integer rows.
        for (const QString &text : {nines + QStringLiteral(".9"), nines})
            if ((decimals || !text.contains(QLatin1Char('.'))) && row.accepts(text))
                return text;
    }
    return QString();
}

} // namespace

void TestDefinitions::meterRowsFitTheirRegisters_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("tenths");   // configuration rows kept in tenths in one register
    for (const QString &language : kLanguages) {
        // The numbers are row positions in the configuration section only, not in the display or
        // setpoint sections.
        QTest::addRow("%s PM1", qPrintable(language)) << language << "PM1" << QList<int>{4, 5, 8};
        QTest::addRow("%s PM2", qPrintable(language)) << language << "PM2" << QList<int>{3, 4};
        QTest::addRow("%s PM3", qPrintable(language)) << language << "PM3" << QList<int>();
    }
}

// No row of a meter's configuration, display or setpoints takes a value that
// its register, or pair of registers, cannot hold: every number row at the
// largest value it takes reaches the meter's write plan whole (a decimal in
// tenths, a pair "low-high" as one 32-bit value), and a row that states a
// range refuses the value just past it. The rows kept in tenths in one
// register state that register's range, 0 to 6553.5.
void TestDefinitions::meterRowsFitTheirRegisters()
{
    QFETCH(QString, language);
    QFETCH(QString, kind);
    QFETCH(QList<int>, tenths);
    GlobalSession session;
    QVERIFY(session.isValid());
    // The plan's call takes no language, so the program's language is set to the one whose file is
    // read.
    gLanguageManager->setLanguage(language == QLatin1String("fa") ? QStringLiteral("Persian") : QStringLiteral("English"));
    const QString file = configurationFile(language);
    // This order is also that of the three value lists pmConfigPlan() takes: configuration,
    // display and setpoints.
    const QStringList suffixes = {QString(), QStringLiteral("_Display"), QStringLiteral("_Setpoints")};
    QList<GProtocolSection> sections;
    QList<QStringList> lists;
    for (const QString &suffix : suffixes) {
        sections << readProtocolSection(file, QStringLiteral("cs%1DeviceConfig%2").arg(kind, suffix));
        QStringList defaults;
        // The defaults make a complete list, so that a single row can be changed while all the
        // others keep a valid value.
        for (const GProtocolRowDef &row : std::as_const(sections.last().rows))
            defaults << row.defaultValue;
        lists << defaults;
    }
    // Register -> value of the plan the values make.
    const auto plan = [&kind](const QList<QStringList> &values, QMap<int, int> *registers) {
        // A block is the first register with the values that follow it: 100 with three values
        // fills 100, 101 and 102.
        QMap<int, QVector<int>> blocks;
        const int code = GGlobal::pmConfigPlan(kind, values.at(0).join(QLatin1Char('@')),
                                               values.at(1).join(QLatin1Char('@')),
                                               values.at(2).join(QLatin1Char('@')), -1, -1, blocks);
        // Spreads the blocks into single registers, so that two plans can be compared register by
        // register whatever their blocks are.
        for (auto it = blocks.cbegin(); it != blocks.cend(); ++it)
            for (int i = 0; i < it.value().size(); ++i)
                registers->insert(it.key() + i, it.value().at(i));
        return code;
    };
    QMap<int, int> none;
    // The defaults alone have to give a plan; otherwise a later failure would say nothing about
    // the row under test.
    QCOMPARE(plan(lists, &none), 0);
    int checked = 0;
    for (int list = 0; list < sections.size(); ++list) {
        for (int r = 0; r < sections.at(list).rows.size(); ++r) {
            const GProtocolRowDef &row = sections.at(list).rows.at(r);
            // Lists and free texts have no largest number; only text rows for an integer or a
            // decimal are checked.
            if (row.kind != 0 || (row.valueType != 1 && row.valueType != 2))
                continue;
            const QString where = QStringLiteral("%1 row %2 (%3)").arg(suffixes.at(list)).arg(r).arg(row.name);
            const QString largest = largestTaken(row);
            QVERIFY2(!largest.isEmpty(), qPrintable(where));
            // The registers the row writes are those that differ between the
            // row at 0 and at its largest value; together they hold it.
            QList<QStringList> values = lists;
            // Works on a fresh copy of the defaults, so the rows tried before leave no trace.
            values[list][r] = QStringLiteral("0");
            QMap<int, int> zero;
            QCOMPARE(plan(values, &zero), 0);
            values[list][r] = largest;
            QMap<int, int> top;
            QCOMPARE(plan(values, &top), 0);
            qint64 sent = 0;
            int shift = 0;
            // A QMap is walked in ascending key order, so the lower register gives the low 16
            // bits. A value of 70000 arrives as 4464 and 1, and 4464 + 1 * 65536 is 70000 again.
            for (auto it = top.cbegin(); it != top.cend(); ++it) {
                // A register equal in both plans is passed over and does not move the shift, so
                // the low word of the largest value has to differ from the one sent for 0.
                if (it.value() != zero.value(it.key())) {
                    sent |= qint64(it.value()) << shift;
                    shift += 16;
                }
            }
            // Decimals are sent in tenths: 6553.5 becomes 65535, the most one register holds.
            // Rounding keeps a product that falls just below the whole number from losing one.
            const qint64 expected = row.valueType == 2 ? qRound64(largest.toDouble() * 10) : largest.toLongLong();
            QVERIFY2(sent == expected, qPrintable(where + QStringLiteral(" at %1 sends %2").arg(largest).arg(sent)));
            double lowest = 0;
            double highest = 0;
            if (GValueRule::statedRange(row.errorText, &lowest, &highest)) {
                QVERIFY2(lowest >= 0, qPrintable(where));
                // The next value up is one tenth or one whole: after 6553.5 comes 6553.6, which is
                // 65536 tenths and no longer fits 16 bits.
                const QString past = row.valueType == 2 ? QString::number(highest + 0.1, 'f', 1)
                                                        : QString::number(qint64(highest) + 1);
                QVERIFY2(!row.accepts(past), qPrintable(where + QLatin1String(" takes ") + past));
            }
            if (list == 0 && tenths.contains(r)) {
                // Applies to the configuration list only, because the row positions in tenths
                // refer to it.
                QCOMPARE(largest, QStringLiteral("6553.5"));
                QCOMPARE(lowest, 0.0);
            }
            ++checked;
        }
    }
    // Without this a section that was not found or held no number rows would pass unchecked.
    QVERIFY(checked > 0);
}

// The register number and value of a setup row take 16 bits in the write
// table: in both languages the columns' message states 0 to 65535, the range
// the setup table holds a typed number to.
void TestDefinitions::setupColumnsStateSixteenBits()
{
    for (const QString &language : kLanguages) {
        for (const char *section : {"csIedSetup", "csIedSetupModel"}) {
            // Counts the columns found, so that a missing or renamed one fails at the end instead
            // of being skipped.
            int stated = 0;
            for (const GColumnDef &def : readColumnDefs(tableFile(language), QLatin1String(section))) {
                if (def.key != QLatin1String("IedRegNum") && def.key != QLatin1String("IedRegValue"))
                    continue;
                // Starts at -1, so that the 0 expected below can only come from the message.
                double lowest = -1;
                double highest = -1;
                const QString where = language + QLatin1Char(' ') + QLatin1String(section) + QLatin1Char(' ') + def.key;
                QVERIFY2(GValueRule::statedRange(def.errorText, &lowest, &highest), qPrintable(where));
                QCOMPARE(lowest, 0.0);
                QCOMPARE(highest, 65535.0);
                ++stated;
            }
            QCOMPARE(stated, 2);
        }
    }
}

void TestDefinitions::meterNameRows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    const QString persian = QStringLiteral("کنتور اصلی");
    for (const char *kind : {"PM1", "PM2"}) {
        const bool pm1 = qstrcmp(kind, "PM1") == 0;
        QTest::addRow("%s Café Nord", kind) << kind << QStringLiteral("Café Nord") << true;
        // Two characters ten times make exactly 20, the most that is taken; the next row adds one
        // and is refused for both meters.
        QTest::addRow("%s twenty characters", kind) << kind << QStringLiteral("Ab").repeated(10) << true;
        QTest::addRow("%s twenty-one characters", kind) << kind << QStringLiteral("Ab").repeated(10) + QLatin1Char('c')
                                                        << false;
        // U+202E changes the direction of the text and shows nothing itself. Both meters refuse
        // it, so the rule of every name already excludes it.
        QTest::addRow("%s right-to-left override", kind) << kind << QStringLiteral("Bay \u202E1") << false;
        QTest::addRow("%s tab", kind) << kind << QStringLiteral("Bay\t1") << false;
        // U+00AD lies within Latin-1, so belonging to that set is not enough for PM1; PM2 takes
        // it.
        QTest::addRow("%s soft hyphen", kind) << kind << QStringLiteral("Bay\u00AD1") << !pm1;
        QTest::addRow("%s Persian name", kind) << kind << persian << !pm1;
        // The euro sign is U+20AC, above the 8-bit range, and so has no single-byte place in
        // Latin-1.
        QTest::addRow("%s euro sign", kind) << kind << QStringLiteral("\u20AC 1") << !pm1;
    }
}

// The name PM1 keeps in ten registers is what the meter shows: 8-bit
// characters of Latin-1 that show (no control, no soft hyphen), two to a
// register, up to 20, in both languages; PM2's name stays in the program
// and keeps to the rule of every name. Their row says so.
void TestDefinitions::meterNameRows()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(bool, taken);
    for (const QString &language : kLanguages) {
        const GProtocolSection section =
                readProtocolSection(configurationFile(language), QStringLiteral("cs%1DeviceConfig").arg(kind));
        // The row is found by the start of its default value, which is the same in both languages
        // while its label is translated. A changed default has to be changed here too.
        const GProtocolRowDef *row = nullptr;
        for (const GProtocolRowDef &candidate : section.rows) {
            if (candidate.defaultValue.startsWith(QLatin1String("Kolbrin")))
                row = &candidate;
        }
        // Stops a missing row before it is used, and makes sure that the name is edited as free
        // text.
        QVERIFY2(row && row->isFreeText(), qPrintable(language));
        QCOMPARE(row->accepts(name), taken);
        // The Persian message has to keep the word "Latin-1" as well; only PM1 has this limit to
        // explain.
        if (kind == QLatin1String("PM1"))
            QVERIFY2(row->errorText.contains(QLatin1String("Latin-1")), qPrintable(row->errorText));
    }
}

// The property items and protocol tables above are built without a parent widget, but the tables
// still need the application object that this macro creates.
QTEST_MAIN(TestDefinitions)
#include "tst_definitions.moc"
