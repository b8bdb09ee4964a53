#pragma once

#include "csPMDownloadDlg.h"
#include "gmodbusjob.h"

// What the power-meter and AC-card dialogs share: the form, the job
// (GModbusJob) run one step per tick of a 200 ms timer, the finishes, the
// cancel question and the "Advanced" switch. The MODBUS line is the
// power-meter serial port; the maintenance link is not touched.
class GModbusDownloadDlg : public CSPMDownloadDlg
{
    Q_OBJECT

public:
    enum State { Idle = 0, Running = 1, Finished = 2 };

    GModbusJob &job() { return m_job; }
    int state() const { return m_state; }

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

    void timerEvent(QTimerEvent *event) override;

private:
    void stopJob(State state);
    bool syncTime() const { return m_mode == GModbusJob::PmSyncTime; }

    GModbusJob::Mode m_mode;
    int m_timer = 0;
    int m_state = Idle;
    bool m_expanded = false;
    GModbusJob m_job;
};
