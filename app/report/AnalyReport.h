#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "FixRunState.h"
#include "ReportApplyHost.h"
#include "ReportChecks.h"
#include "ReportHandOver.h"
#include "ReportTally.h"
#include "TypeTreeItem.h"

class CFailedTreeWidget;
class CFixWriter;
class CListWidget;
class CMusicLink;
class CMusicObj;
class CReportAnswers;
class CReportApply;
class CReportCategoryTree;
class CReportEditor;
class CReportPictures;
class CReportPull;
class CReportRows;
class CReportViews;
class CTreeItem;
class QListWidgetItem;
class QTreeWidgetItem;

// The page of the main window that shows an analysis: a tree of problem categories with count
// badges on the left, one page of songs per category on the right (0 artwork grid, 1 missing
// files, 2 album, 3 artist, 4 Unrecognized Songs) and the tag editor below them.
//
// Threading: a GUI-thread widget. AddProblemTrack, AddProblemCount and SetCategoryMask may be
// called from the analysis thread: the songs are queued and filed on the GUI thread in the order
// they came, before anything the analysis thread posts later (its end signal) is handled.
// The apply (CReportApply) runs on the apply thread and touches no widget. Everything else: GUI
// thread.
//
// Its parts, each a member: the widgets (CReportViews), the category tree, the tag editor
// (CReportEditor), the rows by song (CReportRows), the recognition run (CReportPull) and what its
// answers do (CReportAnswers), the pictures, the writer and the apply.
//
// Ownership: rows and cells belong to their pages; track handles to the music manager.
class CAnalyReport : public QWidget, private IReportApplyHost
{
    Q_OBJECT

public:
    explicit CAnalyReport(QWidget* parent = nullptr);
    // The media library handle is not needed: the report page plays nothing itself.
    CAnalyReport(int mediaLibrary, QWidget* parent = nullptr);
    ~CAnalyReport() override;

    // ---- set-up and the analysis ----
    void SetMusicLink(CMusicLink* link);
    // Non-zero stops additions, moves and the fix loops.
    void SetStopState(int stop);
    // Only problems whose bits are also in the mask are listed. Any thread.
    void SetCategoryMask(int mask) { m_nCategoryMask = mask; }
    // Any thread.
    void AddProblemCount(int n) { m_nProblemTotal += n; }
    int ProblemCount() const { return m_nProblemTotal.load(); }
    int CategoryMask() const { return m_nCategoryMask.load(); }
    // Songs listed on the problem pages.
    int ListedTracks() const;
    // One problem song of the analysis; any thread (filed on the GUI thread, in call order).
    int AddProblemTrack(CMusicObj* track, int problem, int state, int64_t repeatId, int identify, int one);
    // Any thread but the GUI's, before AddProblemTrack of the same song on the GUI thread: reads
    // and stores the song's stored artwork there, so filing it later does no file work.
    void PrepareStoredArtwork(CMusicObj* track, int problem);
    // GUI thread, as an analysis of `count` songs starts: the page's maps of songs and the
    // hand-over hold room for them all at once, so that none is copied whole to grow (tens of
    // milliseconds at a few hundred thousand songs) in the middle of the hand-over.
    void ExpectSongs(int count);

    // ---- views ----
    void ReflashView(bool selectFirst);
    void ReflashMusicNum(bool selectFirst);
    int UpdateFixSummary();
    // What the page says of its result, counted from the songs it lists and what the library
    // holds for them (see ReportTally): every count, check and summary of the page reads it.
    ReportTally Tally() const;
    // Fixes not yet written: changed since the last apply, or held by an apply that runs or is
    // paused and has not written them yet.
    bool HasUnappliedChanges() const;
    // A loaded result holds fixes not yet applied.
    void MarkUnapplied() { m_bUnapplied = true; }
    // The thread that writes fixes, checks and moves into the library in the order they come.
    CFixWriter* StateWriter() const { return m_pWriter; }
    void loadLanguage();

    // ---- fix runs, pause and apply ----
    // mode: an EFixStage number for the fix-all stage.
    int SetFixMode(int mode);
    int SetFixMode(EFixStage mode) { return SetFixMode(static_cast<int>(mode)); }
    // state: an EFixRunState number.
    void SetRunState(int state);
    void SetRunState(EFixRunState state) { SetRunState(static_cast<int>(state)); }
    int GetRunState() const { return static_cast<int>(m_fixRun.run); }
    void PauseFixView();
    void ResumeFixView();
    // Queues a recognition job for each song of the pull queue that still wants an answer (see
    // NeedsAsking); unrecognizedOnly (Refix) asks only about the songs still listed among the
    // Unrecognized Songs. continued: the pass a run that ended unexpectedly left goes on, and a song
    // the service answered in it (MF_ServiceAnswered) ends as its stored answer says, unasked;
    // otherwise a new pass begins and those marks are cleared.
    void StartPull(bool unrecognizedOnly = false, bool continued = false);
    void AcceptFixResult(void* track, int absence, int value, int infoFixState);
    // The apply to the library (its own part of the page).
    CReportApply* ApplyWork() const { return m_pApply.get(); }
    // Every row and cell shows its song's texts as stored now (after an Apply wrote them, with
    // the "Replace" it was given).
    void ReshowRows();
    // Ends a fix run where it stands, at once: no job asks the service any more, answers still on
    // their way are dropped, and no row or category shows work. The rows keep what came so far.
    void EndFixRun();
    void StopAllWork();
    void ClearReport();

    // ---- moves to Unrecognized Songs ----
    void MoveFailedItem();
    void MoveFailedItemOK();
    void AddUnrecognizedTrack(CMusicObj* track, int kind, int checkState);
    void RecheckFixedRows(CFailedTreeWidget* page, ReportCategory category);
    bool CheckUnrecognizedRow(CTreeItem* row);

    // ---- the page's parts, for the main window and tests ----
    // The widgets: the page stack, the artwork grid (made afresh by each clear), the trees.
    CReportViews* Views() const { return m_views.get(); }
    CReportCategoryTree* Categories() const { return m_pCategories.get(); }
    // The recognition run: its queue, jobs and counts.
    CReportPull* Pull() const { return m_pPull.get(); }
    // The answers of a run; their signals carry the jobs' word to the GUI thread.
    CReportAnswers* Answers() const { return m_answers.get(); }
    CReportEditor* TagEditor() const { return m_editor.get(); }

signals:
    void UpdateProcess(int progress);
    void ReportFixInfo(int remaining, int progress);
    void StartFixAll(const QString& text, const QString& number, int count, int code);
    void EndFialedState(bool allFixed);
    void ReportFixAllComplete();
    // A song of the result was changed by hand, or a song whose file is gone checked for removal.
    void ResultChanged();
    void EditInfoHide();
    // The main window's processing look: failed songs are being handled / all done.
    void ShowProcessingFailed();
    void HideProcessing();

public slots:
    void ClickType(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    bool IsNeedFix();
    void EditFixItem(void* track);
    void StartFixFailed();
    void SelectArtworkList(QListWidgetItem* cell);
    void ShowMaxPicture(QListWidgetItem* cell);
    void SortFailedTree(int column);
    void OpenRepeatMusicPath(QTreeWidgetItem* row, int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the apply (CReportApply) reads and marks of the page; the threads are the interface's.
    void SaveEditsForApply() override;
    QVector<CMusicObj*> CheckedMissingTracks() const override;
    void MarkMissingRemoved(const QVector<CMusicObj*>& removed) override;
    CMusicLink* ApplyLink() const override { return m_pLink; }
    bool WaitWritesForApply(const std::function<bool()>& stopped) const override;
    bool ApplyStopped() const override { return m_nStop.load() != 0; }
    void SetFixesUnapplied(bool unapplied) override { m_bUnapplied = unapplied; }
    void ReportApplyProgress(int progress) override { emit UpdateProcess(progress); }

    using PendingTrack = ReportPendingTrack;

    void Build();
    // Connects an artwork grid the views made to the page.
    void WireArtworkList(CListWidget* grid);
    // A song among the Unrecognized Songs is listed with a fixed row or cell for each of its
    // problems it has a value for now (an answer's, or typed), as the page of a fix run left it.
    // True when a row or cell was added.
    bool ListFoundProblems(CMusicObj* track, int kind, int identify, const PendingTrack* stored);
    void FlushPendingTracks();
    void FileProblemTrack(const PendingTrack& song);
    // Waits for the tag editor's artwork reads and the picture jobs: they may use the tracks.
    void StopThumbJobs();
    void SendSummaryFor(CTypeTreeItem* entry);

    std::atomic<int> m_nStop{0};
    std::atomic<int> m_nCategoryMask{0};
    std::atomic<int> m_nProblemTotal{0};
    std::atomic<bool> m_bUnapplied{false};
    CMusicLink* m_pLink = nullptr;

    // The widgets of the pages, the category tree and its five entries with their badges.
    std::unique_ptr<CReportViews> m_views;
    std::unique_ptr<CReportCategoryTree> m_pCategories;
    // The tag editor under the pages.
    std::unique_ptr<CReportEditor> m_editor;

    // The analysis thread's hand-over, and the stored artwork PrepareStoredArtwork read ahead.
    CReportHandOver m_handOver;
    // Where each song is listed; it lets the rows go when the page is cleared.
    std::unique_ptr<CReportRows> m_rows;

    // Fix runs. The stop word of the recognition jobs, read by the run below.
    std::atomic<bool> m_bPullStop{false};
    // The recognition run's queue, jobs and counts.
    std::unique_ptr<CReportPull> m_pPull;
    // The song pictures of Unrecognized Songs and the enlarged picture, made on its own pool;
    // emptied and waited for before the tracks may go.
    std::unique_ptr<CReportPictures> m_pPictures;
    // The answers' writes; a child of this page.
    CFixWriter* m_pWriter = nullptr;
    FixRunState m_fixRun;
    // What the run's answers do to the rows.
    std::unique_ptr<CReportAnswers> m_answers;

    std::unique_ptr<CReportApply> m_pApply;
    // The check boxes' exclusion words, written through m_pWriter while the page has a library.
    const CReportChecks m_checks{[this] { return m_pLink ? m_pWriter : nullptr; }};
};
