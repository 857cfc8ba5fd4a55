// The result bar's Apply and Save Project, returning to the start page, and Refix.
#include "MainUI.h"

#include "ActionButtons.h"
#include "AnalyReport.h"
#include "AnalyWidget.h"
#include "AppGlobals.h"
#include "AppSettings.h"
#include "CMusicLink.h"
#include "CShadeLabel.h"
#include "CTextButton.h"
#include "CWarnMessage.h"
#include "ContentPages.h"
#include "Duplicate.h"
#include "DuplicateControl.h"
#include "HeaderTexts.h"
#include "MusicObj.h"
#include "PauseControl.h"
#include "ReportEditor.h"
#include "ResultMarks.h"
#include "RunHeader.h"
#include "StartUI.h"
#include "UILog.h"
#include "WorkFiles.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>

bool CMainUI::ApplyOrSave(int which)
{
    const bool held = g_bRecognitionHold.load();
    SetRecognitionHold(false);
    if (which == ApplyResultSegment)
    {
        ApplyiTunes();
    }
    else if (which == SaveProjectSegment)
    {
        // What the tag editor holds goes into the project too; a refused save (a blank title, the
        // user told) saves nothing.
        if (!m_pages->Report()->TagEditor()->CommitEdits())
        {
            if (held)
                SetRecognitionHold(true);
            return held;
        }
        m_files->SaveProjectAs(this, m_shared.ResultType() == RunModeDuplicateFiles, m_shared.ScoreStep());
    }
    if (held)
        SetRecognitionHold(true);
    return held;
}

void CMainUI::LoadXMLPath()
{
    const int type = m_shared.ResultType();
    // Only a library that gave nothing sends the user to pick its file; the button's text is no
    // guide, since it follows the language.
    const bool failedITunes = m_eRunMode == RunModeITunes && !m_flow.IsAllClean();
    m_pages->Start()->SetLibraryButtonText(failedITunes ? tr("Select Library XML File")
                                                        : tr("Start to Clean iTunes"));
    ClearScanList();
    m_files->EmptyFolders();
    m_files->DeleteDatabase();
    ResetToStart();
    if (IsDuplicateRun(type))
        m_pDuplicateControl->Duplicate();
}

void CMainUI::ButControl()
{
    // The run hides the editor: what it holds is saved to its song first (see Fixall).
    if (!m_pages->Report()->TagEditor()->CommitEdits())
        return;
    // Songs still ticked for fixing go through Fix All; otherwise the failed songs are retried.
    if (m_pages->Report()->IsNeedFix())
    {
        Fixall();
        return;
    }
    if (!m_flow.BeginFix())
        return;
    m_actions->Pause()->SetActions(true, false);
    m_actions->Pause()->SetLook(true);
    m_header->ProgressBar()->setValue(0);
    m_texts->RetryButton()->hide();
    m_texts->HintLine()->SetShadeHidden(true);
    m_texts->HeaderStack()->setCurrentIndex(HeaderProgress);
    m_actions->Stack()->setCurrentIndex(ActionPause);
    m_pResultMarks->SetStage(ResultStageFixing);
    m_pResultMarks->SetSettled(false);
    m_pages->Report()->StartFixFailed();
    m_flow.NewFixes();
}
