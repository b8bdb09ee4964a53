/*
 * Builds the function-table form on the shared dialog shell, passing true so that it is modal
 * whatever the caller asks.
 */
#include "csCpuFunctionDownloadDlg.h"

CSCpuFunctionDownloadDlg::CSCpuFunctionDownloadDlg(QWidget *parent, const char *name, bool /*modal*/, Qt::WindowFlags fl)
    : GCommFormDialog(parent, name, true, fl)
{
    setupUi(this);
    languageChange();
    resize(QSize(421, 390).expandedTo(minimumSizeHint()));
}

void CSCpuFunctionDownloadDlg::languageChange()
{
    retranslateUi(this);
}
