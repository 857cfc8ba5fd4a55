// The report page's rows: checking, the current song, sorting, pictures, and rows leaving their pages.
#include "AnalyReport.h"

#include "AnalyReportHelpers.h"
#include "AppHelpers.h"
#include "ArtworkList.h"
#include "CMusicLink.h"
#include "CShowMaxPicture.h"
#include "FailedTreeWidget.h"
#include "FixWriter.h"
#include "ListDelegate.h"
#include "ListItem.h"
#include "ListWidget.h"
#include "ModifyMusicInfo.h"
#include "MusicFlags.h"
#include "MusicObj.h"
#include "ReportCategoryTree.h"
#include "ReportEditor.h"
#include "ReportPictures.h"
#include "ReportRows.h"
#include "ReportViews.h"
#include "RowReaper.h"
#include "ScreenText.h"
#include "StyleTemplates.h"
#include "TreeItem.h"
#include "UILog.h"
#include "UtilityToolkit.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>

#include <algorithm>
#include <functional>

using report_detail::CompleteIcon;
using report_detail::Record;
using report_detail::Shown;
using report_detail::UnknownText;

// ---------------------------------------------------------------------------------------------
// Checking, the current song, sorting and pictures

void CAnalyReport::ReshowRows()
{
    for (auto it = m_rows->All().cbegin(); it != m_rows->All().cend(); ++it)
    {
        const std::optional<MusicInfo> info = Shown(m_pLink, it.key());
        if (!info)
            continue;
        if (CListItem* cell = it->cell)
        {
            cell->setText(ScreenText(info->Name));
            cell->setToolTip(ScreenText(info->Name));
        }
        for (CTreeItem* row : {it->artist, it->album, it->missing})
        {
            if (!row)
                continue;
            row->setText(0, ScreenText(info->Name));
            row->setToolTip(0, ScreenText(info->Name));
            row->setText(2, UnknownText(info->Artist, tr("Artist")));
            row->setText(3, UnknownText(info->Album, tr("Album")));
        }
    }
    for (auto it = m_rows->Unrecognized().cbegin(); it != m_rows->Unrecognized().cend(); ++it)
    {
        if (const std::optional<MusicInfo> info = Shown(m_pLink, it.key()))
        {
            it.value()->setText(2, ScreenText(info->Name));
            it.value()->setToolTip(2, ScreenText(info->Name));
            it.value()->setText(4, UnknownText(info->Artist, tr("Artist")));
            it.value()->setText(5, UnknownText(info->Album, tr("Album")));
        }
    }
    m_views->ArtworkList()->viewport()->update();
}

void CAnalyReport::SortFailedTree(int column)
{
    CFailedTreeWidget* tree = m_views->UnrecognizedTree();
    if (column != 1)
        return;
    const bool ascending = tree->header()->sortIndicatorOrder() == Qt::AscendingOrder;
    QList<QTreeWidgetItem*> taken;
    for (int i = tree->topLevelItemCount() - 1; i >= 0; --i)
    {
        auto* row = dynamic_cast<CTreeItem*>(tree->topLevelItem(i));
        if (!row)
            continue;
        bool take = false;
        if (row->GetKind() & MF_Artwork)
        {
            const bool hasPath = m_pLink && !m_pLink->GetArtworkPath(row->GetMusicData()).isEmpty();
            take = (!hasPath && ascending) || (hasPath && !ascending);
        }
        else
        {
            take = !ascending;
        }
        if (take)
            taken.append(tree->takeTopLevelItem(i));
    }
    tree->addTopLevelItems(taken);
}

void CAnalyReport::ShowMaxPicture(QListWidgetItem* item)
{
    CListWidget* grid = m_views->ArtworkList();
    auto* cell = dynamic_cast<CListItem*>(item);
    if (!cell || !m_pLink)
        return;
    const QString path = m_pLink->GetArtworkPath(cell->GetMusicData());
    if (path.isEmpty())
        return;
    // The overlay is a window of its own, placed in screen coordinates: centred over the grid
    // (its top left corner when the grid is smaller), wherever the window and the splitter are.
    const int side = ScaledInt(376);
    const int dx = grid->width() > side ? (grid->width() - side) / 2 : 0;
    const int dy = grid->height() > side ? (grid->height() - side) / 2 : 0;
    m_views->MaxPicture()->setGeometry(QRect(grid->mapToGlobal(QPoint(dx, dy)), QSize(side, side)));
    m_pPictures->DecodeMaxPicture(path);
    m_views->MaxPicture()->setWindowModality(Qt::ApplicationModal);
}

void CAnalyReport::SelectArtworkList(QListWidgetItem* item)
{
    CListWidget* grid = m_views->ArtworkList();
    CArtworkList* popup = m_views->ArtworkPopup();
    auto* cell = dynamic_cast<CListItem*>(item);
    if (!cell || !cell->GetMusicData() || !m_pLink || !popup)
        return;
    CMusicObj* track = cell->GetMusicData();
    const int n = m_pLink->GetArtworkCount(track);
    QStringList candidates;
    for (int i = 0; i < n; ++i)
        candidates.append(m_pLink->GetArtworkCandidate(track, i));
    const int current = candidates.indexOf(m_pLink->GetArtworkPath(track));
    popup->SetArtworks(cell, current, candidates);

    const QRect visual = grid->visualItemRect(cell);
    const QPoint p = grid->viewport()->mapToGlobal(visual.bottomRight());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    const int w = popup->width();
    int shift = 0;
    if (screenWidth < p.x() + w / 2)
        shift = p.x() + w / 2 - screenWidth;
    else if (p.x() - w / 2 < 0)
        shift = p.x() - w / 2;
    // The visual rectangle is mapped through the list itself, so the category tree's width is
    // already in p; adding it again would put the pop-up past the cell.
    popup->move(p.x() - w / 2 - shift - 18, p.y() - 10);
    popup->SetUserValue(w / 2 + shift - 18);
    popup->show();
    popup->setFocus();
}

void CAnalyReport::OpenRepeatMusicPath(QTreeWidgetItem* row, int column)
{
    if (row && column == 6 && !row->text(6).isEmpty())
        ShowInFolder(row->text(6));
}

bool CAnalyReport::eventFilter(QObject* watched, QEvent* event)
{
    CFailedTreeWidget* missing = m_views->MissingTree();
    if (watched == missing->viewport())
    {
        if (event->type() == QEvent::MouseMove)
        {
            const auto* move = static_cast<QMouseEvent*>(event);
            const QPoint pos = move->position().toPoint();
            QTreeWidgetItem* row = missing->itemAt(pos);
            const bool onLink = row && missing->columnAt(pos.x()) == 6 && !row->text(6).isEmpty();
            setCursor(onLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        else if (event->type() == QEvent::Leave)
        {
            setCursor(Qt::ArrowCursor);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Rows that leave their pages

void CAnalyReport::MoveFailedItem()
{
    CListWidget* grid = m_views->ArtworkList();
    WriteUILog(QStringLiteral("Enter MoveFailed Item"));
    if (m_nStop.load() || !m_pLink)
        return;
    {
        const QSignalBlocker blocker(grid->model());
        for (int i = grid->count() - 1; i >= 0; --i)
        {
            auto* cell = dynamic_cast<CListItem*>(grid->item(i));
            if (cell && cell->GetLoadState() != ERowFixState::Fixed)
            {
                grid->takeItem(i);
                m_rows->ForgetCell(cell->GetMusicData(), cell);
                m_rows->TakenCells().append(cell);
            }
        }
    }
    grid->reset();
    if (m_nStop.load())
        return;
    for (CListItem* cell : std::as_const(m_rows->TakenCells()))
    {
        if (cell->GetMusicData())
            AddUnrecognizedTrack(cell->GetMusicData(), cell->GetKind(), Qt::Checked);
    }
    if (!m_nStop.load())
    {
        RecheckFixedRows(m_views->AlbumTree(), ReportAlbum);
        RecheckFixedRows(m_views->ArtistTree(), ReportArtist);
    }
}

void CAnalyReport::MoveFailedItemOK()
{
    CFailedTreeWidget* unrecognized = m_views->UnrecognizedTree();
    WriteUILog(QStringLiteral("Enter MoveFailedItemOK"));
    qDeleteAll(m_rows->TakenCells());
    if (!m_rows->TakenCells().isEmpty() && m_views->ArtworkList()->count() > 0)
        m_bUnapplied = true;
    m_rows->TakenCells().clear();
    QList<CTreeItem*>& takenArtist = m_rows->TakenRows(ReportArtist);
    if (!takenArtist.isEmpty() && m_views->ArtistTree()->topLevelItemCount() > 0)
        m_bUnapplied = true;
    m_rows->Reaper()->Discard(std::exchange(takenArtist, {}));
    QList<CTreeItem*>& takenAlbum = m_rows->TakenRows(ReportAlbum);
    if (!takenAlbum.isEmpty() && m_views->AlbumTree()->topLevelItemCount() > 0)
        m_bUnapplied = true;
    m_rows->Reaper()->Discard(std::exchange(takenAlbum, {}));

    unrecognized->setSortingEnabled(false);
    unrecognized->setUpdatesEnabled(false);
    unrecognized->invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem*> rows;
    for (auto it = m_rows->Unrecognized().begin(); it != m_rows->Unrecognized().end();)
    {
        CTreeItem* row = it.value();
        MusicInfo* info = Record(m_pLink, it.key());
        if (m_nStop.load() || !info)
        {
            // The entry goes with its row: nothing may read the row afterwards.
            delete row;
            it = m_rows->Unrecognized().erase(it);
            continue;
        }
        m_pPictures->ShowSongPicture(row, it.key(), true);
        rows.append(row);
        ++it;
    }
    // In the order of the analysis, as a saved result lists them.
    std::stable_sort(rows.begin(), rows.end(),
                     [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b)
                     {
                         return m_rows->Order().Of(static_cast<const CTreeItem*>(a)->GetMusicData()) <
                                m_rows->Order().Of(static_cast<const CTreeItem*>(b)->GetMusicData());
                     });
    unrecognized->addTopLevelItems(rows);
    unrecognized->setUpdatesEnabled(true);
    unrecognized->setSortingEnabled(true);
    m_fixRun.album = EFixStage::Finished;
    m_fixRun.unrecognized = EFixStage::Idle;

    ReflashView(true);
    UpdateFixSummary();
    emit ReportFixAllComplete();
    m_fixRun.run = EFixRunState::None;
    emit HideProcessing();
    WriteUILog(QStringLiteral("End MoveFailedItemOK()"));
}

void CAnalyReport::StopThumbJobs()
{
    if (m_editor)
        m_editor->Widget()->WaitArtworkReads();
    if (!m_pPictures)
        return;
    m_pPictures->Stop();
}

void CAnalyReport::AddUnrecognizedTrack(CMusicObj* track, int kind, int checkState)
{
    if (!track || m_rows->Unrecognized().contains(track))
        return;
    // The texts Apply will write: an answer "Replace" keeps back is not shown as the song's.
    const std::optional<MusicInfo> info = Shown(m_pLink, track);
    if (!info)
        return;
    CTreeItem* row = CReportRows::NewSongRow(track, kind, *info, checkState, 2);
    row->setSizeHint(0, QSize(ScaledInt(300), ScaledInt(40)));
    // Appended: a load lists the songs in the analysis order, a fix pass puts them in it at its end.
    m_views->UnrecognizedTree()->addTopLevelItem(row);
    // Entered even after a stop, so the row is freed with the page and never leaks.
    m_rows->Unrecognized().insert(track, row);
    // Kept with the song, so the result saved or left behind lists it here again; the mark goes
    // with the rest of the state when the song leaves this list fixed.
    if (m_pLink)
        m_pWriter->ChangeState(track, 0, MF_Unrecognized);
}

void CAnalyReport::RecheckFixedRows(CFailedTreeWidget* page, ReportCategory category)
{
    if (!page)
        return;
    QList<CTreeItem*>& moved = m_rows->TakenRows(category);
    {
        const QSignalBlocker modelBlock(page->model());
        const QSignalBlocker headerBlock(page->header());
        for (int i = page->topLevelItemCount() - 1; i >= 0 && m_nStop.load() == 0; --i)
        {
            auto* row = dynamic_cast<CTreeItem*>(page->topLevelItem(i));
            if (!row || !row->GetMusicData() || row->GetFixState() == ERowFixState::Fixed)
                continue;
            bool move = true;
            if (m_pLink && static_cast<ERowFixState>(m_pLink->GetInfoFixState(row->GetMusicData())) ==
                               ERowFixState::Fixed)
            {
                const std::optional<MusicInfo> info = Shown(m_pLink, row->GetMusicData());
                if (!info)
                    continue;
                const QString& field = category == ReportArtist ? info->Artist : info->Album;
                if (!field.isEmpty())
                {
                    row->setText(0, UnknownText(info->Name, QString()));
                    row->setText(2, UnknownText(info->Artist, tr("Artist")));
                    row->setText(3, UnknownText(info->Album, tr("Album")));
                    row->SetFixState(ERowFixState::Fixed);
                    row->setIcon(5, CompleteIcon());
                    move = false;
                }
            }
            if (move)
            {
                page->takeTopLevelItem(i);
                m_rows->ForgetRow(row->GetMusicData(), row);
                moved.append(row);
            }
        }
    }
    page->reset();
    for (CTreeItem* row : std::as_const(moved))
    {
        if (m_nStop.load())
            break;
        if (row->GetMusicData())
            AddUnrecognizedTrack(row->GetMusicData(), row->GetKind(), 2);
    }
}

void CAnalyReport::EditFixItem(void* handle)
{
    auto* track = static_cast<CMusicObj*>(handle);
    const std::optional<MusicInfo> info = Shown(m_pLink, track);
    if (!info)
        return;
    const ReportTrackRows rows = m_rows->Of(track);
    if (rows.cell)
    {
        rows.cell->setText(ScreenText(info->Name));
        rows.cell->setToolTip(ScreenText(info->Name));
        const QString path = m_pLink->GetArtworkPath(track);
        if (!path.isEmpty())
        {
            // The edit may have written the new picture under the old name.
            m_views->Delegate()->ForgetPicture(path);
            rows.cell->SetArtworkPath(path);
        }
        const int count = m_pLink->GetArtworkCount(track);
        if (count > 0)
            rows.cell->SetArtworkCount(count);
        m_views->ArtworkList()->viewport()->update();
    }
    for (CTreeItem* row : {rows.artist, rows.album})
    {
        if (!row)
            continue;
        row->setText(2, UnknownText(info->Artist, tr("Artist")));
        row->setText(3, UnknownText(info->Album, tr("Album")));
        // A field typed by hand fixes its row as an answer does, as the row of a loaded result
        // shows it.
        const bool given = !(row == rows.artist ? info->Artist : info->Album).isEmpty();
        if (given && row->GetFixState() != ERowFixState::Fixed)
        {
            CFailedTreeWidget* tree = row == rows.artist ? m_views->ArtistTree() : m_views->AlbumTree();
            row->SetFixState(ERowFixState::Fixed);
            row->setIcon(5, CompleteIcon());
            tree->SetFixedCount(tree->GetFixedCount() + 1);
        }
    }
    CTreeItem* row = m_rows->UnrecognizedRow(track);
    if (!row)
        return;
    row->SetFixState(ERowFixState::Fixed);
    if (CheckUnrecognizedRow(row))
    {
        m_fixRun.run = EFixRunState::Running;
        const int index = m_views->UnrecognizedTree()->indexOfTopLevelItem(row);
        if (index >= 0)
            m_views->UnrecognizedTree()->takeTopLevelItem(index);
        delete row;
        // A category the edit gave a row may come above: the user stays in the one they work in,
        // on the row they picked there.
        QTreeWidgetItem* current = m_pCategories->Tree()->currentItem();
        ReflashView(false);
        if (current && m_pCategories->Tree()->indexOfTopLevelItem(current) >= 0)
            m_pCategories->Tree()->setCurrentItem(current);
        UpdateFixSummary();
        emit ReportFixAllComplete();
        m_fixRun.run = EFixRunState::None;
        m_bUnapplied = true;
        m_editor->FollowCurrentRow();
        return;
    }
    row->setText(2, ScreenText(info->Name));
    row->setToolTip(2, ScreenText(info->Name));
    row->setText(4, UnknownText(info->Artist, tr("Artist")));
    row->setText(5, UnknownText(info->Album, tr("Album")));
    m_pPictures->ShowSongPicture(row, track, false);
    // What the edit gave a problem of the song shows, fixed, in that problem's list, as a loaded
    // result lists it; the page stays where the user is.
    if (m_fixRun.Idle() && ListFoundProblems(track, row->GetKind(), -1, nullptr))
    {
        QTreeWidgetItem* current = m_pCategories->Tree()->currentItem();
        ReflashMusicNum(false);
        if (current && m_pCategories->Tree()->indexOfTopLevelItem(current) >= 0)
            m_pCategories->Tree()->setCurrentItem(current);
        UpdateFixSummary();
    }
}

bool CAnalyReport::CheckUnrecognizedRow(CTreeItem* row)
{
    if (!row || !row->GetMusicData())
        return false;
    CMusicObj* track = row->GetMusicData();
    const ERowFixState state = row->GetFixState();
    row->SetFixState(ERowFixState::NotFixed);
    row->setIcon(8, QIcon());
    if (state != ERowFixState::Fixed)
        return false;
    const std::optional<MusicInfo> info = Shown(m_pLink, track);
    if (!info)
        return false;
    const int mask = m_nCategoryMask.load();
    const QString path = m_pLink->GetArtworkPath(track);
    const bool unfixed = ((mask & MF_Artwork) && path.isEmpty() && (row->GetKind() & MF_Artwork)) ||
                         ((mask & MF_Artist) && info->Artist.isEmpty()) ||
                         ((mask & MF_Album) && info->Album.isEmpty());
    if (unfixed)
    {
        if (!path.isEmpty())
            m_pPictures->RequestSongPicture(row, track, path);
        return false;
    }
    // What an Apply wrote stays known as found.
    m_pWriter->ChangeState(track, ~kAppliedBits, 0);
    const int both = row->GetKind() & mask;
    const ReportTrackRows rows = m_rows->Of(track);
    if (both & MF_Artwork)
    {
        if (rows.cell)
        {
            rows.cell->setText(ScreenText(info->Name));
        }
        else if (CListItem* cell = m_rows->AddArtworkCell(track, row->GetKind(), -1, nullptr))
        {
            cell->SetCheckState(Qt::Checked, false);
        }
    }
    auto updateOrAdd = [&](CTreeItem* existing, CFailedTreeWidget* tree, int mode)
    {
        if (existing)
        {
            existing->setText(0, ScreenText(info->Name));
            existing->setText(2, ScreenText(info->Artist));
            existing->setText(3, ScreenText(info->Album));
        }
        else
        {
            m_rows->FillProblemTree(track, row->GetKind(), tree, mode, 2, -1, false);
        }
    };
    if (both & MF_Artist)
        updateOrAdd(rows.artist, m_views->ArtistTree(), 2);
    if (both & MF_Album)
        updateOrAdd(rows.album, m_views->AlbumTree(), 3);
    m_rows->Unrecognized().remove(track);
    return true;
}
