/*
 * Builds the page from its generated form and translates its texts again on a language change
 * event.
 */
#include "csRealTimeSetting.h"

#include <QEvent>

CSRealTimeSetting::CSRealTimeSetting(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    setObjectName(QLatin1String(name ? name : "CSRealTimeSetting"));
    setupUi(this);
    // The name given replaces the one the form sets.
    if (name)
        setObjectName(QLatin1String(name));
    // Named with its class, since a subclass's override cannot run yet during this constructor.
    CSRealTimeSetting::languageChange();
    resize(QSize(907, 135).expandedTo(minimumSizeHint()));
}

void CSRealTimeSetting::languageChange()
{
    retranslateUi(this);
}

void CSRealTimeSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QWidget::changeEvent(event);
}
