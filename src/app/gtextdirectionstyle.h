#pragma once

#include <QProxyStyle>

// The application's style with one rule added: in a right-to-left widget, a
// text of an item view cell, a menu or drop-down list entry, a label, a
// button, a header or a tab that reads left to right as a whole (a number, a
// path, a slot, a protocol cell), the left-to-right part a text begins with
// (a slot followed by a word of the language) and a left-to-right part with
// signs or brackets inside a text of the language (the "(*.db)" of a file
// dialog's filter), is laid out left to right (shownRightToLeft). Its place
// in the widget (the alignment) stays as it is. Every table of the program
// sets its cell direction here; the texts themselves hold no direction marks.
// A progress bar's percentage reads in a colour set off from what lies under
// it, its filled part on either side; a right-to-left text that wraps keeps
// every glyph inside its rectangle.
class GTextDirectionStyle : public QProxyStyle
{
public:
    // Takes over the base style (the application's when null).
    explicit GTextDirectionStyle(QStyle *base = nullptr);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    bool drawProgressBarLabel(const QStyleOption *option, QPainter *painter) const;
    void drawWrappedRightToLeft(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                                const QString &text, QPalette::ColorRole textRole) const;
};
