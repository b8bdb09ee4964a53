#include "gdevicesolidifydlg.h"

#include "configimage.h"
#include "configtransfer.h"
#include "ddm.h"
#include "gcommservices.h"
#include "gdownloaddialog.h"
#include "gfilenames.h"
#include "gglobal.h"
#include "gjobrunner.h"
#include "ginstallsettings.h"
#include "glog.h"
#include "gmessagebox.h"
#include "gtextdirection.h"
#include "ui_csDeviceSolidifyDlg.h"
#include "gfiledialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QTimerEvent>

namespace {

constexpr int kCollapsedHeight = 183;
constexpr int kExpandedHeight = 393;
constexpr int kWidth = 423;
constexpr int kBuildTicks = 10;
const QString kBuiltImage = QStringLiteral("tmp/RtuImage.cfg");
const QString kUploadedImage = QStringLiteral("tmp/UploadedRtuImage.cfg");

quint8 addend()
{
    return quint8(GInstallSettings::imageChecksumAddend());
}

} // namespace

GDeviceSolidifyDlg::GDeviceSolidifyDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : CSDeviceSolidifyDlg(parent, name ? name : "GDeviceSolidifyDlg", modal, fl), m_runner(new GJobRunner(this))
{
    connect(ui->pBtnOk, &QPushButton::clicked, this, &GDeviceSolidifyDlg::pBtnOk_clicked);
    connect(ui->pBtnCancel, &QPushButton::clicked, this, &GDeviceSolidifyDlg::pBtnCancel_clicked);
    connect(ui->pBtnSelectCfg, &QPushButton::clicked, this, &GDeviceSolidifyDlg::pBtnSelectCfg_clicked);
    connect(ui->pBtnBackUpCfg, &QPushButton::clicked, this, &GDeviceSolidifyDlg::pBtnBackUpCfg_clicked);
    connect(ui->pBtnVip, &QPushButton::clicked, this, &GDeviceSolidifyDlg::pBtnVip_clicked);
    m_size = new GDownloadDialog::SizeKeeper(this);
    // File names and settings are shown as they are, never as markup.
    for (QLabel *label : {ui->pTxt1, ui->pTxt2, ui->pTxt3})
        label->setTextFormat(Qt::PlainText);
    setExpanded(false);
}

GDeviceSolidifyDlg::~GDeviceSolidifyDlg()
{
    m_runner->interrupt();
    dropJob();
    if (m_downloadingSet)
        GCommServices::instance()->setDownloading(false);
}

void GDeviceSolidifyDlg::dropJob()
{
    if (m_job)
        m_runner->runInJobThread([this] { m_job.reset(); });
}

void GDeviceSolidifyDlg::setParam(long mode)
{
    m_mode = mode == 1 ? 1 : 2;
    m_busy = 0;
    dropJob();
    ui->pProgressBar->reset();
    setExpanded(false);
    GCommServices::instance()->setDownloading(true);
    m_downloadingSet = true;

    const ConfigTransferSettings link = ConfigTransferSettings::fromProgram();
    ui->pTxt2->setText(link.serial ? tr(" Device: Serial Port %1").arg(leftToRight(link.comPort))
                                  : tr(" Device: IP Address %1").arg(leftToRight(link.ipAddress)));
    if (m_mode != 1) {
        setWindowIcon(QIcon(QStringLiteral("./images/system/uploadparam.png")));
        ui->pixmapLabel1->setPixmap(QPixmap(QStringLiteral("./images/system/uploadparam.png")));
        setWindowTitle(tr("Uploading Configuration"));
        ui->pTxt1->setText(tr("Upload Configuration File from device"));
        ui->pBtnSelectCfg->hide();
        ui->pBtnBackUpCfg->hide();
        ui->pBtnOk->setText(tr("Upload DB"));
        return;
    }
    setWindowIcon(QIcon(QStringLiteral("./images/system/downparam.png")));
    ui->pBtnOk->setText(tr("Build Cfg"));
    ui->pBtnBackUpCfg->setEnabled(false);
    m_imageReady = false;
    m_buildCount = 0;
    m_buildResult = false;
    if (gGlobal && gGlobal->currentProjectId != 0) {
        ui->pTxt1->setText(tr("Please Build/Select Configuration File"));
    } else {
        ui->pBtnOk->setText(tr("Update Cfg"));
        ui->pBtnOk->setEnabled(false);
        m_imageReady = true;
        ui->pTxt1->setText(tr("Please select your Configuration File"));
    }
}

void GDeviceSolidifyDlg::setExpanded(bool expanded)
{
    m_expanded = expanded;
    ui->line4->setVisible(expanded);
    ui->textEdit_msg->setVisible(expanded);
    ui->pBtnVip->setText(expanded ? tr("Advanced -") : tr("Advanced +"));
    m_size->setSize(QSize(kWidth, expanded ? kExpandedHeight : kCollapsedHeight));
}

void GDeviceSolidifyDlg::setButtonsEnabled(bool enabled)
{
    ui->pBtnOk->setEnabled(enabled);
    ui->pBtnSelectCfg->setEnabled(enabled);
    ui->pBtnBackUpCfg->setEnabled(enabled);
}

void GDeviceSolidifyDlg::information(const QString &text)
{
    GMessageBox box(GMessageBox::Information, tr("Tips"), text, GMessageBox::NoButton, this);
    box.addButton(tr("Ok"), GMessageBox::AcceptRole);
    box.exec();
}

void GDeviceSolidifyDlg::sendMsg(const QString &text)
{
    GDownloadDialog::appendPlainLines(ui->textEdit_msg, text);
}

void GDeviceSolidifyDlg::pBtnVip_clicked()
{
    setExpanded(!m_expanded);
}

void GDeviceSolidifyDlg::pBtnCancel_clicked()
{
    reject();
}

// --- the job button -------------------------------------------------------------

void GDeviceSolidifyDlg::pBtnOk_clicked()
{
    if (m_mode == 1 && !m_imageReady) {
        setButtonsEnabled(false);
        ui->pTxt1->setText(tr("Generating..."));
        m_busy = 1;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ui->pProgressBar->setRange(0, 5);
        // The build may ask the user (why it failed, what did not fit): the
        // progress runs, and tells the result, once the build has one.
        m_buildResult = makeRtuConfigFile();
        m_buildTimer = startTimer(10);
        ui->pBtnSelectCfg->setEnabled(true);
        ui->pBtnBackUpCfg->setEnabled(true);
        QApplication::restoreOverrideCursor();
        return;
    }
    startJob();
}

void GDeviceSolidifyDlg::startJob()
{
    setButtonsEnabled(false);
    m_busy = 1;
    if (gGlobal) {
        gGlobal->jobStep = 0;
        gGlobal->downloadDone = gGlobal->uploadDone = false;
        gGlobal->downloadFailed = gGlobal->uploadFailed = false;
    }
    const auto mode = m_mode == 1 ? ConfigTransfer::Download : ConfigTransfer::Upload;
    dropJob();
    m_runner->reset();
    // The job's lines come from its thread; the pane takes them in this one.
    m_job = std::make_unique<ConfigTransfer>(mode, ConfigTransferSettings::fromProgram(), [this](const QString &text) {
        m_runner->lineToOwner([this, text] { sendMsg(text); });
    });
    m_job->setWaitFlags(m_runner->interruptFlag(), m_runner->heldFlag());
    if (m_mode == 1)
        m_job->setFileName(m_fileName.isEmpty() ? kBuiltImage : m_fileName);
    else
        m_job->setFileName(kUploadedImage);
    ui->pProgressBar->setRange(0, m_job->progressTotal());
    ui->pProgressBar->setValue(0);
    if (m_mode == 1) {
        m_transferTimer = startTimer(100);
        ui->pTxt1->setText(tr("Updating... Please wait to complete."));
        ui->pTxt3->setText(tr("File:%1").arg(leftToRight(m_job->fileName())));
    } else {
        m_uploadTimer = startTimer(100);
        ui->pTxt1->setText(tr("Uploading... Please wait to complete."));
        ui->pTxt3->clear();
    }
}

bool GDeviceSolidifyDlg::makeRtuConfigFile()
{
    if (!gGlobal || gGlobal->currentProjectId == 0)
        return false;
    DdmSource source;
    QString why;
    if (!GCommServices::instance()->gatherImageSource(&source, &why)) {
        sendMsg(why.isEmpty() ? QStringLiteral("There is no Cpu Card In Your Project. Please add it and then Build Cfg.")
                              : why);
        return false;
    }
    DDM ddm(source);
    if (!ddm.build()) {
        if (!ddm.errorText().isEmpty()) {
            writeLog(QStringLiteral("ddm: ") + ddm.logText());
            GMessageBox box(GMessageBox::Critical, DDM::errorCaption(), ddm.errorText(), GMessageBox::NoButton, this);
            box.addButton(tr("Ok"), GMessageBox::AcceptRole);
            box.exec();
        }
        sendMsg(QStringLiteral("There is an error in generating configuration file,please check your data."));
        return false;
    }
    QSaveFile file(kBuiltImage);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, ddm.image()) || !file.commit()) {
        // Why, first; that the build failed follows with its own box.
        const QString why = tr("The configuration file %1 could not be written: %2.")
                                    .arg(shownPath(kBuiltImage), writeFailureCause(kBuiltImage, file.errorString()));
        sendMsg(why);
        information(why);
        return false;
    }
    m_fileName = kBuiltImage;
    m_fileSize = ddm.image().size();
    sendMsg(QStringLiteral("Generate configuration files ") + m_fileName + QStringLiteral(" Success!"));
    sendMsg(QStringLiteral("File Size:") + QString::number(m_fileSize) + QStringLiteral("Byte"));
    const QStringList warnings = ddm.warnings();
    if (!warnings.isEmpty()) {
        for (const QString &warning : warnings)
            sendMsg(warning);
        setExpanded(true);
        GMessageBox box(GMessageBox::Warning, tr("Tips"),
                        tr("The configuration image was built, but not all of the project fits in it."),
                        GMessageBox::NoButton, this);
        box.setDetailedText(warnings.join(QLatin1Char('\n')));
        box.addButton(tr("Ok"), GMessageBox::AcceptRole);
        box.exec();
    }
    return true;
}

// --- timers ---------------------------------------------------------------------

void GDeviceSolidifyDlg::timerEvent(QTimerEvent *event)
{
    const int id = event->timerId();
    if (id == m_buildTimer && m_buildTimer) {
        if (m_buildCount < kBuildTicks) {
            ++m_buildCount;
            ui->pProgressBar->setValue(qMin(m_buildCount, ui->pProgressBar->maximum()));
            return;
        }
        m_busy = 0;
        killTimer(m_buildTimer);
        m_buildTimer = 0;
        m_buildCount = 0;
        ui->pProgressBar->reset();
        if (m_buildResult) {
            ui->pBtnOk->setText(tr("Update Cfg"));
            ui->pBtnOk->setEnabled(true);
            ui->pBtnBackUpCfg->setEnabled(true);
            m_imageReady = true;
            ui->pTxt1->setText(tr("Build Success. Are you sure to update?"));
            ui->pTxt3->setText(tr("File:%1").arg(leftToRight(m_fileName)));
        } else {
            ui->pBtnOk->setEnabled(true);
            information(tr("Generates the configuration file fails!"));
        }
        return;
    }
    if ((id == m_transferTimer && m_transferTimer) || (id == m_uploadTimer && m_uploadTimer)) {
        jobTick();
        return;
    }
    CSDeviceSolidifyDlg::timerEvent(event);
}

void GDeviceSolidifyDlg::jobTick()
{
    // The job is its thread's while a step runs; nothing moves while the
    // user is asked whether to cancel.
    if (m_job && m_runner->stepRunning()) {
        m_runner->skipTick();
        return;
    }
    if (!m_job || m_runner->held())
        return;
    ui->pProgressBar->setRange(0, m_job->progressTotal());
    ui->pProgressBar->setValue(qMin(m_job->jobStep(), m_job->progressTotal()));
    if (gGlobal) {
        gGlobal->jobStep = m_job->jobStep();
        (m_mode == 1 ? gGlobal->downloadDone : gGlobal->uploadDone) = m_job->done();
        (m_mode == 1 ? gGlobal->downloadFailed : gGlobal->uploadFailed) = m_job->failed();
    }
    if (m_job->done() || m_job->failed()) {
        finishJob();
        return;
    }
    ConfigTransfer *job = m_job.get();
    m_runner->runStep([job] { return job->step(); }, [this](bool) {
        if (m_runner->takeSkippedTick() && (m_transferTimer || m_uploadTimer))
            jobTick();
    });
}

bool GDeviceSolidifyDlg::updateDevice()
{
    bool ok = false;
    if (m_job && !m_runner->stepRunning())
        m_runner->runInJobThread([this, &ok] { ok = m_job->step(); });
    return ok;
}

void GDeviceSolidifyDlg::finishJob()
{
    const bool ok = m_job->done();
    killTimer(m_mode == 1 ? m_transferTimer : m_uploadTimer);
    m_transferTimer = m_uploadTimer = 0;
    ConfigTransfer *job = m_job.get();
    m_runner->runInJobThread([job] { job->stop(); });
    ui->pBtnOk->setEnabled(true);
    m_busy = ok ? 2 : 0;
    if (ok)
        ui->pProgressBar->setValue(ui->pProgressBar->maximum());
    if (m_mode == 1) {
        ui->pBtnSelectCfg->setEnabled(true);
        ui->pBtnBackUpCfg->setEnabled(true);
        if (ok) {
            ui->pTxt1->setText(tr("Update is completed successfull."));
        } else {
            ui->pTxt1->setText(tr("Update is failed. Need to re-download!"));
            information(tr("Configuration update fails, need to re-download!"));
        }
        return;
    }
    if (!ok) {
        ui->pTxt1->setText(tr("Upload is failed. Need to re-start!"));
        information(tr("Configuration upload fails, need to re-start!"));
        return;
    }
    sendMsg(QString(44, QLatin1Char('-')));
    const QString file = m_job->fileName();
    const int result = importUploaded(file);
    if (result == 2) {
        reject();
        return;
    }
    ui->pTxt1->setText(result == 1 ? tr("Upload DB is completed successfull.") : tr("Upload DB encountered to the Error!!"));
    ui->pTxt3->setText(tr("File:%1").arg(leftToRight(file)));
    // Why the project was refused is told with the error, not only in the
    // message pane.
    if (result == 0 && !m_importRefusal.isEmpty())
        information(tr("The uploaded project was not imported:\n%1").arg(m_importRefusal));
}

// --- import of an uploaded image ------------------------------------------------------

int GDeviceSolidifyDlg::importUploaded(const QString &fileName)
{
    m_importRefusal.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        sendMsg(QStringLiteral("Could not open uploaded Configuration File."));
        return 0;
    }
    // Read one byte more than an image has, so that a longer file shows.
    const QByteArray image = file.read(ConfigImage::kSize + 1);
    file.close();
    QString text;
    const ConfigImage::ExtractResult extracted = ConfigImage::extractProject(image, addend(), &text);
    if (extracted != ConfigImage::Extracted) {
        sendMsg(ConfigImage::extractMessage(extracted));
        return 0;
    }

    int projectId = 0;
    QString why;
    if (GCommServices::instance()->importProjectText(text, &projectId, &why) != 0 || projectId == 0) {
        sendMsg(QStringLiteral("Import project has been failed or interuupted.!"));
        if (!why.isEmpty())
            sendMsg(why);
        m_importRefusal = why;
        return 0;
    }
    QString projectName, groupName;
    if (gGlobal && gGlobal->query) {
        projectName = gGlobal->selectValue(QStringLiteral("CsProject"), QStringLiteral("Name"), QStringLiteral("Id"), projectId);
        const int groupId = gGlobal->selectIntValue(QStringLiteral("CsProject"), QStringLiteral("ProjectGroupId"),
                                                    QStringLiteral("Id"), projectId);
        groupName = gGlobal->selectValue(QStringLiteral("CsProjectGroup"), QStringLiteral("Name"), QStringLiteral("Id"), groupId);
    }
    sendMsg(QStringLiteral("Upload and import project file successfull."));
    sendMsg(QStringLiteral("Project Group Name:%1").arg(groupName));
    sendMsg(QStringLiteral("Project Name:%1").arg(projectName));
    sendMsg(QString());

    GMessageBox box(GMessageBox::Question, tr("Tips"),
                    tr("Upload Database successfull.\r\nDo you want to open project Now?\r\n"),
                    GMessageBox::NoButton, this);
    QPushButton *open = box.addButton(tr("Open Project"), GMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(tr("Cancel"), GMessageBox::RejectRole);
    box.setDefaultButton(open);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() != open || (gGlobal && gGlobal->currentProjectId == projectId))
        return 1;
    hide();
    GCommServices::instance()->openImportedProject(projectId);
    return 2;
}

// --- files ------------------------------------------------------------------------

bool GDeviceSolidifyDlg::chooseFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        information(tr("File does not exist"));
        return false;
    }
    const QByteArray image = file.read(ConfigImage::kSize + 1);
    const QString unfit = ConfigImage::checkForDownload(image, addend());
    if (!unfit.isEmpty()) {
        sendMsg(unfit);
        information(tr("The file is not a configuration image that can be sent:\n%1").arg(unfit));
        return false;
    }
    m_fileSize = file.size();
    m_fileName = fileName;
    ui->pBtnOk->setText(tr("Update Cfg"));
    ui->pBtnOk->setEnabled(true);
    ui->pBtnBackUpCfg->setEnabled(true);
    m_imageReady = true;
    sendMsg(QStringLiteral("Select a profile ") + m_fileName + QStringLiteral(" Success!"));
    sendMsg(QStringLiteral("File Size:") + QString::number(m_fileSize) + QStringLiteral("Byte"));
    ui->pTxt1->setText(tr("Are you sure to update the configuration?"));
    ui->pTxt3->setText(tr("File:") + leftToRight(m_fileName));
    return true;
}

void GDeviceSolidifyDlg::pBtnSelectCfg_clicked()
{
    const QString name = GFileDialog::getOpenFileName(this, tr("Open the file"), QStringLiteral("./tmp"),
                                                      tr("Cfg-Files (*.cfg)"));
    if (!name.isEmpty())
        chooseFile(name);
}

void GDeviceSolidifyDlg::pBtnBackUpCfg_clicked()
{
    QString name = GFileDialog::getSaveFileName(this, tr("Save the file"), QStringLiteral("./tmp"),
                                                tr("Cfg-Files (*.cfg)"));
    if (name.isEmpty())
        return;
    if (!name.endsWith(QLatin1String(".cfg"), Qt::CaseInsensitive))
        name += QStringLiteral(".Cfg");
    QFile source(m_fileName.isEmpty() ? kBuiltImage : m_fileName);
    if (!source.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = source.readAll();
    if (bytes.size() != m_fileSize)
        return;
    // A backup is an image the import takes: one the builder left without
    // its date and check byte gets them, as a download stamps them.
    if (!ConfigImage::checksumOk(bytes, addend()))
        ConfigImage::stamp(bytes, QDateTime::currentDateTime(), addend());
    QSaveFile target(name);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(target, bytes) || !target.commit())
        sendMsg(QStringLiteral("Could not write the backup file %1: %2.")
                        .arg(name, writeFailureCause(name, target.errorString())));
}

// --- closing ----------------------------------------------------------------------

void GDeviceSolidifyDlg::reject()
{
    if (m_busy == 1 && (m_transferTimer || m_uploadTimer)) {
        // Nothing goes to the device while the user decides.
        m_runner->setHeld(true);
        GMessageBox box(GMessageBox::Information, tr("Tips"),
                        m_mode == 1 ? tr("You are downloading the Database. Do you want to quit and cancel job?")
                                    : tr("You are uploading the Database. Do you want to quit and cancel job?"),
                        GMessageBox::NoButton, this);
        QPushButton *yes = box.addButton(tr("Yes"), GMessageBox::YesRole);
        QPushButton *no = box.addButton(tr("No"), GMessageBox::NoRole);
        box.setEscapeButton(no);
        box.exec();
        if (box.clickedButton() != yes) {
            m_runner->setHeld(false);
            return;
        }
        m_runner->interrupt();
        m_busy = 0;
        ui->pProgressBar->reset();
        if (m_transferTimer)
            killTimer(m_transferTimer);
        if (m_uploadTimer)
            killTimer(m_uploadTimer);
        m_transferTimer = m_uploadTimer = 0;
        setButtonsEnabled(true);
        if (m_job) {
            ConfigTransfer *job = m_job.get();
            m_runner->runInJobThread([job] { job->stop(); });
            information(m_job->deviceState());
        }
    }
    if (m_downloadingSet) {
        GCommServices::instance()->setDownloading(false);
        m_downloadingSet = false;
    }
    done(m_busy == 2 ? QDialog::Accepted : QDialog::Rejected);
}
