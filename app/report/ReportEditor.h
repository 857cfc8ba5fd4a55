#pragma once

#include <functional>

class CFixWriter;
class CModifyMusicInfo;
class CMusicObj;
class CReportViews;
class QListWidgetItem;
class QTreeWidgetItem;
class QWidget;

// The report page's tag editor under its pages: which song it shows as the user moves through the
// rows, when it folds away, and its edits saved before the page is left. What a saved edit changes
// on the pages stays with the page.
//
// Threading: GUI thread.
// Ownership: a member of the page; the editor widget is a child of the parent given.
class CReportEditor
{
public:
    // quiet: no fix run works and the page is not stopping, so a row made current is shown.
    CReportEditor(QWidget* parent, CFixWriter* writer, const CReportViews& views,
                  std::function<bool()> quiet);
    CReportEditor(const CReportEditor&) = delete;
    CReportEditor& operator=(const CReportEditor&) = delete;

    CModifyMusicInfo* Widget() const { return m_pModify; }
    // GUI thread, before the window closes or goes Home: the tag editor saves what it holds, so
    // the question about unapplied fixes covers it. False when the editor refused (a blank
    // title, the user told): the window stays.
    bool CommitEdits();
    // The editor folds and hides its content (a run starts, an apply, a stop).
    void StopPlay();
    // The row or cell made current is shown, while the page is quiet.
    void ShowCurrent(QTreeWidgetItem* current);
    void ShowCurrent(QListWidgetItem* current);
    // Unfolded, showing track.
    void ShowWith(int kind, CMusicObj* track);
    // After a row left its page: the editor shows the row now current there (it saves what it
    // held for its own song first), or folds away when there is none.
    void FollowCurrentRow();
    // Folded and hidden, as on a new page.
    void Reset();

private:
    const CReportViews& m_views;
    const std::function<bool()> m_quiet;
    CModifyMusicInfo* m_pModify = nullptr;
};
