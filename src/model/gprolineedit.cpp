/*
 * Reports edited text on Return, Enter or focus loss, and keeps the last text set by code for
 * restoring.
 */
#include "gprolineedit.h"

#include <QKeyEvent>

GProLineEdit::GProLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void GProLineEdit::setText(const QString &text)
{
    m_restoreText = text;
    QLineEdit::setText(text);
}

void GProLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_returnPressed = true;
        Q_EMIT sigValChanged(text());
    }
    QLineEdit::keyPressEvent(event);   // emits returnPressed() for Return and Enter
}

void GProLineEdit::focusOutEvent(QFocusEvent *event)
{
    // After Return the text was already reported, so this focus loss only clears the flag and
    // sends nothing again.
    if (m_returnPressed)
        m_returnPressed = false;
    else
        Q_EMIT sigValChanged(text());
    QLineEdit::focusOutEvent(event);
}

void GProLineEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT doubleClicked();
}
