/*
 * Lets the user send one manual DO command and follow its outcome. The caller first fills the
 * point through prepare; Exec then checks the index, locks the inputs and hands the command to the
 * owner window's task, and Cancel puts the task back to idle. The inputs stay locked until Cancel
 * or a call to showResult with enabled set. Exec and Cancel do nothing while the window has no
 * task.
 */
#include "gdomanualcommanddlg.h"

#include "grealtimewindow.h"

#include <QCoreApplication>

GDoManualCommandDlg::GDoManualCommandDlg(GRealTimeWindow *owner, const char *name, bool modal, Qt::WindowFlags fl)
    : CSDoManualCommandDlg(owner, name, modal, fl), m_owner(owner)
{
    connect(pushButton_cancel, &QPushButton::clicked, this, &GDoManualCommandDlg::dealOnBtnCancel);
    connect(pushButton_exec, &QPushButton::clicked, this, &GDoManualCommandDlg::dealOnBtnExec);
    connect(pushButton_exit, &QPushButton::clicked, this, &GDoManualCommandDlg::dealOnBtnExit);
}

void GDoManualCommandDlg::prepare(const QString &index, const QString &channel, bool single, bool variablePulse)
{
    lineEdit_Index->setText(index);
    lineEdit_doChannel->setText(channel);
    // What the last command of another point gave is not this point's.
    textLabel_result->setText(QCoreApplication::translate("CSDoManualCommandDlg", "Remote control did not choose ......"));
    // On is checked as well as Off hidden, since a hidden button could still hold the choice made
    // for an earlier point.
    if (single) {
        radioButton_setOff->hide();
        radioButton_setOn->setChecked(true);
    } else {
        radioButton_setOff->show();
    }
    for (QWidget *w : {static_cast<QWidget *>(spin_OffTime), static_cast<QWidget *>(text_OffTime),
                       static_cast<QWidget *>(spin_OnTime), static_cast<QWidget *>(text_OnTime)})
        w->setVisible(variablePulse);
}

void GDoManualCommandDlg::setInputsEnabled(bool enabled)
{
    for (QWidget *w : {static_cast<QWidget *>(radioButton_setOff), static_cast<QWidget *>(radioButton_setOn),
                       static_cast<QWidget *>(spin_OnTime), static_cast<QWidget *>(spin_OffTime),
                       static_cast<QWidget *>(pushButton_exec), static_cast<QWidget *>(pushButton_exit)})
        w->setEnabled(enabled);
    // Cancel is the reverse of the rest: it can be pressed just while a command is out.
    pushButton_cancel->setEnabled(!enabled);
}

void GDoManualCommandDlg::showResult(const QString &text, bool enabled)
{
    textLabel_result->setText(text);
    // Without enabled only the text changes, so an interim answer leaves the inputs locked and
    // Cancel usable.
    if (enabled)
        setInputsEnabled(true);
}

void GDoManualCommandDlg::dealOnBtnExec()
{
    if (!m_owner->realTask())
        return;
    // The operate frame carries the index in one byte: an empty index or one
    // that a byte cannot address is refused here.
    bool ok = false;
    // Spaces around the number are dropped: " 12 " passes as 12, while "256" and "1a" are refused.
    const int index = lineEdit_Index->text().trimmed().toInt(&ok, 10);
    if (!ok || index < 0 || index > 255) {
        textLabel_result->setText(tr("<font color=red>The index number must be 0 to 255.</font>"));
        return;
    }
    setInputsEnabled(false);
    issueLocalCommand(2);
}

void GDoManualCommandDlg::dealOnBtnCancel()
{
    if (!m_owner->realTask())
        return;
    issueLocalCommand(1);
}

void GDoManualCommandDlg::dealOnBtnExit()
{
    reject();
}

void GDoManualCommandDlg::issueLocalCommand(int mode)
{
    // Not null here: both callers return early when the window has no task.
    GRealTask *task = m_owner->realTask();
    const QString details = QStringLiteral("<font color=darkRed>Index= %1, Command= %2, Channel Name= %3.</font></b>");
    if (mode == 1) {
        textLabel_result->setText(tr("Local Command Canceled by user."));
        m_owner->appendMessage(QStringLiteral("<b><font color=red>Local Command Canceled by User:</font> ")
                               + details.arg(m_last.index).arg(m_last.commandCode).arg(m_last.channelName.toHtmlEscaped()));
        setInputsEnabled(true);
        task->setRequest(GRealTask::Idle);
        return;
    }
    GRealTask::LocalCommandParams params;
    params.index = lineEdit_Index->text().trimmed().toInt();
    params.channelName = lineEdit_doChannel->text();
    const bool on = radioButton_setOn->isChecked(), off = radioButton_setOff->isChecked();
    // 1 is On, 2 is Off, and 0 stands for no clear choice.
    params.commandCode = on && !off ? 1 : off && !on ? 2 : 0;
    params.onTime = spin_OnTime->value();
    params.offTime = spin_OffTime->value();
    // Kept so that a later cancel reports the command as it was sent.
    m_last = params;
    textLabel_result->setText(tr("Local Command Issued, waiting for reply ..."));
    // The name is escaped because the message is HTML, and filled in last so that a "%1" inside it
    // is left alone.
    m_owner->appendMessage(QStringLiteral("<b><font color=red>Local Command Issued:</font> ")
                           + details.arg(params.index).arg(params.commandCode).arg(params.channelName.toHtmlEscaped()));
    task->issueLocalCommand(params);
}
