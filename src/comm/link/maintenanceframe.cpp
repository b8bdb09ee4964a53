/*
 * Holds the command table, checksums and error texts of the maintenance link and assembles
 * outgoing frames. maintenanceBuildFrame() does not consult the table, so fitting the payload
 * length to the command is up to its caller. Nothing here keeps state between calls.
 */
#include "maintenanceframe.h"

#include <cstring>

namespace {

constexpr MaintenanceCommandSpec fixed(int length) { return {MaintenancePayload::Fixed, length}; }

MaintenanceCommandSpec lookUp(quint8 command)
{
    switch (command) {
    case 5: case 9: case 25:
        return fixed(2);
    case 7:
        return fixed(3);
    case 16:
        return fixed(7);
    case 23:
        return fixed(4);
    case 26: case 50:
        return fixed(1);
    case 82:
        return fixed(21);
    case 17: case 19: case 20: case 29: case 30: case 31: case 36: case 40: case 41:
    case 45: case 51: case 77: case 78: case 79: case 81: case 96: case 97:
        return fixed(0);
    case 28: case 43: case 47: case 48:
        // The 0 is no length here; the caller's own length applies.
        return {MaintenancePayload::CallerLength, 0};
    case 27: case 44: case 46: case 80:
        return {MaintenancePayload::AccessWord, 6};
    case 112:
        return {MaintenancePayload::ClearWord, 12};
    default:
        return {MaintenancePayload::NotInTable, 0};
    }
}

quint8 complementedSum(const quint8 *bytes, int count)
{
    // The sum wraps at 256: 0x80 and 0x90 add up to 0x10, whose complement is 0xEF.
    quint8 sum = 0;
    for (int i = 0; i < count; ++i)
        sum = static_cast<quint8>(sum + bytes[i]);
    return static_cast<quint8>(~sum);
}

// The position in the array is the error code, so the order must stay as it is.
const char *const kErrorTexts[] = {
    "E00: No error.",
    "E01: Ivalid Frame Data.",
    "E02: Not enough memory.",
    "E03: Caught non blocked signal.",
    "E04: Port timeout.",
    "E05: Invalid device.",
    "E06: Break condition.",
    "E07: Framing error.",
    "E08: I/O error.",
    "E09: Buffer overrun.",
    "E10: Recieve Overflow.",
    "E11: Recieve parity error.",
    "E12: Transmit Overflow.",
    "E13: Read failed.",
    "E14: Write failed.",
};

} // namespace

MaintenanceCommandSpec maintenanceCommandSpec(quint8 command)
{
    return lookUp(command);
}

quint8 maintenanceChecksum(const quint8 *bytes, qint16 count)
{
    // 0xFF is also the complement of an empty sum, so no bytes and a null pointer give the same
    // result.
    if (count <= 0 || !bytes)
        return 0xFF;
    return complementedSum(bytes, count);
}

quint8 maintenanceReplyChecksum(const quint8 *bytes, quint16 count)
{
    if (count == 0 || !bytes)
        return 0xFF;
    return complementedSum(bytes, count);
}

qint16 maintenanceBuildFrame(quint8 *out, quint8 command, const quint8 *payload, qint16 length)
{
    // A null payload is accepted only with length 0.
    if (!out || length < 0 || length > kMaintenancePayloadMax || (length > 0 && !payload))
        return -1;
    // A payload of 300 bytes gives 306, or 0x0132, which goes out as 0x32 and then 0x01.
    const qint16 total = static_cast<qint16>(length + kMaintenanceFrameMin);
    out[0] = kMaintenanceStart;
    out[1] = static_cast<quint8>(total & 0xFF);
    out[2] = static_cast<quint8>((total >> 8) & 0xFF);
    out[3] = command;
    // memmove allows a payload that already lies in out from index 4 on; the four bytes before
    // that have been overwritten by now.
    if (length > 0)
        std::memmove(out + 4, payload, static_cast<size_t>(length));
    // The sum covers the whole frame, so the checksum byte must be 0 and the end mark in place
    // before it is taken.
    out[total - 2] = 0;
    out[total - 1] = kMaintenanceEnd;
    out[total - 2] = maintenanceChecksum(out, total);
    return total;
}

QString maintenanceErrorText(int code)
{
    if (code < 0 || code >= static_cast<int>(sizeof kErrorTexts / sizeof kErrorTexts[0]))
        return QString();
    return QString::fromLatin1(kErrorTexts[code]);
}

quint8 configFileChecksum(const quint8 *bytes, quint16 count, quint8 addend)
{
    const quint8 complement = (count == 0 || !bytes) ? quint8(0xFF) : complementedSum(bytes, count);
    // The cast drops the carry: 0xEF plus an addend of 0x20 gives 0x0F.
    return static_cast<quint8>(complement + addend);
}
