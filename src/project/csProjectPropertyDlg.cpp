/*
 * Sets up the dialog's widgets, modality and opening size, and renews its texts on a language
 * change.
 */
#include "csProjectPropertyDlg.h"

#include "glibraryicons.h"

#include <QEvent>

CSProjectPropertyDlg::CSProjectPropertyDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    if (name)
        setObjectName(QLatin1String(name));
    setupUi(this);
    pixmapLabel1->setPixmap(GLibraryIcons::placeholderPicture());
    setModal(modal);
    // Each dimension grows separately: a minimum hint of 450 by 400 gives 450 by 487.
    resize(QSize(419, 487).expandedTo(minimumSizeHint()));
}

void CSProjectPropertyDlg::languageChange()
{
    retranslateUi(this);
}

void CSProjectPropertyDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
