#include "maintenanceclock.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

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
        // Sleep in short slices so that a stop request is seen promptly.
        QElapsedTimer slept;
        slept.start();
        for (qint64 left = ms; left > 0; left = ms - slept.elapsed()) {
            if (interrupt->load())
                return;
            QThread::msleep(static_cast<unsigned long>(qMin<qint64>(left, 10)));
        }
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
        sleep(kSlice, interrupt);
    }
    return !(interrupt && interrupt->load());
}

MaintenanceClock *MaintenanceClock::system()
{
    static SystemClock clock;
    return &clock;
}

void MaintenanceManualClock::sleep(int ms, const std::atomic_bool *interrupt)
{
    if (ms <= 0 || (interrupt && interrupt->load()))
        return;
    m_now += ms;
    m_slept += ms;
    ++m_sleepCount;
}
