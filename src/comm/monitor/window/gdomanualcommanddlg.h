#pragma once

#include "csDoManualCommandDlg.h"
#include "grealtask.h"

class GRealTimeWindow;

// The manual DO command dialog of the real-time monitor: the DO table fills
// it with a point and opens it; Exec hands the command to the communication
// thread, Cancel withdraws it, and the thread's answer comes back through
// showResult.
class GDoManualCommandDlg : public CSDoManualCommandDlg
{
    Q_OBJECT

public:
    explicit GDoManualCommandDlg(GRealTimeWindow *owner, const char *name = nullptr, bool modal = false,
                                 Qt::WindowFlags fl = {});

    // Fills the point's index and channel name; a single point offers only
    // "On"; the pulse times show only for a variable pulse.
    void prepare(const QString &index, const QString &channel, bool single, bool variablePulse);
    // The thread's answer: the result text and, when enabled, the inputs
    // back in the ready state.
    void showResult(const QString &text, bool enabled);

public Q_SLOTS:
    void dealOnBtnExec();
    void dealOnBtnCancel();
    void dealOnBtnExit();

private:
    void setInputsEnabled(bool enabled);
    // 1 withdraws the command, any other mode issues it.
    void issueLocalCommand(int mode);

    GRealTimeWindow *m_owner;
    GRealTask::LocalCommandParams m_last;
};
