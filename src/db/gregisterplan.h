#pragma once

#include <QMap>
#include <QString>
#include <QVector>

// Register-write plans of the MODBUS devices (power meters, AC input cards):
// the number readers of the register maps and the cutting of a register map
// into write blocks.
namespace GRegisterPlan {

constexpr int kMaxBlockRegisters = 48;

// Integer with automatic base: "0x" hexadecimal, a leading "0" octal, else decimal.
bool readInt(const QString &text, int &value);
// A decimal number times 10, truncated toward zero ("2.3" gives 23).
bool readTenths(const QString &text, qint64 &value);
bool readTenthsInt(const QString &text, int &value);

// What one holding register holds (0 to 65535) and what a pair of them,
// "low-high", holds as one 32-bit value. A value that does not fit is
// refused by the plans, never cut to the register: cut, it would reach the
// device as another value.
bool fitsRegister(qint64 value);
bool fitsPair(qint64 value);

// Register -> value, walked in ascending register order: a register that
// follows the previous one by 1 joins the current block while that holds
// fewer than maxRegisters; any other starts a new block keyed by itself.
QMap<int, QVector<int>> cutBlocks(const QMap<int, int> &map, int maxRegisters = kMaxBlockRegisters);

} // namespace GRegisterPlan
