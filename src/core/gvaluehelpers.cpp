#include "gvaluehelpers.h"

QVariant intToVariant(int v)
{
    return QVariant(v);
}

QVariant stringToVariant(const QString &s)
{
    return QVariant(s);   // valid (of type string) also for a null text
}

void variantToInt(int *out, const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        // QVariant::toInt does not accept blanks around the number.
        bool ok = false;
        const int v = value.toString().trimmed().toInt(&ok);
        *out = ok ? v : 0;
        return;
    }
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        *out = int(value.toDouble());   // cut toward zero (toInt would round)
        return;
    }
    *out = value.toInt();
}

void variantToString(QString *out, const QVariant &value)
{
    *out = value.isValid() ? value.toString() : QString();
}

bool sameFieldValue(const QVariant &current, const QVariant &value)
{
    if (!current.isValid())
        return false;
    if (current.typeId() == QMetaType::Int) {
        int v = 0;
        variantToInt(&v, value);
        return v == current.toInt();
    }
    if (current.typeId() == QMetaType::QString) {
        QString v;
        variantToString(&v, value);
        return v == current.toString();
    }
    return current == value;
}

QString realText(double value)
{
    return QString::asprintf("%g", value);
}

QString formattedNumber(const QString &format, bool real, const QVariant &value)
{
    // One conversion and one argument: a format with any further conversion
    // would read past the argument.
    if (format.count(QLatin1Char('%')) - 2 * format.count(QLatin1String("%%")) != 1)
        return QString();
    const QByteArray spec = format.toLatin1();
    return real ? QString::asprintf(spec.constData(), value.toDouble())
                : QString::asprintf(spec.constData(), value.toInt());
}
