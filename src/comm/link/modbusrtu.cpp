/*
 * Builds request frames for a MODBUS RTU master and checks and unpacks the replies. The builders
 * lay out the header and data, then modbusAppendCrc adds the CRC and copies the frame to the
 * caller's buffer. modbusParseReply and modbusExceptionCode check the CRC themselves, while
 * modbusReplyMatches compares only address and function and so does not show that a reply arrived
 * intact. Nothing is kept between calls; the functions share only constant CRC tables.
 */
#include "modbusrtu.h"

#include <array>
#include <cstring>

namespace {

// The two 256-entry tables of the serial-line CRC: for an index, the value
// to combine into the byte sent first and the byte sent second. They are the
// reflected CRC-16 of the index with the polynomial 0xA001, split in halves.
struct CrcTables {
    // The empty initialisers let makeTables declare a CrcTables: before C++20 a constexpr function
    // may not hold an uninitialised variable.
    std::array<quint8, 256> first{};
    std::array<quint8, 256> second{};
};

constexpr CrcTables makeTables()
{
    CrcTables tables;
    for (int i = 0; i < 256; ++i) {
        // Index 1 ends as 0xC0C1, so first[1] is 0xC1 and second[1] is 0xC0.
        unsigned crc = static_cast<unsigned>(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xA001u : crc >> 1;
        tables.first[static_cast<size_t>(i)] = static_cast<quint8>(crc & 0xFFu);
        tables.second[static_cast<size_t>(i)] = static_cast<quint8>(crc >> 8);
    }
    return tables;
}

constexpr CrcTables kTables = makeTables();

// Builds the 8-byte request shared by functions 3 and 6. The low 16 bits of a and b go out, so a
// start of 300 becomes 0x01, 0x2C.
int frameOf(quint8 slave, quint8 *out, quint8 function, int a, int b)
{
    quint8 frame[8];
    frame[0] = slave;
    frame[1] = function;
    frame[2] = static_cast<quint8>((a >> 8) & 0xFF);
    frame[3] = static_cast<quint8>(a & 0xFF);
    frame[4] = static_cast<quint8>((b >> 8) & 0xFF);
    frame[5] = static_cast<quint8>(b & 0xFF);
    modbusAppendCrc(out, frame, 6);
    return 8;
}

bool crcOk(const quint8 *reply, int length)
{
    const quint16 crc = modbusCrc16(reply, static_cast<quint16>(length - 2));
    return reply[length - 2] == (crc >> 8) && reply[length - 1] == (crc & 0xFF);
}

// Comparing index with capacity - entries avoids the overflow that index + entries could cause.
// With 8 entries and a capacity of 16, the highest index accepted is 8.
bool fits(int index, int entries, int capacity)
{
    return index >= 0 && capacity >= 0 && entries <= capacity && index <= capacity - entries;
}

} // namespace

quint16 modbusCrc16(const quint8 *bytes, quint16 count)
{
    quint8 first = 0xFF;
    quint8 second = 0xFF;
    for (quint16 i = 0; i < count; ++i) {
        // first is the CRC's low-order byte, which meets the next data byte. One lookup replaces
        // eight single-bit shifts, after which second moves down into first's place.
        const quint8 index = static_cast<quint8>(first ^ bytes[i]);
        first = static_cast<quint8>(second ^ kTables.first[index]);
        second = kTables.second[index];
    }
    return static_cast<quint16>((first << 8) | second);
}

void modbusAppendCrc(quint8 *out, quint8 *frame, quint8 n)
{
    if (n > kModbusFrameMax - 2)
        return;
    // The CRC is stored in frame before the copy, so frame needs room for n + 2 bytes just as out
    // does.
    const quint16 crc = modbusCrc16(frame, n);
    frame[n] = static_cast<quint8>(crc >> 8);
    frame[n + 1] = static_cast<quint8>(crc & 0xFF);
    std::memcpy(out, frame, static_cast<size_t>(n) + 2);
}

int modbusReadHoldingRegisters(quint8 slave, quint8 *out, int start, int count)
{
    return frameOf(slave, out, 3, start, count);
}

int modbusWriteSingleRegister(quint8 slave, quint8 *out, int address, int value)
{
    return frameOf(slave, out, 6, address, value);
}

int modbusWriteMultipleRegisters(quint8 slave, quint8 *out, int start, int count, const quint16 *values)
{
    // At the limit of 123 registers n is 253 and the frame 255 bytes, the most modbusAppendCrc
    // accepts. A count of 0 needs no values and gives 9 bytes.
    if (count < 0 || count > kModbusMaxWriteRegisters || (count > 0 && !values))
        return 0;
    quint8 frame[256];
    frame[0] = slave;
    frame[1] = 16;
    frame[2] = static_cast<quint8>((start >> 8) & 0xFF);
    frame[3] = static_cast<quint8>(start & 0xFF);
    frame[4] = static_cast<quint8>((count >> 8) & 0xFF);
    frame[5] = static_cast<quint8>(count & 0xFF);
    frame[6] = static_cast<quint8>((2 * count) & 0xFF);
    for (int i = 0; i < count; ++i) {
        frame[7 + 2 * i] = static_cast<quint8>(values[i] >> 8);
        frame[8 + 2 * i] = static_cast<quint8>(values[i] & 0xFF);
    }
    const int n = 7 + 2 * count;
    modbusAppendCrc(out, frame, static_cast<quint8>(n));
    return n + 2;
}

int modbusParseReply(int *values, int capacity, const quint8 *reply, int index, int length)
{
    if (!reply || length < 3)
        return ModbusReplyBad;
    // A MODBUS RTU frame is at most 255 bytes; the CRC covers at most 65535.
    if (length > 0xFFFF + 2 || !crcOk(reply, length))
        return ModbusReplyBad;

    const int dataEnd = length - 2;   // the bytes before the CRC
    switch (reply[1]) {
    case 1:
    case 2: {
        const int byteCount = reply[2];
        // In a reply of 3 or 4 bytes reply[2] belongs to the CRC, but 3 + byteCount then exceeds
        // dataEnd, so it is refused.
        if (3 + byteCount > dataEnd || !values || !fits(index, 8 * byteCount, capacity))
            return ModbusReplyBad;
        for (int i = 0; i < byteCount; ++i) {
            // The lowest bit comes first: a data byte of 0x05 sets entries 0 and 2 of its eight to
            // 1 and the others to 0.
            const quint8 byte = reply[3 + i];
            for (int bit = 0; bit < 8; ++bit)
                values[index + 8 * i + bit] = (byte >> bit) & 1;
        }
        return ModbusReplyOk;
    }
    case 3:
    case 4: {
        const int byteCount = reply[2];
        // An odd byte count is refused because the last register would take its low byte from
        // beyond the data.
        if (byteCount % 2 != 0 || 3 + byteCount > dataEnd || !values || !fits(index, byteCount / 2, capacity))
            return ModbusReplyBad;
        for (int j = 0; j < byteCount; j += 2)
            values[index + j / 2] = reply[3 + j] * 256 + reply[4 + j];
        return ModbusReplyOk;
    }
    case 6:
    case 16:
        if (length < 8 || !values || !fits(index, 2, capacity))
            return ModbusReplyBad;
        values[index] = reply[2] * 256 + reply[3];
        values[index + 1] = reply[4] * 256 + reply[5];
        return ModbusReplyOk;
    default:
        return ModbusReplyUnhandled;
    }
}

bool modbusReplyMatches(const quint8 *request, int requestLength, const quint8 *reply, int replyLength)
{
    if (!request || !reply || requestLength < 2 || replyLength < 2)
        return false;
    return reply[0] == request[0] && (reply[1] & 0x7F) == request[1];
}

int modbusExceptionCode(const quint8 *reply, int length)
{
    // The length is tested before reply[1] is read. Five bytes are address, function, code and the
    // two of the CRC.
    if (!reply || length != 5 || !(reply[1] & 0x80) || !crcOk(reply, length))
        return -1;
    return reply[2];
}
