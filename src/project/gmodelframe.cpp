#include "gmodelframe.h"

#include "gmodelview.h"

#include <QVBoxLayout>

GModelFrame::GModelFrame(QWidget *parent, const char *name)
    : QWidget(parent)
    , modelView(new GModelView(this))
{
    setObjectName(QLatin1String(name ? name : "GModelFrame"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(modelView);
}

void GModelFrame::refreshManuCombo()
{
    modelView->refresh();
}
