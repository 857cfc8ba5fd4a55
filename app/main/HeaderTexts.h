#pragma once

#include <QString>
#include <QStringList>

class CFramelessWindow;
class CRichLabel;
class CShadeLabel;
class CStatusBar;
class CTextButton;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QToolBar;
class QWidget;

// The texts of the main window's tool bar and status bar: the top stack with its scanning and
// welcome headers, the score, the hint line and the progress bar it takes turns with, the message
// line with its Refix button, and the sentence that offers Apply and Save. The window says what
// they say; this keeps which widget says it.
//
// Threading: GUI thread. Ownership: the window owns this; the widgets it makes are children of
// the window's tool bar and status bar, as when the window made them itself.
class CHeaderTexts
{
public:
    // The tool bar with the top stack, and the status bar, both the window's; answers the
    // scanning header, a page of the top stack, that the following steps fill.
    QWidget* BuildBars(CFramelessWindow* window);
    // The score, the message line with Refix, and the Apply or Save sentence.
    void BuildTexts(QWidget* scanning);
    // The hint line and the stack in which it takes turns with progressBar.
    void BuildHintLine(QWidget* scanning, QWidget* progressBar);
    // The scanning header's row: the picture, the texts, Home and the action stack.
    void LayOut(QWidget* scanning, QWidget* picture, QWidget* home, QWidget* actions);
    // The welcome header; then both headers go into the top stack, the welcome one shown.
    void BuildWelcome(QWidget* scanning);

    QStackedWidget* TopStack() const { return m_pTopStack; }
    QStackedWidget* HeaderStack() const { return m_pHeaderStack; }
    CShadeLabel* MessageLine() const { return m_pMessageLine; }
    CShadeLabel* HintLine() const { return m_pHintLine; }
    CTextButton* RetryButton() const { return m_pRetryButton; }
    CRichLabel* ApplyOrSave() const { return m_pApplyOrSave; }
    QString ScoreText() const;
    QString MessageText() const;

    // The score as shown: score out of 10000 as a whole percentage.
    void ShowScore(double score);
    // The score stands beside a result only: before a scan and while one runs it has no value
    // yet, and a run that found no music has none at all. Its room stays, so nothing moves.
    void SetScoreShown(bool shown);
    void AddHints(const QStringList& texts);
    // The hint line shows these texts in place of the ones before.
    void ResetHints(const QStringList& tips);

    // The scanning header's fixed texts and the welcome header's, in the language now installed.
    void RetranslateScanning();
    void RetranslateWelcome();

private:
    QStackedWidget* m_pTopStack = nullptr;
    QToolBar* m_pToolBar = nullptr;
    CStatusBar* m_pStatusBar = nullptr;
    QLabel* m_pScoreName = nullptr;
    QLabel* m_pScoreLabel = nullptr;
    CShadeLabel* m_pMessageLine = nullptr;
    CTextButton* m_pRetryButton = nullptr;
    CRichLabel* m_pApplyOrSave = nullptr;
    QHBoxLayout* m_pMessageRow = nullptr;
    CShadeLabel* m_pHintLine = nullptr;
    QStackedWidget* m_pHeaderStack = nullptr;
    QLabel* m_pWelcomeTitle = nullptr;
    QLabel* m_pWelcomeText = nullptr;
};
