#include "gpmlayout.h"

#include <QStringList>

namespace {

// Today's row r takes the earlier row kFrom[r]; a negative entry is a row the
// earlier order did not have.
constexpr int kAdded = -1;
constexpr int kCurrentInputFromCtSecondary = -2;

struct Earlier
{
    const char *kind;
    int count;               // values in the earlier order
    QList<int> from;         // per row of today's order
    const char *added;       // the value of an added row
};

const Earlier kEarlier[] = {
    // Name, current input, baud rate, parity, PT ratio, CT ratio, wiring,
    // stop bits (new), PT secondary voltage and the rest as they were.
    {"PM1", 14, {0, 1, 3, 7, 5, 4, 6, kAdded, 8, 9, 10, 11, 12, 13}, "1"},
    // Current input (from the CT secondary current), baud rate, parity, PT
    // primary, CT primary, stop bits ... backlight timeout, then the name.
    {"PM2", 22, {kCurrentInputFromCtSecondary, 2, 5, 4, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}, ""},
    // CT primary and secondary, PT primary and secondary, then the serial
    // line, wiring and the rest as they were.
    {"PM3", 22, {5, 6, 7, 8, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15}, ""},
};

} // namespace

QString GPmLayout::current()
{
    return QStringLiteral("2");
}

QString GPmLayout::configuration(const QString &kind, const QString &values, const QString &mark)
{
    if (mark == current() || values.isEmpty())
        return values;
    for (const Earlier &earlier : kEarlier) {
        if (kind != QLatin1String(earlier.kind))
            continue;
        const QStringList old = values.split(QLatin1Char('@'));
        if (old.size() != earlier.count)
            return values;
        QStringList rows;
        for (int from : earlier.from) {
            if (from >= 0)
                rows << old.at(from);
            else if (from == kCurrentInputFromCtSecondary)
                // CT secondary 1 A or 5 A: current input 0 (1 A) or 1 (5 A).
                rows << (old.at(8).trimmed() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
            else
                rows << QString::fromLatin1(earlier.added);
        }
        return rows.join(QLatin1Char('@'));
    }
    return values;
}
