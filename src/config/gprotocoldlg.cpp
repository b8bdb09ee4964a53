#include "gprotocoldlg.h"

GProtocolDlg::GProtocolDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "GProtocolDlg"));
    setModal(modal);
}
