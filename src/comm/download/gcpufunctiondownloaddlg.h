#pragma once

#include "csCpuFunctionDownloadDlg.h"
#include "gcpudownloadjob.h"
#include "gdownloaddialog.h"

// Function-table download into the CPU card over the maintenance link: the
// job (GCpuDownloadJob) runs one step per tick of a 300 ms timer.
// While it is open the main window knows it (GCommServices::setDownloading) and opens no
// second dialog of the kind.
class GCpuFunctionDownloadDlg : public CSCpuFunctionDownloadDlg
{
    Q_OBJECT

public:
    explicit GCpuFunctionDownloadDlg(QWidget *parent = nullptr, const char *name = nullptr,
                                     bool modal = false, Qt::WindowFlags fl = {});
    ~GCpuFunctionDownloadDlg() override;

    GCpuDownloadJob &job() { return m_job; }
    // GDownloadDriver::State.
    int state() const { return m_driver->state(); }

public Q_SLOTS:
    void pBtnOk_clicked();
    void pBtnCancel_clicked();
    void pBtnVip_clicked();
    void setParam(long) {}
    void sendMsg(const QString &line);
    bool updateDevice();
    void reject() override;

private:
    GDownloadDriver *m_driver;
    GCpuDownloadJob m_job;
};
