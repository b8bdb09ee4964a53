/*
 * Keeps the transfer mode it is given and, through GCommServices, marks a download dialog as open
 * from setParam() until reject().
 */
#include "gdevicesolidifydlg.h"

#include "gcommservices.h"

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
    GCommServices::instance()->setDownloading(true);
}

void GDeviceSolidifyDlg::reject()
{
    GCommServices::instance()->setDownloading(false);
    QDialog::reject();
}
