// The window's texts set again in the language just installed, and the preferences dialog whose
// close brings a new language in.
#include "MainUI.h"

#include "ActionButtons.h"
#include "AnalyReport.h"
#include "AppGlobals.h"
#include "CShadeLabel.h"
#include "ContentPages.h"
#include "Duplicate.h"
#include "DuplicateControl.h"
#include "HeaderTexts.h"
#include "LanguageDirection.h"
#include "MainMenu.h"
#include "Option.h"
#include "ScanView.h"
#include "StartUI.h"
#include "StateTexts.h"
#include "StyleTemplates.h"

#include <QApplication>
#include <QStackedWidget>

void CMainUI::Preferences()
{
    showNormal();
    // On the stack: the dialog runs its own loop inside Exec and is gone when this slot returns.
    COption dialog(m_pMusicLink, this);
    connect(&dialog, &COption::sLanguageChange, this, &CMainUI::loadLanguage);
    dialog.Exec();
}

void CMainUI::loadLanguage()
{
    m_texts->RetranslateScanning();
    m_actions->Retranslate();
    m_texts->RetranslateWelcome();
    m_pMainMenu->RetranslateTexts();

    // The analysis never scores above 10000; anything else leaves the state texts alone.
    if (m_shared.Score() <= 10000.0)
    {
        switch (m_actions->Stack()->currentIndex())
        {
        case ActionPause:
            m_state->Work(m_strLastPath);
            break;
        case ActionFixAll:
            m_state->Score();
            break;
        case ActionApply:
            m_state->Apply();
            break;
        case ActionReturn:
            m_state->Empty(m_eRunMode);
            break;
        case ActionScan:
            m_texts->ResetHints(
                {tr("Let Tidewell help you clean-up duplicate songs in your music library!")});
            m_texts->MessageLine()->SetText(
                tr("Drag-and-drop or Add music files or folder(s) to find duplicates."));
            break;
        case ActionRemove:
            m_pDuplicateControl->RetranslateRemoveTexts();
            break;
        default:
            break;
        }
    }

    m_scanView->Retranslate();

    if (!IsRightToLeftLanguage())
        QApplication::setLayoutDirection(Qt::LeftToRight);
    CFramelessWindow::ApplyLanguageDirection();
    UpdateTitleBarDirection();

    m_pages->Start()->loadLanguage();
    m_pages->Duplicate()->loadLanguage();
    m_pages->Report()->loadLanguage();
}
