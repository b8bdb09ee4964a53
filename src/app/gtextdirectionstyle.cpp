#include "gtextdirectionstyle.h"

#include "gtextdirection.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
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
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, rightToLeft ? shownRightToLeft(text) : text, textRole);
}
