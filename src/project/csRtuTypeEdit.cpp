/*
 * Creates the page's widgets and translates their texts anew when a language change event arrives.
 */
#include "csRtuTypeEdit.h"

#include "glibraryicons.h"

#include <QEvent>

CSRtuTypeEdit::CSRtuTypeEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    if (name)
        setObjectName(QLatin1String(name));
    setupUi(this);
    pixmapLabel1->setPixmap(GLibraryIcons::placeholderPicture());
}

void CSRtuTypeEdit::languageChange()
{
    retranslateUi(this);
}

void CSRtuTypeEdit::changeEvent(QEvent *event)
{
    // The texts are renewed first; the base class then gets every event, this one included.
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QWidget::changeEvent(event);
}
