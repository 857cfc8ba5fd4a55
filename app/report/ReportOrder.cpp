#include "ReportOrder.h"

#include "ListItem.h"
#include "ListWidget.h"
#include "TreeItem.h"

#include <functional>

namespace
{
// The first place in [0, count) whose song comes later than order, the rows being in order: a
// binary search, as a Refix may put back thousands of rows among thousands.
int FirstLater(int count, int order, const std::function<int(int)>& orderAt)
{
    // The analysis hands its songs over in its order, so a new row mostly goes last: the last row
    // alone tells (in rows in order, it is the search's answer), and the search's probes, each a
    // cold row and a lookup, are left for the rows put back among others.
    if (count > 0 && orderAt(count - 1) <= order)
        return count;
    int low = 0;
    int high = count;
    while (low < high)
    {
        const int mid = low + (high - low) / 2;
        if (orderAt(mid) <= order)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}
} // namespace

int CReportOrder::Place(const QTreeWidget* tree, CMusicObj* track) const
{
    return FirstLater(tree->topLevelItemCount(), Of(track),
                      [&](int i)
                      {
                          const auto* row = dynamic_cast<const CTreeItem*>(tree->topLevelItem(i));
                          return row ? Of(row->GetMusicData()) : -1;
                      });
}

int CReportOrder::Place(const CListWidget* list, CMusicObj* track) const
{
    return FirstLater(list->count(), Of(track),
                      [&](int i)
                      {
                          const auto* cell = dynamic_cast<const CListItem*>(list->item(i));
                          return cell ? Of(cell->GetMusicData()) : -1;
                      });
}
