#include "ReportApply.h"

#include "AnalyReportHelpers.h"
#include "AppGlobals.h"
#include "AppSettings.h"
#include "AtomicFileEdit.h"
#include "CMusicLink.h"
#include "ConditionWait.h"
#include "MusicFlags.h"
#include "MusicObj.h"
#include "NativePath.h"
#include "ReportApplyHost.h"
#include "UILog.h"

#include <QDebug>
#include <QFileInfo>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <memory>

using report_detail::Record;

void CReportApply::SetPauseState(EPauseRequest request, bool wake)
{
    if (request == EPauseRequest::Pause)
        m_run.SetPaused(true);
    else if (request == EPauseRequest::Continue && wake && m_run.IsPaused())
        m_run.SetPaused(false);
}

QVector<CMusicObj*> CReportApply::PrepareApply()
{
    // Pending edits of the editor go to the library before anything is written, and are counted
    // as changes before the apply takes the count.
    m_host.SaveEditsForApply();
    // Songs whose file is gone and that the user left checked go from iTunes; rows already
    // handled (a previous apply) are not removed twice.
    QVector<CMusicObj*> missing = m_host.CheckedMissingTracks();
    QMutexLocker lock(&m_applyMutex);
    m_applyMissing = missing;
    m_bApplyPrepared = true;
    return missing;
}

void CReportApply::AppleyiTunes()
{
    WriteUILog(QStringLiteral("Start AppleiTunes"));
    if (!m_host.ApplyLink())
        return;
    QVector<CMusicObj*> missing;
    if (!TakeApplyMissing(missing))
    {
        WriteUILog(QStringLiteral("Stop AppleiTunes"));
        return;
    }

    // The answers handed over so far are in the library before it is applied.
    if (!m_host.WaitWritesForApply([this] { return m_host.ApplyStopped(); }))
    {
        WriteUILog(QStringLiteral("Stop AppleiTunes"));
        return;
    }
    // What this run has not yet written stays unapplied until it is written: closing or Home
    // during the run, paused or not, asks about it, and a kill leaves it to Continue.
    m_bWriting = true;
    m_host.SetFixesUnapplied(false);
    {
        QMutexLocker lock(&m_applyMutex);
        m_applyFailures.clear();
        m_applyFailureGroups.clear();
        m_applyMissingNotRemoved.clear();
        m_applyLibraryUnsaved = 0;
        m_bApplyDatabaseUnsaved = false;
    }
    CAppSettings* settings = GetAppSettings();
    const int replace = settings ? settings->GetReplace() : 0;
    const int replaceMask = (replace & MF_ReplaceSwitch) ? replace : 0;
    ApplyRun run;

    // Nothing is written without the transaction that records it. One already open (an earlier
    // apply whose commit was refused) is joined: this commit saves its writes too.
    const bool began = m_host.ApplyLink()->SetTransaction(false) >= 0;
    if (began)
    {
        WriteSongFixes(run, replaceMask);
        // One pass after the songs: the checked songs whose file is gone leave iTunes once.
        RemoveMissingSongs(run, missing);
    }
    // The files are written: a database that cannot take their record is said, not passed over.
    const bool committed = began && m_host.ApplyLink()->SetTransaction(true) == 0;
    if (!committed)
        WriteUILog(QStringLiteral("AppleiTunes: the working database could not be saved"));
    if (run.failed || run.stopped || !committed)
        m_host.SetFixesUnapplied(true); // what was not written must not be lost at close
    m_bWriting = false;
    {
        QMutexLocker lock(&m_applyMutex);
        m_applyFailures = run.failedSongs;
        m_applyFailureGroups = run.failureGroups;
        m_applyMissingNotRemoved = run.missingNotRemoved;
        m_applyLibraryUnsaved = run.libraryUnsaved;
        m_bApplyDatabaseUnsaved = !committed;
    }
    if (!run.stopped)
        m_host.ReportApplyProgress(10000);
    PostRemovedMissingRows(run.removed);
    WriteUILog(QStringLiteral("Stop AppleiTunes"));
    qDebug() << "------::AppleyiTunes end";
}

bool CReportApply::TakeApplyMissing(QVector<CMusicObj*>& missing)
{
    bool prepared = false;
    {
        QMutexLocker lock(&m_applyMutex);
        prepared = m_bApplyPrepared;
        missing = m_applyMissing;
        m_bApplyPrepared = false;
        m_applyMissing.clear();
    }
    if (prepared)
        return true;
    if (QThread::currentThread() == m_gui.thread())
    {
        missing = PrepareApply();
        QMutexLocker lock(&m_applyMutex);
        m_bApplyPrepared = false;
        return true;
    }
    // The rows belong to the GUI thread: ask it, and wait without ever blocking a stop
    // (the GUI thread may be joining this one after setting the stop word).
    struct Handover
    {
        QMutex mutex;
        QWaitCondition ready;
        bool done = false;
        QVector<CMusicObj*> tracks;
    };
    auto handover = std::make_shared<Handover>();
    QMetaObject::invokeMethod(
        &m_gui,
        [this, handover]
        {
            QVector<CMusicObj*> tracks = PrepareApply();
            {
                QMutexLocker own(&m_applyMutex);
                m_bApplyPrepared = false;
            }
            QMutexLocker lock(&handover->mutex);
            handover->tracks = tracks;
            handover->done = true;
            handover->ready.wakeAll();
        },
        Qt::QueuedConnection);
    QMutexLocker lock(&handover->mutex);
    while (!handover->done)
    {
        if (m_host.ApplyStopped())
            return false;
        ConditionWait(handover->ready, handover->mutex, QDeadlineTimer(50));
    }
    missing = handover->tracks;
    return true;
}

bool CReportApply::ApplyPausedOrStopped()
{
    // Waits while paused (in a loop: a spurious wake-up resumes nothing); true on a stop.
    return !m_run.WaitWhilePaused([this] { return m_host.ApplyStopped(); }) || m_host.ApplyStopped();
}

void CReportApply::NoteApplyFailure(ApplyRun& run, QStringList& names, CMusicObj* track)
{
    run.failed = true;
    MusicInfo* info = Record(m_host.ApplyLink(), track);
    // The user finds the song by its file: the title may be the fix that could not be written.
    const QString file = info ? QFileInfo(info->Location).fileName() : QString();
    WriteUILog(QStringLiteral("AppleiTunes: the write of %1 failed").arg(info ? info->Location : QString()));
    // One entry per failed song, named or not, so the count the user is told is exact.
    names.append(file.isEmpty() && info ? info->Name : file);
}

void CReportApply::NoteFailureReason(ApplyRun& run, CMusicObj* track)
{
    MusicInfo* info = Record(m_host.ApplyLink(), track);
    EWriteFailure reason = EWriteFailure::Unknown;
    switch (info ? AtomicFileEdit::refusalFor(PathToNative(info->Location).toStdString())
                 : AtomicFileEdit::Refusal::None)
    {
    case AtomicFileEdit::Refusal::Missing:
        reason = EWriteFailure::Missing;
        break;
    case AtomicFileEdit::Refusal::LeadsNowhere:
        reason = EWriteFailure::LeadsNowhere;
        break;
    case AtomicFileEdit::Refusal::ReadOnly:
        reason = EWriteFailure::ReadOnly;
        break;
    case AtomicFileEdit::Refusal::SeveralNames:
        reason = EWriteFailure::SeveralNames;
        break;
    case AtomicFileEdit::Refusal::TooLarge:
        reason = EWriteFailure::TooLarge;
        break;
    case AtomicFileEdit::Refusal::NotRegular:
    case AtomicFileEdit::Refusal::None:
        break;
    }
    // The name as NoteApplyFailure gave it, into its reason's group; the groups stay in the
    // order of the reasons.
    auto group = std::find_if(run.failureGroups.begin(), run.failureGroups.end(),
                              [reason](const WriteFailureGroup& g) { return g.reason >= reason; });
    if (group == run.failureGroups.end() || group->reason != reason)
        group = run.failureGroups.insert(group, WriteFailureGroup{reason, {}});
    group->names.append(run.failedSongs.constLast());
}

void CReportApply::WriteSongFixes(ApplyRun& run, int replaceMask)
{
    const int n = m_host.ApplyLink()->GetMusicCount();
    for (int i = 0; i < n && !run.stopped; ++i)
    {
        if (ApplyPausedOrStopped())
        {
            run.stopped = true;
            break;
        }
        const int written = m_host.ApplyLink()->ApplyMusicFixes(i, replaceMask);
        // A kill after this leaves the song marked as written: Continue writes only what is left.
        if (written != 0)
            SaveWrittenSoFar();
        if (written == WriteLibraryNotSaved)
        {
            // The song's file has it; the library file did not take it, so the fix stays to apply.
            run.failed = true;
            ++run.libraryUnsaved;
            WriteUILog(QStringLiteral("AppleiTunes: the library file did not take track %1").arg(i));
        }
        else if (written != 0 && written != 1)
        {
            CMusicObj* track = nullptr;
            m_host.ApplyLink()->GetMusicObj(i, &track);
            NoteApplyFailure(run, run.failedSongs, track);
            NoteFailureReason(run, track);
        }
        m_host.ReportApplyProgress((i + 1) * 10000 / n);
    }
}

void CReportApply::RemoveMissingSongs(ApplyRun& run, const QVector<CMusicObj*>& missing)
{
    for (CMusicObj* track : missing)
    {
        if (run.stopped || ApplyPausedOrStopped())
        {
            run.stopped = true;
            break;
        }
        // The removal is recorded as begun before it starts and its outcome as soon as it is
        // known (the rows learn it later): an apply continued after a kill between the two takes
        // the entry the library no longer has for removed, and asks for no removal twice.
        CMusicLink* link = m_host.ApplyLink();
        const int state = link->GetMusicState(track);
        const bool begunBefore = state >= 0 && (state & MF_RemovalUnderWay);
        if (state >= 0 && !begunBefore && link->SetMusicState(track, state | MF_RemovalUnderWay) == 0)
            SaveWrittenSoFar();
        const bool removed = link->ApplyiTunesMusicInfo(track, MF_FileMissing) >= 0 || begunBefore;
        if (state >= 0)
        {
            const int outcome = (state & ~MF_RemovalUnderWay) | (removed ? int(MF_RemovalApplied) : 0);
            if (link->SetMusicState(track, outcome) == 0)
                SaveWrittenSoFar();
        }
        if (removed)
            run.removed.append(track);
        else
            NoteApplyFailure(run, run.missingNotRemoved, track);
    }
}

void CReportApply::SaveWrittenSoFar()
{
    CMusicLink* link = m_host.ApplyLink();
    if (link->SetTransaction(true) != 0)
        WriteUILog(QStringLiteral("AppleiTunes: the songs written so far could not be saved yet"));
    link->SetTransaction(false);
}

void CReportApply::PostRemovedMissingRows(const QVector<CMusicObj*>& removed)
{
    QMetaObject::invokeMethod(
        &m_gui,
        [this, removed]
        {
            m_host.MarkMissingRemoved(removed);
            // The window's end of the apply, queued behind this, shows the summary.
        },
        Qt::QueuedConnection);
}

QStringList CReportApply::ApplyFailures() const
{
    QMutexLocker lock(&m_applyMutex);
    return m_applyFailures;
}

QList<WriteFailureGroup> CReportApply::ApplyFailureGroups() const
{
    QMutexLocker lock(&m_applyMutex);
    return m_applyFailureGroups;
}

QStringList CReportApply::ApplyMissingNotRemoved() const
{
    QMutexLocker lock(&m_applyMutex);
    return m_applyMissingNotRemoved;
}

int CReportApply::ApplyLibraryUnsaved() const
{
    QMutexLocker lock(&m_applyMutex);
    return m_applyLibraryUnsaved;
}

bool CReportApply::ApplyDatabaseUnsaved() const
{
    QMutexLocker lock(&m_applyMutex);
    return m_bApplyDatabaseUnsaved;
}
