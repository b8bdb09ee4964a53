/*
 * Does the set-up common to the download forms and turns a language change event into a call of
 * the form's own languageChange().
 */
#include "gcommformdialog.h"

#include "gcommresources.h"

#include <QEvent>

GCommFormDialog::GCommFormDialog(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    initCommResources();
    if (name)
        setObjectName(QLatin1String(name));
    setModal(modal);
}

void GCommFormDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
