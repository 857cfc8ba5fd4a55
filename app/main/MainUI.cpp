#include "MainUI.h"

#include "ActionButtonLook.h"
#include "AnalyReport.h"
#include "AnalyWidget.h"
#include "AnalyzeThread.h"
#include "AppGlobals.h"
#include "AppSettings.h"
#include "ApplyThread.h"
#include "BugReportSender.h"
#include "CMusicLink.h"
#include "CRichLabel.h"
#include "CShadeLabel.h"
#include "CStatusBar.h"
#include "CTextButton.h"
#include "CWarnMessage.h"
#include "Duplicate.h"
#include "DuplicateControl.h"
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
#include "StyleTemplates.h"
#include "UILog.h"
#include "WorkFiles.h"
#include "WorkFolderCleaner.h"
#include "kestrine.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

CMainUI::CMainUI(QWidget* parent)
    : CFramelessWindow(parent), m_header(std::make_unique<CRunHeader>()),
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
    m_pMainMenu = new CMainMenu(this, m_flow);
    m_pMainMenu->Build(m_pPauseControl);
    connect(m_pMainMenu, &CMainMenu::SaveRequested, this, [this]() { ApplyOrSave(); });
    connect(m_pMainMenu, &CMainMenu::PreferencesRequested, this, &CMainUI::Preferences);
    CreateMusicLink();
    ConnectMainSignals();

    m_pRetryButton->installEventFilter(this);
    m_scanView->List()->installEventFilter(this);
    m_pActionStack->installEventFilter(this);
    m_pHomeButton->parentWidget()->installEventFilter(this);

    m_pReadyLoadThread = new CReadyLoadThread(this);
    m_files = std::make_unique<CWorkFiles>(this, m_pMusicLink, m_pReport, m_pResultMarks, m_pDuplicate);
    m_pAnalyzeThread = new CAnalyzeThread(this, m_pReport, m_pDuplicate, m_pMusicLink);
    m_pApplyThread = new CApplyThread(this, m_pReport, m_pDuplicate);
    connect(m_pReadyLoadThread, &CReadyLoadThread::ReadyToLoadingOK, this,
            [this](bool ok, unsigned generation)
            {
                if (generation == RunGeneration())
                    ReadyToLoadingOK(ok);
            });
    connect(m_pAnalyzeThread, &CAnalyzeThread::UpdateProcess, this,
            [this](int value)
            {
                if (!IsStopRequested())
                    UpdateProcess(value);
            });
    connect(m_pAnalyzeThread, &CAnalyzeThread::SandUpdataReport, this,
            [this](unsigned generation)
            {
                if (!IsStopRequested() && generation == RunGeneration())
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
    delete m_pContentStack;
    m_pContentStack = nullptr;
    m_pReport = nullptr;
    m_pStartUI = nullptr;
    m_pDuplicate = nullptr;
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
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setContentsMargins(0, 0, 0, 0);
    m_pToolBar->setObjectName(QStringLiteral("MainUIToolBar"));
    m_pToolBar->setMovable(false);
    AddWidget(m_pToolBar);

    m_pTopStack = new QStackedWidget(m_pToolBar);
    m_pTopStack->setContentsMargins(0, 0, 0, 0);
    m_pTopStack->setMinimumWidth(ScaledInt(856));

    m_pStatusBar = new CStatusBar(this);
    m_pStatusBar->setObjectName(QStringLiteral("MainUIStatusBar"));
    m_pStatusBar->setMinimumHeight(ScaledInt(22));
    m_pStatusBar->setSizeGripEnabled(false);
    SetToolWidget(m_pStatusBar);

    // Scanning header.
    auto* scanning = new QWidget(m_pTopStack);
    BuildHeaderTexts(scanning);
    BuildHeaderProgress(scanning);
    BuildActionButtons(scanning);
    LayOutScanningHeader(scanning);

    // Welcome header.
    BuildWelcomeHeader();
    m_pTopStack->addWidget(scanning);
    m_pTopStack->addWidget(m_pWelcomeHeader);
    m_pTopStack->setCurrentIndex(TopWelcome);
    m_pToolBar->setFixedHeight(ScaledInt(106));
    m_pToolBar->addWidget(m_pTopStack);

    // Content pages.
    m_pContentStack = new QStackedWidget(this);
    m_pContentStack->setFocusPolicy(Qt::NoFocus);
    m_pContentStack->setContentsMargins(0, 0, 0, 0);

    QWidget* scanView = m_scanView->Build(this);

    m_pReport = new CAnalyReport(m_iMediaHandle, this);
    m_pReport->setFocusPolicy(Qt::ClickFocus);
    m_pStartUI = new CStartUI(this);
    m_pStartUI->setObjectName(QStringLiteral("StartUIName"));
    m_pStartUI->SetIdleTest([this]() { return !IsBusy() && m_pContentStack->currentIndex() == PageStart; });
    m_pDuplicate = new CDuplicate(m_iMediaHandle, m_pMusicLink, this);
    m_pDuplicateControl = new CDuplicateControl(*this, m_pDuplicate, this);

    m_pContentStack->addWidget(scanView);
    m_pContentStack->addWidget(m_pReport);
    m_pContentStack->addWidget(m_pStartUI);
    m_pContentStack->addWidget(m_pDuplicate);
    m_pContentStack->setCurrentIndex(PageStart);

    auto* container = new QWidget(this);
    auto* containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->setSpacing(0);
    containerLayout->addWidget(m_pContentStack, 1);
    SetCentralWidget(container);

    m_pBusyBanner = new CAnalyWidget(m_pContentStack, container);
    m_pBusyBanner->hide();
}

// The scanning header's picture, score, message line with its Refix button, and the sentence
// that offers Apply and Save.
void CMainUI::BuildHeaderTexts(QWidget* scanning)
{
    m_header->BuildPicture(scanning);

    m_pScoreName = new QLabel(tr("Music List Score: "), scanning);
    m_pScoreName->setObjectName(QStringLiteral("MainUIScoreName"));
    m_pScoreLabel = new QLabel(QStringLiteral("100"), scanning);
    m_pScoreLabel->setObjectName(QStringLiteral("MainUIScore"));
    m_pScoreLabel->setMinimumWidth(ScaledInt(100));
    for (QLabel* label : {m_pScoreName, m_pScoreLabel})
    {
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    }
    SetScoreShown(false);

    m_pMessageLine = new CShadeLabel(m_pStatusBar);
    m_pMessageLine->setObjectName(QStringLiteral("MainUIFixing"));
    m_pMessageLine->SetText(tr("Scanning Library: "));
    m_pMessageLine->SetLineHeight(ScaledInt(20));

    m_pRetryButton = new CTextButton(scanning);
    m_pRetryButton->setObjectName(QStringLiteral("MainUIRetry"));
    m_pRetryButton->setContentsMargins(0, 0, 0, 0);
    m_pRetryButton->SetButtonText(tr("Refix"));
    m_pRetryButton->hide();

    m_pApplyOrSave = new CRichLabel(scanning);
    m_pApplyOrSave->setObjectName(QStringLiteral("MainUIQuitOrSave"));
    m_pApplyOrSave->AddText(tr("You can "), CRichLabel::Plain);
    m_pApplyOrSave->AddText(tr("Apply Result"), CRichLabel::Link);
    m_pApplyOrSave->AddText(tr(" now, or "), CRichLabel::Plain);
    m_pApplyOrSave->AddText(tr("Save Project"), CRichLabel::Link);
    m_pApplyOrSave->AddText(tr(" to continue next time."), CRichLabel::Plain);
    m_pApplyOrSave->AdjustLabelSize();
    m_pApplyOrSave->hide();

    m_pMessageRow = new QHBoxLayout;
    m_pMessageRow->setContentsMargins(0, 0, 0, 0);
    // The line takes the row's room, so Refix stands at its end whatever the message says.
    m_pMessageRow->addWidget(m_pMessageLine, 1);
    m_pMessageRow->addWidget(m_pRetryButton);
}

// The scanning header's progress bar and the hint line that takes its place.
void CMainUI::BuildHeaderProgress(QWidget* scanning)
{
    m_header->BuildProgress(scanning, this);

    m_pHintLine = new CShadeLabel(m_pStatusBar);
    m_pHintLine->setObjectName(QStringLiteral("MainUIScroll"));
    // Long texts are elided where they are drawn: they never widen the header past the window.
    m_pHintLine->setMinimumWidth(ScaledInt(100));
    m_pHintLine->SetLineHeight(ScaledInt(20));
    m_pMessageLine->setMinimumWidth(ScaledInt(40));
    m_pHintLine->SetShadeHidden(true);

    m_pHeaderStack = new QStackedWidget(scanning);
    m_pHeaderStack->setContentsMargins(0, 0, 0, 0);
    m_pHeaderStack->addWidget(m_header->ProgressBar());
    m_pHeaderStack->addWidget(m_pHintLine);
    m_pHeaderStack->setCurrentIndex(HeaderProgress);
}

// The scanning header's action buttons, one shown at a time, and Home.
void CMainUI::BuildActionButtons(QWidget* scanning)
{
    m_pActionStack = new QStackedWidget(scanning);
    m_pActionStack->setFixedSize(ScaledInt(132), ScaledInt(43));
    m_pActionStack->setFocusPolicy(Qt::NoFocus);
    m_pPauseControl = new CPauseControl(
        CActionButtonLook::MakeButton(m_pActionStack, tr("   Pause"), QStringLiteral("main_cancelbut"),
                                      QStringLiteral("pause"), QStringLiteral("#3d90c5"), 132),
        this);
    m_pFixAllButton =
        CActionButtonLook::MakeButton(m_pActionStack, tr("   Fix All"), QStringLiteral("main_fixallbut"),
                                      QStringLiteral("fixallbut"), QStringLiteral("#954804"), 132);
    m_pApplyButton =
        CActionButtonLook::MakeButton(m_pActionStack, tr("Apply"), QStringLiteral("main_applybut"),
                                      QStringLiteral("apply"), QStringLiteral("#954804"), 132);
    m_pReturnButton =
        CActionButtonLook::MakeButton(m_pActionStack, tr("  Try Again"), QStringLiteral("main_selectbut"),
                                      QStringLiteral("return"), QStringLiteral("#954804"), 132);
    m_pScanButton =
        CActionButtonLook::MakeButton(m_pActionStack, tr("   Scan"), QStringLiteral("main_scanbut"),
                                      QStringLiteral("scan"), QStringLiteral("#3d90c5"), 132);
    m_pRemoveButton =
        CActionButtonLook::MakeButton(m_pActionStack, tr("   Remove"), QStringLiteral("main_removebut"),
                                      QStringLiteral("remove"), QStringLiteral("#954804"), 132);
    for (QPushButton* button : {m_pPauseControl->Button(), m_pFixAllButton, m_pApplyButton, m_pReturnButton,
                                m_pScanButton, m_pRemoveButton})
        m_pActionStack->addWidget(button);
    m_pActionStack->setCurrentIndex(ActionPause);
    CActionButtonLook::FitStack(m_pActionStack);
    connect(m_pActionStack, &QStackedWidget::currentChanged, this,
            [this] { CActionButtonLook::FitStack(m_pActionStack); });
    // The button pictures carry their icon at the left and are never mirrored: the texts keep
    // their room beside it in both directions.
    m_pActionStack->setLayoutDirection(Qt::LeftToRight);

    m_pHomeButton = new QPushButton(tr("  Home"), this);
    m_pHomeButton->setObjectName(QStringLiteral("main_gohome"));
    m_pHomeButton->setFocusPolicy(Qt::StrongFocus);
    m_pHomeButton->setAutoDefault(true);
    m_pHomeButton->setLayoutDirection(Qt::LeftToRight);
    // Its picture carries the icon at the left like the action buttons': the same padding keeps
    // the text clear of the icon. Leading blanks alone do not, because in right-to-left they are
    // laid out after the text, and the text then runs into the icon.
    m_pHomeButton->setProperty("actionPicture", QStringLiteral("home"));
    m_pHomeButton->setProperty("actionColour", QStringLiteral("#3d90c5"));
    m_pHomeButton->setProperty("actionWidth", 112.0);
    CActionButtonLook::FitText(m_pHomeButton);
}

void CMainUI::LayOutScanningHeader(QWidget* scanning)
{
    auto* scoreRow = new QHBoxLayout;
    scoreRow->setContentsMargins(0, 0, 0, 0);
    scoreRow->addWidget(m_pScoreName);
    scoreRow->addWidget(m_pScoreLabel);
    scoreRow->addStretch();
    m_pScoreBlock = new QWidget(scanning);
    auto* blockLayout = new QVBoxLayout(m_pScoreBlock);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    blockLayout->setSpacing(0);
    blockLayout->addLayout(scoreRow);
    // The gaps give way when a hint or a message wraps onto a second line, or when the paused
    // fix shows its sentence under the message: every line of them stays whole in the header.
    blockLayout->addSpacerItem(
        new QSpacerItem(0, ScaledInt(10), QSizePolicy::Minimum, QSizePolicy::Preferred));
    blockLayout->addWidget(m_pHeaderStack);
    blockLayout->addSpacerItem(
        new QSpacerItem(0, ScaledInt(10), QSizePolicy::Minimum, QSizePolicy::Preferred));
    blockLayout->addLayout(m_pMessageRow);
    blockLayout->addWidget(m_pApplyOrSave, 0, Qt::AlignLeading);
    blockLayout->addStretch();

    auto* scanningLayout = new QHBoxLayout(scanning);
    scanningLayout->setContentsMargins(0, 0, 0, 0);
    scanningLayout->addSpacing(10);
    scanningLayout->addWidget(m_header->Picture());
    scanningLayout->addSpacing(10);
    scanningLayout->addWidget(m_pScoreBlock);
    scanningLayout->addSpacing(10);
    scanningLayout->addWidget(m_pHomeButton, 0, Qt::AlignVCenter | Qt::AlignRight);
    scanningLayout->addSpacing(10);
    scanningLayout->addWidget(m_pActionStack, 0, Qt::AlignCenter);
    scanningLayout->addSpacing(10);
}

void CMainUI::BuildWelcomeHeader()
{
    m_pWelcomeHeader = new QWidget(m_pTopStack);
    m_pWelcomeHeader->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(m_pWelcomeHeader);
    icon->setObjectName(QStringLiteral("StartUIIcon"));
    m_pWelcomeTitle = new QLabel(tr("Welcome!"), m_pWelcomeHeader);
    m_pWelcomeTitle->setObjectName(QStringLiteral("StartUIWelcome"));
    m_pWelcomeText =
        new QLabel(tr("Tidewell is the only tool you need to tidy your music library!"), m_pWelcomeHeader);
    m_pWelcomeText->setObjectName(QStringLiteral("StartUIFunc"));
    auto* welcomeTexts = new QVBoxLayout;
    welcomeTexts->setSpacing(20);
    welcomeTexts->addWidget(m_pWelcomeTitle);
    welcomeTexts->addWidget(m_pWelcomeText);
    welcomeTexts->addStretch();
    auto* welcomeLayout = new QHBoxLayout(m_pWelcomeHeader);
    welcomeLayout->addSpacing(50);
    welcomeLayout->addWidget(icon);
    welcomeLayout->addSpacing(20);
    welcomeLayout->addLayout(welcomeTexts);
    welcomeLayout->addStretch();
}

// The scan view: the list of the tracks being loaded and its own scroll bar.
void CMainUI::CreateMusicLink()
{
    m_pMusicLink = new CMusicLink(this, this);
    m_pResultMarks = new CResultMarks(m_pMusicLink, this);
    m_pReport->SetMusicLink(m_pMusicLink);
    m_pReport->SetStopState(0);
    m_pDuplicate->SetMusicLink(m_pMusicLink);
    m_pDuplicate->SetStateWriter(m_pReport->StateWriter());
    connect(m_pMusicLink, &CMusicLink::SendLoadOK, this, &CMainUI::AcceptLoadOK);
    connect(m_pMusicLink, &CMusicLink::SendDowldInfo, this, &CMainUI::AcceptDowldInfo);
    connect(m_pMusicLink, &CMusicLink::SendLoadTracks, this, &CMainUI::LoadMusicBatch);
    connect(m_pMusicLink, &CMusicLink::UpdateProcess, this, &CMainUI::UpdateProcess);
}

void CMainUI::ConnectMainSignals()
{
    connect(m_pReport, &CAnalyReport::UpdateProcess, this, &CMainUI::UpdateProcess);
    connect(m_pReport, &CAnalyReport::ReportFixInfo, this, &CMainUI::ReportFixInfo);
    connect(m_pReport, &CAnalyReport::StartFixAll, this, &CMainUI::StartFixAll);
    connect(m_pReport, &CAnalyReport::EndFialedState, this, &CMainUI::EndFialedState);
    connect(m_pReport, &CAnalyReport::ResultChanged, this, &CMainUI::ResultChanged);
    connect(m_pReport, &CAnalyReport::ReportFixAllComplete, this, &CMainUI::ReportFixAllComplete);
    connect(m_pReport, &CAnalyReport::ShowProcessingFailed, this, &CMainUI::ShowProcessingFailed);
    connect(m_pReport, &CAnalyReport::HideProcessing, this, &CMainUI::HideProcessing);
    connect(m_pDuplicate, &CDuplicate::SetRemoveEnable, m_pDuplicateControl,
            &CDuplicateControl::SetRemoveEnable);
    connect(m_pDuplicate, &CDuplicate::AddFixMissNum, this, &CMainUI::AddFixMissNum);
    // The page reports the removed count only; the scan's counts it would overwrite are needed
    // again when the last copy comes back or the language changes.
    connect(m_pDuplicate, &CDuplicate::StartFixAll, m_pDuplicateControl,
            [this](const QString&, const QString& removed, int, int)
            { m_pDuplicateControl->ShowRemovedCount(removed.toInt()); });
    connect(m_pDuplicate, &CDuplicate::Complete, this, &CMainUI::LoadStartParam);
    connect(m_pStartUI, &CStartUI::Duplicate, m_pDuplicateControl, &CDuplicateControl::Duplicate);
    connect(m_pStartUI, &CStartUI::Complete, this, &CMainUI::LoadStartParam);
    connect(m_pStartUI, &CStartUI::SetPreferences, this, &CMainUI::Preferences);
    // The start page stays as it was; only the user is told why nothing opens.
    connect(m_pStartUI, &CStartUI::LoadSaveFailed, this,
            [this]()
            {
                CWarnMessage::ShowMessage(this, QString(),
                                          tr("Invalid project file. Please go back and try again."), 0,
                                          QString(), QString(), QString(), 0);
            });
    connect(m_pApplyOrSave, &CRichLabel::Clicked, this, [this](int which) { ApplyOrSave(which); });
    connect(m_pHomeButton, &QPushButton::clicked, this, &CMainUI::GoHome);
    connect(m_pPauseControl, &CPauseControl::Clicked, this, &CMainUI::CancelGroup);
    connect(m_pFixAllButton, &QPushButton::clicked, this, &CMainUI::Fixall);
    connect(m_pApplyButton, &QPushButton::clicked, this, &CMainUI::ApplyiTunes);
    connect(m_pReturnButton, &QPushButton::clicked, this, &CMainUI::LoadXMLPath);
    connect(m_scanView->ScrollBar(), &QScrollBar::valueChanged, this,
            [this](int first) { m_scanView->ShowFrom(first); });
    connect(m_pRetryButton, &QPushButton::clicked, this, &CMainUI::ButControl);
    connect(m_pScanButton, &QPushButton::clicked, m_pDuplicateControl, &CDuplicateControl::ScanDuplicate);
    connect(m_pRemoveButton, &QPushButton::clicked, m_pDuplicateControl, &CDuplicateControl::RemoveDuplicate);
}

QString CMainUI::ScoreText() const
{
    return m_pScoreLabel->text();
}

QString CMainUI::MessageText() const
{
    return m_pMessageLine->text();
}

EWorkMode CMainUI::GetWorkMode() const
{
    return g_nWorkMode.load();
}

void CMainUI::GetWorkState(int* stage, int* runState) const
{
    if (stage)
        *stage = static_cast<int>(m_flow.Stage());
    if (runState)
        *runState = static_cast<int>(m_flow.RunState());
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

void CMainUI::ShowDuplicateStart()
{
    m_header->StopMovie(true);
    m_header->SetPicture(QStringLiteral("duplicate"));
    m_pHeaderStack->setCurrentIndex(HeaderHint);
    m_pContentStack->setCurrentIndex(PageDuplicate);
    m_pActionStack->setCurrentIndex(ActionScan);
    m_pTopStack->setCurrentIndex(TopScanning);
    SetScoreShown(false);
}

void CMainUI::SetMessageText(const QString& text)
{
    m_pMessageLine->SetText(text);
}

void CMainUI::ScanForDuplicates(const QStringList& paths)
{
    LoadStartParam(paths, g_strDBPath, RunModeDuplicateFiles);
}

bool CMainUI::EnterRemoval()
{
    if (!m_flow.BeginRemoval())
        return false;
    m_pRetryButton->hide();
    m_pBusyBanner->ShowLoading(true);
    m_pPauseControl->SetActions(true, false);
    m_pPauseControl->SetLook(true);
    m_pActionStack->setCurrentIndex(ActionPause);
    m_pHeaderStack->setCurrentIndex(HeaderHint);
    return true;
}

bool CMainUI::ApplyThreadRunning() const
{
    return m_pApplyThread->isRunning();
}

void CMainUI::StartApplyThread()
{
    m_pApplyThread->start(QThread::InheritPriority);
}

bool CMainUI::RemoveEnabled() const
{
    return m_pRemoveButton->isEnabled();
}

void CMainUI::SetRemoveEnabled(bool enabled)
{
    m_pRemoveButton->setEnabled(enabled);
}

bool CMainUI::ShowsRemoveAction() const
{
    return m_pActionStack->currentIndex() == ActionRemove;
}

int CMainUI::ScannedSongs() const
{
    return m_words.Count().toInt();
}

int CMainUI::DuplicatesFound() const
{
    return m_words.Code();
}

bool CMainUI::eventFilter(QObject* watched, QEvent* event)
{
    // A new text on an action button (a language switch, Pause turning into Continue) asks its
    // parent for a new layout: the text's size is fitted then.
    if (event->type() == QEvent::LayoutRequest &&
        (watched == m_pActionStack || (m_pHomeButton && watched == m_pHomeButton->parentWidget())))
    {
        for (QPushButton* button : {m_pPauseControl->Button(), m_pFixAllButton, m_pApplyButton,
                                    m_pReturnButton, m_pScanButton, m_pRemoveButton, m_pHomeButton})
            CActionButtonLook::FitText(button);
    }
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
    if (m_pBusyBanner && m_pContentStack)
        m_pBusyBanner->setGeometry(m_pContentStack->geometry());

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
