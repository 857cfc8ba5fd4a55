#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "TypeTreeItem.h"

class QTreeWidget;
class QWidget;
struct ReportTally;

// The report page's tree of the five problem categories: their entries, which this object keeps
// for the page's whole life, and the count badges the tree shows beside them. Which page a click
// shows, and what the counts are, stays with the page.
//
// Threading: GUI thread.
// Ownership: the tree is a child of the parent given; the entries are this object's, the tree
// holds them only while their category has rows; a badge is the tree's item widget while its
// entry is in the tree.
class CReportCategoryTree
{
public:
    // Makes the tree under parent with every entry in it, each with a badge of 0.
    explicit CReportCategoryTree(QWidget* parent);
    ~CReportCategoryTree();
    CReportCategoryTree(const CReportCategoryTree&) = delete;
    CReportCategoryTree& operator=(const CReportCategoryTree&) = delete;

    QTreeWidget* Tree() const { return m_pTree; }
    // The entries in category order (1 .. 5).
    const std::vector<std::unique_ptr<CTypeTreeItem>>& Entries() const { return m_entries; }
    CTypeTreeItem* Entry(ReportCategory category) const;

    // Every entry leaves the tree without its badge; resetPages: their badge pages go back to 0.
    void Empty(bool resetPages);
    // The entries whose count is above 0 come back, in order, each with a badge of that count.
    void ListCounted(const std::function<int(ReportCategory)>& count);
    // The entries leave the tree and forget their badges, which the tree frees (the page goes).
    void Detach();
    // The titles in the language now set.
    void Retitle();
    // Makes the badge column as wide as the widest badge, so every badge lies inside the tree.
    void FitBadgeColumn();
    // No badge spins any more: a run has ended or stopped.
    void StopWork();
    // Categories whose rows are all fixed show their check; one with a row open shows its count
    // once no work runs for it.
    void MarkDealt(const ReportTally& tally);

private:
    void DropBadge(CTypeTreeItem* entry);

    QTreeWidget* m_pTree = nullptr;
    std::vector<std::unique_ptr<CTypeTreeItem>> m_entries;
};
