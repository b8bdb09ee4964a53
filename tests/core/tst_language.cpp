/*
 * Checks that GLanguageManager takes its language from init/language.ini, installs matching texts
 * and layout direction, and picks configuration files by language. The file is written before the
 * manager is made, because the manager reads it then; later changes go through setLanguage. A real
 * change is expected to emit languageChanged, rewrite the file and redirect getConfFile.
 * Translators and layout direction belong to the whole application, so they are read back through
 * Qt and not through the manager.
 */
#include "glanguagemanager.h"
#include "testinstallation.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

class TstLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QByteArray("English") << true << "English";
        // The whole content must be exactly "English"; a line end or another case is enough to
        // fall back to Persian.
        QTest::newRow("English with line end") << QByteArray("English\n") << true << "Persian";
        QTest::newRow("lower case") << QByteArray("english") << true << "Persian";
        QTest::newRow("Persian") << QByteArray("Persian") << true << "Persian";
        QTest::newRow("other") << QByteArray("Deutsch") << true << "Persian";
        // The contents are unused here; the false flag has the file removed instead.
        QTest::newRow("no file") << QByteArray() << false << "Persian";
    }

    void languageFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, present);
        QFETCH(QString, language);
        TestInstallation inst(false);
        if (present)
            QVERIFY(inst.writeFile("init/language.ini", contents));
        else
            QVERIFY(QFile::remove("init/language.ini"));
        GLanguageManager manager;
        QCOMPARE(manager.language(), language);
    }

    void translationInstalled()
    {
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("init/language.ini", "Persian"));
        GLanguageManager manager;
        // The window caption of the login form has a Persian entry.
        QVERIFY(QCoreApplication::translate("CSLoginDlg", "Login") != QLatin1String("Login"));
        manager.setLanguage("English");
        // In English the lookup gives back the source text itself, so the Persian entry must no
        // longer be in effect.
        QCOMPARE(QCoreApplication::translate("CSLoginDlg", "Login"), QString("Login"));
    }

    // Persian brings Qt's own texts and the right-to-left layout; English
    // takes both back.
    void qtTextsAndDirection()
    {
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("init/language.ini", "Persian"));
        GLanguageManager manager;
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // This text comes from Qt and not from the program, so it stays English if only the
        // program's own translation is loaded.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
        QVERIFY(QCoreApplication::translate("CSLoginDlg", "Login") != QLatin1String("Login"));
        manager.setLanguage("English");
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }

    void sameLanguageDoesNothing()
    {
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("init/language.ini", "English"));
        GLanguageManager manager;
        // Taken away after the manager has read it, so that a file found at the end could only
        // come from setLanguage.
        QVERIFY(QFile::remove("init/language.ini"));
        QSignalSpy spy(&manager, &GLanguageManager::languageChanged);
        manager.setLanguage("English");
        QCOMPARE(spy.count(), 0);
        QVERIFY(!QFile::exists("init/language.ini"));
    }

    void switchWritesFileAndLookup()
    {
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("init/language.ini", "Persian"));
        GLanguageManager manager;
        QCOMPARE(manager.getConfFile(3), QString("./init/csTable_fa.conf"));
        QSignalSpy spy(&manager, &GLanguageManager::languageChanged);
        manager.setLanguage("English");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString("English"));
        QCOMPARE(manager.getConfFile(3), QString("./init/csTable_en.conf"));
        // Written without a line end, which matters: with one, the next start would read the file
        // as Persian.
        QCOMPARE(inst.readFile("init/language.ini"), QByteArray("English"));
        // An unknown name becomes Persian, and the file gets that result and not the name passed
        // in.
        manager.setLanguage("Klingon");
        QCOMPARE(manager.language(), QString("Persian"));
        QCOMPARE(inst.readFile("init/language.ini"), QByteArray("Persian"));
    }

    void confFiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("persian");
        QTest::newRow("0") << 0 << "./init/csProtocol_en.conf" << "./init/csProtocol_fa.conf";
        QTest::newRow("1") << 1 << "./init/csRtu_en.conf" << "./init/csRtu_fa.conf";
        QTest::newRow("2") << 2 << "./init/csMeasure_en.conf" << "./init/csMeasure_fa.conf";
        QTest::newRow("3") << 3 << "./init/csTable_en.conf" << "./init/csTable_fa.conf";
        // Kinds 4, 5 and 7 have one file for both languages, so a switch must not change their
        // path.
        QTest::newRow("4") << 4 << "./init/csUdpConn.conf" << "./init/csUdpConn.conf";
        QTest::newRow("5") << 5 << "./init/csDbConn.conf" << "./init/csDbConn.conf";
        QTest::newRow("6") << 6 << "./init/csConfiguration_en.conf" << "./init/csConfiguration_fa.conf";
        QTest::newRow("7") << 7 << "./init/csSysParam.conf" << "./init/csSysParam.conf";
        // The numbers just outside 0 to 7 give an empty path in both languages.
        QTest::newRow("8") << 8 << "" << "";
        QTest::newRow("-1") << -1 << "" << "";
    }

    void confFiles()
    {
        QFETCH(int, kind);
        QFETCH(QString, english);
        QFETCH(QString, persian);
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("init/language.ini", "English"));
        GLanguageManager manager;
        QCOMPARE(manager.getConfFile(kind), english);
        // The same manager is switched, so a path remembered from the English lookup would be
        // noticed.
        manager.setLanguage("Persian");
        QCOMPARE(manager.getConfFile(kind), persian);
    }
};

QTEST_MAIN(TstLanguage)
#include "tst_language.moc"
