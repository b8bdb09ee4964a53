#include "gconfreader.h"
#include "testinstallation.h"

#include <QDir>
#include <QtTest>

using Lines = QList<QStringList>;
Q_DECLARE_METATYPE(Lines)

class TstConfReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sections_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("found");
        QTest::addColumn<Lines>("lines");

        QTest::newRow("plain") << QByteArray("[csA]\ndefine:a@b\n") << true << Lines{{"a", "b", ""}};
        QTest::newRow("indented section line") << QByteArray("  \t[csA]\ndefine:x\n") << true << Lines{{"x", ""}};
        QTest::newRow("longer name is another section")
                << QByteArray("[csAB]\ndefine:x\n") << false << Lines{};
        QTest::newRow("empty field between @@")
                << QByteArray("[csA]\ndefine:a@@c\n") << true << Lines{{"a", "", "c", ""}};
        QTest::newRow("blanks ignored around : @ and at the end")
                << QByteArray("[csA]\n   define :  a @\tb  @ c d \t \n") << true
                << Lines{{"a", "b", "c d", ""}};
        QTest::newRow("blanks after colon and around @")
                << QByteArray("[csA]\n   define:  a @\tb  @ c d \t \n") << true
                << Lines{{"a", "b", "c d", ""}};
        QTest::newRow("trailing @ gives two empty fields")
                << QByteArray("[csA]\ndefine:a@\n") << true << Lines{{"a", "", ""}};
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
        QTest::newRow("a header right after the block ends it and opens none")
                << QByteArray("[csA]\ndefine:1\n[csA]\ndefine:2\n[csB]\n[csA]\ndefine:3\n") << true
                << Lines{{"1", ""}, {"3", ""}};
        QByteArray many("[csA]\n");
        Lines hundred;
        for (int i = 0; i < 101; ++i) {
            many += "define:" + QByteArray::number(i) + "\n";
            if (i < 100)
                hundred << QStringList{QString::number(i), ""};
        }
        QTest::newRow("at most 100 lines") << many << true << hundred;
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
        Lines result{{"kept"}};
        QCOMPARE(readConfSection("./init/test.conf", "csA", result), found);
        QCOMPARE(result.takeFirst(), QStringList{"kept"});   // appended, never cleared
        QCOMPARE(result, lines);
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
        QTest::newRow("empty") << QByteArray(" \n\n") << "is empty";
        QTest::newRow("truncated before the section") << QByteArray("[csB]\ndefine:x\n") << "has no section [csA]";
    }

    void problems()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, says);
        TestInstallation inst(false);
        if (file == "<dir>")
            QVERIFY(QDir().mkdir("init/test.conf"));
        else if (file != "<none>")
            QVERIFY(inst.writeFile("init/test.conf", file));
        Lines result;
        QString problem;
        QVERIFY(!readConfSection("./init/test.conf", "csA", result, &problem));
        QVERIFY2(problem.contains(says), qPrintable(problem));
        QVERIFY2(problem.contains(QFileInfo("init/test.conf").absoluteFilePath()), qPrintable(problem));
    }

    // A section that is there but empty may be so on purpose.
    void emptySectionIsNoProblem()
    {
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("init/test.conf", "[csA]\n; none\n[csB]\ndefine:x\n"));
        Lines result;
        QString problem = "stale";
        QVERIFY(!readConfSection("./init/test.conf", "csA", result, &problem));
        QVERIFY(problem.isEmpty());
    }

    void settingValue_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "ComPort=ttyS0" << "ttyS0";
        QTest::newRow("blank each side") << "ComPort = ttyS0" << " ttyS0";
        QTest::newRow("no =") << "[Section]" << "";
        QTest::newRow("second =") << "A=b=c" << "b";
        QTest::newRow("empty value") << "A=" << "";
    }

    void settingValue()
    {
        QFETCH(QString, line);
        QFETCH(QString, value);
        QCOMPARE(::settingValue(line), value);
    }
};

QTEST_MAIN(TstConfReader)
#include "tst_confreader.moc"
