#pragma once

#include <QHostAddress>
#include <QThread>

#include <atomic>

class DelayProxyWorker;

// A TCP proxy of the benchmarks that makes the loopback look like a network:
// it listens on 127.0.0.1 and passes each connection on to a server on the
// loopback, holding every piece of data for a fixed delay in each direction,
// and counts the round trips that cross it on the wire: one each time the
// client speaks after the server has answered (or first).
//
// It is bounded: it serves a few connections at once, holds at most a few
// megabytes per direction (a side that sends more waits, as on a network),
// and runs in a thread of its own that the destructor ends.
class DelayProxy
{
public:
    // Refuses (isListening() false) a server that is not on the loopback.
    DelayProxy(const QHostAddress &server, quint16 serverPort, int delayMs);
    ~DelayProxy();
    DelayProxy(const DelayProxy &) = delete;
    DelayProxy &operator=(const DelayProxy &) = delete;

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    int delayMs() const { return m_delayMs; }
    // Round trips since the proxy started; benchmarks report differences.
    qint64 roundTrips() const { return m_roundTrips.load(); }
    // The next piece the client sends that holds text cuts its link: passed
    // on to the server first, whose answer is then dropped (passOn), or
    // dropped itself. The tests lose a COMMIT's answer this way.
    void cutAt(const QByteArray &text, bool passOn);
    // The next piece the client sends that holds text is passed on, and from
    // then on nothing the server says on that link reaches the client, while
    // the link stays up: a server that stops answering.
    void silenceAt(const QByteArray &text);
    // The next piece the client sends that holds text is passed on to the
    // server (passOn) or dropped, and from then on nothing passes that link
    // in either direction, while both ends of it stay connected: a link
    // gone dead, whose packets are lost both ways. Later links pass.
    void blackHoleAt(const QByteArray &text, bool passOn);
    // While refusing, new connections are closed at once, as by a server
    // that cannot be reached.
    void refuseLinks(bool refuse);

private:
    QThread m_thread;
    DelayProxyWorker *m_worker = nullptr;
    quint16 m_port = 0;
    int m_delayMs;
    std::atomic<qint64> m_roundTrips{0};
};
