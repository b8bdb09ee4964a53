#include "gserverwatch.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTimer>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <dlfcn.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace GServerWatch {

namespace {

constexpr auto kTick = std::chrono::milliseconds(100);


// The watched socket, named by its descriptor and its inode: the driver may
// close a lost connection on its own, and the descriptor then name another
// file.
struct Watched
{
    int fd = -1;
    ino_t inode = 0;
    int timeoutMs = 0;
};

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

class Watcher
{
public:
    ~Watcher()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void set(const Watched &watched)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_watched = watched;
        if (watched.fd >= 0 && !m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }

    // The thread that runs the statements has been back in its event loop.
    void beat() { m_beat = nowMs(); }

    std::atomic<bool> silenced{false};
    std::atomic<qint64> givenUpAt{-1};   // nowMs() of the last give-up

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, kTick);
            if (m_watched.fd >= 0 && silentTooLong())
                m_watched = Watched();
        }
    }

    // True when the socket was shut down: the thread that runs the
    // statements has not been back in its event loop for the time-out, and
    // for as long no data has passed the connection, after the program
    // spoke last (the clock of the socket counts in ticks of a few
    // milliseconds: a request sent in the tick its answer came in counts
    // too; an idle connection is not given up unless the thread is stuck
    // elsewhere, and is then made again at its next statement).
    bool silentTooLong()
    {
        if (nowMs() - m_beat < m_watched.timeoutMs)
            return false;
        struct stat st;
        if (fstat(m_watched.fd, &st) != 0 || st.st_ino != m_watched.inode) {
            m_watched = Watched();
            return false;
        }
        tcp_info info{};
        socklen_t size = sizeof info;
        if (getsockopt(m_watched.fd, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || info.tcpi_state != TCP_ESTABLISHED)
            return false;
        // Milliseconds since data last went out and last came in.
        const quint32 sent = info.tcpi_last_data_sent;
        const quint32 received = info.tcpi_last_data_recv;
        if (received < sent || int(qMin(sent, received)) < m_watched.timeoutMs)
            return false;
        silenced = true;
        givenUpAt = nowMs();
        shutdown(m_watched.fd, SHUT_RDWR);
        return true;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    Watched m_watched;
    bool m_stop = false;
    std::atomic<qint64> m_beat{nowMs()};
};

Watcher &watcher()
{
    static Watcher instance;
    return instance;
}

// The heartbeat of the thread that opens the connection (the GUI thread),
// for as long as the application lives.
void startHeartbeat()
{
    static QPointer<QTimer> timer;
    if (timer || !QCoreApplication::instance())
        return;
    timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(int(kTick.count()));
    QObject::connect(timer, &QTimer::timeout, timer, [] { watcher().beat(); });
    timer->start();
    watcher().beat();
}

} // namespace

// The driver hands out libpq's connection object; libpq itself is already
// loaded with the driver, so the program needs no build-time link to it.
int socketOf(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    if (!driver || driver->dbmsType() != QSqlDriver::PostgreSQL || !db.isOpen())
        return -1;
    const QVariant handle = driver->handle();
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return -1;
    using SocketFn = int (*)(const void *);
    static std::atomic<SocketFn> pqSocket{nullptr};
    if (!pqSocket.load()) {
        if (void *libpq = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD))
            pqSocket = reinterpret_cast<SocketFn>(dlsym(libpq, "PQsocket"));
    }
    const void *connection = *static_cast<void *const *>(handle.constData());
    const SocketFn socketFn = pqSocket.load();
    return socketFn && connection ? socketFn(connection) : -1;
}

void watch(const QSqlDatabase &db, int timeoutMs)
{
    Watched watched;
    watched.fd = socketOf(db);
    struct stat st;
    if (watched.fd < 0 || fstat(watched.fd, &st) != 0 || !S_ISSOCK(st.st_mode)) {
        unwatch();
        return;
    }
    watched.inode = st.st_ino;
    watched.timeoutMs = timeoutMs;
    startHeartbeat();
    watcher().set(watched);
}

void unwatch()
{
    watcher().set(Watched());
}

bool takeSilence()
{
    return watcher().silenced.exchange(false);
}

qint64 sinceGiveUpMs()
{
    const qint64 at = watcher().givenUpAt;
    return at < 0 ? -1 : nowMs() - at;
}

} // namespace GServerWatch
