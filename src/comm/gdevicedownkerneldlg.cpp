/*
 * Flashes a firmware file into the device, one job step per 200 ms timer tick. selectFile() checks
 * the file and hands the image to the job, which is what enables the OK button; the OK slot then
 * shows a notice, starts the job and the timer. From there timerEvent() follows the step and the
 * done and failed flags in gGlobal, and stopJob() ends the run for a finish as well as for a
 * cancel. The constructor reports the open dialog to the main window and reject() reports its
 * closing.
 */
#include "gdevicedownkerneldlg.h"

#include "gcommservices.h"
#include "gdownloaddialog.h"
#include "gglobal.h"

#include <QFile>
#include <QFileDialog>
#include <QTimerEvent>

namespace {

constexpr int kTickMs = 200;
constexpr int kProgressSteps = 512;

} // namespace

GDeviceDownKernelDlg::GDeviceDownKernelDlg(QWidget *parent, const char *name,
                                           bool modal, Qt::WindowFlags fl)
    : CSDeviceDownKernelDlg(parent, name, modal, fl),
      m_job(GCpuDownloadJob::Firmware, GJobFlags::program(), [this](const QString &line) { sendMsg(line); })
{
    setWindowIcon(QIcon(QStringLiteral("./images/system/downkernel.png")));
    connect(pBtnOk, &QPushButton::clicked, this, &GDeviceDownKernelDlg::pBtnOk_clicked);
    connect(pBtnCancel, &QPushButton::clicked, this, &GDeviceDownKernelDlg::pBtnCancel_clicked);
    connect(pBtnSelectCfg, &QPushButton::clicked, this, &GDeviceDownKernelDlg::pBtnSelectCfg_clicked);
    connect(pBtnVip, &QPushButton::clicked, this, &GDeviceDownKernelDlg::pBtnVip_clicked);
    // The job can replace the bar's range once it knows its real length; the 512 set in the OK
    // slot is only the starting range.
    m_job.progressTotalChanged = [this](int total) { pProgressBar->setMaximum(total); };
    pProgressBar->reset();
    // Stays off until selectFile() has accepted an image.
    pBtnOk->setEnabled(false);
    pTxt2->setText(m_job.serialLink() ? tr(" Device: Serial Port %1").arg(gGlobal->comPort)
                                      : tr(" Device: IP Address %1").arg(gGlobal->ipAddress));
    GDownloadDialog::setExpanded(this, pBtnVip, line4, textEdit_msg, false);
    GCommServices::instance()->setDownloading(true);
}

// Destruction need not pass through reject(), so the timer and the link are released here as well.
GDeviceDownKernelDlg::~GDeviceDownKernelDlg()
{
    if (m_timer)
        killTimer(m_timer);
    m_job.closeLink();
}

void GDeviceDownKernelDlg::pBtnSelectCfg_clicked()
{
    const QString name = QFileDialog::getOpenFileName(this, tr("Select the firmware file"), QStringLiteral("./tmp"),
                                                      tr("Firmware-Files (*.K*)"));
    // A cancelled file box gives an empty name; the earlier selection then stays in force.
    if (!name.isEmpty())
        selectFile(name);
}

// Returns true only when the image has reached the job. A file that can't be opened changes
// nothing, so an image accepted before can still be flashed; a file refused for its size or
// content leaves the OK button off until another one is accepted.
bool GDeviceDownKernelDlg::selectFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        GDownloadDialog::ask(this, tr("Tips"), tr("File does not exist"), {tr("Ok")});
        return false;
    }
    pBtnOk->setEnabled(false);
    const qint64 size = file.size();
    // The size is tested before readAll(), so a huge file is never read into memory. Both limits
    // are themselves allowed.
    if (size < GFirmwareImage::kMinSize || size > GFirmwareImage::kMaxSize) {
        sendMsg(QStringLiteral("You have select wrong firmware file format.!\r\nPlease try again."));
        GDownloadDialog::ask(this, tr("Tips"), tr("You have selected wrong firmware file.!"), {tr("Ok")});
        return false;
    }
    GFirmwareImage image;
    // The size alone proves little, so load() also judges the content; only its Accepted result
    // lets the image through to the job.
    if (image.load(file.readAll()) != GFirmwareImage::Accepted) {
        sendMsg(QStringLiteral("You have select wrong firmware file format.!\r\nPlease try again."));
        GDownloadDialog::ask(this, tr("Tips"), tr("You have selected wrong firmware file format.!"), {tr("Ok")});
        return false;
    }
    m_job.setFirmware(image);
    m_fileName = fileName;
    pBtnOk->setEnabled(true);
    // Hexadecimal in lower case without leading zeros: a checksum of 171 is shown as 0xab.
    const QString checksum = QString::number(image.checksum(), 16);
    sendMsg(QStringLiteral("Select a firmware file %1 is successfull.").arg(fileName));
    sendMsg(QStringLiteral("Firmware Size: %1 bytes").arg(image.fileSize()));
    sendMsg(QStringLiteral("Firmware Code: %1 bytes").arg(image.code()));
    sendMsg(QStringLiteral("Firmware Date: %1 bytes").arg(image.date()));
    sendMsg(QStringLiteral("Firmware CheckSum: 0x%1").arg(checksum));
    pTxt1->setText(tr("Are you sure to flash new firmware?"));
    pTxt3->setText(tr("Firmware Code: %1\r\nFirmware Date: %2\r\nFirmware CheckSum: 0x%3")
                           .arg(image.code(), image.date(), checksum));
    return true;
}

void GDeviceDownKernelDlg::pBtnOk_clicked()
{
    // The slot can be called without the button, so the image is tested again before anything is
    // started.
    if (!m_job.firmware().isValid())
        return;
    // The notice blocks until it is answered; the job and the timer start only after that.
    GDownloadDialog::ask(this, tr("Flashing new firmware."),
                         tr("<font color=blue><b>Flashing new firmware will be started soon.</b></font><br><br>"
                            "Please be sure during flashing new firmware,your <font color=red>power source of device not disconnect</font> and\r\n"
                            "after flashing complete you will see RUN LED\r\nsometime is in ON or OFF status but you must see\r\n"
                            "after some seconds RUN LED fast flashing and then\r\ndevice restarted.<br>"
                            "So in this case new firmware will be running.<br><br><br>Press OK to continue..."),
                         {tr("Ok")});
    pBtnOk->setEnabled(false);
    // No other file can be chosen from the form during the run, since selectFile() would replace
    // the firmware the job is working on.
    pBtnSelectCfg->setEnabled(false);
    m_job.start();
    m_state = Running;
    pProgressBar->setMaximum(kProgressSteps);
    pProgressBar->setValue(0);
    if (m_timer)
        killTimer(m_timer);
    // The first step runs on the first tick, 200 ms from now, not in this slot.
    m_timer = startTimer(kTickMs);
    pTxt1->setText(tr("Flashing Firmware. Please wait to complete."));
}

void GDeviceDownKernelDlg::pBtnCancel_clicked()
{
    reject();
}

void GDeviceDownKernelDlg::pBtnVip_clicked()
{
    m_expanded = !m_expanded;
    GDownloadDialog::setExpanded(this, pBtnVip, line4, textEdit_msg, m_expanded);
}

void GDeviceDownKernelDlg::sendMsg(const QString &line)
{
    GDownloadDialog::appendLine(textEdit_msg, line);
}

bool GDeviceDownKernelDlg::updateDevice()
{
    // The result only decides about the bar; the end of the job is left to timerEvent() and the
    // flags in gGlobal.
    const bool ok = m_job.runStep();
    if (!ok)
        pProgressBar->reset();
    return ok;
}

void GDeviceDownKernelDlg::stopJob(State state)
{
    if (m_timer) {
        killTimer(m_timer);
        m_timer = 0;
    }
    m_state = state;
    m_job.closeLink();
    // After a success both buttons stay off, so another flash needs a new dialog. After a failure
    // or a cancel (Idle) they come back for a retry with the same or another file.
    const bool again = state != Finished;
    pBtnOk->setEnabled(again);
    pBtnSelectCfg->setEnabled(again);
}

void GDeviceDownKernelDlg::timerEvent(QTimerEvent *event)
{
    // Ticks of other timers belong to the base class.
    if (event->timerId() != m_timer) {
        CSDeviceDownKernelDlg::timerEvent(event);
        return;
    }
    pProgressBar->setValue(qMin(gGlobal->jobStep, pProgressBar->maximum()));
    if (gGlobal->downloadDone) {
        pTxt1->setText(tr("Flash new Firmware completed successfull."));
        // The job is stopped before the box opens: the box runs an event loop, in which a live
        // timer would find downloadDone still set and come through here again.
        stopJob(Finished);
        GDownloadDialog::ask(this, tr("Flashing new firmware finished."),
                             tr("<font color=blue><b>Flashing new firmware finished.</b></font><br><br>"
                                "Now please see <font color=red><b>RUN LED</b></font> of your device,it is somewhile ON or OFF status "
                                "then after see fast flashing and get normal oprtation,the new firmware is activated.<br><br><br>"
                                "Press OK to continue..."),
                             {tr("Ok")});
    } else if (gGlobal->downloadFailed) {
        // Stopped first for the same reason as in the success branch; this also lets the user
        // retry once the box is closed.
        stopJob(Idle);
        pTxt1->setText(tr("Update is failed. Need to re-flash!"));
        GDownloadDialog::ask(this, tr("Tips"), tr("Flash new Firmware fails, need to re-flash!"), {tr("Ok")});
    } else {
        updateDevice();
    }
}

void GDeviceDownKernelDlg::reject()
{
    if (m_state == Running) {
        // Anything but index 0 ("Yes") returns before the state is touched, so the dialog stays
        // open and the main window still counts it as open.
        if (GDownloadDialog::ask(this, tr("Tips"),
                                 tr("You are flashing the Fimrware.\r\nIf you cancel job your device may not working properly.\r\n"
                                    "Do you want to quit and cancel job?"),
                                 {tr("Yes"), tr("No")}) != 0)
            return;
        pProgressBar->reset();
        stopJob(Idle);
    }
    GCommServices::instance()->setDownloading(false);
    CSDeviceDownKernelDlg::reject();
}
