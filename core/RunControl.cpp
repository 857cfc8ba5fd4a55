#include "RunControl.h"

#include "ConditionWait.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

namespace
{

// How often a wait whose stop request lives outside the run looks at that request again.
constexpr int kStopPollMs = 100;

} // namespace

void CRunControl::SetPaused(bool paused)
{
    QMutexLocker lock(&m_mutex);
    m_bPaused = paused;
    m_condition.wakeAll();
}

void CRunControl::RequestStop()
{
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
    m_bPaused = false;
    m_condition.wakeAll();
}

bool CRunControl::Stopped(const std::function<bool()>& stopRequested) const
{
    return m_bStop.load() || (stopRequested && stopRequested());
}

bool CRunControl::WaitWhilePaused(const std::function<bool()>& stopRequested)
{
    QMutexLocker lock(&m_mutex);
    while (m_bPaused.load() && !Stopped(stopRequested))
    {
        if (stopRequested)
            ConditionWait(m_condition, m_mutex, QDeadlineTimer(kStopPollMs));
        else
            ConditionWait(m_condition, m_mutex);
    }
    return !Stopped(stopRequested);
}
