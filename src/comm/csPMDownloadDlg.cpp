/*
 * Builds the power-meter download form with the modality the caller asks for and renews its texts
 * when the language changes.
 */
#include "csPMDownloadDlg.h"

#include "gcommresources.h"

#include <QEvent>

CSPMDownloadDlg::CSPMDownloadDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    initCommResources();
    if (name)
        setObjectName(QLatin1String(name));
    setModal(modal);
    setupUi(this);
    languageChange();
    // Follows languageChange(), so the minimum size already reckons with the translated texts.
    resize(QSize(421, 390).expandedTo(minimumSizeHint()));
}

void CSPMDownloadDlg::languageChange()
{
    retranslateUi(this);
}

void CSPMDownloadDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
