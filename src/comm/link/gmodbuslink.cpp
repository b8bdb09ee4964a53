/*
 * Runs one MODBUS exchange at a time over a serial port or an injected link. Each public request
 * is built, sent by send(), read by readReply() and compared with its request by check(), in that
 * order, because the steps hand the reply on through m_lastReply. open() comes first: send()
 * refuses while the link is closed, and readReply() relies on that refusal and uses the link
 * without a test of its own. m_lastReplyAt carries the pacing from one exchange to the next.
 */
#include "gmodbuslink.h"

#include "gdownloadjob.h"
#include "maintenanceclock.h"
#include "maintenanceio.h"
#include "modbusrtu.h"

#include <QSerialPort>

namespace {

constexpr int kReadCapacity = 130;
constexpr int kExceptionLength = 5;
constexpr int kEchoLength = 8;

} // namespace

GModbusLink::GModbusLink() = default;

GModbusLink::~GModbusLink()
{
    close();
}

MaintenanceClock *GModbusLink::clock() const
{
    return m_clock ? m_clock : MaintenanceClock::system();
}

MaintenanceIo *GModbusLink::io() const
{
    // The injected link wins over the port. Null means there is neither, which send() answers with
    // ShortWrite.
    return m_testIo ? m_testIo : m_portIo.get();
}

bool GModbusLink::open(const QString &port, const QString &baudrate, const QString &parity,
                       const QString &stopbit, const QString &timeoutMs)
{
    close();
    m_baudrate = serialBaudrate(baudrate);
    bool ok = false;
    m_timeout = timeoutMs.trimmed().toInt(&ok, 10);
    if (!ok || m_timeout <= 0)
        m_timeout = 1000;
    // With an injected link no port is created and the call succeeds whatever the port name says.
    if (!m_testIo) {
        m_port = std::make_unique<QSerialPort>();
        configureSerialPort(*m_port, port, baudrate, parity, stopbit);
        if (!m_port->open(QIODevice::ReadWrite)) {
            m_port.reset();
            return false;
        }
        m_portIo = std::make_unique<MaintenanceSerialIo>(m_port.get());
    }
    m_open = true;
    return true;
}

void GModbusLink::close()
{
    m_open = false;
    // The wrapper was built on the raw pointer of m_port, so it goes before the port does.
    m_portIo.reset();
    if (m_port) {
        m_port->close();
        m_port.reset();
    }
}

void GModbusLink::startPacing()
{
    m_lastReplyAt = clock()->now();
}

int GModbusLink::send(const quint8 *request, int length, bool paced, int waitMs)
{
    // Recorded ahead of the checks, so lastRequest() also shows a request that never went out, and
    // lastReply() never shows the reply to an older one.
    m_lastRequest = QByteArray(reinterpret_cast<const char *>(request), length);
    m_lastReply.clear();
    MaintenanceIo *link = io();
    if (!m_open || !link)
        return ShortWrite;
    // The hold comes before the pacing test, so time spent held counts towards the 300 ms.
    if (!clock()->waitWhileHeld(m_hold, m_interrupt))
        return ShortWrite;
    // -1 means no reply has been timed yet and also waits. The sleep is the full spacing, not the
    // rest of it: 100 ms after a reply it still lasts 300 ms.
    if (paced && (m_lastReplyAt < 0 || clock()->now() - m_lastReplyAt < kSpacingMs))
        clock()->sleep(kSpacingMs, m_interrupt);
    // An interrupt cuts the pacing sleep short, and without this test the request would then go
    // out too early.
    if (interrupted())
        return ShortWrite;
    // Bytes of an earlier, late reply belong to no request.
    link->discardInput();
    const qint64 written = link->write(request, length);
    // 8 bytes at 9600 baud give 80000 / 9600 = 8 ms, plus 400 ms. A failed write of -1 counts as 0
    // bytes and leaves the 400 ms.
    clock()->sleep(waitMs >= 0 ? waitMs
                               : int(qint64(qMax<qint64>(written, 0)) * 10000 / m_baudrate) + kReplyAllowanceMs,
                   m_interrupt);
    return written < length ? int(ShortWrite) : int(Ok);
}

// Reads until the reply is complete by its own function and length, or the
// line stays silent for the time-out.
QByteArray GModbusLink::readReply(int expected, int maxBytes)
{
    QByteArray reply;
    MaintenanceIo *link = io();
    quint8 buffer[256];
    int target = expected;
    // The target starts as the caller's estimate and is corrected once the first bytes tell what
    // kind of reply is coming.
    while (reply.size() < qMin(target, maxBytes)) {
        const qint64 n = link->read(buffer, qMin<qint64>(sizeof buffer, maxBytes - reply.size()));
        if (n < 0)
            break;
        if (n > 0) {
            reply.append(reinterpret_cast<const char *>(buffer), int(n));
            // An exception reply has the top bit of its function byte set and is 5 bytes long, so
            // waiting for the expected length would run into the time-out. Functions 3 and 4
            // announce their data bytes in the third byte: 8 data bytes make a reply of 13.
            if (reply.size() >= 2 && (quint8(reply.at(1)) & 0x80))
                target = kExceptionLength;
            else if (reply.size() >= 3 && (reply.at(1) == 3 || reply.at(1) == 4))
                target = 5 + quint8(reply.at(2));
            continue;
        }
        // Reached only when nothing was there to read, so the time-out measures silence since the
        // last bytes and not the length of the whole reply.
        if (interrupted() || link->waitForData(m_timeout, m_interrupt) != MaintenanceIo::DataReady)
            break;
    }
    // Restarts the pacing even when no reply came.
    startPacing();
    m_lastReply = reply;
    return reply;
}

int GModbusLink::check(const quint8 *request, int length, int *values, int capacity)
{
    const int n = int(m_lastReply.size());
    const auto *reply = reinterpret_cast<const quint8 *>(m_lastReply.constData());
    if (n < 3)
        return BadReply;
    // The CRC covers everything but its own two bytes, and the high byte of the computed value is
    // expected first.
    const quint16 crc = modbusCrc16(reply, quint16(n - 2));
    if (reply[n - 2] != quint8(crc >> 8) || reply[n - 1] != quint8(crc & 0xFF))
        return BadReply;
    if (!modbusReplyMatches(request, length, reply, n))
        return Mismatch;
    return modbusParseReply(values, capacity, reply, 0, n);
}

int GModbusLink::writeRegisters(quint8 slave, int first, const QVector<quint16> &values)
{
    quint8 request[kModbusFrameMax];
    const int length = modbusWriteMultipleRegisters(slave, request, first, int(values.size()), values.constData());
    if (length <= 0)
        return ShortWrite;
    const int sent = send(request, length, true, -1);
    if (sent != Ok)
        return sent;
    readReply(kEchoLength, kModbusFrameMax);
    // No register or count is negative, so an echo value that was not filled in cannot pass the
    // comparison below.
    int echo[2] = {-1, -1};
    const int result = check(request, length, echo, 2);
    if (result != Ok)
        return result;
    return echo[0] == first && echo[1] == int(values.size()) ? int(Ok) : int(Mismatch);
}

int GModbusLink::writeRegister(quint8 slave, int reg, quint16 value)
{
    quint8 request[8];
    const int length = modbusWriteSingleRegister(slave, request, reg, value);
    // Sent without the pacing wait, and the time-out replaces the computed pause before the reply
    // is read.
    const int sent = send(request, length, false, m_timeout);
    if (sent != Ok)
        return sent;
    // readReply() moves the pacing mark, so it is saved here and put back afterwards.
    const qint64 pacing = m_lastReplyAt;
    readReply(kEchoLength, kModbusFrameMax);
    m_lastReplyAt = pacing;   // a single write leaves the pacing clock alone
    int echo[2] = {-1, -1};
    const int result = check(request, length, echo, 2);
    if (result != Ok)
        return result;
    return echo[0] == reg && echo[1] == value ? int(Ok) : int(Mismatch);
}

int GModbusLink::readRegisters(quint8 slave, int first, int count, QVector<quint16> &values)
{
    // The caller's old contents are gone from here on; after a failure the vector holds count
    // zeros.
    values = QVector<quint16>(count, 0);
    quint8 request[8];
    const int length = modbusReadHoldingRegisters(slave, request, first, count);
    const int sent = send(request, length, true, -1);
    if (sent != Ok)
        return sent;
    // Slave, function, byte count and two CRC bytes surround the data, so 10 registers make 25
    // bytes.
    readReply(5 + 2 * count, 1048);
    int read[kReadCapacity];
    const int result = check(request, length, read, kReadCapacity);
    if (result != Ok)
        return result;
    // check() has already refused replies under 3 bytes, so index 2 exists. 10 registers must
    // announce 20 bytes.
    if (quint8(m_lastReply.at(2)) != 2 * count)
        return Mismatch;
    for (int i = 0; i < count && i < kReadCapacity; ++i)
        values[i] = quint16(read[i] & 0xFFFF);
    return Ok;
}
