#pragma once

#include <QFile>
#include <QList>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/types.h>
#include <unistd.h>

// Milliseconds the calling thread (or the thread given) has spent ready to
// run but waiting for a processor, as the kernel counts them (its run-queue
// delay); 0 where the kernel does not tell. What a busy machine adds to the time a thread takes,
// besides the thread's own work and waits.
inline qint64 threadWaitedForCpuMs(pid_t thread = 0)
{
    QFile stat(thread ? QStringLiteral("/proc/self/task/%1/schedstat").arg(thread)
                      : QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
    return fields.size() >= 2 ? fields.at(1).toLongLong() / 1000000 : 0;
}

// How late this machine runs a test's timed work, under the same load: a
// thread of its own waits in ticks of tickMs and notes how far past each tick
// it woke, and the thread that made it (the test's, which runs the work)
// counts the time it waited for a processor. A bound the program promises is
// held as the promise plus the time the machine itself was late meanwhile, so
// that a busy machine neither fails the test nor lets a program that breaks
// its promise on a quiet one pass.
class Lateness
{
public:
    explicit Lateness(int tickMs) : m_tick(tickMs), m_owner(gettid()), m_ownerWaited(threadWaitedForCpuMs(m_owner))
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
        if (m_thread.joinable()) {
            m_thread.join();
            m_ownerWaited = threadWaitedForCpuMs(m_owner) - m_ownerWaited;
        }
    }

    // Milliseconds the ticks woke late, added up, with the time the test's
    // thread waited for a processor.
    qint64 totalMs() const
    {
        const qint64 owner = m_thread.joinable() ? threadWaitedForCpuMs(m_owner) - m_ownerWaited : m_ownerWaited;
        return m_totalUs / 1000 + owner;
    }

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
            due = Clock::now() + m_tick;
        }
    }

    const std::chrono::milliseconds m_tick;
    const pid_t m_owner;
    qint64 m_ownerWaited;   // at the start; once stopped, since the start
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
    std::atomic<qint64> m_totalUs{0};
};
