#pragma once

#include <QLabel>

// A label that reports a double click; the online-devices label of the
// main window's status bar.
class GLabel : public QLabel
{
    Q_OBJECT

public:
    explicit GLabel(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});

Q_SIGNALS:
    void mouseDoubleClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
