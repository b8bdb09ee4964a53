#pragma once

class QString;
class QWidget;

// The two message boxes the library and project windows tell and ask with,
// with the program's own button texts.
namespace GMessageBox {

// Shows the text with an "Ok" button and waits until the user closes it.
void inform(QWidget *parent, const QString &caption, const QString &text);

// Asks with "Ok" (the default) and "Cancel" (also Escape); true on "Ok".
bool confirm(QWidget *parent, const QString &caption, const QString &text);

} // namespace GMessageBox
