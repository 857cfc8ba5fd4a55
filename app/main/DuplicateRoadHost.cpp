#include "DuplicateRoadHost.h"

#include "ActionButtons.h"
#include "AnalyWidget.h"
#include "AppGlobals.h"
#include "ApplyThread.h"
#include "CShadeLabel.h"
#include "CTextButton.h"
#include "HeaderTexts.h"
#include "MainUI.h"
#include "PauseControl.h"
#include "RunHeader.h"

#include <QPushButton>
#include <QStackedWidget>

void CDuplicateRoadHost::ShowDuplicateStart()
{
    m_header.StopMovie(true);
    m_header.SetPicture(QStringLiteral("duplicate"));
    m_texts.HeaderStack()->setCurrentIndex(CMainUI::HeaderHint);
    m_window.ContentStack()->setCurrentIndex(CMainUI::PageDuplicate);
    m_actions.Stack()->setCurrentIndex(CMainUI::ActionScan);
    m_texts.TopStack()->setCurrentIndex(CMainUI::TopScanning);
    m_texts.SetScoreShown(false);
}

void CDuplicateRoadHost::ResetHints(const QStringList& tips)
{
    m_texts.ResetHints(tips);
}

void CDuplicateRoadHost::SetMessageText(const QString& text)
{
    m_texts.MessageLine()->SetText(text);
}

void CDuplicateRoadHost::ScanForDuplicates(const QStringList& paths)
{
    m_window.LoadStartParam(paths, g_strDBPath, RunModeDuplicateFiles);
}

bool CDuplicateRoadHost::EnterRemoval()
{
    if (!m_flow.BeginRemoval())
        return false;
    m_texts.RetryButton()->hide();
    m_pBusyBanner->ShowLoading(true);
    m_actions.Pause()->SetActions(true, false);
    m_actions.Pause()->SetLook(true);
    m_actions.Stack()->setCurrentIndex(CMainUI::ActionPause);
    m_texts.HeaderStack()->setCurrentIndex(CMainUI::HeaderHint);
    return true;
}

bool CDuplicateRoadHost::ApplyThreadRunning() const
{
    return m_window.ApplyThread()->isRunning();
}

void CDuplicateRoadHost::StartApplyThread()
{
    m_window.ApplyThread()->start(QThread::InheritPriority);
}

bool CDuplicateRoadHost::RemoveEnabled() const
{
    return m_actions.Remove()->isEnabled();
}

void CDuplicateRoadHost::SetRemoveEnabled(bool enabled)
{
    m_actions.Remove()->setEnabled(enabled);
}

bool CDuplicateRoadHost::ShowsRemoveAction() const
{
    return m_actions.Stack()->currentIndex() == CMainUI::ActionRemove;
}

int CDuplicateRoadHost::ScannedSongs() const
{
    return m_words.Count().toInt();
}

int CDuplicateRoadHost::DuplicatesFound() const
{
    return m_words.Code();
}
