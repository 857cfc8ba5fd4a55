// The texts, the picture and the action that say where the main window stands.
#include "StateTexts.h"

#include "ActionButtons.h"
#include "AnalyReport.h"
#include "CRichLabel.h"
#include "CShadeLabel.h"
#include "CTextButton.h"
#include "CountTexts.h"
#include "FixRunWords.h"
#include "HeaderTexts.h"
#include "MainUI.h"
#include "PauseControl.h"
#include "RunHeader.h"
#include "RunShared.h"
#include "WindowFlow.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStackedWidget>

// The texts keep the window's translation context ("CMainUI"), where they were first looked up.

namespace
{

// Codes of the report page's summaries (StartFixAll's second number) and of a running fix.
constexpr int kFixingArtworkOrAlbum = -2;
constexpr int kFixingUnrecognized = -3;
// A category's summary on the report page carries its message's code (-4 and below).
constexpr int kCategorySummary = -4;

} // namespace

void CStateTexts::Work(const QString& lastPath)
{
    const bool paused = m_flow.IsPaused();
    m_actions.Pause()->RetranslateLook(paused);
    const QString fileName = lastPath.mid(lastPath.lastIndexOf(QLatin1Char('/')) + 1);
    switch (m_flow.Stage())
    {
    case EWorkStage::Loading:
        if (paused)
            m_texts.MessageLine()->SetText(QCoreApplication::translate(
                "CMainUI", "Paused. Wanna continue and explore the world of music?"));
        else if (m_flow.Opening() == CWindowFlow::EOpening::Load)
            m_texts.MessageLine()->SetText(QCoreApplication::translate("CMainUI", "Loading, please wait..."));
        else
            m_texts.MessageLine()->SetText(
                QCoreApplication::translate("CMainUI", "%1  %2  %3")
                    .arg(QCoreApplication::translate("CMainUI", "Scanning Library: "),
                         QCoreApplication::translate("CMainUI", "Library Music"), fileName));
        break;
    case EWorkStage::Analysing:
        if (paused)
            m_texts.MessageLine()->SetText(QCoreApplication::translate("CMainUI", "Pause"));
        else
            m_texts.MessageLine()->SetText(
                QCoreApplication::translate("CMainUI", "%1  %2  %3")
                    .arg(QCoreApplication::translate("CMainUI", "Analyzing Library: "),
                         QCoreApplication::translate("CMainUI", "Library Music"), fileName));
        break;
    case EWorkStage::Fixing:
        if (paused)
        {
            m_texts.MessageLine()->SetText(QCoreApplication::translate("CMainUI", "Paused."));
            m_texts.ApplyOrSave()->show();
            break;
        }
        m_texts.ApplyOrSave()->hide();
        if (m_words.Code() == kFixingArtworkOrAlbum && m_words.Value() == kFixingArtworkOrAlbum)
            m_texts.MessageLine()->SetText(
                QCoreApplication::translate("CMainUI", "Fixing Songs Without Album Artwork: %1")
                    .arg(m_words.Count()));
        else if (m_words.Code() == kFixingArtworkOrAlbum)
            m_texts.MessageLine()->SetText(
                QCoreApplication::translate("CMainUI", "Fixing Songs Without Album: %1")
                    .arg(m_words.Count()));
        else if (m_words.Value() == kFixingArtworkOrAlbum)
            m_texts.MessageLine()->SetText(
                QCoreApplication::translate("CMainUI", "Fixing Songs Without Artist: %1")
                    .arg(m_words.Count()));
        else if (m_words.Value() == kFixingUnrecognized)
            m_texts.MessageLine()->SetText(
                QCoreApplication::translate("CMainUI", "Fixing unrecognized song: %1").arg(m_words.Count()));
        else
            m_texts.MessageLine()->SetText(
                QCoreApplication::translate("CMainUI", "Continue to fix, please wait a moment."));
        break;
    case EWorkStage::Applying:
        if (paused)
            m_texts.MessageLine()->SetText(QCoreApplication::translate(
                "CMainUI", "Paused. Wanna continue and experience a new library?"));
        else if (m_flow.Opening() == CWindowFlow::EOpening::Apply)
            m_texts.MessageLine()->SetText(
                QCoreApplication::translate("CMainUI", "Applying the results, please wait a moment."));
        else if (m_flow.Opening() == CWindowFlow::EOpening::Removal)
            m_texts.MessageLine()->SetText(
                QCoreApplication::translate("CMainUI", "Removing duplicates music, please wait..."));
        else
            m_texts.MessageLine()->SetText(QCoreApplication::translate(
                "CMainUI", "Continue to apply the results,please wait a moment."));
        break;
    default:
        break;
    }
}

void CStateTexts::Score()
{
    const double score = m_shared.Score();
    if (score < 7000.0)
        m_texts.ResetHints(
            {QCoreApplication::translate(
                 "CMainUI", "Uh, mess library. It is urgent to clean up your music now. Let's start."),
             QCoreApplication::translate("CMainUI",
                                         "Dear, how mess your library is. May I help you clean up it?"),
             QCoreApplication::translate("CMainUI",
                                         "Oops, music library in chaos! Go ahead to clean up them now.")});
    else if (score < 8000.0)
        m_texts.ResetHints(
            {QCoreApplication::translate(
                 "CMainUI",
                 "It looks OK. But the library looks incomplete. Why not Fix All and perfect them?"),
             QCoreApplication::translate(
                 "CMainUI",
                 "Looks OK but you'd better clean up your library soon. Why not let me help you, darling?"),
             QCoreApplication::translate(
                 "CMainUI",
                 "Oh, dear, just slow down and take care of your lovely songs. They need your attention.")});
    else if (score < 9000.0)
        m_texts.ResetHints(
            {QCoreApplication::translate(
                 "CMainUI",
                 "Nice library list. Take a little time will make it more charming. Go to Fix All."),
             QCoreApplication::translate(
                 "CMainUI", "How considerate you are. I can not wait to listen to them any more."),
             QCoreApplication::translate(
                 "CMainUI", "I can't believe!  You get such a good result. Wanna break the record?")});
    else
        m_texts.ResetHints(
            {QCoreApplication::translate("CMainUI",
                                         "Almost perfect. Only one click will organize them well. Just go!"),
             QCoreApplication::translate(
                 "CMainUI",
                 "You won't believe me. Few songs are incomplete. Just one click will recover them."),
             QCoreApplication::translate(
                 "CMainUI",
                 "Aha, excellent. But I have the magic power to make it better. Wanna experience?")});

    m_texts.MessageLine()->SetText(
        CCountTexts::ScoreMessage(m_words.Value(), m_words.Count().toInt(), m_words.Code()));
}

void CStateTexts::Apply()
{
    // After a failed apply the hint names what failed, as the apply's end set it.
    const QStringList failures = m_flow.IsApplied() ? m_words.ApplyFailureSentences(m_report) : QStringList();
    m_texts.ResetHints(failures.isEmpty() ? m_words.FixEndHints(m_report) : failures);
    if (!failures.isEmpty())
    {
        m_texts.MessageLine()->SetText(failures.join(QLatin1Char(' ')));
    }
    else if (m_flow.IsApplied())
    {
        // After an apply the message is the apply's own; it follows the language too.
        m_texts.MessageLine()->SetText(
            m_shared.Score() >= 10000.0
                ? QCoreApplication::translate("CMainUI", "Results applyed.")
                : QCoreApplication::translate("CMainUI", "Results applyed. You can try fix again."));
    }
    else if (m_words.Value() >= 1)
    {
        m_texts.MessageLine()->SetText(
            CCountTexts::FixResult(m_words.Count().toInt(), m_words.Code(), m_words.Value()));
    }
    else if (m_words.Value() <= kCategorySummary)
    {
        // The summary of the category last shown, as the page sent it.
        m_texts.MessageLine()->SetText(
            CCountTexts::ScoreMessage(m_words.Value(), m_words.Count().toInt(), m_words.Code()));
    }
    else if (m_words.Count() == QLatin1String("-1"))
    {
        m_texts.MessageLine()->SetText(
            QCoreApplication::translate("CMainUI", "Congratulations, your music library is 100% cleaned!"));
    }
}

void CStateTexts::Empty(EMusicRunMode mode)
{
    if (m_flow.IsApplied())
    {
        ShowAllApplied();
        return;
    }
    if (!m_flow.IsAllClean())
    {
        m_actions.Return()->setText(QCoreApplication::translate("CMainUI", "  Try Again"));
        m_texts.ResetHints(
            {QCoreApplication::translate("CMainUI", "Unbelievable, no music files found! Wanna try again?"),
             QCoreApplication::translate(
                 "CMainUI", "Hah,nothing found. You must be playing \"hide-and-seek\" with me.")});
        m_texts.MessageLine()->SetText(EmptyResult(mode));
        return;
    }
    // A run that found nothing to mend: no message, and the way back stays "Return".
    m_actions.Return()->setText(QCoreApplication::translate("CMainUI", "Return"));
    if (IsDuplicateRun(m_shared.ResultType()))
        m_texts.ResetHints(
            {QCoreApplication::translate("CMainUI", "Hah, no duplicaites on your PC. Satisfied?"),
             QCoreApplication::translate("CMainUI", "Huh! I'm having a day off--no duplicates found today."),
             QCoreApplication::translate("CMainUI", "We're double checked everything. You're clear now."),
             QCoreApplication::translate("CMainUI",
                                         "You won't believe me, but there are no duplicates on your PC.")});
    else
        m_texts.ResetHints(
            {QCoreApplication::translate(
                 "CMainUI",
                 "Wow. It looks like someone knew I'll scan all files and cleaned them up in advance."),
             QCoreApplication::translate("CMainUI",
                                         "Unbelievable! No unrecognized songs or duplicates found!"),
             QCoreApplication::translate(
                 "CMainUI", "Hah, nothing found. You must be playing \"hide-and-seek\" with me.")});
    m_texts.MessageLine()->SetText(QString());
}

QString CStateTexts::EmptyResult(EMusicRunMode mode)
{
    switch (mode)
    {
    case RunModeITunes:
        return QCoreApplication::translate("CMainUI",
                                           "No songs detected in iTunes. Please check and try again.");
    case RunModeFiles:
        return QCoreApplication::translate("CMainUI", "No music files found. Please go back and try again.");
    case RunModeDuplicateFiles:
        return QCoreApplication::translate(
            "CMainUI", "No music files found in the folders and files you added. Please add others and try "
                       "again.");
    case RunModeProject:
        return QCoreApplication::translate("CMainUI", "Invalid project file. Please go back and try again.");
    default:
        return QString();
    }
}

void CStateTexts::ShowResultStage(EResultStage stage)
{
    const int remaining = m_report.UpdateFixSummary();
    if (stage == ResultStageApplied && !m_report.HasUnappliedChanges())
    {
        m_flow.ResultApplied();
        ShowAllApplied();
        FixEndPicture();
    }
    else
    {
        m_actions.Stack()->setCurrentIndex(CMainUI::ActionApply);
        FixEndHeader();
    }
    m_texts.RetryButton()->setVisible(remaining > 0);
}

void CStateTexts::FixEndHeader()
{
    // The stage's hints show, as a loaded result shows them.
    m_texts.ResetHints(m_words.FixEndHints(m_report));
    FixEndPicture();
}

void CStateTexts::FixEndPicture()
{
    // The done picture only beside a pass that fixed something.
    if (m_words.FixPassFailed(m_report))
    {
        m_header.ShowWarning();
    }
    else
    {
        m_header.SetPicture(QStringLiteral("fix_end_bg"));
        m_header.StartMovie(QStringLiteral(":/res/res/win/gif/fix_end.gif"));
    }
}

void CStateTexts::ShowAllApplied()
{
    m_actions.Stack()->setCurrentIndex(CMainUI::ActionReturn);
    m_flow.EndedAllClean();
    m_actions.Return()->setText(QCoreApplication::translate("CMainUI", "Return"));
    const bool clean = m_shared.Score() >= 10000.0;
    m_texts.MessageLine()->SetText(
        clean ? QCoreApplication::translate("CMainUI", "Results applyed.")
              : QCoreApplication::translate("CMainUI", "Results applyed. You can try fix again."));
    m_texts.ResetHints(
        {clean ? QCoreApplication::translate("CMainUI", "Congratulations, music library cleaning finished!")
               : QCoreApplication::translate(
                     "CMainUI",
                     "Some songs could not be fixed this time. You can edit them yourself or try fix "
                     "again.")});
}
