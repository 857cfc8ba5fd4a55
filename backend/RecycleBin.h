#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The recycle folder of removed duplicates: one sub-folder per day ("yyyy-MM-dd") below the
// recycle root, the naming rule for files that collide there, and the one file move the back end
// uses for every removal and restore.
//
// A move never overwrites anything: within a file system it is an atomic rename that refuses an
// existing target; across file systems the file is copied under a temporary name beside the
// target, synced, its size checked against the source, renamed to the target (never over
// anything) and only then is the source removed. Any failure leaves the source exactly where it
// was and no partial target behind; a kill leaves at most a temporary copy, which the next start
// (ClearLeftovers) or the next run that writes into that folder removes
// (AtomicFileEdit::createTemporary).
//
// Stateless and thread-safe; paths are absolute, with '/' as the only separator. A name is its
// bytes (PathToNative): one that is not UTF-8 moves and comes back like any other.
class CRecycleBin
{
public:
    enum MoveResult : int
    {
        MoveOk = 0,
        MoveNoSource = -1,     // nothing (or no regular file) at the source
        MoveTargetExists = -2, // something already has the target's name
        MoveFailed = -3,       // the file system refused (permissions, full disk, no folder)
        MoveVerifyFailed = -4, // a cross-file-system copy came out with the wrong size
    };

    // Root + "/" (unless it already ends in one) + the date as "yyyy-MM-dd".
    static QString DayFolder(const QString& root, const QDate& date);

    // The path in `folder` the file name gets: the name itself when free, else the collision rule
    // inserts 1, 2, 3, ... before the name's last '.', each time into the name as it now stands
    // (song.mp3, song1.mp3, song12.mp3, song123.mp3). A numbered name longer than the file
    // system allows (255 bytes) gives up the end of its stem, whole characters, until it fits.
    // Empty when a collision meets a name without an extension ('.' after its first character)
    // or the numbers alone outgrow the limit.
    static QString FreeTarget(const QString& folder, const QString& fileName);

    // Moves the regular file `from` to `to` as described above. MoveResult codes.
    static int MoveFile(const QString& from, const QString& to);

    // MoveFile back out of the recycle folder: the folders of `to` that are gone (the user
    // deleted the song's folder meanwhile) are made again first.
    static int MoveBack(const QString& from, const QString& to);

    // The cross-file-system half of MoveFile, reachable on its own so it can be tested on one
    // file system: temporary copy, sync, size check, rename, then removal of the source.
    static int CopyThenRemove(const QString& from, const QString& to);

    // Marks the recycle folder for as long as it lives: a copy is being moved into it or out of
    // it. The mark lies in `folder` (the day folder of today's removals; marks of an earlier
    // version lie in the root). A kill leaves the mark, and the next start's ClearLeftovers finds
    // it. Any thread; several may live at once.
    class MoveMark
    {
    public:
        explicit MoveMark(const QString& folder);
        ~MoveMark();
        MoveMark(const MoveMark&) = delete;
        MoveMark& operator=(const MoveMark&) = delete;

    private:
        QByteArray m_path;
    };

    // What the working database says of one removal: whether a row records the copy in the
    // recycle folder (Removed), a row names the song at its place and no removal (AtPlace), or no
    // row names either (Unknown: no database, or a copy the engine's duplicate page removed).
    enum class RowSays
    {
        Unknown,
        AtPlace,
        Removed,
    };
    // Asked with the origin and the copy's path, both native.
    using RowQuestion = std::function<RowSays(const QByteArray& origin, const QByteArray& copy)>;

    // What a kill in the middle of a move left, and what the start made of it.
    struct CutMoves
    {
        bool found = false;  // a mark was there: a removal or restore was killed midway
        int backInPlace = 0; // songs of such a move now at their place, whole, with no record
        int inRecycle = 0;   // songs of such a move now whole in the recycle folder with their record
    };

    // Clears the recycle folder `root` of what a removal or restore killed midway left of ours,
    // each under its own name and older than this run, and puts the moves it cut short right. In
    // every day folder go the temporary copies (a partial copy across file systems, a record
    // being written). When a mark of a move is found (in a day folder or the root), each recorded
    // removal is brought to one whole copy at one place, the place the working database gives it
    // (`rows`): a song the database holds removed ends in the recycle folder with its record, any
    // other ends at its place without it (a copy whole only in the recycle folder goes back only
    // when its record was written after the oldest mark: a removal the kill caught). Where no row
    // says, a song whole in one place stays there, and one whole in both stays at its place. A
    // copy is only ever dropped when its twin is byte-identical; a copy is moved only between the
    // two places its record names. Then the
    // marks go, and the records whose copy is gone (CRemovalRecord::RemoveOrphans). Without
    // `rows` (a run is on, whose moves must not be touched) marks and records stay for the next
    // start. Links below the root are never followed.
    static CutMoves ClearLeftovers(const QString& root, const RowQuestion& rows);
};
