#include "ReportViews.h"

#include "ArtworkList.h"
#include "CShowMaxPicture.h"
#include "FailedTreeWidget.h"
#include "ListDelegate.h"
#include "ListWidget.h"
#include "StyleTemplates.h"

#include <QHeaderView>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

CReportViews::CReportViews(QWidget* page, QWidget* right, ArtworkWiring wire)
    : m_pPage(page), m_wire(std::move(wire))
{
    m_pStack = new QStackedWidget(right);
    m_pStack->setFocusPolicy(Qt::ClickFocus);
    m_pStack->setMinimumWidth(ScaledInt(400));

    m_pArtworkList = MakeArtworkList(page);
    // The pages of Songs Without Album, Without Artist and Without Original Files.
    m_pAlbumTree = MakeProblemTree();
    m_pArtistTree = MakeProblemTree();
    m_pMissingTree = MakeProblemTree();
    m_pMissingTree->SetMenuEnabled(false);
    m_pMissingTree->viewport()->setMouseTracking(true);
    BuildUnrecognizedTree(right);
}

CReportViews::~CReportViews() = default;

CListWidget* CReportViews::MakeArtworkList(QWidget* parent)
{
    auto* list = new CListWidget(parent);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setFrameShape(QFrame::NoFrame);
    list->setFocusPolicy(Qt::NoFocus);
    list->setMovement(QListView::Static);
    list->viewport()->setAcceptDrops(true);
    list->setDropIndicatorShown(true);
    list->setDragEnabled(false);
    list->setViewMode(QListView::IconMode);
    list->setGridSize(QSize(ScaledInt(140), ScaledInt(140)));
    list->setIconSize(QSize(ScaledInt(108), ScaledInt(108)));
    list->setResizeMode(QListView::Adjust);
    // The cells wrap at any width, so there is nothing to scroll sideways; until a narrowed grid
    // is laid out again its old width would show a bar over the last row's titles.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionRectVisible(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every cell has the same size: layout never measures cells one by one, and batches.
    list->setUniformItemSizes(true);
    list->setLayoutMode(QListView::Batched);
    list->setBatchSize(500);
    // One delegate for the page's life: its decoder's answers and cache outlive a grid.
    if (m_pDelegate)
        m_pDelegate->SetList(list);
    else
        m_pDelegate = new CListDelegate(list);
    list->setItemDelegate(m_pDelegate);
    m_wire(list);
    return list;
}

CFailedTreeWidget* CReportViews::MakeProblemTree()
{
    auto* tree = new CFailedTreeWidget(m_pPage);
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
    const QHeaderView::ResizeMode modes[] = {QHeaderView::Stretch, QHeaderView::Fixed, QHeaderView::Stretch,
                                             QHeaderView::Stretch, QHeaderView::Fixed, QHeaderView::Fixed};
    for (int i = 0; i < 6; ++i)
        header->setSectionResizeMode(i, modes[i]);
    header->setStretchLastSection(false);
    header->hide();
    return tree;
}

// The song list of Unrecognized Songs.
void CReportViews::BuildUnrecognizedTree(QWidget* right)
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
    const int widths[] = {50, 50, 200, 80, 200, 200, 25, 25, 10};
    const QHeaderView::ResizeMode modes[] = {QHeaderView::Fixed, QHeaderView::Fixed,   QHeaderView::Stretch,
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

void CReportViews::LayOut(QSplitter* splitter, QWidget* right, QTreeWidget* categories, QWidget* editor)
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
    rightLayout->addWidget(editor);

    splitter->addWidget(categories);
    splitter->addWidget(right);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    categories->setMinimumWidth(ScaledInt(280));
    categories->setMaximumWidth(ScaledInt(350));

    auto* layout = new QVBoxLayout(m_pPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(splitter);

    // A window of its own, placed over the grid in screen coordinates; the page's, so it stays
    // when the grid is made afresh.
    m_pMaxPicture = new CShowMaxPicture(m_pPage);
    m_pMaxPicture->hide();
}

std::unique_ptr<CListWidget> CReportViews::ReplaceArtworkList()
{
    std::unique_ptr<CListWidget> old(m_pArtworkList);
    // The old grid, painting no more, keeps a plain delegate until it goes.
    old->setItemDelegate(new QStyledItemDelegate(old.get()));
    m_pArtworkList = MakeArtworkList(m_pStack);
    m_pArtworkList->RetranslateMenu();
    const int index = m_pStack->indexOf(old.get());
    const bool current = m_pStack->currentWidget() == old.get();
    m_pStack->insertWidget(index < 0 ? 0 : index, m_pArtworkList);
    if (current)
        m_pStack->setCurrentWidget(m_pArtworkList);
    m_pStack->removeWidget(old.get());
    // Nothing of the old grid reaches the page again, and taking its cells out tells no one.
    QObject::disconnect(old.get(), nullptr, m_pPage, nullptr);
    old->model()->blockSignals(true);
    old->setUpdatesEnabled(false);
    old->hide();
    old->setParent(nullptr);
    return old;
}
