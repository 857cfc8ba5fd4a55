#include "ReportRows.h"

#include "AnalyReportHelpers.h"
#include "AppHelpers.h"
#include "CMusicLink.h"
#include "FailedTreeWidget.h"
#include "ListDelegate.h"
#include "ListItem.h"
#include "ListWidget.h"
#include "MusicFlags.h"
#include "MusicObj.h"
#include "ReportViews.h"
#include "RowReaper.h"
#include "ScreenText.h"
#include "StyleTemplates.h"
#include "TreeItem.h"

#include <QApplication>
#include <QCoreApplication>

#include <array>

using report_detail::CompleteIcon;
using report_detail::Shown;
using report_detail::UnknownText;

namespace
{
QFont RowFont()
{
    QFont font = QApplication::font();
    // Scaled as every other text of the window, the artwork grid's titles included.
    font.setPointSize(qMax(1, ScaledInt(10)));
    return font;
}
} // namespace

CReportRows::CReportRows(QObject* reaperParent, CReportViews& views, std::function<CMusicLink*()> link)
    : m_views(views), m_link(std::move(link)), m_pRowReaper(new CRowReaper(reaperParent))
{
}

CReportRows::~CReportRows() = default;

void CReportRows::ForgetRow(CMusicObj* track, QTreeWidgetItem* row)
{
    auto it = m_trackRows.find(track);
    if (it == m_trackRows.end())
        return;
    ReportTrackRows& rows = it.value();
    if (rows.artist == row)
        rows.artist = nullptr;
    if (rows.album == row)
        rows.album = nullptr;
    if (rows.missing == row)
        rows.missing = nullptr;
    if (!rows.cell && !rows.artist && !rows.album && !rows.missing)
        m_trackRows.erase(it);
}

void CReportRows::ForgetCell(CMusicObj* track, QListWidgetItem* cell)
{
    m_views.ArtworkList()->ForgetCell(cell);
    auto it = m_trackRows.find(track);
    if (it == m_trackRows.end())
        return;
    if (it->cell == cell)
        it->cell = nullptr;
    if (!it->cell && !it->artist && !it->album && !it->missing)
        m_trackRows.erase(it);
}

bool CReportRows::NeedsAsking(CMusicObj* track) const
{
    if (!track)
        return false;
    if (m_unrecognizedRows.contains(track))
        return true;
    const ReportTrackRows rows = m_trackRows.value(track);
    return (rows.artist && rows.artist->GetFixState() != ERowFixState::Fixed) ||
           (rows.album && rows.album->GetFixState() != ERowFixState::Fixed) ||
           (rows.cell && rows.cell->GetLoadState() != ERowFixState::Fixed);
}

CTreeItem* CReportRows::NewSongRow(CMusicObj* track, int kind, const MusicInfo& info, int checkState,
                                   int nameColumn)
{
    auto* row = new CTreeItem();
    row->SetMusicData(track, kind);
    row->setCheckState(0, checkState == Qt::Checked ? Qt::Checked : Qt::Unchecked);
    row->setText(nameColumn, ScreenText(info.Name));
    row->setToolTip(nameColumn, ScreenText(info.Name));
    QString duration;
    FormatDuration(info.TotalTime, duration);
    row->setText(nameColumn + 1, duration);
    row->setText(nameColumn + 2,
                 UnknownText(info.Artist, QCoreApplication::translate("CAnalyReport", "Artist")));
    row->setText(nameColumn + 3,
                 UnknownText(info.Album, QCoreApplication::translate("CAnalyReport", "Album")));
    row->SetLocation(info.Location);
    row->SetPersistentID(info.PersistentID);
    return row;
}

int CReportRows::FillProblemTree(CMusicObj* track, int kind, CFailedTreeWidget* tree, int mode,
                                 int checkState, int userValue, bool handled)
{
    CMusicLink* link = m_link();
    if (!link)
        return 0;
    const std::optional<MusicInfo> info = Shown(link, track);
    if (!info)
        return -1;
    // Every page, the missing files included, shows the check box its song's exclusion word
    // gives: without one the user could not keep a song in iTunes, nor remove it.
    CTreeItem* row = NewSongRow(track, kind, *info, checkState, 0);
    row->SetUserValue(userValue);
    const QFont font = RowFont();
    for (int c = 0; c < 4; ++c)
        row->setFont(c, font);

    ReportTrackRows& rows = m_trackRows[track];
    auto markFixed = [&]
    {
        row->setIcon(5, CompleteIcon());
        row->SetFixState(ERowFixState::Fixed);
        tree->SetFixedCount(tree->GetFixedCount() + 1);
    };
    if (mode == 2)
    {
        if (info->Artist.isEmpty())
            row->setForeground(2, m_unknownColour);
        else
            markFixed();
        rows.artist = row;
    }
    else if (mode == 3)
    {
        if (info->Album.isEmpty())
            row->setForeground(3, m_unknownColour);
        else
            markFixed();
        rows.album = row;
    }
    else
    {
        if (handled)
            markFixed();
        rows.missing = row;
    }
    if (userValue >= 0)
        m_identifyTracks.insert(userValue, track);
    row->setSizeHint(0, QSize(ScaledInt(300), ScaledInt(25)));
    const int place = m_order.Place(tree, track);
    tree->insertTopLevelItem(place, row);
    return place;
}

CListItem* CReportRows::AddArtworkCell(CMusicObj* track, int kind, int identify,
                                       const ReportPendingTrack* stored)
{
    CMusicLink* link = m_link();
    const std::optional<MusicInfo> info = Shown(link, track);
    if (!info)
        return nullptr;
    CListWidget* grid = m_views.ArtworkList();
    auto* cell = new CListItem(track, kind);
    cell->setTextAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    QFont font = QApplication::font();
    font.setPointSize(qMax(1, ScaledInt(10)));
    cell->setFont(font);
    cell->setSizeHint(QSize(ScaledInt(108), ScaledInt(128)));
    cell->setText(ScreenText(info->Name));
    cell->setToolTip(ScreenText(info->Name));
    cell->SetLocation(info->Location);
    cell->SetPersistentID(info->PersistentID);
    cell->SetUserValue(identify);
    grid->insertItem(m_order.Place(grid, track), cell);
    m_trackRows[track].cell = cell;
    if (identify >= 0)
        m_identifyTracks.insert(identify, track);

    if (!stored)
    {
        // Re-added after an edit: the candidates and the chosen path as the library has them.
        const QString path = link->GetArtworkPath(track);
        const int count = link->GetArtworkCount(track);
        cell->SetArtworkCount(count);
        cell->SetMultiArtwork(count > 1);
        if (!path.isEmpty())
        {
            cell->SetArtworkState(ArtworkFound, false);
            cell->SetLoadState(ERowFixState::Fixed);
            cell->SetArtworkPath(path);
            grid->SetFixedCount(grid->GetFixedCount() + 1);
        }
        else
        {
            cell->SetArtworkState(ArtworkWaiting, true);
        }
        return cell;
    }
    if (stored->artworkSaved)
    {
        cell->SetArtworkCount(1);
        cell->SetArtworkState(ArtworkFound, false);
        cell->SetLoadState(ERowFixState::Fixed);
        cell->SetArtworkPath(stored->artworkPath);
        grid->SetFixedCount(grid->GetFixedCount() + 1);
    }
    else
    {
        cell->SetArtworkState(ArtworkWaiting, true);
    }
    return cell;
}

void CReportRows::Reserve(int count)
{
    m_trackRows.reserve(count);
    m_identifyTracks.reserve(count);
    m_order.Reserve(count);
}

ReportTally CReportRows::Tally(int mask) const
{
    ReportTally tally;
    CMusicLink* link = m_link();
    if (!link)
        return tally;
    // Each song once: its fields judged by what the library holds now, each counted in the one
    // list that shows it (a song's own list first, the Unrecognized Songs for the rest).
    const auto countSong = [&](CMusicObj* track, const ReportTrackRows& rows, const CTreeItem* unrecognized)
    {
        // A problem field had no text of the song's own, so what Apply will write (the shown
        // record) and the library's current record agree on whether it has one now. The record
        // is read in place, as the picture word is: this runs for every listed song at once.
        const MusicInfo* info = &track->CurrentInfo();
        bool any = false;
        const auto count = [&](ReportTally::Category& category, bool fixed)
        {
            ++category.rows;
            fixed ? ++category.fixed : ++category.open;
            any = any || fixed;
        };
        // Asked only where a count needs it: for a song the analysis found with a picture that
        // is not yet taken out of its file, the answer takes it out, a read of the song's file
        // under the database lock.
        const auto hasArtwork = [&] { return link->HasArtwork(track); };
        if (rows.cell)
            count(tally.artwork, hasArtwork());
        if (rows.artist)
            count(tally.artist, !info->Artist.isEmpty());
        if (rows.album)
            count(tally.album, !info->Album.isEmpty());
        if (rows.missing)
            // Its removal stored, or done by the apply just now and being stored.
            count(tally.missing, (track->GetState() & MF_RemovalApplied) != 0 ||
                                     rows.missing->GetFixState() == ERowFixState::Fixed);
        if (unrecognized)
        {
            ++tally.unrecognized.rows;
            const int both = unrecognized->GetKind() & mask;
            const auto field = [&](int bit, bool listedElsewhere, const auto& present)
            {
                if (!(both & bit) || listedElsewhere)
                    return;
                const bool now = present();
                now ? ++tally.unrecognized.fixed : ++tally.unrecognized.open;
                any = any || now;
            };
            field(MF_Name, false, [&] { return !info->Name.isEmpty(); });
            field(MF_Artist, rows.artist != nullptr, [&] { return !info->Artist.isEmpty(); });
            field(MF_Album, rows.album != nullptr, [&] { return !info->Album.isEmpty(); });
            field(MF_Artwork, rows.cell != nullptr, hasArtwork);
        }
        if (any)
            ++tally.fixedSongs;
    };
    // The songs lie apart in memory, in no order of the map's: each first touch of a song waits on
    // memory. Asked for a stretch of songs ahead of their counts, the waits overlap.
    constexpr int kStretch = 32;
    std::array<decltype(m_trackRows.cbegin()), kStretch> stretch;
    for (auto it = m_trackRows.cbegin(); it != m_trackRows.cend();)
    {
        int n = 0;
        for (; n < kStretch && it != m_trackRows.cend(); ++n, ++it)
        {
            stretch[n] = it;
            __builtin_prefetch(it.key());
        }
        for (int i = 0; i < n; ++i)
            countSong(stretch[i].key(), stretch[i].value(), m_unrecognizedRows.value(stretch[i].key()));
    }
    for (auto it = m_unrecognizedRows.cbegin(); it != m_unrecognizedRows.cend(); ++it)
        if (it.value() && !m_trackRows.contains(it.key()))
            countSong(it.key(), ReportTrackRows{}, it.value());
    return tally;
}

void CReportRows::Release()
{
    // The grid's cells leave the view at once with the old grid, which a fresh empty one
    // replaces: taking a few hundred thousand cells out one by one kept the GUI thread for a
    // third of a second. The reaper empties the old grid a batch per event-loop turn, then
    // deletes it; its busy labels and picture cache go now.
    m_views.ArtworkList()->ClearBusyLabels();
    m_views.Delegate()->ClearCache();
    m_pRowReaper->Discard(m_views.ReplaceArtworkList());
    for (CFailedTreeWidget* tree :
         {m_views.UnrecognizedTree(), m_views.AlbumTree(), m_views.ArtistTree(), m_views.MissingTree()})
    {
        m_pRowReaper->Discard(tree->invisibleRootItem()->takeChildren());
        tree->SetFixedCount(0);
    }
    m_pRowReaper->Discard(std::exchange(m_takenCells, {}));
    m_pRowReaper->Discard(std::exchange(m_takenArtistRows, {}));
    m_pRowReaper->Discard(std::exchange(m_takenAlbumRows, {}));
    FreeOffGuiThread(m_trackRows);
    FreeOffGuiThread(m_identifyTracks);
    m_order.Clear();
    FreeOffGuiThread(m_unrecognizedRows);
}
