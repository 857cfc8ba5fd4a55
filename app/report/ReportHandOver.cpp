#include "ReportHandOver.h"

#include <utility>

void CReportHandOver::Prepare(const ReportPendingTrack& song)
{
    QMutexLocker lock(&m_mutex);
    m_prepared.insert(song.track, song);
}

bool CReportHandOver::TakePrepared(ReportPendingTrack& song)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_prepared.find(song.track);
    if (it == m_prepared.end())
        return false;
    song.artworkPath = it->artworkPath;
    song.artworkSaved = it->artworkSaved;
    m_prepared.erase(it);
    return true;
}

bool CReportHandOver::Push(ReportPendingTrack song)
{
    QMutexLocker lock(&m_mutex);
    m_pending.push_back(std::move(song));
    if (m_bFlushPosted)
        return false;
    m_bFlushPosted = true;
    return true;
}

std::vector<ReportPendingTrack> CReportHandOver::TakeBatch()
{
    std::vector<ReportPendingTrack> batch;
    QMutexLocker lock(&m_mutex);
    batch.swap(m_pending);
    m_bFlushPosted = false;
    return batch;
}

void CReportHandOver::Reserve(int count)
{
    QMutexLocker lock(&m_mutex);
    m_prepared.reserve(count);
}

void CReportHandOver::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_pending.clear();
    m_prepared.clear();
}
