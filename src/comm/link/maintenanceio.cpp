/*
 * Moves bytes over a serial port, a TCP socket or a scripted memory link behind one interface, and
 * connects sockets. In all three read() gives 0 when nothing has come yet and -1 when the link is
 * gone, so a reader alternates it with waitForData() until it has enough. Port and socket are
 * driven by blocking waits and need no event loop. The memory link passes its time on a clock
 * instead, so delays can be played through without real waiting.
 */
#include "maintenanceio.h"

#include "maintenanceclock.h"

#include <QAbstractSocket>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QSerialPort>
#include <QTcpSocket>

#include <cstring>

namespace {

// A wait that an interrupt may end looks at it between slices of this
// length; any other wait blocks on the link for its whole time.
constexpr int kWaitSlice = 250;

bool interrupted(const std::atomic_bool *interrupt)
{
    return interrupt && interrupt->load();
}

int nextSlice(const QDeadlineTimer &deadline, const std::atomic_bool *interrupt)
{
    // With a flag, 600 ms are waited as 250, 250 and 100. An expired deadline gives 0, which makes
    // the wait a mere look.
    const qint64 left = qMax<qint64>(0, deadline.remainingTime());
    return static_cast<int>(interrupt ? qMin<qint64>(left, kWaitSlice) : left);
}

bool serialFailed(QSerialPort::SerialPortError error)
{
    // A time-out is also reported as a port error, but it only means that nothing came, so it is
    // not counted here.
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError
            || error == QSerialPort::NotOpenError;
}

} // namespace

// --- serial port ---

bool MaintenanceSerialIo::poll()
{
    // Without an event loop the port only takes in bytes when it is waited on.
    m_port->clearError();
    m_port->waitForReadyRead(0);
    return !serialFailed(m_port->error());
}

qint64 MaintenanceSerialIo::write(const quint8 *data, qint64 size)
{
    if (!m_port || !m_port->isOpen())
        return -1;
    const qint64 queued = m_port->write(reinterpret_cast<const char *>(data), size);
    if (queued < 0)
        return -1;
    // The time-out applies to each wait, so a long frame may take longer in total as long as bytes
    // keep leaving.
    while (m_port->bytesToWrite() > 0) {
        if (!m_port->waitForBytesWritten(m_writeTimeout))
            break;
    }
    // Counted before the clear empties the queue: with 10 bytes queued and 4 left, the caller
    // learns that 6 went out.
    const qint64 left = m_port->bytesToWrite();
    if (left > 0)
        m_port->clear(QSerialPort::Output);   // a failed frame must not go out later
    return queued - left;
}

qint64 MaintenanceSerialIo::read(quint8 *data, qint64 maxSize)
{
    if (!m_port || !m_port->isOpen())
        return -1;
    // The poll's result matters only when the buffer is empty; bytes received before a failure are
    // still handed over.
    const bool ok = poll();
    if (m_port->bytesAvailable() <= 0)
        return ok ? 0 : -1;
    return m_port->read(reinterpret_cast<char *>(data), maxSize);
}

MaintenanceIo::Wait MaintenanceSerialIo::waitForData(int ms, const std::atomic_bool *interrupt)
{
    if (!m_port || !m_port->isOpen())
        return Failed;
    // waitForReadyRead() reports only new bytes, so those already buffered have to be looked for
    // first.
    if (m_port->bytesAvailable() > 0)
        return DataReady;
    // QDeadlineTimer takes -1 as never expiring, so negative times are raised to 0.
    QDeadlineTimer deadline(qMax(ms, 0));
    do {
        // An interrupt looks like a time-out to the caller, who must test the flag to tell them
        // apart.
        if (interrupted(interrupt))
            return TimedOut;
        // An error left from before would otherwise be taken for a failure of this wait.
        m_port->clearError();
        if (m_port->waitForReadyRead(nextSlice(deadline, interrupt)))
            return DataReady;
        if (serialFailed(m_port->error()))
            return m_port->bytesAvailable() > 0 ? DataReady : Failed;
    } while (!deadline.hasExpired());
    return TimedOut;
}

void MaintenanceSerialIo::discardInput()
{
    if (!m_port || !m_port->isOpen())
        return;
    // Brings in what the system already holds, so that it is thrown away too and cannot turn up as
    // the start of the next reply.
    poll();
    m_port->clear(QSerialPort::Input);
    m_port->readAll();
}

// --- TCP socket ---

bool MaintenanceSocketIo::connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

qint64 MaintenanceSocketIo::write(const quint8 *data, qint64 size)
{
    if (!connected())
        return -1;
    const qint64 queued = m_socket->write(reinterpret_cast<const char *>(data), size);
    if (queued < 0)
        return -1;
    // The connection is tested on each round, since the other side may close while bytes are still
    // leaving.
    while (m_socket->bytesToWrite() > 0 && connected()) {
        if (!m_socket->waitForBytesWritten(m_writeTimeout))
            break;
    }
    return queued - m_socket->bytesToWrite();
}

qint64 MaintenanceSocketIo::read(quint8 *data, qint64 maxSize)
{
    if (!m_socket)
        return -1;
    // The zero wait lets the socket take in bytes that have arrived, without blocking.
    if (m_socket->bytesAvailable() <= 0 && connected())
        m_socket->waitForReadyRead(0);
    // Comes before the connection test, so the last bytes sent ahead of a close can still be read.
    if (m_socket->bytesAvailable() > 0)
        return m_socket->read(reinterpret_cast<char *>(data), maxSize);
    return connected() ? 0 : -1;
}

MaintenanceIo::Wait MaintenanceSocketIo::waitForData(int ms, const std::atomic_bool *interrupt)
{
    if (!m_socket)
        return Failed;
    if (m_socket->bytesAvailable() > 0)
        return DataReady;
    QDeadlineTimer deadline(qMax(ms, 0));
    do {
        // A lost connection is looked for before the interrupt, so it is reported as Failed even
        // when both apply.
        if (!connected())
            return m_socket->bytesAvailable() > 0 ? DataReady : Failed;
        if (interrupted(interrupt))
            return TimedOut;
        if (m_socket->waitForReadyRead(nextSlice(deadline, interrupt)))
            return DataReady;
        if (m_socket->bytesAvailable() > 0)
            return DataReady;
    } while (!deadline.hasExpired());
    return connected() ? TimedOut : Failed;
}

void MaintenanceSocketIo::discardInput()
{
    if (!m_socket)
        return;
    // Take in what the system holds for us, a bounded number of times.
    for (int i = 0; i < 16 && connected() && m_socket->waitForReadyRead(0); ++i) {
    }
    // The bound on the loop above keeps a device that sends without pause from holding the caller
    // here.
    m_socket->skip(m_socket->bytesAvailable());
}

// --- memory ---

MaintenanceMemoryIo::MaintenanceMemoryIo(MaintenanceClock *clock)
    : m_clock(clock ? clock : MaintenanceClock::system())
{
}

void MaintenanceMemoryIo::addIncoming(const QByteArray &bytes, int delayMs)
{
    // The delay counts from now or from the arrival of the last piece queued, whichever is later.
    // At 1000, with a piece due at 1200, a delay of 50 gives 1250. Arrivals therefore stay in
    // order for delays of 0 or more, and the readers need to look only at the first piece.
    qint64 base = m_clock->now();
    if (!m_incoming.isEmpty())
        base = qMax(base, m_incoming.last().arrival);
    m_incoming.append({bytes, base + delayMs});
}

void MaintenanceMemoryIo::queueReply(const QByteArray &bytes, int delayMs)
{
    queueReplyPieces({bytes}, delayMs);
}

void MaintenanceMemoryIo::queueReplyPieces(const QList<QByteArray> &pieces, int delayMs)
{
    // A reply waits here until a write releases it: one reply for each write, in the order queued.
    m_replies.append({pieces, delayMs});
}

qint64 MaintenanceMemoryIo::pendingBytes() const
{
    // Pieces that are still on their way count as well.
    qint64 total = 0;
    for (const Piece &piece : m_incoming)
        total += piece.bytes.size();
    return total;
}

qint64 MaintenanceMemoryIo::write(const quint8 *data, qint64 size)
{
    // A negative limit means none. With a limit of 5, a frame of 8 bytes is cut to 5, yet the
    // write still releases its reply.
    const qint64 taken = m_writeLimit < 0 ? size : qMin(size, m_writeLimit);
    m_written.append(reinterpret_cast<const char *>(data), taken);
    ++m_writeCount;
    if (!m_replies.isEmpty()) {
        const Reply reply = m_replies.takeFirst();
        int delay = reply.delay;
        for (const QByteArray &piece : reply.pieces) {
            addIncoming(piece, delay);
            // Only the first piece carries the delay. The others fall due at the same moment but
            // stay separate, so a reader gets them in several reads.
            delay = 0;
        }
    }
    return taken;
}

qint64 MaintenanceMemoryIo::read(quint8 *data, qint64 maxSize)
{
    // An empty piece would look like a read without data, so it is dropped even before it is due.
    // The pieces queued behind it keep the arrival times it gave them.
    while (!m_incoming.isEmpty() && m_incoming.first().bytes.isEmpty())
        m_incoming.removeFirst();
    if (m_incoming.isEmpty())
        return gone() ? -1 : 0;
    Piece &piece = m_incoming.first();
    // Reading does not move the clock; a piece not yet due needs waitForData() to bring its time
    // on.
    if (piece.arrival > m_clock->now() || maxSize <= 0)
        return 0;
    // One call takes from one piece only: 10 bytes read with room for 4 come as 4, 4 and 2.
    const qint64 n = qMin<qint64>(maxSize, piece.bytes.size());
    std::memcpy(data, piece.bytes.constData(), static_cast<size_t>(n));
    piece.bytes.remove(0, n);
    if (piece.bytes.isEmpty())
        m_incoming.removeFirst();
    return n;
}

MaintenanceIo::Wait MaintenanceMemoryIo::waitForData(int ms, const std::atomic_bool *interrupt)
{
    while (!m_incoming.isEmpty() && m_incoming.first().bytes.isEmpty())
        m_incoming.removeFirst();
    if (m_incoming.isEmpty()) {
        if (gone())
            return Failed;
        // With nothing queued the whole time is spent on the clock, as on a silent line.
        m_clock->sleep(ms, interrupt);
        return TimedOut;
    }
    // For a piece due at 1300 when it is 1000, a wait of 500 sleeps 300 and finds data, while a
    // wait of 200 sleeps 200 and times out.
    const qint64 wait = m_incoming.first().arrival - m_clock->now();
    if (wait <= 0)
        return DataReady;
    if (wait <= ms) {
        m_clock->sleep(static_cast<int>(wait), interrupt);
        // An interrupt may have ended the sleep early, so the arrival is compared with the clock
        // again.
        return m_incoming.first().arrival <= m_clock->now() ? DataReady : TimedOut;
    }
    m_clock->sleep(ms, interrupt);
    return TimedOut;
}

void MaintenanceMemoryIo::discardInput()
{
    const qint64 now = m_clock->now();
    // Only pieces already due are dropped; a late reply still on its way remains and is read
    // afterwards.
    while (!m_incoming.isEmpty() && m_incoming.first().arrival <= now) {
        m_discarded += m_incoming.first().bytes.size();
        m_incoming.removeFirst();
    }
}

// --- connecting ---

bool maintenanceConnect(QTcpSocket &socket, const QHostAddress &address, quint16 port, int timeoutMs,
                        const std::atomic_bool *interrupt, QString *why)
{
    // Drops any earlier connection, because connectToHost() needs an unconnected socket.
    socket.abort();
    socket.connectToHost(address, port);
    QDeadlineTimer deadline(qMax(timeoutMs, 0));
    while (!interrupted(interrupt)) {
        const int slice = static_cast<int>(qMin<qint64>(deadline.remainingTime(), kWaitSlice));
        if (socket.waitForConnected(qMax(slice, 0)))
            return true;
        if (socket.state() == QAbstractSocket::UnconnectedState || deadline.hasExpired())
            break;
    }
    // A connection that stands by now counts as success, even if the interrupt ended the loop.
    if (socket.state() == QAbstractSocket::ConnectedState)
        return true;
    // The text is taken before abort() below can change the state of the socket.
    QString reason = interrupted(interrupt) ? QStringLiteral("Cancelled") : maintenanceSocketErrorText(socket);
    // A connect still under way when the time ran out is given up.
    if (socket.state() != QAbstractSocket::UnconnectedState) {
        socket.abort();
        // A cancelled connect keeps its own reason. Otherwise 1500 ms reads as "within 1.5 s".
        if (!interrupted(interrupt))
            reason = QStringLiteral("No answer within %1 s").arg(qMax(timeoutMs, 0) / 1000.0);
    }
    // Written only on failure; after a success the caller's text is unchanged.
    if (why)
        *why = reason;
    return false;
}

QString maintenanceSocketErrorText(const QAbstractSocket &socket)
{
    switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("Connection refused");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("No answer, timed out");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("Host not found");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("Network unreachable");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("Closed by the device");
    default:
        // The remaining errors use Qt's own wording.
        return socket.errorString();
    }
}
