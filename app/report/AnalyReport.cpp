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
#include "ReportApply.h"
#include "ReportCategoryTree.h"
#include "ReportPictures.h"
#include "ReportPull.h"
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

// ---------------------------------------------------------------------------------------------
// Construction

CAnalyReport::CAnalyReport(QWidget* parent) : QWidget(parent)
{
    Build();
}

CAnalyReport::CAnalyReport(int mediaLibrary, QWidget* parent) : QWidget(parent), m_nMediaLibrary(mediaLibrary)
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
    ReleaseRows();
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
            job->SetOwner(this);
            job->SetArtworkTarget(ArtworkTarget(pictures, identify));
            return job;
        });
    m_pRowReaper = new CRowReaper(this);
    m_pPictures = std::make_unique<CReportPictures>(
        CReportPictures::Host{this, [this] { return m_pLink; }, [this] { return m_nStop.load() != 0; },
                              [this](CMusicObj* track) { return m_unrecognizedRows.value(track); }});
    m_pWriter = new CFixWriter(this);

    // The splitter, and on its left the tree of the five categories with their badges.
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("ReportSplitter"));
    splitter->setFocusPolicy(Qt::ClickFocus);
    splitter->setContentsMargins(0, 0, 0, 0);
    splitter->setOpaqueResize(true);
    splitter->setHandleWidth(1);
    m_pCategories = std::make_unique<CReportCategoryTree>(splitter);
    connect(m_pCategories->Tree(), &QTreeWidget::currentItemChanged, this, &CAnalyReport::ClickType);

    auto* right = new QWidget(splitter);
    m_pStack = new QStackedWidget(right);
    m_pStack->setFocusPolicy(Qt::ClickFocus);
    m_pStack->setMinimumWidth(ScaledInt(400));

    BuildArtworkList();
    BuildProblemTrees();
    BuildUnrecognizedTree(right);
    connect(m_pArtworkList, &QListWidget::currentItemChanged, this,
            qOverload<QListWidgetItem*, QListWidgetItem*>(&CAnalyReport::CurrentItemChanged));
    for (QTreeWidget* tree :
         {static_cast<QTreeWidget*>(m_pAlbumTree), static_cast<QTreeWidget*>(m_pArtistTree),
          static_cast<QTreeWidget*>(m_pUnrecognizedTree)})
        connect(tree, &QTreeWidget::currentItemChanged, this,
                qOverload<QTreeWidgetItem*, QTreeWidgetItem*>(&CAnalyReport::CurrentItemChanged));

    BuildEditor(right);
    LayOutPages(splitter, right);

    loadLanguage();

    connect(this, &CAnalyReport::PullSuccessSignal, this, &CAnalyReport::PullSuccessSlot);
    connect(this, &CAnalyReport::PullStartSignal, this, &CAnalyReport::PullStartSlot);
    connect(this, &CAnalyReport::PullCompleteSignal, this, &CAnalyReport::PullCompleteSlot);
    if (CAppSettings* settings = GetAppSettings())
        CreateDirPath(settings->GetDataFolder() + QStringLiteral("/pmi"));
}

void CAnalyReport::BuildArtworkList()
{
    m_pArtworkList = new CListWidget(this);
    m_pArtworkList->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_pArtworkList->setFrameShape(QFrame::NoFrame);
    m_pArtworkList->setFocusPolicy(Qt::NoFocus);
    m_pArtworkList->setMovement(QListView::Static);
    m_pArtworkList->viewport()->setAcceptDrops(true);
    m_pArtworkList->setDropIndicatorShown(true);
    m_pArtworkList->setDragEnabled(false);
    m_pArtworkList->setViewMode(QListView::IconMode);
    m_pArtworkList->setGridSize(QSize(ScaledInt(140), ScaledInt(140)));
    m_pArtworkList->setIconSize(QSize(ScaledInt(108), ScaledInt(108)));
    m_pArtworkList->setResizeMode(QListView::Adjust);
    // The cells wrap at any width, so there is nothing to scroll sideways; until a narrowed grid
    // is laid out again its old width would show a bar over the last row's titles.
    m_pArtworkList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pArtworkList->setSelectionRectVisible(true);
    m_pArtworkList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every cell has the same size: layout never measures cells one by one, and batches.
    m_pArtworkList->setUniformItemSizes(true);
    m_pArtworkList->setLayoutMode(QListView::Batched);
    m_pArtworkList->setBatchSize(500);
    m_pDelegate = new CListDelegate(m_pArtworkList);
    connect(m_pDelegate, &CListDelegate::PictureReady, this,
            [this](const QString& path, int side, bool stretch, const QPixmap& picture)
            {
                if (m_pPictures)
                    m_pPictures->PictureReady(path, side, stretch, picture);
            });
    m_pArtworkList->setItemDelegate(m_pDelegate);
    connect(m_pArtworkList, &QListWidget::itemDoubleClicked, this, &CAnalyReport::ShowMaxPicture);
    const auto cellChanged = [this](QListWidgetItem* cell) { m_checks.CellChanged(cell); };
    connect(m_pArtworkList, &CListWidget::SendCheckState, this, cellChanged);
    connect(m_pArtworkList, &CListWidget::SetUnchecked, this, cellChanged);
    connect(m_pArtworkList, &CListWidget::SetAllUnchecked, this,
            [this](int value) { m_checks.AllChanged(MF_Artwork, value); });
    connect(m_pArtworkList, &CListWidget::SendSelectArtwork, this, &CAnalyReport::SelectArtworkList);
}

// The pages of Songs Without Album, Without Artist and Without Original Files.
void CAnalyReport::BuildProblemTrees()
{
    auto makeProblemTree = [this]
    {
        auto* tree = new CFailedTreeWidget(this);
        tree->setFocusPolicy(Qt::NoFocus);
        tree->setFrameShape(QFrame::NoFrame);
        tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        tree->setAutoScroll(false);
        tree->setColumnCount(6);
        const int widths[] = {160, 80, 150, 150, 0, 30};
        for (int i = 0; i < 6; ++i)
            tree->setColumnWidth(i, ScaledInt(widths[i]));
        tree->setColumnHidden(4, true);
        tree->setAlternatingRowColors(true);
        tree->setRootIsDecorated(false);
        tree->setUniformRowHeights(true);
        tree->setIconSize(QSize(ScaledInt(16), ScaledInt(16)));
        QHeaderView* header = tree->header();
        const QHeaderView::ResizeMode modes[] = {QHeaderView::Stretch, QHeaderView::Fixed,
                                                 QHeaderView::Stretch, QHeaderView::Stretch,
                                                 QHeaderView::Fixed,   QHeaderView::Fixed};
        for (int i = 0; i < 6; ++i)
            header->setSectionResizeMode(i, modes[i]);
        header->setStretchLastSection(false);
        header->hide();
        return tree;
    };
    m_pAlbumTree = makeProblemTree();
    m_pArtistTree = makeProblemTree();
    m_pMissingTree = makeProblemTree();
    m_pMissingTree->SetMenuEnabled(false);
    m_pMissingTree->viewport()->installEventFilter(this);
    m_pMissingTree->viewport()->setMouseTracking(true);
    connect(m_pMissingTree, &QTreeWidget::itemClicked, this, &CAnalyReport::OpenRepeatMusicPath);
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
    connect(m_pAlbumTree, &QTreeWidget::itemClicked, this, albumChanged);
    connect(m_pArtistTree, &QTreeWidget::itemClicked, this, artistChanged);
    connect(m_pMissingTree, &QTreeWidget::itemClicked, this, missingChanged);
    connect(m_pAlbumTree, &CFailedTreeWidget::SetUnchecked, this, albumChanged);
    connect(m_pArtistTree, &CFailedTreeWidget::SetUnchecked, this, artistChanged);
    connect(m_pMissingTree, &CFailedTreeWidget::SetUnchecked, this, missingChanged);
    connect(m_pAlbumTree, &CFailedTreeWidget::SetAllUnchecked, this,
            [this](int value) { m_checks.AllChanged(MF_Album, value); });
    connect(m_pArtistTree, &CFailedTreeWidget::SetAllUnchecked, this,
            [this](int value) { m_checks.AllChanged(MF_Artist, value); });
    connect(m_pMissingTree, &CFailedTreeWidget::SetAllUnchecked, this,
            [this](int value) { m_checks.AllChanged(MF_FileMissing, value); });
}

// The song list of Unrecognized Songs; a click on a heading sorts it.
void CAnalyReport::BuildUnrecognizedTree(QWidget* right)
{
    m_pUnrecognizedTree = new CFailedTreeWidget(right);
    m_pUnrecognizedTree->setFocusPolicy(Qt::NoFocus);
    m_pUnrecognizedTree->setFrameShape(QFrame::NoFrame);
    m_pUnrecognizedTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pUnrecognizedTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pUnrecognizedTree->setAlternatingRowColors(true);
    m_pUnrecognizedTree->setAutoScroll(false);
    m_pUnrecognizedTree->setRootIsDecorated(false);
    m_pUnrecognizedTree->setUniformRowHeights(true);
    m_pUnrecognizedTree->setIconSize(QSize(ScaledInt(30), ScaledInt(30)));
    m_pUnrecognizedTree->setColumnCount(9);
    {
        const int widths[] = {50, 50, 200, 80, 200, 200, 25, 25, 10};
        const QHeaderView::ResizeMode modes[] = {
            QHeaderView::Fixed, QHeaderView::Fixed,   QHeaderView::Stretch,
            QHeaderView::Fixed, QHeaderView::Stretch, QHeaderView::Stretch,
            QHeaderView::Fixed, QHeaderView::Fixed,   QHeaderView::Fixed};
        for (int i = 0; i < 9; ++i)
        {
            m_pUnrecognizedTree->setColumnWidth(i, ScaledInt(widths[i]));
            m_pUnrecognizedTree->header()->setSectionResizeMode(i, modes[i]);
        }
        m_pUnrecognizedTree->header()->setStretchLastSection(false);
        m_pUnrecognizedTree->setColumnHidden(6, true);
        m_pUnrecognizedTree->setColumnHidden(7, true);
    }
    connect(m_pUnrecognizedTree->header(), &QHeaderView::sectionClicked, this, &CAnalyReport::SortFailedTree);
}

// The tag editor under the pages.
void CAnalyReport::BuildEditor(QWidget* right)
{
    m_pModify = new CModifyMusicInfo(right);
    m_pModify->setObjectName(QStringLiteral("ModifyMusicinfo"));
    m_pModify->setContentsMargins(0, 0, 0, 0);
    m_pModify->SetMusicLink(nullptr, m_pWriter);
    m_pModify->hide();
    connect(m_pModify, &CModifyMusicInfo::SendEditItem, this, &CAnalyReport::EditFixItem);
    // Every edit saved is a fix still to apply, Year and Genre alone included.
    connect(m_pModify, &CModifyMusicInfo::EditSaved, this,
            [this]
            {
                m_bUnapplied = true;
                emit ResultChanged();
            });
    connect(this, &CAnalyReport::EditInfoHide, m_pModify, &CModifyMusicInfo::EditHide);
}

// The pages in their stack, the editor under them, the tree and the pages side by side.
void CAnalyReport::LayOutPages(QSplitter* splitter, QWidget* right)
{
    m_pStack->addWidget(m_pArtworkList);
    m_pStack->addWidget(m_pMissingTree);
    m_pStack->addWidget(m_pAlbumTree);
    m_pStack->addWidget(m_pArtistTree);
    m_pStack->addWidget(m_pUnrecognizedTree);

    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    rightLayout->addWidget(m_pStack);
    rightLayout->addWidget(m_pModify);

    splitter->addWidget(m_pCategories->Tree());
    splitter->addWidget(right);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    m_pCategories->Tree()->setMinimumWidth(ScaledInt(280));
    m_pCategories->Tree()->setMaximumWidth(ScaledInt(350));
    m_pCategories->FitBadgeColumn();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(splitter);

    m_pMaxPicture = new CShowMaxPicture(m_pArtworkList);
    m_pMaxPicture->hide();
    m_pPictures->SetViews(m_pDelegate, m_pMaxPicture);
}

void CAnalyReport::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

CTypeTreeItem* CAnalyReport::CategoryEntry(ReportCategory category) const
{
    return m_pCategories->Entry(category);
}

QTreeWidget* CAnalyReport::CategoryTree() const
{
    return m_pCategories->Tree();
}

void CAnalyReport::SetMusicLink(CMusicLink* link)
{
    m_pLink = link;
    m_pWriter->SetLink(link);
    m_pModify->SetMusicLink(link, m_pWriter);
    setFocusPolicy(Qt::ClickFocus);
    if (link)
        connect(link, &CMusicLink::SendPlayOver, this, &CAnalyReport::PlayOver, Qt::UniqueConnection);
    if (!m_pArtworkPopup)
    {
        m_pArtworkPopup = new CArtworkList(m_pWriter, m_pArtworkList, Qt::Popup);
        connect(m_pArtworkPopup, &CArtworkList::SetArtwork, m_pModify, &CModifyMusicInfo::OpenFileImg);
        m_pArtworkPopup->hide();
    }
}

void CAnalyReport::SetStopState(int stop)
{
    m_nStop = stop;
}

QString CAnalyReport::UnknownText(const QString& text, const QString& word)
{
    if (!text.isEmpty())
        return ScreenText(text);
    return QObject::tr("Unknown %1").arg(word);
}

void CAnalyReport::loadLanguage()
{
    m_pCategories->Retitle();
    m_pArtworkList->RetranslateMenu();
    m_pUnrecognizedTree->setHeaderLabels({QStringLiteral("    ") + QChar(0x221A), QStringLiteral(" "),
                                          tr("Song title"), tr("Time"), tr("Artist"), tr("Album"),
                                          QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")});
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
    rewrite(m_pMissingTree, 2, 3);
    rewrite(m_pAlbumTree, 2, 3);
    rewrite(m_pArtistTree, 2, 3);
    rewrite(m_pUnrecognizedTree, 4, 5);
    m_pModify->loadLanguage();
    m_pModify->SetEmptyTexts(UnknownText(QString(), artistWord), UnknownText(QString(), albumWord));
}
