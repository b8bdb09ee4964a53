#pragma once

#include <QStringList>

class QWidget;

// The message boxes of the configuration editors: a caption, a text and the
// single button "Ok". Tests record them instead of showing them.
namespace GConfigMessage {

enum Kind { Information, Warning };

void show(QWidget *parent, Kind kind, const QString &caption, const QString &text);

enum Answer { SaveAnswer, DiscardAnswer, StayAnswer };
// Asks whether to save before closing: "Save", "Discard" or "Cancel" (stay).
// While recording, the text is recorded and the answer set by
// setNextAnswer is given (StayAnswer when none is set).
Answer askToSave(QWidget *parent, const QString &caption, const QString &text);
void setNextAnswer(Answer answer);
// While recording, show() only appends the text to the record.
void setRecording(bool on);
QStringList takeRecorded();

} // namespace GConfigMessage
