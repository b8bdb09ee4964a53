/*
 * Shows a modal message box or, while recording, only appends its text to a list and returns at
 * once, so nothing waits for a click. The recording flag, the recorded texts and the prepared
 * answer are shared by all callers in the program. setRecording resets the other two, so it has to
 * come before setNextAnswer.
 */
#include "gconfigmessage.h"
#include "gmessagebox.h"

#include <QPushButton>

namespace {
bool gRecording = false;
QStringList gRecorded;
GConfigMessage::Answer gNextAnswer = GConfigMessage::StayAnswer;
} // namespace

namespace GConfigMessage {

void show(QWidget *parent, Kind kind, const QString &caption, const QString &text)
{
    if (gRecording) {
        gRecorded << text;
        return;
    }
    GMessageBox box(kind == Warning ? GMessageBox::Warning : GMessageBox::Information, caption, text,
                    GMessageBox::NoButton, parent);
    box.addButton(QObject::tr("Ok"), GMessageBox::AcceptRole);
    box.exec();
}

Answer askToSave(QWidget *parent, const QString &caption, const QString &text)
{
    if (gRecording) {
        gRecorded << text;
        const Answer answer = gNextAnswer;
        // A prepared answer serves one question; the next gets StayAnswer unless setNextAnswer is
        // called again.
        gNextAnswer = StayAnswer;
        return answer;
    }
    GMessageBox box(GMessageBox::Question, caption, text, GMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QObject::tr("Save"), GMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QObject::tr("Discard"), GMessageBox::DestructiveRole);
    QPushButton *stay = box.addButton(QObject::tr("Cancel"), GMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape ends the box as Cancel does, so it falls through to StayAnswer below.
    box.setEscapeButton(stay);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer;
    if (box.clickedButton() == discard)
        return DiscardAnswer;
    return StayAnswer;
}

void setNextAnswer(Answer answer)
{
    gNextAnswer = answer;
}

void setRecording(bool on)
{
    gRecording = on;
    gRecorded.clear();
    gNextAnswer = StayAnswer;
}

QStringList takeRecorded()
{
    // The swap leaves the record empty, so each text is handed out once.
    QStringList out;
    out.swap(gRecorded);
    return out;
}

} // namespace GConfigMessage
