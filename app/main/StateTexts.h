#pragma once

#include "MusicFlags.h"
#include "MusicManageTypes.h"

#include <QString>

class CActionButtons;
class CAnalyReport;
class CFixRunWords;
class CHeaderTexts;
class CRunHeader;
class CRunShared;
class CWindowFlow;

// The main window's state texts: the message line, the hints, the header's picture and the
// action that say where a run stands, as each action page shows them, made from the window's
// state: at the end of a fix pass or an apply, and again when the language changes. It keeps
// nothing of its own.
//
// Threading: GUI thread. Ownership: the window owns this; every part it is given is the window's
// and outlives it.
class CStateTexts
{
public:
    CStateTexts(CWindowFlow& flow, const CFixRunWords& words, const CRunShared& shared, CRunHeader& header,
                CHeaderTexts& texts, CActionButtons& actions, CAnalyReport& report)
        : m_flow(flow), m_words(words), m_shared(shared), m_header(header), m_texts(texts),
          m_actions(actions), m_report(report)
    {
    }

    // A result past its score screen as it stands at stage: the summary and score, the header's
    // picture and hints, the action and Refix, all from the report page's one count (its Tally)
    // and the stage kept with the result, so a live page, a continued one and a loaded one agree.
    void ShowResultStage(EResultStage stage);
    // Nothing is left to write: the way back in place of Apply, and the apply's own texts.
    void ShowAllApplied();

    // The language switch: the state texts of each action page, in the language now installed.
    // A load, an analysis, a fix or an apply under way or paused; lastPath: the track last named.
    void Work(const QString& lastPath);
    // The score screen.
    void Score();
    // The end of a fix pass or of an apply.
    void Apply();
    // A run that found nothing, nothing to mend, or all applied.
    void Empty(EMusicRunMode mode);
    // The message of a run of that mode that found no music.
    static QString EmptyResult(EMusicRunMode mode);

private:
    // The end of a fix pass in the header: its hints, and the done picture or the warning one.
    void FixEndHeader();
    void FixEndPicture();

    CWindowFlow& m_flow;
    const CFixRunWords& m_words;
    const CRunShared& m_shared;
    CRunHeader& m_header;
    CHeaderTexts& m_texts;
    CActionButtons& m_actions;
    CAnalyReport& m_report;
};
