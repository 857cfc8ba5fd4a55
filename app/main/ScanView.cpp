#include "ScanView.h"

#include "AppGlobals.h"
#include "CMusicLink.h"
#include "LanguageDirection.h"
#include "OwnDirectionDelegate.h"
#include "RowReaper.h"
#include "ScreenText.h"
#include "SharedImages.h"
#include "StyleTemplates.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

// The texts are looked up under the window's name: they were the window's before the view was
// taken out of it, and the translations know them by it.

namespace
{

// The list's state, one for the process: how many tracks are listed, how many rows one
// screenful shows, and whether the tracks have outgrown the rows (the scroll bar pages then).
int s_listedCount = 0;
int s_visibleRows = 0;
bool s_overflow = false;

constexpr int kRowHeight = 25;

// A path reads left to right in every language: in a right-to-left window a leading mark keeps
// its separators in place.
QString DisplayPath(const QString& path)
{
    const QString shown = ScreenText(path);
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QChar(0x200E) + shown : shown;
}

QString LibraryMusic()
{
    return QCoreApplication::translate("CMainUI", "Library Music");
}

} // namespace

QWidget* CScanView::Build(QWidget* window)
{
    auto* scanView = new QWidget(window);
    scanView->setContentsMargins(0, 0, 0, 0);
    m_pList = new CTreeWidget(scanView);
    m_pList->setFrameShape(QFrame::NoFrame);
    m_pList->setContentsMargins(0, 0, 0, 0);
    m_pList->setAutoScroll(false);
    m_pList->setAlternatingRowColors(true);
    m_pList->setColumnCount(3);
    m_pList->header()->setSectionsMovable(false);
    m_pList->header()->hide();
    m_pList->setColumnWidth(0, ScaledInt(60));
    // Wide enough for its one text in the current font, so it is never cut.
    m_pList->setColumnWidth(
        1, std::max(ScaledInt(80), m_pList->fontMetrics().horizontalAdvance(LibraryMusic()) + ScaledInt(12)));
    m_pList->setColumnWidth(2, ScaledInt(520));
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setTextElideMode(Qt::ElideMiddle);
    // Paths read left to right in either window direction.
    m_pList->setItemDelegate(new COwnDirectionDelegate(m_pList));
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setRootIsDecorated(false);
    m_pList->setUniformRowHeights(true);
    // The state icon of each song grows with the scale, as the report's icons do.
    m_pList->setIconSize(QSize(ScaledInt(16), ScaledInt(16)));
    m_pScroll = new QScrollBar(Qt::Vertical, scanView);
    m_pScroll->setContentsMargins(0, 0, 0, 0);
    m_pScroll->setFixedWidth(ScaledInt(15));
    m_pScroll->setPageStep(1);
    m_pScroll->setRange(0, 0);
    m_pScroll->hide();
    auto* scanLayout = new QHBoxLayout(scanView);
    scanLayout->setContentsMargins(0, 0, 0, 0);
    scanLayout->setSpacing(0);
    scanLayout->addWidget(m_pList);
    scanLayout->addWidget(m_pScroll);
    return scanView;
}

const LinkTrackReport* CScanView::ListTracks(const QList<LinkTrackReport>& reports)
{
    const int listedBefore = s_listedCount;
    const LinkTrackReport* shown = nullptr;
    // In the language installed now: a run after a language switch lists its rows in the new one.
    const QString libraryMusic = LibraryMusic();
    for (const LinkTrackReport& report : reports)
    {
        if (s_listedCount == 0)
        {
            const int height = m_pList->viewport()->height();
            const int rowHeight = ScaledInt(kRowHeight);
            s_visibleRows = height / rowHeight + (height % rowHeight ? 1 : 0);
            m_relayout();
            s_overflow = false;
        }
        if (!report.track || report.path.isEmpty())
            continue;
        g_scanTextList << libraryMusic << report.path;
        ++s_listedCount;
        shown = &report;
        // Rows for the first screenful only; the scroll bar pages through the rest.
        if (s_overflow || s_listedCount > s_visibleRows)
            continue;
        auto* item = new QTreeWidgetItem(m_pList);
        if (g_iconComplete)
            item->setIcon(0, *g_iconComplete);
        item->setText(1, libraryMusic);
        item->setText(2, DisplayPath(report.path));
        item->setSizeHint(0, QSize(ScaledInt(60), ScaledInt(kRowHeight)));
    }
    if (s_listedCount != listedBefore && s_listedCount > s_visibleRows)
    {
        m_pScroll->setMaximum(s_listedCount - s_visibleRows);
        if (!s_overflow)
        {
            s_overflow = true;
            m_pScroll->show();
        }
    }
    return shown;
}

void CScanView::ShowFrom(int first)
{
    const int length = static_cast<int>(g_scanTextList.size());
    const QString libraryMusic = LibraryMusic();
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
    {
        if (2 * i + 2 * first + 1 >= length)
            break;
        QTreeWidgetItem* item = m_pList->topLevelItem(i);
        item->setText(1, libraryMusic);
        item->setText(2, DisplayPath(g_scanTextList.at(2 * first + 2 * i + 1)));
    }
}

void CScanView::Clear()
{
    if (!m_pList)
        return;
    for (int i = m_pList->topLevelItemCount() - 1; i >= 0; --i)
        delete m_pList->takeTopLevelItem(i);
    m_pList->clear();
    FreeOffGuiThread(g_scanTextList); // two entries a track: hundreds of thousands in a large library
    s_listedCount = 0;
    s_overflow = false;
    m_pScroll->setMaximum(0);
    m_pScroll->hide();
}

void CScanView::FollowResize()
{
    if (!m_pList || !m_pList->isVisible())
        return;
    const int count = m_pList->topLevelItemCount();
    const int old = s_visibleRows;
    const int rowHeight = ScaledInt(kRowHeight);
    const int height = m_pList->viewport()->height();
    const int fit = height / rowHeight + (height % rowHeight ? 1 : 0);
    s_visibleRows = fit;
    // Only a full screen of rows grows or shrinks with the window.
    if (count <= 0 || count != old || fit == count)
        return;
    m_pList->setUpdatesEnabled(false);
    if (fit > count)
    {
        int first = m_pScroll->value();
        const int entries = static_cast<int>(g_scanTextList.size());
        if (2 * (first + fit) + 1 >= entries)
        {
            first = std::max(0, first - (fit - count));
            m_pScroll->setValue(first);
        }
        for (int i = count; i < fit; ++i)
        {
            auto* item = new QTreeWidgetItem(m_pList);
            if (g_iconComplete)
                item->setIcon(0, *g_iconComplete);
            item->setSizeHint(0, QSize(ScaledInt(60), rowHeight));
        }
        ShowFrom(first);
        m_pScroll->setMaximum(std::max(0, m_pScroll->maximum() - (fit - count)));
    }
    else
    {
        for (int i = count - 1; i >= fit; --i)
            delete m_pList->takeTopLevelItem(i);
        m_pScroll->setMaximum(m_pScroll->maximum() + (count - fit));
    }
    m_pScroll->setVisible(m_pScroll->maximum() > 0);
    m_pList->setUpdatesEnabled(true);
}

void CScanView::Step(int step)
{
    m_pScroll->setValue(m_pScroll->value() + step);
}

void CScanView::Retranslate()
{
    // Column 2 holds a file path, which no language changes: only its leading direction mark
    // follows the window's direction, as for a row listed in that direction. Rewriting it from
    // the first entries of the list would put the wrong paths under a scrolled list.
    const QString libraryMusic = LibraryMusic();
    const QChar leftToRightMark(0x200E);
    // The column holds its one text whole in the new language too.
    m_pList->setColumnWidth(
        1, std::max(ScaledInt(80), m_pList->fontMetrics().horizontalAdvance(libraryMusic) + ScaledInt(12)));
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* item = m_pList->topLevelItem(i);
        if (!item->text(1).isEmpty())
            item->setText(1, libraryMusic);
        QString path = item->text(2);
        if (path.startsWith(leftToRightMark))
            path.remove(0, 1);
        if (!path.isEmpty())
            item->setText(2, IsRightToLeftLanguage() ? leftToRightMark + path : path);
    }
}
