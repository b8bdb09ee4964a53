#pragma once

#include <QStringList>

class QWidget;

// The message boxes of the configuration editors: a caption, a text and the
// single button "Ok". Tests record them instead of showing them.
namespace GConfigMessage {

enum Kind { Information, Warning };

void show(QWidget *parent, Kind kind, const QString &caption, const QString &text);
// While recording, show() only appends the text to the record.
void setRecording(bool on);
QStringList takeRecorded();

} // namespace GConfigMessage
