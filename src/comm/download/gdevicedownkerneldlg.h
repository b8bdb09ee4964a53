#pragma once

#include "csDeviceDownKernelDlg.h"
#include "gcpudownloadjob.h"
#include "gdownloaddialog.h"

// Firmware flash into the CPU card over the maintenance link: the chosen file
// is checked (size, code field) before anything is sent; the job
// (GCpuDownloadJob) then runs one step per tick of a 200 ms timer.
// While it is open the main window knows it (GCommServices::setDownloading) and opens no
// second dialog of the kind.
class GDeviceDownKernelDlg : public CSDeviceDownKernelDlg
{
    Q_OBJECT

public:
    explicit GDeviceDownKernelDlg(QWidget *parent = nullptr, const char *name = nullptr,
                                  bool modal = false, Qt::WindowFlags fl = {});
    ~GDeviceDownKernelDlg() override;

    GCpuDownloadJob &job() { return m_job; }
    // GDownloadDriver::State.
    int state() const { return m_driver->state(); }
    QString fileName() const { return m_fileName; }

    // Checks the file and, when it is a firmware file, makes it the one to
    // flash; false (and the user told why) otherwise.
    bool selectFile(const QString &fileName);

public Q_SLOTS:
    void pBtnOk_clicked();
    void pBtnCancel_clicked();
    void pBtnSelectCfg_clicked();
    void pBtnVip_clicked();
    void setParam(long) {}
    void sendMsg(const QString &line);
    bool updateDevice();
    void reject() override;

private:
    GDownloadDriver *m_driver;
    QString m_fileName;
    GCpuDownloadJob m_job;
};
