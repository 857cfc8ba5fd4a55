// Closing the main window.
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
#include "Duplicate.h"
#include "HeaderTexts.h"
#include "MainMenu.h"
#include "MusicObj.h"
#include "NestedWait.h"
#include "ReadyLoadThread.h"
#include "ReportEditor.h"
#include "ReportPull.h"
#include "StartUI.h"
#include "UILog.h"
#include "UserInputHold.h"
#include "WorkFiles.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>

#include <memory>

void CMainUI::closeEvent(QCloseEvent* event)
{
    // A close that arrives while this one waits (events are processed below) is refused; so is
    // one while the apply chosen by the closing question runs: that apply closes the window.
    if (m_flow.IsAskingOrClosing() || (m_flow.ClosesAfterApply() && m_pApplyThread->isRunning()))
    {
        event->ignore();
        return;
    }
    // A close that arrives inside a wait of the GUI thread (a Save Project copying the working
    // database, the editor's pictures, the recognition jobs) would stop and delete what that work
    // still uses: it waits for the work, then closes as usual.
    if (CNestedWait::Active())
    {
        event->ignore();
        if (m_flow.PutOffClose())
            CNestedWait::AfterWaits(this,
                                    [this]()
                                    {
                                        m_flow.PutOffCloseDue();
                                        close();
                                    });
        return;
    }
    // From here: the closing question and the editor's save run the event loop too.
    if (!m_flow.AskClose())
    {
        event->ignore();
        return;
    }
    const auto asked = qScopeGuard([this]() { m_flow.AskEnded(); });
    WriteUILog(QStringLiteral("Enter CMainUI::closeEvent!"));
    // What the tag editor holds is a fix like any other: saved first, so the question covers it.
    if (!m_pages->Report()->TagEditor()->CommitEdits())
    {
        event->ignore();
        return;
    }
    bool ignored = false;
    if (m_pages->Report()->HasUnappliedChanges() && !m_flow.ClosesAfterApply())
    {
        const QString question = tr("Do you want to apply new results?");
        const int answer = CWarnMessage::ShowMessage(this, question, question, 3, tr("Cancel"), tr("Ignore"),
                                                     tr("Apply"), 0);
        if (answer == 1 || answer == 0)
        {
            event->ignore();
            return;
        }
        if (answer == 3)
        {
            // The window closes after the apply only when one starts: a closed replace question
            // leaves the window as it was.
            event->ignore();
            if (ApplyBeforeLeaving())
                m_flow.ApplyChosenAtClose();
            return;
        }
        ignored = true;
    }
    // Stopping the report page forgets its fixes: what is left is taken now.
    if (!m_flow.BeginClosing(!ignored && m_pages->Report()->HasUnappliedChanges()))
    {
        event->ignore();
        return;
    }
    m_pMainMenu->AbandonUpdateCheck();

    // Stop flags under their mutexes, every sleeper woken, then the analysis, apply and load
    // threads waited for, in that order.
    StopAllWork();

    // The recognition jobs deliver their results through the event loop, so the waits below
    // process events; the user's input meanwhile goes nowhere.
    {
        const CUserInputHold held;
        m_pages->Report()->StopAllWork();
        m_pages->Report()->Pull()->WaitIdle();
        // A report still on its way is stopped, not waited for, and kept for mailing by hand.
        m_pMainMenu->AbandonBugReport();
    }

    m_files->EmptyFolders();
    m_files->ForgetProject();
    // Either way the library is closed now: releasing it takes a while on its own thread, which
    // runs while the window goes.
    if (m_flow.DeleteDatabaseAtClose())
        m_files->DeleteDatabase();
    else if (m_pMusicLink)
        m_pMusicLink->CloseMusicLibrary();
    event->accept();
}
