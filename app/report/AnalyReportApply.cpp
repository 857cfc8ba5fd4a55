// The report page's stop and reset, and its part in an apply (the tag editor's, the rows').
#include "AnalyReport.h"

#include "AcrMediaInfoRunnable.h"
#include "AnalyReportHelpers.h"
#include "AppGlobals.h"
#include "FailedTreeWidget.h"
#include "FixWriter.h"
#include "ListDelegate.h"
#include "ListItem.h"
#include "ListWidget.h"
#include "ModifyMusicInfo.h"
#include "MusicFlags.h"
#include "QuantityWidget.h"
#include "ReportAnswers.h"
#include "ReportApply.h"
#include "ReportCategoryTree.h"
#include "ReportEditor.h"
#include "ReportPull.h"
#include "ReportRows.h"
#include "ReportViews.h"
#include "RowReaper.h"
#include "TreeItem.h"

#include <QHeaderView>
#include <QTreeWidget>

using report_detail::CompleteIcon;

// ---------------------------------------------------------------------------------------------
// What the apply asks of the page

bool CAnalyReport::HasUnappliedChanges() const
{
    return m_bUnapplied.load() || m_pApply->IsWriting();
}

void CAnalyReport::SaveEditsForApply()
{
    if (!m_editor->Widget()->IsContentHidden())
        emit EditInfoHide();
    m_editor->Widget()->WaitSaves(nullptr);
}

QVector<CMusicObj*> CAnalyReport::CheckedMissingTracks() const
{
    QVector<CMusicObj*> missing;
    for (int i = 0; i < m_views->MissingTree()->topLevelItemCount(); ++i)
    {
        auto* row = dynamic_cast<CTreeItem*>(m_views->MissingTree()->topLevelItem(i));
        if (row && row->GetMusicData() && row->checkState(0) == Qt::Checked &&
            row->GetFixState() != ERowFixState::Fixed)
            missing.append(row->GetMusicData());
    }
    return missing;
}

void CAnalyReport::MarkMissingRemoved(const QVector<CMusicObj*>& removed)
{
    for (CMusicObj* track : removed)
    {
        CTreeItem* row = m_rows->Of(track).missing;
        if (row && row->GetFixState() != ERowFixState::Fixed)
        {
            row->SetFixState(ERowFixState::Fixed);
            row->setIcon(5, CompleteIcon());
            m_views->MissingTree()->SetFixedCount(m_views->MissingTree()->GetFixedCount() + 1);
        }
        // Kept with the song, so a saved or continued result knows it is gone.
        m_pWriter->ChangeState(track, 0, MF_RemovalApplied);
    }
}

// ---------------------------------------------------------------------------------------------
// Stop and reset

void CAnalyReport::EndFixRun()
{
    if (m_fixRun.Idle())
        return;
    m_bPullStop = true;
    // Held answers wake to the stop and are dropped; jobs not begun return at once.
    SetRecognitionHold(false);
    m_fixRun.Clear();
    m_views->ArtworkList()->SetBusyAnimationRunning(false);
    m_views->ArtworkList()->ClearBusyLabels();
    for (CFailedTreeWidget* tree : {m_views->ArtistTree(), m_views->AlbumTree()})
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
        {
            auto* row = dynamic_cast<CTreeItem*>(tree->topLevelItem(i));
            if (row && row->GetFixState() == ERowFixState::NotFixed)
                row->setIcon(5, QIcon());
        }
    }
    m_pCategories->StopWork();
    UpdateFixSummary();
}

void CAnalyReport::StopAllWork()
{
    m_bPullStop = true;
    m_handOver.Clear();
    StopThumbJobs();
    SetRecognitionHold(false);
    AcrMediaInfoRunnable::ResetFinishedCount();
    // Jobs must not reach the rows that are about to go: queued ones return at once, running
    // ones end their wait on the flag. Writes not begun are dropped with them.
    m_pPull->WaitIdle();
    m_pWriter->Discard();
    m_editor->StopPlay();
    ClearReport();
}

void CAnalyReport::ClearReport()
{
    m_answers->NewGeneration();
    StopThumbJobs();
    m_fixRun.Clear();
    m_nProblemTotal = 0;
    m_bUnapplied = false;
    m_answers->Waiting() = {};

    disconnect(m_pCategories->Tree(), &QTreeWidget::currentItemChanged, this, &CAnalyReport::ClickType);
    m_pCategories->Empty(true);
    connect(m_pCategories->Tree(), &QTreeWidget::currentItemChanged, this, &CAnalyReport::ClickType);
    m_rows->Release();
    // The next result starts as on a new page, whichever road brings it: no sort of the last
    // one's Unrecognized Songs, the editor folded and hidden.
    m_views->UnrecognizedTree()->setSortingEnabled(false);
    m_views->UnrecognizedTree()->header()->setSortIndicatorShown(false);
    m_views->UnrecognizedTree()->header()->setSortIndicator(0, Qt::DescendingOrder);
    m_editor->Reset();
}
