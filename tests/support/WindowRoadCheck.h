#pragma once

// The end of a main-window road: the report page's score and badges against those recomputed from
// the working database once no work runs, the whole page against the one Load Saved Result builds
// from that database, and the files (RoadCheck.h). For the tests that link the report page and the
// main window.

#include "AnalyReport.h"
#include "CMessageSeam.h"
#include "CShadeLabel.h"
#include "FailedTreeWidget.h"
#include "FixWriter.h"
#include "ListItem.h"
#include "ListWidget.h"
#include "MainUI.h"
#include "ModifyMusicInfo.h"
#include "QuantityWidget.h"
#include "ReportCategoryTree.h"
#include "ReportEditor.h"
#include "ReportPull.h"
#include "ReportViews.h"
#include "ResultMarks.h"
#include "RoadCheck.h"
#include "TreeItem.h"
#include "TypeTreeItem.h"

#include <QAbstractButton>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <tuple>

namespace tidewell::test
{

// The page's badges (and, with a score label, its score) against the working database, once its
// fix jobs and its writer have ended; a page still at work after a minute is not compared.
inline QStringList PageFaults(CAnalyReport* page, const QLabel* score, const QString& database)
{
    if (!page || !QTest::qWaitFor([&] { return page->Pull()->RunningJobs() == 0; }, 60000) ||
        !page->StateWriter()->WaitIdle())
        return {};
    const std::optional<PageCounts> expected = PageFromDatabase(database, page->CategoryMask());
    if (!expected)
        return {};
    QStringList faults;
    for (const auto& [category, bit, name] : {std::tuple{ReportUnrecognized, 0x100, "Unrecognized Songs"},
                                              {ReportArtwork, 0x8000000, "artwork"},
                                              {ReportArtist, 0x400, "artist"},
                                              {ReportAlbum, 0x800, "album"},
                                              {ReportMissingFile, 0x10000, "missing file"}})
    {
        const CTypeTreeItem* entry = page->Categories()->Entry(category);
        const int shown = entry && entry->treeWidget() && entry->GetBadge()
                              ? entry->GetBadge()->CountLabel()->text().toInt()
                              : 0;
        const auto stored = expected->rows.find(bit);
        const int rows = stored == expected->rows.end() ? 0 : stored->second;
        if (shown != rows)
            faults << QStringLiteral("category %1 shows %2 songs, the database holds %3")
                          .arg(QLatin1String(name))
                          .arg(shown)
                          .arg(rows);
    }
    // Shown in hundredths, cut: a value a rounding away from a whole hundred may show either.
    const auto shownAs = [](double value) { return static_cast<int>(value / 100.0); };
    if (score && score->isVisible() && score->text().toInt() != shownAs(expected->score - 0.01) &&
        score->text().toInt() != shownAs(expected->score + 0.01))
        faults << QStringLiteral("score shows %1, the database gives %2")
                      .arg(score->text())
                      .arg(expected->score);
    return faults;
}

// The rows of one list in their order: check, fix state, mark and texts; then the sort it shows.
inline QStringList ListShot(const QString& name, QTreeWidget* tree)
{
    QStringList shot;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
    {
        auto* row = dynamic_cast<CTreeItem*>(tree->topLevelItem(i));
        QStringList texts;
        for (int c = 0; c < tree->columnCount(); ++c)
            texts << row->text(c);
        shot << QStringLiteral("%1 row %2: check %3, state %4, mark %5: %6")
                    .arg(name)
                    .arg(i)
                    .arg(row->checkState(0))
                    .arg(int(row->GetFixState()))
                    .arg(row->icon(5).isNull() ? QStringLiteral("none") : QStringLiteral("shown"))
                    .arg(texts.join(u'|'));
    }
    // The sort shows on a list with rows.
    const QHeaderView* header = tree->header();
    if (tree->topLevelItemCount() > 0)
        shot << QStringLiteral("%1 sort: %2, arrow %3 on %4, %5")
                    .arg(name)
                    .arg(tree->isSortingEnabled())
                    .arg(header->isSortIndicatorShown())
                    .arg(header->sortIndicatorSection())
                    .arg(int(header->sortIndicatorOrder()));
    return shot;
}

// What the window shows of a result, read from its widgets: the score, the header's picture,
// texts and hints, the action offered and Refix, the editor's fold, every list's rows in order
// and every category's badge and the summary a click on it shows (the clicks change the current
// category: read last).
inline QStringList WholePageShot(CMainUI& window)
{
    CAnalyReport* page = window.ReportPage();
    const auto* refix = window.findChild<QWidget*>(QStringLiteral("MainUIRetry"));
    // The hint line shows on the header's hint page.
    const auto* hints = window.findChild<CShadeLabel*>(QStringLiteral("MainUIScroll"));
    const bool hintShown = window.HeaderStack()->currentIndex() == CMainUI::HeaderHint && !hints->isHidden();
    QStringList shot{
        QStringLiteral("score ") + window.ScoreText(),
        QStringLiteral("picture ") + window.findChild<QWidget*>(QStringLiteral("label_back"))->styleSheet(),
        QStringLiteral("message ") + window.MessageText(),
        QStringLiteral("hints %1: %2")
            .arg(hintShown ? QStringLiteral("shown") : QStringLiteral("hidden"), hints->Texts().join(u'|')),
        QStringLiteral("action %1").arg(window.ActionStack()->currentIndex()),
        refix && refix->isVisible() ? QStringLiteral("Refix") : QStringLiteral("no Refix"),
        // Whether the editor shows follows the category the user is in (beside the missing files
        // it is hidden), as the current row does; its fold is the page's.
        page->TagEditor()->Widget()->IsContentHidden() ? QStringLiteral("editor folded")
                                                       : QStringLiteral("editor unfolded")};
    CListWidget* artwork = page->Views()->ArtworkList();
    for (int i = 0; i < artwork->count(); ++i)
    {
        const auto* cell = dynamic_cast<CListItem*>(artwork->item(i));
        shot << QStringLiteral("artwork cell %1: check %2, state %3, picture %4%5: %6")
                    .arg(i)
                    .arg(cell->GetCheckState())
                    .arg(int(cell->GetLoadState()))
                    .arg(cell->GetArtworkPath().isEmpty() ? QStringLiteral("none") : QStringLiteral("one"))
                    .arg(cell->HasMultiArtwork() ? QStringLiteral(" of several") : QString())
                    .arg(cell->text());
    }
    for (const auto& [name, tree] : {std::pair{QStringLiteral("missing"), page->Views()->MissingTree()},
                                     {QStringLiteral("album"), page->Views()->AlbumTree()},
                                     {QStringLiteral("artist"), page->Views()->ArtistTree()},
                                     {QStringLiteral("unrecognized"), page->Views()->UnrecognizedTree()}})
        shot << ListShot(name, tree);
    QTreeWidget* categories = page->Categories()->Tree();
    for (int i = 0; i < categories->topLevelItemCount(); ++i)
    {
        auto* entry = static_cast<CTypeTreeItem*>(categories->topLevelItem(i));
        const CQuantityWidget* badge = entry->GetBadge();
        // A click on the current category changes nothing: another one first.
        if (categories->currentItem() == entry && categories->topLevelItemCount() > 1)
            categories->setCurrentItem(categories->topLevelItem(i == 0 ? 1 : 0));
        categories->scrollToItem(entry);
        QTest::mouseClick(categories->viewport(), Qt::LeftButton, {},
                          categories->visualItemRect(entry).center());
        shot << QStringLiteral("category %1: %2, badge page %3%4: %5")
                    .arg(entry->text(2), badge ? badge->CountLabel()->text() : QStringLiteral("no badge"))
                    .arg(badge ? badge->GetPage() : -1)
                    .arg(badge && badge->IsSpinning() ? QStringLiteral(", spinning") : QString())
                    .arg(window.MessageText());
    }
    return shot;
}

// Until the page's fix jobs and writes and the window's marks are done; false after a minute.
inline bool PageSettled(CMainUI& window)
{
    CAnalyReport* page = window.ReportPage();
    if (!QTest::qWaitFor([&] { return page->Pull()->RunningJobs() == 0 && !window.IsBusy(); }, 60000) ||
        !page->StateWriter()->WaitIdle())
        return false;
    if (auto* marks = window.findChild<CResultMarks*>())
        marks->WaitWritten();
    QTest::qWait(50); // what the last write posts behind it
    return true;
}

// The live page against the page Load Saved Result builds from the same working database: Save
// Project, Home (what is not applied given up, as it is kept in the project) and the project
// loaded from the start page. Every line that differs is a fault.
inline QStringList LoadedPageFaults(CMainUI& window)
{
    const QString project = QDir::homePath() + QStringLiteral("/road-end.zavrodata");
    QFile::remove(project);
    // Home asks about fixes not applied (Cancel, Ignore, Apply): Ignore. Anything else: the first.
    CMessageSeam::Scope answers([](const MessageQuestion& q) { return q.buttons.size() == 3 ? 2 : 1; });
    CMessageSeam::FileScope pick([&](const FileQuestion&) { return QStringList{project}; });
    // The save takes what the editor holds first: the page is read after it.
    if (!window.ApplyOrSave(SaveProjectSegment) && !QFile::exists(project))
        return {QStringLiteral("whole page: the project could not be saved")};
    if (!PageSettled(window))
        return {QStringLiteral("whole page: the live page did not settle")};
    const QStringList live = WholePageShot(window);
    const auto click = [&](const char* name)
    {
        auto* button = window.findChild<QAbstractButton*>(QLatin1String(name));
        if (button && button->isVisible() && button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
    };
    click("main_gohome");
    if (window.ContentStack()->currentIndex() != CMainUI::PageStart)
        return {QStringLiteral("whole page: Home did not reach the start page")};
    click("load_obj");
    if (!QTest::qWaitFor(
            [&] {
                return window.Stage() != 0 && window.RunState() == EWindowRunState::ResultShown &&
                       !window.IsBusy();
            },
            60000) ||
        window.ContentStack()->currentIndex() != CMainUI::PageReport || !PageSettled(window))
        return {QStringLiteral("whole page: the saved result did not open")};
    const QStringList loaded = WholePageShot(window);
    QFile::remove(project);
    QStringList faults;
    for (qsizetype i = 0; i < std::max(live.size(), loaded.size()); ++i)
        if (live.value(i) != loaded.value(i))
            faults << QStringLiteral("whole page, line %1: live \"%2\", loaded \"%3\"")
                          .arg(i)
                          .arg(live.value(i), loaded.value(i));
    return faults;
}

// The whole check at the end of a main-window road. A road that ends on the report page ends
// there loaded again from its saved result.
inline QStringList WindowRoadFaults(CMainUI& window, const RoadPlaces& places = {})
{
    // A road left paused or running on purpose has no end to check.
    const auto paused = [&] { return window.RunState() == EWindowRunState::Paused; };
    if (paused() || !QTest::qWaitFor([&] { return !window.IsBusy() || paused(); }, 60000) || paused())
        return {};
    QStringList faults;
    if (window.ContentStack()->currentIndex() == CMainUI::PageReport)
        faults = PageFaults(window.ReportPage(), window.findChild<QLabel*>(QStringLiteral("MainUIScore")),
                            g_strDBPath);
    faults += FileRoadFaults(places);
    // A closed window shows no page.
    if (window.isVisible() && window.ContentStack()->currentIndex() == CMainUI::PageReport)
        faults += LoadedPageFaults(window);
    return faults;
}

} // namespace tidewell::test
