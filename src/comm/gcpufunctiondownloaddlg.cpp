#include "gcpufunctiondownloaddlg.h"

#include "gcommservices.h"

GCpuFunctionDownloadDlg::GCpuFunctionDownloadDlg(QWidget *parent, const char *name,
                                                 bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "GCpuFunctionDownloadDlg"));
    setModal(modal);
    GCommServices::instance()->setDownloading(true);
}

void GCpuFunctionDownloadDlg::reject()
{
    GCommServices::instance()->setDownloading(false);
    QDialog::reject();
}
