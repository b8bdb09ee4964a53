/*
 * Sets up the MODBUS download form on the shared shell, passing on the caller's choice of
 * modality.
 */
#include "csPMDownloadDlg.h"

CSPMDownloadDlg::CSPMDownloadDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : GCommFormDialog(parent, name, modal, fl)
{
    setupUi(this);
    languageChange();
    resize(QSize(421, 390).expandedTo(minimumSizeHint()));
}

void CSPMDownloadDlg::languageChange()
{
    retranslateUi(this);
}
