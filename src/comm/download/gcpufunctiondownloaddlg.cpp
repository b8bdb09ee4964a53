#include "gcpufunctiondownloaddlg.h"

#include "gcommservices.h"
#include "gglobal.h"
#include "gtextdirection.h"

namespace {

constexpr int kTickMs = 300;
constexpr int kProgressSteps = 8;

} // namespace

GCpuFunctionDownloadDlg::GCpuFunctionDownloadDlg(QWidget *parent, const char *name,
                                                 bool modal, Qt::WindowFlags fl)
    : CSCpuFunctionDownloadDlg(parent, name, modal, fl),
      m_driver(new GDownloadDriver({this, pBtnOk, pBtnVip, line4, textEdit_msg, pProgressBar}, kTickMs)),
      m_job(GCpuDownloadJob::FunctionTable, GJobFlags::program(), [this](const QString &line) { sendMsg(line); })
{
    setWindowIcon(QIcon(QStringLiteral("./images/system/downparam.png")));
    connect(pBtnOk, &QPushButton::clicked, this, &GCpuFunctionDownloadDlg::pBtnOk_clicked);
    connect(pBtnCancel, &QPushButton::clicked, this, &GCpuFunctionDownloadDlg::pBtnCancel_clicked);
    connect(pBtnVip, &QPushButton::clicked, this, &GCpuFunctionDownloadDlg::pBtnVip_clicked);
    m_driver->drive(m_job);
    m_driver->succeeded = [this] { pTxt1->setText(tr("Update is completed successfull.")); };
    m_driver->failed = [this] {
        pTxt1->setText(tr("Update is failed. Need to re-download!"));
        GDownloadDialog::ask(this, tr("Tips"), tr("Function Table update fails, need to re-download!"), {tr("Ok")});
    };
    pBtnOk->setText(tr("Download"));
    pTxt2->setText(m_job.serialLink() ? tr(" Device: Serial Port %1").arg(leftToRight(gGlobal->comPort))
                                      : tr(" Device: IP Address %1").arg(leftToRight(gGlobal->ipAddress)));
    GCommServices::instance()->setDownloading(true);
}

GCpuFunctionDownloadDlg::~GCpuFunctionDownloadDlg()
{
    delete m_driver;   // its timer goes before the job it drives
}

void GCpuFunctionDownloadDlg::pBtnOk_clicked()
{
    m_job.start();
    m_driver->start(kProgressSteps);
    pTxt1->setText(tr("Updating... Please wait to complete."));
    pTxt3->setText(tr("Function Table:"));
}

void GCpuFunctionDownloadDlg::pBtnCancel_clicked()
{
    reject();
}

void GCpuFunctionDownloadDlg::pBtnVip_clicked()
{
    m_driver->toggleExpanded();
}

void GCpuFunctionDownloadDlg::sendMsg(const QString &line)
{
    m_driver->appendLine(line);
}

bool GCpuFunctionDownloadDlg::updateDevice()
{
    return m_driver->runStep();
}

void GCpuFunctionDownloadDlg::reject()
{
    if (!m_driver->mayClose(tr("You are downloading the function table. Do you want to quit and cancel job?")))
        return;
    GCommServices::instance()->setDownloading(false);
    CSCpuFunctionDownloadDlg::reject();
}
