// Drives the MODBUS reply parser with arbitrary replies, start indices and
// output capacities; the output array is exactly as large as the capacity
// given, so that a write past it is caught.
//
// Input: [index] [capacity] [flags] reply bytes...
//   flags bit 0: append the reply's correct CRC, to reach the data checks.

#include "modbusrtu.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3 || size > 4096)
        return 0;
    const int index = static_cast<int>(data[0]) - 16;
    const int capacity = data[1] * 8;
    const bool withCrc = data[2] & 0x01;
    std::vector<uint8_t> reply(data + 3, data + size);
    if (withCrc && reply.size() <= 0xFFFF) {
        const quint16 crc = modbusCrc16(reply.data(), static_cast<quint16>(reply.size()));
        reply.push_back(static_cast<uint8_t>(crc >> 8));
        reply.push_back(static_cast<uint8_t>(crc & 0xFF));
    }
    // Exactly sized copies, so that a read past the reply is caught too.
    std::vector<uint8_t> exact(reply);
    std::vector<int> values(static_cast<size_t>(capacity));
    const int length = static_cast<int>(exact.size());
    const uint8_t *bytes = exact.empty() ? nullptr : exact.data();

    const int result = modbusParseReply(values.empty() ? nullptr : values.data(), capacity, bytes, index, length);
    if (result < 0 || result > 2)
        __builtin_trap();
    if (result == 0 && length < 5)
        __builtin_trap();
    if (bytes) {
        modbusExceptionCode(bytes, length);
        const uint8_t request[8] = {1, 3, 0, 0, 0, 1, 0x84, 0x0A};
        modbusReplyMatches(request, 8, bytes, length);
    }
    return 0;
}
