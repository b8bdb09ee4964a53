#include "gmainwindow.h"

#include "gbuildinfo.h"
#include "gglobal.h"

#include <QEvent>
#include <QMdiArea>

GMainWindow *gMainWindow = nullptr;

GMainWindow::GMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("GMainWindow"));
    m_workspace = new QMdiArea(this);
    m_workspace->setObjectName(QStringLiteral("workspace"));
    setCentralWidget(m_workspace);
    languageChange();
}

GMainWindow::~GMainWindow() = default;

void GMainWindow::dealProjectAction()
{
}

void GMainWindow::languageChange()
{
    setWindowTitle(tr("Zandrel RTU Configuration Tool - %1 [%2]")
                   .arg(gGlobal ? gGlobal->projectName : QString(), buildDate()));
}

void GMainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QMainWindow::changeEvent(event);
}
