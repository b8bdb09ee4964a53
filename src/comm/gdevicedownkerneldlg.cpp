#include "gdevicedownkerneldlg.h"

#include "gmainwindow.h"

GDeviceDownKernelDlg::GDeviceDownKernelDlg(QWidget *parent, const char *name,
                                           bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "GDeviceDownKernelDlg"));
    setModal(modal);
    if (gMainWindow)
        gMainWindow->setDownloading(true);
}

void GDeviceDownKernelDlg::reject()
{
    if (gMainWindow)
        gMainWindow->setDownloading(false);
    QDialog::reject();
}
