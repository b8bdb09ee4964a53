/*
 * Tests the login dialog on a temporary installation: the form it shows, how it accepts or refuses
 * passwords, and the database settings it reads. A fresh GGlobal is made for each run, then a
 * TestInstallation, and only then the GLoginDlg, because passwords and files under init/ have to
 * be in place before the dialog is built. Results are read from the dialog, from gGlobal, or from
 * the message boxes that a ModalCloser records while it closes them.
 */
#include "gglobal.h"
#include "ginstallsettings.h"
#include "glogindlg.h"
#include "modalcloser.h"
#include "testinstallation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TstLogin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so connection values that one dialog put into
    // gGlobal cannot pass for the result of the next.
    void init() { gGlobal = new GGlobal; }
    void cleanup() { delete gGlobal; gGlobal = nullptr; }

    void form()
    {
        TestInstallation inst(false);
        GLoginDlg dlg;
        QCOMPARE(dlg.windowTitle(), QString("Login"));
        QCOMPARE(dlg.size(), QSize(320, 211));
        QCOMPARE(dlg.comboBox_name->count(), 1);
        QCOMPARE(dlg.comboBox_name->itemText(0), QString("admin"));
        QCOMPARE(dlg.lineEdit_password->echoMode(), QLineEdit::Password);
        QVERIFY(dlg.pushButton_login->isDefault());
    }

    // No password is set and the field is left empty, so a plain press of the button must log in.
    void emptyPasswordByDefault()
    {
        TestInstallation inst(false);
        GLoginDlg dlg;
        dlg.pushButton_login->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void threeWrongPasswords()
    {
        TestInstallation inst(false);
        QVERIFY(GInstallSettings::setLoginPassword("right"));
        GLoginDlg dlg;
        ModalCloser closer;
        dlg.lineEdit_password->setText("wrong");
        for (int i = 0; i < 3; ++i) {
            dlg.pushButton_login->click();
            // Rejected is also the result of a dialog that was never finished, so failCount is
            // what shows that the press was counted.
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
            QCOMPARE(dlg.failCount, i + 1);
            QCOMPARE(dlg.lineEdit_password->text(), QString("wrong"));
        }
        QCOMPARE(closer.texts, QStringList(3, "Password Error!"));
        QCOMPARE(closer.captions, QStringList(3, "Tips"));
        // The fourth press refuses even the right password.
        dlg.lineEdit_password->setText("right");
        // result() already reads Rejected after the wrong tries, so only the signal can tell a
        // dialog that really closed from one that stayed open.
        bool rejected = false;
        connect(&dlg, &QDialog::rejected, this, [&] { rejected = true; });
        dlg.pushButton_login->click();
        QVERIFY(rejected);
        // Still three boxes: the fourth press closes the dialog without another message.
        QCOMPARE(closer.texts.size(), 3);
    }

    void rightPassword()
    {
        TestInstallation inst(false);
        QVERIFY(GInstallSettings::setLoginPassword("right"));
        GLoginDlg dlg;
        bool accepted = false;
        connect(&dlg, &QDialog::accepted, this, [&] { accepted = true; });
        dlg.lineEdit_password->setText("right");
        dlg.pushButton_login->click();
        QVERIFY(accepted);
    }

    // With a password set and the settings file gone or damaged, the empty
    // password is refused and the message names the file.
    void unusableSettingsFileRefuses_data()
    {
        QTest::addColumn<QByteArray>("file");   // empty: the file is removed
        QTest::newRow("missing") << QByteArray();
        // A lone line break, because a really empty array stands for removing the file.
        QTest::newRow("empty") << QByteArray("\n");
        QTest::newRow("damaged") << QByteArray("[Login]\nPasswordHash=12\n");
    }

    void unusableSettingsFileRefuses()
    {
        QFETCH(QByteArray, file);
        TestInstallation inst(false);
        QVERIFY(GInstallSettings::setLoginPassword("right"));
        // The password is set first and the file spoilt afterwards, so the spoilt state is the one
        // the dialog finds.
        if (file.isEmpty())
            QVERIFY(QFile::remove("init/csInstall.conf"));
        else
            QVERIFY(inst.writeFile("init/csInstall.conf", file));
        GLoginDlg dlg;
        ModalCloser closer;
        bool accepted = false;
        connect(&dlg, &QDialog::accepted, this, [&] { accepted = true; });
        dlg.pushButton_login->click();
        QVERIFY(!accepted);
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(closer.texts.first().contains(QFileInfo("init/csInstall.conf").absoluteFilePath()),
                 qPrintable(closer.texts.first()));
        // The refusal counts as a failed try, like a wrong password.
        QCOMPARE(dlg.failCount, 1);
    }

    void dbConnectionFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("texts");   // name, driver type, odbc driver, host, user, password
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("old");
        QTest::addColumn<bool>("hidden");

        // Values go by line position, not by key. Password=p=q gives "p", as the value ends at the
        // second equals sign. Lines nine and ten turn the two flags on.
        QTest::newRow("full") << QByteArray("[db]\nName=project\nDriver=ODBC3\nOdbc=SQLite3\nPort=5432\n"
                                            "Host=h\nUser=u\nPassword=p=q\nProtected=Kolbrin\nOld=Old\nHidden=Hidden\n")
                              << QStringList{"project", "ODBC3", "SQLite3", "h", "u", "p"} << 5432 << true << true;
        // An empty third line falls back to the Access driver name, and a port that is no number
        // reads as 0.
        QTest::newRow("empty odbc driver") << QByteArray("[db]\nName=a\nDriver=ODBC3\nOdbc=\nPort=x\n")
                                           << QStringList{"a", "ODBC3", "Microsoft Access Driver (*.mdb)", "", "", ""}
                                           << 0 << false << false;
        // Numbers as keys give the same fields, which shows that only the position counts. The
        // flags need the exact spelling "Old" and "Hidden".
        QTest::newRow("old in lower case") << QByteArray("[db]\n1=a\n2=b\n3=c\n4=1\n5=\n6=\n7=\n8=\n9=old\n10=hidden\n")
                                           << QStringList{"a", "b", "c", "", "", ""} << 1 << false << false;
        // Lines the file does not have read as empty; they never repeat line 8.
        QTest::newRow("eight lines") << QByteArray("[db]\n1=a\n2=b\n3=c\n4=1\n5=h\n6=u\n7=Old\n")
                                     << QStringList{"a", "b", "c", "h", "u", "Old"} << 1 << false << false;
    }

    void dbConnectionFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, texts);
        QFETCH(int, port);
        QFETCH(bool, old);
        QFETCH(bool, hidden);
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("init/csDbConn.conf", file));
        // Building the dialog is enough to fill gGlobal; no login is needed.
        GLoginDlg dlg;
        QCOMPARE((QStringList{gGlobal->dbName, gGlobal->dbDriverType, gGlobal->odbcDriver,
                              gGlobal->dbHost, gGlobal->dbUser, gGlobal->dbPassword}), texts);
        QCOMPARE(gGlobal->dbPort, port);
        QCOMPARE(gGlobal->useOldAccessWord, old);
        QCOMPARE(gGlobal->showPmSetupTab, hidden);
    }

    // Without the file the ODBC driver stays empty; the Access default belongs to a file whose
    // third line is empty.
    void missingDbConnectionFile()
    {
        TestInstallation inst(false);
        QVERIFY(QFile::remove("init/csDbConn.conf"));
        GLoginDlg dlg;
        QVERIFY(gGlobal->dbName.isEmpty());
        QVERIFY(gGlobal->odbcDriver.isEmpty());
        QVERIFY(!gGlobal->useOldAccessWord);
    }
};

// QTEST_MAIN supplies main() and the QApplication that widgets need. The .moc file is included
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstLogin)
#include "tst_login.moc"
