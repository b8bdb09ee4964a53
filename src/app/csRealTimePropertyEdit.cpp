/*
 * Sets up the real-time page's widgets once; a LanguageChange event then reaches languageChange()
 * through changeEvent(), and the base class still sees the event afterwards.
 */
#include "csRealTimePropertyEdit.h"

#include <QEvent>

CSRealTimePropertyEdit::CSRealTimePropertyEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    if (name)
        setObjectName(QLatin1String(name));
    setupUi(this);
}

void CSRealTimePropertyEdit::languageChange()
{
    retranslateUi(this);
}

void CSRealTimePropertyEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QWidget::changeEvent(event);
}
