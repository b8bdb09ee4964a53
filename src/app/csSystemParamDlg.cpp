/*
 * Sets up the parameter dialog's widgets and modality, and retranslates the form in place when a
 * LanguageChange event passes through changeEvent().
 */
#include "csSystemParamDlg.h"

#include <QEvent>

CSSystemParamDlg::CSSystemParamDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    if (name)
        setObjectName(QLatin1String(name));
    setupUi(this);
    setModal(modal);
}

void CSSystemParamDlg::languageChange()
{
    retranslateUi(this);
}

void CSSystemParamDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
