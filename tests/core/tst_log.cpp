#include "filesizelimit.h"
#include "glog.h"
#include "gnotice.h"
#include "gtextdirection.h"
#include "testinstallation.h"

#include <QDir>
#include <QGuiApplication>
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

    // A message made for a right-to-left screen is logged without the marks
    // that set its inserts apart there.
    void entryWithoutDirectionMarks()
    {
        TestInstallation inst(false);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        writeLog(QStringLiteral("فایل %1 نوشته نشد").arg(isolated(QStringLiteral("/tmp/a.cfg"))) + leftToRight(QStringLiteral("-5")));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(inst.readFile("log/Zandrel.log").endsWith(QStringLiteral("\r\nفایل /tmp/a.cfg نوشته نشد-5\r\n\r\n").toUtf8()));
    }

    // A log past its limit is set aside whole as the earlier log, replacing
    // the one there, and the entry begins a new log.
    void sizeLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("setAside");
        QTest::newRow("102401 set aside") << 102401 << true;
        QTest::newRow("102400 kept") << 102400 << false;
    }

    void sizeLimit()
    {
        QFETCH(int, size);
        QFETCH(bool, setAside);
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("log/Zandrel.log.1", "older"));
        QVERIFY(inst.writeFile("log/Zandrel.log", QByteArray(size, 'x')));
        writeLog("next");
        const QByteArray bytes = inst.readFile("log/Zandrel.log");
        QCOMPARE(bytes.startsWith('x'), !setAside);
        QVERIFY(bytes.endsWith("\r\nnext\r\n\r\n"));
        if (setAside)
            QVERIFY(bytes.size() < 100);
        QCOMPARE(inst.readFile("log/Zandrel.log.1"), setAside ? QByteArray(size, 'x') : QByteArray("older"));
    }

    // The entries of an account stay in one file: a log past its limit is
    // set aside before the account, never in it, and the next entry after it
    // sets the whole account aside.
    void accountStaysInOneFile()
    {
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("log/Zandrel.log", QByteArray(kLogSizeLimit + 1, 'x')));
        const QString entry(1000, QLatin1Char('e'));
        int entries = 0;
        {
            const GLogAccount account;
            QCOMPARE(inst.readFile("log/Zandrel.log.1").size(), kLogSizeLimit + 1);
            for (; entries < 3 * kLogSizeLimit / entry.size(); ++entries)
                writeLog(entry + QString::number(entries));
            QVERIFY(QFileInfo("log/Zandrel.log").size() > 2 * kLogSizeLimit);
            QCOMPARE(inst.readFile("log/Zandrel.log.1").size(), kLogSizeLimit + 1);
        }
        writeLog("after");
        const QString account = QString::fromUtf8(inst.readFile("log/Zandrel.log.1"));
        for (int i = 0; i < entries; ++i)
            QVERIFY2(account.contains(entry + QString::number(i) + QLatin1String("\r\n")), qPrintable(QString::number(i)));
        QVERIFY(inst.readFile("log/Zandrel.log").endsWith("\r\nafter\r\n\r\n"));
        QVERIFY(QFileInfo("log/Zandrel.log").size() < 100);
    }

    // Entries are lost without a writable log, and the user is told once a
    // run; the check at start-up tells the same once.
    void unwritableLogIsToldOnce_data()
    {
        QTest::addColumn<bool>("fileInstead");
        QTest::newRow("no log folder") << false;
        QTest::newRow("log is a file") << true;
    }

    void unwritableLogIsToldOnce()
    {
        QFETCH(bool, fileInstead);
        TestInstallation inst(false);
        QVERIFY(QDir("log").removeRecursively());
        if (fileInstead)
            QVERIFY(inst.writeFile("log", "x"));
        QStringList told;
        setNoticeHandler([&told](NoticeKind, const QString &text, const QString &) { told << text; });
        QVERIFY(!checkLogFile());
        writeLog("lost");
        writeLog("lost again");
        setNoticeHandler(nullptr);
        QVERIFY(!QFile::exists("log/Zandrel.log"));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QFileInfo("log/Zandrel.log").absoluteFilePath()), qPrintable(told.first()));
    }

    // A file that cannot take the whole entry keeps none of it, and the
    // cause is named; the program log tells it once.
    void appendIsWholeOrNothing_data()
    {
        QTest::addColumn<int>("room");
        QTest::newRow("no room") << 0;
        QTest::newRow("room for part of it") << 5;
    }

    void appendIsWholeOrNothing()
    {
        QFETCH(int, room);
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("log/Zandrel.log", "earlier entry\r\n"));
        const qint64 size = QFileInfo("log/Zandrel.log").size();
        QStringList told;
        setNoticeHandler([&told](NoticeKind, const QString &text, const QString &) { told << text; });
        QString cause;
        {
            FileSizeLimit limit(size + room);
            QVERIFY(limit.isSet());
            QVERIFY(!appendWhole("log/Zandrel.log", "a line that does not fit\r\n", &cause));
            writeLog("lost");
            writeLog("lost again");
        }
        setNoticeHandler(nullptr);
        QCOMPARE(inst.readFile("log/Zandrel.log"), QByteArray("earlier entry\r\n"));
        QVERIFY2(cause.contains("too large"), qPrintable(cause));   // the system's EFBIG
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(cause), qPrintable(told.first()));

        QVERIFY(appendWhole("log/Zandrel.log", "next\r\n"));
        QCOMPARE(inst.readFile("log/Zandrel.log"), QByteArray("earlier entry\r\nnext\r\n"));
    }

    void writableLogTellsNothing()
    {
        TestInstallation inst(false);
        QStringList told;
        setNoticeHandler([&told](NoticeKind, const QString &text, const QString &) { told << text; });
        QVERIFY(checkLogFile());
        writeLog("kept");
        setNoticeHandler(nullptr);
        QVERIFY(told.isEmpty());
    }
};

QTEST_MAIN(TstLog)
#include "tst_log.moc"
