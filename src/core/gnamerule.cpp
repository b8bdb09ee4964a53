#include "gnamerule.h"

#include "gtextdirection.h"

#include <QCoreApplication>
#include <QList>

namespace {

// The index of the first refused character among the code points, -1 when
// none is.
int firstRefused(const QList<uint> &codes)
{
    for (int i = 0; i < codes.size(); ++i) {
        const uint code = codes.at(i);
        const QChar::Category category = QChar::category(char32_t(code));
        // The embeddings, overrides and isolates turn the text around them,
        // so a name holding one can show reversed, and so can its neighbours.
        const bool directionControl = (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph || directionControl)
            return i;
    }
    return -1;
}

} // namespace

QString GNameRule::refusal(const QString &name)
{
    const QList<uint> codes = name.toUcs4();
    const int i = firstRefused(codes);
    if (i < 0)
        return QString();
    return QCoreApplication::translate("GNameRule",
                                       "A name cannot hold control characters or line breaks; "
                                       "this one holds U+%1 at character %2.")
            .arg(isolated(QString::number(codes.at(i), 16).toUpper().rightJustified(4, QLatin1Char('0'))),
                 isolated(i + 1));
}

bool GNameRule::holdsRefused(const QString &name)
{
    return firstRefused(name.toUcs4()) >= 0;
}

bool GNameRule::isNameKey(const QString &key)
{
    return key == QLatin1String("Name") || key == QLatin1String("ChannelName") || key == QLatin1String("PointName");
}
