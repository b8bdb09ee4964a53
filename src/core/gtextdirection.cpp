#include "gtextdirection.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QWidget>

namespace {

const QChar kLeftToRightEmbedding(0x202A);
const QChar kPopDirectionalFormatting(0x202C);

bool embedded(const QString &text)
{
    return text.startsWith(kLeftToRightEmbedding) && text.endsWith(kPopDirectionalFormatting);
}

// A text that a right-to-left widget would lay out out of order.
bool needsEmbedding(const QString &text)
{
    return !text.isEmpty() && !embedded(text) && readsLeftToRight(text);
}

QString embed(const QString &text)
{
    return kLeftToRightEmbedding + text + kPopDirectionalFormatting;
}

} // namespace

QString leftToRight(const QString &text)
{
    if (text.isEmpty() || embedded(text) || QGuiApplication::layoutDirection() != Qt::RightToLeft)
        return text;
    return embed(text);
}

bool readsLeftToRight(const QString &text)
{
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return false;
        default:
            break;
        }
    }
    return true;
}

GTextDirectionStyle::GTextDirectionStyle(QStyle *base) : QProxyStyle(base) {}

void GTextDirectionStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                      const QWidget *widget) const
{
    if (element == CE_ItemViewItem && option->direction == Qt::RightToLeft) {
        const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
        if (item && needsEmbedding(item->text)) {
            QStyleOptionViewItem copy(*item);
            copy.text = embed(copy.text);
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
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
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled,
                              rightToLeft && needsEmbedding(text) ? embed(text) : text, textRole);
}
