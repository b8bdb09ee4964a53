#pragma once

#include "csPMDownloadDlg.h"
#include "gdownloaddialog.h"
#include "gmodbusjob.h"

// What the power-meter and AC-card dialogs share: the form and the job
// (GModbusJob), run one step per tick of a 200 ms timer. The MODBUS line is
// the power-meter serial port; the maintenance link is not touched.
class GModbusDownloadDlg : public CSPMDownloadDlg
{
    Q_OBJECT

public:
    GModbusJob &job() { return m_job; }
    // GDownloadDriver::State.
    int state() const { return m_driver->state(); }

public Q_SLOTS:
    void pBtnOk_clicked();
    void pBtnCancel_clicked();
    void pBtnVip_clicked();
    void sendMsg(const QString &line);
    bool updateDevice();
    void reject() override;

protected:
    GModbusDownloadDlg(GModbusJob::Mode mode, QWidget *parent, const char *name, bool modal,
                       Qt::WindowFlags fl);
    ~GModbusDownloadDlg() override;

private:
    bool syncTime() const { return m_mode == GModbusJob::PmSyncTime; }

    GModbusJob::Mode m_mode;
    GDownloadDriver *m_driver;
    GModbusJob m_job;
};
