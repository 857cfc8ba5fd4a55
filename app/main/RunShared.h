#pragma once

#include "MusicFlags.h"

#include <atomic>

// What the main window's workers read of the run under way from their own threads: its
// generation and stop word, the kind and score of its result, the songs a duplicate scan hands to
// the engine, and the stage a loaded result had reached. The window changes them on the GUI
// thread (the load's set-up and the analysis write the score and the loaded stage on theirs).
//
// Threading: any thread; atomics only, so a read is never a data race.
class CRunShared
{
public:
    // Every start request, Home and closing begin a new generation: the words of an older run
    // are dropped when they arrive.
    void NewGeneration() { ++m_uGeneration; }
    unsigned Generation() const { return m_uGeneration.load(); }
    // Home and closing stop the run; a start request clears the stop.
    void SetStopRequested(bool stop) { m_bStop = stop; }
    bool IsStopRequested() const { return m_bStop.load(); }

    // The score (10000 for a clean library) and what one track's penalty weighs.
    double Score() const { return m_dScore.load(); }
    void SetScore(double score) { m_dScore = score; }
    double ScoreStep() const { return m_dScoreStep.load(); }
    void SetScoreStep(double step) { m_dScoreStep = step; }
    // The run mode the shown result came from (RunModeNone before one): a track's type, so a
    // project's rows decide it.
    int ResultType() const { return m_iResultType.load(); }
    void SetResultType(int type) { m_iResultType = type; }
    int DedupeTotal() const { return m_iDedupeTotal.load(); }
    void SetDedupeTotal(int total) { m_iDedupeTotal = total; }

    // The stage a loaded result had reached (EResultStage), and whether its last fix pass reached
    // no service; written by the load's set-up.
    int LoadedStage() const { return m_iLoadedStage.load(); }
    bool LoadedUnreached() const { return m_bLoadedUnreached.load(); }
    void SetLoaded(int stage, bool unreached)
    {
        m_iLoadedStage = stage;
        m_bLoadedUnreached = unreached;
    }

private:
    std::atomic<unsigned> m_uGeneration{0};
    std::atomic<bool> m_bStop{false};
    std::atomic<double> m_dScore{10000.0};
    std::atomic<double> m_dScoreStep{0.0};
    std::atomic<int> m_iResultType{RunModeNone};
    std::atomic<int> m_iDedupeTotal{0};
    std::atomic<int> m_iLoadedStage{0};
    std::atomic<bool> m_bLoadedUnreached{false};
};
