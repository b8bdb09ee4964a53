#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <atomic>

class MaintenanceClock;
class QAbstractSocket;
class QHostAddress;
class QSerialPort;
class QString;
class QTcpSocket;

// The byte link under the maintenance frames: a serial port, a TCP socket or,
// for tests and replays, bytes in memory. Every call is blocking at most as
// long as its arguments say; none needs an event loop.
class MaintenanceIo
{
public:
    enum Wait { DataReady, TimedOut, Failed };

    virtual ~MaintenanceIo() = default;

    // Writes the bytes and waits until they have left; returns how many went
    // out (fewer than size, or -1, when the link failed).
    virtual qint64 write(const quint8 *data, qint64 size) = 0;

    // Takes at most maxSize of the bytes that have arrived, without waiting:
    // 0 when none has, -1 when the link has failed or was closed by the peer.
    virtual qint64 read(quint8 *data, qint64 maxSize) = 0;

    // Waits at most ms for bytes to arrive; returns at once when some are
    // there. TimedOut also when *interrupt turned true.
    virtual Wait waitForData(int ms, const std::atomic_bool *interrupt) = 0;

    // Throws away every byte that has arrived and was not read.
    virtual void discardInput() = 0;
};

// An open QSerialPort used without an event loop.
class MaintenanceSerialIo : public MaintenanceIo
{
public:
    explicit MaintenanceSerialIo(QSerialPort *port, int writeTimeoutMs = 3000)
        : m_port(port), m_writeTimeout(writeTimeoutMs) {}

    qint64 write(const quint8 *data, qint64 size) override;
    qint64 read(quint8 *data, qint64 maxSize) override;
    Wait waitForData(int ms, const std::atomic_bool *interrupt) override;
    void discardInput() override;

private:
    bool poll();

    QSerialPort *m_port;
    int m_writeTimeout;
};

// A connected QTcpSocket (or any stream socket) used blocking.
class MaintenanceSocketIo : public MaintenanceIo
{
public:
    explicit MaintenanceSocketIo(QAbstractSocket *socket, int writeTimeoutMs = 3000)
        : m_socket(socket), m_writeTimeout(writeTimeoutMs) {}

    qint64 write(const quint8 *data, qint64 size) override;
    qint64 read(quint8 *data, qint64 maxSize) override;
    Wait waitForData(int ms, const std::atomic_bool *interrupt) override;
    void discardInput() override;

private:
    bool connected() const;

    QAbstractSocket *m_socket;
    int m_writeTimeout;
};

// Bytes in memory that arrive on a clock: each piece arrives a delay after
// the one before it (or after the write that released it). A read takes
// bytes of one piece at most, so a reply given in pieces is read in pieces.
class MaintenanceMemoryIo : public MaintenanceIo
{
public:
    explicit MaintenanceMemoryIo(MaintenanceClock *clock);

    // Bytes that arrive delayMs after the last piece queued (or now).
    void addIncoming(const QByteArray &bytes, int delayMs = 0);
    // A reply released by the next write: its pieces arrive with their delays
    // counted from that write. Replies are released one per write, in order.
    void queueReply(const QByteArray &bytes, int delayMs = 0);
    void queueReplyPieces(const QList<QByteArray> &pieces, int delayMs = 0);

    // Once every piece has been read, the peer counts as gone (reads fail).
    void setClosedWhenEmpty(bool closed) { m_closedWhenEmpty = closed; }
    // A write takes at most this many bytes (-1: all).
    void setWriteLimit(qint64 limit) { m_writeLimit = limit; }

    QByteArray written() const { return m_written; }
    void clearWritten() { m_written.clear(); }
    int writeCount() const { return m_writeCount; }
    qint64 discarded() const { return m_discarded; }
    qint64 pendingBytes() const;

    qint64 write(const quint8 *data, qint64 size) override;
    qint64 read(quint8 *data, qint64 maxSize) override;
    Wait waitForData(int ms, const std::atomic_bool *interrupt) override;
    void discardInput() override;

private:
    struct Piece {
        QByteArray bytes;
        qint64 arrival;
    };
    struct Reply {
        QList<QByteArray> pieces;
        int delay;
    };

    bool gone() const { return m_closedWhenEmpty && m_incoming.isEmpty() && m_replies.isEmpty(); }

    MaintenanceClock *m_clock;
    QList<Piece> m_incoming;
    QList<Reply> m_replies;
    QByteArray m_written;
    int m_writeCount = 0;
    qint64 m_writeLimit = -1;
    qint64 m_discarded = 0;
    bool m_closedWhenEmpty = false;
};

// Connects the socket, waiting at most timeoutMs in short slices; gives up at
// once when *interrupt is set (a null flag never is). True when connected;
// else why, when given, tells the reason in words.
bool maintenanceConnect(QTcpSocket &socket, const QHostAddress &address, quint16 port, int timeoutMs,
                        const std::atomic_bool *interrupt, QString *why = nullptr);

// Why a connect failed, in words ("Connection refused"): the toolkit's error
// number (0 for a refused connection) tells a user nothing.
QString maintenanceSocketErrorText(const QAbstractSocket &socket);
