#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QWidget;

// What the download dialogs do alike, on the widgets of their forms: the job
// run one step per timer tick with the progress bar following the job step,
// the success and failure finishes, the cancel question, the "Advanced"
// switch between the collapsed size (423 x 183, message pane hidden) and the
// expanded one (423 x 393), and the message pane's lines. The dialog gives
// the step and what each finish does beyond the common part.
namespace GDownloadDialog {
class SizeKeeper;
}

class GDownloadDriver : public QObject
{
public:
    enum State { Idle = 0, Running = 1, Finished = 2 };

    struct Widgets {
        QDialog *dialog;
        QPushButton *start;
        QPushButton *advanced;
        QWidget *line;
        QTextEdit *pane;
        QProgressBar *progress;
    };

    // The job block is GGlobal's; tickMs is the timer's interval.
    GDownloadDriver(const Widgets &widgets, int tickMs);

    std::function<bool()> step;            // runs the current step; false when it failed
    std::function<void()> closeLink;       // at every end of a job
    std::function<void()> succeeded;       // after the common part of the success finish
    std::function<void()> failed;          // after the common part of the failure finish

    int state() const { return m_state; }

    // Disables the start button and runs the job from its first step.
    void start(int progressTotal);
    // Runs the current step; a failed step resets the progress bar.
    bool runStep();
    // While a job runs, asks the question (buttons "Yes", "No") and stops
    // the job on "Yes". True when the dialog may close.
    bool mayClose(const QString &question);
    void toggleExpanded();
    void setExpanded(bool expanded);
    void appendLine(const QString &line);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void stop(State state);

    Widgets m_w;
    int m_tick;
    QBasicTimer m_timer;
    int m_state = Idle;
    bool m_expanded = false;
    GDownloadDialog::SizeKeeper *m_size;
};

namespace GDownloadDialog {

// Holds a dialog at the size given, or larger where its texts need more
// room, also when a text changes later (a longer button text, a file name,
// another language): the texts are never cut off.
class SizeKeeper : public QObject
{
public:
    explicit SizeKeeper(QDialog *dialog);
    void setSize(const QSize &size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QDialog *m_dialog;
    QSize m_size;
};

// An information box with the buttons given; returns the index of the
// button chosen (-1 when the box was closed otherwise).
int ask(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
        int defaultButton = 0);

// Tests answer the boxes themselves: the hook gets the title and the text
// and returns the index of the button; an empty hook shows the boxes.
using AskHook = std::function<int(const QString &title, const QString &text)>;
void setAskHook(AskHook hook);

} // namespace GDownloadDialog
