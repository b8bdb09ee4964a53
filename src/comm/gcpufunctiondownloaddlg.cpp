/*
 * Drives the function-table job from timer ticks, so the dialog gets events between steps. The OK
 * slot starts the job and a 300 ms timer; a tick shows gGlobal->jobStep on the bar, then finishes
 * on downloadDone or downloadFailed, or else runs the next step. Both finishes and a confirmed
 * cancel pass through stopJob(), which ends the timer and closes the link. The main window is told
 * of the open dialog in the constructor and of its closing in reject().
 */
#include "gcpufunctiondownloaddlg.h"

#include "gcommservices.h"
#include "gdownloaddialog.h"
#include "gglobal.h"

#include <QTimerEvent>

namespace {

constexpr int kTickMs = 300;
constexpr int kProgressSteps = 8;

} // namespace

GCpuFunctionDownloadDlg::GCpuFunctionDownloadDlg(QWidget *parent, const char *name,
                                                 bool modal, Qt::WindowFlags fl)
    : CSCpuFunctionDownloadDlg(parent, name, modal, fl),
      m_job(GCpuDownloadJob::FunctionTable, GJobFlags::program(), [this](const QString &line) { sendMsg(line); })
{
    setWindowIcon(QIcon(QStringLiteral("./images/system/downparam.png")));
    connect(pBtnOk, &QPushButton::clicked, this, &GCpuFunctionDownloadDlg::pBtnOk_clicked);
    connect(pBtnCancel, &QPushButton::clicked, this, &GCpuFunctionDownloadDlg::pBtnCancel_clicked);
    connect(pBtnVip, &QPushButton::clicked, this, &GCpuFunctionDownloadDlg::pBtnVip_clicked);
    pProgressBar->reset();
    pBtnOk->setText(tr("Download"));
    pTxt2->setText(m_job.serialLink() ? tr(" Device: Serial Port %1").arg(gGlobal->comPort)
                                      : tr(" Device: IP Address %1").arg(gGlobal->ipAddress));
    GDownloadDialog::setExpanded(this, pBtnVip, line4, textEdit_msg, false);
    GCommServices::instance()->setDownloading(true);
}

GCpuFunctionDownloadDlg::~GCpuFunctionDownloadDlg()
{
    if (m_timer)
        killTimer(m_timer);
    m_job.closeLink();
}

void GCpuFunctionDownloadDlg::pBtnOk_clicked()
{
    pBtnOk->setEnabled(false);
    m_job.start();
    m_state = Running;
    pProgressBar->setMaximum(kProgressSteps);
    pProgressBar->setValue(0);
    // A timer id still held is killed first: once overwritten, that timer could no longer be
    // stopped by its id and would tick on.
    if (m_timer)
        killTimer(m_timer);
    m_timer = startTimer(kTickMs);
    pTxt1->setText(tr("Updating... Please wait to complete."));
    pTxt3->setText(tr("Function Table:"));
}

void GCpuFunctionDownloadDlg::pBtnCancel_clicked()
{
    reject();
}

void GCpuFunctionDownloadDlg::pBtnVip_clicked()
{
    m_expanded = !m_expanded;
    GDownloadDialog::setExpanded(this, pBtnVip, line4, textEdit_msg, m_expanded);
}

void GCpuFunctionDownloadDlg::sendMsg(const QString &line)
{
    GDownloadDialog::appendLine(textEdit_msg, line);
}

bool GCpuFunctionDownloadDlg::updateDevice()
{
    // A failed step only resets the bar here; the job is ended by timerEvent(), which goes by the
    // flags in gGlobal.
    const bool ok = m_job.runStep();
    if (!ok)
        pProgressBar->reset();
    return ok;
}

void GCpuFunctionDownloadDlg::stopJob(State state)
{
    if (m_timer) {
        killTimer(m_timer);
        m_timer = 0;
    }
    pBtnOk->setEnabled(true);
    m_state = state;
    m_job.closeLink();
}

void GCpuFunctionDownloadDlg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer) {
        CSCpuFunctionDownloadDlg::timerEvent(event);
        return;
    }
    // QProgressBar ignores a value above its maximum, so the step is capped: step 9 of 8 shows 8.
    pProgressBar->setValue(qMin(gGlobal->jobStep, pProgressBar->maximum()));
    if (gGlobal->downloadDone) {
        pTxt1->setText(tr("Update is completed successfull."));
        stopJob(Finished);
    } else if (gGlobal->downloadFailed) {
        // The timer must stop before the box opens, because the box runs its own event loop:
        // further ticks would find downloadFailed still set and open more boxes.
        stopJob(Idle);
        pTxt1->setText(tr("Update is failed. Need to re-download!"));
        GDownloadDialog::ask(this, tr("Tips"), tr("Function Table update fails, need to re-download!"), {tr("Ok")});
    } else {
        updateDevice();
    }
}

void GCpuFunctionDownloadDlg::reject()
{
    if (m_state == Running) {
        // Only index 0, "Yes", goes on; "No" (1) and a box closed without a choice (-1) leave the
        // dialog open.
        if (GDownloadDialog::ask(this, tr("Tips"),
                                 tr("You are downloading the function table. Do you want to quit and cancel job?"),
                                 {tr("Yes"), tr("No")}) != 0)
            return;
        pProgressBar->reset();
        stopJob(Idle);
    }
    GCommServices::instance()->setDownloading(false);
    CSCpuFunctionDownloadDlg::reject();
}
