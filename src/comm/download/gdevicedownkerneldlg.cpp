#include "gdevicedownkerneldlg.h"

#include "gcommservices.h"
#include "gdownloaddialog.h"
#include "gglobal.h"
#include "gtextdirection.h"
#include "gfiledialog.h"

#include <QFile>
#include <QFileDialog>

namespace {

constexpr int kTickMs = 200;
constexpr int kProgressSteps = 512;

} // namespace

GDeviceDownKernelDlg::GDeviceDownKernelDlg(QWidget *parent, const char *name,
                                           bool modal, Qt::WindowFlags fl)
    : CSDeviceDownKernelDlg(parent, name, modal, fl),
      m_driver(new GDownloadDriver({this, pBtnOk, pBtnVip, line4, textEdit_msg, pProgressBar}, kTickMs)),
      m_job(GCpuDownloadJob::Firmware, GJobFlags::program(), [this](const QString &line) { sendMsg(line); })
{
    setWindowIcon(QIcon(QStringLiteral("./images/system/downkernel.png")));
    pTxt3->setTextFormat(Qt::PlainText);   // the firmware's name comes from its file
    connect(pBtnOk, &QPushButton::clicked, this, &GDeviceDownKernelDlg::pBtnOk_clicked);
    connect(pBtnCancel, &QPushButton::clicked, this, &GDeviceDownKernelDlg::pBtnCancel_clicked);
    connect(pBtnSelectCfg, &QPushButton::clicked, this, &GDeviceDownKernelDlg::pBtnSelectCfg_clicked);
    connect(pBtnVip, &QPushButton::clicked, this, &GDeviceDownKernelDlg::pBtnVip_clicked);
    m_driver->drive(m_job);
    m_driver->succeeded = [this] {
        // A flashed device restarts: nothing is left to start again.
        pBtnOk->setEnabled(false);
        pTxt1->setText(tr("Flash new Firmware completed successfull."));
        GDownloadDialog::ask(this, tr("Flashing new firmware finished."),
                             GMessageBox::markup(tr("<font color=blue><b>Flashing new firmware finished.</b></font><br><br>"
                                "Now please see <font color=red><b>RUN LED</b></font> of your device,it is somewhile ON or OFF status "
                                "then after see fast flashing and get normal oprtation,the new firmware is activated.<br><br><br>"
                                "Press OK to continue...")),
                             {tr("Ok")});
    };
    m_driver->failed = [this] {
        pBtnSelectCfg->setEnabled(true);
        pTxt1->setText(tr("Update is failed. Need to re-flash!"));
        GDownloadDialog::ask(this, tr("Tips"), tr("Flash new Firmware fails, need to re-flash!"), {tr("Ok")});
    };
    pBtnOk->setEnabled(false);
    pTxt2->setText(m_job.serialLink() ? tr(" Device: Serial Port %1").arg(leftToRight(gGlobal->comPort))
                                      : tr(" Device: IP Address %1").arg(leftToRight(gGlobal->ipAddress)));
    GCommServices::instance()->setDownloading(true);
}

GDeviceDownKernelDlg::~GDeviceDownKernelDlg()
{
    delete m_driver;   // its timer goes before the job it drives
}

void GDeviceDownKernelDlg::pBtnSelectCfg_clicked()
{
    const QString name = GFileDialog::getOpenFileName(this, tr("Select the firmware file"), QStringLiteral("./tmp"),
                                                      tr("Firmware-Files (*.K*)"));
    if (!name.isEmpty())
        selectFile(name);
}

bool GDeviceDownKernelDlg::selectFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        GDownloadDialog::ask(this, tr("Tips"), tr("File does not exist"), {tr("Ok")});
        return false;
    }
    pBtnOk->setEnabled(false);
    const qint64 size = file.size();
    if (size < GFirmwareImage::kMinSize || size > GFirmwareImage::kMaxSize) {
        sendMsg(QStringLiteral("You have select wrong firmware file format.!\r\nPlease try again."));
        GDownloadDialog::ask(this, tr("Tips"), tr("You have selected wrong firmware file.!"), {tr("Ok")});
        return false;
    }
    GFirmwareImage image;
    if (image.load(file.readAll()) != GFirmwareImage::Accepted) {
        sendMsg(QStringLiteral("You have select wrong firmware file format.!\r\nPlease try again."));
        GDownloadDialog::ask(this, tr("Tips"), tr("You have selected wrong firmware file format.!"), {tr("Ok")});
        return false;
    }
    m_job.setFirmware(image);
    m_fileName = fileName;
    pBtnOk->setEnabled(true);
    const QString checksum = QString::number(image.checksum(), 16);
    sendMsg(QStringLiteral("Select a firmware file %1 is successfull.").arg(fileName));
    sendMsg(QStringLiteral("Firmware Size: %1 bytes").arg(image.fileSize()));
    sendMsg(QStringLiteral("Firmware Code: %1 bytes").arg(image.code()));
    sendMsg(QStringLiteral("Firmware Date: %1 bytes").arg(image.date()));
    sendMsg(QStringLiteral("Firmware CheckSum: 0x%1").arg(checksum));
    pTxt1->setText(tr("Are you sure to flash new firmware?"));
    pTxt3->setText(tr("Firmware Code: %1\r\nFirmware Date: %2\r\nFirmware CheckSum: 0x%3")
                           .arg(isolated(image.code()), isolated(image.date()), isolated(checksum)));
    return true;
}

void GDeviceDownKernelDlg::pBtnOk_clicked()
{
    if (!m_job.firmware().isValid())
        return;
    GDownloadDialog::ask(this, tr("Flashing new firmware."),
                         GMessageBox::markup(tr("<font color=blue><b>Flashing new firmware will be started soon.</b></font><br><br>"
                            "Please be sure during flashing new firmware,your <font color=red>power source of device not disconnect</font> and\r\n"
                            "after flashing complete you will see RUN LED\r\nsometime is in ON or OFF status but you must see\r\n"
                            "after some seconds RUN LED fast flashing and then\r\ndevice restarted.<br>"
                            "So in this case new firmware will be running.<br><br><br>Press OK to continue...")),
                         {tr("Ok")});
    pBtnSelectCfg->setEnabled(false);
    m_job.start();
    m_driver->start(kProgressSteps);
    pTxt1->setText(tr("Flashing Firmware. Please wait to complete."));
}

void GDeviceDownKernelDlg::pBtnCancel_clicked()
{
    reject();
}

void GDeviceDownKernelDlg::pBtnVip_clicked()
{
    m_driver->toggleExpanded();
}

void GDeviceDownKernelDlg::sendMsg(const QString &line)
{
    m_driver->appendLine(line);
}

bool GDeviceDownKernelDlg::updateDevice()
{
    return m_driver->runStep();
}

void GDeviceDownKernelDlg::reject()
{
    if (!m_driver->mayClose(tr("You are flashing the Fimrware.\r\nIf you cancel job your device may not working properly.\r\n"
                               "Do you want to quit and cancel job?")))
        return;
    pBtnSelectCfg->setEnabled(true);
    GCommServices::instance()->setDownloading(false);
    CSDeviceDownKernelDlg::reject();
}
