// The library file: what the reader refuses before anything is written, the
// import as one change with the manufacturer and device type matched by
// name, and a model carried from one database into another with its points.
#include "gexchangefile.h"
#include "glibraryfile.h"
#include "gnewmodel.h"
#include "gpmlayout.h"
#include "gtextdirection.h"
#include "tst_library_fixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// The separator inside a row and the break between rows. Both are spelled out here instead of
// being taken from the reader, so a change of either in the format makes these tests fail rather
// than follow it silently.
const QString kSep = QString(QChar(0x07));
const QString kBreak = QStringLiteral("\r\n");

// Fields are joined as they stand, with no quoting or escaping, so a separator inside a field
// would shift the ones after it. An empty QString still takes its place: "7", "" and "x" give two
// separators, and the positions the tests index by number stay fixed.
QString row(const QStringList &fields)
{
    return fields.join(kSep);
}

// Builds a row where only the field count matters. The short-row cases ask for one field fewer
// than the goodText() row they replace, for example fields(17) in place of the AI row's 18.
QString fields(int count, const QString &fill = QStringLiteral("x"))
{
    return row(QStringList(count, fill));
}

// A well-formed library text: one AI point and one DO point.
QString goodText()
{
    return QStringList{
        QStringLiteral("Zandrel Library File"),
        row({QStringLiteral("V5.0.0"), QStringLiteral("Tessaly"), QStringLiteral("TX-9"), QStringLiteral("1"),
             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}),
        row({QStringLiteral("7"), QStringLiteral("Tessaly"), QStringLiteral("Relays"), QString(), QString(), QString(),
             QString(), QString(), QStringLiteral("system/manu.png")}),
        row({QStringLiteral("70"), QStringLiteral("TX-9"), QStringLiteral("Relay"), QStringLiteral("7"), QString(),
             QStringLiteral("2"), QStringLiteral("system/ied.png"), QStringLiteral("1"), QStringLiteral("RS485"),
             QStringLiteral("1@")}),
        row({QStringLiteral("700"), QStringLiteral("70"), QStringLiteral("TX-9 default"), QStringLiteral("7"),
             QStringLiteral("1@1@0@5@2@0"), QString(), QString(), QString(), QString(), QString(),
             QStringLiteral("R1"), QStringLiteral("100@1@1@1@1"), QString(), QString(), QString(), QString(),
             QStringLiteral("V5.0.0"), QStringLiteral("imported relay")}),
        row({QStringLiteral("9000"), QStringLiteral("700"), QStringLiteral("1"), QStringLiteral("Ia"), QString(),
             QStringLiteral("Phase A current"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
             QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("262"), QStringLiteral("1"),
             QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0.001"), QStringLiteral("0")}),
        row({QStringLiteral("9001"), QStringLiteral("700"), QStringLiteral("1"), QStringLiteral("TRIP"), QString(),
             QStringLiteral("Trip"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
             QStringLiteral("5"), QStringLiteral("0x0300"), QStringLiteral("65280"), QStringLiteral("0"),
             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}),
    }.join(kBreak);
}

// The text with line n (from 0) replaced.
QString withLine(int n, const QString &line)
{
    // goodText() is built afresh on each call, so a case can alter its copy without touching
    // another's. The index n must be 0 to 6; withLine() replaces a line and cannot append one.
    QStringList lines = goodText().split(kBreak);
    lines[n] = line;
    return lines.join(kBreak);
}

// The text with field f of line n (from 0) replaced.
QString withField(int n, int f, const QString &text)
{
    // Unlike withLine() this keeps the rest of the row intact, so the reader has a single reason
    // to refuse it. Changing a manufacturer or device-type name this way would also make it differ
    // from the header, which is a refusal of its own.
    QStringList lines = goodText().split(kBreak);
    QStringList fields = lines.at(n).split(QChar(0x07));
    fields[f] = text;
    lines[n] = fields.join(QChar(0x07));
    return lines.join(kBreak);
}

// Keeps the first n lines, so n is also the number of lines left: withoutLinesFrom(6) holds
// everything up to the AI row and drops the DO row that the header still announces.
QString withoutLinesFrom(int n)
{
    return goodText().split(kBreak).mid(0, n).join(kBreak);
}

bool writeFile(const QString &name, const QByteArray &bytes)
{
    // The write counts as done only if the full length was taken, so a short write fails the test
    // here and not later as a puzzling import result. The file is closed when the local object
    // goes out of scope, before the importer opens it.
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &name)
{
    // A file that cannot be opened gives an empty array, the same as an empty file. Callers
    // therefore compare the result with text known not to be empty.
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A library text with the database ids left out (ids, owner ids), so that
// the texts of one model in two databases compare equal.
QString withoutIds(const QString &text)
{
    QStringList lines = text.split(kBreak);
    // Starts at 2 because the kind line and the header carry no ids. Fields are blanked and not
    // removed, so a differing number of fields still shows up in the comparison. The text must be
    // a complete export: the row positions are fixed, and a row with too few fields would be
    // indexed past its end.
    for (int i = 2; i < lines.size(); ++i) {
        QStringList f = lines.at(i).split(kSep);
        f[0] = QString();
        if (i == 3)
            f[3] = QString();                     // element: ManuId
        if (i == 4) {
            f[1] = QString();                     // model: DeviceId, ManuId
            f[3] = QString();
        }
        if (i >= 5)
            f[1] = QString();                     // point: ModelId
        lines[i] = f.join(kSep);
    }
    return lines.join(kBreak);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot once for each row
// its namesake ending in _data adds. Each test that imports or exports opens its own
// LibrarySession, so none relies on rows another one left behind.
class TestLibraryFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readRefuses_data();
    void readRefuses();
    void modelRowHeldToItsRules_data();
    void modelRowHeldToItsRules();
    void readAccepts_data();
    void readAccepts();
    void readSurvivesDamage();
    void refusedFileWritesNothing_data();
    void refusedFileWritesNothing();
    void textsTakenClean_data();
    void textsTakenClean();
    void storedModelComesBack();
    void importMatchesByName();
    void failedRowRollsBackEverything_data();
    void failedRowRollsBackEverything();
    void modelTravelsToAnotherDatabase();
    void exportOfUnknownModel();
    void exportWithoutPoints();
};

void TestLibraryFile::readRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    // Copied into an int because the column is declared as int and QFETCH insists on the exact
    // type; streaming the enumerator itself would not match. The other results are cast in place
    // for the same reason.
    const int malformed = GLibraryFile::Malformed;
    // Blank lines are passed over when the kind is looked for, so a text made of nothing else has
    // no kind line at all and counts as unknown, not as malformed.
    QTest::newRow("empty lines only") << QStringLiteral("\r\n\r\n") << int(GLibraryFile::UnknownKind);
    QTest::newRow("project file") << withLine(0, QStringLiteral("Zandrel Database File")) << int(GLibraryFile::ProjectKind);
    QTest::newRow("group file") << withLine(0, QStringLiteral("Zandrel Database Group File"))
                                << int(GLibraryFile::GroupKind);
    QTest::newRow("other text") << withLine(0, QStringLiteral("Zandrel Library")) << int(GLibraryFile::UnknownKind);
    // The rest of this header is well formed and has eight fields, so the version alone decides.
    // OldFormat must win over the row checks, since the manufacturer and device type named here do
    // not match the rows below.
    QTest::newRow("old version") << withLine(1, row({QStringLiteral("V4.2.0"), QStringLiteral("a"), QStringLiteral("b"),
                                                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                                     QStringLiteral("0"), QStringLiteral("0")}))
                                 << int(GLibraryFile::OldFormat);
    QTest::newRow("kind line only") << withoutLinesFrom(1) << malformed;
    // Every field is the version text, which keeps the version check satisfied wherever it looks,
    // and leaves the missing eighth field to be noticed.
    QTest::newRow("header of seven fields") << withLine(1, fields(7, QStringLiteral("V5.0.0"))) << malformed;
    QTest::newRow("count no number") << withLine(1, row({QStringLiteral("V5.0.0"), QStringLiteral("a"), QStringLiteral("b"),
                                                         QStringLiteral("one"), QStringLiteral("0"), QStringLiteral("0"),
                                                         QStringLiteral("1"), QStringLiteral("0")}))
                                     << malformed;
    QTest::newRow("negative count") << withLine(1, row({QStringLiteral("V5.0.0"), QStringLiteral("a"), QStringLiteral("b"),
                                                        QStringLiteral("1"), QStringLiteral("-1"), QStringLiteral("0"),
                                                        QStringLiteral("1"), QStringLiteral("0")}))
                                    << malformed;
    QTest::newRow("no manufacturer row") << withoutLinesFrom(2) << malformed;
    QTest::newRow("short manufacturer row") << withLine(2, fields(8)) << malformed;
    QTest::newRow("no device-type row") << withoutLinesFrom(3) << malformed;
    QTest::newRow("short device-type row") << withLine(3, fields(9)) << malformed;
    // The row has its full ten fields and the name the header gives, so neither its length nor its
    // name is a ground for refusal. What remains is text in fields that have to be numbers.
    QTest::newRow("device type no number")
            << withLine(3, row({QStringLiteral("x"), QStringLiteral("TX-9"), QStringLiteral("x"), QStringLiteral("x"),
                                QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"),
                                QStringLiteral("x"), QStringLiteral("x")}))
            << malformed;
    // The header's names are the ones the importer matches, the rows' the ones
    // it inserts: a file where they differ is refused.
    QTest::newRow("manufacturer differs from header")
            << withLine(2, QString(goodText().split(kBreak).at(2)).replace(QStringLiteral("Tessaly"), QStringLiteral("Kolbrin")))
            << malformed;
    QTest::newRow("device type differs from header")
            << withLine(3, QString(goodText().split(kBreak).at(3)).replace(QStringLiteral("TX-9"), QStringLiteral("TX-10")))
            << malformed;
    QTest::newRow("no model row") << withoutLinesFrom(4) << malformed;
    QTest::newRow("short model row") << withLine(4, fields(17)) << malformed;
    // Six lines remain: the AI row is there, but the DO row that the header counts is not. The
    // reader must compare the counts with the rows present and not stop quietly at the end of the
    // text.
    QTest::newRow("fewer point rows than announced") << withoutLinesFrom(6) << malformed;
    QTest::newRow("short AI row") << withLine(5, fields(17)) << malformed;
    QTest::newRow("short DO row") << withLine(6, fields(16)) << malformed;
    // A line of spaces cannot stand in for a point row: passed over, it leaves the DO count unmet,
    // and taken as a row, it has one field.
    QTest::newRow("blank line in a row's place") << withLine(6, QStringLiteral("   ")) << malformed;
    // A meter model whose PT ratio lies beyond the range its
    // configuration row states.
    QStringList meterLines = goodText().split(kBreak);
    // The same edits turn the relay of goodText() into a meter: category 6 in field 7 and the kind
    // in field 8 of the device-type row. The reader holds field 6 of the model row to the meter's
    // settings only with such a device type above it.
    QStringList element = meterLines.at(3).split(kSep);
    element[7] = QStringLiteral("6");
    element[8] = QStringLiteral("PM1");
    meterLines[3] = row(element);
    QStringList model = meterLines.at(4).split(kSep);
    // The settings are split at "@", so the PT ratio is the part at position 4, counting from 0.
    // The parts before it are valid, which lets readRefuses() expect the message to name this
    // setting and no other.
    model[6] = QStringLiteral("Meter@1@2@0@300000");
    model[7] = QStringLiteral("2");   // in today's rows
    meterLines[4] = row(model);
    QTest::newRow("meter setting out of its range") << meterLines.join(kBreak) << malformed;
    // A PT ratio past the 16-bit register that holds it in tenths.
    model[6] = QStringLiteral("Meter@1@2@0@6600.0");
    meterLines[4] = row(model);
    QTest::newRow("meter setting past its register") << meterLines.join(kBreak) << malformed;
    // Both counts are the largest 32-bit int, so adding them as int overflows, and reserving room
    // for them up front would exhaust memory. The reader has to end in an ordinary refusal by
    // looking at the lines that are really there.
    QTest::newRow("huge count") << withLine(1, row({QStringLiteral("V5.0.0"), QStringLiteral("a"), QStringLiteral("b"),
                                                    QStringLiteral("2147483647"), QStringLiteral("2147483647"),
                                                    QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}))
                                << malformed;
}

void TestLibraryFile::readRefuses()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    LibrarySession session;   // the installation's definitions hold the settings' ranges
    GLibraryText library;
    QString reason;
    QCOMPARE(int(library.read(text, &reason)), result);
    // Holds for every row of the table: whatever the kind of refusal, the caller gets a text it
    // can show.
    QVERIFY(!reason.isEmpty());
    // The exact message is checked for the two meter cases alone, and they are picked by a word in
    // their tag. Renaming those rows, or using "range" or "register" in another tag, changes what
    // is checked.
    if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("range")))
        QVERIFY2(reason.contains(QLatin1String("\"PT Ratio\" cannot take 300000")), qPrintable(reason));
    if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("register")))
        QVERIFY2(reason.contains(QLatin1String("\"PT Ratio\" cannot take 6600.0 (A number from 0 to 6553.5 with at "
                                               "most one decimal)")),
                 qPrintable(reason));
}

void TestLibraryFile::modelRowHeldToItsRules_data()
{
    QTest::addColumn<QString>("category");   // of the device type
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("field");          // of the model row
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal");    // what the reason holds, parts split at "|"; empty: read

    const QString again = QStringLiteral("of the model \"TX-9 default\" in the library this file was exported from, and "
                                         "export the model again.");
    // The Modbus Address every device placed from the model takes: the
    // property panel's 0 (none yet) to 247.
    for (const char *category : {"1", "6"}) {
        // Category and kind go together: a meter row needs category 6 with a PM kind, any other
        // category takes the relay's. The address sits at position 3 of field 4 for both, so one
        // pattern serves the two.
        const QString kind = QLatin1String(category) == QLatin1String("6") ? QStringLiteral("PM1") : QStringLiteral("RS485");
        // The two ends of the range. 0 has to pass because a model may be stored before an address
        // is chosen, although no device answers at it.
        for (const char *address : {"0", "247"})
            QTest::addRow("%s address %s", qPrintable(kind), address)
                    << category << kind << 4 << QStringLiteral("1@1@0@%1@2@0").arg(QLatin1String(address)) << QString();
        // 248 is the first value past the end, 256 would become 0 if cut to 8 bits, and "abc"
        // would become 0 if a failed conversion went unchecked. Both zeros would then pass as "not
        // set yet", so the refusal must come from the text itself.
        for (const char *address : {"248", "256", "300", "-1", "abc"})
            QTest::addRow("%s address %s", qPrintable(kind), address)
                    << category << kind << 4 << QStringLiteral("1@1@0@%1@2@0").arg(QLatin1String(address))
                    << QStringLiteral("\"Modbus Address\" cannot take %1 (A number from 0 to 247; 0: not set yet)\r\n"
                                      "Change it in \"Property Editor\" ").arg(QLatin1String(address)) + again;
    }
    // A meter's list rows hold one of their options.
    struct ListRow
    {
        const char *kind;
        int field;      // 6 configuration, 8 display, 18 setpoints
        int position;
        const char *setting;
        const char *page;
    };
    // Positions count from 0 within the "@" list of the field and differ by kind: the baud rate is
    // at 2 for PM1 and at 1 for PM2. A setting that moves in a meter's layout has to be moved here
    // too, or the value lands in its neighbour.
    const ListRow lists[] = {
        {"PM1", 6, 2, "Baud Rate", "Configuration"},
        {"PM1", 8, 2, "Default Page", "Display Configuration"},
        {"PM2", 6, 0, "CT Secondary Current (A)", "Configuration"},
        {"PM2", 6, 1, "Baud Rate", "Configuration"},
        {"PM2", 8, 3, "Energy Resolution", "Display Configuration"},
        {"PM3", 6, 1, "CT Secondary Current (A)", "Configuration"},
        {"PM3", 8, 3, "Energy Resolution", "Display Configuration"},
        {"PM3", 18, 10, "Relay 1 Source", "Setpoints Configuration"},
    };
    for (const ListRow &list : lists) {
        // 65538 is 65536 + 2, so cut to 16 bits it would read as 2 and could pass for an option;
        // -1 is below any list. Both must be judged as the full number.
        for (const char *value : {"65538", "-1"}) {
            // The list ends at the setting under test and everything before it is empty. For
            // position 2 the text is "@@65538". This works because an empty setting is not
            // refused, so the message can only be about the last one.
            QStringList values(list.position + 1, QString());
            values.last() = QLatin1String(value);
            // The expected text has two parts split at "|": the start, up to "its options:", and
            // the sentence on where to change it. The options listed between them are left
            // unchecked, so adding one to a meter does not break these rows.
            QTest::addRow("%s %s %s", list.kind, list.setting, value)
                    << "6" << list.kind << list.field << values.join(QLatin1Char('@'))
                    << QStringLiteral("\"%1\" cannot take %2 (its options: ").arg(QLatin1String(list.setting),
                                                                               QLatin1String(value))
                               + QLatin1Char('|') + QStringLiteral("\r\nChange it in \"%1\" ").arg(QLatin1String(list.page))
                               + again;
        }
    }
    // The counterpart to the refusals above: position 1 holds a valid option and position 0 stays
    // empty. It shows that the reader passes over settings that are not given.
    QTest::newRow("PM2 Baud Rate 4") << "6" << "PM2" << 6 << "@4" << QString();
    // The setup rows: register and value in 16 bits.
    QTest::newRow("setup value 70000") << "1" << "RS485" << 11 << "100@70000@1@1@1"
                                       << "\"Value of setup row 1\" cannot take 70000 (A number from 0 to 65535";
    QTest::newRow("setup value -1") << "1" << "RS485" << 11 << "100@-1@1@1@1"
                                    << "\"Value of setup row 1\" cannot take -1 (A number from 0 to 65535";
    QTest::newRow("setup register 70000") << "1" << "RS485" << 11 << "70000@1@1@1@1"
                                          << "\"Register of setup row 1\" cannot take 70000 (A number from 0 to 65535";
    // The upper limit belongs to the range for both parts: 65535 is the largest 16-bit number and
    // is read, while 70000 is not.
    QTest::newRow("setup register 65535") << "1" << "RS485" << 11 << "65535@65535@1@1@1" << QString();
    // The name PM1 keeps in its registers: Latin-1, what the meter shows.
    QTest::newRow("PM1 name with accents") << "6" << "PM1" << 6 << QStringLiteral("Café Nord") << QString();
    // The escape takes exactly four digits, so the text is "Bay ", U+202E and then the digit 1.
    // The expected value goes through isolated(), since the message shows it that way to keep the
    // override from turning round the words that follow it.
    QTest::newRow("PM1 name with a right-to-left override")
            << "6" << "PM1" << 6 << QStringLiteral("Bay \u202E1")
            << QStringLiteral("\"Device Name\" cannot take %1 (Up to 20 characters of the Latin-1 set")
                       .arg(isolated(QStringLiteral("Bay \u202E1")));
    QTest::newRow("PM1 Persian name") << "6" << "PM1" << 6 << QStringLiteral("کنتور اصلی")
                                      << QStringLiteral("\"Device Name\" cannot take کنتور اصلی (Up to 20 characters");
    // The same Persian name that PM1 refuses is read for PM2, whose name stands behind a run of
    // empty settings. The limit to Latin-1 belongs to the kind of meter and not to names in
    // general.
    QTest::newRow("PM2 Persian name") << "6" << "PM2" << 6 << QStringLiteral("@@@@@@@@@@@@@@کنتور اصلی") << QString();
    // Characters are counted from 1 within the name: B, a, y and the blank are 1 to 4, so the
    // override is character 5. The settings before it do not count.
    QTest::newRow("PM2 name with a right-to-left override")
            << "6" << "PM2" << 6 << QStringLiteral("@@@@@@@@@@@@@@Bay \u202E1")
            << QStringLiteral("(A name cannot hold control characters or line breaks; this one holds U+202E at "
                              "character 5.)");
}

// A model brings every device placed from it the settings it holds: the
// reader holds them to what the dialogs and the property panel take, and
// names the setting, the value, what it takes and where to change it.
void TestLibraryFile::modelRowHeldToItsRules()
{
    QFETCH(QString, category);
    QFETCH(QString, kind);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    LibrarySession session;   // the installation's definitions
    QStringList lines = goodText().split(kBreak);
    QStringList element = lines.at(3).split(kSep);
    element[7] = category;
    element[8] = kind;
    lines[3] = row(element);
    QStringList model = lines.at(4).split(kSep);
    // Field 7 says how a meter's settings are laid out, and the positions in the table above are
    // those of the current layout. It is filled before the field under test, so a row aimed at
    // field 7 would still get its own value.
    if (category == QLatin1String("6"))
        model[7] = GPmLayout::current(kind);
    // The model row of goodText() has 18 fields, 0 to 17, and setpoints are field 18. One empty
    // field is added for those cases; for the others the loop does nothing.
    while (model.size() <= field)
        model << QString();
    model[field] = value;
    lines[4] = row(model);
    GLibraryText library;
    QString reason;
    const int result = int(library.read(lines.join(kBreak), &reason));
    // An empty refusal means the row must be read. The reason is printed if it is not, because the
    // result code alone would not tell which setting was turned down.
    if (refusal.isEmpty()) {
        QVERIFY2(result == int(GLibraryFile::Ok), qPrintable(reason));
        return;
    }
    QCOMPARE(result, int(GLibraryFile::Malformed));
    // Each part is looked for on its own, so their order and the text between them stay open. A
    // refusal without "|" is a single part.
    for (const QString &part : refusal.split(QLatin1Char('|')))
        QVERIFY2(reason.contains(part), qPrintable(reason + QLatin1String("\n") + part));
}

void TestLibraryFile::readAccepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("aiRows");
    QTest::addColumn<int>("surplus");
    QTest::newRow("as written") << goodText() << 1 << 0;
    QTest::newRow("empty lines anywhere") << goodText().replace(kBreak, kBreak + kBreak) + kBreak << 1 << 0;
    // The counts decide how many point rows are taken. This extra row is wide enough for an AI
    // point, yet the header announces one, so it is counted in surplusLines and the file is still
    // read.
    QTest::newRow("surplus line ignored") << goodText() + kBreak + fields(18) << 1 << 1;
    // Adds a nineteenth field to the model row. With the first case, where the row ends at 18, it
    // shows that the setpoints may be there or not.
    QTest::newRow("model row with setpoints")
            << withLine(4, goodText().split(kBreak).at(4) + kSep + QStringLiteral("253.0@5")) << 1 << 0;
    // "%1" and "%2" are placeholders to QString::arg(), so a name put into a message or statement
    // by chained calls could swallow the next argument. The device-type name is replaced together
    // with its separator, which leaves "TX-9 default" alone, and readAccepts() can expect that
    // model name in every case.
    QTest::newRow("names with percent signs")
            << withLine(1, row({QStringLiteral("V5.0.0"), QStringLiteral("50%1 Ltd"), QStringLiteral("%2"),
                                QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"),
                                QStringLiteral("0")}))
                       .replace(QStringLiteral("Tessaly"), QStringLiteral("50%1 Ltd"))
                       .replace(QStringLiteral("TX-9") + kSep, QStringLiteral("%2") + kSep)
            << 1 << 0;
}

void TestLibraryFile::readAccepts()
{
    QFETCH(QString, text);
    QFETCH(int, aiRows);
    QFETCH(int, surplus);
    GLibraryText library;
    QString reason;
    QCOMPARE(int(library.read(text, &reason)), int(GLibraryFile::Ok));
    QCOMPARE(int(library.points[GLibraryFile::PointAi].size()), aiRows);
    QCOMPARE(library.surplusLines, surplus);
    QCOMPARE(library.modelRow.at(2), QStringLiteral("TX-9 default"));
}

// Damaged copies of a good text: whatever read() accepts holds every field
// the importer will read.
void TestLibraryFile::readSurvivesDamage()
{
    const QString good = goodText();
    // The fixed seed makes every run try the same damage, so a failing round can be repeated.
    // Changing the order or number of the random calls changes all rounds after it.
    QRandomGenerator random(20240305);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        QString text = good;
        const int edits = 1 + int(random.bounded(4));
        for (int e = 0; e < edits; ++e) {
            // The upper bound is exclusive, so the 1 added lets an edit land behind the last
            // character as well. A removal that reaches past the end just takes what is there.
            const int at = int(random.bounded(text.size() + 1));
            switch (random.bounded(4)) {
            case 0:
                text.remove(at, int(random.bounded(12)));
                break;
            case 1:
                // One more separator shifts the rest of a row by a field, and a break, in the next
                // case, splits a row in two. These two aim at the structure; removals and stray
                // characters may hit the contents too.
                text.insert(at, QChar(0x07));
                break;
            case 2:
                text.insert(at, QStringLiteral("\r\n"));
                break;
            default:
                text.insert(at, QChar(ushort(random.bounded(0x700))));
                break;
            }
        }
        GLibraryText library;
        // Called without a place for the reason, which the reader has to allow.
        const int result = library.read(text);
        // Lists what reading a text can lead to. Unreadable and the results for a failed insert
        // belong to the import from a file and must not come from here. The middle test relies on
        // the results from ProjectKind to OldFormat standing next to each other in the
        // enumeration.
        QVERIFY(result == GLibraryFile::Ok || (result >= GLibraryFile::ProjectKind && result <= GLibraryFile::OldFormat)
                || result == GLibraryFile::Malformed);
        if (result != GLibraryFile::Ok)
            continue;
        ++accepted;
        // The importer takes fields by index, so an accepted row that is too short would be read
        // past its end. Longer rows are harmless, hence "at least". The model row is held to
        // requiredModelFields() and not to its whole layout, as its setpoints may be missing.
        QVERIFY(library.manuRow.size() >= GLibraryFile::manuLayout().columns.size());
        QVERIFY(library.elementRow.size() >= GLibraryFile::elementLayout().columns.size());
        QVERIFY(library.modelRow.size() >= GLibraryFile::requiredModelFields());
        for (int t = 0; t < GLibraryFile::PointTableCount; ++t) {
            // The rows kept must agree with the header even after damage to the counts: a count
            // raised from 1 to 11 has to lead to a refusal, not to a shorter list.
            QCOMPARE(int(library.points[t].size()), library.counts[t]);
            for (const QStringList &row : std::as_const(library.points[t]))
                QVERIFY(row.size() >= GLibraryFile::pointLayout(GLibraryFile::PointTable(t)).columns.size());
        }
    }
    // Without this the test would pass if every damaged text were refused and none of the checks
    // above ever ran.
    QVERIFY(accepted > 0);
}

void TestLibraryFile::refusedFileWritesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    // A file with no bytes is reported as Unreadable, while a text of blank lines, which has been
    // read, is an unknown kind.
    QTest::newRow("empty file") << QByteArray() << int(GLibraryFile::Unreadable);
    QTest::newRow("project file") << withLine(0, QStringLiteral("Zandrel Database File")).toUtf8()
                                  << int(GLibraryFile::ProjectKind);
    QTest::newRow("old version") << withLine(1, row({QStringLiteral("V4"), QStringLiteral("a"), QStringLiteral("b"),
                                                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                                     QStringLiteral("0"), QStringLiteral("0")}))
                                            .toUtf8()
                                 << int(GLibraryFile::OldFormat);
    QTest::newRow("truncated points") << withoutLinesFrom(6).toUtf8() << int(GLibraryFile::Malformed);
    QTest::newRow("short row") << withLine(5, fields(3)).toUtf8() << int(GLibraryFile::Malformed);
    // A new manufacturer in the header, the seed's Kolbrin in the row: no
    // second Kolbrin.
    QTest::newRow("row names another manufacturer")
            << withLine(2, QString(goodText().split(kBreak).at(2)).replace(QStringLiteral("Tessaly"), QStringLiteral("Kolbrin")))
                       .toUtf8()
            << int(GLibraryFile::Malformed);
    // A name of which nothing is left once the characters the name rule
    // refuses are taken out is refused, naming where it stands.
    QTest::newRow("model name of a direction control: nothing left")
            << withField(4, 2, QStringLiteral("\u202E")).toUtf8() << int(GLibraryFile::Malformed);
    QTest::newRow("point name of isolates: nothing left")
            << withField(5, 5, QStringLiteral(" \u2066\u2069")).toUtf8() << int(GLibraryFile::Malformed);
    // The bytes FF and FE never occur in UTF-8. The kind line is intact, so the file is known as a
    // library and refused as malformed, instead of having the bytes quietly replaced in a stored
    // name.
    QTest::newRow("no UTF-8") << goodText().toUtf8().replace("Relay", "Rel\xff\xfey") << int(GLibraryFile::Malformed);
    // The length is given because the first byte is zero and would otherwise end the array at
    // once. It holds an FF as well, but no kind line, so the unknown kind is reported ahead of the
    // encoding.
    QTest::newRow("binary") << QByteArray("\x00\x07\r\n\x07\x07\xff", 7) << int(GLibraryFile::UnknownKind);
}

void TestLibraryFile::refusedFileWritesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    LibrarySession session;
    QVERIFY(session.isOpen());
    const QString file = session.installation().filePath(QStringLiteral("tmp/bad.db"));
    QVERIFY(writeFile(file, bytes));
    // Taken after the session has set up its database, so the seeded rows are part of the count
    // and only what the import adds can make a difference.
    const QList<int> before = Db::libraryCounts();
    // -1 is a value no stored row has. Finding it unchanged at the end shows that a refused import
    // leaves the caller's ids alone.
    int manuId = -1;
    int modelId = -1;
    QCOMPARE(gGlobal->importLibrary(file, &manuId, &modelId), result);
    QCOMPARE(Db::libraryCounts(), before);
    if (result == GLibraryFile::Malformed)
        QVERIFY(!gGlobal->exchangeError.isEmpty());   // the message says why
    if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("nothing left")))
        QVERIFY2(gGlobal->exchangeError.contains(QRegularExpression(
                         QStringLiteral("^Line [56] \\(Cs(Model|PointAiModel), column (Name|PointName)\\) holds "
                                        "nothing but U\\+[0-9A-F, U+]+ and blanks"))),
                 qPrintable(gGlobal->exchangeError));
    QCOMPARE(manuId, -1);
    QCOMPARE(modelId, -1);
}

void TestLibraryFile::textsTakenClean_data()
{
    QTest::addColumn<int>("line");      // from 0
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("told");  // where and what
    QTest::addColumn<QString>("taken");
    QTest::newRow("manufacturer name") << 2 << 1 << "Tes\u202Esaly"
                                       << "Line 3 (CsManu, column Name) holds U+202E" << "CsManu where Name = 'Tessaly'";
    // Put together with QChar(0), because a zero inside a plain literal would end the text there
    // and the case would test "Re" only.
    QTest::newRow("manufacturer description")
            << 2 << 2 << QStringLiteral("Re") + QChar(0) + QStringLiteral("lays")
            << "Line 3 (CsManu, column Description) holds U+0000" << "CsManu where Description = 'Relays'";
    QTest::newRow("device-type name") << 3 << 1 << "TX\u2066-9\u2069"
                                      << "Line 4 (CsElement, column Name) holds U+2066, U+2069"
                                      << "CsElement where Name = 'TX-9'";
    QTest::newRow("device-type description") << 3 << 2 << "Rel\u2028ay"
                                             << "Line 4 (CsElement, column Description) holds U+2028"
                                             << "CsElement where Description = 'Relay'";
    QTest::newRow("model name") << 4 << 2 << "TX-9\u202E default" << "Line 5 (CsModel, column Name) holds U+202E"
                                << "CsModel where Name = 'TX-9 default'";
    // Only the escape character itself is taken out. The "[2J" behind it is ordinary text and
    // stays in the stored description.
    QTest::newRow("model description") << 4 << 17 << "imported\x1b[2J relay"
                                       << "Line 5 (CsModel, column Description) holds U+001B"
                                       << "CsModel where Description = 'imported[2J relay'";
    // The character is dropped without a blank in its place, so "Phase" and "A" run together as
    // "PhaseA".
    QTest::newRow("point name") << 5 << 5 << "Phase\u0085A current"
                                << "Line 6 (CsPointAiModel, column PointName) holds U+0085"
                                << "CsPointAiModel where PointName = 'PhaseA current'";
    QTest::newRow("channel name") << 6 << 3 << "TR\u202EIP" << "Line 7 (CsPointDoModel, column ChannelName) holds U+202E"
                                  << "CsPointDoModel where ChannelName = 'TRIP'";
}

// A name or description that a library file brings with characters its rule
// refuses is taken without them; the user is told which, where and how.
void TestLibraryFile::textsTakenClean()
{
    QFETCH(int, line);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, told);
    QFETCH(QString, taken);
    LibrarySession session;
    QVERIFY(session.isOpen());
    QString file = goodText();
    if (line == 2 || line == 3) {   // the header names them too
        QStringList lines = file.split(kBreak);
        QStringList header = lines.at(1).split(QChar(0x07));
        if (field == 1)
            header[line - 1] = text;
        lines[1] = header.join(QChar(0x07));
        file = lines.join(kBreak);
    }
    QStringList lines = file.split(kBreak);
    QStringList fields = lines.at(line).split(QChar(0x07));
    fields[field] = text;
    lines[line] = fields.join(QChar(0x07));
    const QString name = session.installation().filePath(QStringLiteral("tmp/clean.db"));
    QVERIFY(writeFile(name, lines.join(kBreak).toUtf8()));
    // "taken" is a table with its condition, counted before and after. Comparing with the earlier
    // count keeps the test right even if the seeded database already has a row that matches.
    const int before = Db::count(taken);
    int manuId = 0, modelId = 0;
    QCOMPARE(gGlobal->importLibrary(name, &manuId, &modelId), 0);
    QCOMPARE(Db::count(taken), before + 1);
    QVERIFY2(GExchange::lastChanges().contains(told), qPrintable(GExchange::lastChanges()));
}

// A model whose stored names hold a direction control exports, naming them,
// and comes back without it; so does the file build a1cde5d exported of
// such a model.
void TestLibraryFile::storedModelComesBack()
{
    LibrarySession session;
    QVERIFY(session.isOpen());
    const int model = gGlobal->selectIntValueByText(QStringLiteral("CsModel"), QStringLiteral("Id"),
                                                    QStringLiteral("Name"), QStringLiteral("Kolbrin PM2"));
    QVERIFY(model > 0);
    // The name is written straight to the table, past any check a dialog would make, so that the
    // database holds what the import no longer lets in. The value is bound and not built into the
    // statement, which carries the character over unchanged.
    QSqlQuery query(*gGlobal->database);
    QVERIFY(query.prepare(QStringLiteral("update CsModel set Name = :name where Id = :id")));
    query.bindValue(QStringLiteral(":name"), QStringLiteral("Kolbrin\u202E PM2"));
    query.bindValue(QStringLiteral(":id"), model);
    QVERIFY(query.exec());
    const QString told = QStringLiteral("Line 5 (CsModel, column Name) holds U+202E; it is taken as \"Kolbrin PM2\".");
    const QString exported = session.installation().filePath(QStringLiteral("tmp/pm2.db"));
    // Exporting is not refused for such a name. The report already tells what an import will make
    // of it, in the same words and with the line the row has in the file.
    QCOMPARE(gGlobal->exportLibrary(exported, model), 0);
    QVERIFY2(GExchange::lastChanges().contains(told), qPrintable(GExchange::lastChanges()));
    int manuId = 0, modelId = 0;
    QCOMPARE(gGlobal->importLibrary(exported, &manuId, &modelId), 0);
    QVERIFY2(GExchange::lastChanges().contains(told), qPrintable(GExchange::lastChanges()));
    QCOMPARE(Db::value(QStringLiteral("select Name from CsModel where Id = %1").arg(modelId)), QStringLiteral("Kolbrin PM2"));

    const QString earlier = TestInstallation::sourceDir() + QStringLiteral("/tests/project/data/build-a1cde5d/library-PM2.db");
    QCOMPARE(gGlobal->importLibrary(earlier, &manuId, &modelId), 0);
    QCOMPARE(Db::value(QStringLiteral("select Name from CsModel where Id = %1").arg(modelId)), QStringLiteral("Kolbrin PM2"));
    // The channel stored as "Ia<U+0000>" is "Ia", beside the seeded one's.
    const QString channels = QStringLiteral("CsPointAiModel where ModelId = %1 and ChannelName = 'Ia'");
    // By now modelId is the model from the earlier file, while model is still the seeded one. The
    // clean "Ia" is added to the one that was there, so the two channels of that name are both
    // kept and not merged.
    QCOMPARE(Db::count(channels.arg(modelId)), Db::count(channels.arg(model)) + 1);
    for (const QString &line :
         {told, QStringLiteral("Line 3 (CsManu, column Description) holds U+202E, U+2028; it is taken as "
                               "\"Kolbrinmeters\"."),
          QStringLiteral("(CsPointAiModel, column ChannelName) holds U+0000; it is taken as \"Ia\".")})
        QVERIFY2(GExchange::lastChanges().contains(line), qPrintable(GExchange::lastChanges()));
}

// The manufacturer and the device type are matched by name and never
// doubled; the model always is new, with new ids for its points.
void TestLibraryFile::importMatchesByName()
{
    LibrarySession session;
    QVERIFY(session.isOpen());
    const QString file = session.installation().filePath(QStringLiteral("tmp/tx9.db"));
    QVERIFY(writeFile(file, goodText().toUtf8()));

    int manu1 = 0, model1 = 0, manu2 = 0, model2 = 0;
    // The same file twice: the first import has to create the manufacturer and the device type,
    // the second has to find them. The counts of 1 below would be 2 if the match failed.
    QCOMPARE(gGlobal->importLibrary(file, &manu1, &model1), 0);
    QCOMPARE(gGlobal->importLibrary(file, &manu2, &model2), 0);
    QCOMPARE(manu2, manu1);
    QVERIFY(model2 != model1);
    QCOMPARE(Db::count(QStringLiteral("CsManu where Name = 'Tessaly'")), 1);
    QCOMPARE(Db::count(QStringLiteral("CsElement where Name = 'TX-9'")), 1);
    for (int model : {model1, model2}) {
        QCOMPARE(Db::value(QStringLiteral("select ManuId from CsModel where Id = %1").arg(model)),
                 QString::number(manu1));
        QCOMPARE(Db::count(QStringLiteral("CsPointAiModel where ModelId = %1 and ChannelName = 'Ia'").arg(model)), 1);
        QCOMPARE(Db::count(QStringLiteral("CsPointDoModel where ModelId = %1 and IedStartAddr = '0x0300'").arg(model)), 1);
    }
    // The file's own ids never reach the database.
    QCOMPARE(Db::count(QStringLiteral("CsModel where Id = 700")), 0);
    QCOMPARE(Db::count(QStringLiteral("CsPointAiModel where Id = 9000")), 0);

    // An existing manufacturer keeps its row; a device type of the same name
    // under another manufacturer is not reused.
    const QString kolbrin = goodText().replace(QStringLiteral("Tessaly"), QStringLiteral("Kolbrin"));
    QVERIFY(writeFile(file, kolbrin.toUtf8()));
    const QString kolbrinRow = Db::value(QStringLiteral("select Description from CsManu where Name = 'Kolbrin'"));
    int manu3 = 0, model3 = 0;
    QCOMPARE(gGlobal->importLibrary(file, &manu3, &model3), 0);
    QCOMPARE(manu3, gGlobal->selectIntValueByText(QStringLiteral("CsManu"), QStringLiteral("Id"),
                                                  QStringLiteral("Name"), QStringLiteral("Kolbrin")));
    QCOMPARE(Db::value(QStringLiteral("select Description from CsManu where Name = 'Kolbrin'")), kolbrinRow);
    // One TX-9 under Tessaly from the first part and one under Kolbrin now: the device type is
    // looked up within its manufacturer.
    QCOMPARE(Db::count(QStringLiteral("CsElement where Name = 'TX-9'")), 2);
}

void TestLibraryFile::failedRowRollsBackEverything_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("result");
    QTest::newRow("manufacturer") << QStringLiteral("CsManu") << int(GLibraryFile::ManuFailed);
    QTest::newRow("device type") << QStringLiteral("CsElement") << int(GLibraryFile::ElementFailed);
    QTest::newRow("model") << QStringLiteral("CsModel") << int(GLibraryFile::ModelFailed);
    // The DO row is the last one written, so manufacturer, device type, model and AI point are
    // already in when it fails. All of them must go again, and a failed point is reported as a
    // failed model.
    QTest::newRow("last point") << QStringLiteral("CsPointDoModel") << int(GLibraryFile::ModelFailed);
}

void TestLibraryFile::failedRowRollsBackEverything()
{
    QFETCH(QString, table);
    QFETCH(int, result);
    LibrarySession session;
    QVERIFY(session.isOpen());
    const QString file = session.installation().filePath(QStringLiteral("tmp/tx9.db"));
    QVERIFY(writeFile(file, goodText().toUtf8()));
    QVERIFY(Db::refuseInserts(table));
    // Compared as a whole list after the import, so a row left in any of the counted tables shows,
    // not just one in the table that refused.
    const QList<int> before = Db::libraryCounts();
    int manuId = 0, modelId = 0;
    QCOMPARE(gGlobal->importLibrary(file, &manuId, &modelId), result);
    QCOMPARE(Db::libraryCounts(), before);
    if (result == GLibraryFile::Malformed)
        QVERIFY(!gGlobal->exchangeError.isEmpty());   // the message says why
    if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("override")))
        QVERIFY2(gGlobal->exchangeError.contains(QLatin1String("holds U+202E at character 3")),
                 qPrintable(gGlobal->exchangeError));
}

// A power-meter model made in one database, with its settings, setpoints,
// points and setup rows, arrives whole in another one; its file, exported
// there again, is the same but for the ids.
void TestLibraryFile::modelTravelsToAnotherDatabase()
{
    QString exported;
    QByteArray firstFile;
    int aiRows = 0;
    {
        LibrarySession a;
        QVERIFY(a.isOpen());
        // Declared after the session, so the tile is destroyed before it, while the database it
        // was made from still exists. The last tile of this test stands in the same order to its
        // session.
        std::unique_ptr<GModelViewItem> tile(GNewModel::create(2, 32));
        QVERIFY(tile);
        // Makes sure there is something to carry: with this setting empty from the start, the
        // check at the end of the test could not tell a loss from a model that never had it.
        QVERIFY(!tile->iedRecord->ConfigParam5.isEmpty());
        // The other database knows no Kolbrin at all.
        const QString file = a.installation().filePath(QStringLiteral("tmp/quillet"));
        // The name is given without its ending and libraryFileName() adds ".db", which is why the
        // file is read back under that name.
        QCOMPARE(gGlobal->exportLibrary(GModelViewItem::libraryFileName(file), tile->modelId), 0);
        firstFile = readFile(file + QStringLiteral(".db"));
        QVERIFY(GLibraryFile::buildText(*gGlobal, tile->modelId, exported));
        aiRows = Db::count(QStringLiteral("CsPointAiModel where ModelId = %1").arg(tile->modelId));
    }
    // The file must be the built text in UTF-8 and nothing more. It also catches a file that could
    // not be read, since the array would then be empty.
    QCOMPARE(QString::fromUtf8(firstFile), exported);
    QVERIFY(exported.startsWith(QStringLiteral("Zandrel Library File\r\nV5.0.0") + kSep + QStringLiteral("Kolbrin")
                                + kSep + QStringLiteral("Quillet") + kSep + QString::number(aiRows)));
    QVERIFY(!exported.endsWith(kBreak));

    LibrarySession b;
    QVERIFY(b.isOpen());
    // Points go first because they are found through their model: once the CsModel rows were gone,
    // the inner select would return nothing and the points would stay behind. Device types and the
    // manufacturer follow in the same order, from the dependent row to the one it belongs to.
    for (const char *points : {"CsPointAiModel", "CsPointDiModel", "CsPointDoModel", "CsPointAccModel"})
        QVERIFY(Db::exec(QStringLiteral("delete from %1 where ModelId in (select Id from CsModel where ManuId = 2)")
                                 .arg(QLatin1String(points))));
    QVERIFY(Db::exec(QStringLiteral("delete from CsModel where ManuId = 2")));
    QVERIFY(Db::exec(QStringLiteral("delete from CsElement where ManuId = 2")));
    QVERIFY(Db::exec(QStringLiteral("delete from CsManu where Id = 2")));
    const QString file = b.installation().filePath(QStringLiteral("tmp/quillet.db"));
    QVERIFY(writeFile(file, firstFile));
    int manuId = 0, modelId = 0;
    QCOMPARE(gGlobal->importLibrary(file, &manuId, &modelId), 0);
    // The manufacturer had id 2 in the first database. A different one here shows that the id
    // comes from the new row and not from the file.
    QVERIFY(manuId != 2);
    QCOMPARE(Db::count(QStringLiteral("CsPointAiModel where ModelId = %1").arg(modelId)), aiRows);

    QString again;
    QVERIFY(GLibraryFile::buildText(*gGlobal, modelId, again));
    // Equal but for the ids, so each setting and point has survived one way out, one way in and
    // the way out again. The header is compared too, and with it the counts of all point tables.
    QCOMPARE(withoutIds(again), withoutIds(exported));

    // Loaded as a tile, the model is the meter it was.
    std::unique_ptr<GModelViewItem> tile(tileOf(modelId));
    // The texts could agree and still be loaded wrongly, so the model is also looked at the way
    // the program uses it. Point 11 is checked by name because a changed order would leave the
    // count of 64 intact.
    QCOMPARE(tile->category, QStringLiteral("6"));
    QCOMPARE(tile->iedRecord->aiPoints.size(), 64);
    QCOMPARE(static_cast<CsPointAiModelRecord *>(tile->iedRecord->aiPoints.at(11))->ChannelName, QStringLiteral("THDu"));
    QVERIFY(!tile->iedRecord->ConfigParam5.isEmpty());
    QCOMPARE(static_cast<CsIedSetupModelRecord *>(tile->iedRecord->setupRows.at(0))->RegName, QStringLiteral("R1"));
}

void TestLibraryFile::exportOfUnknownModel()
{
    LibrarySession session;
    QVERIFY(session.isOpen());
    const QString file = session.installation().filePath(QStringLiteral("tmp/none.db"));
    // The result 1 stands for a model that is not there, and no empty file may be left behind. The
    // second call uses a model that exists, so its 2 can only come from the folder that is
    // missing.
    QCOMPARE(gGlobal->exportLibrary(file, 9999), 1);
    QVERIFY(!QFile::exists(file));
    QCOMPARE(gGlobal->exportLibrary(session.installation().filePath(QStringLiteral("no/such/folder/x.db")),
                                    modelIdByName(QStringLiteral("RKB8"))),
             2);
}

void TestLibraryFile::exportWithoutPoints()
{
    LibrarySession session;
    QVERIFY(session.isOpen());
    QString text;
    QVERIFY(GLibraryFile::buildText(*gGlobal, modelIdByName(QStringLiteral("RKB8")), text));
    const QStringList lines = text.split(kBreak);
    // Kind, header, manufacturer, device type and model, and nothing after them: a model without
    // points leaves no blank line at the end, as that would make a sixth entry.
    QCOMPARE(lines.size(), 5);
    // Skips the version and the two names. The five counts are written as "0" and not left empty,
    // because the reader refuses a count that is no number.
    QCOMPARE(lines.at(1).split(kSep).mid(3), QStringList(5, QStringLiteral("0")));
    // An export writes the model row at full width even where settings are empty, although the
    // reader would accept a row without the last field.
    QCOMPARE(lines.at(4).split(kSep).size(), GLibraryFile::modelLayout().columns.size());
}

// Supplies main() with the application object the tests run under. As the class with Q_OBJECT is
// defined in this .cpp and not in a header, the generated .moc has to be included below it, or its
// meta-object code would be missing at link time.
QTEST_MAIN(TestLibraryFile)
#include "tst_library_file.moc"
