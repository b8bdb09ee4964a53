#pragma once

#include <QFile>
#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Milliseconds the calling thread has spent ready to run but waiting for a
// processor, as the kernel counts them (its run-queue delay); 0 where the
// kernel does not tell. What a busy machine adds to the time a thread takes,
// besides the thread's own work and waits.
inline qint64 threadWaitedForCpuMs()
{
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
    return fields.size() >= 2 ? fields.at(1).toLongLong() / 1000000 : 0;
}

// How late this machine wakes a waiting thread, measured alongside a test's
// timed work, under the same load: a thread of its own waits in ticks of
// tickMs and notes how far past each tick it woke. A bound the program
// promises is held as the promise plus the time the machine itself was late
// meanwhile, so that a busy machine neither fails the test nor lets a program
// that breaks its promise on a quiet one pass.
class Lateness
{
public:
    explicit Lateness(int tickMs) : m_tick(tickMs)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~Lateness() { stop(); }
    Lateness(const Lateness &) = delete;
    Lateness &operator=(const Lateness &) = delete;

    // Ends the measuring (also done when destroyed); what it measured stays.
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // Milliseconds the ticks woke late, added up, and the latest single one.
    qint64 totalMs() const { return m_totalUs / 1000; }
    qint64 longestMs() const { return m_longestUs / 1000; }

private:
    void run()
    {
        using Clock = std::chrono::steady_clock;
        std::unique_lock<std::mutex> lock(m_mutex);
        auto due = Clock::now() + m_tick;
        while (!m_stop) {
            if (m_wake.wait_until(lock, due, [this] { return m_stop; }))
                break;
            const auto late = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - due).count();
            m_totalUs += late;
            m_longestUs = std::max<qint64>(m_longestUs, late);
            due = Clock::now() + m_tick;
        }
    }

    const std::chrono::milliseconds m_tick;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
    std::atomic<qint64> m_totalUs{0};
    std::atomic<qint64> m_longestUs{0};
};
