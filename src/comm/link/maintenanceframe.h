#pragma once

#include "maintenanceclock.h"

#include <QString>
#include <QtGlobal>

#include <atomic>

class MaintenanceIo;
class QSerialPort;
class QTcpSocket;
struct MaintenanceLinkSettings;

// Frames of the maintenance link to the RTU's CPU card. On the wire, both
// ways, little-endian:
//   0x02 | frame length L (2 bytes) | command | payload (L - 6) | checksum | 0x03
// The checksum is the one's complement of the 8-bit sum of all L bytes taken
// with the checksum byte as 0.

constexpr int kMaintenancePayloadMax = 2000;
constexpr int kMaintenanceFrameMin = 6;
constexpr int kMaintenanceFrameMax = kMaintenancePayloadMax + kMaintenanceFrameMin;
constexpr quint8 kMaintenanceStart = 0x02;
constexpr quint8 kMaintenanceEnd = 0x03;
constexpr quint8 kMaintenanceRefused = 0xAA;    // command byte of a reply that refuses
constexpr quint8 kMaintenanceSubCodeOld = 241;  // access word A or B, by the access-word flag
constexpr quint8 kMaintenanceSubCodeNew = 242;  // access word B

enum MaintenanceLinkMode : quint8 {
    MaintenanceSerialLink = 1,
    MaintenanceTcpLink = 2,   // any value but 1 is the TCP link
};

// Result codes of the send and the receive (see maintenanceErrorText).
enum MaintenanceResult {
    MaintenanceOk = 0,
    MaintenanceInvalidFrame = 1,
    MaintenancePortTimeout = 4,
    MaintenanceFramingError = 7,
    MaintenanceIoError = 8,
    MaintenanceReadFailed = 13,
    MaintenanceWriteFailed = 14,
};

// The request and reply record of one user of the link. The user opens the
// port or socket, sets it here with linkMode, starts timer, and then for each
// exchange sets command (subCode, length and data where the command needs
// them), sends and receives.
struct maintenance_frame {
    QSerialPort *serialPort = nullptr;   // linkMode 1; not owned
    QTcpSocket *socket = nullptr;        // any other linkMode; not owned
    MaintenanceTimer timer;              // end of the last exchange
    quint8 linkMode = 0;
    quint8 command = 0;                  // 0xAA after a refused command
    quint8 subCode = 0;                  // 241 or 242: which access word goes out
    quint16 length = 0;                  // request payload length
    quint8 data[kMaintenancePayloadMax] = {};
    quint16 replyLength = 0;             // payload length of the last reply accepted
    quint8 replyData[kMaintenancePayloadMax] = {};

    // Set when the link is not a port or socket of its own (tests, replays).
    MaintenanceIo *io = nullptr;
    // A snapshot of the link settings; null reads the program's settings at
    // every exchange.
    const MaintenanceLinkSettings *settings = nullptr;
    // When it turns true, every wait of the exchange ends early.
    const std::atomic_bool *interrupt = nullptr;
    // While it is true, the send waits before the frame goes out.
    const std::atomic_bool *hold = nullptr;
};

// How the send fixes the payload of a command.
enum class MaintenancePayload {
    NotInTable,     // the command is refused
    Fixed,          // the table's length; the caller's bytes
    CallerLength,   // the caller's length and bytes (28, 43, 47, 48)
    AccessWord,     // 6 bytes: the access word of the sub-code (27, 44, 46, 80)
    ClearWord,      // 12 bytes: the clear-database confirmation word (112)
};

struct MaintenanceCommandSpec {
    MaintenancePayload payload;
    int length;   // for Fixed, AccessWord and ClearWord
};

MaintenanceCommandSpec maintenanceCommandSpec(quint8 command);

// One's complement of the 8-bit sum of the first count bytes; 0xFF for none.
quint8 maintenanceChecksum(const quint8 *bytes, qint16 count);
quint8 maintenanceReplyChecksum(const quint8 *bytes, quint16 count);

// Writes the frame into out (room for 2006 bytes) and returns its length,
// payload length + 6; -1 and nothing written for a length outside 0..2000.
qint16 maintenanceBuildFrame(quint8 *out, quint8 command, const quint8 *payload, qint16 length);

// "E00: No error." .. "E14: Write failed."; a null text for any other code.
QString maintenanceErrorText(int code);

// Check byte of the configuration image: one's complement of the 8-bit sum
// plus the installation's addend, modulo 256.
quint8 configFileChecksum(const quint8 *bytes, quint16 count, quint8 addend);
quint8 configFileChecksum(const quint8 *bytes, quint16 count);   // the installation's addend

// Sends the record's command with the payload that the command table fixes.
// Returns 0, 1 (command not in the table; nothing sent) or 14 (the link took
// fewer bytes than the frame has, or a payload above 2000 bytes: nothing sent;
// also when the record was interrupted while it was held).
int maintenanceSendCommand(maintenance_frame *frame);
// Reads, checks and takes one reply frame. Returns 0, 1, 4, 7, 8 or 13.
int maintenanceReceiveReply(maintenance_frame *frame);
