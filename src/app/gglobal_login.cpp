/*
 * Runs the login dialog modally and reports whether it was accepted.
 */
#include "gglobal.h"
#include "glogindlg.h"

bool GGlobal::runLogin()
{
    GLoginDlg dialog(nullptr);
    return dialog.exec() == QDialog::Accepted;
}
