// The report page's fix runs: the recognition jobs, their answers and the writes of the fixes.
#include "AnalyReport.h"

#include "AcrMediaInfoRunnable.h"
#include "AnalyReportHelpers.h"
#include "CMusicLink.h"
#include "FailedTreeWidget.h"
#include "FixWriter.h"
#include "ListItem.h"
#include "ListWidget.h"
#include "ModifyMusicInfo.h"
#include "MusicFlags.h"
#include "MusicObj.h"
#include "PullResultKeys.h"
#include "QuantityWidget.h"
#include "ReportAnswers.h"
#include "ReportCategoryTree.h"
#include "ReportEditor.h"
#include "ReportPictures.h"
#include "ReportPull.h"
#include "ReportRows.h"
#include "ReportViews.h"
#include "RowReaper.h"
#include "ScreenText.h"
#include "SharedImages.h"
#include "TreeItem.h"
#include "UILog.h"
#include "UtilityToolkit.h"

#include <algorithm>

using report_detail::CompleteIcon;
using report_detail::Record;
using report_detail::Shown;

namespace
{
QIcon LoadingIcon()
{
    return g_iconLoading ? *g_iconLoading : QIcon();
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Fix runs

int CAnalyReport::SetFixMode(int mode)
{
    m_fixRun.fixAll = static_cast<EFixStage>(mode);
    if (CTypeTreeItem* entry = m_pCategories->Entry(ReportArtwork); entry && entry->GetBadge())
    {
        if (m_fixRun.fixAll == EFixStage::Running)
        {
            entry->SetBadgePage(2);
            entry->GetBadge()->SetSpinning(true);
        }
        else
        {
            entry->GetBadge()->SetSpinning(false);
        }
    }
    m_fixRun.Restart(m_pPull->Queue().size());
    return m_fixRun.total;
}

void CAnalyReport::SetRunState(int state)
{
    m_fixRun.run = static_cast<EFixRunState>(state);
    if (m_fixRun.run != EFixRunState::Running && m_fixRun.run != EFixRunState::Paused)
        return;
    for (const auto& [stage, category] : m_fixRun.Stages())
    {
        if (stage != EFixStage::Running)
            continue;
        if (CTypeTreeItem* entry = m_pCategories->Entry(category); entry && entry->GetBadge())
            entry->GetBadge()->SetSpinning(m_fixRun.run == EFixRunState::Running);
    }
}

void CAnalyReport::StartFixFailed()
{
    WriteUILog(QStringLiteral("CAnalyReport::StartFixFailed();"));
    m_fixRun.unrecognized = EFixStage::Running;
    m_fixRun.run = EFixRunState::Running;
    m_editor->Widget()->HideModify();
    m_editor->StopPlay();
    m_fixRun.Restart(m_views->UnrecognizedTree()->topLevelItemCount());
    for (int i = 0; i < m_views->UnrecognizedTree()->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* row = m_views->UnrecognizedTree()->topLevelItem(i);
        for (int c = 6; c <= 8; ++c)
            row->setIcon(c, QIcon());
    }
    if (CTypeTreeItem* entry = m_pCategories->Entry(ReportUnrecognized); entry && entry->GetBadge())
    {
        entry->SetBadgePage(2);
        entry->GetBadge()->SetSpinning(true);
    }
    StartPull(true);
}

void CAnalyReport::StartPull(bool unrecognizedOnly, bool continued)
{
    // No re-entry: the wait below runs the event loop.
    if (m_pPull->Waiting())
        return;
    // Cleared before the wait, so a stop made during it is kept.
    m_bPullStop = false;
    m_pPull->WaitBeforeRun();
    if (m_bPullStop.load())
        return;
    // Twenty thousand jobs made in one turn kept the GUI thread for the better part of a second:
    // they are made and queued a batch per turn, in the queue's order, well ahead of the pool.
    auto songs = std::make_shared<std::vector<std::pair<int, QString>>>();
    const QMap<int, QString>& queue = m_pPull->Queue();
    songs->reserve(static_cast<size_t>(queue.size()));
    // Only the rows and categories of the songs asked show work, and only until their answers.
    CReportAnswers::Remaining& waiting = m_answers->Waiting();
    waiting.artist = 0;
    waiting.album = 0;
    waiting.artwork = 0;
    // A new pass asks afresh: the marks of the songs an earlier pass had answered go, before any
    // answer of this one is marked.
    if (!continued && m_pLink)
        m_pWriter->ChangeAllStates(MF_ServiceAnswered, 0);
    QList<int> answeredBefore;
    for (auto it = queue.cbegin(); it != queue.cend(); ++it)
    {
        // The queue keeps every song of the session; a song fixed since is not asked about again,
        // also when Refix runs as a Fix All because other rows (missing files) wait for Apply.
        CMusicObj* track = m_rows->Track(it.key());
        if (unrecognizedOnly ? !m_rows->Unrecognized().contains(track) : !m_rows->NeedsAsking(track))
            continue;
        // Each request is the user's quota: an answer this pass already has is not asked for again.
        if (continued && track && (track->GetState() & MF_ServiceAnswered))
        {
            answeredBefore.append(it.key());
            continue;
        }
        songs->emplace_back(it.key(), it.value());
        const ReportTrackRows rows = m_rows->Of(track);
        for (CTreeItem* row : {rows.artist, rows.album})
        {
            if (row && row->GetUserValue() == it.key() && row->GetFixState() != ERowFixState::Fixed)
            {
                row->setIcon(5, LoadingIcon());
                ++(row == rows.artist ? waiting.artist : waiting.album);
            }
        }
        if (rows.cell && rows.cell->GetUserValue() == it.key() &&
            rows.cell->GetLoadState() != ERowFixState::Fixed)
            ++waiting.artwork;
    }
    for (const auto& entry : m_pCategories->Entries())
    {
        const ReportCategory c = entry->GetCategory();
        const int asked = c == ReportArtwork  ? waiting.artwork
                          : c == ReportArtist ? waiting.artist
                          : c == ReportAlbum  ? waiting.album
                                              : 0;
        if (asked > 0 && entry->GetBadge())
        {
            entry->GetBadge()->SetSpinning(true);
            entry->SetBadgePage(2);
        }
    }
    // A run without entries completes at once instead of leaving the badges spinning.
    // Posted, so the caller finishes setting up its run before the end arrives.
    const auto takeStored = [&]
    {
        for (int identify : answeredBefore)
            m_answers->TakeStoredAnswer(m_rows->Track(identify), identify);
    };
    if (songs->empty())
    {
        takeStored();
        QMetaObject::invokeMethod(
            m_answers.get(),
            [this]
            {
                if (!m_bPullStop.load())
                    m_answers->EmitPullComplete();
            },
            Qt::QueuedConnection);
        return;
    }
    AcrMediaInfoRunnable::ResetFinishedCount();
    m_pPull->ClearAnswers();
    takeStored();
    m_pPull->Start(songs);
}

void CAnalyReport::AcceptFixResult(void* handle, int, int, int infoFixState)
{
    auto* track = static_cast<CMusicObj*>(handle);
    if (!track || !m_rows->Lists(track))
        return;
    if (static_cast<ERowFixState>(infoFixState) == ERowFixState::Fixed)
        EditFixItem(track);
    emit ReportFixInfo(-1, m_fixRun.Progress());
}

bool CAnalyReport::WaitWritesForApply(const std::function<bool()>& stopped) const
{
    return m_pWriter->WaitIdle(stopped);
}
