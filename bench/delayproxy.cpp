/*
 * Relays each client connection to a loopback server through a pair of sockets, delaying and
 * optionally losing what crosses. Bytes that arrive are read in take(), stamped with a due time
 * and queued; schedule() arms one timer for the earliest piece, and release() writes due pieces to
 * the opposite socket and reads on where room was freed. DelayProxy is the face for other threads:
 * its calls run in the worker's thread and block until done, so the worker's state needs no lock.
 * Only the round-trip counter is shared between threads, and it is atomic. listen() has to run
 * before any traffic, since it creates the clock, timer and server.
 */
#include "delayproxy.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <list>

namespace {

constexpr int kMaxLinks = 4;
// The same figure limits a socket's read buffer, the held pieces and the unsent backlog at which
// release() stops writing.
constexpr qint64 kMaxPending = 4 * 1024 * 1024;   // bytes held per direction

} // namespace

// Lives in the proxy's thread: the listening socket, the links and the one
// timer that releases held data when it is due.
class DelayProxyWorker : public QObject
{
public:
    // The delay is widened before the multiplication: 20 ms becomes 20000000 ns, and an int would
    // overflow from 2148 ms on.
    DelayProxyWorker(const QHostAddress &server, quint16 serverPort, int delayMs, std::atomic<qint64> *roundTrips)
        : m_target(server), m_targetPort(serverPort), m_delayNs(qint64(delayMs) * 1000000),
          m_roundTrips(roundTrips)
    {
    }

    // Arms one cut: take() clears the text at the first match, so later pieces with the same text
    // pass. An empty text disarms it.
    void cutAt(const QByteArray &text, bool passOn)
    {
        m_cutText = text;
        m_cutPassOn = passOn;
    }

    void silenceAt(const QByteArray &text) { m_silenceText = text; }

    void blackHoleAt(const QByteArray &text, bool passOn)
    {
        m_blackHoleText = text;
        m_blackHolePassOn = passOn;
    }

    // Affects new connections only; links already up carry on.
    void refuseLinks(bool refuse) { m_refuse = refuse; }

    // In the proxy's thread: listens on the loopback; the port, 0 on failure.
    quint16 listen()
    {
        m_clock.start();
        // Created here and not in the constructor, which runs in the caller's thread: a timer and
        // its parent must belong to the same thread.
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer, &QTimer::timeout, this, [this] { release(); });
        m_server = new QTcpServer(this);
        m_server->setMaxPendingConnections(kMaxLinks);
        QObject::connect(m_server, &QTcpServer::newConnection, this, [this] { accept(); });
        // A target off the loopback fails before the socket is opened. Port 0 lets the system pick
        // a free port.
        if (!m_target.isLoopback() || !m_server->listen(QHostAddress::LocalHost, 0))
            return 0;
        return m_server->serverPort();
    }

private:
    struct Piece
    {
        // The delay is constant and the clock never runs back, so a queue is ordered by due time
        // and looking at its first piece is enough.
        qint64 due;   // ns on m_clock
        QByteArray bytes;
    };
    // One direction of a link.
    struct Side
    {
        QTcpSocket *from = nullptr;
        QTcpSocket *to = nullptr;
        QList<Piece> held;
        // Sum of the sizes in held; whoever changes the queue must change this too, or take()
        // misjudges the room left.
        qint64 heldBytes = 0;
        bool fromClient = false;
    };
    struct Link
    {
        Side toServer;
        Side toClient;
        bool clientSpoke = false;   // the client spoke last
        bool cutOnAnswer = false;   // the server's next answer cuts the link
        bool cut = false;           // being dropped: nothing more passes
        bool silent = false;        // the server's answers are held back
        bool dead = false;          // nothing passes either way; both ends stay up
        quint64 serial = 0;
    };

    static void tune(QTcpSocket *socket)
    {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Once this buffer is full the socket stops reading, and TCP flow control then slows the
        // sender.
        socket->setReadBufferSize(kMaxPending);
    }

    void accept()
    {
        while (QTcpSocket *client = m_server->nextPendingConnection()) {
            if (m_refuse || m_links.size() >= kMaxLinks) {
                client->abort();
                client->deleteLater();
                continue;
            }
            auto *server = new QTcpSocket(this);
            tune(client);
            tune(server);
            // The link goes into the list before the connections are made, because their lambdas
            // keep its address.
            m_links.emplace_back();
            Link &link = m_links.back();
            link.serial = ++m_serials;
            link.toServer = {client, server, {}, 0, true};
            link.toClient = {server, client, {}, 0, false};
            Link *l = &link;
            QObject::connect(client, &QTcpSocket::readyRead, this, [this, l] { take(*l, l->toServer); });
            QObject::connect(server, &QTcpSocket::readyRead, this, [this, l] { take(*l, l->toClient); });
            // Bytes that have left make room in the backlog, so pieces held back by it can follow.
            QObject::connect(client, &QTcpSocket::bytesWritten, this, [this] { release(); });
            QObject::connect(server, &QTcpSocket::bytesWritten, this, [this] { release(); });
            QObject::connect(client, &QTcpSocket::disconnected, this, [this, l] { ended(l); });
            QObject::connect(server, &QTcpSocket::disconnected, this, [this, l] { ended(l); });
            server->connectToHost(m_target, m_targetPort);
        }
    }

    // Takes what a side has to say, as far as the bound allows.
    void take(Link &link, Side &side)
    {
        while (side.heldBytes < kMaxPending && side.from->bytesAvailable() > 0) {
            const QByteArray bytes = side.from->read(kMaxPending - side.heldBytes);
            if (bytes.isEmpty())
                break;
            // Discarded bytes are still read, so the sender is not held up. This comes before the
            // text checks, so a cut or dead link cannot use up an armed text.
            if (link.cut || link.dead || (!side.fromClient && link.silent))
                continue;
            if (!side.fromClient && link.cutOnAnswer) {
                cut(link);
                return;
            }
            // The text is sought within the bytes of one read; the empty check matters because
            // every array contains an empty one.
            if (side.fromClient && !m_silenceText.isEmpty() && bytes.contains(m_silenceText)) {
                m_silenceText.clear();
                link.silent = true;
            }
            if (side.fromClient && !m_blackHoleText.isEmpty() && bytes.contains(m_blackHoleText)) {
                m_blackHoleText.clear();
                // The check above has already been passed, so this piece can still be queued
                // below; later reads are discarded.
                link.dead = true;
                // What is held for the link is lost with it, except the
                // piece passed on.
                link.toServer.held.clear();
                link.toClient.held.clear();
                link.toServer.heldBytes = 0;
                link.toClient.heldBytes = 0;
                if (!m_blackHolePassOn)
                    continue;
            }
            if (side.fromClient && !m_cutText.isEmpty() && bytes.contains(m_cutText)) {
                m_cutText.clear();
                if (!m_cutPassOn) {
                    cut(link);
                    return;
                }
                link.cutOnAnswer = true;
            }
            // Counts changes of turn: client, client, server, client gives 2.
            if (side.fromClient && !link.clientSpoke)
                m_roundTrips->fetch_add(1);
            link.clientSpoke = side.fromClient;
            side.held.append({m_clock.nsecsElapsed() + m_delayNs, bytes});
            side.heldBytes += bytes.size();
        }
        schedule();
    }

    // One end closed the link: the other end hears of it, unless the link
    // is dead, which lets that through neither; the link goes once both
    // ends are gone.
    void ended(Link *link)
    {
        // The first end to close leaves the other connected, so the link stays; the second one's
        // signal drops it.
        if (link->dead && (link->toServer.from->state() == QAbstractSocket::ConnectedState
                           || link->toServer.to->state() == QAbstractSocket::ConnectedState))
            return;
        drop(link);
    }

    // Nothing more passes the link; it goes once the current event is done
    // (the caller may be walking the links).
    void cut(Link &link)
    {
        link.cut = true;
        link.toServer.held.clear();
        link.toClient.held.clear();
        link.toServer.heldBytes = 0;
        link.toClient.heldBytes = 0;
        // A serial is kept instead of the address: the link may be gone before the timer fires,
        // and a new one could occupy the same memory.
        const quint64 serial = link.serial;
        QTimer::singleShot(0, this, [this, serial] {
            for (Link &l : m_links) {
                if (l.serial == serial) {
                    drop(&l);
                    return;
                }
            }
        });
    }

    // Passes on every piece that is due, while the receiving socket keeps up.
    void release()
    {
        const qint64 now = m_clock.nsecsElapsed();
        for (Link &link : m_links) {
            for (Side *side : {&link.toServer, &link.toClient}) {
                bool freed = false;
                while (!side->held.isEmpty() && side->held.first().due <= now
                       && side->to->bytesToWrite() < kMaxPending) {
                    const Piece piece = side->held.takeFirst();
                    side->heldBytes -= piece.bytes.size();
                    side->to->write(piece.bytes);
                    freed = true;
                }
                // Bytes left in the socket while the queue was full bring no new readyRead by
                // themselves, so they are fetched here.
                if (freed && side->from->bytesAvailable() > 0)
                    take(link, *side);
            }
        }
        schedule();
    }

    void schedule()
    {
        qint64 earliest = -1;
        for (const Link &link : m_links) {
            for (const Side *side : {&link.toServer, &link.toClient}) {
                if (!side->held.isEmpty() && (earliest < 0 || side->held.first().due < earliest))
                    earliest = side->held.first().due;
            }
        }
        if (earliest < 0) {
            m_timer->stop();
            return;
        }
        const qint64 waitNs = qMax<qint64>(0, earliest - m_clock.nsecsElapsed());
        // Rounded up to whole milliseconds, so the timer does not fire before the piece is due:
        // 2300000 ns gives 3 ms.
        m_timer->start(int((waitNs + 999999) / 1000000));
    }

    void drop(Link *link)
    {
        for (auto it = m_links.begin(); it != m_links.end(); ++it) {
            if (&*it != link)
                continue;
            for (QTcpSocket *socket : {it->toServer.from, it->toServer.to}) {
                // Disconnected first, because abort() emits disconnected at once and would
                // re-enter drop() for this link. Deletion is deferred since a signal of this very
                // socket may be running.
                socket->disconnect(this);
                socket->abort();
                socket->deleteLater();
            }
            m_links.erase(it);
            break;
        }
        // The timer may have been set for a piece of the link just removed.
        schedule();
    }

    QHostAddress m_target;
    quint16 m_targetPort;
    qint64 m_delayNs;
    std::atomic<qint64> *m_roundTrips;
    QElapsedTimer m_clock;
    QTcpServer *m_server = nullptr;
    QTimer *m_timer = nullptr;
    // Erasing one link leaves the addresses of the others valid.
    std::list<Link> m_links;   // stable addresses for the connections' lambdas
    quint64 m_serials = 0;
    QByteArray m_cutText;
    bool m_cutPassOn = false;
    QByteArray m_silenceText;
    QByteArray m_blackHoleText;
    bool m_blackHolePassOn = false;
    bool m_refuse = false;
};

DelayProxy::DelayProxy(const QHostAddress &server, quint16 serverPort, int delayMs)
    : m_delayMs(delayMs)
{
    m_thread.setObjectName(QStringLiteral("DelayProxy"));
    m_worker = new DelayProxyWorker(server, serverPort, delayMs, &m_roundTrips);
    // The worker has no parent, as moveToThread() requires.
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    quint16 port = 0;
    // Blocking keeps the reference to the local port valid and makes the port final before the
    // constructor returns.
    QMetaObject::invokeMethod(m_worker, [this, &port] { port = m_worker->listen(); },
                              Qt::BlockingQueuedConnection);
    m_port = port;
}

// Returns once the text is armed, so whatever the caller sends next is already watched. Calling it
// from the proxy's own thread would deadlock, as with the other blocking calls here.
void DelayProxy::cutAt(const QByteArray &text, bool passOn)
{
    DelayProxyWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, text, passOn] { worker->cutAt(text, passOn); },
                              Qt::BlockingQueuedConnection);
}

void DelayProxy::silenceAt(const QByteArray &text)
{
    DelayProxyWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, text] { worker->silenceAt(text); }, Qt::BlockingQueuedConnection);
}

void DelayProxy::blackHoleAt(const QByteArray &text, bool passOn)
{
    DelayProxyWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, text, passOn] { worker->blackHoleAt(text, passOn); },
                              Qt::BlockingQueuedConnection);
}

void DelayProxy::refuseLinks(bool refuse)
{
    DelayProxyWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, refuse] { worker->refuseLinks(refuse); },
                              Qt::BlockingQueuedConnection);
}

// The worker is deleted in its own thread, where its timer and sockets live, while the event loop
// still runs. The thread must have finished before its QThread member is destroyed, hence the
// wait.
DelayProxy::~DelayProxy()
{
    DelayProxyWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}
