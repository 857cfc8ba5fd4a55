#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>

#include <functional>

#include "ReportHandOver.h"
#include "ReportOrder.h"
#include "ReportTally.h"
#include "TypeTreeItem.h"

class CFailedTreeWidget;
class CListItem;
class CMusicLink;
class CMusicObj;
struct MusicInfo;
class CReportViews;
class CRowReaper;
class CTreeItem;
class QListWidgetItem;
class QObject;
class QTreeWidgetItem;

// Where a song is listed, so edits and moves find its rows without scanning the pages.
struct ReportTrackRows
{
    CListItem* cell = nullptr;
    CTreeItem* artist = nullptr;
    CTreeItem* album = nullptr;
    CTreeItem* missing = nullptr;
};

// The report page's rows by song: where each song is listed (its cell and rows, its Unrecognized
// Songs row, its identify number), its place in the analysis, the rows a move took out of their
// pages until it ends, the making of a problem row or cell, the tally read from them, and the
// release of them all when the page is cleared.
//
// Threading: GUI thread.
// Ownership: a member of the page. The rows and cells are their views' while listed; taken ones
// are this object's until handed to the row reaper (a child of the page given), which deletes
// them a batch per event-loop turn. The tracks are the music manager's.
class CReportRows
{
public:
    // reaperParent: the page, whose event loop the reaper deletes in. link: the page's music link now.
    CReportRows(QObject* reaperParent, CReportViews& views, std::function<CMusicLink*()> link);
    ~CReportRows();
    CReportRows(const CReportRows&) = delete;
    CReportRows& operator=(const CReportRows&) = delete;

    const QHash<CMusicObj*, ReportTrackRows>& All() const { return m_trackRows; }
    ReportTrackRows Of(CMusicObj* track) const { return m_trackRows.value(track); }
    bool Lists(CMusicObj* track) const { return m_trackRows.contains(track); }
    int Listed() const { return static_cast<int>(m_trackRows.size()); }
    CMusicObj* Track(int identify) const { return m_identifyTracks.value(identify); }
    void NoteIdentify(int identify, CMusicObj* track) { m_identifyTracks.insert(identify, track); }

    // Unrecognized Songs rows by song. The map's entry goes with its row: nothing may read a
    // row after it was deleted.
    QMap<CMusicObj*, CTreeItem*>& Unrecognized() { return m_unrecognizedRows; }
    const QMap<CMusicObj*, CTreeItem*>& Unrecognized() const { return m_unrecognizedRows; }
    CTreeItem* UnrecognizedRow(CMusicObj* track) const { return m_unrecognizedRows.value(track); }

    CReportOrder& Order() { return m_order; }
    const CReportOrder& Order() const { return m_order; }
    // The cells, and the artist or album rows, a move took out of their pages, until it ends.
    QList<CListItem*>& TakenCells() { return m_takenCells; }
    QList<CTreeItem*>& TakenRows(ReportCategory category)
    {
        return category == ReportArtist ? m_takenArtistRows : m_takenAlbumRows;
    }
    CRowReaper* Reaper() const { return m_pRowReaper; }

    // A row or cell of track left its page: the song's entry forgets it (and goes with its last).
    void ForgetRow(CMusicObj* track, QTreeWidgetItem* row);
    void ForgetCell(CMusicObj* track, QListWidgetItem* cell);
    // Whether a fix run asks the service about track: it is listed among the Unrecognized Songs,
    // or a row or cell of it is still unfixed. A song answered already keeps its answer.
    bool NeedsAsking(CMusicObj* track) const;

    // A song's row as every list shows it: its check box, then name, length, artist and album from
    // nameColumn on, with its location and persistent ID.
    static CTreeItem* NewSongRow(CMusicObj* track, int kind, const MusicInfo& info, int checkState,
                                 int nameColumn);
    // A row of track in tree (mode 1 missing, 2 artist, 3 album), placed in the analysis order;
    // its place, or -1 when the song has no record (0 without a link).
    int FillProblemTree(CMusicObj* track, int kind, CFailedTreeWidget* tree, int mode, int checkState,
                        int userValue, bool handled);
    // A cell of track in the artwork grid, placed in the analysis order. stored: the artwork the
    // hand-over read; without it the library's candidates and chosen path. Null without a record.
    CListItem* AddArtworkCell(CMusicObj* track, int kind, int identify, const ReportPendingTrack* stored);

    // Room for `count` songs in the maps at once, as an analysis of that many starts.
    void Reserve(int count);
    // What the page says of its result (see ReportTally); mask: the categories listed.
    ReportTally Tally(int mask) const;

    // Every row and cell leaves its view at once, to be deleted a batch per event-loop turn; the
    // artwork grid is made afresh, its old cells going with the old grid. The maps are emptied.
    void Release();

private:
    CReportViews& m_views;
    const std::function<CMusicLink*()> m_link;
    const QColor m_unknownColour{QStringLiteral("#32a5e6")};
    QHash<CMusicObj*, ReportTrackRows> m_trackRows;
    QHash<int, CMusicObj*> m_identifyTracks;
    // Each song's place in the analysis, which every list keeps its rows in.
    CReportOrder m_order;
    QMap<CMusicObj*, CTreeItem*> m_unrecognizedRows;
    CRowReaper* m_pRowReaper = nullptr; // deletes the rows a cleared page let go; the page's child
    QList<CListItem*> m_takenCells;
    QList<CTreeItem*> m_takenArtistRows;
    QList<CTreeItem*> m_takenAlbumRows;
};
