#pragma once

#include "WindowStates.h"

// Where the main window stands: the step of its road and what that step is doing
// (WindowStates.h), whether it is being closed, what follows the apply under way, which step's
// opening words still stand, and what the shown result has come to. Every change of it is one of
// the transitions below, named for what happened; the window asks the queries and keeps no flag
// of its own.
//
// Each transition checks the state it comes from. One asked in a state it does not belong to (a
// Pause of a window already closing, an apply begun there) is refused: the state stays as it
// was, the refusal is logged with the transition and the state, counted (Refusals), and the
// transition answers false, so the window leaves the step's work undone too.
//
// Threading: GUI thread only, like the window that owns it.
class CWindowFlow
{
public:
    // How far closing the window has come. CloseDue: a close came inside a wait of the GUI thread
    // and is made at the wait's end. Asking covers the closing question and the editor's save,
    // both of which run the event loop; the closing states last from the workers' stop to the
    // end, and say whether the working database goes with the window (Closing) or stays for the
    // next start, as fixes are left that were neither applied nor given up (ClosingKeepsDatabase).
    enum class EClosing
    {
        Open,
        CloseDue,
        Asking,
        Closing,
        ClosingKeepsDatabase,
    };

    // What the closing or Home question's Apply asked for once the apply has written its
    // results. Both may be asked for while the apply runs: Home goes first, and the close asked
    // for meanwhile goes with it.
    enum class EAfterApply
    {
        Stay,
        Close,
        Home,
        HomeAndClose,
    };

    // The step just begun whose opening words stand (a language switch says them again): the
    // load's until it lists its first track, an apply's or a removal's until it is paused (a
    // continued one has its own words), an apply's until its end. Stopped: Home or closing
    // stopped every worker, and the last words still queued belong to no run, until a load
    // begins.
    enum class EOpening
    {
        None,
        Load,
        Apply,
        Removal,
        Stopped,
    };

    // What the shown result has come to: nothing yet, the empty result of a load that found
    // nothing ("Try Again"), the all-clean end of a run ("Return"), fixes not yet written, all of
    // them written with some songs failing, or all written with nothing left.
    enum class EResult
    {
        None,
        Empty,
        AllClean,
        Unapplied,
        Applied,
        AllApplied,
    };

    EWorkStage Stage() const { return m_eStage; }
    EWindowRunState RunState() const { return m_eRunState; }
    bool IsRunning() const { return m_eRunState == EWindowRunState::Running; }
    bool IsPaused() const { return m_eRunState == EWindowRunState::Paused; }
    // How many transitions were refused so far.
    int Refusals() const { return m_iRefusals; }

    // ---- Closing ----
    // The closing question is about to be asked (the window is open, or a put-off close is due).
    bool AskClose();
    // The close event has been handled: an asking window is open again, a closing one stays so.
    void AskEnded();
    // Past the question: the workers stop and the window goes. unappliedLeft: fixes are left that
    // were neither applied nor given up in the closing question (an apply chosen there failed for
    // some songs), so the working database stays for the next start.
    bool BeginClosing(bool unappliedLeft);
    // A close that came inside a wait of the GUI thread is put off to the wait's end; true when
    // this one put it off, false when one is put off already.
    bool PutOffClose();
    // The wait has ended and the put-off close is being made (a close asked meanwhile took its
    // place when the window is no longer open).
    void PutOffCloseDue();
    EClosing Closing() const { return m_eClosing; }
    bool IsClosing() const { return m_eClosing == EClosing::Closing || KeepsDatabase(); }
    bool IsAskingOrClosing() const { return m_eClosing == EClosing::Asking || IsClosing(); }
    // Closing leaves the result: the working database goes with the window unless closing left
    // fixes unapplied.
    bool DeleteDatabaseAtClose() const { return m_eClosing == EClosing::Closing; }

    // ---- What follows the apply ----
    // The closing question's Apply started an apply, or lets the one under way go on.
    bool ApplyChosenAtClose();
    // The Home question's Apply did.
    bool ApplyChosenAtHome();
    bool ClosesAfterApply() const { return m_eAfterApply == EAfterApply::Close || BothAfterApply(); }
    bool GoesHomeAfterApply() const { return m_eAfterApply == EAfterApply::Home || BothAfterApply(); }
    bool LeavesAfterApply() const { return m_eAfterApply != EAfterApply::Stay; }
    // The apply has ended: what it was to be followed by (Home for both), and nothing afterwards,
    // so that leaving asks again about what could not be written.
    EAfterApply TakeAfterApply();

    // ---- The steps of the road ----
    // A start request begins a load (nothing runs or is paused, the window is not closing): the
    // run's work is no longer stopped.
    bool BeginLoad();
    // The load has listed a track.
    void LoadListed();
    // The load has handed its tracks to the analysis, which starts paused when the load was.
    bool BeginAnalysis(bool paused);
    // The step's result is on the screen: the score screen, an empty or clean result, the end
    // of a repair. Not once the window is closing: the run's words left queued come to nothing.
    bool ResultShown();
    // Fix All, Refix, or a fix pass a run that ended unexpectedly left (nothing runs now, the
    // window is not closing).
    bool BeginFix();
    // The fix pass has ended, or a song fixed by hand ends it again: the result waits for Apply.
    bool FixPassEnded();
    // Apply or the removal of duplicates begins on a result (see MayBeginOnResult).
    bool BeginApply();
    bool BeginRemoval();
    // The apply's or removal's last word has come to a window whose work was not stopped: its
    // result shows, or, when it interrupted a paused fix pass, that pass stands paused again.
    bool ApplyEnded(bool backToPausedFix);
    // Pause and Continue of whatever step runs. A paused apply or removal loses its opening words.
    bool Pause();
    bool Continue();
    // Home: no step, no result, nothing to follow an apply. Taken from any state.
    void BackHome();
    EOpening Opening() const { return m_eOpening; }
    // Home or closing stopped every worker: the last words still queued belong to no run.
    void WorkStopped();
    bool IsWorkStopped() const { return m_eOpening == EOpening::Stopped; }

    // ---- The shown result ----
    // Everything the result's fixes changed has been written.
    void ResultApplied();
    // The result has fixes no apply wrote yet: a fix pass ended or begins again, a song edited.
    void NewFixes();
    bool IsApplied() const { return m_eResult == EResult::Applied || m_eResult == EResult::AllApplied; }
    // The Return page shows either the all-clean end of a run ("Return") or the empty result of a
    // load that found nothing ("Try Again"); a language switch keeps each with its own texts.
    void EndedAllClean();
    void EndedEmpty();
    bool IsAllClean() const { return m_eResult == EResult::AllClean || m_eResult == EResult::AllApplied; }

private:
    bool BothAfterApply() const { return m_eAfterApply == EAfterApply::HomeAndClose; }
    bool KeepsDatabase() const { return m_eClosing == EClosing::ClosingKeepsDatabase; }
    // A step may begin on a result: not at Home, nothing running (a paused fix pass may be
    // applied), the window not closing. A duplicate result stands at the load's stage.
    bool MayBeginOnResult() const;
    // Logs and counts a transition asked in a state it does not belong to; false.
    bool Refuse(const char* transition);
    void Enter(EWorkStage stage, EWindowRunState runState);

    EWorkStage m_eStage = EWorkStage::Home;
    EWindowRunState m_eRunState = EWindowRunState::Idle;
    EClosing m_eClosing = EClosing::Open;
    EAfterApply m_eAfterApply = EAfterApply::Stay;
    EOpening m_eOpening = EOpening::None;
    EResult m_eResult = EResult::None;
    int m_iRefusals = 0;
};
