#pragma once

#include <QtGlobal>

#include <atomic>

// Time source of the maintenance link: the pacing sleeps, the reply time-outs
// and the record's timer all go through one clock, so that a test can replace
// real time by a clock that only moves when it is slept on.
class MaintenanceClock
{
public:
    virtual ~MaintenanceClock() = default;

    // Milliseconds on a monotonic scale; only differences mean anything.
    virtual qint64 now() const = 0;

    // Sleeps ms milliseconds, or less when *interrupt turns true on the way.
    virtual void sleep(int ms, const std::atomic_bool *interrupt) = 0;

    // Sleeps in short slices while *held is set; false as soon as *interrupt
    // is set. Null flags neither hold nor interrupt.
    bool waitWhileHeld(const std::atomic_bool *held, const std::atomic_bool *interrupt);

    // The real monotonic clock. Its sleep blocks for the whole time and
    // wakes at once when raise() sets the interrupt it waits on.
    static MaintenanceClock *system();
    // Sets an interrupt and wakes every sleep of the system clock that waits
    // on it.
    static void raise(std::atomic_bool &interrupt);
};

// A clock that stands still until someone sleeps on it; every sleep moves it
// on by exactly the time asked for and is recorded.
class MaintenanceManualClock : public MaintenanceClock
{
public:
    qint64 now() const override { return m_now; }
    void sleep(int ms, const std::atomic_bool *interrupt) override;

    void advance(qint64 ms) { m_now += ms; }
    qint64 totalSlept() const { return m_slept; }
    int sleepCount() const { return m_sleepCount; }
    void resetRecord() { m_slept = 0; m_sleepCount = 0; }

private:
    qint64 m_now = 1000000;
    qint64 m_slept = 0;
    int m_sleepCount = 0;
};

// The `timer` of a maintenance record: marks the end of the last exchange on
// the clock of the link (the system clock unless one is set).
class MaintenanceTimer
{
public:
    void setClock(MaintenanceClock *clock) { m_clock = clock; }
    MaintenanceClock *clock() const { return m_clock ? m_clock : MaintenanceClock::system(); }

    void start() { restart(); }
    void restart()
    {
        m_mark = clock()->now();
        m_valid = true;
    }
    bool isValid() const { return m_valid; }
    // Milliseconds since the last restart; -1 while the timer was never started.
    qint64 elapsed() const { return m_valid ? clock()->now() - m_mark : -1; }

private:
    MaintenanceClock *m_clock = nullptr;
    qint64 m_mark = 0;
    bool m_valid = false;
};
