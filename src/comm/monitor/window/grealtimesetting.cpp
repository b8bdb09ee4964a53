/*
 * Lets the user send one command at a time to the RTU and shows its progress. A press goes through
 * issue, which marks the button as pending, disables the other command buttons, enables Cancel and
 * hands the request to the window's task. The page stays so until resetButtons frees it, which
 * onCancel and startClean bring about through dropPending. showLabel and showButtonLook change
 * only the status line and the look of a button, and do not end the pending state.
 */
#include "grealtimesetting.h"

#include "gmessagebox.h"
#include "grealtimewindow.h"
#include "gtextdirection.h"

#include <QCoreApplication>

GRealTimeSetting::GRealTimeSetting(GRealTimeWindow *owner, QWidget *parent, const char *name, Qt::WindowFlags fl)
    : CSRealTimeSetting(parent, name, fl), m_owner(owner)
{
    setColour(btn_LocalCommand, QColor(255, 0, 0));
    setColour(btn_ClearDatabase, QColor(255, 0, 255));
    resetButtons();
    connect(btn_Reset, &QPushButton::pressed, this, &GRealTimeSetting::onResetRtu);
    connect(btn_LocalCommand, &QPushButton::pressed, this, &GRealTimeSetting::onEnableLocalCommand);
    connect(btn_Sync, &QPushButton::pressed, this, &GRealTimeSetting::onSyncTime);
    connect(btn_Ack, &QPushButton::pressed, this, &GRealTimeSetting::onAckAlarms);
    connect(btn_AckLan, &QPushButton::pressed, this, &GRealTimeSetting::onAckLANAlarms);
    connect(btn_Cancel, &QPushButton::clicked, this, &GRealTimeSetting::onCancel);
    // Clear Database acts on clicked, which Qt emits after released, so the handler below runs
    // before the question is asked and issue sets the button down afterwards.
    connect(btn_ClearDatabase, &QPushButton::clicked, this, &GRealTimeSetting::onClearDatabase);
    // The button of the pending command stays down (and the toggle on) after
    // the mouse lets go: a click switches a toggle off on release.
    for (QPushButton *button : commandButtons())
        connect(button, &QPushButton::released, this, [this, button] {
            if (button != m_pending)
                return;
            button->setDown(true);
            if (button->isCheckable())
                button->setChecked(true);
        });
}

void GRealTimeSetting::languageChange()
{
    // The form's texts in the language, keeping what the page shows: the
    // status line and the local-command button's state.
    const QString status = txt_Label->text();
    CSRealTimeSetting::languageChange();
    txt_Label->setText(status);
    if (commandState.localCommandsEnabled)
        btn_LocalCommand->setText(tr("Disable Local Command"));
    setWindowTitle(tr("GRealTimeSetting"));
}

void GRealTimeSetting::setColour(QPushButton *button, const QColor &colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
    button->setAutoFillBackground(true);
}

QList<QPushButton *> GRealTimeSetting::commandButtons() const
{
    return {btn_Reset, btn_LocalCommand, btn_Sync, btn_Ack, btn_AckLan, btn_ClearDatabase};
}

void GRealTimeSetting::resetButtons()
{
    for (QPushButton *button : commandButtons()) {
        button->setDown(false);
        if (button->isCheckable())
            button->setChecked(false);
        button->setEnabled(true);
    }
    // The released handler holds a button down only while it is the pending one, so this lets the
    // last one come up normally.
    m_pending = nullptr;
    btn_Cancel->setEnabled(false);
}

void GRealTimeSetting::issue(QPushButton *button, const QString &text, int request)
{
    // A pending toggle pressed again keeps its place and sends nothing; a plain button goes on and
    // sets its request again.
    if (button->isCheckable() && button == m_pending) {
        button->setDown(true);
        return;
    }
    button->setDown(true);
    m_pending = button;
    if (button->isCheckable())
        button->setChecked(true);
    // With the others disabled, no other command button can replace the request that is waiting.
    for (QPushButton *other : commandButtons())
        if (other != button)
            other->setEnabled(false);
    btn_Cancel->setEnabled(true);
    txt_Label->setText(text);
    if (GRealTask *task = m_owner->realTask())
        task->setRequest(request);
}

void GRealTimeSetting::onResetRtu()
{
    issue(btn_Reset, tr("Warm Reset RTU Command has been issued, please wait ..."), GRealTask::ResetRtu);
}

void GRealTimeSetting::onEnableLocalCommand()
{
    // The request is the same in both directions; only the text depends on the present state.
    issue(btn_LocalCommand,
          commandState.localCommandsEnabled ? tr("Disable DO Local Command has been issued, please wait ...")
                                            : tr("Enable DO Local Command has been issued, please wait ..."),
          GRealTask::LocalCommand);
}

void GRealTimeSetting::onSyncTime()
{
    issue(btn_Sync, tr("Syncronization of RTU Time with your PC Time has been started, please wait ..."),
          GRealTask::SyncTime);
}

void GRealTimeSetting::onAckAlarms()
{
    issue(btn_Ack, tr("Acknowledge of local Alarms of RTU has been issued, please wait ..."), GRealTask::AckAlarms);
}

void GRealTimeSetting::onAckLANAlarms()
{
    issue(btn_AckLan, tr("Acknowledge of LAN Alarms of RTU has been issued, please wait ..."),
          GRealTask::AckLanAlarms);
}

void GRealTimeSetting::onClearDatabase()
{
    GRealTask *task = m_owner->realTask();
    // The task is paused while the question is open. Refusing puts back the request it had before;
    // accepting replaces the pause with ClearDatabase in issue.
    const int remembered = task ? task->request() : GRealTask::Idle;
    if (task)
        task->setRequest(GRealTask::Pause);
    GMessageBox box(GMessageBox::Information, tr("Warning"), tr("Are you sure to Erase Databas of RTU?"));
    QPushButton *ok = box.addButton(tr("Ok, Clear Database"), GMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(tr("Cancel"), GMessageBox::RejectRole);
    box.setDefaultButton(ok);
    // Escape counts as Cancel, and any result other than the Ok button sends no clear command.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() != ok) {
        if (task)
            task->setRequest(remembered);
        return;
    }
    issue(btn_ClearDatabase, tr("Clear Database of RTU command has been issued, please wait ..."),
          GRealTask::ClearDatabase);
}

void GRealTimeSetting::onCancel()
{
    m_owner->appendMessage(QStringLiteral("<font color=blue><b>Issued instruction seeting has been canceled by user.</b></font>"));
    txt_Label->setText(tr("Issued instruction seeting has been canceled by user."));
    // The buttons are freed before the request goes back to Idle, and a sent reset or clear loses
    // its issued mark.
    dropPending();
    if (GRealTask *task = m_owner->realTask())
        task->setRequest(GRealTask::Idle);
}

void GRealTimeSetting::dropPending()
{
    resetButtons();
    // A reset or clear that was sent but not yet confirmed is dropped: the
    // next press sends the command again.
    if (commandState.resetIssued.exchange(false))
        btn_Reset->setPalette(QPalette());
    if (commandState.clearIssued.exchange(false))
        setColour(btn_ClearDatabase, QColor(255, 0, 255));
}

void GRealTimeSetting::startClean()
{
    // Unlike a cancel, this empties the status line and leaves the task's request as it is.
    dropPending();
    txt_Label->clear();
}

void GRealTimeSetting::showLabel(const QString &sourceText, const QString &argument)
{
    // The caller passes the untranslated text, which is looked up here in this class's context; a
    // text with no translation is shown as it came.
    QString text = QCoreApplication::translate("GRealTimeSetting", sourceText.toLatin1().constData());
    // The argument (a date and time) reads left to right in a Persian screen.
    if (!argument.isEmpty())
        text = text.arg(leftToRight(argument));
    txt_Label->setText(text);
}

void GRealTimeSetting::showButtonLook(int button, const QColor &colour, bool enabled)
{
    switch (button) {
    case GRealTaskEvent::ResetButton:
        setColour(btn_Reset, colour);
        break;
    case GRealTaskEvent::ClearDatabaseButton:
        setColour(btn_ClearDatabase, colour);
        break;
    case GRealTaskEvent::LocalCommandButton:
        setColour(btn_LocalCommand, colour);
        // The button offers the opposite of the state reported: when local commands are enabled it
        // reads as Disable.
        btn_LocalCommand->setText(enabled ? tr("Disable Local Command") : tr("Enable Local Command"));
        break;
    default:
        break;
    }
}
