#include "glog.h"
#include "testinstallation.h"

#include <QDir>
#include <QtTest>

class TstLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstEntryCreatesFile()
    {
        TestInstallation inst(false);
        QVERIFY(!QFile::exists("log/Zandrel.log"));
        writeLog("hello");
        const QByteArray bytes = inst.readFile("log/Zandrel.log");
        QVERIFY(bytes.endsWith("\r\nhello\r\n\r\n"));
        // date and time in the toolkit's text format: "Thu Dec 17 02:53:47 2026"
        const QByteArray stamp = bytes.left(bytes.indexOf("\r\n"));
        QVERIFY2(QRegularExpression("^\\w{3} \\w{3} +\\d{1,2} \\d\\d:\\d\\d:\\d\\d \\d{4}$")
                         .match(QString::fromLatin1(stamp)).hasMatch(), stamp.constData());
        writeLog("second");
        QCOMPARE(inst.readFile("log/Zandrel.log").count("\r\n\r\n"), 2);
    }

    void sizeLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("102401 emptied") << 102401 << true;
        QTest::newRow("102400 kept") << 102400 << false;
    }

    void sizeLimit()
    {
        QFETCH(int, size);
        QFETCH(bool, emptied);
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("log/Zandrel.log", QByteArray(size, 'x')));
        writeLog("next");
        const QByteArray bytes = inst.readFile("log/Zandrel.log");
        QCOMPARE(bytes.startsWith('x'), !emptied);
        QVERIFY(bytes.endsWith("\r\nnext\r\n\r\n"));
        if (emptied)
            QVERIFY(bytes.size() < 100);
    }

    void noLogFolderIsSilent()
    {
        TestInstallation inst(false);
        QVERIFY(QDir("log").removeRecursively());
        writeLog("lost");
        QVERIFY(!QFile::exists("log/Zandrel.log"));
    }
};

QTEST_MAIN(TstLog)
#include "tst_log.moc"
