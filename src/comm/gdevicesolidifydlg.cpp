#include "gdevicesolidifydlg.h"

#include "gmainwindow.h"

GDeviceSolidifyDlg::GDeviceSolidifyDlg(QWidget *parent, const char *name,
                                       bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "GDeviceSolidifyDlg"));
    setModal(modal);
}

void GDeviceSolidifyDlg::setParam(long mode)
{
    m_mode = mode;
    if (gMainWindow)
        gMainWindow->setDownloading(true);
}

void GDeviceSolidifyDlg::reject()
{
    if (gMainWindow)
        gMainWindow->setDownloading(false);
    QDialog::reject();
}
