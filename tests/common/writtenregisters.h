#pragma once

#include "iedwritetable.h"

#include <QList>
#include <QString>

// The registers an IED write table writes, in its order, read from the
// table's bytes as the RTU reads them (table points at size bytes).
inline QList<int> writtenRegisters(const quint8 *table, int size)
{
    QList<int> registers;
    for (int i = 0; i + 3 < size && table[i] != 0;) {
        const int first = table[i + 1] | (table[i + 2] << 8);
        const int count = table[i + 3];
        for (int k = 0; k < count; ++k)
            registers << first + k;
        i += 4 + 2 * count;
    }
    return registers;
}

inline QList<int> writtenRegisters(const IedWriteTable &table)
{
    return writtenRegisters(table.data(), int(table.size()));
}

// The registers the write table built from a record's setup numbers writes.
inline QList<int> writtenRegisters(const QString &setupNumbers)
{
    IedWriteTable table;
    table.fill(0);
    IedWrite::build(setupNumbers, table);
    return writtenRegisters(table);
}
