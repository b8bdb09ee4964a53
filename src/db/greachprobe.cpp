#include "greachprobe.h"

#include "gdbmanager.h"
#include "gserverwatch.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <atomic>
#include <mutex>

#include <sys/socket.h>

namespace {

constexpr int kGuardTickMs = 250;

} // namespace

// One try: the settings it connects with, what it found, and the socket of
// its statement while that runs (under the mutex, so that the guard never
// shuts down a descriptor the try has let go).
struct GReachProbe::Try
{
    QString driver;
    QString databaseName;
    QString host;
    QString user;
    QString password;
    QString options;
    int port = -1;
    std::atomic<bool> answered{false};
    std::atomic<bool> silent{false};

    std::mutex mutex;
    int fd = -1;
    QElapsedTimer asked;

    void run()
    {
        static std::atomic<int> serial{0};
        const QString name = QStringLiteral("zandrel-reach-%1").arg(++serial);
        QElapsedTimer took;
        took.start();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
            db.setDatabaseName(databaseName);
            db.setHostName(host);
            db.setPort(port);
            db.setUserName(user);
            db.setPassword(password);
            db.setConnectOptions(options);
            if (db.open()) {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    fd = GServerWatch::socketOf(db);
                    asked.start();
                }
                {
                    QSqlQuery query(db);
                    // A file database answers once another program's
                    // lock on it is gone: its catalogue is read.
                    answered = query.exec(driver == QLatin1String("QSQLITE")
                                                  ? QStringLiteral("select count(*) >= 0 from sqlite_master")
                                                  : QStringLiteral("select 1"))
                               && query.next() && query.value(0).toInt() == 1;
                }
                std::lock_guard<std::mutex> lock(mutex);
                fd = -1;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        // A server that refuses or cannot be found says so at once; one that
        // takes the connection and says nothing keeps the try until a time-out.
        silent = !answered && took.elapsed() >= (GDBManager::kConnectTimeout - 1) * 1000;
    }

    // Ends the statement's wait: the try then fails as on a lost connection.
    void cut(bool always)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (fd >= 0 && (always || asked.elapsed() >= GDBManager::kAnswerTimeout * 1000)) {
            shutdown(fd, SHUT_RDWR);
            fd = -1;
        }
    }
};

GReachProbe::GReachProbe(QObject *parent)
    : QObject(parent)
    , m_guard(new QTimer(this))
{
    m_guard->setInterval(kGuardTickMs);
    connect(m_guard, &QTimer::timeout, this, [this] {
        if (m_try)
            m_try->cut(false);
    });
}

GReachProbe::~GReachProbe()
{
    if (!m_thread)
        return;
    m_try->cut(true);
    m_thread->wait();
    delete m_thread;
}

bool GReachProbe::busy() const
{
    return m_thread != nullptr;
}

bool GReachProbe::start(const QSqlDatabase &db)
{
    if (m_thread || !db.isValid())
        return false;
    auto attempt = std::make_shared<Try>();
    attempt->driver = db.driverName();
    attempt->databaseName = db.databaseName();
    attempt->host = db.hostName();
    attempt->port = db.port();
    attempt->user = db.userName();
    attempt->password = db.password();
    attempt->options = db.connectOptions();
    m_try = attempt;
    m_thread = QThread::create([attempt] { attempt->run(); });
    connect(m_thread, &QThread::finished, this, &GReachProbe::ended);
    m_thread->start();
    m_guard->start();
    return true;
}

void GReachProbe::ended()
{
    if (!m_thread)
        return;
    const bool answered = m_try->answered;
    m_lastSilent = m_try->silent;
    m_guard->stop();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_try.reset();
    Q_EMIT finished(answered);
}
