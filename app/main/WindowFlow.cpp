#include "WindowFlow.h"

#include <QDebug>

#include <utility>

bool CWindowFlow::Refuse(const char* transition)
{
    ++m_iRefusals;
    qWarning("Window flow: %s refused in stage %d, run state %d, closing %d, after apply %d", transition,
             static_cast<int>(m_eStage), static_cast<int>(m_eRunState), static_cast<int>(m_eClosing),
             static_cast<int>(m_eAfterApply));
    return false;
}

void CWindowFlow::Enter(EWorkStage stage, EWindowRunState runState)
{
    m_eStage = stage;
    m_eRunState = runState;
}

bool CWindowFlow::MayBeginOnResult() const
{
    return m_eStage != EWorkStage::Home && !IsRunning() && !IsClosing();
}

bool CWindowFlow::AskClose()
{
    if (m_eClosing != EClosing::Open && m_eClosing != EClosing::CloseDue)
        return Refuse("AskClose");
    // A put-off close still due finds the window asking and is refused then, as this one asks.
    m_eClosing = EClosing::Asking;
    return true;
}

void CWindowFlow::AskEnded()
{
    if (m_eClosing == EClosing::Asking)
        m_eClosing = EClosing::Open;
}

bool CWindowFlow::BeginClosing(bool unappliedLeft)
{
    if (m_eClosing != EClosing::Asking)
        return Refuse("BeginClosing");
    m_eClosing = unappliedLeft ? EClosing::ClosingKeepsDatabase : EClosing::Closing;
    return true;
}

bool CWindowFlow::PutOffClose()
{
    if (m_eClosing == EClosing::CloseDue)
        return false;
    if (m_eClosing != EClosing::Open)
        return Refuse("PutOffClose");
    m_eClosing = EClosing::CloseDue;
    return true;
}

void CWindowFlow::PutOffCloseDue()
{
    if (m_eClosing == EClosing::CloseDue)
        m_eClosing = EClosing::Open;
}

bool CWindowFlow::ApplyChosenAtClose()
{
    if (m_eClosing != EClosing::Asking)
        return Refuse("ApplyChosenAtClose");
    m_eAfterApply = m_eAfterApply == EAfterApply::Home ? EAfterApply::HomeAndClose : EAfterApply::Close;
    return true;
}

bool CWindowFlow::ApplyChosenAtHome()
{
    if (IsClosing())
        return Refuse("ApplyChosenAtHome");
    m_eAfterApply = m_eAfterApply == EAfterApply::Close ? EAfterApply::HomeAndClose : EAfterApply::Home;
    return true;
}

CWindowFlow::EAfterApply CWindowFlow::TakeAfterApply()
{
    const EAfterApply next = std::exchange(m_eAfterApply, EAfterApply::Stay);
    return next == EAfterApply::HomeAndClose ? EAfterApply::Home : next;
}

bool CWindowFlow::BeginLoad()
{
    if (IsAskingOrClosing() || IsRunning() || IsPaused())
        return Refuse("BeginLoad");
    Enter(EWorkStage::Loading, EWindowRunState::Running);
    m_eOpening = EOpening::Load;
    return true;
}

void CWindowFlow::LoadListed()
{
    if (m_eOpening == EOpening::Load)
        m_eOpening = EOpening::None;
}

bool CWindowFlow::BeginAnalysis(bool paused)
{
    if (m_eStage != EWorkStage::Loading || IsClosing())
        return Refuse("BeginAnalysis");
    Enter(EWorkStage::Analysing, paused ? EWindowRunState::Paused : EWindowRunState::Running);
    return true;
}

bool CWindowFlow::ResultShown()
{
    if (IsClosing())
        return Refuse("ResultShown");
    m_eRunState = EWindowRunState::ResultShown;
    return true;
}

bool CWindowFlow::BeginFix()
{
    if (m_eStage == EWorkStage::Loading || IsRunning() || IsClosing())
        return Refuse("BeginFix");
    Enter(EWorkStage::Fixing, EWindowRunState::Running);
    return true;
}

bool CWindowFlow::FixPassEnded()
{
    if (m_eStage == EWorkStage::Home || m_eStage == EWorkStage::Loading)
        return Refuse("FixPassEnded");
    Enter(EWorkStage::Applying, EWindowRunState::Idle);
    return true;
}

bool CWindowFlow::BeginApply()
{
    if (!MayBeginOnResult())
        return Refuse("BeginApply");
    Enter(EWorkStage::Applying, EWindowRunState::Running);
    m_eOpening = EOpening::Apply;
    return true;
}

bool CWindowFlow::BeginRemoval()
{
    if (!MayBeginOnResult())
        return Refuse("BeginRemoval");
    Enter(EWorkStage::Applying, EWindowRunState::Running);
    m_eOpening = EOpening::Removal;
    return true;
}

bool CWindowFlow::ApplyEnded(bool backToPausedFix)
{
    if (m_eStage != EWorkStage::Applying)
        return Refuse("ApplyEnded");
    if (backToPausedFix)
        Enter(EWorkStage::Fixing, EWindowRunState::Paused);
    else
        m_eRunState = EWindowRunState::ResultShown;
    if (m_eOpening == EOpening::Apply)
        m_eOpening = EOpening::None;
    return true;
}

bool CWindowFlow::Pause()
{
    if (!IsRunning() || m_eStage == EWorkStage::Home || IsClosing())
        return Refuse("Pause");
    m_eRunState = EWindowRunState::Paused;
    if (m_eStage == EWorkStage::Applying)
        m_eOpening = EOpening::None;
    return true;
}

bool CWindowFlow::Continue()
{
    if (!IsPaused() || m_eStage == EWorkStage::Home || IsClosing())
        return Refuse("Continue");
    m_eRunState = EWindowRunState::Running;
    return true;
}

void CWindowFlow::BackHome()
{
    Enter(EWorkStage::Home, EWindowRunState::Idle);
    m_eAfterApply = EAfterApply::Stay;
    m_eResult = EResult::None;
}

void CWindowFlow::WorkStopped()
{
    m_eOpening = EOpening::Stopped;
}

void CWindowFlow::ResultApplied()
{
    m_eResult = IsAllClean() ? EResult::AllApplied : EResult::Applied;
}

void CWindowFlow::NewFixes()
{
    m_eResult = EResult::Unapplied;
}

void CWindowFlow::EndedAllClean()
{
    m_eResult = IsApplied() ? EResult::AllApplied : EResult::AllClean;
}

void CWindowFlow::EndedEmpty()
{
    m_eResult = IsApplied() ? EResult::Applied : EResult::Empty;
}
