/*
 * Dialog that downloads a MODBUS configuration or synchronizes the device's time, with texts and
 * progress total chosen by syncTime(). The OK button starts m_job and then m_driver, whose timer
 * runs the job's steps and calls the success or failure handler set in the constructor. Job
 * messages pass through sendMsg() to the pane, and closing goes through reject(), which asks first
 * while a job runs.
 */
#include "gmodbusdownloaddlg.h"

#include "gglobal.h"
#include "gtextdirection.h"

namespace {

constexpr int kTickMs = 200;

} // namespace

GModbusDownloadDlg::GModbusDownloadDlg(GModbusJob::Mode mode, QWidget *parent, const char *name,
                                       bool modal, Qt::WindowFlags fl)
    : CSPMDownloadDlg(parent, name, modal, fl), m_mode(mode),
      m_driver(new GDownloadDriver({this, pBtnOk, pBtnVip, line4, textEdit_msg, pProgressBar}, kTickMs)),
      m_job(mode, GJobFlags::program(), [this](const QString &line) { sendMsg(line); })
{
    setWindowIcon(QIcon(QStringLiteral("./images/system/downparam.png")));
    connect(pBtnOk, &QPushButton::clicked, this, &GModbusDownloadDlg::pBtnOk_clicked);
    connect(pBtnCancel, &QPushButton::clicked, this, &GModbusDownloadDlg::pBtnCancel_clicked);
    connect(pBtnVip, &QPushButton::clicked, this, &GModbusDownloadDlg::pBtnVip_clicked);
    // The driver's callbacks hold m_job by reference, so the job must outlive the driver.
    m_driver->drive(m_job);
    m_driver->succeeded = [this] {
        pTxt1->setText(syncTime() ? tr("Synch Time is completed successfull.") : tr("Update is completed successfull."));
    };
    m_driver->failed = [this] {
        // A refusal from the job takes precedence over the general failure texts and brings its
        // own status line.
        const QString refusal = m_job.refusal();
        if (!refusal.isEmpty()) {
            pTxt1->setText(m_job.refusalStatus());
            GDownloadDialog::ask(this, tr("Tips"), refusal, {tr("Ok")});
        } else if (syncTime()) {
            pTxt1->setText(tr("Synchronizing Time is failed. Need to re-doing!"));
            GDownloadDialog::ask(this, tr("Tips"), tr("Synchronizing time fails, need to re-doing!"), {tr("Ok")});
        } else {
            pTxt1->setText(tr("Update is failed. Need to re-download!"));
            const QString hint = m_job.failureHint();
            // A hint, when there is one, follows the general text after a blank line.
            GDownloadDialog::ask(this, tr("Tips"),
                                 hint.isEmpty() ? tr("Configuration update fails, need to re-download!")
                                                : tr("Configuration update fails, need to re-download!") + QStringLiteral("\n\n") + hint,
                                 {tr("Ok")});
        }
    };
    if (syncTime()) {
        pBtnOk->setText(tr("Sync Time!"));
        setWindowTitle(tr("Synchronizing Time with PC Time"));
        pTxt1->setText(tr("Are you sure to Sync Time command?"));
    } else {
        pBtnOk->setText(tr("Download!"));
    }
    // Placed after the texts for the mode because it overwrites them. The disabled button keeps a
    // job from being started with project id 0.
    if (gGlobal->currentProjectId == 0) {
        pBtnOk->setText(tr("Update Cfg"));
        pBtnOk->setEnabled(false);
        pTxt1->setText(tr("Please Select Your Configuration File"));
    }
    pTxt2->setText(tr("Device: %1").arg(leftToRight(gGlobal->pmComPort)));
}

GModbusDownloadDlg::~GModbusDownloadDlg()
{
    delete m_driver;   // its timer goes before the job it drives
}

void GModbusDownloadDlg::pBtnOk_clicked()
{
    // The job is started before the timer is armed, so no tick can run a step ahead of it.
    m_job.start();
    // These totals are only the initial maximum; the job can change it through
    // progressTotalChanged.
    m_driver->start(syncTime() ? 2 : 100);
    pTxt1->setText(syncTime() ? tr("Synchronizing... Please wait to complete.")
                              : tr("Updating... Please wait to complete."));
}

void GModbusDownloadDlg::pBtnCancel_clicked()
{
    reject();
}

void GModbusDownloadDlg::pBtnVip_clicked()
{
    m_driver->toggleExpanded();
}

void GModbusDownloadDlg::sendMsg(const QString &line)
{
    m_driver->appendLine(line);
}

// Runs a single step and blocks the dialog until it is over, without the outcome handling of a
// timer tick.
bool GModbusDownloadDlg::updateDevice()
{
    return m_driver->runStep();
}

// QDialog also comes here on Escape and on closing the window, so those ask the question too.
// Skipping the base call keeps the dialog open.
void GModbusDownloadDlg::reject()
{
    const QString question = syncTime()
            ? tr("You are Synchronizing time with PC time.\r\nDo you want to quit and cancel job?")
            : tr("You are updating the New Configuration.\r\nIf you cancel this job your device may not work properly.\r\n"
                 "Do you want to quit and cancel job?");
    if (m_driver->mayClose(question))
        CSPMDownloadDlg::reject();
}
