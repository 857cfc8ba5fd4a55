#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <vector>

class CMusicObj;

// A song handed over by the analysis, waiting to be filed on the GUI thread.
struct ReportPendingTrack
{
    CMusicObj* track = nullptr;
    int problem = 0;
    int state = 0;
    int identify = -1;
    // The stored artwork, read and written on the caller's thread (file work stays off the
    // GUI thread): its path, and whether the picture was written there.
    QString artworkPath;
    bool artworkSaved = false;
};

// The analysis thread's hand-over to the report page: the songs waiting to be filed, in the order
// they came, and the stored artwork read ahead for songs not handed over yet.
//
// Threading: every call takes the one mutex, held only for the copy; none waits on anything else,
// so the GUI thread may call any of them.
// Ownership: a member of the page.
class CReportHandOver
{
public:
    // Keeps song's artwork (read ahead) until its song is handed over.
    void Prepare(const ReportPendingTrack& song);
    // Fills song's artwork with what was read ahead for its track and forgets it; false when
    // nothing was.
    bool TakePrepared(ReportPendingTrack& song);
    // Queues song; true when no flush is posted yet, so the caller must post one.
    bool Push(ReportPendingTrack song);
    // The songs queued so far, in order; a later Push posts a flush again.
    std::vector<ReportPendingTrack> TakeBatch();
    // Drops the queued songs and the artwork read ahead (a stop).
    void Clear();
    // Room for `count` songs read ahead: no insert then copies the whole table under the mutex.
    void Reserve(int count);

private:
    QMutex m_mutex;
    std::vector<ReportPendingTrack> m_pending;
    QHash<CMusicObj*, ReportPendingTrack> m_prepared;
    bool m_bFlushPosted = false;
};
