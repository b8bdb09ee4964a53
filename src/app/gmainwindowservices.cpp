#include "gmainwindowservices.h"

#include "gacivdownloaddlg.h"
#include "gcarddevice.h"
#include "gieddevice.h"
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
    if (!card || !card->getRecord())
        return;
    const QString kind = card->cardType();
    const char *name = kind.startsWith(QLatin1String("ACV")) ? "csACVDownloadDlg" : "csACIDownloadDlg";
    GACIVDownloadDlg dialog(m_window, name, true);
    dialog.setParam(card->getRecord());
    dialog.exec();
}

void GMainWindowServices::openPmDialog(GPMDevice *meter, bool syncTime)
{
    if (!meter || !meter->getRecord())
        return;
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

QWidget *GMainWindowServices::realTimeWindow()
{
    return m_window->realTimeWindow();
}

void GMainWindowServices::setDeviceTime(quint32 seconds)
{
    m_window->deviceTime = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    m_window->refreshDeviceTime();
}

void GMainWindowServices::setOnline(bool online)
{
    m_window->onlineDevicesLabel->setText(online ? QStringLiteral(" Online Devices:1") : QStringLiteral(" Online Devices:0"));
}

QList<CsIedDeviceRecord *> GMainWindowServices::rackIeds()
{
    QList<CsIedDeviceRecord *> records;
    if (GRtuDevice *rtu = m_window->currentRtu())
        for (GIedDevice *ied : rtu->ieds)
            records << (ied ? ied->getRecord() : nullptr);
    return records;
}
