#include "gfilenames.h"
#include "ginstallsettings.h"
#include "testinstallation.h"

#include <QtTest>

class TstInstallSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void passwordIsHashed()
    {
        TestInstallation inst(false);
        QVERIFY(!GInstallSettings::hasLoginPassword());
        QVERIFY(GInstallSettings::checkLoginPassword(""));
        QVERIFY(!GInstallSettings::checkLoginPassword("secret"));

        QVERIFY(GInstallSettings::setLoginPassword("s3cret-Pass"));
        QVERIFY(GInstallSettings::hasLoginPassword());
        QVERIFY(GInstallSettings::checkLoginPassword("s3cret-Pass"));
        QVERIFY(!GInstallSettings::checkLoginPassword(""));
        QVERIFY(!GInstallSettings::checkLoginPassword("s3cret-pass"));
        QVERIFY(!inst.readFile("init/csInstall.conf").contains("s3cret"));

        QVERIFY(GInstallSettings::setLoginPassword(""));
        QVERIFY(GInstallSettings::checkLoginPassword(""));
    }

    void words()
    {
        TestInstallation inst(false);
        QCOMPARE(GInstallSettings::accessWordA(), QByteArray("QK=MWZ"));
        QCOMPARE(GInstallSettings::accessWordB(), QByteArray("QWMRYD"));
        QCOMPARE(GInstallSettings::clearDatabaseWord().size(), 12);
        QVERIFY(inst.writeFile("init/csInstall.conf",
                               "[Maintenance]\nAccessWordA=ABCDEF\nAccessWordB=TOOLONGWORD\n"));
        QCOMPARE(GInstallSettings::accessWordA(), QByteArray("ABCDEF"));
        QCOMPARE(GInstallSettings::accessWordB(), QByteArray("QWMRYD"));   // wrong length: default
        QVERIFY(QFile::remove("init/csInstall.conf"));
        QCOMPARE(GInstallSettings::accessWordA(), QByteArray("QK=MWZ"));
    }

    void safeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "Substation 12" << "Substation 12";
        QTest::newRow("Persian") << QString::fromUtf8("پست شمالی") << QString::fromUtf8("پست شمالی");
        QTest::newRow("parent folder") << "../../etc/passwd" << "______etc_passwd";
        QTest::newRow("absolute") << "/tmp/x" << "_tmp_x";
        QTest::newRow("backslash") << "a\\b" << "a_b";
        QTest::newRow("dots only") << ".." << "__";
        QTest::newRow("empty") << "" << "_";
        QTest::newRow("control") << QString("a\nb") << "a_b";
    }

    void safeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(::safeFileName(name), safe);
    }

    void confinedImagePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("confined");
        QTest::newRow("inside") << "./images/system/logo_en.bmp" << "./images/system/logo_en.bmp";
        QTest::newRow("no dot") << "images/a.png" << "./images/a.png";
        QTest::newRow("backslashes") << ".\\images\\a.png" << "./images/a.png";
        QTest::newRow("escapes") << "./images/../init/csInstall.conf" << "";
        QTest::newRow("absolute elsewhere") << "/etc/passwd" << "";
        QTest::newRow("prefix trick") << "./images2/a.png" << "";
        QTest::newRow("empty") << "" << "";
    }

    void confinedImagePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, confined);
        TestInstallation inst(false);
        QCOMPARE(::confinedImagePath(path), confined);
    }
};

QTEST_MAIN(TstInstallSettings)
#include "tst_installsettings.moc"
