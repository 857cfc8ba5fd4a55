// A recognition run of the report page: its queue, its jobs and its counts.
#include "ReportPull.h"

#include "MusicFlags.h"
#include "NestedWait.h"
#include "PullResultKeys.h"
#include "ReportPictures.h"
#include "UserInputHold.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

CReportPull::CReportPull(QObject* context, const std::atomic<bool>& stop, JobMaker makeJob)
    : m_pContext(context), m_stop(stop), m_makeJob(std::move(makeJob)),
      m_pPool(std::make_unique<QThreadPool>())
{
    m_pPool->setMaxThreadCount(10);
}

CReportPull::~CReportPull() = default;

void CReportPull::WaitBeforeRun()
{
    m_bWaiting = true;
    WaitIdle();
    m_bWaiting = false;
}

void CReportPull::WaitIdle()
{
    const CNestedWait waiting;
    // The jobs finish through the event loop; a click meanwhile would start work under the wait.
    const CUserInputHold held;
    while (m_pPool->activeThreadCount() > 0)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        m_pPool->waitForDone(10);
    }
}

void CReportPull::WaitForDone()
{
    m_pPool->waitForDone();
}

int CReportPull::RunningJobs() const
{
    return m_pPool->activeThreadCount();
}

void CReportPull::ClearAnswers()
{
    m_answered.clear();
    m_nAnswers = 0;
    m_nUnreached = 0;
}

void CReportPull::Start(const std::shared_ptr<Songs>& songs)
{
    QueueJobs(songs, 0, ++m_uRun);
}

void CReportPull::QueueJobs(const std::shared_ptr<Songs>& songs, size_t from, quint64 run)
{
    constexpr size_t kBatch = 200;
    const int total = static_cast<int>(songs->size());
    const QString pictures = CReportPictures::PictureFolder();
    const size_t end = std::min(songs->size(), from + kBatch);
    for (size_t i = from; i < end && !m_stop.load(); ++i)
    {
        const auto& [index, path] = (*songs)[i];
        m_pPool->start(m_makeJob(index, path, total, pictures), 0);
    }
    // The next batch on the event loop's next pass, by a zero timer so other timers run between.
    // The page owns this object, so the timer's context keeps it alive for the call.
    if (end < songs->size() && !m_stop.load())
        QTimer::singleShot(0, m_pContext,
                           [this, songs, end, run]
                           {
                               // A stop, or a later run, ends this one's queueing.
                               if (run == m_uRun && !m_stop.load())
                                   QueueJobs(songs, end, run);
                           });
}

bool CReportPull::CountAnswer(int identify, bool reached)
{
    if (m_answered.contains(identify))
        return false;
    m_answered.insert(identify);
    ++m_nAnswers;
    if (!reached)
        ++m_nUnreached;
    return true;
}

ReportPullAnswer CReportPull::ReadAnswer(const QMap<QString, QVariant>& answer)
{
    static const std::pair<const char*, int> kFields[] = {{PullResultKeys::kTitle, MF_Name},
                                                          {PullResultKeys::kArtist, MF_Artist},
                                                          {PullResultKeys::kAlbum, MF_Album},
                                                          {PullResultKeys::kReleaseDate, MF_Year},
                                                          {PullResultKeys::kGenre, MF_Genre}};
    ReportPullAnswer read;
    for (const auto& [key, bit] : kFields)
    {
        const QString value = answer.value(QString::fromLatin1(key)).toString();
        if (!value.isEmpty())
        {
            read.mask |= bit;
            read.values.append(value);
        }
    }
    read.identify = answer.value(QLatin1String(PullResultKeys::kIdentify), -1).toInt();
    read.title = answer.value(QLatin1String(PullResultKeys::kTitle)).toString();
    read.artist = answer.value(QLatin1String(PullResultKeys::kArtist)).toString();
    read.album = answer.value(QLatin1String(PullResultKeys::kAlbum)).toString();
    return read;
}
