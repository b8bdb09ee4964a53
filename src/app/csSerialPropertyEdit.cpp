/*
 * Sets up the serial-port page's widgets once; changeEvent() answers a LanguageChange event by
 * retranslating them and then hands the event to QWidget.
 */
#include "csSerialPropertyEdit.h"

#include <QEvent>

CSSerialPropertyEdit::CSSerialPropertyEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    if (name)
        setObjectName(QLatin1String(name));
    setupUi(this);
}

void CSSerialPropertyEdit::languageChange()
{
    retranslateUi(this);
}

void CSSerialPropertyEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QWidget::changeEvent(event);
}
