// The report page: construction and layout. The page's other work is in AnalyReport*.cpp beside it.
#include "AnalyReport.h"

#include "AcrMediaInfoRunnable.h"
#include "AnalyReportHelpers.h"
#include "AppGlobals.h"
#include "AppSettings.h"
#include "ArtworkList.h"
#include "CMusicLink.h"
#include "CShowMaxPicture.h"
#include "FailedTreeWidget.h"
#include "FixWriter.h"
#include "GeneralUtils.h"
#include "ListDelegate.h"
#include "ListWidget.h"
#include "ModifyMusicInfo.h"
#include "MusicFlags.h"
#include "MusicObj.h"
#include "QuantityWidget.h"
#include "ReportAnswers.h"
#include "ReportApply.h"
#include "ReportCategoryTree.h"
#include "ReportEditor.h"
#include "ReportPictures.h"
#include "ReportPull.h"
#include "ReportRows.h"
#include "ReportViews.h"
#include "RowReaper.h"
#include "ScreenText.h"
#include "StyleTemplates.h"
#include "TreeItem.h"

#include <QHeaderView>
#include <QPainter>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTreeWidget>
#include <QVBoxLayout>

using report_detail::Shown;
using report_detail::UnknownText;

// ---------------------------------------------------------------------------------------------
// Construction

CAnalyReport::CAnalyReport(QWidget* parent) : QWidget(parent)
{
    Build();
}

CAnalyReport::CAnalyReport(int, QWidget* parent) : QWidget(parent)
{
    Build();
}

CAnalyReport::~CAnalyReport()
{
    // No job may reach the page once it is gone, and a pause of its fix does not outlive it.
    m_bPullStop = true;
    SetRecognitionHold(false);
    if (m_pPull)
        m_pPull->WaitForDone();
    StopThumbJobs();
    m_pCategories->Detach();
    // A page of a few hundred thousand rows would take the GUI thread for a second to free.
    m_rows->Release();
    FreeOffGuiThread(m_pPull->Queue());
}

void CAnalyReport::Build()
{
    m_pApply = std::make_unique<CReportApply>(static_cast<IReportApplyHost&>(*this), *this);
    m_pPull = std::make_unique<CReportPull>(
        this, m_bPullStop,
        [this](int identify, const QString& path, int total, const QString& pictures)
        {
            auto* job = new AcrMediaInfoRunnable(identify, path, total);
            job->SetOwner(m_answers.get());
            job->SetArtworkTarget(m_answers->ArtworkTarget(pictures, identify));
            return job;
        });
    m_pPictures = std::make_unique<CReportPictures>(
        CReportPictures::Host{this, [this] { return m_pLink; }, [this] { return m_nStop.load() != 0; },
                              [this](CMusicObj* track) { return m_rows->UnrecognizedRow(track); }});
    m_pWriter = new CFixWriter(this);

    // The splitter, and on its left the tree of the five categories with their badges. The
    // splitter holds the tree and, on its right, the pages above the editor; both are their
    // parents' and only Build needs them.
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("ReportSplitter"));
    splitter->setFocusPolicy(Qt::ClickFocus);
    splitter->setContentsMargins(0, 0, 0, 0);
    splitter->setOpaqueResize(true);
    splitter->setHandleWidth(1);
    m_pCategories = std::make_unique<CReportCategoryTree>(splitter);
    connect(m_pCategories->Tree(), &QTreeWidget::currentItemChanged, this, &CAnalyReport::ClickType);

    auto* right = new QWidget(splitter);
    m_views =
        std::make_unique<CReportViews>(this, right, [this](CListWidget* grid) { WireArtworkList(grid); });
    connect(m_views->Delegate(), &CListDelegate::PictureReady, this,
            [this](const QString& path, int side, bool stretch, const QPixmap& picture)
            {
                if (m_pPictures)
                    m_pPictures->PictureReady(path, side, stretch, picture);
            });
    m_rows = std::make_unique<CReportRows>(this, *m_views, [this] { return m_pLink; });
    CFailedTreeWidget* missing = m_views->MissingTree();
    missing->viewport()->installEventFilter(this);
    connect(missing, &QTreeWidget::itemClicked, this, &CAnalyReport::OpenRepeatMusicPath);
    const auto albumChanged = [this](QTreeWidgetItem* row, int column)
    { m_checks.RowChanged(row, column, MF_Album); };
    const auto artistChanged = [this](QTreeWidgetItem* row, int column)
    { m_checks.RowChanged(row, column, MF_Artist); };
    const auto missingChanged = [this](QTreeWidgetItem* row, int column)
    {
        m_checks.RowChanged(row, column, MF_FileMissing);
        // A song whose file is gone, checked while still in the library, is something to apply.
        if (auto* song = dynamic_cast<CTreeItem*>(row); column == 0 && song &&
                                                        song->checkState(0) == Qt::Checked &&
                                                        song->GetFixState() != ERowFixState::Fixed)
            emit ResultChanged();
    };
    CFailedTreeWidget* album = m_views->AlbumTree();
    CFailedTreeWidget* artist = m_views->ArtistTree();
    connect(album, &QTreeWidget::itemClicked, this, albumChanged);
    connect(artist, &QTreeWidget::itemClicked, this, artistChanged);
    connect(missing, &QTreeWidget::itemClicked, this, missingChanged);
    connect(album, &CFailedTreeWidget::SetUnchecked, this, albumChanged);
    connect(artist, &CFailedTreeWidget::SetUnchecked, this, artistChanged);
    connect(missing, &CFailedTreeWidget::SetUnchecked, this, missingChanged);
    connect(album, &CFailedTreeWidget::SetAllUnchecked, this,
            [this](int value) { m_checks.AllChanged(MF_Album, value); });
    connect(artist, &CFailedTreeWidget::SetAllUnchecked, this,
            [this](int value) { m_checks.AllChanged(MF_Artist, value); });
    connect(missing, &CFailedTreeWidget::SetAllUnchecked, this,
            [this](int value) { m_checks.AllChanged(MF_FileMissing, value); });
    // A click on a heading of Unrecognized Songs sorts it.
    connect(m_views->UnrecognizedTree()->header(), &QHeaderView::sectionClicked, this,
            &CAnalyReport::SortFailedTree);

    m_editor = std::make_unique<CReportEditor>(right, m_pWriter, *m_views,
                                               [this] { return m_fixRun.Idle() && !m_nStop.load(); });
    for (QTreeWidget* tree : {static_cast<QTreeWidget*>(album), static_cast<QTreeWidget*>(artist),
                              static_cast<QTreeWidget*>(m_views->UnrecognizedTree())})
        connect(tree, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem* current) { m_editor->ShowCurrent(current); });
    CModifyMusicInfo* editor = m_editor->Widget();
    connect(editor, &CModifyMusicInfo::SendEditItem, this, &CAnalyReport::EditFixItem);
    // Every edit saved is a fix still to apply, Year and Genre alone included.
    connect(editor, &CModifyMusicInfo::EditSaved, this,
            [this]
            {
                m_bUnapplied = true;
                emit ResultChanged();
            });
    connect(this, &CAnalyReport::EditInfoHide, editor, &CModifyMusicInfo::EditHide);

    m_views->LayOut(splitter, right, m_pCategories->Tree(), editor);
    m_pCategories->FitBadgeColumn();
    m_pPictures->SetViews(m_views->Delegate(), m_views->MaxPicture());

    m_answers = std::make_unique<CReportAnswers>(CReportAnswers::Host{
        [this] { return m_pLink; }, *m_pWriter, *m_views, *m_rows, *m_pPull, *m_pCategories, m_fixRun,
        m_bUnapplied, m_bPullStop,
        [this](CMusicObj* track, int kind, int checkState) { AddUnrecognizedTrack(track, kind, checkState); },
        [this](CTreeItem* row) { return CheckUnrecognizedRow(row); },
        [this] { emit ReportFixInfo(-1, m_fixRun.Progress()); },
        [this]
        {
            emit ShowProcessingFailed();
            MoveFailedItem();
            MoveFailedItemOK();
        }});

    loadLanguage();

    if (CAppSettings* settings = GetAppSettings())
        CreateDirPath(settings->GetDataFolder() + QStringLiteral("/pmi"));
}

void CAnalyReport::WireArtworkList(CListWidget* grid)
{
    connect(grid, &QListWidget::itemDoubleClicked, this, &CAnalyReport::ShowMaxPicture);
    const auto cellChanged = [this](QListWidgetItem* cell) { m_checks.CellChanged(cell); };
    connect(grid, &CListWidget::SendCheckState, this, cellChanged);
    connect(grid, &CListWidget::SetUnchecked, this, cellChanged);
    connect(grid, &CListWidget::SetAllUnchecked, this,
            [this](int value) { m_checks.AllChanged(MF_Artwork, value); });
    connect(grid, &CListWidget::SendSelectArtwork, this, &CAnalyReport::SelectArtworkList);
    connect(grid, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* current) { m_editor->ShowCurrent(current); });
}

void CAnalyReport::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void CAnalyReport::SetMusicLink(CMusicLink* link)
{
    m_pLink = link;
    m_pWriter->SetLink(link);
    m_editor->Widget()->SetMusicLink(link, m_pWriter);
    setFocusPolicy(Qt::ClickFocus);
    // The report page keeps no preview of its own; the tag editor's label plays and stops itself.
    if (!m_views->ArtworkPopup())
    {
        // A window of its own; the page's, so it stays when the grid is made afresh.
        auto* popup = new CArtworkList(m_pWriter, this, Qt::Popup);
        connect(popup, &CArtworkList::SetArtwork, m_editor->Widget(), &CModifyMusicInfo::OpenFileImg);
        popup->hide();
        m_views->SetArtworkPopup(popup);
    }
}

void CAnalyReport::SetStopState(int stop)
{
    m_nStop = stop;
}

void CAnalyReport::loadLanguage()
{
    m_pCategories->Retitle();
    m_views->ArtworkList()->RetranslateMenu();
    m_views->UnrecognizedTree()->setHeaderLabels(
        {QStringLiteral("    ") + QChar(0x221A), QStringLiteral(" "), tr("Song title"), tr("Time"),
         tr("Artist"), tr("Album"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")});
    const QString artistWord = tr("Artist");
    const QString albumWord = tr("Album");
    auto rewrite = [&](QTreeWidget* tree, int artistColumn, int albumColumn)
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
        {
            auto* row = dynamic_cast<CTreeItem*>(tree->topLevelItem(i));
            const std::optional<MusicInfo> info = row ? Shown(m_pLink, row->GetMusicData()) : std::nullopt;
            if (!info)
                continue;
            if (info->Artist.isEmpty())
                row->setText(artistColumn, UnknownText(QString(), artistWord));
            if (info->Album.isEmpty())
                row->setText(albumColumn, UnknownText(QString(), albumWord));
        }
    };
    rewrite(m_views->MissingTree(), 2, 3);
    rewrite(m_views->AlbumTree(), 2, 3);
    rewrite(m_views->ArtistTree(), 2, 3);
    rewrite(m_views->UnrecognizedTree(), 4, 5);
    m_editor->Widget()->loadLanguage();
    m_editor->Widget()->SetEmptyTexts(UnknownText(QString(), artistWord), UnknownText(QString(), albumWord));
}

int CAnalyReport::ListedTracks() const
{
    return m_rows->Listed();
}
