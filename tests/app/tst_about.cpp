/*
 * Checks the about dialog's logo, texts and layout for two languages, and that it still works
 * without its logo file. Each test writes the language file first, then makes the global
 * GLanguageManager, then the dialog, and finally clears the global for the next run.
 */
#include "gaboutdlg.h"
#include "glanguagemanager.h"
#include "testinstallation.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TstAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void logoByLanguage_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("logo");
        QTest::newRow("English") << QByteArray("English") << "./images/system/logo_en.bmp";
        QTest::newRow("Persian") << QByteArray("Persian") << "./images/system/logo_fa.bmp";
    }

    void logoByLanguage()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, logo);
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("init/language.ini", language));
        gLanguageManager = new GLanguageManager;
        GAboutDlg dlg;
        const QImage expected(logo);
        // A file that cannot be read gives a null image, so this keeps the comparison below from
        // being made against nothing.
        QVERIFY(!expected.isNull());
        // Both sides are brought to one pixel format, so that only the picture counts and not its
        // colour depth.
        QCOMPARE(dlg.textLabel_img->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(dlg.textRelease->text(), QString("Released: 20220822"));
        // The whole release text shows, inside the logo.
        QVERIFY(dlg.textRelease->width() >= dlg.textRelease->sizeHint().width());
        QVERIFY(dlg.textRelease->x() >= 0);
        // QRect's right() is the last column inside, x + width - 1, so it must be less than the
        // logo's width.
        QVERIFY(dlg.textRelease->geometry().right() < dlg.textLabel_img->width());
        if (language == "English") {
            QCOMPARE(dlg.windowTitle(), QString("About System"));
            QCOMPARE(dlg.btn_ok->text(), QString("Ok"));
        } else {
            // For Persian it is enough that the title is no longer the English one.
            QVERIFY(dlg.windowTitle() != QLatin1String("About System"));
        }
        QVERIFY(dlg.width() >= 428 && dlg.height() >= 307);
        delete gLanguageManager;
        gLanguageManager = nullptr;
    }

    void missingLogo()
    {
        TestInstallation inst(false);
        QVERIFY(inst.writeFile("init/language.ini", "English"));
        // Only the logo is removed; the dialog must still open and close with Ok.
        QVERIFY(QFile::remove("images/system/logo_en.bmp"));
        gLanguageManager = new GLanguageManager;
        GAboutDlg dlg;
        QVERIFY(dlg.textLabel_img->pixmap().isNull());
        dlg.show();
        dlg.btn_ok->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        delete gLanguageManager;
        gLanguageManager = nullptr;
    }
};

QTEST_MAIN(TstAbout)
#include "tst_about.moc"
