/*
 * Builds the function-table download form, modal whatever the caller passes, and sets its texts
 * again when the application's language changes.
 */
#include "csCpuFunctionDownloadDlg.h"

#include "gcommresources.h"

#include <QEvent>

CSCpuFunctionDownloadDlg::CSCpuFunctionDownloadDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    // Comes before setupUi() so that the pictures are registered when the widgets are made.
    initCommResources();
    if (name)
        setObjectName(QLatin1String(name));
    setModal(true);
    setupUi(this);
    languageChange();
    resize(QSize(421, 390).expandedTo(minimumSizeHint()));
}

void CSCpuFunctionDownloadDlg::languageChange()
{
    retranslateUi(this);
}

void CSCpuFunctionDownloadDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
