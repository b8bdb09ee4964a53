/*
 * Sets up the network page's widgets once and, on a LanguageChange event, renews their texts
 * through the virtual languageChange() without touching the layout.
 */
#include "csEthernetPropertyEdit.h"

#include <QEvent>

CSEthernetPropertyEdit::CSEthernetPropertyEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    if (name)
        setObjectName(QLatin1String(name));
    setupUi(this);
}

void CSEthernetPropertyEdit::languageChange()
{
    retranslateUi(this);
}

void CSEthernetPropertyEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QWidget::changeEvent(event);
}
