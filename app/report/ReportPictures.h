#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class CListDelegate;
class CMusicLink;
class CMusicObj;
class CShowMaxPicture;
class CTreeItem;
class QImage;
class QObject;
class QPixmap;
class QThreadPool;

// The report page's pictures made off the GUI thread: the song pictures of Unrecognized Songs, the
// enlarged picture of an artwork cell, and the Picture folder the answers' covers are stored in.
//
// Threading: GUI thread, but for the jobs on its own pool. A job reads its song through the music
// link and asks the page's stop word; what it finds comes back queued to the GUI thread, through
// the page, and is taken only by the row that still asks for it.
// Ownership: a member of the page. The page empties and waits for the pool (Stop) before its rows,
// the tracks or the page itself go.
class CReportPictures
{
public:
    // What the pictures ask of the page.
    struct Host
    {
        // The page: the queued results run in its thread and are dropped once it is gone.
        QObject* context = nullptr;
        // The music link as the page holds it now. GUI thread.
        std::function<CMusicLink*()> link;
        // The page's stop word. Any thread.
        std::function<bool()> stopped;
        // The Unrecognized Songs row of a song, or null. GUI thread.
        std::function<CTreeItem*(CMusicObj*)> rowOf;
    };

    explicit CReportPictures(Host host);
    ~CReportPictures();
    CReportPictures(const CReportPictures&) = delete;
    CReportPictures& operator=(const CReportPictures&) = delete;

    // The page's views the pictures go to; set once they are built, before any picture is asked.
    void SetViews(CListDelegate* delegate, CShowMaxPicture* maxPicture);
    // The song picture of an Unrecognized Songs row: its picture file's, or the one inside its
    // audio file (only when failedWhenNoPath is false or the song lacks no artwork), or the
    // failed picture. Found on the pool; the row shows the waiting picture until then.
    void ShowSongPicture(CTreeItem* row, CMusicObj* track, bool failedWhenNoPath);
    // The row shows the picture file at path, decoded by the artwork grid's decoder.
    void RequestSongPicture(CTreeItem* row, CMusicObj* track, const QString& path);
    // The decoder's answer for path; the rows still waiting for it take it.
    void PictureReady(const QString& path, int side, bool stretch, const QPixmap& picture);
    // The enlarged picture of a cell, decoded and scaled on the pool; shown unless another was
    // asked for since.
    void DecodeMaxPicture(const QString& path);
    // Drops the jobs not begun and waits for those under way. GUI thread.
    void Stop();

    static QString PictureFolder();
    // Writes image at path only when path lies inside the Picture folder and is no link.
    static bool SaveInsidePictureFolder(const QImage& image, const QString& path);
    // The song's stored artwork: path gets the file the library names for it (left as it is
    // without a link), and the picture the library holds is written there. True when it was
    // written. Any thread: file work, kept off the GUI thread by the callers.
    static bool StoreSongArtwork(CMusicLink* link, CMusicObj* track, QString& path);

private:
    // Unrecognized Songs rows waiting for the delegate's decoder, by picture file. A row is found
    // again through the song-to-row map and must still carry the serial it was asked with, so a
    // row deleted, replaced or asked again meanwhile never gets a stale picture.
    struct ThumbWait
    {
        CMusicObj* track = nullptr;
        quint64 serial = 0;
    };

    const Host m_host;
    CListDelegate* m_pDelegate = nullptr;
    CShowMaxPicture* m_pMaxPicture = nullptr;
    QHash<QString, QList<ThumbWait>> m_thumbWaits;
    quint64 m_nThumbSerial = 0;
    quint64 m_uMaxPictureRequest = 0; // the enlarged picture asked for last
    // Reads the pictures inside the audio files of Unrecognized Songs and decodes the enlarged
    // picture; emptied and waited for before the tracks may go.
    std::unique_ptr<QThreadPool> m_pPool;
};
