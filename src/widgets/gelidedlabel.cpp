/*
 * Measures and paints the text itself, shortening it anew at each paint, so a resize needs no
 * stored state.
 */
#include "gelidedlabel.h"

#include <QPainter>
#include <QStyle>

GElidedLabel::GElidedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QRect GElidedLabel::textRect() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString GElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
}

// Any width will do: the text is shortened to fit.
QSize GElidedLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

void GElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    // In a right-to-left layout visualAlignment turns AlignLeft into AlignRight; the single-line
    // flag keeps a newline from starting a second line.
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextSingleLine;
    style()->drawItemText(&painter, textRect(), flags, palette(), isEnabled(), shownText(), foregroundRole());
}
