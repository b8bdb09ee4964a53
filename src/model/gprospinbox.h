#pragma once

#include <QSpinBox>

// The number editor of the property panel. Typed digits are taken when Return
// or Enter is pressed or the editor is left, not at every key; a typed number
// outside the range is not cut short while typing but refused then
// (sigRefused, after the editor shows its value again). Escape brings back
// the value from before the edit: the value the editor was given, or the one
// taken last. The arrows change the value a step at a time, at once.
class GProSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit GProSpinBox(QWidget *parent = nullptr);

    // Shows the value without reporting it, as the value from before the edit.
    void setValueBeforeEdit(int value);
    int valueBeforeEdit() const { return m_before; }

Q_SIGNALS:
    void sigRefused();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // True when the typed text is a whole number outside the range; the
    // editor then shows its value again.
    bool dropOutOfRange();

    int m_before = 0;
};
