#include "gmodelview.h"

GModelView::GModelView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GModelView"));
}

void GModelView::refresh()
{
    update();
}
