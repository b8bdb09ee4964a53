#include "gmanudlg.h"

GManuDlg::GManuDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "GManuDlg"));
    setModal(modal);
    setWindowTitle(tr("Edit manufacturers and devices"));
}
