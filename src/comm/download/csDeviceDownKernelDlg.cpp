/*
 * Sets up the firmware flash form on the shared shell, which is told to be modal in every case.
 */
#include "csDeviceDownKernelDlg.h"

CSDeviceDownKernelDlg::CSDeviceDownKernelDlg(QWidget *parent, const char *name, bool /*modal*/, Qt::WindowFlags fl)
    : GCommFormDialog(parent, name, true, fl)
{
    setupUi(this);
    languageChange();
    resize(QSize(421, 390).expandedTo(minimumSizeHint()));
}

void CSDeviceDownKernelDlg::languageChange()
{
    retranslateUi(this);
}
