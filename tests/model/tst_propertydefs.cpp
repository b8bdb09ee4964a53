// Property descriptors from define lines, the property object, and the table
// definitions that the diagram and the library read.
#include "modalcloser.h"
#include "modelfixture.h"

#include "gproitem.h"

#include <QSignalSpy>
#include <QtTest>

// Checks how property descriptors are parsed from define lines, how a property object collects
// them and passes values to its target, and whether the shipped definition sections fit the
// devices that use them. Slots ending in _data supply the rows, and the slot of the same name runs
// once per row. The slots share one session, made anew before each run, and it must exist before a
// definition file is written, removed or parsed. The first slots build a single GProItem from
// text; the later ones fill a GProObject from a section or a device.
class TstPropertyDefs : public QObject
{
    Q_OBJECT

private:
    // Replaced by init() before each test function and each data row and dropped by cleanup()
    // after it, so nothing taken from the session may be kept across tests.
    std::unique_ptr<ModelSession> m_session;
    // Replaces the English definition file, so a test that calls this must parse while English is
    // the session's language. QVERIFY leaves only this helper: after a failed write the calling
    // test is marked failed but runs on.
    void writeTable(const QByteArray &text)
    {
        QVERIFY(m_session->installation().writeFile(QStringLiteral("init/csTable_en.conf"), text));
    }
    // Keeps file order and repeated keys, since the parse tests compare the order and
    // parseTwiceDoubles() counts on seeing the doubles.
    static QStringList keysOf(const GProObject &object)
    {
        QStringList keys;
        for (int i = 0; i < object.count(); ++i)
            keys << object.at(i)->key();
        return keys;
    }

private Q_SLOTS:
    void init()
    {
        m_session = std::make_unique<ModelSession>();
        // A failed check in init() makes Qt Test skip the test function, so no test runs on a
        // session that did not open.
        QVERIFY(m_session->isOpen());
    }
    void cleanup() { m_session.reset(); }

    // The kinds are written as plain numbers, so these rows also pin the enumerator values:
    // renumbering the kinds fails here even when the parsing is unchanged.
    void editorKinds_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");

        QTest::newRow("combo of two") << "combo!Off!On" << 2 << QStringList{"Off", "On"} << 0 << 0 << "" << "";
        // Only the word "table" in this place turns a combo into a table lookup. "list" has no
        // such meaning here and stays as the first of three options.
        QTest::newRow("list is an ordinary option") << "combo!list!A!B" << 2 << QStringList{"list", "A", "B"} << 0 << 0 << "" << "";
        QTest::newRow("combo word alone") << "combo" << 2 << QStringList{} << 0 << 0 << "" << "";
        QTest::newRow("checklist") << "checklist!x!y!z" << 7 << QStringList{"x", "y", "z"} << 0 << 0 << "" << "";
        QTest::newRow("spinbox range") << "spinbox!1!250" << 5 << QStringList{} << 1 << 250 << "" << "";
        QTest::newRow("spinbox word alone") << "spinbox" << 5 << QStringList{} << 0 << 0 << "" << "";
        // Bounds that are not numbers read as 0, the same result as bounds that are left out.
        QTest::newRow("spinbox not numeric") << "spinbox!a!b" << 5 << QStringList{} << 0 << 0 << "" << "";
        QTest::newRow("plain text") << "text" << 0 << QStringList{} << 0 << 0 << "" << "";
        // The fields after "text" are format, pattern and message. The format is empty here, hence
        // the two marks in a row: \d+ becomes the pattern and "Digits only" the message.
        QTest::newRow("text pattern and message") << "text!!\\d+!Digits only" << 0 << QStringList{} << 0 << 0 << "\\d+" << "Digits only";
        QTest::newRow("text pattern alone") << "text!!\\d+" << 0 << QStringList{} << 0 << 0 << "\\d+" << "";
        // A number format supplies the pattern itself: blanks around the number and a leading
        // minus are allowed, so " -42 " fits.
        QTest::newRow("integer format") << "text!%d" << 0 << QStringList{} << 0 << 0 << "\\s*-?[0-9]+\\s*" << "";
        // The decimals are optional and the precision is not enforced: "3", "3." and "3.14159" all
        // match the pattern that %.2f gives.
        QTest::newRow("real format") << "text!%.2f" << 0 << QStringList{} << 0 << 0 << "\\s*-?[0-9]+(\\.[0-9]*)?\\s*" << "";
        QTest::newRow("empty editor field is text") << "" << 0 << QStringList{} << 0 << 0 << "" << "";
        // The fallback to text drops the other fields too. Read as text fields, "slider!1!9" would
        // give the pattern 9, but the row expects none.
        QTest::newRow("unknown word is text") << "slider!1!9" << 0 << QStringList{} << 0 << 0 << "" << "";
        QTest::newRow("checkbox") << "checkbox" << 1 << QStringList{} << 0 << 0 << "" << "";
        QTest::newRow("color") << "color" << 3 << QStringList{} << 0 << 0 << "" << "";
        QTest::newRow("image") << "image" << 4 << QStringList{} << 0 << 0 << "" << "";
        QTest::newRow("dlg") << "dlg" << 6 << QStringList{} << 0 << 0 << "" << "";
        // "Combo" is not "combo", so the line falls back to text and "a" does not become an
        // option.
        QTest::newRow("kind word is case-sensitive") << "Combo!a" << 0 << QStringList{} << 0 << 0 << "" << "";
    }

    // Puts the editor text into the seventh field of an otherwise fixed line and compares what the
    // constructor made of it. No row here uses a table, so fromTable must stay false throughout.
    void editorKinds()
    {
        QFETCH(QString, editor);
        GProItem item(nullptr, QStringLiteral("Key@Label@100@1@1@Tip@") + editor + QLatin1Char('@'));
        QTEST(item.editorKind(), "kind");
        QTEST(item.options, "options");
        QTEST(item.minValue, "minValue");
        QTEST(item.maxValue, "maxValue");
        QTEST(item.pattern, "pattern");
        QTEST(item.message, "message");
        QVERIFY(!item.fromTable);
    }

    void lineFields()
    {
        // The fields in order are key, label, width, editable, shown, description and editor. Here
        // 60 is the width, 1 makes the item editable and 0 keeps it hidden.
        GProItem full(nullptr, QStringLiteral("Address@Modbus Address@60@1@0@Slave address@spinbox!0!247@"));
        QCOMPARE(full.key(), QStringLiteral("Address"));
        QCOMPARE(full.label, QStringLiteral("Modbus Address"));
        QCOMPARE(full.width, 60);
        QVERIFY(full.editable);
        QVERIFY(!full.shown);
        QCOMPARE(full.description, QStringLiteral("Slave address"));

        // A line may stop early. Fields that are left out read as 0 or false, and a missing editor
        // gives the text kind.
        GProItem shortLine(nullptr, QStringLiteral("Name@Label"));
        QCOMPARE(shortLine.key(), QStringLiteral("Name"));
        QCOMPARE(shortLine.width, 0);
        QVERIFY(!shortLine.editable);
        QVERIFY(!shortLine.shown);
        QCOMPARE(shortLine.editorKind(), int(GProItem::TextEditor));
    }

    // Options count from 0, so index 1 of Off and On is "On". An index outside the list gives a
    // null string, which callers can tell from an option that is merely empty.
    void optionText()
    {
        GProItem item(nullptr, QStringLiteral("K@L@0@1@1@@combo!Off!On@"));
        QCOMPARE(item.optionText(1), QStringLiteral("On"));
        QVERIFY(item.optionText(-1).isNull());
        QVERIFY(item.optionText(2).isNull());
        GProItem none(nullptr, QStringLiteral("K@L@0@1@1@@combo@"));
        QVERIFY(none.optionText(0).isNull());
    }

    // The column "shown" holds the message that the user must see; it is empty where the input is
    // accepted and no message may appear.
    void checkValue_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shown");

        QTest::newRow("no pattern takes anything") << "text" << "any thing" << true << "";
        QTest::newRow("whole match") << "text!!\\d+!Digits only" << "123" << true << "";
        // The pattern must cover the whole input: "12a" contains a match for \d+ but is refused
        // because of the trailing letter.
        QTest::newRow("partial match is refused") << "text!!\\d+!Digits only" << "12a" << false << "Digits only";
        // A pattern without a message of its own falls back to the standard text.
        QTest::newRow("standard message") << "text!!\\d+" << "x" << false << "Input Format Error!";
        QTest::newRow("integer format") << "text!%d" << " -42 " << true << "";
        QTest::newRow("integer format refuses a real") << "text!%d" << "4.2" << false << "Input Format Error!";
        QTest::newRow("station name of seven letters")
                << "text!!^[A-Za-z0-9 _-]{1,6}$!Station name: 1 to 6" << "BRIMELX" << false << "Station name: 1 to 6";
        // A number field is held to the range its message states.
        QTest::newRow("number beyond its range")
                << "text!%d!^[0-9]{1,5}$!A number from 0 to 65519" << "99999" << false << "A number from 0 to 65519";
        // The upper bound itself is accepted. 99999 in the row above also has five digits and fits
        // the pattern, so only the range read from the message can refuse it.
        QTest::newRow("number within its range")
                << "text!%d!^[0-9]{1,5}$!A number from 0 to 65519" << "65519" << true << "";
        // Without a number format the "1 to 6" in the message is not taken as a range. "123"
        // passes as three allowed characters, although the number 123 lies far outside 1 to 6.
        QTest::newRow("a text field states no range") << "text!!^[A-Za-z0-9 _-]{1,6}$!Station name: 1 to 6" << "123"
                                                       << true << "";
    }

    void checkValue()
    {
        QFETCH(QString, editor);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        GProItem item(nullptr, QStringLiteral("K@L@0@1@1@@") + editor + QLatin1Char('@'));
        // In place before the check, because it collects the messages that appear while
        // checkValue() runs.
        ModalCloser closer;
        QTEST(item.checkValue(input), "accepted");
        // Joining the texts also counts them: no message gives an empty string, and a message
        // shown twice gives a doubled text that fails the comparison.
        QCOMPARE(closer.texts.join(QString()), shown);
    }

    // After "combo!table" come the column to read, the table, the key type and, for int and text
    // keys, the column that the key is compared with.
    void tableOptions_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QStringList>("options");

        QTest::newRow("int key") << "combo!table!ConnectionType!CsElement!int!DeviceTypeId!Kind" << QVariant(3)
                                 << QStringList{"RKB3A", "RKB5A", "RKB5D", "RKB0G", "RKB8", "RKB16"};
        QTest::newRow("text key bound") << "combo!table!Name!CsElement!text!ConnectionType!Kind" << QVariant("RKB8")
                                        << QStringList{"RTU RKB8"};
        // The key is compared as one plain value, quote included, so it matches no row. Were it
        // pasted into the statement, the added condition would hold for the rows of the table and
        // options would appear.
        QTest::newRow("quote in text key") << "combo!table!Name!CsElement!text!ConnectionType!Kind" << QVariant("x' or '1'='1")
                                           << QStringList{};
        // The list type names no key column and gets several options from one row. The empty
        // second option is kept, so positions in the list do not shift.
        QTest::newRow("list of the first row") << "combo!table!ProjectType!CsElement!list" << QVariant(1) << QStringList{"1", ""};
        QTest::newRow("no row") << "combo!table!Name!CsElement!int!DeviceTypeId" << QVariant(999) << QStringList{};
        QTest::newRow("unknown table") << "combo!table!Name!NoSuchTable!int!Id" << QVariant(1) << QStringList{};
        QTest::newRow("unknown column") << "combo!table!Nothing!CsElement!int!Id" << QVariant(1) << QStringList{};
        // SQL cannot bind a column name as a value, so the name has to be checked before it goes
        // into the statement. Text that is not exactly a column gives an empty list, and the row
        // count in tableOptions() shows that the delete did not run.
        QTest::newRow("statement in the column")
                << "combo!table!Name from CsElement; delete from CsElement; select Name!CsElement!int!Id" << QVariant(1) << QStringList{};
        QTest::newRow("statement in the key column")
                << "combo!table!Name!CsElement!int!Id or 1=1" << QVariant(1) << QStringList{};
        // Since names are checked against the database, this row makes sure that the check ignores
        // case, as SQL itself does.
        QTest::newRow("table names compare without case") << "combo!table!name!cselement!int!id" << QVariant(2) << QStringList{"RTU RKB5A"};
    }

    void tableOptions()
    {
        QFETCH(QString, editor);
        QFETCH(QVariant, key);
        GProItem item(nullptr, QStringLiteral("K@L@0@1@1@@") + editor + QLatin1Char('@'));
        // The constructor only marks the item as table-backed; the options come with
        // loadOptions(), once a key is known.
        QVERIFY(item.fromTable);
        // Planted so that the rows expecting an empty list prove something: loadOptions() has to
        // drop old options also when it finds no row or refuses a name.
        item.options = {QStringLiteral("stale")};
        item.loadOptions(key);
        QTEST(item.options, "options");
        // Checked after each row, so a statement that changed the table is caught where it
        // happened. The number must follow when elements are added to the test database.
        QCOMPARE(elementCount(), 32);
    }

    // The exclusion is a list of key parts separated by "|"; an empty one leaves all lines in.
    void parseDefineFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("exclude");
        QTest::addColumn<QStringList>("keys");

        const QByteArray meter = "[csIed]\ndefine: Name@N\ndefine: ScanTime1@S1\ndefine: ScanTime2@S2\ndefine: ComPort@C\n"
                                 "define: DeviceType@D\ndefine: Address@A\n";
        QTest::newRow("every line") << meter << "" << QStringList{"Name", "ScanTime1", "ScanTime2", "ComPort", "DeviceType", "Address"};
        QTest::newRow("meter in a RKB0G rack") << meter << "ScanTime1|ScanTime2|DeviceType|ComPort" << QStringList{"Name", "Address"};
        // "scantime" removes both ScanTime1 and ScanTime2, and "TYPE" removes DeviceType, so three
        // of the six keys remain.
        QTest::newRow("exclusion ignores case and matches a part") << meter << "scantime|TYPE" << QStringList{"Name", "ComPort", "Address"};
        // The "#" line is skipped although it contains a define, and "define:B" needs no blank
        // after the colon. C lies behind the next header and is left out.
        QTest::newRow("blank and comment lines, next header ends")
                << QByteArray("[csIed]\n  \n; comment\ndefine: A@a\n# note define: X@x\ndefine:B@b\n[other]\ndefine: C@c\n")
                << "" << QStringList{"A", "B"};
        // The key starts after the colon. Without one, nothing is cut off and the text up to the
        // first "@" is the key.
        QTest::newRow("line without colon keeps the word")
                << QByteArray("[csIed]\ndefine A@a\n") << "" << QStringList{"define A"};
        // The header [x] ends the first block, and the search then goes on, so a later block of
        // the same name adds its lines.
        QTest::newRow("section met again later") << QByteArray("[csIed]\ndefine: A@a\n[x]\ndefine: X@x\n[csIed]\ndefine: B@b\n")
                                                 << "" << QStringList{"A", "B"};
        // The header that ends a block opens none, also of the same name.
        QTest::newRow("section met again at once") << QByteArray("[csIed]\ndefine: A@a\n[csIed]\ndefine: B@b\n")
                                                   << "" << QStringList{"A"};
        QTest::newRow("no such section") << QByteArray("[other]\ndefine: A@a\n") << "" << QStringList{};
    }

    void parseDefineFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, exclude);
        // The object looks up the definition file itself and is given only the section name, so
        // the file must be written before the parse.
        writeTable(file);
        GProObject object;
        object.parseDefineFile(QStringLiteral("csIed"), exclude);
        QTEST(keysOf(object), "keys");
    }

    // Parsing appends and neither clears nor merges, so a caller that reuses an object has to call
    // clear() first.
    void parseTwiceDoubles()
    {
        writeTable("[csIed]\ndefine: A@a\ndefine: B@b\n");
        GProObject object;
        object.parseDefineFile(QStringLiteral("csIed"), QString());
        object.parseDefineFile(QStringLiteral("csIed"), QString());
        QCOMPARE(keysOf(object), (QStringList{"A", "B", "A", "B"}));
        QVERIFY(!object.at(-1));
        // Four items have the indexes 0 to 3. An index equal to the count gives null, as a
        // negative one does.
        QVERIFY(!object.at(4));
        object.clear();
        QCOMPARE(object.count(), 0);
    }

    // A missing definition file is no error for the parser: the object just stays empty, so
    // callers can only tell by the count.
    void missingFileGivesNothing()
    {
        QFile::remove(m_session->installation().filePath(QStringLiteral("init/csTable_en.conf")));
        GProObject object;
        object.parseDefineFile(QStringLiteral("csIedDevice"), QString());
        QCOMPARE(object.count(), 0);
    }

    void writesAndSignals()
    {
        std::unique_ptr<GRtuDevice> rack(Make::rack(QStringLiteral("RKB8")));
        GGraph graph;
        GProObject object;
        // Set up before the first write, so that the writes that must stay silent are counted as
        // well.
        QSignalSpy refreshed(&object, &GProObject::sigRefreshView);

        graph.setupProperties(&object);
        QCOMPARE(object.mode(), int(GProObject::DiagramMode));
        QVERIFY(object.count() > 0);
        // Width is a key of the diagram section, yet in diagram mode the object neither reads nor
        // writes it: the value is invalid and setValue() returns false.
        QVERIFY(!object.getValue(QStringLiteral("Width")).isValid());
        QVERIFY(!object.setValue(QStringLiteral("Width"), 10));

        // Empties the object so that the diagram's descriptors do not mix with those of the rack.
        object.clear();
        rack->setupProperties(&object);
        QCOMPARE(object.mode(), int(GProObject::ItemMode));
        QCOMPARE(object.target(), rack.get());
        QVERIFY(object.setValue(QStringLiteral("StationName"), QStringLiteral("NORTH")));
        // setValue() reports a change, not mere success: writing the value that is already there
        // returns false, as does an unknown key on the next line.
        QVERIFY(!object.setValue(QStringLiteral("StationName"), QStringLiteral("NORTH")));
        QVERIFY(!object.setValue(QStringLiteral("NoSuchKey"), QStringLiteral("x")));
        // Of the four setValue() calls in this test only the first "NORTH" changed something, so
        // exactly one signal is expected.
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(refreshed.first().first().toInt(), int(GProObject::ItemMode));
        // The write goes through to the record of the target; the object is not just holding a
        // copy for display.
        QCOMPARE(rack->getRecord()->StationName, QStringLiteral("NORTH"));

        QSignalSpy values(&object, &GProObject::sigRefreshValue);
        object.refreshValue();
        QCOMPARE(values.count(), 1);
    }

    // --- the shipped table definitions ---

    void shippedSections_data()
    {
        // The allowed keys are an upper limit: a section may leave some out, but a key outside the
        // list fails.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("allowedKeys");

        const QStringList common = {"Name", "Description"};
        const QStringList rack = common + QStringList{"StationName", "Version", "DcDebounceTime", "AcDebounceTime", "HoldLastValue",
                                                      "MoveGlobalStatusTo", "GlobalStatusBitMask", "BroadCastLength", "StartAoPointNo",
                                                      "IOCardErrorStatus", "ChatterChanges", "ChatterTime", "ChatterLockOut", "SystemFrequency"};
        // Taken from the parameter class, so the limit follows when parameters are added there.
        const QStringList cpu = common + CsCpuParameters::parameterKeys();
        const QStringList ied = common + QStringList{"ScanTime1", "ScanTime2", "DeviceType", "Address", "ComPort"};
        QTest::newRow("csGraph") << "csGraph" << QStringList{"Width", "Height"};
        QTest::newRow("csRtuDevice") << "csRtuDevice" << rack + QStringList{"ModelId"};
        QTest::newRow("csCardDevice") << "csCardDevice" << common + QStringList{"ModelId", "ConfigParam2"};
        QTest::newRow("csCpuDeviceProperty_DNP") << "csCpuDeviceProperty_DNP" << cpu + QStringList{"ModelId"};
        QTest::newRow("csCpuDeviceProperty_IEC") << "csCpuDeviceProperty_IEC" << cpu + QStringList{"ModelId"};
        QTest::newRow("csPort") << "csPort" << CsCpuParameters::parameterKeys();
        QTest::newRow("csLanPort_DNP") << "csLanPort_DNP" << CsCpuParameters::parameterKeys();
        // Each socket section may hold only keys with its own number: csSocket2_DNP allows
        // S2PortNo but not S1PortNo.
        for (int i = 0; i < 4; ++i)
            QTest::newRow(qPrintable(QStringLiteral("csSocket%1_DNP").arg(i)))
                    << QStringLiteral("csSocket%1_DNP").arg(i)
                    << QStringList{QStringLiteral("S%1PortNo").arg(i), QStringLiteral("S%1Protocol").arg(i),
                                   QStringLiteral("S%1IpAddressA").arg(i), QStringLiteral("S%1PortNoA").arg(i),
                                   QStringLiteral("S%1IpAddressB").arg(i), QStringLiteral("S%1PortNoB").arg(i)};
        QTest::newRow("csIedDevice") << "csIedDevice" << ied + QStringList{"ModelId"};
        QTest::newRow("csPSDevice") << "csPSDevice" << common + QStringList{"ModelId"};
        QTest::newRow("csCHDevice") << "csCHDevice" << common + QStringList{"ModelId"};
        QTest::newRow("csModemDevice") << "csModemDevice" << common + QStringList{"ModelId"};
        // The sections for models have no ModelId, and the one for cards has no ConfigParam2
        // either.
        QTest::newRow("csRtuDeviceModel") << "csRtuDeviceModel" << rack;
        QTest::newRow("csCardDeviceModel") << "csCardDeviceModel" << common;
        QTest::newRow("csCpuDevicePropertyModel_DNP") << "csCpuDevicePropertyModel_DNP" << cpu;
        QTest::newRow("csCpuDevicePropertyModel_IEC") << "csCpuDevicePropertyModel_IEC" << cpu;
        QTest::newRow("csIedDeviceModel") << "csIedDeviceModel" << ied;
        QTest::newRow("csPSDeviceModel") << "csPSDeviceModel" << common;
        QTest::newRow("csCHDeviceModel") << "csCHDeviceModel" << common;
        QTest::newRow("csModemDeviceModel") << "csModemDeviceModel" << common;
    }

    // Both languages hold the section with the same keys in the same order,
    // every key one that the record holds, every editor one the panel builds.
    void shippedSections()
    {
        QFETCH(QString, section);
        QFETCH(QStringList, allowedKeys);
        QStringList keysByLanguage[2];
        for (int language = 0; language < 2; ++language) {
            // The language decides which definition file is read, so it has to be set before the
            // parse.
            gLanguageManager->setLanguage(language == 0 ? QStringLiteral("English") : QStringLiteral("Persian"));
            GProObject object;
            object.parseDefineFile(section, QString());
            // An absent section parses without complaint, so the count is what shows that it
            // exists in this language.
            QVERIFY2(object.count() > 0, qPrintable(section));
            keysByLanguage[language] = keysOf(object);
            for (int i = 0; i < object.count(); ++i) {
                const GProItem *item = object.at(i);
                QVERIFY2(allowedKeys.contains(item->key()), qPrintable(item->key()));
                QVERIFY2(!item->label.isEmpty() && item->shown, qPrintable(item->key()));
                // The raw word is tested because an unknown word silently becomes the text kind,
                // and editorKind() would hide a misspelling. The words "color" and "image" parse
                // but are not accepted here.
                const QString kindWord = item->editorSpec.section(QLatin1Char('!'), 0, 0);
                QVERIFY2(QStringList({"text", "checkbox", "combo", "spinbox", "dlg", "checklist"}).contains(kindWord),
                         qPrintable(item->key()));
                // Nothing in this test calls loadOptions(), so the options must be there once the
                // line is parsed.
                if (item->editorKind() == GProItem::ComboEditor || item->editorKind() == GProItem::CheckListEditor)
                    QVERIFY2(!item->options.isEmpty(), qPrintable(item->key()));
                // Missing or unreadable bounds both read as 0, and requiring a lower minimum
                // catches that as well as swapped bounds.
                if (item->editorKind() == GProItem::SpinBoxEditor)
                    QVERIFY2(item->minValue < item->maxValue, qPrintable(item->key()));
                // An invalid expression matches nothing, so a mistake in it would make the field
                // refuse all input.
                if (!item->pattern.isEmpty())
                    QVERIFY2(QRegularExpression(item->pattern).isValid(), qPrintable(item->key()));
            }
            // Proves that the second pass read the Persian file. Otherwise one file could be
            // compared with itself and the test would pass.
            if (language == 1)
                QVERIFY(QFileInfo(GProObject::tableDefinitionFile()).fileName() == QLatin1String("csTable_fa.conf"));
        }
        QCOMPARE(keysByLanguage[1], keysByLanguage[0]);
        // A set drops repeats, so the sizes agree only if no key occurs twice. The parser would
        // keep both lines.
        QCOMPARE(QSet<QString>(keysByLanguage[0].begin(), keysByLanguage[0].end()).size(), keysByLanguage[0].size());
    }

    // Every shown value of a device section reads as a valid value from the
    // device that shows it, and the default of each reads back in its editor.
    void shippedValuesRead()
    {
        // Declared before the cards, so it is destroyed after them.
        GGraph graph;
        std::unique_ptr<GRtuDevice> rack(Make::rack(QStringLiteral("RKB8")));
        std::unique_ptr<GCpuDevice> cpu(Make::cpu(&graph));
        std::unique_ptr<GCpuDevice> iec(Make::cpu(&graph, QStringLiteral("8")));
        std::unique_ptr<GCardDevice> card(Make::card(QStringLiteral("ACI4"), 1));
        std::unique_ptr<GIedDevice> ied(Make::ied());
        std::unique_ptr<GPSDevice> ps(Make::powerSupply());
        std::unique_ptr<GChargerDevice> charger(Make::charger());
        std::unique_ptr<GModemDevice> modem(Make::modem(2));
        QList<GMeta *> items = {rack.get(), cpu.get(), iec.get(), card.get(), ied.get(), ps.get(), charger.get(), modem.get()};
        items += graph.items;   // the ports and sockets of both cards
        // Guards the loop below: if the two CPU cards put fewer ports and sockets into the
        // diagram, those would go unchecked without a failure.
        QCOMPARE(graph.items.size(), 12);
        for (GMeta *item : std::as_const(items)) {
            GProObject object;
            item->setupProperties(&object);
            QVERIFY(object.count() > 0);
            for (int i = 0; i < object.count(); ++i) {
                const GProItem *descriptor = object.at(i);
                const QVariant value = object.getValue(descriptor->key());
                // An invalid value means that the section shows a key which this item does not
                // answer to.
                QVERIFY2(value.isValid(), qPrintable(descriptor->key()));
                // A combo value is a position in the options. With Off and On, a value of 2 has no
                // text and fails.
                if (descriptor->editorKind() == GProItem::ComboEditor)
                    QVERIFY2(!descriptor->optionText(value.toInt()).isNull(), qPrintable(descriptor->key()));
                // Both bounds belong to the range, so a default may sit exactly on either one.
                if (descriptor->editorKind() == GProItem::SpinBoxEditor)
                    QVERIFY2(value.toInt() >= descriptor->minValue && value.toInt() <= descriptor->maxValue,
                             qPrintable(descriptor->key()));
                if (!descriptor->pattern.isEmpty())
                    QVERIFY2(descriptor->checkValue(value.toString()), qPrintable(descriptor->key()));
            }
        }
        // The cards are destroyed before the diagram, so without this its list would still point
        // to ports that are gone.
        graph.items.clear();   // the ports belong to their cards
    }

private:
    // Gives -1 when the query fails, which cannot be mistaken for a row count. The order matters:
    // next() has to reach the row before value() can read it.
    static int elementCount()
    {
        QSqlQuery q(*gGlobal->database);
        return q.exec(QStringLiteral("select count(*) from CsElement")) && q.next() ? q.value(0).toInt() : -1;
    }
};

// Generates main() with the application object and runs the slots. The moc output is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstPropertyDefs)
#include "tst_propertydefs.moc"
