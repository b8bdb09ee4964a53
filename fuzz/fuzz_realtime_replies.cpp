// Drives the real-time monitor's reply decoders as the communication thread
// calls them: each decoder only on a reply at least as long as it needs, the
// event records on whole records, the point values on any buffer and any
// point indices. The reply is copied to an exactly sized buffer, so that a
// read past it is caught.
//
// Input: [selector] [index bytes: 4] reply bytes...

#include "grealdecode.h"

#include <cstdint>
#include <vector>

using namespace GRealDecode;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5 || size > 4096)
        return 0;
    const int selector = data[0] % 6;
    QList<PointRow> rows;
    for (int i = 1; i < 5; ++i)
        rows.append(PointRow{static_cast<int>(data[i]) - 8, 0.5, 1.0});
    const std::vector<uint8_t> reply(data + 5, data + size);
    const int length = static_cast<int>(reply.size());
    const quint8 *bytes = reply.data();
    const QByteArray buffer(reinterpret_cast<const char *>(bytes), length);

    switch (selector) {
    case 0:
        if (length >= kStatusReplySize && statusValues(fixedText(bytes, qMin(48, length)), bytes).size() != kStatusValueCount)
            __builtin_trap();
        break;
    case 1:
        if (length >= kLanReplySize && lanValues(bytes).size() != kLanValueCount)
            __builtin_trap();
        break;
    case 2:
        if (length >= kProtocolReplySize && protocolStatusCells(bytes).size() != 40)
            __builtin_trap();
        break;
    case 3:
        for (int i = 0; i + kEventRecordSize <= length; i += kEventRecordSize) {
            const int year = data[1] % 2 ? 2026 : kYearUnknown;
            if (soeRow(bytes + i, year, QStringList{QStringLiteral("a")}).cells.size() != 5)
                __builtin_trap();
            realSoeDate(bytes + i, year);
            systemEventRow(bytes + i, {});
            realSystemEventDate(bytes + i);
        }
        break;
    case 4: {
        QStringList raw, value;
        aiTexts(rows, data[1] % 16, buffer, &raw, &value);
        accTexts(rows, data[2] % 16, buffer, &raw, &value);
        if (diTexts(rows, buffer).size() != rows.size())
            __builtin_trap();
        break;
    }
    default: {
        int offset = 0;
        for (const MemoryRequest &r : memoryPlan(kAiArea, kAiRecord, data[1] % 64, data[2] % 128, 504, 6)) {
            if (r.offset != offset || r.bytes > 512 || r.bytes % 2)
                __builtin_trap();
            offset += r.bytes;
        }
        break;
    }
    }
    return 0;
}
