/*
 * Checks a typed value in two stages: the whole text must match the pattern, then a number must
 * lie in the range that statedRange reads out of the refusal text. The wording of that text
 * therefore takes part in the check, and changing its first two numbers changes what is accepted.
 */
#include "gvaluerule.h"

#include <QRegularExpression>

bool GValueRule::statedRange(const QString &text, double *lowest, double *highest)
{
    // Numbers in any script's digits ("عددی از 0 تا 65519" reads like the
    // English text).
    QList<double> numbers;
    QString digits;
    const auto take = [&]() {
        if (!digits.isEmpty())
            numbers << digits.toDouble();
        digits.clear();
    };
    // Runs one step past the end, where the null character makes take() store a number that ends
    // the text.
    for (int i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text.at(i) : QChar();
        if (c.isDigit()) {
            digits += QChar(u'0' + c.digitValue());
        } else if (c == QLatin1Char('.') && !digits.isEmpty() && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            digits += c;
        } else if (c == QLatin1Char('-') && digits.isEmpty() && i + 1 < text.size() && text.at(i + 1).isDigit()
                   && (i == 0 || text.at(i - 1).isSpace())) {
            // A minus counts as a sign only at the start or after a blank, so "0-255" gives 0 and
            // 255.
            digits += c;
        } else {
            take();
        }
    }
    if (numbers.isEmpty())
        return false;
    *lowest = numbers.size() >= 2 ? numbers.at(0) : 0;
    *highest = numbers.size() >= 2 ? numbers.at(1) : numbers.at(0);
    return *lowest <= *highest;
}

bool GValueRule::isNumberFormat(const QString &format)
{
    static const QRegularExpression real(QStringLiteral("%[0-9]?(\\.)?[0-9]?f"));
    static const QRegularExpression integer(QStringLiteral("%[0]?[1-9]?[dxX]"));
    return real.match(format).hasMatch() || integer.match(format).hasMatch();
}

bool GValueRule::accepts(const QString &text) const
{
    if (!pattern.isEmpty()) {
        const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
        if (!re.isValid() || !re.match(text).hasMatch())
            return false;
    }
    double lowest = 0;
    double highest = 0;
    if (!number || !statedRange(errorText, &lowest, &highest))
        return true;
    bool ok = false;
    const QString trimmed = text.trimmed();
    double value = trimmed.toDouble(&ok);
    if (!ok)
        value = trimmed.toLongLong(&ok, 0);   // "0x1F"
    // Text that is no number passes here, leaving its refusal to the pattern.
    return !ok || (lowest <= value && value <= highest);
}
