/*
 * Runs a MODBUS job, either a configuration download or a clock synchronisation, as one step per
 * 200 ms tick. The mode given to the constructor is passed to the job and also picks the texts and
 * the progress range. The OK slot starts the job and the timer, timerEvent() shows the step and
 * reacts to the done and failed flags in gGlobal, and stopJob() closes the link at a finish or a
 * confirmed cancel. Derived dialogs only choose the mode, as the constructor is protected.
 */
#include "gmodbusdownloaddlg.h"

#include "gdownloaddialog.h"
#include "gglobal.h"

#include <QTimerEvent>

namespace {

constexpr int kTickMs = 200;

} // namespace

GModbusDownloadDlg::GModbusDownloadDlg(GModbusJob::Mode mode, QWidget *parent, const char *name,
                                       bool modal, Qt::WindowFlags fl)
    : CSPMDownloadDlg(parent, name, modal, fl), m_mode(mode),
      m_job(mode, GJobFlags::program(), [this](const QString &line) { sendMsg(line); })
{
    setWindowIcon(QIcon(QStringLiteral("./images/system/downparam.png")));
    connect(pBtnOk, &QPushButton::clicked, this, &GModbusDownloadDlg::pBtnOk_clicked);
    connect(pBtnCancel, &QPushButton::clicked, this, &GModbusDownloadDlg::pBtnCancel_clicked);
    connect(pBtnVip, &QPushButton::clicked, this, &GModbusDownloadDlg::pBtnVip_clicked);
    m_job.progressTotalChanged = [this](int total) { pProgressBar->setMaximum(total); };
    pProgressBar->reset();
    if (syncTime()) {
        pBtnOk->setText(tr("Sync Time!"));
        setWindowTitle(tr("Synchronizing Time with PC Time"));
        pTxt1->setText(tr("Are you sure to Sync Time command?"));
    } else {
        pBtnOk->setText(tr("Download!"));
    }
    // Comes after the mode's texts because it replaces them: with project id 0 the button is off
    // in both modes and the user is asked for a configuration.
    if (gGlobal->currentProjectId == 0) {
        pBtnOk->setText(tr("Update Cfg"));
        pBtnOk->setEnabled(false);
        pTxt1->setText(tr("Please Select Your Configuration File"));
    }
    pTxt2->setText(tr("Device: %1").arg(gGlobal->pmComPort));
    GDownloadDialog::setExpanded(this, pBtnVip, line4, textEdit_msg, false);
}

GModbusDownloadDlg::~GModbusDownloadDlg()
{
    if (m_timer)
        killTimer(m_timer);
    m_job.closeLink();
}

void GModbusDownloadDlg::pBtnOk_clicked()
{
    pBtnOk->setEnabled(false);
    m_job.start();
    m_state = Running;
    // Losing the id of a live timer would leave it ticking with no way to stop it, so it is killed
    // before the new one starts.
    if (m_timer)
        killTimer(m_timer);
    m_timer = startTimer(kTickMs);
    // A starting range of 2 for the clock and 100 for a configuration; the job can change it
    // through progressTotalChanged.
    pProgressBar->setMaximum(syncTime() ? 2 : 100);
    pProgressBar->setValue(0);
    pTxt1->setText(syncTime() ? tr("Synchronizing... Please wait to complete.")
                              : tr("Updating... Please wait to complete."));
}

void GModbusDownloadDlg::pBtnCancel_clicked()
{
    reject();
}

void GModbusDownloadDlg::pBtnVip_clicked()
{
    m_expanded = !m_expanded;
    GDownloadDialog::setExpanded(this, pBtnVip, line4, textEdit_msg, m_expanded);
}

void GModbusDownloadDlg::sendMsg(const QString &line)
{
    GDownloadDialog::appendLine(textEdit_msg, line);
}

bool GModbusDownloadDlg::updateDevice()
{
    // False resets the bar but leaves the timer running; timerEvent() ends the job when the failed
    // flag is set.
    const bool ok = m_job.runStep();
    if (!ok)
        pProgressBar->reset();
    return ok;
}

void GModbusDownloadDlg::stopJob(State state)
{
    if (m_timer) {
        killTimer(m_timer);
        // Zero stands for "no timer", as Qt's timer ids are never 0; the destructor and the OK
        // slot test for it.
        m_timer = 0;
    }
    pBtnOk->setEnabled(true);
    m_state = state;
    m_job.closeLink();
}

void GModbusDownloadDlg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer) {
        CSPMDownloadDlg::timerEvent(event);
        return;
    }
    // Capped, because QProgressBar ignores values beyond its maximum and would keep showing the
    // old one.
    pProgressBar->setValue(qMin(gGlobal->jobStep, pProgressBar->maximum()));
    if (gGlobal->downloadDone) {
        pTxt1->setText(syncTime() ? tr("Synch Time is completed successfull.") : tr("Update is completed successfull."));
        stopJob(Finished);
    } else if (gGlobal->downloadFailed) {
        // Must precede the box: its event loop would deliver more ticks with downloadFailed still
        // set, each opening another box.
        stopJob(Idle);
        if (syncTime()) {
            pTxt1->setText(tr("Synchronizing Time is failed. Need to re-doing!"));
            GDownloadDialog::ask(this, tr("Tips"), tr("Synchronizing time fails, need to re-doing!"), {tr("Ok")});
        } else {
            pTxt1->setText(tr("Update is failed. Need to re-download!"));
            GDownloadDialog::ask(this, tr("Tips"), tr("Configuration update fails, need to re-download!"), {tr("Ok")});
        }
    } else {
        updateDevice();
    }
}

void GModbusDownloadDlg::reject()
{
    if (m_state == Running) {
        const QString question = syncTime()
                ? tr("You are Synchronizing time with PC time.\r\nDo you want to quit and cancel job?")
                : tr("You are updating the New Configuration.\r\nIf you cancel this job your device may not work properly.\r\n"
                     "Do you want to quit and cancel job?");
        // Index 0 is "Yes"; any other answer keeps the dialog open. After "Yes" the link is closed
        // before the dialog goes.
        if (GDownloadDialog::ask(this, tr("Tips"), question, {tr("Yes"), tr("No")}) != 0)
            return;
        pProgressBar->reset();
        stopJob(Idle);
    }
    CSPMDownloadDlg::reject();
}
