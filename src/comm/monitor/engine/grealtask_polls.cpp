// The polls of the real-time thread: device time, status, LAN, protocol
// status, SOE and system events, and the point values read from memory.
// Every reply is length-checked before a field of it is read; a reply too
// short for its fields counts as an invalid frame.

#include "grealtask.h"

#include "gcolumnroles.h"
#include "glog.h"

#include <QDateTime>

using namespace GRealDecode;

namespace {

constexpr quint8 kReadTime = 17;
constexpr quint8 kReadStatus = 19;
constexpr quint8 kReadStatusText = 77;
constexpr quint8 kReadLan = 78;
constexpr quint8 kReadSoe = 51;
constexpr quint8 kReadSystemEvents = 29;
constexpr quint8 kReadMemory = 23;
constexpr int kAiChunk = 504;
constexpr int kAccChunk = 496;

} // namespace

// Serves one request. Polls return directly and stay current, so they repeat with each pass;
// commands leave the switch to flush their messages and end their request themselves. Status and
// protocol status need no readTime(), as their reply carries the clock.
void GRealTask::serve(int r)
{
    switch (r) {
    case Status: readStatus(); return;
    case ProtocolStatusPoll: readProtocolStatus(); return;
    case LanStatus: readTime(); readLanStatus(); return;
    // The time goes first because SOE records take their year from the clock it stores. If it
    // fails, the events are still read, with the clock of an earlier pass or none.
    case SoeEvents: readTime(); readSoe(); return;
    case SystemEvents: readTime(); readSystemEvents(); return;
    case AiValues: readTime(); readAi(); return;
    case DiValues: readTime(); readDi(); return;
    case AccValues: readTime(); readAcc(); return;
    case TimeOnly: case DoList: case Idle: readTime(); return;
    case ResetRtu: resetRtu(); break;
    case LocalCommand: enableLocalCommand(); break;
    case SyncTime: syncTime(); break;
    case AckAlarms: ackAlarms(); break;
    case AckLanAlarms: ackLanAlarms(); break;
    case DoCommand: sendLocalCommand(); break;
    case ClearDatabase: clearDatabase(); break;
    default: return;   // 999 and unknown codes: a pause
    }
    flushMessages();
}

// Turns a reply that arrived but cannot be used into -1 and notes why. With minLength 2 and a
// reply of one byte, m_shortReply is set and errorText() reports an invalid frame. A minLength of
// 0 tests for refusal only. It judges the reply now in the frame, so call it right after
// receiving.
int GRealTask::checked(int result, int minLength)
{
    if (result == MaintenanceOk && (m_refusedReply || m_frame->replyLength < minLength)) {
        m_shortReply = !m_refusedReply;
        return -1;
    }
    return result;
}

void GRealTask::pollFailed(const QString &text, int result)
{
    if (stopping())
        return;   // the stop ended the exchange; nothing failed
    online(false);
    // The -1 of checked() is raised to 0 so that errorText() looks at the refused and short flags
    // instead of searching for an unknown code.
    message(text.arg(errorText(qMax(result, 0))));
}

void GRealTask::readTime()
{
    const int result = checked(exchange(kReadTime), kTimeReplySize);
    if (result != MaintenanceOk)
        return pollFailed(QStringLiteral("<font color=red>Error in connection time!  Error=%1</font>"), result);
    // The clock starts at byte 7 of this reply, but at byte 45 of the status reply. The length
    // check above must come first, as the pointer is read without any further test.
    takeDeviceTime(m_frame->replyData + 7);
    online(true);
}

// A clock that does not fit fails no poll: the caller still goes online, and m_lastDeviceTime
// keeps the last clock that did fit, so SOE records go on using its year.
void GRealTask::takeDeviceTime(const quint8 *clock)
{
    if (!deviceClockFits(clock)) {
        if (!m_clockPastRangeTold)
            message(QStringLiteral("<font color=red>The RTU sent a device time past its 32-bit seconds (%1 ms since 1970); "
                                   "the device time is not shown.</font>")
                            .arg(deviceMilliseconds(clock)));
        m_clockPastRangeTold = true;
        return;
    }
    // A clock that fits arms the message again, so a later one out of range is told anew.
    m_clockPastRangeTold = false;
    m_lastDeviceTime = deviceSeconds(clock);
    deviceTime(*m_lastDeviceTime);
}

void GRealTask::readStatus()
{
    int result = checked(exchange(kReadStatusText), 0);
    if (result != MaintenanceOk)
        return pollFailed(QStringLiteral("<font color=red>Error in connection status!  Error=%1</font>"), result);
    // Taken out of the frame before the second exchange, whose reply overwrites this one. At most
    // 48 bytes are used, fewer if the reply is shorter.
    const QString text = fixedText(m_frame->replyData, qMin<int>(48, m_frame->replyLength));
    result = checked(exchange(kReadStatus), kStatusReplySize);
    if (result != MaintenanceOk)
        return pollFailed(QStringLiteral("<font color=red>Error in connection status!!  Error=%1</font>"), result);
    const QStringList values = statusValues(text, m_frame->replyData);
    takeDeviceTime(m_frame->replyData + 45);
    online(true);
    auto *event = new GRealTaskEvent(GRealTaskEvent::TableValues);
    event->table = GRealTaskEvent::StatusTable;
    event->text = values.join(QLatin1Char('@'));
    post(event);
}

void GRealTask::readLanStatus()
{
    const int result = checked(exchange(kReadLan), 0);
    if (result != MaintenanceOk)
        return pollFailed(QStringLiteral("<font color=red>Error in connection lan status!!  Error=%1</font>"), result);
    QStringList values;
    // A short reply is no failure here, which is why checked() got 0 as its minimum. The table is
    // filled with "none" in each cell, so no values of an earlier pass remain on show. The online
    // state is left to the readTime() that runs before.
    if (m_frame->replyLength < kLanReplySize) {
        message(QStringLiteral("<font color=red>Warning: Get LAN Status from device returned none or invalid data</font>"));
        for (int i = 0; i < kLanValueCount; ++i)
            values << QStringLiteral("none");
    } else {
        values = lanValues(m_frame->replyData);
    }
    auto *event = new GRealTaskEvent(GRealTaskEvent::TableValues);
    event->table = GRealTaskEvent::LanTable;
    event->text = values.join(QLatin1Char('@'));
    post(event);
}

void GRealTask::readProtocolStatus()
{
    // A reply too short for the traffic records fails the pass: nothing is
    // read past its end, and the grid keeps what it showed.
    const int result = checked(exchange(kReadStatus), kProtocolReplySize);
    if (result != MaintenanceOk)
        return pollFailed(QStringLiteral("<font color=red>Error in connection status!!  Error=%1</font>"), result);
    takeDeviceTime(m_frame->replyData + 45);
    online(true);
    auto *event = new GRealTaskEvent(GRealTaskEvent::ProtocolStatus);
    event->cells = protocolStatusCells(m_frame->replyData);
    post(event);
}

namespace {

// One log line: cells parted by tabs, the sequence number first, ended by CR and LF.
QString logLine(const QStringList &cells)
{
    return cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
}

} // namespace

void GRealTask::readSoe()
{
    const int result = checked(exchange(kReadSoe), 0);
    if (result != MaintenanceOk)
        return pollFailed(QStringLiteral("<font color=red>Error in read soe!  Error=%1</font>"), result);
    // The division drops an incomplete record at the end: a reply of two and a half records posts
    // two.
    postEvents(GRealTaskEvent::SoeTable, m_frame->replyLength / kEventRecordSize, true);
}

void GRealTask::readSystemEvents()
{
    const int result = checked(exchange(kReadSystemEvents), 0);
    if (result != MaintenanceOk)
        return pollFailed(QStringLiteral("<font color=red>Error in read system event!  Error=%1</font>"), result);
    postEvents(GRealTaskEvent::SystemEventTable, m_frame->replyLength / kEventRecordSize, false);
}

void GRealTask::postEvents(int table, int count, bool soe)
{
    // An empty reply posts no event and does not touch the log.
    if (count == 0)
        return;
    // An SOE record carries no year: it takes the year of the device clock
    // last read, and none while no clock has been read.
    const int year = m_lastDeviceTime ? QDateTime::fromSecsSinceEpoch(*m_lastDeviceTime, Qt::UTC).date().year()
                                      : kYearUnknown;
    auto *event = new GRealTaskEvent(GRealTaskEvent::EventRows);
    event->table = table;
    QStringList lines;
    int unreal = 0;
    for (int i = 0; i < count; ++i) {
        // Stays inside the reply because count was derived from its length. The records are read
        // straight from the frame, so nothing may be sent or received during this loop.
        const quint8 *record = m_frame->replyData + kEventRecordSize * i;
        // Only counts: a record with an impossible date is still numbered, shown and logged like
        // the others.
        if (!(soe ? realSoeDate(record, year) : realSystemEventDate(record)))
            ++unreal;
        const EventRow row = soe ? soeRow(record, year, m_setup.diChannelNames)
                                 : systemEventRow(record, m_setup.eventTexts);
        // The counter goes on from poll to poll: at 41, two records get 41 and 42, and the next
        // poll starts at 43. Grid and log take the same cells, so their numbers agree.
        QStringList cells = QStringList{QString::number(soe ? m_soeCount++ : m_systemEventCount++)} + row.cells;
        lines << logLine(cells);
        event->rows << cells;
    }
    // The event is handed over here and not used again, which is why the log lines were collected
    // in a list of their own.
    post(event);
    if (unreal > 0)
        message(QStringLiteral("<font color=red>%1 %2 record(s) came with a date or time that cannot be real; "
                               "they are shown as the RTU sent them.</font>")
                        .arg(unreal).arg(soe ? QStringLiteral("SOE") : QStringLiteral("system event")));
    if (soe ? m_saveSoeLog : m_saveSystemLog)
        appendLog(soe ? QStringLiteral("SOE") : QStringLiteral("SYSTEM"), lines);
}

void GRealTask::appendLog(const QString &kind, const QStringList &lines)
{
    // A log that cannot be written keeps no cut line; the rows are shown all
    // the same, and the user hears of it once.
    const QString path = dailyLogPath(m_setup.logFolder, kind, m_setup.projectName, QDate::currentDate());
    QString cause;
    // The order of the two tests matters. Writing is tried on each call, so logging resumes when
    // the cause is gone; only the notice is held back once this kind was told of. With the tests
    // swapped, the first failure would end logging for good.
    if (appendWhole(path, lines.join(QString()).toUtf8(), &cause) || m_logsTold.contains(kind))
        return;
    m_logsTold << kind;
    auto *event = new GRealTaskEvent(GRealTaskEvent::LogFailure);
    event->table = kind == QLatin1String("SOE") ? GRealTaskEvent::SoeTable : GRealTaskEvent::SystemEventTable;
    event->text = path;
    event->argument = cause;
    post(event);
}

// Reads the planned pieces one after another into the buffer. The first failure is reported and
// ends the read, and the caller then posts nothing, so the grid does not show a half-read range.
bool GRealTask::readRange(const QList<MemoryRequest> &plan, QByteArray *buffer, const char *what)
{
    for (const MemoryRequest &request : plan) {
        QByteArray payload(4, char(0));
        payload[1] = char(request.address & 0xFF);
        payload[2] = char((request.address >> 8) & 0xFF);
        // The count is in 16-bit words and has one byte: 504 bytes are sent as 252.
        payload[3] = char((request.bytes / 2) & 0xFF);
        const QString counter = QString::number(request.counter);
        int result = send(kReadMemory, payload);
        if (result != MaintenanceOk) {
            // The two-argument arg() fills %1 and %2 and leaves %3, which pollFailed() then fills
            // with the error text. The line ends with the error followed by the number of the
            // request.
            pollFailed(QStringLiteral("<font color=red>Error in send read %1!  Error=%3.%2</font>")
                               .arg(QLatin1String(what), counter), result);
            return false;
        }
        // Waits for the time the data needs on the line, at ten bits per byte and in milliseconds:
        // 504 bytes at 9600 baud give 5040000 / 9600 = 525 ms.
        sleepMs(request.bytes * 10000 / m_linkSettings.baudrate);
        result = checked(receive(), request.bytes);
        if (result != MaintenanceOk) {
            pollFailed(QStringLiteral("<font color=red>Error in read %1!  Error=%3.%2</font>")
                               .arg(QLatin1String(what), counter), result);
            return false;
        }
        // Replaces as many bytes as it inserts, so the buffer keeps its size and later offsets
        // stay right. The length check above guarantees that the reply holds them.
        buffer->replace(request.offset, request.bytes,
                        QByteArray(reinterpret_cast<const char *>(m_frame->replyData), request.bytes));
    }
    return true;
}

namespace {

// The first and last point index of a table's rows (the rows ascend; a
// table out of order still gets one range that holds every row).
void indexRange(const QList<PointRow> &rows, int *first, int *last)
{
    *first = rows.first().index;
    *last = rows.first().index;
    // Needs at least one row, which readValues() makes sure of. Indices -1, 4 and 2000 give first
    // 0 and last 1023: the negative one is raised to 0 and the large one cut to first + 1023.
    for (const PointRow &row : rows) {
        *first = qMin(*first, qMax(row.index, 0));
        *last = qMax(*last, row.index);
    }
    *first = qMax(*first, 0);
    // Point indices are small; a stray large one does not stretch the range.
    *last = qMin(*last, *first + 1023);
}

} // namespace

void GRealTask::readAi() { readValues(GRealTaskEvent::AiTable); }

void GRealTask::readAcc() { readValues(GRealTaskEvent::AccTable); }

// The AI and ACC polls: the records of the table's index range, then the
// raw and the scaled column.
void GRealTask::readValues(int table)
{
    const bool ai = table == GRealTaskEvent::AiTable;
    const QList<PointRow> &rows = ai ? m_setup.aiRows : m_setup.accRows;
    if (rows.isEmpty())
        return;
    int first, last;
    indexRange(rows, &first, &last);
    // The requests cover the whole range, so every row of the table gets its
    // record in each pass.
    const QList<MemoryRequest> plan = ai ? memoryPlan(kAiArea, kAiRecord, first, last, kAiChunk, 6)
                                         : memoryPlan(kAccArea, kAccRecord, first, last, kAccChunk, 4);
    QByteArray buffer;
    // The buffer must reach the furthest end of any request: pieces of 504 bytes at offset 0 and
    // 96 at offset 504 need 600. It is zeroed next, because resize() leaves new bytes undefined.
    for (const MemoryRequest &r : plan)
        buffer.resize(qMax<int>(buffer.size(), r.offset + r.bytes));
    buffer.fill(char(0));
    if (!readRange(plan, &buffer, ai ? "ai" : "acc"))
        return;
    QStringList raw, value;
    // The buffer begins with the record of index first and not of index 0, so the decoder needs
    // first to find a row's record.
    if (ai)
        aiTexts(rows, first, buffer, &raw, &value);
    else
        accTexts(rows, first, buffer, &raw, &value);
    // Both columns come from the same read and are posted only after all of it succeeded, so raw
    // and scaled values belong together.
    for (int column : {GRealColumns::FirstValue, GRealColumns::SecondValue}) {
        auto *event = new GRealTaskEvent(GRealTaskEvent::PointColumn);
        event->table = table;
        event->column = column;
        event->text = (column == GRealColumns::FirstValue ? raw : value).join(QChar(0x07));
        post(event);
    }
}

// Reads the whole DI area in one request, whatever rows the table has, and so needs no memory
// plan.
void GRealTask::readDi()
{
    if (m_setup.diRows.isEmpty())
        return;
    QByteArray payload(4, char(0));
    payload[1] = char(kDiArea & 0xFF);
    payload[2] = char(kDiArea >> 8);
    payload[3] = char(0);
    int result = send(kReadMemory, payload);
    if (result == MaintenanceOk) {
        // The line time of readRange() for 512 bytes: 512 * 10000 = 5120000, which is 533 ms at
        // 9600 baud.
        sleepMs(5120000 / m_linkSettings.baudrate);
        // The full area is demanded because exactly kDiAreaBytes are copied from the frame below.
        // A failed send skips this and ends in the same error message.
        result = checked(receive(), kDiAreaBytes);
    }
    if (result != MaintenanceOk)
        return pollFailed(QStringLiteral("<font color=red>Error in read di!  Error=%1</font>"), result);
    const QByteArray area(reinterpret_cast<const char *>(m_frame->replyData), kDiAreaBytes);
    auto *event = new GRealTaskEvent(GRealTaskEvent::PointColumn);
    event->table = GRealTaskEvent::DiTable;
    event->column = GRealColumns::FirstValue;
    event->text = diTexts(m_setup.diRows, area).join(QChar(0x07));
    post(event);
}
