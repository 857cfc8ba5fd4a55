#include "MainUI.h"

#include "ActionButtons.h"
#include "AnalyReport.h"
#include "AnalyWidget.h"
#include "AnalyzeThread.h"
#include "AppGlobals.h"
#include "AppSettings.h"
#include "ApplyThread.h"
#include "BugReportSender.h"
#include "CMusicLink.h"
#include "CRichLabel.h"
#include "CTextButton.h"
#include "CWarnMessage.h"
#include "ContentPages.h"
#include "Duplicate.h"
#include "DuplicateControl.h"
#include "DuplicateRoadHost.h"
#include "HeaderTexts.h"
#include "LanguageDirection.h"
#include "MainMenu.h"
#include "OwnDirectionDelegate.h"
#include "PauseControl.h"
#include "ReadyLoadThread.h"
#include "ResultMarks.h"
#include "RunHeader.h"
#include "ScanView.h"
#include "SharedImages.h"
#include "StartUI.h"
#include "StateTexts.h"
#include "StyleTemplates.h"
#include "UILog.h"
#include "WorkFiles.h"
#include "WorkFolderCleaner.h"
#include "kestrine.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

CMainUI::CMainUI(QWidget* parent)
    : CFramelessWindow(parent), m_header(std::make_unique<CRunHeader>()),
      m_texts(std::make_unique<CHeaderTexts>()), m_actions(std::make_unique<CActionButtons>()),
      m_pages(std::make_unique<CContentPages>()),
      m_scanView(std::make_unique<CScanView>([this] { Relayout(); }))
{
    setMinimumSize(ScaledInt(876), ScaledInt(585));
    setObjectName(QStringLiteral("mainUi"));
    SetIcon(QIcon(QStringLiteral(":/res/res/win/label/icon.png")));

    m_iMediaHandle = KestrineOpen("Zavro/Tidewell", -1);
    if (m_iMediaHandle > 0)
    {
        KestrineConfigure(m_iMediaHandle, 4);
        g_hMediaLibrary = m_iMediaHandle;
    }
    else
    {
        m_iMediaHandle = 0;
    }

    ::ApplyLanguageDirection(this);
    LoadSharedImages();
    OpenUILog();

    BuildMainWidgets();
    m_state = std::make_unique<CStateTexts>(m_flow, m_words, m_shared, *m_header, *m_texts, *m_actions,
                                            *m_pages->Report());
    m_pMainMenu = new CMainMenu(this, m_flow);
    m_pMainMenu->Build(m_actions->Pause());
    connect(m_pMainMenu, &CMainMenu::SaveRequested, this, [this]() { ApplyOrSave(SaveProjectSegment); });
    connect(m_pMainMenu, &CMainMenu::PreferencesRequested, this, &CMainUI::Preferences);
    CreateMusicLink();
    ConnectMainSignals();

    m_texts->RetryButton()->installEventFilter(this);
    m_scanView->List()->installEventFilter(this);
    m_actions->Stack()->installEventFilter(this);
    m_actions->Home()->parentWidget()->installEventFilter(this);

    m_pReadyLoadThread = new CReadyLoadThread(this);
    m_files = std::make_unique<CWorkFiles>(this, m_pMusicLink, m_pages->Report(), m_pResultMarks,
                                           m_pages->Duplicate());
    m_pAnalyzeThread = new CAnalyzeThread(this, m_pages->Report(), m_pages->Duplicate(), m_pMusicLink);
    m_pApplyThread = new CApplyThread(this, m_pages->Report(), m_pages->Duplicate());
    connect(m_pReadyLoadThread, &CReadyLoadThread::ReadyToLoadingOK, this,
            [this](bool ok, unsigned generation)
            {
                if (generation == m_shared.Generation())
                    ReadyToLoadingOK(ok);
            });
    connect(m_pAnalyzeThread, &CAnalyzeThread::UpdateProcess, this,
            [this](int value)
            {
                if (!m_shared.IsStopRequested())
                    UpdateProcess(value);
            });
    connect(m_pAnalyzeThread, &CAnalyzeThread::SandUpdataReport, this,
            [this](unsigned generation)
            {
                if (!m_shared.IsStopRequested() && generation == m_shared.Generation())
                    UpdataReport();
            });
    connect(m_pAnalyzeThread, &CAnalyzeThread::StartFixAll, this, &CMainUI::StartFixAll);
    connect(m_pApplyThread, &CApplyThread::SendApplyOK, this,
            [this](unsigned generation)
            {
                if (generation == m_shared.Generation())
                    UpdataApplyOK();
            });

    updateGeometry();
    ClearScanList();
    m_files->EmptyFolders();
    // A database an earlier session set aside at its close and had no time to delete.
    m_files->Cleaner()->DiscardLeftovers(CWorkFiles::WorkDatabaseFiles());
    // Bug reports an earlier close stopped are said once the window is up.
    QTimer::singleShot(0, this, [this] { CBugReportSender::TellKeptReports(this); });
    WriteUILog(QStringLiteral("Complete CMainUI::CMainUI! AppName:%1").arg(g_strAppName));
}

// Every worker is stopped, woken and joined before anything it may use goes; nothing here ends
// the process: main returns the event loop's result after the window is gone.
CMainUI::~CMainUI()
{
    WriteUILog(QStringLiteral("Enter CMainUI::~CMainUI!"));
    StopAllWork();
    if (m_pMusicLink)
        m_pMusicLink->SetExitState(1);
    delete m_pAnalyzeThread;
    m_pAnalyzeThread = nullptr;
    delete m_pApplyThread;
    m_pApplyThread = nullptr;
    delete m_pReadyLoadThread;
    m_pReadyLoadThread = nullptr;
    ClearScanList();
    if (m_header->Picture())
        m_header->StopMovie(false);
    // A run's end marks wait on the report page's writes: written before the page goes.
    if (m_pResultMarks)
        m_pResultMarks->WaitWritten();
    // The pages hold track handles of the manager: they go before the link that owns the manager.
    m_pages->DeletePages();
    delete m_pResultMarks; // its writes use the link
    m_pResultMarks = nullptr;
    delete m_pMusicLink;
    m_pMusicLink = nullptr;
    WriteUILog(QStringLiteral("End DEL_OBJ(m_pMusicLink)"));
    FreeSharedImages();
    if (m_iMediaHandle != 0)
    {
        if (g_hMediaLibrary == m_iMediaHandle)
            g_hMediaLibrary = 0;
        KestrineClose(m_iMediaHandle);
        KestrineRelease(m_iMediaHandle);
        m_iMediaHandle = 0;
    }
}

void CMainUI::BuildMainWidgets()
{
    // The tool bar's scanning header, then the welcome header; the order keeps the widgets'
    // stacking and focus order.
    QWidget* scanning = m_texts->BuildBars(this);
    m_header->BuildPicture(scanning);
    m_texts->BuildTexts(scanning);
    m_header->BuildProgress(scanning, this);
    m_texts->BuildHintLine(scanning, m_header->ProgressBar());
    m_actions->Build(scanning, this);
    m_texts->LayOut(scanning, m_header->Picture(), m_actions->Home(), m_actions->Stack());
    m_texts->BuildWelcome(scanning);

    // Content pages.
    m_pages->BuildStack(this);
    QWidget* scanView = m_scanView->Build(this);
    m_pages->BuildPages(this, m_iMediaHandle, m_pMusicLink);
    m_pages->Start()->SetIdleTest([this]()
                                  { return !IsBusy() && m_pages->Stack()->currentIndex() == PageStart; });
    m_roadHost =
        std::make_unique<CDuplicateRoadHost>(*this, m_flow, m_words, *m_header, *m_texts, *m_actions);
    m_pDuplicateControl = new CDuplicateControl(*m_roadHost, m_pages->Duplicate(), this);
    m_pages->LayOut(this, scanView);
    m_roadHost->SetBusyBanner(m_pages->Banner());
}

void CMainUI::CreateMusicLink()
{
    m_pMusicLink = new CMusicLink(this, this);
    m_pResultMarks = new CResultMarks(m_pMusicLink, this);
    m_pages->Report()->SetMusicLink(m_pMusicLink);
    m_pages->Report()->SetStopState(0);
    m_pages->Duplicate()->SetMusicLink(m_pMusicLink);
    m_pages->Duplicate()->SetStateWriter(m_pages->Report()->StateWriter());
    connect(m_pMusicLink, &CMusicLink::SendLoadOK, this, &CMainUI::AcceptLoadOK);
    connect(m_pMusicLink, &CMusicLink::SendDowldInfo, this, &CMainUI::AcceptDowldInfo);
    connect(m_pMusicLink, &CMusicLink::SendLoadTracks, this, &CMainUI::LoadMusicBatch);
    connect(m_pMusicLink, &CMusicLink::UpdateProcess, this, &CMainUI::UpdateProcess);
}

void CMainUI::ConnectMainSignals()
{
    connect(m_pages->Report(), &CAnalyReport::UpdateProcess, this, &CMainUI::UpdateProcess);
    connect(m_pages->Report(), &CAnalyReport::ReportFixInfo, this, &CMainUI::ReportFixInfo);
    connect(m_pages->Report(), &CAnalyReport::StartFixAll, this, &CMainUI::StartFixAll);
    connect(m_pages->Report(), &CAnalyReport::EndFialedState, this, &CMainUI::EndFialedState);
    connect(m_pages->Report(), &CAnalyReport::ResultChanged, this, &CMainUI::ResultChanged);
    connect(m_pages->Report(), &CAnalyReport::ReportFixAllComplete, this, &CMainUI::ReportFixAllComplete);
    connect(m_pages->Report(), &CAnalyReport::ShowProcessingFailed, this, &CMainUI::ShowProcessingFailed);
    connect(m_pages->Report(), &CAnalyReport::HideProcessing, this, &CMainUI::HideProcessing);
    connect(m_pages->Duplicate(), &CDuplicate::SetRemoveEnable, m_pDuplicateControl,
            &CDuplicateControl::SetRemoveEnable);
    connect(m_pages->Duplicate(), &CDuplicate::AddFixMissNum, this, &CMainUI::AddFixMissNum);
    // The page reports the removed count only; the scan's counts it would overwrite are needed
    // again when the last copy comes back or the language changes.
    connect(m_pages->Duplicate(), &CDuplicate::StartFixAll, m_pDuplicateControl,
            [this](const QString&, const QString& removed, int, int)
            { m_pDuplicateControl->ShowRemovedCount(removed.toInt()); });
    connect(m_pages->Duplicate(), &CDuplicate::Complete, this, &CMainUI::LoadStartParam);
    connect(m_pages->Start(), &CStartUI::Duplicate, m_pDuplicateControl, &CDuplicateControl::Duplicate);
    connect(m_pages->Start(), &CStartUI::Complete, this, &CMainUI::LoadStartParam);
    connect(m_pages->Start(), &CStartUI::SetPreferences, this, &CMainUI::Preferences);
    // The start page stays as it was; only the user is told why nothing opens.
    connect(m_pages->Start(), &CStartUI::LoadSaveFailed, this,
            [this]()
            {
                CWarnMessage::ShowMessage(this, QString(),
                                          tr("Invalid project file. Please go back and try again."), 0,
                                          QString(), QString(), QString(), 0);
            });
    connect(m_texts->ApplyOrSave(), &CRichLabel::Clicked, this, [this](int which) { ApplyOrSave(which); });
    connect(m_actions->Home(), &QPushButton::clicked, this, &CMainUI::GoHome);
    connect(m_actions->Pause(), &CPauseControl::Clicked, this, &CMainUI::CancelGroup);
    connect(m_actions->FixAll(), &QPushButton::clicked, this, &CMainUI::Fixall);
    connect(m_actions->Apply(), &QPushButton::clicked, this, &CMainUI::ApplyiTunes);
    connect(m_actions->Return(), &QPushButton::clicked, this, &CMainUI::LoadXMLPath);
    connect(m_scanView->ScrollBar(), &QScrollBar::valueChanged, this,
            [this](int first) { m_scanView->ShowFrom(first); });
    connect(m_texts->RetryButton(), &QPushButton::clicked, this, &CMainUI::ButControl);
    connect(m_actions->Scan(), &QPushButton::clicked, m_pDuplicateControl, &CDuplicateControl::ScanDuplicate);
    connect(m_actions->Remove(), &QPushButton::clicked, m_pDuplicateControl,
            &CDuplicateControl::RemoveDuplicate);
}

CAnalyReport* CMainUI::ReportPage() const
{
    return m_pages->Report();
}

CDuplicate* CMainUI::DuplicateView() const
{
    return m_pages->Duplicate();
}

CStartUI* CMainUI::StartPage() const
{
    return m_pages->Start();
}

QStackedWidget* CMainUI::ContentStack() const
{
    return m_pages->Stack();
}

QStackedWidget* CMainUI::TopStack() const
{
    return m_texts->TopStack();
}

QStackedWidget* CMainUI::HeaderStack() const
{
    return m_texts->HeaderStack();
}

QStackedWidget* CMainUI::ActionStack() const
{
    return m_actions->Stack();
}

QString CMainUI::ScoreText() const
{
    return m_texts->ScoreText();
}

QString CMainUI::MessageText() const
{
    return m_texts->MessageText();
}

EWorkMode CMainUI::GetWorkMode() const
{
    return g_nWorkMode.load();
}

QScrollBar* CMainUI::ScanScrollBar() const
{
    return m_scanView->ScrollBar();
}

CWorkFolderCleaner* CMainUI::WorkFolderCleaner() const
{
    return m_files->Cleaner();
}

bool CMainUI::IsBusy() const
{
    return m_pReadyLoadThread->isRunning() || m_pAnalyzeThread->isRunning() || m_pApplyThread->isRunning() ||
           m_flow.IsRunning() || m_flow.IsPaused();
}

bool CMainUI::eventFilter(QObject* watched, QEvent* event)
{
    // A new text on an action button (a language switch, Pause turning into Continue) asks its
    // parent for a new layout: the text's size is fitted then.
    if (event->type() == QEvent::LayoutRequest &&
        (watched == m_actions->Stack() ||
         (m_actions->Home() && watched == m_actions->Home()->parentWidget())))
        m_actions->FitTexts();
    if (watched == m_scanView->List() && event->type() == QEvent::Wheel)
    {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        m_scanView->Step(wheel->angleDelta().y() <= 0 ? 1 : -1);
        return true;
    }
    return CFramelessWindow::eventFilter(watched, event);
}

void CMainUI::resizeEvent(QResizeEvent* event)
{
    // Counted for the process: the first resize is the window's own showing, before any list.
    static int s_resizeCount = 0;
    CFramelessWindow::resizeEvent(event);
    // The busy banner covers the content pages; it follows their geometry.
    if (m_pages->Banner() && m_pages->Stack())
        m_pages->Banner()->setGeometry(m_pages->Stack()->geometry());

    // The tool bar and the top area already take the window's width from the layout; fixing
    // their widths here as well would keep the window from ever getting narrower.
    if (s_resizeCount != 0)
        m_scanView->FollowResize();
    ++s_resizeCount;
}

void CMainUI::Relayout()
{
    QResizeEvent event(size(), size());
    QApplication::sendEvent(this, &event);
}
