#pragma once

#include <QString>

// The check a definition puts on a typed value: a pattern that the whole text
// must match and, for a number, the range that the refusal text states ("A
// number from 0 to 65519" allows 0 to 65519, "A number up to 255" 0 to 255).
// A pattern that only counts digits cannot say that 99999 is too large; the
// stated range does.
struct GValueRule
{
    QString pattern;     // empty: any text matches
    QString errorText;   // the refusal text, which may state the range
    bool number = false; // the field holds a number (a %d or %f format)

    bool accepts(const QString &text) const;

    // The range a text states: its first two numbers, or 0 and its only
    // number. False when it states none.
    static bool statedRange(const QString &text, double *lowest, double *highest);
    // Whether a printf format names a number (%d, %x, %X, %f with at most one
    // digit of width and of precision).
    static bool isNumberFormat(const QString &format);
};
