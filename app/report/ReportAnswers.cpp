#include "ReportAnswers.h"

#include "AcrMediaInfoRunnable.h"
#include "AnalyReportHelpers.h"
#include "CMusicLink.h"
#include "FailedTreeWidget.h"
#include "FixRunState.h"
#include "FixWriter.h"
#include "ListItem.h"
#include "ListWidget.h"
#include "MusicFlags.h"
#include "MusicObj.h"
#include "PullResultKeys.h"
#include "ReportCategoryTree.h"
#include "ReportPictures.h"
#include "ReportPull.h"
#include "ReportRows.h"
#include "ReportViews.h"
#include "RowReaper.h"
#include "ScreenText.h"
#include "SharedImages.h"
#include "TreeItem.h"
#include "UtilityToolkit.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>

using report_detail::CompleteIcon;
using report_detail::Record;
using report_detail::Shown;
using report_detail::UnknownText;

namespace
{
QIcon FailedIcon()
{
    return g_iconFailed ? *g_iconFailed : ScaledIcon(QStringLiteral(":/res/res/win/list/failed.png"));
}
} // namespace

CReportAnswers::CReportAnswers(Host host) : m_host(std::move(host))
{
    connect(this, &CReportAnswers::PullSuccessSignal, this, &CReportAnswers::PullSuccessSlot);
    connect(this, &CReportAnswers::PullStartSignal, this, &CReportAnswers::PullStartSlot);
    connect(this, &CReportAnswers::PullCompleteSignal, this, &CReportAnswers::PullCompleteSlot);
}

CReportAnswers::~CReportAnswers() = default;

QString CReportAnswers::StoreAnswerArtwork(const QByteArray& bytes, const QString& target)
{
    if (bytes.isEmpty() || target.isEmpty())
        return {};
    // Any format the answer came in; stored as the JPEG its name says.
    const QImage image = QImage::fromData(bytes);
    if (image.isNull() || !CReportPictures::SaveInsidePictureFolder(image, target))
        return {};
    return target;
}

QString CReportAnswers::ArtworkTarget(const QString& folder, int identify) const
{
    MusicInfo* info = Record(m_host.link(), m_host.rows.Track(identify));
    const QString id = info ? info->PersistentID : QString::number(identify);
    // Named by the song's id, never by the answer's title: a title may hold "/" or "..".
    return folder + QLatin1Char('/') + SafeFileName(id) + QStringLiteral(".jpg");
}

void CReportAnswers::TakeStoredAnswer(CMusicObj* track, int identify)
{
    if (!track)
        return;
    m_host.pull.MarkAnswered(identify);
    ++m_host.fixRun.done;
    const ReportTrackRows rows = m_host.rows.Of(track);
    for (CTreeItem* row : {rows.artist, rows.album})
    {
        if (row && row->GetUserValue() == identify && row->GetFixState() != ERowFixState::Fixed)
        {
            row->setIcon(5, FailedIcon());
            row->SetFixState(ERowFixState::Failed);
        }
    }
    if (rows.cell && rows.cell->GetUserValue() == identify &&
        rows.cell->GetLoadState() != ERowFixState::Fixed)
    {
        rows.cell->SetArtworkState(ArtworkFailed, false);
        rows.cell->SetLoadState(ERowFixState::Failed);
    }
}

void CReportAnswers::PullStartSlot(int identify)
{
    CMusicObj* track = m_host.rows.Track(identify);
    const ReportTrackRows rows = m_host.rows.Of(track);
    if (rows.cell && rows.cell->GetUserValue() == identify)
        m_host.views.ArtworkList()->SetRowBusy(rows.cell, true);
}

void CReportAnswers::PullSuccessSlot(const QMap<QString, QVariant>& answer)
{
    ReportPullAnswer read = CReportPull::ReadAnswer(answer);
    CMusicObj* track = m_host.rows.Track(read.identify);
    // A song among the Unrecognized Songs has no row with its identify number any more; its
    // answer is written all the same, and the row is judged once the run's writes are done.
    CTreeItem* unrecognized = track ? m_host.rows.UnrecognizedRow(track) : nullptr;
    if (!track || (!m_host.rows.Lists(track) && !unrecognized))
        return; // removed meanwhile
    const ReportTrackRows rows = m_host.rows.Of(track);

    const QString artworkPath = AnswerArtworkPath(answer, read.identify);
    if (!artworkPath.isEmpty())
    {
        read.mask |= MF_Artwork;
        read.values.append(artworkPath);
    }

    bool matched =
        FixAnsweredRow(rows.artist, m_host.views.ArtistTree(), m_remaining.artist, read, read.artist);
    matched |= FixAnsweredRow(rows.album, m_host.views.AlbumTree(), m_remaining.album, read, read.album);
    matched |= FixAnsweredCell(rows.cell, read.identify, artworkPath);
    if (unrecognized && read.mask)
    {
        matched = true;
        unrecognized->SetFixState(ERowFixState::Fixed);
    }
    if (matched)
        TakeAnsweredFix(track, read);
}

QString CReportAnswers::AnswerArtworkPath(const QMap<QString, QVariant>& answer, int identify)
{
    // A job stored the cover already; an answer handed over otherwise brings its picture.
    const QString storedKey = QLatin1String(AcrMediaInfoRunnable::kStoredArtwork);
    return answer.contains(storedKey)
               ? answer.value(storedKey).toString()
               : StoreAnswerArtwork(answer.value(QLatin1String(PullResultKeys::kImageBuffer)).toByteArray(),
                                    ArtworkTarget(CReportPictures::PictureFolder(), identify));
}

bool CReportAnswers::FixAnsweredRow(CTreeItem* row, CFailedTreeWidget* tree, int& remaining,
                                    const ReportPullAnswer& read, const QString& field)
{
    if (!row || row->GetUserValue() != read.identify)
        return false;
    // Only what Apply will write shows as the new text: not where the user typed, nor over the
    // song's own text unless "Replace" overwrites it, nor into an empty text the song is not
    // listed for. The answer is not stored yet; once the run's answers are, the rows read it
    // (ReshowAnsweredRows).
    CMusicLink* link = m_host.link();
    const MusicInfo* now = Record(link, row->GetMusicData());
    const MusicInfo* own = Record(link, row->GetMusicData(), 2);
    const int replace = CMusicLink::ReplaceMask();
    const int absence = row->GetMusicData() ? row->GetMusicData()->GetAbsence() : 0;
    const auto show = [&](int column, const QString& answer, QString MusicInfo::*text, int bit)
    {
        if (answer.isEmpty() || !now || !own || now->*text != own->*text)
            return;
        if (((own->*text).isEmpty() && (absence & bit)) || (replace & bit))
            row->setText(column, ScreenText(answer));
    };
    show(0, read.title, &MusicInfo::Name, MF_Name);
    show(2, read.artist, &MusicInfo::Artist, MF_Artist);
    show(3, read.album, &MusicInfo::Album, MF_Album);
    const bool wasFixed = row->GetFixState() == ERowFixState::Fixed;
    if (field.isEmpty())
    {
        // The answer lacks what this page is about: not fixed by it (a row fixed before
        // stays fixed).
        if (!wasFixed)
        {
            row->setIcon(5, FailedIcon());
            row->SetFixState(ERowFixState::Failed);
        }
    }
    else
    {
        row->setIcon(5, CompleteIcon());
        row->SetFixState(ERowFixState::Fixed);
        if (!wasFixed)
            tree->SetFixedCount(tree->GetFixedCount() + 1);
    }
    // Only the rows not fixed before were counted as waiting for this run.
    if (!wasFixed)
        remaining = std::max(0, remaining - 1);
    return true;
}

bool CReportAnswers::FixAnsweredCell(CListItem* cell, int identify, const QString& artworkPath)
{
    if (!cell || cell->GetUserValue() != identify)
        return false;
    CListWidget* grid = m_host.views.ArtworkList();
    grid->SetRowBusy(cell, false);
    if (!artworkPath.isEmpty())
    {
        const bool wasFixed = cell->GetLoadState() == ERowFixState::Fixed;
        cell->SetArtworkPath(artworkPath);
        cell->SetArtworkState(ArtworkFound, false);
        cell->SetLoadState(ERowFixState::Fixed);
        if (!wasFixed)
            grid->SetFixedCount(grid->GetFixedCount() + 1);
    }
    else
    {
        cell->SetArtworkState(ArtworkFailed, false);
        cell->SetLoadState(ERowFixState::Failed);
    }
    m_remaining.artwork = std::max(0, m_remaining.artwork - 1);
    grid->viewport()->update();
    return true;
}

void CReportAnswers::TakeAnsweredFix(CMusicObj* track, const ReportPullAnswer& read)
{
    // Stored answers are fixes still to be written: leaving asks about them even when every
    // song of the run was identified and nothing moved to Unrecognized Songs. The library write
    // runs on the writer thread.
    if (read.mask && m_host.link())
    {
        m_host.unapplied = true;
        m_host.writer.Modify(track, read.mask, read.values, MF_ServiceAnswered);
    }
    CountPullAnswer(read.identify, true);
}

void CReportAnswers::CountPullAnswer(int identify, bool reached)
{
    // A second answer for the same song is not counted again.
    if (!m_host.pull.CountAnswer(identify, reached))
        return;
    ++m_host.fixRun.done;
    // The service's word, found or not, is kept with the song (an answer's own write carries it
    // already): a pass continued after a kill does not spend another request on it.
    if (reached && m_host.link())
        if (CMusicObj* track = m_host.rows.Track(identify))
            m_host.writer.ChangeState(track, 0, MF_ServiceAnswered);
    m_host.progressed();
}

void CReportAnswers::PullFailSlot(int identify)
{
    CMusicObj* track = m_host.rows.Track(identify);
    if (!track)
        return;
    const ReportTrackRows rows = m_host.rows.Of(track);
    // A row fixed before (an earlier answer, an edit, an Apply) stays fixed: a Refix that fails
    // for its song takes nothing back.
    const auto failed = [identify](const CTreeItem* row)
    { return row && row->GetUserValue() == identify && row->GetFixState() != ERowFixState::Fixed; };
    if (failed(rows.artist))
    {
        rows.artist->setIcon(5, FailedIcon());
        rows.artist->SetFixState(ERowFixState::Failed);
        m_remaining.artist = std::max(0, m_remaining.artist - 1);
    }
    if (failed(rows.album))
    {
        rows.album->setIcon(5, FailedIcon());
        rows.album->SetFixState(ERowFixState::Failed);
        m_remaining.album = std::max(0, m_remaining.album - 1);
    }
    if (rows.cell && rows.cell->GetUserValue() == identify &&
        rows.cell->GetLoadState() != ERowFixState::Fixed)
    {
        rows.cell->SetArtworkState(ArtworkFailed, false);
        rows.cell->SetLoadState(ERowFixState::Failed);
        m_host.views.ArtworkList()->SetRowBusy(rows.cell, false);
        m_remaining.artwork = std::max(0, m_remaining.artwork - 1);
    }
}

void CReportAnswers::PullCompleteSlot()
{
    // The run ends behind its writes: the moves and the new score read what they wrote.
    if (!m_host.writer.IsIdle())
    {
        m_host.writer.Then(
            [this, generation = m_uGeneration]
            {
                if (generation == m_uGeneration && !m_host.stop.load())
                    FinishPull();
            });
        return;
    }
    FinishPull();
}

void CReportAnswers::FinishPull()
{
    // The run has ended: no category shows work any more; the summary below gives each its
    // check or its count.
    m_host.categories.StopWork();
    ReshowAnsweredRows();
    RecheckAnsweredUnrecognized();
    // Each song that moves is marked in the database (AddUnrecognizedTrack) by the fix writer, which
    // takes the marks queued together into one transaction.
    // Songs that stayed unrecognised move to their own page in one pass per list: taking rows out
    // one by one costs the whole list each time, which froze the window for a large run. Every
    // row comes out at once and those that stay go back in one call, in their order.
    CFailedTreeWidget* unrecognizedTree = m_host.views.UnrecognizedTree();
    unrecognizedTree->setSortingEnabled(false);
    unrecognizedTree->setUpdatesEnabled(false);
    const auto moves = [](const CTreeItem* row)
    { return row && row->GetFixState() == ERowFixState::Failed && row->GetMusicData(); };
    for (CFailedTreeWidget* tree : {m_host.views.ArtistTree(), m_host.views.AlbumTree()})
    {
        bool any = false;
        for (int i = 0, n = tree->topLevelItemCount(); i < n && !any; ++i)
            any = moves(dynamic_cast<CTreeItem*>(tree->topLevelItem(i)));
        if (!any)
            continue;
        const bool sorted = tree->isSortingEnabled();
        tree->setSortingEnabled(false);
        tree->setUpdatesEnabled(false);
        const QList<QTreeWidgetItem*> all = tree->invisibleRootItem()->takeChildren();
        QList<QTreeWidgetItem*> stay;
        QList<QTreeWidgetItem*> gone;
        stay.reserve(all.size());
        for (auto it = all.crbegin(); it != all.crend(); ++it)
        {
            auto* row = dynamic_cast<CTreeItem*>(*it);
            if (!moves(row))
            {
                stay.prepend(*it);
                continue;
            }
            m_host.addUnrecognized(row->GetMusicData(), row->GetKind(), 2);
            m_host.rows.ForgetRow(row->GetMusicData(), row);
            gone.append(row);
        }
        m_host.rows.Reaper()->Discard(gone);
        tree->addTopLevelItems(stay);
        tree->setSortingEnabled(sorted);
        tree->setUpdatesEnabled(true);
    }
    CListWidget* grid = m_host.views.ArtworkList();
    bool anyCell = false;
    for (int i = 0, n = grid->count(); i < n && !anyCell; ++i)
    {
        const auto* cell = dynamic_cast<CListItem*>(grid->item(i));
        anyCell = cell && cell->GetLoadState() == ERowFixState::Failed && cell->GetMusicData();
    }
    if (anyCell)
    {
        grid->setUpdatesEnabled(false);
        // Taken from the end, each take is cheap; the cells that stay go back in their order.
        QList<QListWidgetItem*> stay;
        stay.reserve(grid->count());
        for (int i = grid->count() - 1; i >= 0; --i)
        {
            QListWidgetItem* item = grid->takeItem(i);
            auto* cell = dynamic_cast<CListItem*>(item);
            if (!cell || cell->GetLoadState() != ERowFixState::Failed || !cell->GetMusicData())
            {
                stay.append(item);
                continue;
            }
            m_host.addUnrecognized(cell->GetMusicData(), cell->GetKind(), 2);
            m_host.rows.ForgetCell(cell->GetMusicData(), cell);
            delete cell;
        }
        for (auto it = stay.crbegin(); it != stay.crend(); ++it)
            grid->addItem(*it);
        grid->setUpdatesEnabled(true);
    }
    m_host.moveFailed();
}

void CReportAnswers::ReshowAnsweredRows()
{
    CMusicLink* link = m_host.link();
    const auto& all = m_host.rows.All();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
    {
        const ReportTrackRows& rows = it.value();
        std::optional<MusicInfo> info;
        for (CTreeItem* row : {rows.artist, rows.album})
        {
            if (!row || !m_host.pull.Answered(row->GetUserValue()))
                continue;
            if (!info && !(info = Shown(link, it.key())))
                break;
            row->setText(0, ScreenText(info->Name));
            row->setToolTip(0, ScreenText(info->Name));
            row->setText(2, UnknownText(info->Artist, QCoreApplication::translate("CAnalyReport", "Artist")));
            row->setText(3, UnknownText(info->Album, QCoreApplication::translate("CAnalyReport", "Album")));
        }
    }
}

void CReportAnswers::RecheckAnsweredUnrecognized()
{
    // The answers are in the library now: a song they fixed leaves the Unrecognized Songs for the
    // pages of its problems; one still lacking something shows what it got.
    CFailedTreeWidget* unrecognizedTree = m_host.views.UnrecognizedTree();
    const QList<CMusicObj*> tracks = m_host.rows.Unrecognized().keys();
    for (CMusicObj* track : tracks)
    {
        CTreeItem* row = m_host.rows.UnrecognizedRow(track);
        if (!row || row->GetFixState() != ERowFixState::Fixed)
            continue;
        if (m_host.checkUnrecognized(row))
        {
            const int index = unrecognizedTree->indexOfTopLevelItem(row);
            if (index >= 0)
                unrecognizedTree->takeTopLevelItem(index);
            delete row;
            continue;
        }
        if (const std::optional<MusicInfo> info = Shown(m_host.link(), track))
        {
            row->setText(2, info->Name);
            row->setToolTip(2, info->Name);
            row->setText(4, UnknownText(info->Artist, QCoreApplication::translate("CAnalyReport", "Artist")));
            row->setText(5, UnknownText(info->Album, QCoreApplication::translate("CAnalyReport", "Album")));
        }
    }
}
