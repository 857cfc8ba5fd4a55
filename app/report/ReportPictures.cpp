// The report page's pictures made off the GUI thread.
#include "ReportPictures.h"

#include "AnalyReportHelpers.h"
#include "AppSettings.h"
#include "CMusicLink.h"
#include "CShowMaxPicture.h"
#include "ListDelegate.h"
#include "MusicFlags.h"
#include "StyleTemplates.h"
#include "TreeItem.h"
#include "UILog.h"
#include "UtilityToolkit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QThreadPool>

namespace
{
// The side of the song pictures of Unrecognized Songs.
int ThumbSide()
{
    return ScaledInt(30);
}

// Most rows of Unrecognized Songs show one of these: made once per scale, not once per row.
QPixmap ResourceThumb(const QString& resource)
{
    static QHash<QString, QPixmap> cached;
    static int cachedSide = -1;
    const int side = ThumbSide();
    if (cachedSide != side)
    {
        cached.clear();
        cachedSide = side;
    }
    auto it = cached.find(resource);
    if (it == cached.end())
        it = cached.insert(
            resource, QPixmap(resource).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return it.value();
}

QPixmap FailedThumb()
{
    return ResourceThumb(QStringLiteral(":/res/res/win/list/artwork_failed.png"));
}

// Shown while the song's own picture is being decoded.
QPixmap WaitingThumb()
{
    return ResourceThumb(QStringLiteral(":/res/res/win/list/artwork_load.png"));
}

// Which request a row's picture answers: set with each request, compared when it comes back.
constexpr int kThumbSerialRole = Qt::UserRole + 17;
} // namespace

CReportPictures::CReportPictures(Host host)
    : m_host(std::move(host)), m_pPool(std::make_unique<QThreadPool>())
{
    m_pPool->setMaxThreadCount(2);
}

CReportPictures::~CReportPictures() = default;

void CReportPictures::SetViews(CListDelegate* delegate, CShowMaxPicture* maxPicture)
{
    m_pDelegate = delegate;
    m_pMaxPicture = maxPicture;
}

QString CReportPictures::PictureFolder()
{
    CAppSettings* settings = GetAppSettings();
    return settings ? settings->GetPictureFolder() : QString();
}

bool CReportPictures::SaveInsidePictureFolder(const QImage& image, const QString& path)
{
    // A saved project is untrusted: its artwork paths may point anywhere. Only the Picture folder
    // is ours to write.
    const QString folder = PictureFolder();
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QString root = QDir(folder).canonicalPath();
    const QFileInfo target(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const QString parent = QDir(target.absolutePath()).canonicalPath();
    if (root.isEmpty() || parent.isEmpty() || !(parent == root || parent.startsWith(root + QLatin1Char('/'))))
        return false;
    if (target.isSymLink())
        return false;
    return image.save(target.absoluteFilePath());
}

bool CReportPictures::StoreSongArtwork(CMusicLink* link, CMusicObj* track, QString& path)
{
    if (!link)
        return false;
    // A song known to have no picture is answered from its own words, without the path's text.
    if (!link->HasArtwork(track))
    {
        path.clear();
        return false;
    }
    path = link->GetArtworkPath(track);
    if (path.isEmpty())
        return false;
    const QImage image = QImage::fromData(link->GetArtworkData(track));
    const bool saved = !image.isNull() && SaveInsidePictureFolder(image, path);
    if (!saved)
    {
        MusicInfo* info = report_detail::Record(link, track);
        WriteUILog(QStringLiteral("pixmap.loadFromData Failed: PID:%1 picPath:%2")
                       .arg(info ? info->PersistentID : QString(), path));
    }
    return saved;
}

void CReportPictures::DecodeMaxPicture(const QString& path)
{
    // A large picture takes a good part of a second to decode: on a pool thread, scaled there to
    // the overlay's size. The overlay shows once it arrives, unless another was asked for since.
    const quint64 request = ++m_uMaxPictureRequest;
    const int side = ScaledInt(300);
    // The page owns this object: while the page lives, so does it.
    QPointer<QObject> page(m_host.context);
    m_pPool->start(
        [this, page, path, request, side]
        {
            QImage image = LoadAnyImage(path);
            if (!image.isNull())
                image = image.height() > image.width() ? image.scaledToHeight(side, Qt::SmoothTransformation)
                                                       : image.scaledToWidth(side, Qt::SmoothTransformation);
            QMetaObject::invokeMethod(
                qApp,
                [this, page, request, image]
                {
                    if (page && request == m_uMaxPictureRequest)
                        m_pMaxPicture->SetPicture(QPixmap::fromImage(image));
                },
                Qt::QueuedConnection);
        });
}

void CReportPictures::ShowSongPicture(CTreeItem* row, CMusicObj* track, bool failedWhenNoPath)
{
    CMusicLink* link = m_host.link();
    if (!link)
    {
        row->setData(1, kThumbSerialRole, QVariant());
        row->setIcon(1, QIcon(FailedThumb()));
        return;
    }
    const quint64 serial = ++m_nThumbSerial;
    row->setData(1, kThumbSerialRole, serial);
    row->setIcon(1, QIcon(WaitingThumb()));
    const int side = ThumbSide();
    const bool fromFile = !failedWhenNoPath || !(row->GetKind() & MF_Artwork);
    // Finding the picture may take it out of the audio file: a worker does that. The pool is
    // emptied and waited for before the page, its rows or the tracks go, so the job may use them;
    // what it finds comes back queued to the row that still asks for it.
    m_pPool->start(
        [this, link, track, serial, side, fromFile]
        {
            if (m_host.stopped())
                return;
            const QString path = link->GetArtworkPath(track);
            QImage image;
            if (path.isEmpty() && fromFile)
            {
                image = QImage::fromData(link->GetArtworkData(track));
                if (!image.isNull())
                    image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
            QMetaObject::invokeMethod(
                m_host.context,
                [this, track, serial, path, image]
                {
                    CTreeItem* asking = m_host.rowOf(track);
                    if (!asking || asking->data(1, kThumbSerialRole).toULongLong() != serial)
                        return;
                    // A picture file is decoded and cached by the artwork grid's decoder.
                    if (!path.isEmpty())
                        RequestSongPicture(asking, track, path);
                    else
                        asking->setIcon(1, QIcon(image.isNull() ? FailedThumb() : QPixmap::fromImage(image)));
                },
                Qt::QueuedConnection);
        });
}

void CReportPictures::Stop()
{
    m_pPool->clear();
    m_pPool->waitForDone();
}

void CReportPictures::RequestSongPicture(CTreeItem* row, CMusicObj* track, const QString& path)
{
    const quint64 serial = ++m_nThumbSerial;
    row->setData(1, kThumbSerialRole, serial);
    const QPixmap cached = m_pDelegate->CachedPicture(path, ThumbSide(), true);
    if (!cached.isNull())
    {
        row->setIcon(1, QIcon(cached));
        return;
    }
    row->setIcon(1, QIcon(WaitingThumb()));
    m_thumbWaits[path].append(ThumbWait{track, serial});
}

void CReportPictures::PictureReady(const QString& path, int side, bool stretch, const QPixmap& picture)
{
    if (!stretch) // a picture of the artwork grid
        return;
    const QList<ThumbWait> waits = m_thumbWaits.take(path);
    if (side != ThumbSide()) // asked before the scale changed: the rows are built again
        return;
    for (const ThumbWait& wait : waits)
    {
        // The row may have been deleted, moved, or asked again for another picture meanwhile:
        // only the row that still carries this request's serial takes the picture.
        CTreeItem* row = m_host.rowOf(wait.track);
        if (row && row->data(1, kThumbSerialRole).toULongLong() == wait.serial)
            row->setIcon(1, QIcon(picture.isNull() ? FailedThumb() : picture));
    }
}
