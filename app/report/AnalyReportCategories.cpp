// The report page's songs as the analysis hands them over, the category tree and the summary.
#include "AnalyReport.h"

#include "AnalyReportHelpers.h"
#include "AppGlobals.h"
#include "AppHelpers.h"
#include "AppSettings.h"
#include "CMusicLink.h"
#include "CountTexts.h"
#include "FailedTreeWidget.h"
#include "ListItem.h"
#include "ListWidget.h"
#include "ModifyMusicInfo.h"
#include "MusicFlags.h"
#include "MusicObj.h"
#include "QuantityWidget.h"
#include "ReportCategoryTree.h"
#include "ReportEditor.h"
#include "ReportPictures.h"
#include "ReportPull.h"
#include "ReportRows.h"
#include "ReportViews.h"
#include "ScreenText.h"
#include "StyleTemplates.h"
#include "TreeItem.h"
#include "UILog.h"

#include <QApplication>
#include <QImage>
#include <QStackedWidget>
#include <QThread>
#include <QTreeWidget>

#include <algorithm>

using report_detail::CompleteIcon;
using report_detail::Record;
using report_detail::Shown;

namespace
{
// Page of each category in the stack.
int PageOf(ReportCategory category)
{
    switch (category)
    {
    case ReportUnrecognized:
        return 4;
    case ReportArtwork:
        return 0;
    case ReportArtist:
        return 3;
    case ReportAlbum:
        return 2;
    case ReportMissingFile:
        return 1;
    }
    return 0;
}

// Whether the analysis hands a song of this problem over with its stored artwork read.
bool NeedsStoredArtwork(int problem, int mask)
{
    return !(problem & MF_FileMissing) && (problem & MF_Artwork) && (mask & MF_Artwork);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Songs of the analysis

int CAnalyReport::AddProblemTrack(CMusicObj* track, int problem, int state, int64_t, int identify, int)
{
    if (m_nStop.load() || !track)
        return 0;
    PendingTrack song{track, problem, state, identify, {}, false};
    if (NeedsStoredArtwork(problem, m_nCategoryMask.load()))
    {
        if (!m_handOver.TakePrepared(song))
            song.artworkSaved = CReportPictures::StoreSongArtwork(m_pLink, song.track, song.artworkPath);
    }
    if (QThread::currentThread() == thread())
    {
        // Already on the GUI thread (the window hands songs over in batches): file it now, after
        // anything a worker queued before, so the order stays the caller's.
        FlushPendingTracks();
        FileProblemTrack(song);
        return 0;
    }
    if (m_handOver.Push(std::move(song)))
        QMetaObject::invokeMethod(this, &CAnalyReport::FlushPendingTracks, Qt::QueuedConnection);
    return 0;
}

void CAnalyReport::FlushPendingTracks()
{
    const std::vector<PendingTrack> batch = m_handOver.TakeBatch();
    if (batch.empty())
        return;
    const QList<QWidget*> pages = {m_views->ArtworkList(), m_views->AlbumTree(), m_views->ArtistTree(),
                                   m_views->MissingTree()};
    for (QWidget* page : pages)
        page->setUpdatesEnabled(false);
    for (const PendingTrack& song : batch)
    {
        if (m_nStop.load())
            break;
        FileProblemTrack(song);
    }
    for (QWidget* page : pages)
        page->setUpdatesEnabled(true);
}

void CAnalyReport::FileProblemTrack(const PendingTrack& song)
{
    CFailedTreeWidget* unrecognized = m_views->UnrecognizedTree();
    const int mask = m_nCategoryMask.load();
    m_rows->Order().Note(song.track, song.identify);
    if (song.problem & MF_FileMissing)
    {
        if (mask & MF_FileMissing)
            m_rows->FillProblemTree(song.track, song.problem, m_views->MissingTree(), 1,
                                    (song.state & MF_FileMissing) ? 0 : 2, -1,
                                    song.state & MF_RemovalApplied);
        return;
    }
    if (song.state & MF_Unrecognized)
    {
        // A result saved or left behind after a fix pass: the songs it found nothing for are
        // listed among the Unrecognized Songs again, not among their problems, and Refix asks
        // the service about them as in the session that left them.
        AddUnrecognizedTrack(song.track, song.problem, 2);
        // Sorted as the fix pass leaves the list (MoveFailedItemOK).
        if (!unrecognized->isSortingEnabled())
            unrecognized->setSortingEnabled(true);
        if (CTreeItem* row = m_rows->UnrecognizedRow(song.track))
        {
            m_pPictures->ShowSongPicture(row, song.track, true);
            m_rows->NoteIdentify(song.identify, song.track);
            m_pPull->Queue().insert(song.identify, row->GetLocation());
            ListFoundProblems(song.track, song.problem, song.identify, &song);
        }
        return;
    }
    bool added = false;
    if ((song.problem & MF_Artist) && (mask & MF_Artist))
        added |= m_rows->FillProblemTree(song.track, song.problem, m_views->ArtistTree(), 2,
                                         (song.state & MF_Artist) ? 0 : 2, song.identify, false) >= 0;
    if ((song.problem & MF_Album) && (mask & MF_Album))
        added |= m_rows->FillProblemTree(song.track, song.problem, m_views->AlbumTree(), 3,
                                         (song.state & MF_Album) ? 0 : 2, song.identify, false) >= 0;
    if ((song.problem & MF_Artwork) && (mask & MF_Artwork))
    {
        if (CListItem* cell = m_rows->AddArtworkCell(song.track, song.problem, song.identify, &song))
        {
            cell->SetCheckState((song.state & MF_Artwork) ? Qt::Unchecked : Qt::Checked, false);
            added = true;
        }
    }
    if (added)
    {
        if (MusicInfo* info = Record(m_pLink, song.track))
            m_pPull->Queue().insert(song.identify, info->Location);
    }
}

bool CAnalyReport::ListFoundProblems(CMusicObj* track, int kind, int identify, const PendingTrack* stored)
{
    const std::optional<MusicInfo> info = Shown(m_pLink, track);
    if (!info)
        return false;
    const int mask = m_nCategoryMask.load();
    const int state = track->GetState();
    const ReportTrackRows rows = m_rows->Of(track);
    bool added = false;
    if ((kind & mask & MF_Artist) && !rows.artist && !info->Artist.isEmpty())
        added |= m_rows->FillProblemTree(track, kind, m_views->ArtistTree(), 2, (state & MF_Artist) ? 0 : 2,
                                         identify, false) >= 0;
    if ((kind & mask & MF_Album) && !rows.album && !info->Album.isEmpty())
        added |= m_rows->FillProblemTree(track, kind, m_views->AlbumTree(), 3, (state & MF_Album) ? 0 : 2,
                                         identify, false) >= 0;
    const bool artwork = stored ? stored->artworkSaved : !m_pLink->GetArtworkPath(track).isEmpty();
    if ((kind & mask & MF_Artwork) && !rows.cell && artwork)
    {
        if (CListItem* cell = m_rows->AddArtworkCell(track, kind, identify, stored))
        {
            cell->SetCheckState((state & MF_Artwork) ? Qt::Unchecked : Qt::Checked, false);
            added = true;
        }
    }
    return added;
}

void CAnalyReport::PrepareStoredArtwork(CMusicObj* track, int problem)
{
    if (!track || m_nStop.load() || !NeedsStoredArtwork(problem, m_nCategoryMask.load()))
        return;
    // Without a picture and none chosen: filing the song answers that from the song's own words,
    // without a lock or a file, so nothing waits for it here.
    if ((track->GetAbsence() & MF_Artwork) && !track->HasArtworkPath())
        return;
    PendingTrack song;
    song.track = track;
    song.artworkSaved = CReportPictures::StoreSongArtwork(m_pLink, song.track, song.artworkPath);
    m_handOver.Prepare(song);
}

void CAnalyReport::ExpectSongs(int count)
{
    m_rows->Reserve(count);
    m_handOver.Reserve(count);
}

void CAnalyReport::ReflashView(bool selectFirst)
{
    CListWidget* grid = m_views->ArtworkList();
    const bool hide = grid->count() > 0;
    if (hide)
        grid->hide();
    ReflashMusicNum(selectFirst);
    if (hide)
        grid->show();
}

void CAnalyReport::ReflashMusicNum(bool selectFirst)
{
    WriteUILog(QStringLiteral("CAnalyReport::ReflashMusicNum"));
    CListWidget* grid = m_views->ArtworkList();
    QTreeWidget* categories = m_pCategories->Tree();
    disconnect(categories, &QTreeWidget::currentItemChanged, this, &CAnalyReport::ClickType);
    m_pCategories->Empty(false);
    m_pCategories->ListCounted(
        [this, grid](ReportCategory category)
        {
            switch (category)
            {
            case ReportUnrecognized:
                return m_views->UnrecognizedTree()->topLevelItemCount();
            case ReportArtwork:
                return grid->count();
            case ReportArtist:
                return m_views->ArtistTree()->topLevelItemCount();
            case ReportAlbum:
                return m_views->AlbumTree()->topLevelItemCount();
            case ReportMissingFile:
                return m_views->MissingTree()->topLevelItemCount();
            }
            return 0;
        });

    if (categories->topLevelItemCount() > 0)
    {
        auto* first = static_cast<CTypeTreeItem*>(categories->topLevelItem(0));
        if (first->GetBadge())
            first->GetBadge()->SetSelected(true);
        categories->setCurrentItem(first);
        ClickType(first, nullptr);
        if (selectFirst)
        {
            switch (first->GetCategory())
            {
            case ReportArtwork:
                if (auto* cell = dynamic_cast<CListItem*>(grid->item(0)))
                {
                    grid->setCurrentItem(cell);
                    m_editor->ShowWith(cell->GetKind(), cell->GetMusicData());
                }
                break;
            case ReportMissingFile:
                m_editor->Widget()->HideModify();
                m_editor->Widget()->hide();
                break;
            default:
            {
                auto* tree = static_cast<QTreeWidget*>(m_views->Stack()->currentWidget());
                if (auto* row = dynamic_cast<CTreeItem*>(tree->topLevelItem(0)))
                {
                    tree->setCurrentItem(row);
                    m_editor->ShowWith(row->GetKind(), row->GetMusicData());
                }
                break;
            }
            }
        }
    }
    connect(categories, &QTreeWidget::currentItemChanged, this, &CAnalyReport::ClickType);
}

void CAnalyReport::SendSummaryFor(CTypeTreeItem* entry)
{
    const ReportCategory category = entry->GetCategory();
    const int page = entry->GetBadgePage();
    int total = 0;
    if (page == 0 && category != ReportUnrecognized && m_pLink)
    {
        // Clean songs leave the indexable list after the analysis; every song was scanned.
        int largest = 0;
        total = std::max(m_pLink->GetMusicCount(&largest), largest);
    }
    auto send = [this](const QString& text, int number, int count, int code)
    { emit StartFixAll(text, QString::number(number), count, code); };
    // The numbers add up to the rows shown: both come from the one count of the page.
    const ReportTally tally = Tally();
    const ReportTally::Category& shown = tally.Of(category);
    const int n = shown.rows;
    switch (category)
    {
    case ReportUnrecognized:
    {
        const int fixed = tally.FixedProblems();
        send(CCountTexts::ScoreMessage(-11, fixed, n), fixed, n, -11);
        break;
    }
    case ReportArtwork:
    case ReportArtist:
    case ReportAlbum:
    {
        // The score screen's text, then the fixed one.
        const int scoreCode = category == ReportArtwork ? -12 : category == ReportArtist ? -5 : -7;
        const int fixCode = category == ReportArtwork ? -4 : category == ReportArtist ? -6 : -8;
        if (page == 0)
            send(CCountTexts::ScoreMessage(scoreCode, total, n), total, n, scoreCode);
        else
            send(CCountTexts::ScoreMessage(fixCode, shown.fixed, shown.open), shown.fixed, shown.open,
                 fixCode);
        break;
    }
    case ReportMissingFile:
    {
        // After Apply took missing songs out of the library, the page says so, not that they
        // cannot be written.
        if (shown.fixed > 0)
            send(CCountTexts::ScoreMessage(-13, shown.fixed, shown.open), shown.fixed, shown.open, -13);
        else if (page == 0)
            send(CCountTexts::ScoreMessage(-9, total, n), total, n, -9);
        else
            send(CCountTexts::ScoreMessage(-10, n, -1), n, -1, -10);
        break;
    }
    }
}

void CAnalyReport::ClickType(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    CListWidget* grid = m_views->ArtworkList();
    QStackedWidget* stack = m_views->Stack();
    auto* entry = dynamic_cast<CTypeTreeItem*>(current);
    if (!entry)
        return;
    stack->setCurrentIndex(PageOf(entry->GetCategory()));
    if (m_fixRun.Idle())
        SendSummaryFor(entry);
    stack->currentWidget()->update();
    if (entry->GetBadge())
        entry->GetBadge()->SetSelected(true);

    if (entry->GetCategory() == ReportArtwork)
    {
        QListWidgetItem* cell = grid->currentItem();
        if (cell)
            m_editor->ShowCurrent(cell);
        else if (grid->count() > 0)
            grid->setCurrentItem(grid->item(0));
    }
    else if (auto* tree = dynamic_cast<QTreeWidget*>(stack->currentWidget()))
    {
        QTreeWidgetItem* row = tree->currentItem();
        if (row)
            m_editor->ShowCurrent(row);
        else if (tree->topLevelItemCount() > 0)
            tree->setCurrentItem(tree->topLevelItem(0));
    }
    if (auto* before = dynamic_cast<CTypeTreeItem*>(previous); before && before->GetBadge())
        before->GetBadge()->SetSelected(false);
}

void CAnalyReport::PauseFixView()
{
    SetRecognitionHold(true);
    m_views->ArtworkList()->SetBusyAnimationRunning(false);
    for (const auto& entry : m_pCategories->Entries())
    {
        const ReportCategory c = entry->GetCategory();
        if ((c == ReportArtwork || c == ReportArtist || c == ReportAlbum) && entry->GetBadge())
        {
            entry->GetBadge()->SetSpinning(false);
            entry->GetBadge()->SetPage(0);
        }
    }
}

void CAnalyReport::ResumeFixView()
{
    SetRecognitionHold(false);
    m_views->ArtworkList()->SetBusyAnimationRunning(true);
    for (const auto& entry : m_pCategories->Entries())
    {
        const ReportCategory c = entry->GetCategory();
        if ((c == ReportArtwork || c == ReportArtist || c == ReportAlbum) && entry->GetBadge())
        {
            entry->GetBadge()->SetSpinning(true);
            entry->GetBadge()->SetPage(2);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Summary and queries

ReportTally CAnalyReport::Tally() const
{
    return m_rows->Tally(m_nCategoryMask.load());
}

int CAnalyReport::UpdateFixSummary()
{
    const ReportTally tally = Tally();
    m_pCategories->MarkDealt(tally);
    const int remaining = tally.Remaining();
    const int fixedSongs = tally.fixedSongs;
    const int fixedProblems = tally.FixedProblems();
    emit ReportFixInfo(remaining, 10000);
    if (remaining <= 0)
    {
        emit EndFialedState(true);
        emit StartFixAll(tr("Congratulations, your music library is 100% cleaned!"), QStringLiteral("-1"), -1,
                         -1);
    }
    else
    {
        emit EndFialedState(false);
        emit StartFixAll(CCountTexts::FixResult(fixedSongs, fixedProblems, remaining),
                         QString::number(fixedSongs), fixedProblems, remaining);
    }
    return remaining;
}

bool CAnalyReport::IsNeedFix()
{
    CListWidget* grid = m_views->ArtworkList();
    CFailedTreeWidget* missing = m_views->MissingTree();
    for (int i = 0; i < grid->count(); ++i)
    {
        if (auto* cell = dynamic_cast<CListItem*>(grid->item(i));
            cell && cell->GetLoadState() == ERowFixState::NotFixed)
            return true;
    }
    for (CFailedTreeWidget* tree : {m_views->ArtistTree(), m_views->AlbumTree()})
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
        {
            if (auto* row = dynamic_cast<CTreeItem*>(tree->topLevelItem(i));
                row && row->GetFixState() == ERowFixState::NotFixed)
                return true;
        }
    }
    for (int i = 0; i < missing->topLevelItemCount(); ++i)
    {
        auto* row = dynamic_cast<CTreeItem*>(missing->topLevelItem(i));
        if (row && row->GetFixState() == ERowFixState::NotFixed && row->checkState(0) == Qt::Checked)
            return true;
    }
    return false;
}
