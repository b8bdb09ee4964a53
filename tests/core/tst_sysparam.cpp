/*
 * Saves the system parameters of a GGlobal to init/csSysParam.conf, loads them into another and
 * compares the two, then feeds the loader hand-made, shortened and missing files. Loading goes by
 * the position of a line and not by its key, so the order of the lines is part of the file format.
 * The file tests create a TestInstallation before they touch a GGlobal, because the paths they use
 * are relative to it. The icon scaling tests need no installation.
 */
#include "gglobal.h"
#include "testinstallation.h"

#include <QPixmap>
#include <QtTest>

class TstSysParam : public QObject
{
    Q_OBJECT

private:
    // Puts the 21 text parameters into one list, so that a single QCOMPARE covers them and names
    // the index that differs. A parameter left out here is not checked by roundTrip().
    static QStringList values(const GGlobal &g)
    {
        return {g.connectionType, g.lastComPort, g.comPort, g.baudrate, g.parity, g.stopbit,
                g.timeout, g.retryCount, g.ipAddress, g.portNo, g.ethernetTimeout,
                g.pmConnectionType, g.pmComPort, g.pmBaudrate, g.pmParity, g.pmStopbit,
                g.pmTimeout, g.pmRetryCount, g.refreshInterval, g.saveSoeLog, g.saveSystemLog};
    }

private Q_SLOTS:
    void roundTrip()
    {
        TestInstallation inst(false);
        QVERIFY(inst.isValid());
        GGlobal out;
        out.connectionType = "Ethernet"; out.lastComPort = "9"; out.comPort = "ttyUSB1";
        // The empty timeout must still be written as a line of its own, or every later value would
        // be read one field too early.
        out.baudrate = "19200"; out.parity = "EVEN"; out.stopbit = "2"; out.timeout = "";
        out.retryCount = "99"; out.ipAddress = "10.0.0.7"; out.portNo = "20000";
        out.ethernetTimeout = "65535"; out.pmConnectionType = "RS232"; out.pmComPort = "ttyS3";
        out.pmBaudrate = "1200"; out.pmParity = "ODD"; out.pmStopbit = "1"; out.pmTimeout = "0";
        out.pmRetryCount = "0"; out.refreshInterval = "99"; out.saveSoeLog = "0";
        out.saveSystemLog = "1";
        QVERIFY(out.saveSystemParam());

        const QByteArray bytes = inst.readFile("init/csSysParam.conf");
        // The 21 values of values() take a line each; the other five lines include the section
        // headings.
        QCOMPARE(bytes.count("\r\n"), 26);
        QVERIFY(bytes.startsWith("[System Parameter Configuration]\r\nConnection Type=Ethernet\r\n"));
        QVERIFY(bytes.contains("[Ethernet Connection Property]\r\nIPAddress=10.0.0.7\r\nPortNo=20000\r\nTimeout=65535\r\n"));
        QVERIFY(bytes.endsWith("SaveSOELog=0\r\nSaveSystemLog=1\r\n"));

        GGlobal in;
        QVERIFY(in.loadSystemParam());
        QCOMPARE(values(in), values(out));
        // Not among the compared values: a load that succeeds leaves 256 here, one that fails
        // leaves 0, as missingFile() checks.
        QCOMPARE(in.transferBlockSize, 256);
    }

    void valueRules_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QByteArray("Connection Type=Serial") << "Serial";
        // The line is stripped as a whole, not the value, so the blank after = stays in.
        QTest::newRow("blanks around =") << QByteArray("Connection Type = Serial") << " Serial";
        QTest::newRow("second = ends the value") << QByteArray("Connection Type=a=b") << "a";
        QTest::newRow("no =") << QByteArray("Connection Type") << "";
        QTest::newRow("key not compared") << QByteArray("Whatever=Ethernet") << "Ethernet";
        QTest::newRow("outer blanks stripped") << QByteArray("   Key=v   ") << "v";
    }

    void valueRules()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, value);
        TestInstallation inst(false);
        // LastComPort follows the tested line to show that even a line without = uses up exactly
        // one position.
        QVERIFY(inst.writeFile("init/csSysParam.conf", "[x]\r\n" + line + "\r\nLastComPort=3\r\n"));
        GGlobal g;
        QVERIFY(g.loadSystemParam());
        QCOMPARE(g.connectionType, value);
        QCOMPARE(g.lastComPort, QString("3"));
    }

    // A file that ends early leaves the fields it does not reach empty,
    // instead of repeating the last value read into every later field.
    void shortFileLeavesDefaults()
    {
        TestInstallation inst(false);
        QByteArray text = inst.readFile("init/csSysParam.conf");
        // Splitting at \n leaves the \r on each piece, so adding \n again restores the original
        // line ends.
        const QList<QByteArray> lines = text.split('\n');
        QByteArray firstTen;
        for (int i = 0; i < 10; ++i)
            firstTen += lines.at(i) + '\n';
        QVERIFY(inst.writeFile("init/csSysParam.conf", firstTen));
        GGlobal g;
        QVERIFY(g.loadSystemParam());
        // The cut falls between retryCount, the eighth value, and ipAddress, the ninth.
        QCOMPARE(g.retryCount, QString("3"));
        QCOMPARE(g.ipAddress, QString());
        QCOMPARE(g.saveSystemLog, QString());
    }

    void missingFile()
    {
        TestInstallation inst(false);
        QFile::remove("init/csSysParam.conf");
        GGlobal g;
        g.comPort = "kept";
        QVERIFY(!g.loadSystemParam());
        QCOMPARE(g.comPort, QString("kept"));
        QCOMPARE(g.transferBlockSize, 0);
    }

    void failedWriteIsReported()
    {
        TestInstallation inst(false);
        GGlobal g;
        // Opening a file for writing does not create its folder, so the save has to fail.
        g.setSystemParamFile(inst.filePath("no-such-folder/csSysParam.conf"));
        QVERIFY(!g.saveSystemParam());
    }

    void scaleToIcon_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("expected");
        // The proportions are not kept: one side above 16 is enough to make both 16, as 17x3
        // shows. Smaller pictures are not enlarged.
        QTest::newRow("40x20") << QSize(40, 20) << QSize(16, 16);
        QTest::newRow("16x16") << QSize(16, 16) << QSize(16, 16);
        QTest::newRow("10x12") << QSize(10, 12) << QSize(10, 12);
        QTest::newRow("17x3") << QSize(17, 3) << QSize(16, 16);
        QTest::newRow("null") << QSize(0, 0) << QSize(0, 0);
    }

    void scaleToIcon()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, expected);
        QPixmap pixmap(size);
        GGlobal::scaleToIcon(pixmap);
        QCOMPARE(pixmap.size(), expected);
    }
};

QTEST_MAIN(TstSysParam)
#include "tst_sysparam.moc"
