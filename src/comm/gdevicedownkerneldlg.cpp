#include "gdevicedownkerneldlg.h"

#include "gcommservices.h"

GDeviceDownKernelDlg::GDeviceDownKernelDlg(QWidget *parent, const char *name,
                                           bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "GDeviceDownKernelDlg"));
    setModal(modal);
    GCommServices::instance()->setDownloading(true);
}

void GDeviceDownKernelDlg::reject()
{
    GCommServices::instance()->setDownloading(false);
    QDialog::reject();
}
