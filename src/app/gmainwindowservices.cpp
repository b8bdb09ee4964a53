#include "gmainwindowservices.h"

#include "gmainwindow.h"
#include "gproobject.h"
#include "gproperty.h"

#include <QAction>

GGraphView *GMainWindowServices::activeView()
{
    return m_window->activeView();
}

void GMainWindowServices::setProjectModified()
{
    m_window->setProjectModified();
}

void GMainWindowServices::setSaveEnabled(bool enabled)
{
    m_window->saveAction->setEnabled(enabled);
}

GMeta *GMainWindowServices::currentItem(int mode)
{
    return m_window->currentItem(mode);
}

void GMainWindowServices::downloadConfiguration()
{
    m_window->dealDownParamAction();
}

void GMainWindowServices::downloadFunctionTable(int mode)
{
    m_window->dealDownFuncAction(mode);
}

QMdiArea *GMainWindowServices::workspace()
{
    return m_window->workspace();
}

QWidget *GMainWindowServices::propertyPanel()
{
    return m_window->propertyPanel();
}

bool GMainWindowServices::closeView(GGraphView *view)
{
    return m_window->closeProjectWindow(view);
}

bool GMainWindowServices::hasProjectWindow()
{
    return m_window->hasProjectWindow();
}

void GMainWindowServices::closeAllWindows()
{
    m_window->closeAllWindows();
}

void GMainWindowServices::refreshStatusBar()
{
    m_window->refreshStatusBar();
}

// Once a project is open, "Upload DB" is withdrawn for the rest of the run.
void GMainWindowServices::projectOpened()
{
    m_window->reportAction->setEnabled(true);
    m_window->excelAction->setEnabled(true);
    m_window->realTimeAction->setEnabled(true);
    m_window->uploadParamAction->setEnabled(false);
}

void GMainWindowServices::setDownloading(bool open)
{
    m_window->setDownloading(open);
}
