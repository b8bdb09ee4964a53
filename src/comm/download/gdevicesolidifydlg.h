#pragma once

#include "csDeviceSolidifyDlg.h"
#include "gdownloaddialog.h"

#include <memory>

class ConfigTransfer;
class GJobRunner;

// Configuration download (setParam(1)) and upload (any other value) over the
// maintenance link. A download first builds the image of the open project
// into tmp/RtuImage.cfg (or takes a file the user chose), then, at a second
// press, writes it to the CPU card; an upload reads the image back into
// tmp/UploadedRtuImage.cfg and imports the project it carries. Each timer
// tick starts one step of the job (ConfigTransfer) in the job's own thread
// (GJobRunner), so the dialog keeps painting while a step waits on the link.
// While it is open the main window knows it (GCommServices::setDownloading)
// and opens no second dialog of the kind.
class GDeviceSolidifyDlg : public CSDeviceSolidifyDlg
{
    Q_OBJECT

public:
    explicit GDeviceSolidifyDlg(QWidget *parent = nullptr, const char *name = nullptr,
                                bool modal = false, Qt::WindowFlags fl = {});
    ~GDeviceSolidifyDlg() override;

    void setParam(long mode);
    long mode() const { return m_mode; }
    int busyState() const { return m_busy; }
    QString fileName() const { return m_fileName; }

public Q_SLOTS:
    void pBtnOk_clicked();
    void pBtnCancel_clicked();
    void pBtnSelectCfg_clicked();
    void pBtnBackUpCfg_clicked();
    void pBtnVip_clicked();
    void makeCfg() {}
    bool makeRtuConfigFile();
    void sendMsg(const QString &text);
    bool updateDevice();
    int importUploaded(const QString &fileName);
    void reject() override;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void startJob();
    void finishJob();
    // One tick of the transfer: the next step, or the finish.
    void jobTick();
    // Ends the job and releases it, in the job's thread.
    void dropJob();
    void setExpanded(bool expanded);
    void setButtonsEnabled(bool enabled);
    void information(const QString &text);
    // Takes a chosen image file when it is fit to be sent.
    bool chooseFile(const QString &fileName);

    int m_transferTimer = 0;
    int m_buildTimer = 0;
    int m_uploadTimer = 0;
    int m_busy = 0;          // 0 idle, 1 a job runs, 2 the last job succeeded
    long m_mode = 2;         // 1 download, 2 upload
    QString m_fileName;
    qint64 m_fileSize = 0;
    bool m_imageReady = false;
    int m_buildCount = 0;
    bool m_buildResult = false;
    bool m_expanded = false;
    GDownloadDialog::SizeKeeper *m_size;
    bool m_downloadingSet = false;
    GJobRunner *m_runner;
    std::unique_ptr<ConfigTransfer> m_job;
    QString m_importRefusal;   // why the last upload's project was not imported
};
