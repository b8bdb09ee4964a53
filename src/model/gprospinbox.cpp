#include "gprospinbox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// A whole number as typed: an optional minus and at most ten digits.
bool wholeNumber(const QString &text, qlonglong *number)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 11)
        return false;
    for (int i = 0; i < t.size(); ++i)
        if (!t.at(i).isDigit() && !(i == 0 && t.at(i) == QLatin1Char('-')))
            return false;
    bool ok = false;
    *number = t.toLongLong(&ok);
    return ok;
}

} // namespace

GProSpinBox::GProSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    setKeyboardTracking(false);
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { m_before = value(); });
}

void GProSpinBox::setValueBeforeEdit(int value)
{
    const QSignalBlocker blocker(this);
    setValue(value);
    m_before = this->value();
}

QValidator::State GProSpinBox::validate(QString &input, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    qlonglong number = 0;
    // A number out of range may be typed, so that it can be refused with the
    // range rather than silently cut to its first digits.
    if (state == QValidator::Invalid && wholeNumber(input, &number) && (minimum() < 0 || number >= 0))
        return QValidator::Intermediate;
    return state;
}

bool GProSpinBox::dropOutOfRange()
{
    qlonglong number = 0;
    if (!wholeNumber(cleanText(), &number) || (number >= minimum() && number <= maximum()))
        return false;
    const QSignalBlocker blocker(this);
    setValue(value());   // shows the value it holds again
    return true;
}

void GProSpinBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (dropOutOfRange()) {
            selectAll();
            Q_EMIT sigRefused();
            return;
        }
        break;
    case Qt::Key_Escape:
        setValue(m_before);   // reports the value when a step had changed it
        selectAll();
        return;
    default:
        break;
    }
    QSpinBox::keyPressEvent(event);
}

void GProSpinBox::focusOutEvent(QFocusEvent *event)
{
    const bool refused = dropOutOfRange();
    QSpinBox::focusOutEvent(event);
    if (refused)
        Q_EMIT sigRefused();
}

// Leaving the row hides the editor, which the spin box takes as the end of
// the edit before it loses the focus.
void GProSpinBox::hideEvent(QHideEvent *event)
{
    const bool refused = dropOutOfRange();
    QSpinBox::hideEvent(event);
    if (refused)
        Q_EMIT sigRefused();
}
