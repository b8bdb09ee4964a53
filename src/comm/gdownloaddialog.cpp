/*
 * Supplies the common machinery of the download dialogs. GDownloadDriver runs the owner's step
 * callback on timer ticks, follows the job flags in gGlobal and calls the matching finish callback
 * after its own stop(). SizeKeeper fixes the dialog's size and fits it again when the layout
 * changes, and ask() shows a message box or lets an installed hook answer in its place. The owner
 * has to set the step callback before start(), because a missing one counts as a failed step.
 */
#include "gdownloaddialog.h"

#include "gglobal.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimerEvent>

namespace {

// Built on first use, so it is ready whenever a caller installs a hook. It starts empty, which
// makes ask() show real boxes.
GDownloadDialog::AskHook &hook()
{
    static GDownloadDialog::AskHook installed;
    return installed;
}

constexpr int kWidth = 423;
constexpr int kCollapsedHeight = 183;
constexpr int kExpandedHeight = 393;

QString text(const char *source)
{
    return QCoreApplication::translate("GDownloadDialog", source);
}

} // namespace

GDownloadDriver::GDownloadDriver(const Widgets &widgets, int tickMs)
    : QObject(widgets.dialog), m_w(widgets), m_tick(tickMs)
{
    // The dialog is the parent and frees the keeper. It must exist before setExpanded() below,
    // which sizes through it.
    m_size = new GDownloadDialog::SizeKeeper(widgets.dialog);
    m_w.progress->reset();
    setExpanded(false);
}

void GDownloadDriver::start(int progressTotal)
{
    m_w.start->setEnabled(false);
    m_state = Running;
    m_w.progress->setMaximum(progressTotal);
    m_w.progress->setValue(0);
    m_timer.start(m_tick, this);
}

bool GDownloadDriver::runStep()
{
    const bool ok = step && step();
    if (!ok)
        m_w.progress->reset();
    return ok;
}

void GDownloadDriver::stop(State state)
{
    m_timer.stop();
    m_w.start->setEnabled(true);
    m_state = state;
    // The callbacks are optional; an empty std::function would throw if called.
    if (closeLink)
        closeLink();
}

void GDownloadDriver::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_w.progress->setValue(qMin(gGlobal->jobStep, m_w.progress->maximum()));
    if (gGlobal->downloadDone) {
        // The timer is stopped before the callback, which may open a box: no further tick can then
        // re-enter this finish.
        stop(Finished);
        if (succeeded)
            succeeded();
    } else if (gGlobal->downloadFailed) {
        stop(Idle);
        if (failed)
            failed();
    } else {
        runStep();
    }
}

bool GDownloadDriver::mayClose(const QString &question)
{
    if (m_state != Running)
        return true;
    const QStringList answers{text(QT_TRANSLATE_NOOP("GDownloadDialog", "Yes")),
                              text(QT_TRANSLATE_NOOP("GDownloadDialog", "No"))};
    if (GDownloadDialog::ask(m_w.dialog, text(QT_TRANSLATE_NOOP("GDownloadDialog", "Tips")), question, answers) != 0)
        return false;
    m_w.progress->reset();
    stop(Idle);
    return true;
}

void GDownloadDriver::toggleExpanded()
{
    setExpanded(!m_expanded);
}

void GDownloadDriver::setExpanded(bool expanded)
{
    m_expanded = expanded;
    m_w.line->setVisible(expanded);
    m_w.pane->setVisible(expanded);
    m_w.advanced->setText(expanded ? text(QT_TRANSLATE_NOOP("GDownloadDialog", "Advanced -"))
                                   : text(QT_TRANSLATE_NOOP("GDownloadDialog", "Advanced +")));
    // Comes last, so that the fit measures the new button text and the new visibility of the pane.
    m_size->setSize(QSize(kWidth, expanded ? kExpandedHeight : kCollapsedHeight));
}

// As plain text: a line break in the line starts a new line of the pane.
void GDownloadDriver::appendLine(const QString &line)
{
    QString text = line;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Each append() makes a paragraph of its own: "a\r\nb" becomes two appends, "a" and "b".
    for (const QString &part : text.split(QLatin1Char('\n')))
        m_w.pane->append(part.toHtmlEscaped());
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
    // The size is invalid until setSize() is called, so earlier layout requests change nothing.
    // The event is passed on in either case.
    if (watched == m_dialog && event->type() == QEvent::LayoutRequest && m_size.isValid())
        fit();
    return QObject::eventFilter(watched, event);
}

void SizeKeeper::fit()
{
    // The fixed size of the last fit is lifted first, then the layout is brought up to date, so
    // the hint reflects the present texts. The larger value wins in each direction: 423 x 183 with
    // a hint of 460 x 170 gives 460 x 183.
    m_dialog->setMinimumSize(0, 0);
    m_dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (m_dialog->layout())
        m_dialog->layout()->activate();
    m_dialog->setFixedSize(m_size.expandedTo(m_dialog->minimumSizeHint()));
}

int ask(QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
        int defaultButton)
{
    if (hook())
        return hook()(title, text);
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> added;
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton *button = box.addButton(buttons.at(i), i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        added << button;
        if (i == defaultButton)
            box.setDefaultButton(button);
    }
    box.exec();
    return int(added.indexOf(box.clickedButton()));
}

// The parameter hides the function of the same name, hence the ::hook() in the body.
void setAskHook(AskHook hook)
{
    ::hook() = std::move(hook);
}

} // namespace GDownloadDialog
