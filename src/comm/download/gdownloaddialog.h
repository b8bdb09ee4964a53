#pragma once

#include "gjobrunner.h"
#include "gmessagebox.h"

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

namespace GDownloadDialog {
class SizeKeeper;
}

// What the download dialogs do alike, on the widgets of their forms: the job
// run one step per timer tick with the progress bar following the job step,
// the success and failure finishes, the cancel question, the "Advanced"
// switch between the collapsed size (423 x 183, message pane hidden) and the
// expanded one (423 x 393), and the message pane's lines. The dialog gives
// the step and what each finish does beyond the common part.
//
// The steps run in the job's own thread (GJobRunner), so the dialog keeps
// painting and answering while a step waits on the link: a tick starts the
// next step only when the last one is over, and a step that outlasted its
// tick is followed by the next at once. While the cancel question stands
// the job is held (no frame goes out); "Yes" interrupts every wait, closes
// the link and tells the user what the device now holds.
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

    ~GDownloadDriver() override;

    std::function<bool()> step;            // runs the current step (job's thread); false when it failed
    std::function<void()> closeLink;       // at every end of a job (job's thread)
    std::function<void()> succeeded;       // after the common part of the success finish
    std::function<void()> failed;          // after the common part of the failure finish
    std::function<QString()> deviceState;  // what the device holds, told after a cancel

    int state() const { return m_state; }
    GJobRunner *runner() const { return m_runner; }

    // Drives the job (GCpuDownloadJob, GModbusJob): its steps, the closing of
    // its link and what its device holds, with the progress total it sets;
    // the cancel question holds its waits and "Yes" interrupts them.
    template <class Job>
    void drive(Job &job)
    {
        job.progressTotalChanged = [this](int total) { setProgressTotal(total); };
        job.setWaitFlags(m_runner->interruptFlag(), m_runner->heldFlag());
        step = [&job] { return job.runStep(); };
        closeLink = [&job] { job.closeLink(); };
        deviceState = [&job] { return job.deviceState(); };
    }

    // Disables the start button and runs the job from its first step.
    void start(int progressTotal);
    // Runs the current step in the job's thread and waits for it; a failed
    // step resets the progress bar.
    bool runStep();
    // While a job runs, holds it and asks the question (buttons "Yes",
    // "No"); on "Yes" stops the job and tells the device's state. True when
    // the dialog may close.
    bool mayClose(const QString &question);
    void toggleExpanded();
    void setExpanded(bool expanded);
    // From any thread: the line reaches the pane in the dialog's thread.
    void appendLine(const QString &line);
    void setProgressTotal(int total);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // One tick of the job: the next step, or the finish.
    void tick();
    void stop(State state);
    void stepDone(bool ok);

    Widgets m_w;
    int m_tick;
    QBasicTimer m_timer;
    int m_state = Idle;
    bool m_expanded = false;
    GDownloadDialog::SizeKeeper *m_size;
    GJobRunner *m_runner;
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
// Appends the text to a message pane as plain text, one paragraph a line:
// a line reads as written, quotes, ampersands and tags included, and names
// that come from a device or a project never act as markup.
void appendPlainLines(QTextEdit *pane, const QString &text);

// An information box with the buttons given; returns the index of the
// button chosen (-1 when the box was closed otherwise). The text is plain
// text unless it is given as GMessageBox::markup.
int ask(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
        int defaultButton = 0);
int ask(QWidget *parent, const QString &title, const GMessageBox::Markup &text, const QStringList &buttons,
        int defaultButton = 0);

// Tests answer the boxes themselves: the hook gets the title and the text
// and returns the index of the button; an empty hook shows the boxes.
using AskHook = std::function<int(const QString &title, const QString &text)>;
void setAskHook(AskHook hook);

} // namespace GDownloadDialog
