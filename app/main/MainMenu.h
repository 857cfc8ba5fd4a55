#pragma once

#include "BugMailContent.h"

#include <QObject>

class CBugReportSender;
class CFramelessWindow;
class CPauseControl;
class CUpdateCheck;
class CWindowFlow;
class QAction;
class QMenu;
class QMenuBar;

// The main window's menu and the commands on it that need nothing of the road: the web pages,
// About, the bug report and the update check. Save Project and Preferences are the window's own
// and are only asked for (SaveRequested, PreferencesRequested); the pause control adds its
// Pause and Continue entries first.
//
// Threading: GUI thread. Ownership: a child of the window; the menu bar, the entries, the bug
// report's sender and the update check are the window's children too, as when the window made
// them, so the dialogs they open stand over it.
class CMainMenu : public QObject
{
    Q_OBJECT

public:
    // flow: the window's state, which says when the window is closing; both outlive this.
    CMainMenu(CFramelessWindow* window, const CWindowFlow& flow);

    // Makes the menu bar with its one menu and gives it to the window.
    void Build(CPauseControl* pauseControl);
    // Save Project is offered while a result or a run is on the screen.
    void SetSaveEnabled(bool enabled);
    // The entries' texts in the language now installed.
    void RetranslateTexts();
    QMenu* Menu() const { return m_pMenu; }

    // The start-up's check: whether the settings say an update check is due today.
    static bool IsUpdateDue();
    // Proxy from the settings, the request on a worker thread, then the outcome's dialog.
    void CheckForUpdates();
    // Closing: the update check's outcome is no longer shown, and a bug report still on its way
    // is stopped, not waited for, and kept for mailing by hand.
    void AbandonUpdateCheck();
    void AbandonBugReport();

signals:
    void SaveRequested();
    void PreferencesRequested();

private:
    void About();
    void OpenHomepage();
    void OpenHelp();
    void OpenSupport();
    void OpenEula();
    void ReportBug();
    // The bug report's mail result: on success the archive goes; on failure the user may mail it.
    void ShowSendResult(bool sent, const QString& archivePath);

    CFramelessWindow* m_pWindow = nullptr;
    const CWindowFlow& m_flow;
    QMenuBar* m_pMenuBar = nullptr;
    QMenu* m_pMenu = nullptr;
    QAction* m_pActionSave = nullptr;
    QAction* m_pActionHomepage = nullptr;
    QAction* m_pActionHelp = nullptr;
    QAction* m_pActionSupport = nullptr;
    QAction* m_pActionEula = nullptr;
    QAction* m_pActionBugReport = nullptr;
    QAction* m_pActionUpdate = nullptr;
    QAction* m_pActionAbout = nullptr;
    QAction* m_pActionPreferences = nullptr;
    // Made on first use.
    CBugReportSender* m_pBugSender = nullptr;
    CUpdateCheck* m_pUpdateCheck = nullptr;
    SmtpAccount m_mailAccount;
};
