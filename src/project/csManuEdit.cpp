/*
 * Builds the form from its generated layout and sets its texts again whenever the interface
 * language changes.
 */
#include "csManuEdit.h"

#include "glibraryicons.h"

#include <QEvent>

CSManuEdit::CSManuEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    if (name)
        setObjectName(QLatin1String(name));
    setupUi(this);
    // setupUi() creates pixmapLabel1, so the picture can be set only after it.
    pixmapLabel1->setPixmap(GLibraryIcons::placeholderPicture());
}

void CSManuEdit::languageChange()
{
    retranslateUi(this);
}

void CSManuEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QWidget::changeEvent(event);
}
