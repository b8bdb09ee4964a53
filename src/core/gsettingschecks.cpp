/*
 * Both tests match the whole text against a pattern compiled once, on the first call, so a blank
 * or sign anywhere refuses it.
 */
#include "gsettingschecks.h"

#include <QRegularExpression>

bool isUInt16Text(const QString &text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
            QStringLiteral("[0-9]{1,4}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5]")));
    return pattern.match(text).hasMatch();
}

bool isIpv4Text(const QString &text)
{
    // Leading zeros pass ("001"), while 256 fits none of the alternatives.
    static const QString part = QStringLiteral("([01]?[0-9][0-9]|[01]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
            part + QStringLiteral("\\.") + part + QStringLiteral("\\.") + part + QStringLiteral("\\.") + part));
    return pattern.match(text).hasMatch();
}
