/*
 * Carries frames between a SimRtu and the program under test, over a loopback TCP socket or a
 * pseudo-terminal. Both links work alike: waiting bytes go through the link's own splitter, each
 * complete frame goes to the SimRtu, and the Action it returns is sent, delayed or turned into a
 * dropped link. Sockets, descriptors and the notifier belong to one worker thread, so the outer
 * class reaches them through blocking queued calls and reads just the atomic counters directly.
 */
#include "simserver.h"

#include "simframe.h"
#include "simrtu.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

class SimRtuServer::Worker : public QObject
{
public:
    explicit Worker(SimRtu *rtu) : m_rtu(rtu) {}

    quint16 listenTcp()
    {
        // A repeated call keeps the first server and returns the same port; if listening failed,
        // it returns 0 again.
        if (!m_server) {
            m_server = new QTcpServer(this);
            connect(m_server, &QTcpServer::newConnection, this, [this] { acceptClient(); });
            if (!m_server->listen(QHostAddress::LocalHost, 0))
                return 0;
        }
        return m_server->serverPort();
    }

    QString openPty()
    {
        closePty();
        char name[256] = {};
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
            return QString();
        // Raw mode stops echo, line buffering and byte translation. With echo on, the simulator
        // would read its own replies back as input.
        termios raw{};
        ::tcgetattr(m_slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(m_slave, TCSANOW, &raw);
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_ptySplitter.reset();
        m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { readPty(); });
        return QString::fromLocal8Bit(name);
    }

    void shutdown()
    {
        closePty();
        if (m_client) {
            m_client->abort();
            delete m_client;
        }
        delete m_server;
        m_server = nullptr;
    }

    std::atomic_int connections{0};
    std::atomic_int closedByPeer{0};

private:
    void acceptClient()
    {
        while (QTcpSocket *next = m_server->nextPendingConnection()) {
            // The newest connection wins: with two pending, the first is aborted and the second
            // stays.
            if (m_client) {
                m_client->abort();
                m_client->deleteLater();
            }
            m_client = next;
            // Half a frame from the previous client must not be joined to the first bytes of this
            // one.
            m_tcpSplitter.reset();
            ++connections;
            connect(next, &QTcpSocket::readyRead, this, [this, next] { readTcp(next); });
            connect(next, &QTcpSocket::disconnected, this, [this] { ++closedByPeer; });
        }
    }

    void readTcp(QTcpSocket *socket)
    {
        // A replaced socket lives on until its deferred deletion, and must not feed the current
        // client's splitter.
        if (socket != m_client)
            return;
        const QByteArray bytes = socket->readAll();
        for (const sim::ReceivedFrame &frame : m_tcpSplitter.feed(bytes))
            act(m_rtu->handle(frame), true);
    }

    void readPty()
    {
        QByteArray bytes;
        char chunk[4096];
        // Drains the master until read() finds nothing more, which the non-blocking mode reports
        // as an error instead of stalling the thread.
        for (;;) {
            const ssize_t n = ::read(m_master, chunk, sizeof chunk);
            if (n > 0) {
                bytes.append(chunk, n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            break;
        }
        for (const sim::ReceivedFrame &frame : m_ptySplitter.feed(bytes))
            act(m_rtu->handle(frame), false);
    }

    void act(const SimRtu::Action &action, bool tcp)
    {
        if (action.delayMs > 0) {
            // The timer leaves the event loop free meanwhile. The QPointer turns null if the
            // socket is deleted, so a late reply never reaches a client that connected afterwards.
            QPointer<QTcpSocket> client = m_client;
            const int master = m_master;
            QTimer::singleShot(action.delayMs, this, [this, action, tcp, client, master] {
                if (tcp ? (client && client == m_client) : (master == m_master && master >= 0))
                    send(action, tcp);
            });
            return;
        }
        send(action, tcp);
    }

    void send(const SimRtu::Action &action, bool tcp)
    {
        if (tcp) {
            if (!m_client)
                return;
            if (!action.bytes.isEmpty()) {
                m_client->write(action.bytes);
                // Hands the bytes to the system before a possible abort(), which discards whatever
                // Qt still buffers.
                m_client->flush();
            }
            if (action.drop) {
                m_client->abort();
                m_client->deleteLater();
                m_client = nullptr;
            }
            return;
        }
        if (m_master < 0)
            return;
        writePty(action.bytes);
        if (action.drop)
            closePty();
    }

    void writePty(const QByteArray &bytes)
    {
        // Continues after partial writes: if 60 of 100 bytes go out, the next pass starts at
        // offset 60 with 40 left. A full buffer is waited on for up to 50 ms a pass, and after
        // about 2 s the rest is given up, so a program that doesn't read can't hold the thread.
        qsizetype done = 0;
        QElapsedTimer spent;
        spent.start();
        while (done < bytes.size() && spent.elapsed() < 2000) {
            const ssize_t n = ::write(m_master, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n > 0) {
                done += n;
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return;
            pollfd fd{m_master, POLLOUT, 0};
            ::poll(&fd, 1, 50);
        }
    }

    void closePty()
    {
        // The notifier goes first, as it must not watch a closed descriptor.
        delete m_notifier;
        m_notifier = nullptr;
        if (m_master >= 0)
            ::close(m_master);
        if (m_slave >= 0)
            ::close(m_slave);
        m_master = m_slave = -1;
    }

    SimRtu *m_rtu;
    QTcpServer *m_server = nullptr;
    QPointer<QTcpSocket> m_client;
    sim::FrameSplitter m_tcpSplitter;
    sim::FrameSplitter m_ptySplitter;
    int m_master = -1;
    int m_slave = -1;   // held open so that the master never reads a hang-up
    QSocketNotifier *m_notifier = nullptr;
};

SimRtuServer::SimRtuServer(SimRtu *rtu)
    : m_worker(new Worker(rtu))
{
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

SimRtuServer::~SimRtuServer()
{
    // Links are torn down in the thread that owns them; the worker is deleted once that thread has
    // ended.
    QMetaObject::invokeMethod(m_worker, [this] { m_worker->shutdown(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

quint16 SimRtuServer::listenTcp()
{
    quint16 port = 0;
    // Capturing the local by reference works because the call blocks until the lambda has run.
    // Called from the worker thread itself, it would deadlock.
    QMetaObject::invokeMethod(m_worker, [this, &port] { port = m_worker->listenTcp(); }, Qt::BlockingQueuedConnection);
    return port;
}

QString SimRtuServer::openPty()
{
    QString path;
    QMetaObject::invokeMethod(m_worker, [this, &path] { path = m_worker->openPty(); }, Qt::BlockingQueuedConnection);
    return path;
}

int SimRtuServer::tcpConnectionsAccepted() const
{
    return m_worker->connections.load();
}

int SimRtuServer::tcpConnectionsClosedByPeer() const
{
    return m_worker->closedByPeer.load();
}
