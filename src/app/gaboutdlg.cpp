/*
 * Extends the about form with a logo chosen by language and the build date, both reapplied on
 * every language change.
 */
#include "gaboutdlg.h"

#include "gbuildinfo.h"
#include "glanguagemanager.h"

#include <QLabel>
#include <QPushButton>

GAboutDlg::GAboutDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : CSAboutDlg(parent, name, modal, fl)
{
    connect(btn_ok, &QPushButton::clicked, this, &GAboutDlg::dealOnBtnOk);
    // The base constructor could reach only its own languageChange(), so the logo and date are put
    // in here.
    languageChange();
}

void GAboutDlg::languageChange()
{
    // The base call comes first because it sets the built-in picture and form text, which the
    // lines below replace; a language other than these two keeps the built-in picture.
    CSAboutDlg::languageChange();
    const QString language = gLanguageManager ? gLanguageManager->language() : QString();
    if (language == QLatin1String("Persian"))
        textLabel_img->setPixmap(QPixmap(QStringLiteral("./images/system/logo_fa.bmp")));
    else if (language == QLatin1String("English"))
        textLabel_img->setPixmap(QPixmap(QStringLiteral("./images/system/logo_en.bmp")));
    // The release text always shows this build's date, untranslated.
    setReleaseText(QStringLiteral("Released: %1").arg(buildDate()));
}

void GAboutDlg::dealOnBtnOk()
{
    accept();
}
