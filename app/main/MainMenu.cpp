#include "MainMenu.h"

#include "About.h"
#include "AppGlobals.h"
#include "AppSettings.h"
#include "BugReportSender.h"
#include "CFramelessWindow.h"
#include "DesktopHandOver.h"
#include "PauseControl.h"
#include "UpdateCheck.h"
#include "WindowFlow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

// The texts are looked up under the window's name: they were the window's before the menu was
// taken out of it, and the translations know them by it.

namespace
{

void OpenWebPage(QWidget* parent, const QString& address)
{
    CDesktopHandOver::OpenAddress(parent, QUrl(address));
}

} // namespace

CMainMenu::CMainMenu(CFramelessWindow* window, const CWindowFlow& flow)
    : QObject(window), m_pWindow(window), m_flow(flow)
{
}

void CMainMenu::Build(CPauseControl* pauseControl)
{
    m_pMenuBar = new QMenuBar(m_pWindow);
    m_pMenu = new QMenu(QStringLiteral(" "), m_pMenuBar);
    const auto add = [this](const QString& text, auto command)
    {
        auto* action = new QAction(text, m_pWindow);
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, command);
        m_pMenu->addAction(action);
        return action;
    };
    pauseControl->AddMenuEntries(m_pMenu);
    m_pActionSave =
        new QAction(QCoreApplication::translate("CMainUI", "Save Project", "menu entry"), m_pWindow);
    m_pActionSave->setEnabled(false);
    // The keyboard's way to Save Project, the menu closed or open.
    m_pActionSave->setShortcut(QKeySequence::Save);
    m_pWindow->addAction(m_pActionSave);
    connect(m_pActionSave, &QAction::triggered, this, &CMainMenu::SaveRequested);
    m_pMenu->addAction(m_pActionSave);
    m_pMenu->addSeparator();
    m_pActionHomepage = add(QCoreApplication::translate("CMainUI", "Homepage"), &CMainMenu::OpenHomepage);
    m_pActionHelp = add(QCoreApplication::translate("CMainUI", "Help"), &CMainMenu::OpenHelp);
    m_pActionSupport = add(QCoreApplication::translate("CMainUI", "Support"), &CMainMenu::OpenSupport);
    m_pActionEula = add(QCoreApplication::translate("CMainUI", "EULA"), &CMainMenu::OpenEula);
    m_pMenu->addSeparator();
    m_pActionBugReport = add(QCoreApplication::translate("CMainUI", "Bug Report"), &CMainMenu::ReportBug);
    m_pActionUpdate =
        add(QCoreApplication::translate("CMainUI", "Check for updates"), &CMainMenu::CheckForUpdates);
    m_pActionAbout = add(QCoreApplication::translate("CMainUI", "About"), &CMainMenu::About);
    m_pActionAbout->setMenuRole(QAction::AboutRole);
    m_pActionPreferences =
        add(QCoreApplication::translate("CMainUI", "Preferences"), &CMainMenu::PreferencesRequested);
    m_pActionPreferences->setMenuRole(QAction::PreferencesRole);
    m_pMenuBar->addMenu(m_pMenu);
    m_pWindow->SetMenuBar(m_pMenuBar);
}

void CMainMenu::SetSaveEnabled(bool enabled)
{
    m_pActionSave->setEnabled(enabled);
}

void CMainMenu::RetranslateTexts()
{
    m_pActionAbout->setText(QCoreApplication::translate("CMainUI", "About"));
    m_pActionPreferences->setText(QCoreApplication::translate("CMainUI", "Preferences"));
    m_pActionSave->setText(QCoreApplication::translate("CMainUI", "Save Project", "menu entry"));
    m_pActionHomepage->setText(QCoreApplication::translate("CMainUI", "Homepage"));
    m_pActionSupport->setText(QCoreApplication::translate("CMainUI", "Support"));
    m_pActionBugReport->setText(QCoreApplication::translate("CMainUI", "Bug Report"));
    m_pActionHelp->setText(QCoreApplication::translate("CMainUI", "Help"));
    m_pActionUpdate->setText(QCoreApplication::translate("CMainUI", "Check for updates"));
    m_pActionEula->setText(QCoreApplication::translate("CMainUI", "EULA"));
    m_pMenu->setTitle(QCoreApplication::translate("CMainUI", " "));
}

bool CMainMenu::IsUpdateDue()
{
    CAppSettings* settings = GetAppSettings();
    return settings && CUpdateCheck::IsUpdateDue(*settings, QDate::currentDate());
}

void CMainMenu::CheckForUpdates()
{
    if (!m_pUpdateCheck)
        m_pUpdateCheck = new CUpdateCheck(m_pWindow);
    m_pUpdateCheck->Check();
}

void CMainMenu::AbandonUpdateCheck()
{
    if (m_pUpdateCheck)
        m_pUpdateCheck->Abandon();
}

void CMainMenu::AbandonBugReport()
{
    if (m_pBugSender)
        m_pBugSender->Abandon();
}

void CMainMenu::ReportBug()
{
    if (!m_pBugSender)
    {
        m_pBugSender = new CBugReportSender(m_pWindow);
        m_mailAccount = DefaultSmtpAccount();
        connect(m_pBugSender, &CBugReportSender::sendResult, this,
                [this](bool sent, const QString& archivePath, void*) { ShowSendResult(sent, archivePath); });
    }
    // Packs beside the dialog, asks, and mails on a thread of its own; the result comes back to
    // ShowSendResult.
    m_pBugSender->Report(m_pWindow, m_mailAccount, m_pWindow);
}

void CMainMenu::ShowSendResult(bool sent, const QString& archivePath)
{
    // The sender has already scheduled the thread of this result for deletion; a report still
    // sending keeps its own thread.
    if (m_flow.IsClosing())
        return;
    CBugReportSender::ShowSendResult(m_pWindow, sent, archivePath);
}

void CMainMenu::About()
{
    m_pWindow->showNormal();
    CAbout about(m_pWindow, Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    about.exec();
}

void CMainMenu::OpenHomepage()
{
    OpenWebPage(m_pWindow, g_strHomeUrl);
}

void CMainMenu::OpenHelp()
{
    OpenWebPage(m_pWindow, g_strHelpUrl);
}

void CMainMenu::OpenEula()
{
    OpenWebPage(m_pWindow, g_strEulaUrl);
}

void CMainMenu::OpenSupport()
{
    if (g_strSupportAddress.startsWith(QLatin1String("http://")) ||
        g_strSupportAddress.startsWith(QLatin1String("https://")))
        OpenWebPage(m_pWindow, g_strSupportAddress);
    else
        OpenWebPage(m_pWindow, QStringLiteral("mailto:") + g_strSupportAddress);
}
