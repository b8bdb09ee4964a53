#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the real-time monitor reads out of the RTU's replies, turned into the
// texts its tables show. Every function is pure and takes the reply payload
// with its length; a caller checks the length it needs first (the *Size
// constants) and never hands a shorter reply to a decoder that reads fixed
// offsets.
namespace GRealDecode {

// Payload sizes the fixed-offset decoders read up to.
constexpr int kTimeReplySize = 13;        // command 17: clock at 7..12
constexpr int kStatusReplySize = 121;     // command 19: offsets 0..120
constexpr int kProtocolReplySize = 87;    // command 19: offsets 45..86
constexpr int kLanReplySize = 175;        // command 78
constexpr int kStatusValueCount = 85;
constexpr int kLanValueCount = 76;
constexpr int kEventRecordSize = 8;

// Two decimal digits of a BCD byte; nibbles above 9 are taken at face value.
int bcd(quint8 byte);
quint8 toBcd(int value);

// The 48-bit little-endian millisecond count at p, and as whole seconds.
quint64 deviceMilliseconds(const quint8 *p);
quint32 deviceSeconds(const quint8 *p);
// Whether the device clock at p fits the RTU's 32-bit count of seconds
// (up to 2106-02-07 06:28:15 UTC). Every clock that fits is the device's
// time, however far it is from the PC's: a wrong clock is what the user
// must see.
bool deviceClockFits(const quint8 *p);

// The 8-bit text of at most max bytes, ending at the first zero byte.
QString fixedText(const quint8 *p, int max);

// The 85 values of the status table: the text of command 77 and the status
// block of command 19 (at least kStatusReplySize bytes).
QStringList statusValues(const QString &text77, const quint8 *status);
QString cardKindName(quint8 code);
QString portFunctionName(quint8 code);

// The 76 values of the LAN table from a reply of at least kLanReplySize bytes.
QStringList lanValues(const quint8 *lan);
QString socketStateText(quint8 state);

// One decoded event record: the cells of its table row (without the sequence
// number, which the caller gives) and whether an SOE record reports "Open".
struct EventRow
{
    QStringList cells;   // date, time, channel or "E-n", status or text, ...
    bool open = false;
    int channel = 0;     // SOE: 1..128
    int event = 0;       // system event number
};

// The state of an SOE record's channel as the SOE table shows it.
QString soeStateText(bool open);

// The year of SOE records while no device clock has been read: the date
// shows "????" for it rather than a year the device never gave.
constexpr int kYearUnknown = 0;

// An SOE record: date (year of the device clock, or kYearUnknown), time
// with milliseconds, channel, "Open"/"Close" and the channel's name
// (channelNames[channel - 1], empty when there is none). Every field shows
// what the record holds, also where that cannot be real (a millisecond of
// 4095, a month of 72).
EventRow soeRow(const quint8 *record, int year, const QStringList &channelNames);
// A system-event record: date, time, "E-n" and the event's text.
EventRow systemEventRow(const quint8 *record, const QMap<int, QString> &texts);
// The text of a system event: its text of texts, or "Error Code: n" when
// texts has none for it.
QString systemEventText(int event, const QMap<int, QString> &texts);

// Whether a record holds a date and time that can be real: every BCD byte
// of two decimal digits, month, day, hour, minute, second and the SOE
// millisecond in their ranges (the SOE day checked against year, a leap
// year when it is kYearUnknown). A record that fails is still an event the
// RTU reported: it is shown as sent, and the monitor says how many came.
bool realSoeDate(const quint8 *record, int year);
bool realSystemEventDate(const quint8 *record);

// A point table row as the value polls need it: its point index (column 0)
// and, for AI and ACC, the gain and offset texts of the source.
struct PointRow
{
    int index = 0;
    double gain = 0;
    double offset = 0;
};

// Memory areas of the point values.
constexpr int kAiArea = 5999;
constexpr int kAiRecord = 24;
constexpr int kDiArea = 5487;
constexpr int kDiRecord = 4;
constexpr int kDiAreaBytes = 512;
constexpr int kAccArea = 9071;
constexpr int kAccRecord = 31;

// One memory read of a value poll: start address, bytes asked and the number
// that its error message shows.
struct MemoryRequest
{
    int address = 0;
    int offset = 0;    // into the range buffer
    int bytes = 0;     // even; word count = bytes / 2
    int counter = 0;
};
// The requests that read the records of indices first..last: chunks of
// `chunk` bytes (counters 0, 1, ...) while more than 512 remain, the rest in
// one last request (counter lastCounter). The plan covers the whole range.
QList<MemoryRequest> memoryPlan(int area, int recordSize, int first, int last, int chunk, int lastCounter);

// Texts of the value columns, one per row. A record that the buffer does not
// hold in full (beyond what the pass read) shows "-".
void aiTexts(const QList<PointRow> &rows, int first, const QByteArray &buffer, QStringList *raw,
             QStringList *value);
void accTexts(const QList<PointRow> &rows, int first, const QByteArray &buffer, QStringList *raw,
              QStringList *value);
// "A" (set), "B" (clear) or "N" (the record names another point, or lies
// outside the 512 bytes read).
QStringList diTexts(const QList<PointRow> &rows, const QByteArray &area);

// The 40 cells of the protocol-status grid from a command-19 reply of at
// least kProtocolReplySize bytes: cells[row * 4 + column - 1], rows 0..9,
// columns 1..4.
QStringList protocolStatusCells(const quint8 *status);

// The 21-byte payload of the operate frame (command 82).
QByteArray operatePayload(quint16 rtuAddress, int index, int commandCode, int onTime, int offTime);
// The 7-byte BCD clock payload of command 16.
QByteArray clockPayload(const QDateTime &local);

} // namespace GRealDecode
