// Drives the maintenance-link reply reader with arbitrary bytes arriving on
// a link in memory, on either link kind, in pieces and with delays, and
// checks what the reader may and may not do with the record.
//
// Input: [options] [expected command] [piece size] reply bytes...
//   options bit 0: serial (1) or TCP link; bit 1: the peer goes away once
//   the bytes are read; bits 2-3: time-out setting; bits 4-7: delay between
//   pieces in units of 7 ms.

#include "maintenanceframe.h"
#include "maintenanceio.h"
#include "maintenancelink.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const uint8_t options = data[0];
    const uint8_t command = data[1];
    const size_t pieceSize = data[2] == 0 ? size : data[2];
    data += 3;
    size -= 3;

    MaintenanceManualClock clock;
    MaintenanceMemoryIo io(&clock);
    const int delay = (options >> 4) * 7;
    for (size_t at = 0; at < size; at += pieceSize) {
        const size_t n = size - at < pieceSize ? size - at : pieceSize;
        io.addIncoming(QByteArray(reinterpret_cast<const char *>(data + at), static_cast<qsizetype>(n)),
                       at == 0 ? 0 : delay);
    }
    io.setClosedWhenEmpty(options & 0x02);

    MaintenanceLinkSettings settings;
    settings.baudrate = (options & 0x0C) == 0x0C ? 0 : 9600;
    settings.serialTimeout = ((options >> 2) & 0x03) * 60;
    settings.ethernetTimeout = settings.serialTimeout;
    settings.retryCount = (options >> 2) & 0x03;

    auto frame = std::make_unique<maintenance_frame>();
    frame->io = &io;
    frame->timer.setClock(&clock);
    frame->linkMode = (options & 0x01) ? MaintenanceSerialLink : MaintenanceTcpLink;
    frame->command = command;
    frame->replyLength = 7;
    std::memset(frame->replyData, 0x5C, sizeof frame->replyData);

    const int result = maintenanceReceiveReply(frame.get(), settings);

    switch (result) {
    case MaintenanceOk:
        if (frame->replyLength > kMaintenancePayloadMax)
            __builtin_trap();
        if (frame->command != command && frame->command != kMaintenanceRefused)
            __builtin_trap();
        break;
    case MaintenanceInvalidFrame:
    case MaintenancePortTimeout:
    case MaintenanceFramingError:
    case MaintenanceIoError:
    case MaintenanceReadFailed:
        // A failed receive leaves the last reply as it was.
        if (frame->replyLength != 7 || frame->replyData[0] != 0x5C || frame->command != command)
            __builtin_trap();
        break;
    default:
        __builtin_trap();
    }
    if (maintenanceErrorText(result).isEmpty())
        __builtin_trap();
    return 0;
}
