#pragma once

#include <QLabel>

// A label of one line that never cuts its text off unseen: a text wider than
// the label is drawn shortened with "…" at its end, whichever direction it
// reads in. text() and the tooltip the owner sets keep the whole text.
class GElidedLabel : public QLabel
{
public:
    explicit GElidedLabel(QWidget *parent = nullptr);

    // The text as drawn at the label's present width.
    QString shownText() const;
    // The room the text is drawn in.
    QRect textRect() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
