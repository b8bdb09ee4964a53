#pragma once

#include <QString>
#include <QVariant>

// Carry property values between the records' int and text fields and the
// QVariant of the property panel. Every record-field getter and setter uses
// them, so that a value converts the same way wherever it is read or written.

// A variant of type int holding v.
QVariant intToVariant(int v);
// A valid string variant holding s, also for a null or empty text.
QVariant stringToVariant(const QString &s);
// The toolkit's int conversion (QVariant::toInt): a decimal text with blanks
// around it, a double cut toward zero, a bool as 1 or 0; 0 for anything else.
void variantToInt(int *out, const QVariant &value);
// The toolkit's text conversion (QVariant::toString); an invalid variant gives
// the null text.
void variantToString(QString *out, const QVariant &value);

// Whether writing value into a field whose current value is current would
// leave the field as it is: value is compared after the conversion the field's
// setter applies (a text field stores value's text, an int field its int), so
// that an editor answering an int for a text field ("5" and 5) is no change.
// An invalid current value (a key the record does not have) never matches.
bool sameFieldValue(const QVariant &current, const QVariant &value);

// How a stored real (a scale factor, an offset) reads wherever it is shown:
// up to six significant digits, the shorter of fixed and exponent notation
// ("0.0001", "2e-05", "4000").
QString realText(double value);

// A number shown through a definition's printf format ("%.1f", "%d"): a real
// (real true) or an integer printed through the format. The null text when the
// format does not hold exactly one conversion, so that the caller shows the
// value as it is.
QString formattedNumber(const QString &format, bool real, const QVariant &value);
