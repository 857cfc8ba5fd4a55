// Groups synthetic 60-second fingerprints (about 470 values each, 5 % near copies) with the
// engine's grouping and, on a smaller set, with the literal scan, and checks that both agree.
// For each size it gives the grouping's wall time, its CPU time (the whole process's, user and
// system, over the grouping) and the peak resident memory during the grouping (VmHWM reset just
// before it, the tracks already made), beside the raw prints' own size, and a signature of the
// groups (members, their order and score bits), so that two builds can be seen to group alike. Below the
// literal size the prints are held once, in the tracks, as the engine holds them.
//
// Usage: bench_sonalike_grouping [--sizes 2000,10000,20000] [--levels 95,75,50]
//                                [--literal 2000] [--threads 0]
//        (a flag's default is shown as its value; --threads 0: one thread per core)

#include "GroupingOutcome.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace
{

constexpr int kValues = 470; // 60 s of audio

std::vector<int> parseList(const char* text)
{
    std::vector<int> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        out.push_back(std::atoi(item.c_str()));
    return out;
}

uint64_t signatureOf(const grouping::Outcome& outcome)
{
    uint64_t h = 1469598103934665603ull; // FNV-1a
    const auto add = [&h](uint64_t v)
    {
        h ^= v;
        h *= 1099511628211ull;
    };
    for (size_t g = 0; g < outcome.ids.size(); ++g)
    {
        add(outcome.ids[g].size());
        for (size_t k = 0; k < outcome.ids[g].size(); ++k)
        {
            add(static_cast<uint64_t>(outcome.ids[g][k]));
            add(outcome.scoreBits[g][k]);
        }
    }
    return h;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes{2000, 10000, 20000};
    std::vector<int> levels{95, 75, 50};
    int literalCount = 2000;
    unsigned threads = 0;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (!std::strcmp(argv[i], "--sizes"))
            sizes = parseList(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--levels"))
            levels = parseList(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--literal"))
            literalCount = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--threads"))
            threads = static_cast<unsigned>(std::atoi(argv[i + 1]));
    }
    sonalike::WorkerPool pool(threads);
    std::printf("threads: %u\n", pool.size());
    for (const int level : levels)
    {
        const float threshold = static_cast<float>(level) / 100.0f;
        for (const int size : sizes)
        {
            auto songs = synthetic::makeSongs(static_cast<size_t>(size), kValues, 0.05,
                                              2026u + static_cast<uint32_t>(size));
            size_t rawBytes = 0;
            for (const auto& song : songs)
                rawBytes += song.fingerprint.size() * sizeof(int32_t);
            double fast = 0;
            grouping::Cost cost;
            const grouping::Outcome fastSig = grouping::fastOutcome(
                songs, threshold, &pool, true, {}, &fast, sonalike::DedupeGrouper::kDefaultParallelWork,
                size == literalCount ? nullptr : &songs, &cost);
            std::printf("level %d%%  %6d prints  fast %9.3f s  cpu %8.3f s  groups %zu  raw %.1f MB  "
                        "resident before %.1f MB  peak %.1f MB (%.2fx raw)  signature %016llx\n",
                        level, size, fast, cost.cpuSeconds, fastSig.ids.size(), rawBytes / 1e6,
                        cost.startKb * 1024 / 1e6, cost.peakKb * 1024 / 1e6,
                        cost.peakKb * 1024.0 / static_cast<double>(rawBytes),
                        static_cast<unsigned long long>(signatureOf(fastSig)));
            std::fflush(stdout);
            if (size == literalCount)
            {
                double slow = 0;
                const grouping::Outcome literalSig =
                    grouping::literalOutcome(songs, threshold, true, {}, &slow);
                std::printf("level %d%%  %6d prints  literal %9.3f s  speed-up %.1fx  identical: %s\n", level,
                            size, slow, slow / fast, literalSig == fastSig ? "yes" : "NO");
                std::fflush(stdout);
                if (literalSig != fastSig)
                    return 1;
            }
        }
    }
    return 0;
}
