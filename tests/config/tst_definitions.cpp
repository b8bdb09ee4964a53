// Definition-driven pieces: the column records of the point tables, the
// point fields by key, the protocol table with its groups, and the sections
// the installation's definition files must hold in both languages.

#include "cspoint.h"
#include "cspointmodel.h"
#include "cssetuprow.h"
#include "gcolumndef.h"
#include "gconfigmessage.h"
#include "gpointaccess.h"
#include "gprotocoltable.h"
#include "testinstallation.h"

#include <QTest>

class TestDefinitions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnLine_data();
    void columnLine();
    void sectionRead();
    void checkInput();
    void pointFields_data();
    void pointFields();
    void protocolValues();
    void protocolGroups();
    void installedSections_data();
    void installedSections();
};

void TestDefinitions::columnLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("valueType");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("extra");   // label, width, flags or bounds

    QTest::newRow("plain text") << "define: PointName @ Point  Name @ 120 @ 1 @ 1 @ a tip @ text" << 0 << 0 << ""
                                << QStringList() << "Point  Name|120|1|1|a tip";
    QTest::newRow("six fields") << "define: Key @ Label @ 80 @ 0 @ 1 @ tip" << -1 << 0 << "" << QStringList()
                                << "Label|80|0|1|tip";
    QTest::newRow("real format") << "define: K @ L @ 1 @ 1 @ 1 @ t @ text!%5.2f" << 0 << 3 << "%5.2f"
                                 << QStringList() << "L|1|1|1|t";
    QTest::newRow("integer format") << "define: K @ L @ 1 @ 1 @ 1 @ t @ text!%04d" << 0 << 1 << "%04d"
                                    << QStringList() << "L|1|1|1|t";
    QTest::newRow("hex format") << "define: K @ L @ 1 @ 1 @ 1 @ t @ text!%X" << 0 << 1 << "%X" << QStringList()
                                << "L|1|1|1|t";
    QTest::newRow("no number format") << "define: K @ L @ 1 @ 1 @ 1 @ t @ text!%s" << 0 << 0 << "" << QStringList()
                                      << "L|1|1|1|t";
    QTest::newRow("two digits of width") << "define: K @ L @ 1 @ 1 @ 1 @ t @ text!%10.3f" << 0 << 0 << ""
                                         << QStringList() << "L|1|1|1|t";
    QTest::newRow("pattern") << "define: K @ L @ 1 @ 1 @ 1 @ t @ text!!^[0-9]+$!Digits only" << 0 << 0 << "^[0-9]+$"
                             << QStringList() << "L|1|1|1|t";
    QTest::newRow("combo") << "define: K @ L @ 1 @ 1 @ 1 @ t @ combo!S:Single!P:Pair" << 2 << 0 << ""
                           << QStringList{"S:Single", "P:Pair"} << "L|1|1|1|t";
    QTest::newRow("combo alone") << "define: K @ L @ 1 @ 1 @ 1 @ t @ combo" << 2 << 0 << "" << QStringList()
                                 << "L|1|1|1|t";
    QTest::newRow("table combo") << "define: K @ L @ 1 @ 1 @ 1 @ t @ combo!table!Name!CsManu!int!Id!ManuId" << 2 << 1
                                 << "" << QStringList() << "L|1|1|1|t";
    QTest::newRow("spinbox") << "define: K @ L @ 1 @ 1 @ 1 @ t @ spinbox!0!255" << 5 << 0 << "" << QStringList()
                             << "0|255";
    QTest::newRow("spinbox alone") << "define: K @ L @ 1 @ 1 @ 1 @ t @ spinbox" << 5 << 0 << "" << QStringList()
                                   << "0|0";
    QTest::newRow("checkbox, trailing separator") << "define: K @ L @ x @ 1 @ 0 @ t @ checkbox @" << 1 << 0 << ""
                                                  << QStringList() << "L|0|1|0|t";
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
    const QList<GColumnDef> columns = readColumnDefs(QStringLiteral("init/t.conf"), QStringLiteral("csT"));
    QCOMPARE(columns.size(), 1);
    const GColumnDef &def = columns.first();
    QCOMPARE(def.kind, kind);
    QCOMPARE(def.valueType, valueType);
    QCOMPARE(def.format, format);
    QCOMPARE(def.options, options);
    const QStringList e = extra.split(QLatin1Char('|'));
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
    QVERIFY(!def.fromTable || def.options.isEmpty());
}

void TestDefinitions::sectionRead()
{
    TestInstallation installation(false);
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
    QVERIFY(readColumnDefs(QStringLiteral("init/none.conf"), QStringLiteral("csA")).isEmpty());
    QVERIFY(readColumnDefs(QStringLiteral("init/t.conf"), QStringLiteral("csC")).isEmpty());
}

void TestDefinitions::checkInput()
{
    GConfigMessage::setRecording(true);
    GColumnDef def;
    def.editorSpec = QStringLiteral("text!!^[0-9]{2}$!Two digits");
    def.parseEditor();
    QVERIFY(def.checkInput(QStringLiteral("42")));
    QVERIFY(!def.checkInput(QStringLiteral("420")));
    QCOMPARE(GConfigMessage::takeRecorded(), QStringList{"Two digits"});
    def.errorText.clear();
    QVERIFY(!def.checkInput(QStringLiteral("x")));
    QCOMPARE(GConfigMessage::takeRecorded(), QStringList{"Input Format Error!"});
    GColumnDef plain;
    QVERIFY(plain.checkInput(QStringLiteral("anything")));
    GConfigMessage::setRecording(false);
}

// A point class by type number, a key, the value written; whether the setter
// takes it, and what the getter gives back.
void TestDefinitions::pointFields_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QVariant>("read");

    QTest::newRow("AI name") << 0 << "Name" << QVariant("x") << true << QVariant("x");
    QTest::newRow("AI sequence is read only") << 0 << "SeqNum" << QVariant(5) << false << QVariant(0);
    QTest::newRow("AI terminals are read only") << 0 << "SlotDesc" << QVariant("1") << false << QVariant();
    QTest::newRow("AI factor from text") << 0 << "EngFactor" << QVariant("12.5") << true << QVariant(12.5);
    QTest::newRow("AI int from hex text") << 0 << "IedRegNum" << QVariant("0x10") << true << QVariant(0);
    QTest::newRow("AI int from real text") << 0 << "IedRegNum" << QVariant("12.5") << true << QVariant(0);
    QTest::newRow("AI scan type") << 0 << "ScanType" << QVariant(1) << true << QVariant(1);
    QTest::newRow("DO device number") << 3 << "IedDevieNo" << QVariant("7") << true << QVariant(7);
    QTest::newRow("DO misspelt only") << 3 << "IedDeviceNo" << QVariant("7") << false << QVariant();
    QTest::newRow("AO offset") << 2 << "Offset" << QVariant(9) << true << QVariant(9);
    QTest::newRow("AI model second name key") << 5 << "PoinrName" << QVariant("pn") << true << QVariant("pn");
    QTest::newRow("AI model has no sequence") << 5 << "SeqNum" << QVariant(1) << false << QVariant();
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
    case 2: point = std::make_unique<CsPointAoRecord>(); break;
    case 3: point = std::make_unique<CsPointDoRecord>(); break;
    case 5: point = std::make_unique<CsPointAiModelRecord>(); break;
    case 10: point = std::make_unique<CsIedSetupRecord>(); break;
    default: point = std::make_unique<CsIedSetupModelRecord>(); break;
    }
    const QByteArray k = key.toLatin1();
    QCOMPARE(setPointValue(point.get(), k.constData(), value), written);
    if (key == QLatin1String("SlotDesc"))
        return;
    const QVariant got = getPointValue(point.get(), k.constData());
    QCOMPARE(got.isValid(), read.isValid());
    if (read.isValid())
        QCOMPARE(got.toString(), read.toString());
    QVERIFY(!getPointValue(nullptr, k.constData()).isValid());
    QVERIFY(!setPointValue(nullptr, k.constData(), value));
}

void TestDefinitions::protocolValues()
{
    TestInstallation installation(false);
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
    QCOMPARE(table.item(1, 1)->text(), QStringLiteral("Even"));
    QCOMPARE(table.cellValue(1, 1), QStringLiteral("1"));
    QCOMPARE(table.rowDefs().at(1)->options.size(), 3);   // "3" and ":x" skipped
    QCOMPARE(table.rowDefs().at(1)->options.at(2).second, QStringLiteral("b:c"));
    QVERIFY(table.isRowHidden(3));
    QVERIFY(!table.isRowHidden(4));
    table.fillRows(QStringLiteral("a@@2@5"));
    QCOMPARE(table.cellValue(0, 1), QStringLiteral("a"));
    QCOMPARE(table.item(1, 1)->text(), QString());
    QCOMPARE(table.item(2, 1)->text(), QStringLiteral("2"));
    QCOMPARE(table.joinedValues(), QStringLiteral("a@@2@5@s"));
    table.fillRows(QStringLiteral("b@5"));
    QCOMPARE(table.item(1, 1)->text(), QStringLiteral("5"));
    QCOMPARE(table.cellValue(1, 1), QStringLiteral("5"));
    table.fillRows(QString());
    QCOMPARE(table.cellValue(0, 1), QStringLiteral("b"));
    // Loaded again, the table holds the section's rows once.
    table.loadDefine(QStringLiteral("init/p.conf"), QStringLiteral("csP"), QStringLiteral("c@2@1@h@t"));
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.joinedValues(), QStringLiteral("c@2@1@h@t"));
}

void TestDefinitions::protocolGroups()
{
    TestInstallation installation(false);
    QVERIFY(installation.writeFile(QStringLiteral("init/g.conf"),
                                   "[csG]\n"
                                   "define: Before @ 0 @ d @ text!!^[0-9]$!\n"
                                   "define: Ports @ 1 @ count @ textx!#!1!%d!^[0-9]$!One digit\n"
                                   "define: Port # speed @ 1 @ d @ text!!^[0-9]+$!\n"
                                   "define: Port # parity @ 1 @ d @ text!!^[0-9]+$!\n"
                                   "define: After @ 9 @ d @ text!!^[0-9]$!\n"));
    GProtocolTable table(nullptr, "table1_4");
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
    table.OnDealTextx(QStringLiteral("3"), 1, 1);
    QCOMPARE(table.joinedValues(), QStringLiteral("7@1@a@b@8"));
    // And rises to 2: two rows with "1" follow.
    table.item(1, 1)->setText(QStringLiteral("2"));
    table.OnDealTextx(QStringLiteral("1"), 1, 1);
    QCOMPARE(table.joinedValues(), QStringLiteral("7@2@a@b@1@1@8"));
}

void TestDefinitions::installedSections_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("rows");
    const QStringList tables = {"csAi_DNP", "csDi_DNP", "csAo_DNP", "csDo_DNP", "csAcc_DNP", "csAi_IEC", "csDi_IEC",
                                "csAo_IEC", "csDo_IEC", "csAcc_IEC", "csCardAi", "csCardDi", "csCardAo", "csCardDo",
                                "csCardAcc", "csChannel", "csIedAi", "csIedDi", "csIedDo", "csIedAcc", "csIedSetup",
                                "csIedAiModel", "csIedDiModel", "csIedDoModel", "csIedAccModel", "csIedSetupModel"};
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("fa")}) {
        for (const QString &section : tables)
            QTest::newRow(qPrintable(section + "_" + language)) << "init/csTable_" + language + ".conf" << section << 0;
        QTest::newRow(qPrintable("cpu dnp " + language)) << "init/csConfiguration_" + language + ".conf"
                                                          << "csCpuDeviceConfig_DNP" << 56;
        QTest::newRow(qPrintable("cpu iec " + language)) << "init/csConfiguration_" + language + ".conf"
                                                          << "csCpuDeviceConfig_IEC" << -1;
        QTest::newRow(qPrintable("aci " + language)) << "init/csConfiguration_" + language + ".conf"
                                                      << "csACICardConfig" << 15;
        QTest::newRow(qPrintable("acv " + language)) << "init/csConfiguration_" + language + ".conf"
                                                      << "csACVCardConfig" << 16;
    }
}

// Both languages hold every section with the same keys and column kinds,
// and the positions the rules read hold what they must.
void TestDefinitions::installedSections()
{
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(int, rows);
    TestInstallation installation(false);
    const QString english = QString(file).replace(QLatin1String("_fa."), QLatin1String("_en."));
    if (rows != 0) {
        GProtocolTable table(nullptr, "t");
        table.loadDefine(file, section, QString());
        GProtocolTable reference(nullptr, "r");
        reference.loadDefine(english, section, QString());
        QVERIFY(table.rowCount() > 0);
        if (rows > 0)
            QCOMPARE(table.rowCount(), rows);
        QCOMPARE(table.joinedValues().split('@').size(), reference.rowCount());
        for (int r = 0; r < table.rowCount(); ++r)
            QCOMPARE(table.cellValue(r, 1), reference.cellValue(r, 1));
        return;
    }
    const QList<GColumnDef> columns = readColumnDefs(file, section);
    const QList<GColumnDef> reference = readColumnDefs(english, section);
    QVERIFY(columns.size() >= 3);
    QCOMPARE(columns.size(), reference.size());
    for (int c = 0; c < columns.size(); ++c) {
        QCOMPARE(columns.at(c).key, reference.at(c).key);
        QCOMPARE(columns.at(c).kind, reference.at(c).kind);
        QCOMPARE(columns.at(c).options.size(), reference.at(c).options.size());
    }
    const auto key = [&](int c) { return c < columns.size() ? columns.at(c).key : QString(); };
    if (section.endsWith(QLatin1String("_DNP")) || section.endsWith(QLatin1String("_IEC"))) {
        QCOMPARE(key(1), QStringLiteral("ProvPoint"));
        QCOMPARE(key(2), QStringLiteral("ChannelName"));
        // The attribute by its option: a single output first, a pair second
        // (the Persian file says so in its own words).
        if (section.startsWith(QLatin1String("csDo"))) {
            QCOMPARE(key(3), QStringLiteral("Attribute"));
            QCOMPARE(reference.at(3).options, (QStringList{"S:Single", "P:Pair"}));
        }
        if (section.startsWith(QLatin1String("csAi_"))) {
            QCOMPARE(key(4), QStringLiteral("Type"));
            for (int i = 0; i < columns.at(4).options.size(); ++i)
                QCOMPARE(columns.at(4).options.at(i).toLower().contains("acc"), i >= 5 && i <= 7);
        }
        if (section.startsWith(QLatin1String("csAcc_"))) {
            QCOMPARE(key(5), QStringLiteral("Type"));
            for (int i = 0; i < columns.at(5).options.size(); ++i)
                QCOMPARE(columns.at(5).options.at(i).toLower().contains("analog"), i >= 6);
        }
    }
    if (section.startsWith(QLatin1String("csIed"))) {
        QCOMPARE(key(2), QStringLiteral("IedRegNum"));
        if (section.startsWith(QLatin1String("csIedAcc")))
            QCOMPARE(key(4), QStringLiteral("IedType"));
        if (section.startsWith(QLatin1String("csIedAi"))) {
            QCOMPARE(key(7), QStringLiteral("ValueType"));
            QCOMPARE(key(8), QStringLiteral("EngFactor"));
        }
        if (section.startsWith(QLatin1String("csIedAcc"))) {
            QCOMPARE(key(5), QStringLiteral("ValueType"));
            QCOMPARE(key(6), QStringLiteral("EngFactor"));
        }
        if (section.startsWith(QLatin1String("csIedSetup")))
            QCOMPARE(columns.at(4).options.value(0), QStringLiteral("-"));
    }
}

QTEST_MAIN(TestDefinitions)
#include "tst_definitions.moc"
