#include "ReportCategoryTree.h"

#include "QuantityWidget.h"
#include "ReportTally.h"
#include "StyleTemplates.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

namespace
{
struct CategoryText
{
    ReportCategory category;
    const char* title;
    const char* icon;
};

// In category order: an entry's title is kCategories[category - 1].
const CategoryText kCategories[] = {
    {ReportUnrecognized, QT_TRANSLATE_NOOP("CAnalyReport", "Unrecognized Songs"),
     ":res/res/win/list/type/unrecognized.png"},
    {ReportArtwork, QT_TRANSLATE_NOOP("CAnalyReport", "Songs Without Album Artwork"),
     ":res/res/win/list/type/artwork.png"},
    {ReportArtist, QT_TRANSLATE_NOOP("CAnalyReport", "Songs Without Artist"),
     ":res/res/win/list/type/artist.png"},
    {ReportAlbum, QT_TRANSLATE_NOOP("CAnalyReport", "Songs Without Album"),
     ":res/res/win/list/type/album.png"},
    {ReportMissingFile, QT_TRANSLATE_NOOP("CAnalyReport", "Songs Without Original Files"),
     ":res/res/win/list/type/duplicate.png"},
};

QString Title(const char* text)
{
    return QCoreApplication::translate("CAnalyReport", text);
}
} // namespace

CReportCategoryTree::CReportCategoryTree(QWidget* parent)
{
    m_pTree = new QTreeWidget(parent);
    m_pTree->setObjectName(QStringLiteral("ReportListType"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setFocusPolicy(Qt::NoFocus);
    m_pTree->setContentsMargins(0, 0, 0, 0);
    m_pTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTree->header()->setSectionsMovable(false);
    m_pTree->header()->hide();
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTree->setColumnCount(4);
    m_pTree->setColumnWidth(0, ScaledInt(1));
    m_pTree->setColumnWidth(1, ScaledInt(20));
    m_pTree->setColumnWidth(2, ScaledInt(200));
    m_pTree->setColumnWidth(3, ScaledInt(30));
    // The title column takes what the tree's width leaves, so the badge column always ends at
    // the tree's edge instead of reaching past it; the badge column grows with its widest badge.
    m_pTree->header()->setStretchLastSection(false);
    m_pTree->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_pTree->setIconSize(QSize(ScaledInt(16), ScaledInt(16)));
    m_pTree->setMinimumWidth(ScaledInt(250));
    m_pTree->setRootIsDecorated(false);

    for (const CategoryText& text : kCategories)
    {
        auto* badge = new CQuantityWidget(0);
        auto entry = std::make_unique<CTypeTreeItem>(Title(text.title), QString::fromLatin1(text.icon), badge,
                                                     nullptr);
        entry->SetCategory(text.category);
        entry->SetBadgePage(0);
        m_pTree->addTopLevelItem(entry.get());
        m_pTree->setItemWidget(entry.get(), 3, badge);
        m_entries.push_back(std::move(entry));
    }
    FitBadgeColumn();
    m_pTree->setCurrentItem(m_entries[1].get());
}

CReportCategoryTree::~CReportCategoryTree() = default;

CTypeTreeItem* CReportCategoryTree::Entry(ReportCategory category) const
{
    for (const auto& entry : m_entries)
    {
        if (entry->GetCategory() == category)
            return entry.get();
    }
    return nullptr;
}

void CReportCategoryTree::DropBadge(CTypeTreeItem* entry)
{
    CQuantityWidget* badge = entry->GetBadge();
    if (!badge)
        return;
    badge->SetSpinning(false);
    badge->hide();
    entry->SetBadge(nullptr);
    // The view owns its item widgets: removing it lets the view forget and free it; a badge of
    // an entry outside the tree is ours to free.
    if (entry->treeWidget() == m_pTree)
        m_pTree->removeItemWidget(entry, 3);
    else
        delete badge;
}

void CReportCategoryTree::Empty(bool resetPages)
{
    for (auto& entry : m_entries)
    {
        DropBadge(entry.get());
        if (resetPages)
            entry->SetBadgePage(0);
    }
    while (m_pTree->topLevelItemCount() > 0)
        m_pTree->takeTopLevelItem(0);
}

void CReportCategoryTree::ListCounted(const std::function<int(ReportCategory)>& count)
{
    for (auto& entry : m_entries)
    {
        const int n = count(entry->GetCategory());
        if (n <= 0)
            continue;
        auto* badge = new CQuantityWidget(n);
        entry->SetBadge(badge);
        entry->SetBadgePage(entry->GetBadgePage());
        if (entry->GetBadgePage() == 2)
            badge->SetSpinning(true);
        m_pTree->addTopLevelItem(entry.get());
        m_pTree->setItemWidget(entry.get(), 3, badge);
    }
    FitBadgeColumn();
}

void CReportCategoryTree::Detach()
{
    // The entries are ours, not the tree's; their badges are the tree's item widgets.
    for (auto& entry : m_entries)
        entry->SetBadge(nullptr);
    while (m_pTree->topLevelItemCount() > 0)
        m_pTree->takeTopLevelItem(0);
}

void CReportCategoryTree::Retitle()
{
    for (const auto& entry : m_entries)
        entry->setText(2, Title(kCategories[entry->GetCategory() - 1].title));
    FitBadgeColumn();
}

void CReportCategoryTree::FitBadgeColumn()
{
    m_pTree->ensurePolished();
    int width = ScaledInt(30);
    for (const auto& entry : m_entries)
    {
        if (entry->GetBadge() && entry->treeWidget() == m_pTree)
            width = qMax(width, entry->GetBadge()->sizeHint().width());
    }
    m_pTree->setColumnWidth(3, width);
    // The titles keep their room beside the wider badges: the tree grows as far as the
    // splitter lets it.
    int title = 0;
    for (const auto& entry : m_entries)
        title = qMax(title, m_pTree->fontMetrics().horizontalAdvance(entry->text(2)));
    const int margin = 2 * m_pTree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + ScaledInt(4);
    const int needed = m_pTree->columnWidth(0) + m_pTree->columnWidth(1) + title + margin + width +
                       2 * m_pTree->frameWidth();
    m_pTree->setMinimumWidth(qBound(ScaledInt(280), needed, ScaledInt(350)));
}

void CReportCategoryTree::StopWork()
{
    for (auto& entry : m_entries)
    {
        if (CQuantityWidget* badge = entry->GetBadge())
            badge->SetSpinning(false);
        if (entry->GetBadgePage() == 2)
            entry->SetBadgePage(0);
    }
}

void CReportCategoryTree::MarkDealt(const ReportTally& tally)
{
    // A category every row of which is fixed (the missing files: removed by an apply) shows its
    // check, in the session that fixed it and in a result saved or continued from it; one with a
    // row still open shows its count once no work runs for it.
    for (auto& entry : m_entries)
    {
        const bool spinning = entry->GetBadge() && entry->GetBadge()->IsSpinning();
        if (spinning)
            continue;
        // The Unrecognized Songs are listed while something is left to find: never a check.
        if (entry->GetCategory() != ReportUnrecognized && tally.Of(entry->GetCategory()).Dealt())
            entry->SetBadgePage(1);
        else if (entry->GetBadgePage() != 0)
            entry->SetBadgePage(0);
    }
}
