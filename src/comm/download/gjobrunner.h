#pragma once

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

// Runs the steps of a device job (a download, an upload, a flash, a MODBUS
// configuration) in a thread of its own, one step at a time, so that the
// dialog keeps painting and answering while a step waits on the link.
//
// The owner, a dialog in the GUI thread, starts each step and hears of its
// end in its own thread. Two flags reach into every wait of the link:
// "held", set while the dialog asks whether to cancel, keeps the next frame
// from going out until it is cleared; "interrupted", set when the user
// cancels, ends every wait at once. Whatever the job opens (a serial port, a
// socket) belongs to the job's thread: it is opened there by a step, and
// closed and released there through runInJobThread.
class GJobRunner : public QObject
{
public:
    explicit GJobRunner(QObject *owner);
    ~GJobRunner() override;

    // Starts step in the job's thread, then calls finished with its result in
    // the owner's thread. False, and nothing started, while a step runs.
    bool runStep(std::function<bool()> step, std::function<void(bool)> finished = {});
    bool stepRunning() const { return m_running; }
    // For an owner that starts the steps from a timer: a tick that finds a
    // step running is noted, and when the step ends the owner starts the
    // next one at once (takeSkippedTick), so that a step that outlasts its
    // tick does not wait for the next one as well.
    void skipTick() { m_tickSkipped = true; }
    bool takeSkippedTick() { return std::exchange(m_tickSkipped, false); }

    // Runs fn in the job's thread once the running step is over, and waits
    // for it.
    void runInJobThread(const std::function<void()> &fn);
    // Calls fn in the owner's thread: at once when called there, else queued
    // (in the order of the calls).
    void toOwner(std::function<void()> fn);
    // A line of the job for the owner's message pane. What a step says after
    // the user cancelled waits for the step's end: a step that failed (its
    // waits, cut short, report as failed) says nothing, and one that went
    // through (the device answered before the cancel reached the wait) tells
    // its lines, so the pane lists whatever the job counts as done.
    void lineToOwner(std::function<void()> show);

    void setHeld(bool held) { m_held = held; }
    bool held() const { return m_held; }
    void interrupt() { m_interrupted = true; }
    bool interrupted() const { return m_interrupted; }
    // For a new job: neither held nor interrupted.
    void reset();
    const std::atomic_bool *heldFlag() const { return &m_held; }
    const std::atomic_bool *interruptFlag() const { return &m_interrupted; }

private:
    // At the end of a step, in the job's thread: the lines held back since
    // the cancel are told when it went through, else dropped.
    void stepEnded(bool ok);

    QThread m_thread;
    QObject *m_worker;   // lives in m_thread: the context of its calls
    bool m_running = false;
    bool m_tickSkipped = false;
    std::atomic_bool m_held{false};
    std::atomic_bool m_interrupted{false};
    std::vector<std::function<void()>> m_heldBack;   // the job's thread's
};
