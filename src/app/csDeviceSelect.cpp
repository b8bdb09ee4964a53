/*
 * Sets up the device list form and reapplies its translated texts when Qt delivers a
 * LanguageChange event; the virtual languageChange() lets subclasses add their own.
 */
#include "csDeviceSelect.h"

#include <QEvent>

CSDeviceSelect::CSDeviceSelect(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
{
    if (name)
        setObjectName(QLatin1String(name));
    setupUi(this);
    setModal(modal);
}

void CSDeviceSelect::languageChange()
{
    retranslateUi(this);
}

void CSDeviceSelect::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
