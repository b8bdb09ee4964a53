#pragma once

#include <QString>

// The row order of a power meter's configuration values (ConfigParam2), as
// the rows of its "cs<kind>DeviceConfig" section stand. The order changed
// once: the meter's slave address and clock left the configuration (the
// address is the device's Modbus Address, the clock is set by "Sync With PC
// Time"), and the rows the scale rules read moved to their fixed places. A
// record keeps the mark of the order its values are in (ConfigChsParam2 of its
// row); values without today's mark are moved into today's rows when they are
// read.
namespace GPmLayout {

// The mark of today's order.
QString current();

// The configuration values of a meter of the kind, in today's order: values
// marked with another mark and laid out in the earlier order (by their count)
// have their rows moved, dropped or added at their defaults; any other text,
// and the values of another kind of device, come back as they are.
QString configuration(const QString &kind, const QString &values, const QString &mark);

// Brings a model or device record's values into today's order and marks them
// so; a record of another kind is left as it is.
template <class R>
void upgrade(R &record)
{
    if (record.ConfigLayout == current())
        return;
    const QString kind = record.ConnectionType;
    if (kind != QLatin1String("PM1") && kind != QLatin1String("PM2") && kind != QLatin1String("PM3"))
        return;
    record.ConfigParam2 = configuration(kind, record.ConfigParam2, record.ConfigLayout);
    record.ConfigLayout = current();
}

} // namespace GPmLayout
