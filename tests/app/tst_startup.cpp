#include "gglobal.h"
#include "glanguagemanager.h"
#include "glogindlg.h"
#include "gmainwindow.h"
#include "gstartup.h"
#include "modalcloser.h"
#include "testinstallation.h"

#include <QImage>
#include <QLockFile>
#include <QPushButton>
#include <QtTest>

class TstStartup : public QObject
{
    Q_OBJECT

private:
    static void acceptLogin(QDialog *dialog)
    {
        if (auto *login = qobject_cast<GLoginDlg *>(dialog))
            login->pushButton_login->click();
        else
            dialog->reject();
    }

private Q_SLOTS:
    void cleanup()
    {
        delete gMainWindow;
        gMainWindow = nullptr;
        releaseInstanceGuard();
    }

    // The release text ends inside the splash picture, and the progress
    // message stays off the rack picture, in both languages.
    void splashTexts_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("English") << QByteArray("English");
        QTest::newRow("Persian") << QByteArray("Persian");
    }

    void splashTexts()
    {
        QFETCH(QByteArray, language);
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("init/language.ini", language));
        gLanguageManager = new GLanguageManager;
        GSplashScreen splash;
        const QImage logo(language == "Persian" ? "images/system/logo_fa.bmp" : "images/system/logo_en.bmp");
        const QImage drawn = splash.pixmap().toImage().convertToFormat(logo.format());
        QCOMPARE(drawn.size(), logo.size());
        const QRect releaseRow(0, 110, logo.width(), 20);
        int changedRight = -1;
        for (int y = releaseRow.top(); y <= releaseRow.bottom(); ++y)
            for (int x = 0; x < logo.width(); ++x)
                if (drawn.pixel(x, y) != logo.pixel(x, y))
                    changedRight = qMax(changedRight, x);
        QVERIFY(changedRight > logo.width() / 2);   // the release text is there
        QVERIFY(changedRight < logo.width() - 4);   // and ends before the edge

        const QImage quiet = splash.grab().toImage();
        splash.showMessage(QStringLiteral("Create a database connection..."), Qt::AlignCenter, Qt::black);
        const QImage busy = splash.grab().toImage();
        QVERIFY(quiet != busy);
        const QRect rack(20, 60, 160, 120);   // the rack picture of the logo
        QCOMPARE(busy.copy(rack), quiet.copy(rack));
        delete gLanguageManager;
        gLanguageManager = nullptr;
    }

    void secondInstance()
    {
        TestInstallation inst;
        QLockFile first(instanceLockFile());
        QVERIFY(first.tryLock(0));
        ModalCloser closer;
        int code = -5;
        QVERIFY(!startZandrel(code));
        QCOMPARE(code, 0);
        QCOMPARE(closer.texts, QStringList{"Program is already running!"});
        QCOMPARE(closer.captions, QStringList{"Tips"});
        QCOMPARE(closer.dialogsSeen, 0);   // no login dialog
    }

    void refusedLogin()
    {
        TestInstallation inst;
        ModalCloser closer;   // rejects the login dialog
        int code = 0;
        QVERIFY(!startZandrel(code));
        QCOMPARE(code, -1);
        QCOMPARE(closer.dialogsSeen, 1);
        QVERIFY(gGlobal->comPort.isEmpty());   // the system parameters were not read
        QVERIFY(closer.texts.isEmpty());
    }

    void missingSystemParameters()
    {
        TestInstallation inst;
        QVERIFY(QFile::remove("init/csSysParam.conf"));
        ModalCloser closer;
        closer.dialogHandler = acceptLogin;
        int code = 0;
        QVERIFY(!startZandrel(code));
        QCOMPARE(code, -1);
        QVERIFY(closer.texts.isEmpty());   // silently
    }

    void databaseFails()
    {
        TestInstallation inst;
        QVERIFY(QFile::remove("database/zandrel.db"));
        ModalCloser closer;
        closer.dialogHandler = acceptLogin;
        int code = 0;
        QVERIFY(!startZandrel(code));
        QCOMPARE(code, -1);
        QCOMPARE(closer.texts, QStringList{"Connect to the database failed!"});
        QCOMPARE(closer.captions, QStringList{"Error"});
        QVERIFY(!QFile::exists("database/zandrel.db"));   // no empty database made
        QVERIFY(inst.readFile("log/Zandrel.log").contains("Connect to Database failed: Error="));
    }

    void startsToMainWindow()
    {
        TestInstallation inst;
        ModalCloser closer;
        closer.dialogHandler = acceptLogin;
        int code = -5;
        QVERIFY(startZandrel(code));
        QCOMPARE(code, 0);
        QVERIFY(gMainWindow);
        QVERIFY(gMainWindow->isVisible());
        QVERIFY(gMainWindow->windowState() & Qt::WindowMaximized);
        QCOMPARE(gGlobal->comPort, QString("ttyS0"));
        QVERIFY(gGlobal->query);
        QVERIFY(gMainWindow->windowTitle().contains("20220822"));
        // The guard is held while the program runs.
        QLockFile second(instanceLockFile());
        QVERIFY(!second.tryLock(0));
        gMainWindow->close();
    }
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
