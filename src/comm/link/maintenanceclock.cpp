/*
 * Provides real time and a hand-moved time behind one interface, with sleeps that a flag can end.
 * Sleepers of the real clock share one mutex and one condition, so raise() reaches them all,
 * whichever flag each one watches.
 */
#include "maintenanceclock.h"

#include <QElapsedTimer>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// What a sleep with an interrupt waits on: raise() sets the interrupt under
// the lock and wakes every sleeper, each of which looks at its own one.
std::mutex &wakeLock()
{
    static std::mutex lock;
    return lock;
}

std::condition_variable &wakeUp()
{
    static std::condition_variable condition;
    return condition;
}

class SystemClock : public MaintenanceClock
{
public:
    SystemClock() { m_base.start(); }

    qint64 now() const override { return m_base.elapsed(); }

    void sleep(int ms, const std::atomic_bool *interrupt) override
    {
        if (ms <= 0)
            return;
        if (!interrupt) {
            QThread::msleep(static_cast<unsigned long>(ms));
            return;
        }
        std::unique_lock<std::mutex> lock(wakeLock());
        // The flag is tested before the first wait, so one already set returns at once, and a
        // wake-up meant for another sleeper goes back to waiting.
        wakeUp().wait_for(lock, std::chrono::milliseconds(ms), [interrupt] { return interrupt->load(); });
    }

private:
    QElapsedTimer m_base;
};

} // namespace

bool MaintenanceClock::waitWhileHeld(const std::atomic_bool *held, const std::atomic_bool *interrupt)
{
    constexpr int kSlice = 20;
    while (held && held->load()) {
        if (interrupt && interrupt->load())
            return false;
        // Nobody signals the release of a hold, so it is polled and noticed after about 20 ms at
        // most.
        sleep(kSlice, interrupt);
    }
    return !(interrupt && interrupt->load());
}

MaintenanceClock *MaintenanceClock::system()
{
    static SystemClock clock;
    return &clock;
}

void MaintenanceClock::raise(std::atomic_bool &interrupt)
{
    {
        // Storing under the lock keeps the flag from changing between a sleeper's test and its
        // wait, where the notification would be lost.
        std::lock_guard<std::mutex> lock(wakeLock());
        interrupt.store(true);
    }
    wakeUp().notify_all();
}

void MaintenanceManualClock::sleep(int ms, const std::atomic_bool *interrupt)
{
    // A sleep either counts in full or not at all: an interrupted one leaves the time and the
    // record as they were.
    if (ms <= 0 || (interrupt && interrupt->load()))
        return;
    m_now += ms;
    m_slept += ms;
    ++m_sleepCount;
}
