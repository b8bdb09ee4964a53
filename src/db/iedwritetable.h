#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The MODBUS write table of an IED or power meter: the setup registers of the
// device as a compact list of write commands that the RTU, as MODBUS master,
// sends to the device to set it up. The configuration image carries it.
//
// Entry layout (numbers little-endian, low byte first):
//   byte 0      function: 5 (single coil), 6 (single register), 16 (multiple registers)
//   bytes 1-2   register number
//   byte 3      n, the number of values (1 for 5 and 6, 1 to 120 for 16)
//   bytes 4..   n values of 2 bytes, for consecutive registers
// Entries follow one another from byte 0; bytes 0 to 254 are used, the rest of
// them is 0, byte 255 is never touched.
using IedWriteTable = std::array<quint8, 256>;

namespace IedWrite {

constexpr int kMaxRunValues = 120;
// Any result above this value means that an entry found no room.
constexpr int kOverflow = 1000;

// Builds the table from the numbers of the setup rows: groups of five fields
// "@"-joined (register, value, function code 1/2/3, two display flags).
// Returns the index of the last byte used (-1 when no row gives an entry), or
// that index plus 1000 when an entry found no room; the table then keeps the
// entries placed before it.
int build(const QString &setupNumbers, IedWriteTable &table);

} // namespace IedWrite
