#pragma once

#include "CFramelessWindow.h"
#include "FixRunWords.h"
#include "IDuplicateRoadHost.h"
#include "IMusicLinkHost.h"
#include "MusicFlags.h"
#include "MusicManageTypes.h"
#include "RunShared.h"
#include "ScanView.h"
#include "WindowFlow.h"
#include "WindowStates.h"

#include <QFileInfo>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class CActionButtons;
class CAnalyReport;
class CAnalyWidget;
class CAnalyzeThread;
class CApplyThread;
class CContentPages;
class CDuplicate;
class CDuplicateControl;
class CDuplicateRoadHost;
class CHeaderTexts;
class CMainMenu;
class CMusicLink;
class CPauseControl;
class CReadyLoadThread;
class CRunControl;
class CRunHeader;
class CResultMarks;
class CStartUI;
class CStateTexts;
class CWorkFiles;
class CWorkFolderCleaner;
class QScrollBar;
class QStackedWidget;
struct LinkTrackReport;

// The program's one main window: the tool-bar area with its scanning and welcome headers, the
// row of action buttons, and four content pages (scan view, report page, start page, duplicate
// view). It owns the music link, the three worker threads and the pages, and drives the road
// load -> analyse -> score screen -> fix -> apply.
//
// Threading: a GUI-thread object. The IMusicLinkHost calls come from back-end threads and read
// atomics only; RestartAnalyzeThread posts to the GUI thread. Results of a run that was stopped
// (Home, closing) or replaced by a newer run are dropped when they arrive. The duplicate road
// (CDuplicateControl) reaches the window through its CDuplicateRoadHost, which only the window
// hands out.
class CMainUI : public CFramelessWindow, public IMusicLinkHost
{
    Q_OBJECT

public:
    // Page numbers other parts of the window switch by.
    enum ContentPage
    {
        PageScan = 0,
        PageReport = 1,
        PageStart = 2,
        PageDuplicate = 3
    };
    enum TopPage
    {
        TopScanning = 0,
        TopWelcome = 1
    };
    enum HeaderPage
    {
        HeaderProgress = 0,
        HeaderHint = 1
    };
    enum ActionPage
    {
        ActionPause = 0,
        ActionFixAll = 1,
        ActionApply = 2,
        ActionReturn = 3,
        ActionScan = 4,
        ActionRemove = 5
    };

    explicit CMainUI(QWidget* parent = nullptr);
    ~CMainUI() override;

    // IMusicLinkHost (any thread).
    EWorkMode GetWorkMode() const override;
    int GetDedupeTotal() const override { return m_shared.DedupeTotal(); }
    void SetDedupeTotal(int total) override { m_shared.SetDedupeTotal(total); }
    void RestartAnalyzeThread() override;

    // What the worker threads read and write of the run under way: its generation, stop, score
    // and result kind (any thread; plain values behind atomics).
    CRunShared& Shared() { return m_shared; }
    // Until every result mark handed over so far is in the working database (any thread but the
    // GUI's: the apply waits for its stage before its first write).
    void WaitResultMarks() const;
    int Stage() const { return static_cast<int>(m_flow.Stage()); }
    EWindowRunState RunState() const { return m_flow.RunState(); }
    // Where the window stands, and how many of the transitions asked of it were refused.
    const CWindowFlow& Flow() const { return m_flow; }
    EMusicRunMode RunMode() const { return m_eRunMode; }

    // Runs on the ready-load thread: prepares the load of the last start request. true also when
    // a stop abandoned the preparation.
    bool ReadyToLoading();
    // The link's coalesced track reports of one frame, in order (not a slot: moc would need the
    // report type): every track is listed; the message line and the progress show only the last
    // one.
    void LoadMusicBatch(const QList<LinkTrackReport>& reports);

    void StartAnalyze();
    void ShowEmptyResult();
    void ClearScanList();

    CMusicLink* MusicLink() const { return m_pMusicLink; }
    CAnalyReport* ReportPage() const;
    CDuplicate* DuplicateView() const;
    CDuplicateControl* DuplicateControl() const { return m_pDuplicateControl; }
    CStartUI* StartPage() const;
    CAnalyzeThread* AnalyzeThread() const { return m_pAnalyzeThread; }
    CApplyThread* ApplyThread() const { return m_pApplyThread; }
    CReadyLoadThread* ReadyLoadThread() const { return m_pReadyLoadThread; }
    CWorkFolderCleaner* WorkFolderCleaner() const;
    // True while a load, an analysis, a fix or an apply is on its way (not at home, not idle).
    bool IsBusy() const;

    // The page stacks and the texts of the header, as the user sees them.
    QStackedWidget* ContentStack() const;
    QStackedWidget* TopStack() const;
    QStackedWidget* HeaderStack() const;
    QStackedWidget* ActionStack() const;
    CTreeWidget* ScanList() const { return m_scanView->List(); }
    QScrollBar* ScanScrollBar() const;
    QString ScoreText() const;
    QString MessageText() const;

    // The menu: its entries, the web pages, About, the bug report and the update check.
    CMainMenu* MainMenu() const { return m_pMainMenu; }

signals:
    void ScaningPath(const QString& path);

public slots:

    // Start requests and the load (the start page, the duplicate view and Scan).
    void LoadStartParam(const QStringList& paths, const QString& path, EMusicRunMode mode);
    void ReadyToLoadingOK(bool ok);
    void AcceptLoadOK();
    void UpdateProcess(int value);
    void UpdataReport();
    void AcceptDowldInfo(void* track, int absence, int valueB, int infoFixState);
    void ShowProcessingFailed();
    void HideProcessing();

    // The result screens.
    void Fixall() { RunFixAll(false); }
    // continued: the pass a run that ended unexpectedly left goes on (CAnalyReport::StartPull).
    void RunFixAll(bool continued);
    void StartFixAll(const QString& text, const QString& text2, int code, int value);
    void ReportFixInfo(int remaining, int progress);
    void AddFixMissNum(int n);
    void ReportFixAllComplete();
    void EndFialedState(bool state);
    void ApplyiTunes();
    void UpdataApplyOK();
    void GoHome();
    void LoadXMLPath();
    void ButControl();
    bool ApplyOrSave(int which);

    // Pause/Continue of whatever stage runs.
    void CancelGroup();

    // Menu.
    void Preferences();
    void loadLanguage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The constructor's steps, in the order it takes them: the widgets, the music link and the
    // signals between the window's parts.
    void BuildMainWidgets();
    void CreateMusicLink();
    void ConnectMainSignals();
    // Apply's work; false when nothing started (an apply already runs, or the replace question
    // was closed without an answer).
    // continued: the apply a run that ended unexpectedly left goes on; its Replace question was
    // answered before.
    bool StartApply(bool continued = false);
    // The closing and Home questions' Apply: starts one, or lets the apply under way (paused or
    // not) go on to its end. False when nothing will apply.
    bool ApplyBeforeLeaving();
    // Home's Yes during a fix run: the run ends where it stands and the page reads as after it.
    void EndFixRunHere();
    // The shown result changed after it was applied or saved.
    void ResultChanged();
    void Relayout();
    // Stops every worker of the window and waits for it: the stop flags are set and every waiter
    // woken first, so the waits end promptly. Safe to call more than once.
    void StopAllWork();
    void ResetToStart();

    int m_iMediaHandle = 0;

    // The header's picture and progress bar.
    std::unique_ptr<CRunHeader> m_header;
    // The header's score, hint and message lines, its top stack and the welcome header.
    std::unique_ptr<CHeaderTexts> m_texts;
    // The action row and Home.
    std::unique_ptr<CActionButtons> m_actions;
    // The content pages and the busy banner over them.
    std::unique_ptr<CContentPages> m_pages;
    // The scan view's list of the tracks a load lists.
    std::unique_ptr<CScanView> m_scanView;
    // What the duplicate road asks of the window; handed to the duplicate control only.
    std::unique_ptr<CDuplicateRoadHost> m_roadHost;
    // The duplicate road: Scan, Remove and the removal's texts (a child).
    CDuplicateControl* m_pDuplicateControl = nullptr;
    CMusicLink* m_pMusicLink = nullptr;
    // The stage and run state, closing, what follows an apply, the step's opening words and the
    // shown result's facts.
    CWindowFlow m_flow;

    // The menu and its commands; a child.
    CMainMenu* m_pMainMenu = nullptr;

    CReadyLoadThread* m_pReadyLoadThread = nullptr;
    // The working database and the work folders.
    std::unique_ptr<CWorkFiles> m_files;
    CAnalyzeThread* m_pAnalyzeThread = nullptr;
    CApplyThread* m_pApplyThread = nullptr;

    int m_iSavedProgress = -1;
    QStringList m_pathList;
    EMusicRunMode m_eRunMode = RunModeNone;
    // The pause and stop of the analysis under way, made as it starts and handed to its thread.
    std::shared_ptr<CRunControl> m_analysisRun;
    // What the workers read of the run under way: generation, stop, score, result kind.
    CRunShared m_shared;

    QString m_strLastPath;
    // What the fix pass and the apply last said.
    CFixRunWords m_words;
    // The texts, picture and action that say where the window stands.
    std::unique_ptr<CStateTexts> m_state;

    // The stage and the settled mark of the result, kept in the working database.
    CResultMarks* m_pResultMarks = nullptr;
};
