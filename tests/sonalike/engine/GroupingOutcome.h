#pragma once

// Runs the literal and the engine's grouping on the same generated songs and gives both results
// in one comparable form (member ids and score bits per group). Shared by tests and benchmark.

#include "DedupeGrouper.h"
#include "LiteralGrouping.h"
#include "SyntheticFingerprints.h"
#include "WorkerPool.h"

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace grouping
{

using sonalike::DedupeTrack;

// Seconds spent between construction and stop(), written to *out when out is given; where the
// benchmark asks (cost), also the process's CPU time over that span and its peak resident memory
// within it (the kernel's high-water mark is reset at construction).
struct Cost
{
    double cpuSeconds = 0;
    long startKb = 0; // resident at the start
    long peakKb = 0;  // highest resident between start and stop
};

inline long statusKb(const char* field)
{
    long kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r"))
    {
        char line[256];
        const size_t length = std::char_traits<char>::length(field);
        while (std::fgets(line, sizeof line, f))
            if (!std::char_traits<char>::compare(line, field, length))
                kb = std::atol(line + length);
        std::fclose(f);
    }
    return kb;
}

inline double cpuSecondsSoFar()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class Stopwatch
{
public:
    explicit Stopwatch(double* out, Cost* cost = nullptr) : m_out(out), m_cost(cost)
    {
        if (m_cost)
        {
            if (FILE* f = std::fopen("/proc/self/clear_refs", "w"))
            {
                std::fputs("5", f); // resets VmHWM to the current resident size
                std::fclose(f);
            }
            m_cost->startKb = statusKb("VmRSS:");
            m_cpu = cpuSecondsSoFar();
        }
        m_start = std::chrono::steady_clock::now();
    }
    void stop()
    {
        if (m_out)
            *m_out = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        if (m_cost)
        {
            m_cost->cpuSeconds = cpuSecondsSoFar() - m_cpu;
            m_cost->peakKb = statusKb("VmHWM:");
        }
    }

private:
    double* m_out;
    Cost* m_cost;
    double m_cpu = 0;
    std::chrono::steady_clock::time_point m_start;
};

struct Outcome
{
    std::vector<std::vector<int>> ids;
    std::vector<std::vector<uint32_t>> scoreBits;
    bool operator==(const Outcome&) const = default;
};

inline uint32_t bitsOf(float f)
{
    return std::bit_cast<uint32_t>(f);
}

inline Outcome literalOutcome(const std::vector<synthetic::Song>& songs, float threshold,
                              bool fingerprintMode = true, const std::vector<std::string>& texts = {},
                              double* seconds = nullptr)
{
    std::vector<literal::Track> tracks(songs.size());
    literal::Grouping grouping(fingerprintMode, threshold);
    Stopwatch watch(seconds);
    for (size_t k = 0; k < songs.size(); ++k)
    {
        tracks[k].fingerprint = songs[k].fingerprint;
        tracks[k].duration = songs[k].duration;
        tracks[k].bitRate = songs[k].bitRate;
        tracks[k].id = static_cast<int>(k);
        if (!texts.empty())
            tracks[k].text = texts[k];
        grouping.insert(tracks[k]);
    }
    watch.stop();
    Outcome out;
    for (const auto& group : grouping.groups())
    {
        out.ids.emplace_back();
        out.scoreBits.emplace_back();
        for (const literal::Track* t : group)
        {
            out.ids.back().push_back(t->id);
            out.scoreBits.back().push_back(bitsOf(t->score));
        }
    }
    return out;
}

// takePrints: the prints move from songs into the tracks, so that they are held once, as the
// engine holds them.
inline Outcome fastOutcome(const std::vector<synthetic::Song>& songs, float threshold,
                           sonalike::WorkerPool* pool = nullptr, bool fingerprintMode = true,
                           const std::vector<std::string>& texts = {}, double* seconds = nullptr,
                           size_t parallelWork = 0, std::vector<synthetic::Song>* takePrints = nullptr,
                           Cost* cost = nullptr)
{
    std::vector<DedupeTrack> tracks(songs.size());
    sonalike::DedupeGrouper grouper(pool);
    grouper.setParallelWork(parallelWork); // 0: spread every scan when a pool is given
    grouper.reset(fingerprintMode, threshold);
    for (size_t k = 0; k < songs.size(); ++k)
    {
        if (takePrints)
        {
            // Held at their exact size, as a fingerprint the engine made is; the generator's
            // vectors have room to spare.
            std::vector<int32_t>& print = (*takePrints)[k].fingerprint;
            tracks[k].key.setFingerprint(std::vector<int32_t>(print.begin(), print.end()));
            std::vector<int32_t>().swap(print);
        }
        else
            tracks[k].key.setFingerprint(songs[k].fingerprint);
        tracks[k].duration = songs[k].duration;
        tracks[k].bitRate = songs[k].bitRate;
        if (!texts.empty())
            tracks[k].key.text = texts[k];
    }
    // With a pool, all tracks in one call, so above 15/16 their comparisons spread over it; without,
    // one by one.
    std::vector<DedupeTrack*> all;
    for (auto& track : tracks)
        all.push_back(&track);
    if (takePrints)
        std::vector<synthetic::Song>().swap(*takePrints);
    Stopwatch watch(seconds, cost);
    if (pool)
        grouper.insert(all);
    else
        for (DedupeTrack* track : all)
            grouper.insert(*track);
    watch.stop();
    Outcome out;
    for (const auto& group : grouper.groups())
    {
        out.ids.emplace_back();
        out.scoreBits.emplace_back();
        for (const DedupeTrack* t : group)
        {
            out.ids.back().push_back(static_cast<int>(t - tracks.data()));
            out.scoreBits.back().push_back(bitsOf(t->score));
        }
    }
    return out;
}

} // namespace grouping
