/*
 * Turns a double click into the mouseDoubleClick() signal, passing no event details along.
 */
#include "glabel.h"

GLabel::GLabel(QWidget *parent, const char *name, Qt::WindowFlags)
    : QLabel(parent)
{
    if (name)
        setObjectName(QLatin1String(name));
}

void GLabel::mouseDoubleClickEvent(QMouseEvent *)
{
    emit mouseDoubleClick();
}
