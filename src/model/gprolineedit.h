#pragma once

#include <QLineEdit>

// The line editor of the property panel, the point tables and the project-tile
// rename: it reports its text with sigValChanged when Return or Enter is
// pressed and when it loses the focus without a Return before, so that a value
// typed and left is taken like one confirmed with Return.
class GProLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit GProLineEdit(QWidget *parent = nullptr);

    // Sets the text and remembers it as the text to restore when typed input
    // is rejected. (Hides QLineEdit::setText, which is not virtual: call it
    // through a GProLineEdit pointer.)
    void setText(const QString &text);
    QString restoreText() const { return m_restoreText; }

Q_SIGNALS:
    void doubleClicked();
    void sigValChanged(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_restoreText;
    bool m_returnPressed = false;
};
