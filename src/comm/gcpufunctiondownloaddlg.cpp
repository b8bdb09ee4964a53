#include "gcpufunctiondownloaddlg.h"

#include "gmainwindow.h"

GCpuFunctionDownloadDlg::GCpuFunctionDownloadDlg(QWidget *parent, const char *name,
                                                 bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "GCpuFunctionDownloadDlg"));
    setModal(modal);
    if (gMainWindow)
        gMainWindow->setDownloading(true);
}

void GCpuFunctionDownloadDlg::reject()
{
    if (gMainWindow)
        gMainWindow->setDownloading(false);
    QDialog::reject();
}
