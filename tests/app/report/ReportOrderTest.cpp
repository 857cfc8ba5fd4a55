// Where the report page puts a song's row: a row of each list and tree, filed one song after
// another through CReportOrder::Place, goes where a binary search over the whole list puts it,
// whether the songs come in the analysis' order, put back among others, or repeat a place.

#include "ReportOrder.h"
#include "ListItem.h"
#include "ListWidget.h"
#include "MusicObj.h"
#include "TreeItem.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace
{
// The first row whose song comes later than `order`, found by the search over every row.
template <typename OrderAt> int SearchedPlace(int count, int order, OrderAt orderAt)
{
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

class ReportOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsGoWhereTheSearchOverTheWholeListPutsThem()
    {
        constexpr int kSongs = 600;
        std::vector<std::unique_ptr<CMusicObj>> songs;
        CReportOrder order;
        for (int i = 0; i < kSongs; ++i)
        {
            songs.emplace_back(NewMusicObj(MusicInfo(), MusicInfo()));
            // Every third song shares its place with the one before; the first few have none.
            order.Note(songs.back().get(), i < 5 ? -1 : i - (i % 3 == 0 ? 1 : 0));
        }
        // The analysis' order, then each later stretch put back among the rows already there.
        std::vector<int> filing;
        for (int i = 0; i < kSongs; i += 2)
            filing.push_back(i);
        for (int i = kSongs - 1; i > 0; i -= 2)
            filing.push_back(i);
        QRandomGenerator random(7);
        for (int i = kSongs / 2 + 50; i < kSongs; ++i)
            std::swap(filing[i], filing[static_cast<size_t>(random.bounded(i, kSongs))]);

        CListWidget list;
        QTreeWidget tree;
        for (const int i : filing)
        {
            CMusicObj* song = songs[static_cast<size_t>(i)].get();
            const int listPlace = SearchedPlace(
                list.count(), order.Of(song),
                [&](int row) { return order.Of(static_cast<CListItem*>(list.item(row))->GetMusicData()); });
            QCOMPARE(order.Place(&list, song), listPlace);
            list.insertItem(listPlace, new CListItem(song, 0));
            const int treePlace = SearchedPlace(
                tree.topLevelItemCount(), order.Of(song),
                [&](int row)
                { return order.Of(static_cast<CTreeItem*>(tree.topLevelItem(row))->GetMusicData()); });
            QCOMPARE(order.Place(&tree, song), treePlace);
            auto* row = new CTreeItem();
            row->SetMusicData(song, 0);
            tree.insertTopLevelItem(treePlace, row);
        }
        QCOMPARE(list.count(), kSongs);
        for (int row = 1; row < kSongs; ++row)
            QVERIFY(order.Of(static_cast<CListItem*>(list.item(row - 1))->GetMusicData()) <=
                    order.Of(static_cast<CListItem*>(list.item(row))->GetMusicData()));
    }
};

QTEST_MAIN(ReportOrderTest)
#include "ReportOrderTest.moc"
