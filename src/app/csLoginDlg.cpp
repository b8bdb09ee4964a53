/*
 * Sets up the login form after the resources its banner needs, and renews the texts through the
 * virtual languageChange() when a LanguageChange event arrives.
 */
#include "csLoginDlg.h"

#include <QEvent>

void initCoreResources();

CSLoginDlg::CSLoginDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    if (name)
        setObjectName(QLatin1String(name));
    initCoreResources();   // the banner picture
    setupUi(this);
    setModal(modal);
}

void CSLoginDlg::languageChange()
{
    retranslateUi(this);
}

void CSLoginDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
