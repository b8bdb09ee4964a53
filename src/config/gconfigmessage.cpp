#include "gconfigmessage.h"

#include <QMessageBox>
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
    QMessageBox box(kind == Warning ? QMessageBox::Warning : QMessageBox::Information, caption, text,
                    QMessageBox::NoButton, parent);
    box.addButton(QObject::tr("Ok"), QMessageBox::AcceptRole);
    box.exec();
}

Answer askToSave(QWidget *parent, const QString &caption, const QString &text)
{
    if (gRecording) {
        gRecorded << text;
        const Answer answer = gNextAnswer;
        gNextAnswer = StayAnswer;
        return answer;
    }
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QObject::tr("Save"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QObject::tr("Discard"), QMessageBox::DestructiveRole);
    QPushButton *stay = box.addButton(QObject::tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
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
    QStringList out;
    out.swap(gRecorded);
    return out;
}

} // namespace GConfigMessage
