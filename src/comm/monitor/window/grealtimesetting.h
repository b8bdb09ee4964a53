#pragma once

#include "csRealTimeSetting.h"
#include "grealtask.h"

class GRealTimeWindow;

// The command page ("Setting") of the real-time monitor: each button sets a
// request of the communication thread, which reports back through the
// label, the button looks and resetButtons. The page outlives every thread
// and keeps the marks the threads share (commandState).
class GRealTimeSetting : public CSRealTimeSetting
{
    Q_OBJECT

public:
    GRealTimeSetting(GRealTimeWindow *owner, QWidget *parent, const char *name, Qt::WindowFlags fl = {});

    void resetButtons();
    // A new start of the monitor: no command pending, none sent and waiting
    // for its confirmation, no status text of an earlier run.
    void startClean();
    // The thread's results, applied in the GUI thread.
    void showLabel(const QString &sourceText, const QString &argument);
    void showButtonLook(int button, const QColor &colour, bool enabled);

    GRealCommandState commandState;

public Q_SLOTS:
    void languageChange() override;
    void onResetRtu();
    void onEnableLocalCommand();
    void onSyncTime();
    void onAckAlarms();
    void onAckLANAlarms();
    void onClearDatabase();
    void onCancel();

private:
    void issue(QPushButton *button, const QString &text, int request);
    void dropPending();
    QList<QPushButton *> commandButtons() const;
    static void setColour(QPushButton *button, const QColor &colour);

    GRealTimeWindow *m_owner;
    QPushButton *m_pending = nullptr;
};
