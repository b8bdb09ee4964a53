/*
 * Answers requests from diagram, project and communication code by passing them to the one main
 * window given at construction, a pointer that is used without a null check. Many methods are
 * plain pass-throughs. Others add a step of their own: the two download dialogs need a stored
 * record, importProjectText hands its text over through fields of gGlobal, and setDeviceTime and
 * setOnline set a value before asking the window to refresh. The class keeps no other state, so an
 * answer reflects the window as it is at the call.
 */
#include "gmainwindowservices.h"

#include "gacivdownloaddlg.h"
#include "gcarddevice.h"
#include "gieddevice.h"
#include "gimagesource.h"
#include "gglobal.h"
#include "gconfigdialogs.h"
#include "gmainwindow.h"
#include "gpmdownloaddlg.h"
#include "gproobject.h"
#include "gproperty.h"
#include "grtudevice.h"
#include "glabel.h"
#include "grealtimewindow.h"

#include <QAction>
#include <QTimeZone>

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

void GMainWindowServices::openCardDialog(GCardDevice *card)
{
    GConfigDialogs::runCardDialog(m_window, card);
}

bool GMainWindowServices::openIedDialog(GIedDevice *device, bool powerMeter)
{
    return GConfigDialogs::runIedDialog(m_window, device, powerMeter);
}

bool GMainWindowServices::openCpuDialog(GCpuDevice *cpu)
{
    return GConfigDialogs::runCpuDialog(m_window, cpu);
}

void GMainWindowServices::downloadConfiguration()
{
    m_window->dealDownParamAction();
}

void GMainWindowServices::downloadFunctionTable(int mode)
{
    m_window->dealDownFuncAction(mode);
}

// The MODBUS dialogs use the power-meter serial port only, so neither the
// monitor nor a maintenance download keeps them from opening.
void GMainWindowServices::openAcDownload(GCardDevice *card)
{
    // A missing card, or one without a record, opens nothing, and the caller gets no sign of it.
    if (!card || !card->getRecord())
        return;
    const QString kind = card->cardType();
    // The test is a case-sensitive prefix: a type that begins with ACV takes the first name, every
    // other type the second. The dialog class is the same for both.
    const char *name = kind.startsWith(QLatin1String("ACV")) ? "csACVDownloadDlg" : "csACIDownloadDlg";
    GACIVDownloadDlg dialog(m_window, name, true);
    // The record must be set before exec, which returns only once the dialog is closed.
    dialog.setParam(card->getRecord());
    dialog.exec();
}

void GMainWindowServices::openPmDialog(GPMDevice *meter, bool syncTime)
{
    if (!meter || !meter->getRecord())
        return;
    // One dialog class serves both tasks; the name passed here is the only thing that differs
    // between them.
    GPMDownloadDlg dialog(m_window, syncTime ? "PMSyncTime" : "PMdownloadDlg", true);
    dialog.setParam(meter->getRecord());
    dialog.exec();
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

bool GMainWindowServices::gatherImageSource(DdmSource *source, QString *why)
{
    // The leading :: picks the free function. Without it the name would find this method, which
    // takes no view.
    return ::gatherImageSource(m_window->activeView(), source, why);
}

// The text goes through the exchange import like a file's, which refuses
// what does not read as a project text and writes nothing then.
int GMainWindowServices::importProjectText(const QString &text, int *newProjectId, QString *why)
{
    // This early return leaves newProjectId and why untouched.
    if (!gGlobal)
        return 1;
    gGlobal->exportedProjectText = text;
    // An error left from an earlier import must not be reported as this one's.
    gGlobal->exchangeError.clear();
    const int result = gGlobal->importProject(QString(), newProjectId, -1);
    // Cleared whether or not the import succeeded, so that the text is not left for a later
    // import.
    gGlobal->exportedProjectText.clear();
    // Written on success too, so the result code decides, not what why held before.
    if (why)
        *why = gGlobal->exchangeError;
    return result;
}

bool GMainWindowServices::openImportedProject(int projectId)
{
    return m_window->openProject(projectId);
}

QWidget *GMainWindowServices::realTimeWindow()
{
    return m_window->realTimeWindow();
}

void GMainWindowServices::setDeviceTime(quint32 seconds)
{
    // Seconds count from the start of 1970 in UTC, so 86400 gives midnight on 2 January 1970.
    // Naming UTC keeps this computer's time zone out of the value.
    m_window->deviceTime = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    m_window->refreshDeviceTime();
}

void GMainWindowServices::setOnline(bool online)
{
    // The count is 0 or 1, never more. The label gets its English text first and is then
    // retranslated.
    m_window->onlineDevicesLabel->setText(online ? QStringLiteral(" Online Devices:1") : QStringLiteral(" Online Devices:0"));
    m_window->retranslateOnlineDevices();
}

QList<CsIedDeviceRecord *> GMainWindowServices::rackIeds()
{
    // With no current RTU the list is empty. Otherwise it holds pointers to the records, not
    // copies.
    const GRtuDevice *rtu = m_window->currentRtu();
    return rtu ? rtu->iedRecords() : QList<CsIedDeviceRecord *>();
}
