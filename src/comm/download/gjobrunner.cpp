/*
 * Runs job steps by queuing calls to m_worker, an object living in the job's thread, and queues
 * the results back to the owner's thread. The worker handles one call at a time, so a call from
 * runInJobThread() waits behind a running step. The running and skipped-tick flags are used in the
 * owner's thread and m_heldBack in the job's, while the two atomic flags are shared.
 */
#include "gjobrunner.h"

GJobRunner::GJobRunner(QObject *owner) : QObject(owner), m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("device job"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

GJobRunner::~GJobRunner()
{
    // Ends a wait in progress, which wait() below would otherwise sit out.
    m_interrupted = true;
    m_held = false;
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

void GJobRunner::reset()
{
    m_held = false;
    m_interrupted = false;
}

bool GJobRunner::runStep(std::function<bool()> step, std::function<void(bool)> finished)
{
    if (m_running || !step)
        return false;
    m_running = true;
    m_tickSkipped = false;
    QMetaObject::invokeMethod(
            m_worker,
            [this, step = std::move(step), finished = std::move(finished)] {
                m_heldBack.clear();
                const bool ok = step();
                // Comes before the finish is queued, so the step's held lines reach the owner
                // ahead of finished().
                stepEnded(ok);
                QMetaObject::invokeMethod(
                        this,
                        [this, ok, finished] {
                            m_running = false;
                            if (finished)
                                finished(ok);
                        },
                        Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    return true;
}

void GJobRunner::runInJobThread(const std::function<void()> &fn)
{
    if (!fn)
        return;
    // A blocking call queued to its own thread would deadlock, so fn runs directly.
    if (QThread::currentThread() == &m_thread) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(m_worker, fn, Qt::BlockingQueuedConnection);
}

void GJobRunner::toOwner(std::function<void()> fn)
{
    if (QThread::currentThread() == thread())
        fn();
    else
        QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void GJobRunner::lineToOwner(std::function<void()> show)
{
    if (QThread::currentThread() == &m_thread && m_interrupted) {
        m_heldBack.push_back(std::move(show));
        return;
    }
    toOwner(std::move(show));
}

void GJobRunner::stepEnded(bool ok)
{
    std::vector<std::function<void()>> lines;
    lines.swap(m_heldBack);
    if (!ok)
        return;
    for (auto &line : lines)
        toOwner(std::move(line));
}
