#pragma once

#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <functional>

// One run's pause and stop (an analysis, an apply): the window asks from the GUI thread, the
// worker that runs it polls the flags and waits at its pause points. Each run has its own, so a
// pause or a stop that comes late to one run never holds the next, and no other run shares it.
//
// Threading: every call from any thread. The flags are atomics, read without the lock; they
// change only under the mutex followed by a wake, and every wait re-checks them in a loop, so no
// wake-up is lost. The mutex is held only to change or check the flags, never across work, so a
// caller on the GUI thread never waits for a worker's work.
class CRunControl
{
public:
    // Pauses or continues the run; a continue wakes whoever waits at a pause point.
    void SetPaused(bool paused);
    // Stops the run for good and ends its pause, waking every waiter.
    void RequestStop();
    bool IsPaused() const { return m_bPaused.load(); }
    bool IsStopRequested() const { return m_bStop.load(); }
    // The worker's pause point: waits while the run is paused and no stop is asked, of this run
    // or by stopRequested (may be empty). stopRequested belongs to another owner who may not wake
    // this run's waiters: it is polled at least every 100 ms. False when either stop was asked.
    bool WaitWhilePaused(const std::function<bool()>& stopRequested = {});

private:
    bool Stopped(const std::function<bool()>& stopRequested) const;

    QMutex m_mutex;
    QWaitCondition m_condition;
    std::atomic<bool> m_bPaused{false};
    std::atomic<bool> m_bStop{false};
};
