#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QObject;
class QRunnable;
class QThreadPool;

// A recognition answer as the page's steps read it: the fields it brings (their MusicFlags bits in
// mask, their values in the same order) and what the rows show.
struct ReportPullAnswer
{
    int identify = -1;
    int mask = 0;
    QStringList values;
    QString title;
    QString artist;
    QString album;
};

// A recognition run of the report page: the songs it may ask about (the pull queue, identify
// number to file), the pool whose jobs ask the service, the run's number, and which songs were
// answered and how. What the answers change on the pages stays with the page.
//
// Threading: GUI thread. The jobs run on the pool and reach the page, not this object.
// Ownership: a member of the page, which waits for the pool (WaitForDone) before the state its
// jobs use goes.
class CReportPull
{
public:
    // Makes the job asking about the song at path; total is the run's song count, pictures the
    // folder its cover is stored in. GUI thread.
    using JobMaker =
        std::function<QRunnable*(int identify, const QString& path, int total, const QString& pictures)>;
    using Songs = std::vector<std::pair<int, QString>>;

    // context: the page, whose event loop queues the batches. stop: the page's stop word; a batch
    // queues no more once it is set.
    CReportPull(QObject* context, const std::atomic<bool>& stop, JobMaker makeJob);
    ~CReportPull();
    CReportPull(const CReportPull&) = delete;
    CReportPull& operator=(const CReportPull&) = delete;

    QMap<int, QString>& Queue() { return m_queue; }
    const QMap<int, QString>& Queue() const { return m_queue; }

    // A wait for the last run's jobs runs now (a call made from inside it must not start another).
    bool Waiting() const { return m_bWaiting; }
    // Waits, running the event loop but taking no user input, until no job runs; marked as
    // Waiting meanwhile.
    void WaitBeforeRun();
    // The same wait, unmarked (a stop).
    void WaitIdle();
    // Blocks until every job has ended; the page's last word.
    void WaitForDone();
    int RunningJobs() const;

    // A new run with jobs: no song answered, nothing counted.
    void ClearAnswers();
    // Queues a job for each song, a batch per event-loop turn, in their order.
    void Start(const std::shared_ptr<Songs>& songs);

    bool Answered(int identify) const { return m_answered.contains(identify); }
    // The song counts as done without an answer of this run (its stored answer stands).
    void MarkAnswered(int identify) { m_answered.insert(identify); }
    // Counts the first answer of a song, found or not; false for a second one.
    bool CountAnswer(int identify, bool reached);
    // Every answer of the run says the service could not be reached.
    bool Unreachable() const { return m_nAnswers > 0 && m_nUnreached == m_nAnswers; }

    static ReportPullAnswer ReadAnswer(const QMap<QString, QVariant>& answer);

private:
    void QueueJobs(const std::shared_ptr<Songs>& songs, size_t from, quint64 run);

    QObject* const m_pContext;
    const std::atomic<bool>& m_stop;
    const JobMaker m_makeJob;
    QMap<int, QString> m_queue;
    bool m_bWaiting = false;
    quint64 m_uRun = 0; // Start's count: a batch of an earlier run queues no more
    QSet<int> m_answered;
    int m_nAnswers = 0;
    int m_nUnreached = 0;
    std::unique_ptr<QThreadPool> m_pPool;
};
