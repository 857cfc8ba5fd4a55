// The road from a start request to the score screen: load, analysis hand-over and score screens.
#include "MainUI.h"

#include "ActionButtons.h"
#include "AnalyReport.h"
#include "AnalyWidget.h"
#include "AnalyzeThread.h"
#include "AppGlobals.h"
#include "AppSettings.h"
#include "AudioTypes.h"
#include "CMusicLink.h"
#include "CShadeLabel.h"
#include "CTextButton.h"
#include "CWarnMessage.h"
#include "ContentPages.h"
#include "Duplicate.h"
#include "DuplicateControl.h"
#include "HeaderTexts.h"
#include "MainMenu.h"
#include "ModifyMusicInfo.h"
#include "MusicObj.h"
#include "NativePath.h"
#include "PauseControl.h"
#include "ReadyLoadThread.h"
#include "ReportEditor.h"
#include "ResultMarks.h"
#include "RowReaper.h"
#include "RunHeader.h"
#include "ScanView.h"
#include "ScreenText.h"
#include "SharedImages.h"
#include "StateTexts.h"
#include "StyleTemplates.h"
#include "UILog.h"
#include "WorkFiles.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMovie>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>

#include <filesystem>
#include <utility>

namespace
{

// True when path is folder or lies below it ('/'-separated, letter case ignored).
bool IsInsideFolder(const QString& path, const QString& folder)
{
    QString base = QDir::cleanPath(folder);
    if (base.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(path);
    if (clean.compare(base, Qt::CaseInsensitive) == 0)
        return true;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return clean.startsWith(base, Qt::CaseInsensitive);
}

// Walks one entry of a folder scan on the ready-load thread into files, leaving out what lies
// below skip; a stop of the run ends the walk. window tells each folder as it is entered.
void ScanMusicFolder(QStringList& files, const QFileInfo& entry, const QString& skip, EMusicRunMode mode,
                     CMainUI& window)
{
    if (window.Shared().IsStopRequested())
        return;
    namespace fs = std::filesystem;
    // Through the names' own bytes: Qt leaves out, or cannot find, a name that is not UTF-8.
    const QString path = entry.absoluteFilePath();
    const fs::path native(PathToNative(path).toStdString());
    std::error_code error;
    const fs::file_status status = fs::symlink_status(native, error);
    if (error || fs::is_symlink(status))
        return;
    if (fs::is_directory(status))
    {
        if (IsInsideFolder(path, skip))
            return;
        emit window.ScaningPath(path);
        QStringList children;
        for (fs::directory_iterator it(native, error), end; !error && it != end; it.increment(error))
        {
            if (it->path().filename().native().front() !=
                '.') // hidden entries stay out, as in a file manager
                children << PathFromNative(QByteArray::fromStdString(it->path().native()));
        }
        std::sort(children.begin(), children.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (const QString& child : children)
        {
            if (window.Shared().IsStopRequested())
                return;
            ScanMusicFolder(files, QFileInfo(child), skip, mode, window);
        }
        return;
    }
    // Only regular files: a FIFO or device named like a song would block whoever opens it.
    const auto road =
        mode == RunModeDuplicateFiles ? CAudioTypes::ERoad::Duplicates : CAudioTypes::ERoad::Fix;
    if (CAudioTypes::IsAudioFile(entry.fileName(), road) && fs::is_regular_file(status))
        files.append(path);
}

// The result type of a loaded project of count tracks: the kind of result it was saved as.
// Every row of a project keeps the run mode it was first loaded in, and a duplicate result is
// saved with duplicate rows only. So a project is a duplicate result when all its rows say so; a
// row of any other kind (say a first row changed by hand) means the report it was saved from,
// never the duplicate page with its Remove button.
int ProjectResultType(CMusicLink& link, int count)
{
    int kind = 0;
    for (int i = 0; i < count; ++i)
    {
        CMusicObj* track = nullptr;
        if (link.GetMusicObj(i, &track) != 0 || !track)
            continue;
        const int type = track->GetType();
        if (!IsDuplicateRun(type))
            return type;
        if (kind == 0)
            kind = type;
    }
    return kind;
}

} // namespace

// ---- Start request and load ------------------------------------------------------------------

void CMainUI::LoadStartParam(const QStringList& paths, const QString& path, EMusicRunMode mode)
{
    if (mode == RunModeNone)
        return;
    // One run at a time: a request while anything runs would rewrite what the workers read.
    if (IsBusy())
    {
        WriteUILog(QStringLiteral("LoadStartParam ignored: a run is in progress"));
        return;
    }
    if (!m_flow.BeginLoad())
        return;
    m_shared.NewGeneration();
    m_shared.SetStopRequested(false);
    m_eRunMode = mode;
    m_files->SetProjectPath(path);
    m_pathList = paths;
    m_words.SetServiceUnreached(false);

    m_header->SetProgressNow(0);
    m_texts->HintLine()->SetShadeHidden(true);
    m_texts->HeaderStack()->setCurrentIndex(HeaderProgress);
    m_pages->Stack()->setCurrentIndex(PageScan);
    m_texts->TopStack()->setCurrentIndex(TopScanning);
    m_texts->SetScoreShown(false);
    m_actions->Stack()->setCurrentIndex(ActionPause);
    m_pages->Banner()->ShowLoading(true);
    m_actions->Pause()->SetLook(true);
    m_actions->Pause()->SetButtonEnabled(false);
    m_texts->MessageLine()->SetText(tr("Loading, please wait..."));
    m_header->StartMovie(QStringLiteral(":/res/res/win/gif/scanning.gif"));
    m_pDuplicateControl->Reset();
    m_pMainMenu->SetSaveEnabled(true);
    m_actions->Pause()->SetActions(true, false);
    Relayout();
    m_pReadyLoadThread->start(QThread::InheritPriority);
}

bool CMainUI::ReadyToLoading()
{
    const bool engineScan = GetWorkMode() == EWorkMode::Duplicates && !g_bScaniTunes;
    // A mark of the run before lands in that run's database, never in this one's.
    m_pResultMarks->WaitWritten();
    m_shared.SetLoaded(ResultStageUnknown, false);
    if (!engineScan)
    {
        int result = 0;
        if (m_eRunMode == RunModeITunes && !m_pathList.isEmpty())
            result = m_pMusicLink->LoadMusicLibrary(m_eRunMode, m_pathList.first().toUtf8().constData());
        else
            result = m_pMusicLink->LoadMusicLibrary(m_eRunMode);
        if (result != 0)
            return false;
        if (m_eRunMode == RunModeProject)
        {
            m_shared.SetLoaded(m_pMusicLink->LibraryValue(kResultStageKey, ResultStageUnknown),
                               m_pMusicLink->LibraryValue(kResultUnreachedKey, 0) == 1);
        }
    }
    QStringList files;
    if (m_eRunMode == RunModeFiles || m_eRunMode == RunModeDuplicateFiles)
    {
        const CAppSettings* settings = GetAppSettings();
        const QString recycle = settings ? settings->GetRecycleFolder() : QString();
        for (const QString& entry : m_pathList)
        {
            if (m_shared.IsStopRequested())
                return true;
            // A folder or file the user picked is taken even when it is a link: it is followed
            // once, to what it names. Links met inside a folder stay out of the walk.
            QFileInfo picked(entry);
            if (picked.isSymLink())
                picked = QFileInfo(picked.canonicalFilePath());
            ScanMusicFolder(files, picked, recycle, m_eRunMode, *this);
        }
        if (m_shared.IsStopRequested())
            return true;
        files.removeDuplicates();
        if (!engineScan)
            m_pMusicLink->AddMusicFiles(files);
    }
    if (engineScan)
    {
        // The engine takes the songs the walk found, sub-folders and all: left to itself it would
        // list a dropped folder one level deep, and a music folder is a tree of artists and albums.
        m_shared.SetDedupeTotal(static_cast<int>(files.size()));
        for (const QString& file : std::as_const(files))
            m_pMusicLink->AddToDedupeList(file, 0);
    }
    m_pathList.clear();
    return true;
}

void CMainUI::LoadMusicBatch(const QList<LinkTrackReport>& reports)
{
    if (m_shared.IsStopRequested() || reports.isEmpty())
        return;
    const LinkTrackReport* shown = m_scanView->ListTracks(reports);
    m_strLastPath = reports.last().path;
    if (!shown)
        return;
    const QString libraryMusic = tr("Library Music");
    const bool analysing = m_flow.Stage() == EWorkStage::Analysing;
    const QString stageText = analysing ? tr("Analyzing Library: ") : tr("Scanning Library: ");
    if (!analysing)
        m_flow.LoadListed();
    // Steps queued before a pause never overwrite what the pause says.
    if (!m_flow.IsPaused())
    {
        const QString name = shown->path.mid(shown->path.lastIndexOf(QLatin1Char('/')) + 1);
        m_texts->MessageLine()->SetText(tr("%1  %2  %3").arg(stageText, libraryMusic, name));
    }
    m_header->SetProgress(shown->progress);
}

// ---- Load completion and analysis ------------------------------------------------------------

void CMainUI::ReadyToLoadingOK(bool ok)
{
    if (m_shared.IsStopRequested())
        return;
    m_actions->Pause()->SetButtonEnabled(true);
    if (ok)
    {
        m_pages->Banner()->hide();
        m_pMusicLink->StartLoadMusic();
        return;
    }
    if (m_eRunMode == RunModeITunes)
    {
        WriteUILog(QStringLiteral("Open iTunes com Failed!"));
        CWarnMessage::ShowMessage(
            this, QString(),
            tr("Oops! An error occurred in loading iTunes\nlibrary. Please set in iTunes: "
               "Preference>\nAdvance>Share iTunes Library XML with other\napplication,and "
               "Click Try Again to continue."),
            0, QString(), QString(), QString(), 0);
    }
    ShowEmptyResult();
}

void CMainUI::AcceptLoadOK()
{
    if (GetWorkMode() == EWorkMode::Duplicates && !g_bScaniTunes)
    {
        if (m_shared.IsStopRequested())
            return;
        m_shared.SetResultType(RunModeDuplicateFiles);
        // No song to compare is not "no duplicates".
        if (m_pMusicLink->GetDedupeLoadCount() <= 0)
        {
            ShowEmptyResult();
            return;
        }
        m_pAnalyzeThread->LoadDuplicateGroups();
        return;
    }
    if (m_shared.IsStopRequested())
        return;
    int type = 0;
    const int n = m_pMusicLink->GetMusicCount(nullptr, &type);
    m_shared.SetResultType(m_eRunMode == RunModeProject ? ProjectResultType(*m_pMusicLink, n) : type);
    if (n <= 0)
    {
        ShowEmptyResult();
        return;
    }
    // A pause made while loading holds into the analysis: it starts paused.
    const bool paused = m_flow.IsPaused();
    if (!m_flow.BeginAnalysis(paused))
        return;
    m_actions->Pause()->SetActions(false, false);
    StartAnalyze();
    if (paused)
    {
        m_pMusicLink->SetRunState(RunStateAnalysis, ManagePaused);
        m_actions->Pause()->SetActions(false, true);
        m_actions->Pause()->SetLook(false);
        m_header->PauseMovie(true);
        m_pages->Banner()->StopMovie();
    }
}

void CMainUI::StartAnalyze()
{
    m_header->StopMovie(false);
    const CAppSettings* settings = GetAppSettings();
    int options = 0;
    const int type = m_shared.ResultType();
    if (IsDuplicateRun(type))
    {
        ClearScanList();
        m_texts->MessageLine()->SetText(tr("Scanning music, please wait a moment..."));
        m_header->SetPicture(QStringLiteral("duplicate_bg"));
        m_header->StartMovie(QStringLiteral(":/res/res/win/gif/duplicate.gif"));
        options = settings ? settings->GetDuplicate() : 0;
    }
    else
    {
        m_texts->MessageLine()->SetText(tr("Preparing report, please wait a moment..."));
        m_header->SetPicture(QStringLiteral("scanned_bg"));
        m_header->StartMovie(QStringLiteral(":/res/res/win/gif/scanned.gif"));
        m_pages->Banner()->ShowLoading(true);
        options = settings ? settings->GetGenernal() : 0;
    }
    m_header->SetProgressNow(0);
    m_actions->Pause()->SetActions(true, false);
    m_actions->Pause()->SetLook(true);
    // The analysis's own pause and stop: nothing a run before asked holds this one.
    m_analysisRun = std::make_shared<CRunControl>();
    m_pages->Report()->SetStopState(0);
    m_pMusicLink->StartAnalyzeMusic(options);
}

// The manager's analysis thread calls this; the start itself happens on the GUI thread, and only
// for the run that was current when the manager finished.
void CMainUI::RestartAnalyzeThread()
{
    const unsigned generation = m_shared.Generation();
    QMetaObject::invokeMethod(
        this,
        [this, generation]()
        {
            if (m_shared.IsStopRequested() || generation != m_shared.Generation() ||
                m_pAnalyzeThread->isRunning())
                return;
            m_pAnalyzeThread->SetRun(generation, m_analysisRun);
            // Paused while the manager finished: the scoring starts paused too, and Continue
            // releases it.
            if (m_flow.IsPaused())
                m_analysisRun->SetPaused(true);
            m_pAnalyzeThread->start(QThread::InheritPriority);
        },
        Qt::QueuedConnection);
}

void CMainUI::UpdateProcess(int value)
{
    if (m_flow.Stage() == EWorkStage::Analysing)
        m_texts->ShowScore(m_shared.Score());
    m_header->SetProgress(value);
}

void CMainUI::UpdataReport()
{
    if (!m_flow.ResultShown())
        return;
    m_actions->Pause()->SetActions(false, false);
    m_header->SetProgressNow(10000);
    m_texts->HintLine()->Clear();
    const double score = m_shared.Score();
    const int type = m_shared.ResultType();
    const bool duplicates = IsDuplicateRun(type);
    m_texts->ShowScore(m_shared.Score());
    m_texts->SetScoreShown(true);
    if (score < 10000.0)
    {
        ClearScanList();
        m_texts->ShowScore(m_shared.Score());
        m_pages->Banner()->hide();
        if (duplicates)
        {
            m_header->StopMovie(true);
            m_header->SetPicture(QStringLiteral("duplicate"));
            m_files->EmptyFolders();
            m_pages->Duplicate()->CountRemoved();
            m_pages->Duplicate()->SetPage(1);
            m_pages->Stack()->setCurrentIndex(PageDuplicate);
            m_actions->Stack()->setCurrentIndex(ActionRemove);
            // A saved or continued result may hold copies removed before: it reads as the
            // removal left it.
            m_pDuplicateControl->ShowRemovedCount(m_pages->Duplicate()->RemovedCount());
        }
        else
        {
            // A saved result opens as the live page stood at its stage: the score screen keeps
            // the editor hidden, a fix pass ended shows it with the first song, an Apply folded it.
            const int reached = m_shared.LoadedStage();
            const bool pastScore = m_eRunMode == RunModeProject &&
                                   (reached != ResultStageScored || m_pages->Report()->HasUnappliedChanges());
            m_pages->Report()->ReflashView(pastScore);
            if (pastScore && reached == ResultStageApplied &&
                !m_pages->Report()->TagEditor()->Widget()->IsContentHidden())
                m_pages->Report()->TagEditor()->Widget()->EditHide();
            m_pages->Stack()->setCurrentIndex(PageReport);
            m_actions->Stack()->setCurrentIndex(ActionFixAll);
            if (score < 7000.0)
                m_texts->AddHints(
                    {tr("Uh, mess library. It is urgent to clean up your music now. Let's start."),
                     tr("Dear, how mess your library is. May I help you clean up it?"),
                     tr("Oops, music library in chaos! Go ahead to clean up them now.")});
            else if (score < 8000.0)
                m_texts->AddHints(
                    {tr("It looks OK. But the library looks incomplete. Why not Fix All and perfect them?"),
                     tr("Looks OK but you'd better clean up your library soon. Why not let me help you, "
                        "darling?"),
                     tr("Oh, dear, just slow down and take care of your lovely songs. They need your "
                        "attention.")});
            else if (score < 9000.0)
                m_texts->AddHints(
                    {tr("Nice library list. Take a little time will make it more charming. Go to Fix All."),
                     tr("How considerate you are. I can not wait to listen to them any more."),
                     tr("I can't believe!  You get such a good result. Wanna break the record?")});
            else
                m_texts->AddHints(
                    {tr("Almost perfect. Only one click will organize them well. Just go!"),
                     tr("You won't believe me. Few songs are incomplete. Just one click will recover "
                        "them."),
                     tr("Aha, excellent. But I have the magic power to make it better. Wanna experience?")});
        }
        // A saved or continued result opens at the stage it had reached: the score screen with
        // Fix All before any fix pass; after one, where the pass ended (Apply beside its hints),
        // or, applied with nothing left to write, where the apply ended. A result of an earlier
        // version keeps no stage and opens after its fix pass; fixes still to write (a project
        // edited by hand) are offered to apply whatever the stage.
        const int stage = m_shared.LoadedStage();
        if (m_eRunMode != RunModeProject && !duplicates)
        {
            m_pResultMarks->SetStage(ResultStageScored);
        }
        else if (!duplicates && (stage != ResultStageScored || m_pages->Report()->HasUnappliedChanges()))
        {
            m_words.SetServiceUnreached(m_shared.LoadedUnreached());
            m_state->ShowResultStage(stage == ResultStageApplied ? ResultStageApplied : ResultStageFixed);
            // A run that ended in the middle of a fix pass goes on with it after Continue: the
            // songs answered keep their answers, the others are asked. One that ended in the
            // middle of an apply writes what the apply had not written.
            if ((stage == ResultStageFixing || stage == ResultStageApplying) &&
                m_files->ProjectPath() == g_strDBPath)
                QMetaObject::invokeMethod(
                    this,
                    [this, stage, generation = m_shared.Generation()]
                    {
                        if (generation != m_shared.Generation() || m_shared.IsStopRequested() ||
                            m_actions->Stack()->currentIndex() != ActionApply)
                            return;
                        if (stage == ResultStageFixing)
                            RunFixAll(true);
                        else
                            StartApply(true);
                    },
                    Qt::QueuedConnection);
        }
    }
    else
    {
        m_files->EmptyFolders();
        m_texts->MessageLine()->SetText(QString());
        m_header->StopMovie(true);
        m_header->SetPicture(QStringLiteral("fix_end_bg"));
        m_header->ShowStill(QStringLiteral(":/res/res/win/gif/fix_end.gif"));
        if (m_texts->TopStack()->currentIndex() != TopWelcome)
            m_pages->Banner()->ShowLoading(false);
        m_flow.EndedAllClean();
        m_actions->Return()->setText(tr("Return"));
        m_actions->Stack()->setCurrentIndex(ActionReturn);
        if (duplicates)
            m_texts->AddHints({tr("Hah, no duplicaites on your PC. Satisfied?"),
                               tr("Huh! I'm having a day off--no duplicates found today."),
                               tr("We're double checked everything. You're clear now."),
                               tr("You won't believe me, but there are no duplicates on your PC.")});
        else
            m_texts->AddHints(
                {tr("Wow. It looks like someone knew I'll scan all files and cleaned them up in advance."),
                 tr("Unbelievable! No unrecognized songs or duplicates found!"),
                 tr("Hah, nothing found. You must be playing \"hide-and-seek\" with me.")});
    }
    m_texts->HeaderStack()->setCurrentIndex(HeaderHint);
    m_texts->HintLine()->SetShadeHidden(false);
}

void CMainUI::ShowEmptyResult()
{
    if (!m_flow.ResultShown())
        return;
    m_header->SetProgressNow(10000);
    m_texts->HeaderStack()->setCurrentIndex(HeaderHint);
    m_texts->HintLine()->Clear();
    // Nothing was scanned: no praise and no done picture.
    m_texts->AddHints({tr("Unbelievable, no music files found! Wanna try again?"),
                       tr("Hah,nothing found. You must be playing \"hide-and-seek\" with me.")});
    m_texts->HintLine()->SetShadeHidden(false);
    m_header->ShowWarning();
    // The banner's still form is the done tick: nothing covers the empty page.
    m_pages->Banner()->hide();
    m_actions->Pause()->SetActions(false, false);
    m_flow.EndedEmpty();
    m_actions->Return()->setText(tr("  Try Again"));
    m_actions->Stack()->setCurrentIndex(ActionReturn);
    m_texts->MessageLine()->SetText(CStateTexts::EmptyResult(m_eRunMode));
    m_files->DeleteDatabase();
}

void CMainUI::AcceptDowldInfo(void* track, int absence, int valueB, int infoFixState)
{
    if (!m_shared.IsStopRequested())
        m_pages->Report()->AcceptFixResult(track, absence, valueB, infoFixState);
}

void CMainUI::ClearScanList()
{
    m_scanView->Clear();
}

void CMainUI::ShowProcessingFailed()
{
    m_texts->MessageLine()->SetText(tr("Processing failed songs list, please wait..."));
    m_pages->Banner()->ShowLoading(true);
    m_actions->Pause()->SetActions(false, false);
    m_actions->Pause()->SetButtonEnabled(false);
}

void CMainUI::HideProcessing()
{
    m_pages->Banner()->hide();
    // The menu's Pause only while something runs: this also ends the summary after a run.
    m_actions->Pause()->SetPauseActionEnabled(m_flow.IsRunning());
    m_actions->Pause()->SetButtonEnabled(true);
}
