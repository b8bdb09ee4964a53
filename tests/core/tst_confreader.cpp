/*
 * Runs the configuration readers on small files written into a test installation and compares
 * rows, return values and problem texts with ones worked out by hand. A slot ending in _data fills
 * a table, and Qt Test runs the slot of the same name once for each row of it. Relative paths such
 * as ./init/test.conf resolve inside the installation, so it is made before such a path is used.
 * Fields read by readConfSection go on into tableDefinitionLineProblem, while
 * checkTableDefinitionFile takes a whole file and tells through the notice handler.
 */
#include "gconfreader.h"
#include "gnotice.h"
#include "testinstallation.h"

#include <QDir>
#include <QtTest>

using Lines = QList<QStringList>;
// Names the list type to Qt's meta-type system, through which addColumn<Lines> and QFETCH carry
// the expected rows.
Q_DECLARE_METATYPE(Lines)

class TstConfReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sections_data()
    {
        QTest::addColumn<QByteArray>("file");
        // True when csA yields at least one define line; a header with nothing usable below it
        // counts as not found.
        QTest::addColumn<bool>("found");
        QTest::addColumn<Lines>("lines");

        // A definition line gives one empty field more than its text holds: a@b makes three
        // fields, and a@ also makes three, a and two empty ones.
        QTest::newRow("plain") << QByteArray("[csA]\ndefine:a@b\n") << true << Lines{{"a", "b", ""}};
        QTest::newRow("indented section line") << QByteArray("  \t[csA]\ndefine:x\n") << true << Lines{{"x", ""}};
        // The name must match up to the closing bracket, so a prefix match on csA is not enough.
        QTest::newRow("longer name is another section")
                << QByteArray("[csAB]\ndefine:x\n") << false << Lines{};
        QTest::newRow("empty field between @@")
                << QByteArray("[csA]\ndefine:a@@c\n") << true << Lines{{"a", "", "c", ""}};
        // Blanks are trimmed around each field but kept inside it, which is why "c d" stays one
        // field with its space.
        QTest::newRow("blanks ignored around : @ and at the end")
                << QByteArray("[csA]\n   define :  a @\tb  @ c d \t \n") << true
                << Lines{{"a", "b", "c d", ""}};
        QTest::newRow("blanks after colon and around @")
                << QByteArray("[csA]\n   define:  a @\tb  @ c d \t \n") << true
                << Lines{{"a", "b", "c d", ""}};
        QTest::newRow("trailing @ gives two empty fields")
                << QByteArray("[csA]\ndefine:a@\n") << true << Lines{{"a", "", ""}};
        // The csB header closes the first block, so 2 is skipped; the later csA header opens a
        // second block and 3 is appended after 1.
        QTest::newRow("repeated section, file order")
                << QByteArray("[csA]\ndefine:1\n[csB]\ndefine:2\n[csA]\ndefine:3\n") << true
                << Lines{{"1", ""}, {"3", ""}};
        QTest::newRow("CRLF and LF alike")
                << QByteArray("[csA]\r\ndefine:a @ b\r\ndefine:c\n") << true
                << Lines{{"a", "b", ""}, {"c", ""}};
        QTest::newRow("only comments and blanks")
                << QByteArray("[csA]\n; note\n   \n\n# other\n[csB]\ndefine:x\n") << false << Lines{};
        QTest::newRow("comment lines skipped")
                << QByteArray("[csA]\n; note\ndefine:a\n  \ndefine:b\n") << true
                << Lines{{"a", ""}, {"b", ""}};
        QTest::newRow("lines before any section ignored")
                << QByteArray("define:z\n[csA]\ndefine:a\n") << true << Lines{{"a", ""}};
        QTest::newRow("text after ] ignored")
                << QByteArray("[csA] ; the A table\ndefine:a\n") << true << Lines{{"a", ""}};
        QTest::newRow("editor spec kept whole")
                << QByteArray("[csA]\ndefine:Baud@combo!1200!9600\n") << true
                << Lines{{"Baud", "combo!1200!9600", ""}};
        QTest::newRow("Persian text") << QByteArray("[csA]\ndefine:نام @ مقدار\n") << true
                                      << Lines{{QString::fromUtf8("نام"), QString::fromUtf8("مقدار"), ""}};
        // The second csA header is used up in ending the first block, so 2 belongs to no section.
        // The csB header changes nothing, and the third csA header opens a block again, which
        // gives 1 and 3.
        QTest::newRow("a header right after the block ends it and opens none")
                << QByteArray("[csA]\ndefine:1\n[csA]\ndefine:2\n[csB]\n[csA]\ndefine:3\n") << true
                << Lines{{"1", ""}, {"3", ""}};
        // The file holds 101 definitions, 0 to 100, and the expected list stops at 99, so the last
        // one has to be dropped.
        QByteArray many("[csA]\n");
        Lines hundred;
        for (int i = 0; i < 101; ++i) {
            many += "define:" + QByteArray::number(i) + "\n";
            if (i < 100)
                hundred << QStringList{QString::number(i), ""};
        }
        QTest::newRow("at most 100 lines") << many << true << hundred;
        // The first piece read holds 4095 bytes. Seven of them are "define:", which leaves 4088
        // x's for the field; the rest of the line does not start with "define:" and so adds no
        // row.
        QTest::newRow("a long line read in pieces")
                << QByteArray("[csA]\ndefine:") + QByteArray(5000, 'x') + "\n" << true
                << Lines{{QString(4095 - 7, QLatin1Char('x')), ""}};
    }

    void sections()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, found);
        QFETCH(Lines, lines);
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("init/test.conf", file));
        // A row already in the list shows whether the reader appends or starts afresh; it is taken
        // off again before the rows are compared.
        Lines result{{"kept"}};
        QCOMPARE(readConfSection("./init/test.conf", "csA", result), found);
        QCOMPARE(result.takeFirst(), QStringList{"kept"});   // appended, never cleared
        QCOMPARE(result, lines);

        // Read in one pass beside another section, each reads as on its own.
        QHash<QString, Lines> both;
        // The names are asked for in the reverse of file order. The result has to be true even for
        // rows where neither section exists, so it does not tell whether definitions were found.
        QVERIFY(readConfSections("./init/test.conf", {"csB", "csA"}, both));
        QCOMPARE(both.value("csA"), lines);
        Lines alone;
        // The return value is left unchecked because many rows have no csB; the list then stays
        // empty, as does the value looked up in the hash.
        readConfSection("./init/test.conf", "csB", alone);
        QCOMPARE(both.value("csB"), alone);
    }

    void missingFile()
    {
        TestInstallation inst(false);
        Lines result;
        QVERIFY(!readConfSection("./init/none.conf", "csA", result));
        QVERIFY(result.isEmpty());
    }

    // What is wrong with a file that gives no definitions is said, naming it.
    void problems_data()
    {
        QTest::addColumn<QByteArray>("file");   // "<none>": missing, "<dir>": a folder in its place
        QTest::addColumn<QString>("says");
        QTest::newRow("missing") << QByteArray("<none>") << "is missing";
        QTest::newRow("unreadable") << QByteArray("<dir>") << "cannot be read";
        // A file of nothing but blanks and line ends counts as empty, which is told apart from a
        // file lacking the section.
        QTest::newRow("empty") << QByteArray(" \n\n") << "is empty";
        QTest::newRow("truncated before the section") << QByteArray("[csB]\ndefine:x\n") << "has no section [csA]";
    }

    void problems()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, says);
        TestInstallation inst(false);
        // A folder cannot be opened as a file by any user, whereas taking away read permission
        // would not stop root.
        if (file == "<dir>")
            QVERIFY(QDir().mkdir("init/test.conf"));
        else if (file != "<none>")
            QVERIFY(inst.writeFile("init/test.conf", file));
        Lines result;
        QString problem;
        QVERIFY(!readConfSection("./init/test.conf", "csA", result, &problem));
        QVERIFY2(problem.contains(says), qPrintable(problem));
        // The path was passed in relative form, but the message must give the absolute one so that
        // a reader can find the file.
        QVERIFY2(problem.contains(QFileInfo("init/test.conf").absoluteFilePath()), qPrintable(problem));
    }

    // A kept section reads as readConfSection reads it, once while the file
    // stays as it is: a file written again, or gone, is read again.
    void keptSectionFollowsTheFile()
    {
        TestInstallation inst(false);
        const QString path = "./init/test.conf";
        QVERIFY(inst.writeFile("init/test.conf", "[csA]\ndefine: a @ 1\n"));
        Lines first;
        // The stamp identifies one reading of the file: equal stamps mean the kept copy answered,
        // a different one means the file was read again. Were it never filled in, both calls would
        // leave 0 and the later check for a newer stamp would fail.
        quint64 stamp = 0;
        QVERIFY(keptConfSection(path, "csA", first, nullptr, &stamp));
        Lines read;
        QVERIFY(readConfSection(path, "csA", read));
        QCOMPARE(first, read);
        Lines again{{"kept"}};
        quint64 same = 0;
        QVERIFY(keptConfSection(path, "csA", again, nullptr, &same));
        QCOMPARE(same, stamp);
        QCOMPARE(again.mid(1), first);   // appended, as readConfSection appends

        // Written again at once (within the clock's tick the file times take).
        QVERIFY(inst.writeFile("init/test.conf", "[csA]\ndefine: b @ 22\n"));
        // The new text is one byte longer than the old, so the file size differs even where the
        // file time does not.
        Lines changed;
        quint64 newer = 0;
        QVERIFY(keptConfSection(path, "csA", changed, nullptr, &newer));
        QVERIFY(newer != stamp);
        QCOMPARE(changed.value(0).value(0), QStringLiteral("b"));

        QVERIFY(QFile::remove(path));
        Lines none;
        QString problem;
        // The kept copy must not answer for a file that is gone; the call fails and gives the same
        // reason as a plain read.
        QVERIFY(!keptConfSection(path, "csA", none, &problem));
        QVERIFY2(problem.contains("is missing"), qPrintable(problem));
    }

    // A section that is there but empty may be so on purpose.
    void emptySectionIsNoProblem()
    {
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("init/test.conf", "[csA]\n; none\n[csB]\ndefine:x\n"));
        Lines result;
        // Starts with text in it to show that the reader clears the problem when there is none to
        // tell, although it still returns false.
        QString problem = "stale";
        QVERIFY(!readConfSection("./init/test.conf", "csA", result, &problem));
        QVERIFY(problem.isEmpty());
    }

    // Lines of the table definitions that the program cannot use.
    void tableLineProblem_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("problem");   // a part of it; empty: none
        // A usable line has seven fields, counted from one in the messages: the first is the key,
        // the third the width, the fifth the shown switch and the seventh the editor with its
        // options after exclamation marks.
        QTest::newRow("combo") << "define: Class @ Class @ 70 @ 1 @ 1 @ Event class @ combo!None!Class 1" << "";
        QTest::newRow("combo from a table") << "define: Manu @ Maker @ 80 @ 1 @ 1 @ @ combo!table!Name!CsManufacture!int!Id!ManuId" << "";
        QTest::newRow("spin box") << "define: Address @ Address @ 60 @ 1 @ 1 @ @ spinbox!0!247" << "";
        QTest::newRow("text with a format") << "define: Gain @ Gain @ 60 @ 1 @ 1 @ @ text!%.3f" << "";
        QTest::newRow("cut after the width") << "define: Type @ Type @ 170" << "too few fields";
        // All seven fields are there, but an empty key is reported in the same words as a line cut
        // short.
        QTest::newRow("no key") << "define:  @ Type @ 170 @ 1 @ 1 @ @ checkbox" << "too few fields";
        QTest::newRow("width no number") << "define: Type @ Type @ wide @ 1 @ 1 @ @ checkbox" << "field 3 is no number";
        QTest::newRow("shown switch empty") << "define: Type @ Type @ 70 @ 1 @  @ @ checkbox" << "field 5 is no number";
        QTest::newRow("editor cut") << "define: Type @ Type @ 170 @ 1 @ 1 @ Variation @ comb" << "the editor \"comb\" is unknown";
        // The closing @ still yields an empty seventh field, so the complaint is about the editor
        // and not about too few fields.
        QTest::newRow("editor missing") << "define: Type @ Type @ 170 @ 1 @ 1 @ Variation @" << "the editor \"\" is unknown";
        QTest::newRow("combo without options") << "define: Class @ Class @ 70 @ 1 @ 1 @ Event class @ combo" << "no options";
        // A combo filled from a table needs more parts than the table word and one name; the good
        // row above has five after that word.
        QTest::newRow("combo from no table") << "define: Manu @ Maker @ 80 @ 1 @ 1 @ @ combo!table!Name" << "no options";
        QTest::newRow("spin box without bounds") << "define: Address @ Address @ 60 @ 1 @ 1 @ @ spinbox!0" << "no bounds";
    }

    void tableLineProblem()
    {
        QFETCH(QString, line);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        QFile file(dir.filePath("t.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(("[t]\n" + line + "\n").toUtf8()) > 0);
        // Closing writes out what is still buffered, so the reader below sees the whole line.
        file.close();
        Lines lines;
        // The line goes through a real file so that the checker gets its fields as the reader
        // splits them, the extra empty one included.
        QVERIFY(readConfSection(file.fileName(), "t", lines));
        const QString found = tableDefinitionLineProblem(lines.value(0));
        // An empty expectation needs its own branch, since every string contains the empty string
        // and the row would pass with any message.
        QVERIFY2(problem.isEmpty() ? found.isEmpty() : found.contains(problem), qPrintable(found));
    }

    // A damaged table definition file is told once, in a box and the log,
    // naming the lines and why; the shipped files have nothing to tell.
    void damagedTableFileIsToldOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("shipped English") << "init/csTable_en.conf" << false;
        QTest::newRow("shipped Persian") << "init/csTable_fa.conf" << false;
        QTest::newRow("damaged English") << "init/csTable_en.conf" << true;
    }

    void damagedTableFileIsToldOnce()
    {
        QFETCH(QString, file);
        QFETCH(bool, damaged);
        TestInstallation inst(false);
        QStringList lines = QString::fromUtf8(inst.readFile(file)).split(QLatin1Char('\n'));
        // Guards against a file that could not be read, which would leave nothing to damage and
        // nothing to check.
        QVERIFY(lines.size() > 100);
        QList<int> broken;
        if (damaged) {
            // The first Type line cut after its width, the first Class line
            // with its options gone.
            for (int i = 0; i < lines.size() && broken.size() < 2; ++i) {
                // The Class line is looked for only after the Type line is found, so broken[0] is
                // the Type line and broken[1] a Class line further down.
                if (broken.isEmpty() && lines[i].startsWith(QLatin1String("define: Type @"))) {
                    // Keeps the first three fields, as in "define: Type @ Type @ 170", which the
                    // checker calls too few.
                    lines[i] = lines[i].section(QLatin1Char('@'), 0, 2);
                    // The list counts from 0 and the notice counts lines from 1.
                    broken << i + 1;
                } else if (broken.size() == 1 && lines[i].startsWith(QLatin1String("define: Class @"))) {
                    // Cuts at the first exclamation mark, leaving a bare editor name such as
                    // "combo" with no options.
                    lines[i] = lines[i].section(QLatin1Char('!'), 0, 0);
                    broken << i + 1;
                }
            }
            QCOMPARE(broken.size(), 2);
            QVERIFY(inst.writeFile(file, lines.join(QLatin1Char('\n')).toUtf8()));
        }
        QStringList told;
        setNoticeHandler([&told](NoticeKind, const QString &text, const QString &) { told << text; });
        // Each installation is a file of its own, checked once a run.
        const QString path = QDir::current().absoluteFilePath(file);
        checkTableDefinitionFile(path);
        checkTableDefinitionFile(path);
        // The handler holds a reference to the local list, so it is taken away before the checks
        // below, any of which may leave the function early.
        setNoticeHandler(nullptr);
        QCOMPARE(told.size(), damaged ? 1 : 0);
        if (!damaged)
            return;
        QVERIFY2(told.first().contains(QStringLiteral("line %1 (Type): too few fields").arg(broken[0])), qPrintable(told.first()));
        QVERIFY2(told.first().contains(QStringLiteral("line %1 (Class): the list has no options").arg(broken[1])),
                 qPrintable(told.first()));
        QVERIFY(QString::fromUtf8(inst.readFile("log/Zandrel.log")).contains(told.first()));
    }

    void settingValue_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "ComPort=ttyS0" << "ttyS0";
        // The value starts right after the = sign, so the blank there is kept; a second = ends the
        // value, as A=b=c shows.
        QTest::newRow("blank each side") << "ComPort = ttyS0" << " ttyS0";
        QTest::newRow("no =") << "[Section]" << "";
        QTest::newRow("second =") << "A=b=c" << "b";
        QTest::newRow("empty value") << "A=" << "";
    }

    void settingValue()
    {
        QFETCH(QString, line);
        QFETCH(QString, value);
        // The leading :: picks the function under test; inside this class the bare name means the
        // slot itself.
        QCOMPARE(::settingValue(line), value);
    }
};

QTEST_MAIN(TstConfReader)
#include "tst_confreader.moc"
