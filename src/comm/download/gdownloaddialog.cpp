/*
 * Runs a device job from a dialog's timer and supplies the dialog sizing, message pane lines and
 * question boxes around it. start() arms the timer; each tick() reads the job's progress, done and
 * failed values from gGlobal, then either ends the job through stop() or hands the next step to
 * the runner, whose result comes back in the dialog's thread. stop() closes the link in the job's
 * thread before the success or failure callback runs. Callbacks left empty are skipped.
 */
#include "gdownloaddialog.h"

#include "gglobal.h"
#include "gmessagebox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimerEvent>

namespace {

// A function-local static is built at first use, so it does not depend on the initialization order
// of other files.
GDownloadDialog::AskHook &hook()
{
    static GDownloadDialog::AskHook installed;
    return installed;
}

// These sizes are lower bounds: SizeKeeper::fit() enlarges the dialog when its layout needs more
// room.
constexpr int kWidth = 423;
constexpr int kCollapsedHeight = 183;
constexpr int kExpandedHeight = 393;

// The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and
// the source text is shown.
QString text(const char *source)
{
    return QCoreApplication::translate("GDownloadDialog", source);
}

} // namespace

GDownloadDriver::GDownloadDriver(const Widgets &widgets, int tickMs)
    : QObject(widgets.dialog), m_w(widgets), m_tick(tickMs), m_runner(new GJobRunner(this))
{
    // Must exist before setExpanded(), which sizes the dialog through it. The dialog owns it as
    // its parent.
    m_size = new GDownloadDialog::SizeKeeper(widgets.dialog);
    m_w.progress->reset();
    setExpanded(false);
}

GDownloadDriver::~GDownloadDriver()
{
    // A job still running ends now, its link closed in its own thread.
    m_timer.stop();
    // Comes before closeLink, because runInJobThread() blocks until the running step is over. The
    // job behind closeLink must still be alive here.
    m_runner->interrupt();
    if (closeLink)
        m_runner->runInJobThread(closeLink);
}

void GDownloadDriver::start(int progressTotal)
{
    m_w.start->setEnabled(false);
    m_state = Running;
    // Clears the held and interrupted flags a cancelled job leaves set; otherwise the new job's
    // waits would end at once.
    m_runner->reset();
    m_w.progress->setMaximum(progressTotal);
    m_w.progress->setValue(0);
    m_timer.start(m_tick, this);
}

// Blocks the calling thread until the step is over, which is why the lambda may write to the local
// ok. While a timer-started step is still running, nothing is run and the result is false.
bool GDownloadDriver::runStep()
{
    bool ok = false;
    if (step && !m_runner->stepRunning())
        m_runner->runInJobThread([this, &ok] { ok = step(); });
    if (!ok)
        m_w.progress->reset();
    return ok;
}

void GDownloadDriver::stepDone(bool ok)
{
    if (!ok)
        m_w.progress->reset();
}

// The timer stops and the state changes before any callback runs, so a message box opened by a
// callback lets no further tick in and mayClose() no longer asks. With closeLink set, the call
// waits for a running step to end.
void GDownloadDriver::stop(State state)
{
    m_timer.stop();
    m_w.start->setEnabled(true);
    m_state = state;
    if (closeLink)
        m_runner->runInJobThread(closeLink);
}

void GDownloadDriver::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    tick();
}

void GDownloadDriver::tick()
{
    // The job block is the job's while a step runs, and nothing moves while
    // the job is held.
    if (m_runner->stepRunning()) {
        // Remembered so that the step's finish callback below can tick at once.
        m_runner->skipTick();
        return;
    }
    // The question box runs its own event loop, so ticks keep arriving while mayClose() waits for
    // an answer.
    if (m_runner->held())
        return;
    // QProgressBar ignores values above its maximum, so a job step of 103 with a maximum of 100 is
    // shown as 100.
    m_w.progress->setValue(qMin(gGlobal->jobStep, m_w.progress->maximum()));
    // The outcome is checked before another step is started, so no step follows the one that set
    // it. Done wins if both values are set.
    if (gGlobal->downloadDone) {
        stop(Finished);
        m_w.progress->setValue(m_w.progress->maximum());
        if (succeeded)
            succeeded();
    } else if (gGlobal->downloadFailed) {
        stop(Idle);
        if (failed)
            failed();
    } else if (step) {
        // With 200 ms ticks, a step of 450 ms skips the ticks at 200 and 400, and the next step
        // starts at 450 instead of 600. The timer check keeps a finish that arrives after stop()
        // from starting another step.
        m_runner->runStep(step, [this](bool ok) {
            stepDone(ok);
            if (m_runner->takeSkippedTick() && m_timer.isActive())
                tick();
        });
    }
}

bool GDownloadDriver::mayClose(const QString &question)
{
    if (m_state != Running)
        return true;
    const QStringList answers{text(QT_TRANSLATE_NOOP("GDownloadDialog", "Yes")),
                              text(QT_TRANSLATE_NOOP("GDownloadDialog", "No"))};
    // Nothing goes to the device while the user decides.
    m_runner->setHeld(true);
    // Only index 0 counts as "Yes"; a box closed without a choice gives -1 and the job goes on.
    const bool quit = GDownloadDialog::ask(m_w.dialog, text(QT_TRANSLATE_NOOP("GDownloadDialog", "Tips")), question,
                                           answers) == 0;
    if (!quit) {
        m_runner->setHeld(false);
        return false;
    }
    // Must precede stop(), which would otherwise block on a step whose wait is still held.
    m_runner->interrupt();
    m_w.progress->reset();
    stop(Idle);
    // Asked only after stop(), so that a step that was still running is over and counted in the
    // answer.
    if (deviceState)
        GDownloadDialog::ask(m_w.dialog, text(QT_TRANSLATE_NOOP("GDownloadDialog", "Tips")), deviceState(),
                             {text(QT_TRANSLATE_NOOP("GDownloadDialog", "Ok"))});
    return true;
}

void GDownloadDriver::toggleExpanded()
{
    setExpanded(!m_expanded);
}

// Visibility and button text change before the size is set, because fit() measures the layout with
// them.
void GDownloadDriver::setExpanded(bool expanded)
{
    m_expanded = expanded;
    m_w.line->setVisible(expanded);
    m_w.pane->setVisible(expanded);
    m_w.advanced->setText(expanded ? text(QT_TRANSLATE_NOOP("GDownloadDialog", "Advanced -"))
                                   : text(QT_TRANSLATE_NOOP("GDownloadDialog", "Advanced +")));
    m_size->setSize(QSize(kWidth, expanded ? kExpandedHeight : kCollapsedHeight));
}

// As plain text: a line break in the line starts a new line of the pane.
void GDownloadDriver::appendLine(const QString &line)
{
    // The line is captured by value, since the call may run later in the dialog's thread.
    m_runner->lineToOwner([this, line] { GDownloadDialog::appendPlainLines(m_w.pane, line); });
}

void GDownloadDriver::setProgressTotal(int total)
{
    // Goes through toOwner(), so unlike a pane line it is not held back after a cancel.
    m_runner->toOwner([this, total] { m_w.progress->setMaximum(total); });
}

namespace GDownloadDialog {

SizeKeeper::SizeKeeper(QDialog *dialog) : QObject(dialog), m_dialog(dialog)
{
    dialog->installEventFilter(this);
}

void SizeKeeper::setSize(const QSize &size)
{
    m_size = size;
    fit();
}

// The layout has taken the new needs in before the filter sees the request.
bool SizeKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // A default QSize is invalid, so requests are ignored until setSize() has been called.
    if (watched == m_dialog && event->type() == QEvent::LayoutRequest && m_size.isValid())
        fit();
    return QObject::eventFilter(watched, event);
}

// Lifts the limits of the previous setFixedSize() and activates the layout before reading its
// hint. Each dimension takes the larger value: 423 x 183 with a hint of 450 x 170 gives 450 x 183.
void SizeKeeper::fit()
{
    m_dialog->setMinimumSize(0, 0);
    m_dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (m_dialog->layout())
        m_dialog->layout()->activate();
    m_dialog->setFixedSize(m_size.expandedTo(m_dialog->minimumSizeHint()));
}

// Each line goes in as plain text, never through the rich-text guess that
// QTextEdit::append makes; like append, a pane scrolled to its end follows
// the new line.
void appendPlainLines(QTextEdit *pane, const QString &line)
{
    QString text = line;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QScrollBar *bar = pane->verticalScrollBar();
    // Read before inserting, because new lines raise the maximum and the pane would no longer
    // count as scrolled to its end.
    const bool atEnd = bar->value() >= bar->maximum();
    QTextCursor cursor(pane->document());
    cursor.beginEditBlock();
    for (const QString &part : text.split(QLatin1Char('\n'))) {
        cursor.movePosition(QTextCursor::End);
        // An empty document already has one block, so the first text goes into it and leaves no
        // blank line on top. Default formats keep earlier formatting from carrying over.
        if (!pane->document()->isEmpty())
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.insertText(part, QTextCharFormat());
    }
    cursor.endEditBlock();
    if (atEnd)
        bar->setValue(bar->maximum());
}

namespace {

int askIn(QWidget *parent, const QString &title, const QString &text, Qt::TextFormat format,
          const QStringList &buttons, int defaultButton)
{
    // An installed hook replaces the box entirely, for both ask() overloads.
    if (hook())
        return hook()(title, text);
    GMessageBox box(GMessageBox::Information, title, text, GMessageBox::NoButton, parent);
    box.setTextFormat(format);
    QList<QAbstractButton *> added;
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton *button = box.addButton(buttons.at(i), i == 0 ? GMessageBox::AcceptRole : GMessageBox::RejectRole);
        added << button;
        if (i == defaultButton)
            box.setDefaultButton(button);
    }
    box.exec();
    // Gives -1 when the clicked button is not one of those added here.
    return int(added.indexOf(box.clickedButton()));
}

} // namespace

int ask(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
        int defaultButton)
{
    return askIn(parent, title, text, Qt::PlainText, buttons, defaultButton);
}

// Only text wrapped in GMessageBox::Markup is read as rich text; a plain QString takes the other
// overload.
int ask(QWidget *parent, const QString &title, const GMessageBox::Markup &text, const QStringList &buttons,
        int defaultButton)
{
    return askIn(parent, title, text.text, Qt::RichText, buttons, defaultButton);
}

// The parameter hides the function of the same name, hence the qualified call.
void setAskHook(AskHook hook)
{
    ::hook() = std::move(hook);
}

} // namespace GDownloadDialog
