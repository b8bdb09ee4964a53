/*
 * Reads register numbers and values from text, checks that they fit one or two registers, and
 * groups a register map into runs of consecutive addresses. The functions share no state; the
 * readers report bad text through their return value.
 */
#include "gregisterplan.h"

#include <cmath>
#include <limits>

namespace GRegisterPlan {

bool readInt(const QString &text, int &value)
{
    bool ok = false;
    // On failure value becomes 0, unlike in the two tenths readers, which leave it untouched.
    value = text.trimmed().toInt(&ok, 0);
    return ok;
}

// The product is taken to the nearest representable tenth first, so that a
// text such as "2.3" gives 23 and not 22 through binary rounding.
bool readTenths(const QString &text, qint64 &value)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    const double tenths = number * 10.0;
    // Below this bound, just under 2^53, a double still holds whole numbers exactly and the cast
    // to qint64 cannot overflow.
    if (std::fabs(tenths) >= 9.0e15)
        return false;
    const double nudge = std::fabs(tenths) * 1e-12 + 1e-9;
    value = qint64(std::trunc(tenths + (tenths < 0 ? -nudge : nudge)));
    return true;
}

bool readTenthsInt(const QString &text, int &value)
{
    qint64 tenths = 0;
    if (!readTenths(text, tenths) || tenths < std::numeric_limits<int>::min()
        || tenths > std::numeric_limits<int>::max())
        return false;
    value = int(tenths);
    return true;
}

bool fitsRegister(qint64 value)
{
    return value >= 0 && value <= 0xFFFF;
}

bool fitsPair(qint64 value)
{
    return value >= 0 && value <= 0xFFFFFFFFLL;
}

// With maxRegisters 2, registers 10, 11, 12 and 20 give blocks keyed 10 (two values), 12 and 20:
// 12 follows 11, but the block is full.
QMap<int, QVector<int>> cutBlocks(const QMap<int, int> &map, int maxRegisters)
{
    QMap<int, QVector<int>> plan;
    QVector<int> *block = nullptr;
    // 64 bits wide, so that previous + 1 cannot overflow after the largest int key.
    qint64 previous = 0;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (block && it.key() == previous + 1 && block->size() < maxRegisters)
            block->append(it.value());
        else
            block = &plan.insert(it.key(), QVector<int>{it.value()}).value();
        previous = it.key();
    }
    return plan;
}

} // namespace GRegisterPlan
