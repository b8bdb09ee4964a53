#include "gmainwindowservices.h"

#include "gimagesource.h"
#include "gglobal.h"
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

bool GMainWindowServices::gatherImageSource(DdmSource *source, QString *why)
{
    return ::gatherImageSource(m_window->activeView(), source, why);
}

// The text goes through the exchange import like a file's, which refuses
// what does not read as a project text and writes nothing then.
int GMainWindowServices::importProjectText(const QString &text, int *newProjectId, QString *why)
{
    if (!gGlobal)
        return 1;
    gGlobal->exportedProjectText = text;
    gGlobal->exchangeError.clear();
    const int result = gGlobal->importProject(QString(), newProjectId, -1);
    gGlobal->exportedProjectText.clear();
    if (why)
        *why = gGlobal->exchangeError;
    return result;
}

bool GMainWindowServices::openImportedProject(int projectId)
{
    return m_window->openProject(projectId);
}
