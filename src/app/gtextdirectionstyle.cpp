#include "gtextdirectionstyle.h"

#include "gtextdirection.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QStyleOptionMenuItem>
#include <QStyleOptionProgressBar>
#include <QTextOption>
#include <QStyleOptionViewItem>
#include <QWidget>

GTextDirectionStyle::GTextDirectionStyle(QStyle *base) : QProxyStyle(base) {}

void GTextDirectionStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                      const QWidget *widget) const
{
    if (element == CE_ItemViewItem && option->direction == Qt::RightToLeft) {
        const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
        if (item && shownRightToLeft(item->text) != item->text) {
            QStyleOptionViewItem copy(*item);
            copy.text = shownRightToLeft(copy.text);
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
    }
    // A menu entry, and an entry of the list a combo box drops down: the
    // text before its shortcut.
    if (element == CE_MenuItem && option->direction == Qt::RightToLeft) {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (item) {
            const qsizetype tab = item->text.indexOf(QLatin1Char('\t'));
            const QString entry = item->text.left(tab);
            if (shownRightToLeft(entry) != entry) {
                QStyleOptionMenuItem copy(*item);
                copy.text = shownRightToLeft(entry) + (tab < 0 ? QString() : item->text.mid(tab));
                QProxyStyle::drawControl(element, &copy, painter, widget);
                return;
            }
        }
    }
    if (element == CE_ProgressBarLabel && drawProgressBarLabel(option, painter))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

// The percentage of a horizontal bar: the text colour over the groove and the
// highlighted text colour over the filled part, wherever the filled part
// lies. The base style mirrors the filled part of a right-to-left bar but
// not the two colours, which drew the text white on the white groove.
bool GTextDirectionStyle::drawProgressBarLabel(const QStyleOption *option, QPainter *painter) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
    if (!bar || !painter || !(bar->state & State_Horizontal) || bar->text.isEmpty())
        return false;
    const QRect rect = bar->rect;
    const qint64 steps = qint64(bar->maximum) - bar->minimum;
    const qint64 done = qBound<qint64>(0, qint64(bar->progress) - bar->minimum, qMax<qint64>(steps, 0));
    const int filled = steps > 0 ? int(done * rect.width() / steps) : 0;
    const bool fromRight = (bar->direction == Qt::RightToLeft) != bar->invertedAppearance;
    const QRect fill = fromRight ? QRect(rect.right() - filled + 1, rect.top(), filled, rect.height())
                                 : QRect(rect.left(), rect.top(), filled, rect.height());
    const QTextOption centred(Qt::AlignAbsolute | Qt::AlignHCenter | Qt::AlignVCenter);
    painter->save();
    painter->setClipRegion(QRegion(rect).subtracted(fill));
    painter->setPen(bar->palette.color(QPalette::Text));
    painter->drawText(rect, bar->text, centred);
    if (!fill.isEmpty()) {
        painter->setClipRect(fill);
        painter->setPen(bar->palette.color(QPalette::HighlightedText));
        painter->drawText(rect, bar->text, centred);
    }
    painter->restore();
    return true;
}

void GTextDirectionStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                                       bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    // The direction of the widget painted on, else of the painter.
    const QWidget *widget = painter && painter->device() && painter->device()->devType() == QInternal::Widget
                                ? static_cast<const QWidget *>(painter->device())
                                : nullptr;
    const bool rightToLeft = widget ? widget->layoutDirection() == Qt::RightToLeft
                                    : painter && painter->layoutDirection() == Qt::RightToLeft;
    const QString shown = rightToLeft ? shownRightToLeft(text) : text;
    if (rightToLeft && (flags & Qt::TextWordWrap) && painter && !shown.isEmpty()) {
        drawWrappedRightToLeft(painter, rect, flags, palette, enabled, shown, textRole);
        return;
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, shown, textRole);
}

// A right-to-left text that wraps (a status line of a download form) is laid
// out as a text document: the painter's own word wrap measures a line that
// ends in digits or a sign ("257،", "6553.5") narrower than it draws it, and
// the line's first glyphs ran past the left edge and were cut off.
void GTextDirectionStyle::drawWrappedRightToLeft(QPainter *painter, const QRect &rect, int flags,
                                                 const QPalette &palette, bool enabled, const QString &text,
                                                 QPalette::ColorRole textRole) const
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(painter->font());
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPlainText(text);
    document.setTextWidth(rect.width());
    const qreal height = document.size().height();
    qreal top = rect.top();
    if (flags & Qt::AlignVCenter)
        top += (rect.height() - height) / 2;
    else if (flags & Qt::AlignBottom)
        top += rect.height() - height;
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette;
    const QColor colour = textRole == QPalette::NoRole
            ? painter->pen().color()
            : palette.color(enabled ? QPalette::Active : QPalette::Disabled, textRole);
    context.palette.setColor(QPalette::Text, colour);
    painter->save();
    painter->translate(rect.left(), top);
    context.clip = QRectF(0, rect.top() - top, rect.width(), rect.height());
    document.documentLayout()->draw(painter, context);
    painter->restore();
}
