#pragma once

#include <QWidget>

class QPlainTextEdit;

// The real-time monitor frame in the main window's bottom dock: the tables of
// the running RTU and the message pane. startEngine starts the one
// communication thread, stopEngine stops it and waits for its end.
class GRealTimeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GRealTimeWindow(QWidget *parent = nullptr, const char *name = nullptr);

    void startEngine();
    void stopEngine();
    bool isEngineRunning() const { return m_running; }

    QPlainTextEdit *messagePane;

private:
    bool m_running = false;
};
