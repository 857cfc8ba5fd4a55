#pragma once

#include <QList>
#include <QTreeWidget>

#include <functional>

class QScrollBar;
class QWidget;
struct LinkTrackReport;

// The scan view's list: a plain tree whose rows are filled a screenful at a time.
class CTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;
};

// The scan view: the tracks a load lists, as many rows as one screenful shows, and a scroll bar
// of its own that pages through the rest. The tracks themselves live only in g_scanTextList (two
// entries a track), so a library of hundreds of thousands never makes as many rows.
//
// Threading: GUI thread. Ownership: the window owns this; the view's widgets are its children.
class CScanView
{
public:
    // relayout: lays the window out again, as the first listed track fixes the rows one
    // screenful shows.
    explicit CScanView(std::function<void()> relayout) : m_relayout(std::move(relayout)) {}

    // Makes the view, a child of window, with its list and its scroll bar.
    QWidget* Build(QWidget* window);
    CTreeWidget* List() const { return m_pList; }
    QScrollBar* ScrollBar() const { return m_pScroll; }

    // Lists the reports' tracks, rows for the first screenful only. Answers the last report
    // listed, null when none was.
    const LinkTrackReport* ListTracks(const QList<LinkTrackReport>& reports);
    // The rows show the tracks from the first-th on.
    void ShowFrom(int first);
    // No track listed; the list's texts are freed off the GUI thread.
    void Clear();
    // The view's height changed: a full screen of rows grows or shrinks with it.
    void FollowResize();
    // The wheel over the list moves the scroll bar a step (1 down, -1 up).
    void Step(int step);
    // The rows' texts in the language now installed.
    void Retranslate();

private:
    std::function<void()> m_relayout;
    CTreeWidget* m_pList = nullptr;
    QScrollBar* m_pScroll = nullptr;
};
