/*
 * Builds the dialog's widgets from the generated form and puts their texts in the current language
 * again whenever Qt reports a language change.
 */
#include "csDoManualCommandDlg.h"

#include <QEvent>

CSDoManualCommandDlg::CSDoManualCommandDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setupUi(this);
    setObjectName(QLatin1String(name ? name : "CSDoManualCommandDlg"));
    setModal(modal);
    languageChange();
    resize(QSize(473, 266).expandedTo(minimumSizeHint()));
}

void CSDoManualCommandDlg::languageChange()
{
    retranslateUi(this);
}

void CSDoManualCommandDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
