#include "FingerprintIndex.h"

#include <algorithm>
#include <stdexcept>

namespace sonalike
{

void FingerprintIndex::clear()
{
    for (Shard& shard : m_shards)
        shard = Shard{};
}

// Merges the new pairs into the array in place, from its end: each pair is written at or after
// the place of the old pair it replaces, so no old pair is overwritten before it is read, and the
// array is never held twice.
void FingerprintIndex::Shard::merge(std::vector<Entry>& entries)
{
    if (entries.empty())
        return;
    for (Entry& entry : entries)
        entry.value = mix(entry.value);
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b)
              { return a.value != b.value ? a.value < b.value : a.bucket < b.bucket; });
    const size_t oldSize = low.size();
    const size_t total = oldSize + entries.size();
    if (total > kNone)
        throw std::length_error("fingerprint index");
    if (cellEnd.empty())
        cellEnd.assign(kCells, 0);
    low.resize(total);
    buckets.resize(total);
    size_t out = total, old = oldSize, next = entries.size();
    for (size_t cell = kCells; cell-- > 0;)
    {
        const size_t end = out;
        const size_t oldBegin = cell ? cellEnd[cell - 1] : 0;
        size_t nextBegin = next;
        while (nextBegin > 0 && cellOf(entries[nextBegin - 1].value) == cell)
            --nextBegin;
        while (old > oldBegin || next > nextBegin)
        {
            --out;
            if (next == nextBegin || (old > oldBegin && low[old - 1] > lowOf(entries[next - 1].value)))
            {
                --old;
                low[out] = low[old];
                buckets[out] = buckets[old];
            }
            else
            {
                --next;
                low[out] = lowOf(entries[next].value);
                buckets[out] = entries[next].bucket;
            }
        }
        cellEnd[cell] = static_cast<uint32_t>(end);
    }
}

void FingerprintIndex::Shard::addRecent(uint32_t bucket, uint32_t value)
{
    if (recent.empty())
        recent.assign(2 * kRecentLimit, Slot{0, kNone});
    const size_t size = recent.size();
    size_t slot = recentHome(mix(value));
    while (recent[slot].bucket != kNone)
        slot = slot + 1 == size ? 0 : slot + 1;
    recent[slot] = {value, bucket};
    if (++recentUsed < kRecentLimit)
        return;
    mergeRecent();
}

void FingerprintIndex::Shard::mergeRecent()
{
    std::vector<Entry> entries;
    entries.reserve(recentUsed);
    for (Slot& slot : recent)
    {
        if (slot.bucket != kNone)
            entries.push_back({slot.bucket, slot.value});
        slot = Slot{0, kNone};
    }
    recentUsed = 0;
    merge(entries);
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
                                 std::vector<uint32_t>& touched) const
{
    const auto hit = [&](uint32_t b)
    {
        if (hits[b]++ == 0)
            touched.push_back(b);
    };
    constexpr int kAhead = static_cast<int>(kPrefetchAhead);
    for (int j = 0; j < count; ++j)
    {
        // The arrays are far larger than the caches: the directory entry of a value some
        // positions ahead is asked for first, and its pairs once that entry has arrived.
        if (j + kAhead < count)
        {
            const uint32_t ahead = mix(static_cast<uint32_t>(values[j + kAhead]));
            const Shard& shard = m_shards[ahead >> (32 - kShardBits)];
            if (!shard.cellEnd.empty())
                __builtin_prefetch(&shard.cellEnd[cellOf(ahead)]);
            if (shard.recentUsed)
                __builtin_prefetch(&shard.recent[shard.recentHome(ahead)]);
        }
        if (j + kAhead / 2 < count)
        {
            const uint32_t ahead = mix(static_cast<uint32_t>(values[j + kAhead / 2]));
            const Shard& shard = m_shards[ahead >> (32 - kShardBits)];
            if (!shard.cellEnd.empty())
            {
                const size_t cell = cellOf(ahead);
                __builtin_prefetch(shard.low.data() + (cell ? shard.cellEnd[cell - 1] : 0));
            }
        }
        const uint32_t mixed = mix(static_cast<uint32_t>(values[j]));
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
