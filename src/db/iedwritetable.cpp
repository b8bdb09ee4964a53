#include "iedwritetable.h"

#include "gdbutil.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

constexpr int kFieldsPerRow = 5;
constexpr int kLastUsedByte = 254;

// One write as read from a setup row. Rows are placed in the order of their
// function code (5, 6, then 16), register and value.
struct WriteEntry {
    int code;
    qint64 reg;
    qint64 value;
};

bool entryBefore(const WriteEntry &a, const WriteEntry &b)
{
    if (a.code != b.code)
        return a.code < b.code;
    if (a.reg != b.reg)
        return a.reg < b.reg;
    return a.value < b.value;
}

// A field that is not a decimal integer reads as 0.
qint64 numberField(const QStringList &fields, int index)
{
    bool ok = false;
    const qint64 value = GDb::paramAt(fields, index).trimmed().toLongLong(&ok, 10);
    return ok ? value : 0;
}

int tableCode(qint64 funcCode)
{
    switch (funcCode) {
    case 1: return 16;   // write multiple registers
    case 2: return 6;    // write single register
    case 3: return 5;    // write single coil
    default: return 0;   // free row or unknown: left out
    }
}

void put16(IedWriteTable &table, int at, qint64 value)
{
    table[at] = quint8(value & 0xFF);
    table[at + 1] = quint8((value >> 8) & 0xFF);
}

} // namespace

namespace IedWrite {

int build(const QString &setupNumbers, IedWriteTable &table)
{
    const QStringList fields = GDb::splitParams(setupNumbers);

    std::vector<WriteEntry> entries;
    for (int first = 0; first + kFieldsPerRow <= fields.size(); first += kFieldsPerRow) {
        const int code = tableCode(numberField(fields, first + 2));
        if (code == 0)
            continue;
        const qint64 reg = numberField(fields, first);
        const qint64 value = numberField(fields, first + 1);
        // A negative register number or value has no 16-bit MODBUS meaning
        // here: such a row is left out rather than written as something else.
        if (reg < 0 || value < 0)
            continue;
        entries.push_back({code, reg, value});
    }

    std::fill(table.begin(), table.begin() + kLastUsedByte + 1, quint8(0));
    int position = -1;
    int previousCode = -1;
    qint64 previousReg = -1;
    int previousStart = -1;

    std::stable_sort(entries.begin(), entries.end(), entryBefore);
    for (const WriteEntry &entry : entries) {
        const bool continuesRun = entry.code == 16 && previousCode == 16
                && entry.reg == previousReg + 1 && table[previousStart + 3] < kMaxRunValues;
        if (continuesRun) {
            if (position >= kLastUsedByte - 1)
                return position + kOverflow;
            put16(table, position + 1, entry.value);
            position += 2;
            ++table[previousStart + 3];
            previousReg = entry.reg;
        } else {
            if (position >= kLastUsedByte - 7)
                return position + kOverflow;
            previousStart = position + 1;
            table[previousStart] = quint8(entry.code);
            put16(table, previousStart + 1, entry.reg);
            table[previousStart + 3] = 1;
            put16(table, previousStart + 4, entry.value);
            position += 6;
            previousCode = entry.code;
            previousReg = entry.reg;
        }
    }
    return position;
}

} // namespace IedWrite
