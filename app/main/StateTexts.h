#pragma once

#include "MusicFlags.h"

#include <QString>

class CActionButtons;
class CAnalyReport;
class CFixRunWords;
class CHeaderTexts;
class CRunShared;
class CWindowFlow;

// The main window's state texts: the message line, the hints and the action's words that say
// where a run stands, as each action page shows them, made again from the window's state when the
// language changes. Made on the stack for one switch; it keeps nothing.
//
// Threading: GUI thread.
class CStateTexts
{
public:
    CStateTexts(const CWindowFlow& flow, const CFixRunWords& words, const CRunShared& shared,
                CHeaderTexts& texts, CActionButtons& actions, const CAnalyReport& report)
        : m_flow(flow), m_words(words), m_shared(shared), m_texts(texts), m_actions(actions), m_report(report)
    {
    }

    // A load, an analysis, a fix or an apply under way or paused; lastPath: the track last named.
    void Work(const QString& lastPath);
    // The score screen.
    void Score();
    // The end of a fix pass or of an apply.
    void Apply();
    // A run that found nothing, or nothing to mend (not after an apply).
    void Empty(EMusicRunMode mode);
    // The message of a run of that mode that found no music.
    static QString EmptyResult(EMusicRunMode mode);

private:
    const CWindowFlow& m_flow;
    const CFixRunWords& m_words;
    const CRunShared& m_shared;
    CHeaderTexts& m_texts;
    CActionButtons& m_actions;
    const CAnalyReport& m_report;
};
