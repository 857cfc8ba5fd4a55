#include "FingerprintIndex.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace sonalike
{

void FingerprintIndex::clear()
{
    for (Shard& shard : m_shards)
        shard = Shard{};
}

// Merges the new pairs into the array in place, from its end: the old pairs above each new one
// move up as one block, each to at or after its place, so none is overwritten before it is read,
// and the array is never held twice.
void FingerprintIndex::Shard::merge(std::vector<Entry>& entries)
{
    if (entries.empty())
        return;
    // Sorted by mixed value: counted into their cells, then each cell's few put in order.
    // Working space kept by each thread between merges, rather than taken from the heap each time.
    thread_local std::vector<uint32_t> start;
    thread_local std::vector<Entry> sorted;
    start.assign(kCells + 1, 0);
    for (Entry& entry : entries)
    {
        entry.value = mix(entry.value);
        ++start[cellOf(entry.value) + 1];
    }
    for (size_t cell = 1; cell <= kCells; ++cell)
        start[cell] += start[cell - 1];
    sorted.resize(entries.size());
    for (const Entry& entry : entries)
        sorted[start[cellOf(entry.value)]++] = entry;
    for (size_t cell = 0, begin = 0; cell < kCells; begin = start[cell++])
        for (size_t k = begin + 1; k < start[cell]; ++k)
            for (size_t j = k; j > begin && sorted[j - 1].value > sorted[j].value; --j)
                std::swap(sorted[j - 1], sorted[j]);
    entries.swap(sorted);
    const size_t oldSize = low.size();
    const size_t total = oldSize + entries.size();
    if (total > kNone)
        throw std::length_error("fingerprint index");
    if (cellEnd.empty())
        cellEnd.assign(kCells, 0);
    low.resize(total);
    try
    {
        buckets.resize(total);
    }
    catch (const std::bad_alloc&)
    {
        low.resize(oldSize); // the shard stays whole without the new pairs
        throw;
    }
    size_t out = total, old = oldSize;
    for (size_t next = entries.size(); next-- > 0;)
    {
        const uint32_t mixed = entries[next].value;
        const size_t cell = cellOf(mixed);
        const uint16_t wanted = lowOf(mixed);
        const size_t cellBegin = cell ? cellEnd[cell - 1] : 0;
        size_t place = std::min<size_t>(old, cellEnd[cell]);
        while (place > cellBegin && low[place - 1] > wanted)
            --place;
        const size_t moved = old - place;
        out -= moved;
        std::memmove(low.data() + out, low.data() + place, moved * sizeof(uint16_t));
        std::memmove(buckets.data() + out, buckets.data() + place, moved * sizeof(uint32_t));
        old = place;
        --out;
        low[out] = wanted;
        buckets[out] = entries[next].bucket;
    }
    // start[cell] now ends the cell's new pairs: as many more pairs lie below each cell's end.
    for (size_t cell = 0; cell < kCells; ++cell)
        cellEnd[cell] += start[cell];
}

void FingerprintIndex::Shard::addRecent(uint32_t bucket, uint32_t value)
{
    if (recent.empty())
        recent.assign(2 * kRecentLimit, Slot{0, kNone});
    // A failed merge leaves the recent pairs where they are and adds none.
    if (recentUsed >= kRecentLimit)
        mergeRecent();
    const size_t size = recent.size();
    size_t slot = recentHome(mix(value));
    while (recent[slot].bucket != kNone)
        slot = slot + 1 == size ? 0 : slot + 1;
    recent[slot] = {value, bucket};
    ++recentUsed;
}

void FingerprintIndex::Shard::mergeRecent()
{
    std::vector<Entry> entries;
    entries.reserve(recentUsed);
    for (const Slot& slot : recent)
        if (slot.bucket != kNone)
            entries.push_back({slot.bucket, slot.value});
    merge(entries);
    std::fill(recent.begin(), recent.end(), Slot{0, kNone});
    recentUsed = 0;
}

void FingerprintIndex::add(uint32_t bucket, const int32_t* values, int count)
{
    m_scratch.assign(values, values + count);
    std::sort(m_scratch.begin(), m_scratch.end());
    m_scratch.erase(std::unique(m_scratch.begin(), m_scratch.end()), m_scratch.end());
    for (const uint32_t value : m_scratch)
        m_shards[shardOf(value)].addRecent(bucket, value);
}

void FingerprintIndex::addToShard(unsigned shard, std::vector<Entry>& entries)
{
    m_shards[shard].merge(entries);
}

void FingerprintIndex::countHits(const int32_t* values, int count, std::vector<uint32_t>& hits,
                                 std::vector<uint32_t>& touched, bool mostlyFound) const
{
    const auto hit = [&](uint32_t b)
    {
        if (hits[b]++ == 0)
            touched.push_back(b);
    };
    // The mixed values of the next kPrefetchAhead positions, each mixed once.
    std::array<uint32_t, kPrefetchAhead> ahead{};
    constexpr int kAhead = static_cast<int>(kPrefetchAhead);
    for (int j = 0; j < std::min(count, kAhead); ++j)
        ahead[static_cast<size_t>(j)] = mix(static_cast<uint32_t>(values[j]));
    for (int j = 0; j < count; ++j)
    {
        const uint32_t mixed = ahead[static_cast<size_t>(j) % kPrefetchAhead];
        // The arrays are far larger than the caches: the directory entry of a value some
        // positions ahead is asked for first, and its pairs once that entry has arrived.
        if (j + kAhead < count)
        {
            const uint32_t far = mix(static_cast<uint32_t>(values[j + kAhead]));
            ahead[static_cast<size_t>(j) % kPrefetchAhead] = far;
            const Shard& shard = m_shards[far >> (32 - kShardBits)];
            if (!shard.cellEnd.empty())
                __builtin_prefetch(&shard.cellEnd[cellOf(far)]);
            if (shard.recentUsed)
                __builtin_prefetch(&shard.recent[shard.recentHome(far)]);
        }
        if (j + kAhead / 2 < count)
        {
            const uint32_t near = ahead[static_cast<size_t>(j + kAhead / 2) % kPrefetchAhead];
            const Shard& shard = m_shards[near >> (32 - kShardBits)];
            if (!shard.cellEnd.empty())
            {
                const size_t begin = cellOf(near) ? shard.cellEnd[cellOf(near) - 1] : 0;
                __builtin_prefetch(shard.low.data() + begin);
                if (mostlyFound)
                    __builtin_prefetch(shard.buckets.data() + begin);
            }
        }
        const Shard& shard = m_shards[mixed >> (32 - kShardBits)];
        if (!shard.cellEnd.empty())
        {
            const size_t cell = cellOf(mixed);
            const uint16_t wanted = lowOf(mixed);
            const size_t end = shard.cellEnd[cell];
            for (size_t k = cell ? shard.cellEnd[cell - 1] : 0; k < end && shard.low[k] <= wanted; ++k)
                if (shard.low[k] == wanted)
                    hit(shard.buckets[k]);
        }
        if (shard.recentUsed)
        {
            const auto value = static_cast<uint32_t>(values[j]);
            const size_t size = shard.recent.size();
            for (size_t k = shard.recentHome(mixed); shard.recent[k].bucket != kNone;
                 k = k + 1 == size ? 0 : k + 1)
                if (shard.recent[k].value == value)
                    hit(shard.recent[k].bucket);
        }
    }
}

} // namespace sonalike
