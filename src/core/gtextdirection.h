#pragma once

#include <QProxyStyle>
#include <QString>

// Texts that read left to right in either language: numbers, paths, slot
// and terminal texts, protocol cells. Inside a right-to-left screen the bidi
// rules would move their signs and separators to the far end ("-2e-05" as
// "2e-05-", "./tmp" as "tmp/."); these keep them in order.

// The text as a left-to-right embedding while the program lays out right to
// left; unchanged otherwise. For a number or a path placed into a sentence of
// the language.
QString leftToRight(const QString &text);

// Whether the text holds no letter of a right-to-left script, so that it
// reads left to right as a whole.
bool readsLeftToRight(const QString &text);

// The application's style with one rule added: in a right-to-left widget, a
// text of an item view cell, a label, a button, a header or a tab that reads
// left to right as a whole is laid out left to right. Its place in the widget
// (the alignment) stays as it is. Every table of the program sets its cell
// direction here.
class GTextDirectionStyle : public QProxyStyle
{
public:
    // Takes over the base style (the application's when null).
    explicit GTextDirectionStyle(QStyle *base = nullptr);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
