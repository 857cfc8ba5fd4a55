#include "HeaderTexts.h"

#include "CFramelessWindow.h"
#include "CRichLabel.h"
#include "CShadeLabel.h"
#include "CStatusBar.h"
#include "CTextButton.h"
#include "MainUI.h"
#include "StyleTemplates.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

// The texts keep the window's translation context ("CMainUI"), where they were first looked up.

QWidget* CHeaderTexts::BuildBars(CFramelessWindow* window)
{
    m_pToolBar = new QToolBar(window);
    m_pToolBar->setContentsMargins(0, 0, 0, 0);
    m_pToolBar->setObjectName(QStringLiteral("MainUIToolBar"));
    m_pToolBar->setMovable(false);
    window->AddWidget(m_pToolBar);

    m_pTopStack = new QStackedWidget(m_pToolBar);
    m_pTopStack->setContentsMargins(0, 0, 0, 0);
    m_pTopStack->setMinimumWidth(ScaledInt(856));

    m_pStatusBar = new CStatusBar(window);
    m_pStatusBar->setObjectName(QStringLiteral("MainUIStatusBar"));
    m_pStatusBar->setMinimumHeight(ScaledInt(22));
    m_pStatusBar->setSizeGripEnabled(false);
    window->SetToolWidget(m_pStatusBar);

    return new QWidget(m_pTopStack);
}

void CHeaderTexts::BuildTexts(QWidget* scanning)
{
    m_pScoreName = new QLabel(QCoreApplication::translate("CMainUI", "Music List Score: "), scanning);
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
    m_pMessageLine->SetText(QCoreApplication::translate("CMainUI", "Scanning Library: "));
    m_pMessageLine->SetLineHeight(ScaledInt(20));

    m_pRetryButton = new CTextButton(scanning);
    m_pRetryButton->setObjectName(QStringLiteral("MainUIRetry"));
    m_pRetryButton->setContentsMargins(0, 0, 0, 0);
    m_pRetryButton->SetButtonText(QCoreApplication::translate("CMainUI", "Refix"));
    m_pRetryButton->hide();

    m_pApplyOrSave = new CRichLabel(scanning);
    m_pApplyOrSave->setObjectName(QStringLiteral("MainUIQuitOrSave"));
    m_pApplyOrSave->AddText(QCoreApplication::translate("CMainUI", "You can "), CRichLabel::Plain);
    m_pApplyOrSave->AddText(QCoreApplication::translate("CMainUI", "Apply Result"), CRichLabel::Link);
    m_pApplyOrSave->AddText(QCoreApplication::translate("CMainUI", " now, or "), CRichLabel::Plain);
    m_pApplyOrSave->AddText(QCoreApplication::translate("CMainUI", "Save Project"), CRichLabel::Link);
    m_pApplyOrSave->AddText(QCoreApplication::translate("CMainUI", " to continue next time."),
                            CRichLabel::Plain);
    m_pApplyOrSave->AdjustLabelSize();
    m_pApplyOrSave->hide();

    m_pMessageRow = new QHBoxLayout;
    m_pMessageRow->setContentsMargins(0, 0, 0, 0);
    // The line takes the row's room, so Refix stands at its end whatever the message says.
    m_pMessageRow->addWidget(m_pMessageLine, 1);
    m_pMessageRow->addWidget(m_pRetryButton);
}

void CHeaderTexts::BuildHintLine(QWidget* scanning, QWidget* progressBar)
{
    m_pHintLine = new CShadeLabel(m_pStatusBar);
    m_pHintLine->setObjectName(QStringLiteral("MainUIScroll"));
    // Long texts are elided where they are drawn: they never widen the header past the window.
    m_pHintLine->setMinimumWidth(ScaledInt(100));
    m_pHintLine->SetLineHeight(ScaledInt(20));
    m_pMessageLine->setMinimumWidth(ScaledInt(40));
    m_pHintLine->SetShadeHidden(true);

    m_pHeaderStack = new QStackedWidget(scanning);
    m_pHeaderStack->setContentsMargins(0, 0, 0, 0);
    m_pHeaderStack->addWidget(progressBar);
    m_pHeaderStack->addWidget(m_pHintLine);
    m_pHeaderStack->setCurrentIndex(CMainUI::HeaderProgress);
}

void CHeaderTexts::LayOut(QWidget* scanning, QWidget* picture, QWidget* home, QWidget* actions)
{
    auto* scoreRow = new QHBoxLayout;
    scoreRow->setContentsMargins(0, 0, 0, 0);
    scoreRow->addWidget(m_pScoreName);
    scoreRow->addWidget(m_pScoreLabel);
    scoreRow->addStretch();
    auto* scoreBlock = new QWidget(scanning);
    auto* blockLayout = new QVBoxLayout(scoreBlock);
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
    scanningLayout->addWidget(picture);
    scanningLayout->addSpacing(10);
    scanningLayout->addWidget(scoreBlock);
    scanningLayout->addSpacing(10);
    scanningLayout->addWidget(home, 0, Qt::AlignVCenter | Qt::AlignRight);
    scanningLayout->addSpacing(10);
    scanningLayout->addWidget(actions, 0, Qt::AlignCenter);
    scanningLayout->addSpacing(10);
}

void CHeaderTexts::BuildWelcome(QWidget* scanning)
{
    auto* welcomeHeader = new QWidget(m_pTopStack);
    welcomeHeader->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(welcomeHeader);
    icon->setObjectName(QStringLiteral("StartUIIcon"));
    m_pWelcomeTitle = new QLabel(QCoreApplication::translate("CMainUI", "Welcome!"), welcomeHeader);
    m_pWelcomeTitle->setObjectName(QStringLiteral("StartUIWelcome"));
    m_pWelcomeText =
        new QLabel(QCoreApplication::translate(
                       "CMainUI", "Tidewell is the only tool you need to tidy your music library!"),
                   welcomeHeader);
    m_pWelcomeText->setObjectName(QStringLiteral("StartUIFunc"));
    auto* welcomeTexts = new QVBoxLayout;
    welcomeTexts->setSpacing(20);
    welcomeTexts->addWidget(m_pWelcomeTitle);
    welcomeTexts->addWidget(m_pWelcomeText);
    welcomeTexts->addStretch();
    auto* welcomeLayout = new QHBoxLayout(welcomeHeader);
    welcomeLayout->addSpacing(50);
    welcomeLayout->addWidget(icon);
    welcomeLayout->addSpacing(20);
    welcomeLayout->addLayout(welcomeTexts);
    welcomeLayout->addStretch();

    m_pTopStack->addWidget(scanning);
    m_pTopStack->addWidget(welcomeHeader);
    m_pTopStack->setCurrentIndex(CMainUI::TopWelcome);
    m_pToolBar->setFixedHeight(ScaledInt(106));
    m_pToolBar->addWidget(m_pTopStack);
}

QString CHeaderTexts::ScoreText() const
{
    return m_pScoreLabel->text();
}

QString CHeaderTexts::MessageText() const
{
    return m_pMessageLine->text();
}

void CHeaderTexts::ShowScore(double score)
{
    m_pScoreLabel->setText(QString::number(static_cast<int>(score / 100.0)));
}

void CHeaderTexts::SetScoreShown(bool shown)
{
    m_pScoreName->setVisible(shown);
    m_pScoreLabel->setVisible(shown);
}

void CHeaderTexts::AddHints(const QStringList& texts)
{
    for (const QString& text : texts)
        m_pHintLine->AddText(text);
}

void CHeaderTexts::ResetHints(const QStringList& tips)
{
    m_pHintLine->Clear();
    AddHints(tips);
    m_pHintLine->SetShadeHidden(false);
}

void CHeaderTexts::RetranslateScanning()
{
    m_pScoreName->setText(QCoreApplication::translate("CMainUI", "Music List Score: "));
    m_pRetryButton->SetButtonText(QCoreApplication::translate("CMainUI", "Refix"));
    m_pApplyOrSave->Clear();
    m_pApplyOrSave->AppendText(QCoreApplication::translate("CMainUI", "You can "), 0);
    m_pApplyOrSave->AppendText(QCoreApplication::translate("CMainUI", "Apply Result"), 1);
    m_pApplyOrSave->AppendText(QCoreApplication::translate("CMainUI", " now, or "), 0);
    m_pApplyOrSave->AppendText(QCoreApplication::translate("CMainUI", "Save Project"), 1);
    m_pApplyOrSave->AppendText(QCoreApplication::translate("CMainUI", " to continue next time."), 0);
    m_pApplyOrSave->AdjustLabelSize();
}

void CHeaderTexts::RetranslateWelcome()
{
    m_pWelcomeTitle->setText(QCoreApplication::translate("CMainUI", "Welcome!"));
    m_pWelcomeText->setText(QCoreApplication::translate(
        "CMainUI", "Tidewell is the only tool you need to tidy your music library!"));
}
