#pragma once

#include "MappedArray.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sonalike
{

// Inverted index from a fingerprint value to the buckets whose key holds it (each bucket once per
// value, as the callers give it). Lets the grouping count, for a newcomer, how many of its
// positions find their value in a bucket's key, without looking at buckets that share nothing
// with it.
//
// The values are spread over kShards shards by a mix of their bits, so that the values of many
// buckets can be added on several threads at once, one shard per thread (addToShard). Reading
// (countHits) from any number of threads is safe while nothing is added.
//
// Most of a shard is one array of (value, bucket) pairs sorted by mixed value, held in six bytes a
// pair: the mixed value's top bits pick the shard and a cell of a directory, so only its low bits
// are kept. The grouping of 100 000 prints holds some 47 million pairs, so the index is the
// grouping's largest part; a hash table of whole pairs with room to spare took nearly three times this.
// Pairs added one bucket at a time (add) first go to a small table of recent pairs, merged into
// the array when it fills; a batch (addToShard) is merged at once.
class FingerprintIndex
{
public:
    static constexpr unsigned kShardBits = 6;
    static constexpr unsigned kShards = 1u << kShardBits;

    void clear();
    // Adds the values of bucket `bucket` (any order, repeats allowed).
    void add(uint32_t bucket, const int32_t* values, int count);
    // The shard a value lives in.
    static unsigned shardOf(uint32_t value) { return mix(value) >> (32 - kShardBits); }
    // A value of a bucket, for addToShard.
    struct Entry
    {
        uint32_t bucket;
        uint32_t value;
    };
    // Adds values of one shard to their buckets, each (bucket, value) pair at most once; reorders
    // `entries`. Calls for different shards may run at the same time; calls for one shard not.
    void addToShard(unsigned shard, std::vector<Entry>& entries);
    // For every position of `values`, adds 1 to hits[b] for each bucket b holding that value.
    // Buckets whose count goes from 0 to 1 are appended to `touched`. mostlyFound: most values are
    // in the index (a batch's newcomers are indexed before they are looked up), so each one's
    // buckets are fetched ahead with its values; otherwise that fetch would mostly be wasted.
    void countHits(const int32_t* values, int count, std::vector<uint32_t>& hits,
                   std::vector<uint32_t>& touched, bool mostlyFound = false) const;

private:
    static constexpr uint32_t kNone = 0xffffffffu;
    static constexpr size_t kPrefetchAhead = 16;
    // The mixed value: shard bits, then cell bits, then the low bits a pair keeps.
    static constexpr unsigned kCellBits = 15;
    static constexpr unsigned kLowBits = 32 - kShardBits - kCellBits;
    static constexpr size_t kCells = size_t{1} << kCellBits;
    // Recent pairs of a shard merged into its array once this many wait.
    static constexpr size_t kRecentLimit = 32768;
    struct Slot
    {
        uint32_t value;
        uint32_t bucket; // kNone: empty slot
    };
    // Each on its own cache lines: threads filling neighbouring shards do not share one.
    struct alignas(64) Shard
    {
        // Pairs of cell c: [c ? cellEnd[c - 1] : 0, cellEnd[c]); empty until the first merge.
        std::vector<uint32_t> cellEnd;
        MappedArray<uint16_t> low; // the mixed value's low bits, ascending within a cell
        MappedArray<uint32_t> buckets;
        // Recent pairs by linear probing, twice kRecentLimit slots once any was added.
        std::vector<Slot> recent;
        size_t recentUsed = 0;

        void merge(std::vector<Entry>& entries);
        void addRecent(uint32_t bucket, uint32_t value);
        void mergeRecent();
        size_t recentHome(uint32_t mixed) const
        {
            return static_cast<size_t>((static_cast<uint64_t>(mixed << kShardBits) * recent.size()) >> 32);
        }
    };
    // A bijection of 32-bit values (the finaliser of MurmurHash3): equal mixed values are equal
    // values, and the shard and cell bits are spread evenly whatever the prints hold.
    static uint32_t mix(uint32_t h)
    {
        h ^= h >> 16;
        h *= 0x85ebca6bu;
        h ^= h >> 13;
        h *= 0xc2b2ae35u;
        h ^= h >> 16;
        return h;
    }
    static size_t cellOf(uint32_t mixed) { return (mixed >> kLowBits) & (kCells - 1); }
    static uint16_t lowOf(uint32_t mixed) { return static_cast<uint16_t>(mixed & ((1u << kLowBits) - 1)); }

    std::array<Shard, kShards> m_shards;
    std::vector<uint32_t> m_scratch;
    std::vector<Entry> m_entries;
};

} // namespace sonalike
