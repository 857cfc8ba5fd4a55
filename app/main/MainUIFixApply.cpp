// The commands on a shown result: Fix All, Apply and Home, and the helpers that set the header
// of the main window.
#include "MainUI.h"

#include "ActionButtons.h"
#include "AnalyReport.h"
#include "AnalyWidget.h"
#include "AnalyzeThread.h"
#include "AppGlobals.h"
#include "AppSettings.h"
#include "ApplyThread.h"
#include "CMusicLink.h"
#include "CRichLabel.h"
#include "CShadeLabel.h"
#include "CTextButton.h"
#include "CWarnMessage.h"
#include "ContentPages.h"
#include "CountTexts.h"
#include "Duplicate.h"
#include "DuplicateControl.h"
#include "FixWriter.h"
#include "HeaderTexts.h"
#include "MainMenu.h"
#include "ModifyMusicInfo.h"
#include "OwnDirectionDelegate.h"
#include "PauseControl.h"
#include "ReadyLoadThread.h"
#include "ReportApply.h"
#include "ReportEditor.h"
#include "ReportPull.h"
#include "ResultMarks.h"
#include "RunHeader.h"
#include "StateTexts.h"
#include "StyleTemplates.h"
#include "UILog.h"
#include "WorkFiles.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDebug>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>

namespace
{

} // namespace

// ---- Fix, apply and Home ---------------------------------------------------------------------

void CMainUI::RunFixAll(bool continued)
{
    // The run hides the editor: what it holds is saved to its song first, not dropped. First of
    // all, as the save may end a fix of its own and set the page's end look. A refused save (a
    // blank title, the user told) starts no run.
    if (!m_pages->Report()->TagEditor()->CommitEdits() || !m_flow.BeginFix())
        return;
    m_actions->Pause()->SetActions(true, false);
    m_actions->Pause()->SetLook(true);
    m_header->SetProgressNow(0);
    m_texts->RetryButton()->hide();
    m_header->StopMovie(false);
    m_header->SetPicture(QStringLiteral("fix_bg"));
    m_header->StartMovie(QStringLiteral(":/res/res/win/gif/fix.gif"));
    m_texts->HintLine()->SetShadeHidden(true);
    m_texts->HeaderStack()->setCurrentIndex(HeaderProgress);
    m_pResultMarks->SetStage(ResultStageFixing);
    m_pResultMarks->SetSettled(false);
    m_pages->Report()->SetFixMode(EFixStage::Running);
    m_pages->Report()->SetRunState(EFixRunState::Running);
    m_actions->Stack()->setCurrentIndex(ActionPause);
    m_pages->Report()->TagEditor()->StopPlay();
    m_pages->Report()->StartPull(false, continued);
}

void CMainUI::StartFixAll(const QString& text, const QString& text2, int code, int value)
{
    m_words.Said(text2, code, value);
    m_texts->MessageLine()->SetText(text);
}

void CMainUI::ReportFixInfo(int remaining, int progress)
{
    if (remaining >= 0)
    {
        const double step = m_shared.ScoreStep();
        double score = 10000.0 - remaining * step / 4.0;
        if (score + step / 4.0 > 10000.0)
        {
            score = 10000.0;
            m_texts->RetryButton()->hide();
        }
        else if (score <= 0.0)
        {
            score = 0.0;
        }
        m_shared.SetScore(score);
        m_texts->ShowScore(m_shared.Score());
    }
    m_header->SetProgress(progress);
}

void CMainUI::AddFixMissNum(int n)
{
    if (n == 0)
        return;
    const double step = m_shared.ScoreStep();
    double score = m_shared.Score() + n * step;
    if (score + step > 10000.0)
        score = 10000.0;
    else if (score <= 0.0)
        score = 0.0;
    m_shared.SetScore(score);
    m_texts->ShowScore(m_shared.Score());
}

void CMainUI::ReportFixAllComplete()
{
    // A song fixed by hand after the pass ends it again: the pass's own word on the service stays.
    const bool passEnded = m_flow.Stage() == EWorkStage::Fixing;
    if (!m_flow.FixPassEnded())
        return;
    if (passEnded)
        m_words.SetServiceUnreached(m_pages->Report()->Pull()->Unreachable());
    m_texts->HeaderStack()->setCurrentIndex(HeaderHint);
    m_texts->HintLine()->SetShadeHidden(false);
    m_actions->Pause()->SetActions(false, false);
    m_flow.NewFixes();
    m_state->ShowResultStage(ResultStageFixed);
    // Behind the songs' marks the pass's end queued (the Unrecognized Songs): the end marks'
    // transaction would otherwise take them in, and the writer would call them done uncommitted.
    m_pResultMarks->SetEndMarks(ResultStageFixed, false, m_words.ServiceUnreached(),
                                [report = m_pages->Report()] { report->StateWriter()->WaitIdle(); });
}

void CMainUI::EndFixRunHere()
{
    m_pages->Report()->EndFixRun();
    m_texts->ApplyOrSave()->hide();
    m_actions->Pause()->SetLook(true);
    m_header->PauseMovie(false);
    m_pages->Banner()->hide();
    ReportFixAllComplete();
}

bool CMainUI::ApplyBeforeLeaving()
{
    if (!m_pApplyThread->isRunning())
        return StartApply();
    // An apply under way goes on to its end; a paused one continues.
    if (m_flow.IsPaused() && m_flow.Stage() == EWorkStage::Applying)
        CancelGroup();
    return true;
}

void CMainUI::ResultChanged()
{
    m_pResultMarks->SetSettled(false);
    // A song edited after the apply has something to write again.
    if (m_actions->Stack()->currentIndex() == ActionReturn && m_flow.IsApplied())
    {
        m_flow.NewFixes();
        m_pResultMarks->SetStage(ResultStageFixed);
        m_state->ShowResultStage(ResultStageFixed);
    }
    else if (m_actions->Stack()->currentIndex() == ActionApply && !m_flow.IsRunning() && !m_flow.IsPaused())
    {
        // Past the score screen the page counts the edit at once, as a loaded one would.
        m_state->ShowResultStage(ResultStageFixed);
    }
}

void CMainUI::EndFialedState(bool hide)
{
    HideProcessing();
    // "Refix" has no place beside "   Fix All".
    m_texts->RetryButton()->setHidden(m_actions->Stack()->currentIndex() == ActionFixAll || hide);
}

void CMainUI::ApplyiTunes()
{
    StartApply();
}

void CMainUI::WaitResultMarks() const
{
    m_pResultMarks->WaitWritten();
}

bool CMainUI::StartApply(bool continued)
{
    if (m_pApplyThread->isRunning())
        return false;
    if (CAppSettings* settings = continued ? nullptr : GetAppSettings())
    {
        int mask = settings->GetReplace();
        if ((mask & MF_ReplaceSwitch) && (mask & (MF_Name | MF_Artist | MF_Album | MF_Year | MF_Genre)))
        {
            const int answer = CWarnMessage::ShowMessage(
                this, QString(), tr("Are you sure you want to replace songs meta\nand apply the result?"), 2,
                tr("Yes"), tr("No"), QString(), 0);
            // A box closed without an answer applies nothing and keeps the mask.
            if (answer == 0)
                return false;
            if (answer == 2)
            {
                mask &= ~static_cast<int>(MF_ReplaceSwitch);
                settings->SetReplace(mask);
            }
        }
    }
    if (!m_flow.BeginApply())
        return false;
    m_texts->RetryButton()->hide();
    m_pages->Stack()->setCurrentIndex(PageReport);
    m_pages->Banner()->ShowLoading(true);
    m_actions->Pause()->SetActions(true, false);
    m_actions->Pause()->SetLook(true);
    m_actions->Stack()->setCurrentIndex(ActionPause);
    if (m_texts->HeaderStack()->currentIndex() == HeaderHint)
    {
        m_texts->HeaderStack()->setCurrentIndex(HeaderProgress);
    }
    else
    {
        m_texts->ApplyOrSave()->hide();
        m_iSavedProgress = m_header->ShownProgress();
        m_header->SetProgressNow(0);
    }
    // Until the apply has written everything, a run that ends unexpectedly leaves it to Continue,
    // as an apply: the thread writes nothing before this stage is stored.
    m_pResultMarks->SetSettled(false);
    if (!IsDuplicateRun(m_shared.ResultType()))
        m_pResultMarks->SetStage(ResultStageApplying);
    m_texts->MessageLine()->SetText(tr("Applying the results, please wait a moment."));
    // The page's rows belong to this thread: what the apply needs of them is taken here.
    m_pages->Report()->ApplyWork()->PrepareApply();
    m_words.SetApplyFailures({});
    // Every apply starts un-paused, whatever a late Pause of the one before left.
    m_pages->Report()->ApplyWork()->SetPauseState(EPauseRequest::Continue, true);
    m_pApplyThread->start(QThread::InheritPriority);
    return true;
}

void CMainUI::UpdataApplyOK()
{
    qDebug() << "------::UpdataApplyOK begin";
    // A fix pass the apply interrupted while paused stands paused again once the apply ends.
    const bool backToPausedFix =
        !IsDuplicateRun(m_shared.ResultType()) && m_iSavedProgress >= 0 && m_iSavedProgress < 10000;
    if (m_flow.IsWorkStopped() || !m_flow.ApplyEnded(backToPausedFix))
        return;
    m_pages->Banner()->hide();
    // The run has ended: a pause that reached it too late holds nothing now.
    m_pages->Report()->ApplyWork()->SetPauseState(EPauseRequest::Continue, true);
    if (m_pages->Duplicate())
        m_pages->Duplicate()->SetPauseState(EPauseRequest::Continue, true);
    const int type = m_shared.ResultType();
    if (IsDuplicateRun(type))
    {
        m_actions->Pause()->SetActions(false, false);
        m_actions->Stack()->setCurrentIndex(ActionRemove);
        m_pDuplicateControl->RemovalEnded();
    }
    else if (m_iSavedProgress < 0 || m_iSavedProgress >= 10000)
    {
        m_actions->Pause()->SetActions(false, false);
        m_texts->HeaderStack()->setCurrentIndex(HeaderHint);
        m_actions->Stack()->setCurrentIndex(ActionApply);
        if (m_shared.Score() >= 10000.0)
        {
            m_texts->MessageLine()->SetText(tr("Results applyed."));
        }
        else
        {
            m_texts->MessageLine()->SetText(tr("Results applyed. You can try fix again."));
            m_texts->RetryButton()->show();
        }
        m_flow.ResultApplied();
        // Nothing left to write: nothing offers to apply, and a run that ends now leaves nothing
        // to continue. What could not be written waits for the user's Apply, not for Continue.
        if (!m_pages->Report()->HasUnappliedChanges())
        {
            m_state->ShowResultStage(ResultStageApplied);
            m_pResultMarks->SetEndMarks(ResultStageApplied, true);
        }
        else
        {
            m_pResultMarks->SetStage(ResultStageFixed);
            // Kept as fixed, the page stands as after the fix pass, as a reload of it opens: the
            // editor the apply folded to save its edits opens again on the song it holds.
            if (m_pages->Report()->TagEditor()->Widget()->IsContentHidden())
                m_pages->Report()->TagEditor()->Widget()->EditHide();
        }
    }
    else
    {
        m_texts->ApplyOrSave()->show();
        m_texts->MessageLine()->SetText(tr("Paused."));
        m_actions->Pause()->SetLook(false);
        m_header->SetProgressNow(m_iSavedProgress);
        m_iSavedProgress = -1;
        // The paused fix pass the apply interrupted is what a kill now leaves.
        m_pResultMarks->SetStage(ResultStageFixing);
    }
    if (!IsDuplicateRun(type))
    {
        // The rows show what the files hold now, as a saved result of them does.
        m_pages->Report()->ReshowRows();
        // Songs whose write failed keep their fixes unapplied: the user is told which.
        m_words.SetApplyFailures(m_pages->Report()->ApplyWork()->ApplyFailures());
        // The hint says it too, not the praise or the regret of the fix before.
        if (const QStringList failures = m_words.ApplyFailureSentences(*m_pages->Report());
            !failures.isEmpty())
        {
            m_texts->MessageLine()->SetText(failures.join(QLatin1Char(' ')));
            m_texts->ResetHints(failures);
        }
    }
    qDebug() << "------::UpdataApplyOK end_1";
    if (!m_flow.LeavesAfterApply())
        return;
    // The thread has sent its last word; once it has ended, leaving asks again about whatever
    // could not be written.
    m_pApplyThread->wait();
    if (m_flow.TakeAfterApply() == CWindowFlow::EAfterApply::Home)
    {
        GoHome();
        return;
    }
    close();
    qDebug() << "------::UpdataApplyOK end_2";
}

void CMainUI::CancelGroup()
{
    const int type = m_shared.ResultType();
    // The apply or removal has ended and its last word is still queued: a pause now would belong
    // to no run, and would hold the next one at its first song.
    const EWorkStage stage = m_flow.Stage();
    if (m_flow.IsRunning() && stage == EWorkStage::Applying && !m_pApplyThread->isRunning())
        return;
    if (m_flow.IsRunning())
    {
        if (!m_flow.Pause())
            return;
        switch (stage)
        {
        case EWorkStage::Loading:
            m_pMusicLink->PauseDedupeRun();
            m_pMusicLink->SetRunState(RunStateLoad, ManagePaused);
            m_texts->MessageLine()->SetText(tr("Paused. Wanna continue and explore the world of music?"));
            break;
        case EWorkStage::Analysing:
            if (m_pAnalyzeThread->isRunning())
                m_analysisRun->SetPaused(true);
            else
                m_pMusicLink->SetRunState(RunStateAnalysis, ManagePaused);
            m_texts->MessageLine()->SetText(tr("Pause"));
            break;
        case EWorkStage::Fixing:
            m_pages->Report()->SetRunState(EFixRunState::Paused);
            m_pages->Report()->PauseFixView();
            m_texts->ApplyOrSave()->show();
            m_texts->MessageLine()->SetText(tr("Paused."));
            m_words.ForgetCategory();
            break;
        case EWorkStage::Applying:
            if (IsDuplicateRun(type))
                m_pages->Duplicate()->SetPauseState(EPauseRequest::Pause, true);
            else
                m_pages->Report()->ApplyWork()->SetPauseState(EPauseRequest::Pause, true);
            m_texts->MessageLine()->SetText(tr("Paused. Wanna continue and experience a new library?"));
            break;
        default:
            break;
        }
        m_actions->Pause()->SetActions(false, true);
        m_header->PauseMovie(true);
        m_pages->Banner()->StopMovie();
    }
    else if (m_flow.IsPaused())
    {
        if (!m_flow.Continue())
            return;
        switch (stage)
        {
        case EWorkStage::Loading:
            m_pMusicLink->ContinueDedupeRun();
            m_pMusicLink->SetRunState(RunStateLoad, ManageRunning);
            m_texts->MessageLine()->SetText(tr("Continue to scan music library,please wait a moment."));
            break;
        case EWorkStage::Analysing:
            if (m_pAnalyzeThread->isRunning())
                m_analysisRun->SetPaused(false);
            else
                m_pMusicLink->SetRunState(RunStateAnalysis, ManageRunning);
            m_texts->MessageLine()->SetText(tr("Continue"));
            break;
        case EWorkStage::Fixing:
            m_pages->Report()->SetRunState(EFixRunState::Running);
            m_pages->Report()->ResumeFixView();
            m_texts->ApplyOrSave()->hide();
            m_texts->MessageLine()->SetText(tr("Continue to fix, please wait a moment."));
            break;
        case EWorkStage::Applying:
            if (IsDuplicateRun(type))
                m_pages->Duplicate()->SetPauseState(EPauseRequest::Continue, true);
            else
                m_pages->Report()->ApplyWork()->SetPauseState(EPauseRequest::Continue, true);
            m_texts->MessageLine()->SetText(tr("Continue to apply the results,please wait a moment."));
            break;
        default:
            break;
        }
        m_actions->Pause()->SetActions(true, false);
        m_header->PauseMovie(false);
        m_pages->Banner()->StartMovie();
    }
    m_actions->Pause()->SetLook(!m_flow.IsPaused());
}

void CMainUI::StopAllWork()
{
    m_shared.SetStopRequested(true);
    m_shared.NewGeneration();
    if (m_pages->Report())
        m_pages->Report()->SetStopState(1);
    if (m_pages->Duplicate())
        m_pages->Duplicate()->SetStopFlag(true);
    if (m_pMusicLink)
        m_pMusicLink->SetExitState(1);
    // Wake whoever sleeps on a pause before waiting for them.
    if (m_analysisRun)
        m_analysisRun->RequestStop();
    if (m_pAnalyzeThread)
        m_pAnalyzeThread->wait();
    if (m_pApplyThread && m_pApplyThread->isRunning())
    {
        const int type = m_shared.ResultType();
        if (IsDuplicateRun(type))
            m_pages->Duplicate()->SetPauseState(EPauseRequest::Continue, true);
        else
            m_pages->Report()->ApplyWork()->SetPauseState(EPauseRequest::Continue, true);
    }
    if (m_pApplyThread)
        m_pApplyThread->wait();
    // A restore uses the manager and the engine's records: it ends before either goes.
    if (m_pages->Duplicate())
        m_pages->Duplicate()->WaitForRestores();
    if (m_flow.IsPaused() && m_pMusicLink)
        m_pMusicLink->SetRunState(static_cast<int>(m_flow.Stage()), ManageStopped);
    // A load's set-up clears the exit of the run before it when it begins: a stop that came just
    // before that is said again until the set-up has ended (the manager then keeps it).
    while (m_pReadyLoadThread && !m_pReadyLoadThread->wait(QDeadlineTimer(10)))
    {
        if (m_pMusicLink)
            m_pMusicLink->SetExitState(1);
    }
    m_flow.WorkStopped();
}

void CMainUI::GoHome()
{
    WriteUILog(QStringLiteral("Enter GoHome()"));
    // One question only: about the fixes, when a fix pass or an apply has some not yet written,
    // else about the run under way.
    bool asked = false;
    if (m_texts->HeaderStack()->currentIndex() == HeaderProgress &&
        m_texts->TopStack()->currentIndex() == TopScanning)
    {
        // Recognition waits behind the question: its answers are held until it is answered.
        const bool held = g_bRecognitionHold.load();
        SetRecognitionHold(true);
        const bool applying = m_pApplyThread->isRunning();
        const bool fixing = m_flow.Stage() == EWorkStage::Fixing && !applying;
        const bool aboutFixes =
            (applying || fixing) && m_pages->Report()->HasUnappliedChanges() && !m_flow.GoesHomeAfterApply();
        asked = true;
        int answer = 0;
        if (aboutFixes)
        {
            const QString text =
                applying
                    ? tr("The songs written so far keep their fixes. The fixes not yet written are lost "
                         "unless you apply them: Apply writes them and then goes Home, Ignore goes Home "
                         "without them.")
                    : tr("The fixes found so far are not yet written to your songs. They are lost unless "
                         "you apply them: Apply writes them and then goes Home, Ignore goes Home without "
                         "them.");
            answer = CWarnMessage::ShowMessage(this, tr("Back to Home?"), text, 3, tr("Cancel"), tr("Ignore"),
                                               tr("Apply"), 0);
        }
        else
        {
            answer = CWarnMessage::ShowMessage(
                this, tr("Are you sure you want to back to Home?"),
                tr("Are you sure you want to back to Home? If back, the scanning results will not be saved."),
                2, tr("Yes"), tr("Cancel"), QString(), 0);
        }
        SetRecognitionHold(held);
        if (answer == 0 || (aboutFixes ? answer == 1 : answer != 1))
            return;
        // The fix run Home leaves ends now, before anything else is asked: no more requests,
        // and the page reads as after a run.
        if (fixing)
            EndFixRunHere();
        // Home follows the apply only when one starts: a closed replace question leaves the
        // window as it was.
        if (answer == 3)
        {
            if ((applying || m_pages->Report()->TagEditor()->CommitEdits()) && ApplyBeforeLeaving())
                m_flow.ApplyChosenAtHome();
            return;
        }
    }
    // What the tag editor holds is saved first: it is asked about like any other fix.
    if (!m_pApplyThread->isRunning() && !m_pages->Report()->TagEditor()->CommitEdits())
        return;
    // Fixes not yet applied, or not yet written by an apply under way or paused, are not dropped
    // unasked: the closing question, and the apply goes home once the results are written.
    if (!asked && m_pages->Report()->HasUnappliedChanges() && !m_flow.GoesHomeAfterApply())
    {
        const QString question = tr("Do you want to apply new results?");
        const int answer = CWarnMessage::ShowMessage(this, question, question, 3, tr("Cancel"), tr("Ignore"),
                                                     tr("Apply"), 0);
        if (answer == 1 || answer == 0)
            return;
        // Home follows the apply only when one starts: a closed replace question leaves the
        // window as it was.
        if (answer == 3)
        {
            if (ApplyBeforeLeaving())
                m_flow.ApplyChosenAtHome();
            return;
        }
    }
    // Every stage stops and every worker is joined before the engine's lists are freed.
    StopAllWork();
    if (GetWorkMode() == EWorkMode::Duplicates)
        m_pMusicLink->FreeDedupeResults();
    ClearScanList();
    m_pages->Report()->StopAllWork();
    m_files->EmptyFolders();
    m_files->ForgetProject();
    m_files->DeleteDatabase();
    ResetToStart();
    m_pages->Duplicate()->ClearView();
}

void CMainUI::ResetToStart()
{
    m_flow.BackHome();
    m_shared.SetScore(10000.0);
    m_shared.SetScoreStep(0.0);
    m_iSavedProgress = -1;
    m_pDuplicateControl->Reset();
    m_words.SetApplyFailures({});
    m_eRunMode = RunModeNone;
    m_shared.SetResultType(RunModeNone);
    m_texts->RetryButton()->hide();
    m_texts->ApplyOrSave()->hide();
    m_actions->Remove()->setEnabled(true);
    m_texts->ShowScore(10000.0);
    m_texts->SetScoreShown(false);
    m_actions->Stack()->show();
    m_actions->Stack()->setCurrentIndex(ActionPause);
    m_texts->TopStack()->setCurrentIndex(TopWelcome);
    m_pages->Stack()->setCurrentIndex(PageStart);
    m_pages->Banner()->hide();
    m_actions->Pause()->SetLook(true);
    m_header->StopMovie(false);
    m_actions->Pause()->SetActions(false, false);
    m_pMainMenu->SetSaveEnabled(false);
}
