#include "catalogue/repeats.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

namespace saltwise {
namespace {

// About this many ions in a bucket, on average, when the repeats are sought.
constexpr std::size_t IonsPerBucket = 16;
constexpr int MostBucketBits = 24;
// Far beyond any memory, and small enough that the sizes stay defined.
constexpr std::size_t MostIons = std::numeric_limits<std::size_t>::max() / 64;

// Appends the bytes of a number to a key; every key part has a fixed size or
// a length in front, so that two different ions never give the same key.
template <typename TNumber>
void AppendNumber(std::string& key, TNumber number) {
    char bytes[sizeof number];
    std::memcpy(bytes, &number, sizeof number);
    key.append(bytes, sizeof number);
}

// A Symbol has at most 10 bytes in a catalogue; one byte tells its length,
// and a longer one (from a list built otherwise) has its full size behind it.
constexpr unsigned char LongSymbol = 255;

void StartKey(std::string& key, char kind, const std::string& symbol) {
    key.clear();
    key += kind;
    if (symbol.size() < LongSymbol) {
        key += static_cast<char>(symbol.size());
    } else {
        key += static_cast<char>(LongSymbol);
        AppendNumber(key, symbol.size());
    }
    key += symbol;
}

// About the length of a key, for the room made before the first ion.
constexpr std::size_t TypicalKeyBytes = 20;

}  // namespace

void TRepeats::Reserve(std::size_t ions) {
    ions = std::min(ions, MostIons);
    entries_.reserve(ions);
    keys_.reserve(ions * TypicalKeyBytes);
}

void TRepeats::Meet(const TPositiveIon& positiveIon, int64_t line) {
    StartKey(key_, '+', positiveIon.Symbol);
    charges_.assign(positiveIon.Charges.begin(), positiveIon.Charges.end());
    std::sort(charges_.begin(), charges_.end());
    charges_.erase(std::unique(charges_.begin(), charges_.end()), charges_.end());
    for (const int32_t charge : charges_) {
        AppendNumber(key_, charge);
    }
    Add(line);
}

void TRepeats::Meet(const TNegativeIon& negativeIon, int64_t line) {
    StartKey(key_, '-', negativeIon.Symbol);
    AppendNumber(key_, negativeIon.Charge);
    AppendNumber(key_, negativeIon.MaxH);
    Add(line);
}

void TRepeats::Add(int64_t line) {
    uint64_t hash = std::hash<std::string_view>{}(key_);
    if constexpr (sizeof(std::size_t) < sizeof(uint64_t)) {
        // The buckets go by the top bits: a 32-bit hash is spread over all 64.
        hash *= 0x9E3779B97F4A7C15u;
    }
    entries_.push_back({hash, keys_.size(), line});
    keys_ += key_;
}

std::string_view TRepeats::KeyOf(const TEntry& entry) const {
    const std::size_t index = static_cast<std::size_t>(&entry - entries_.data());
    const std::size_t end = index + 1 < entries_.size() ? entries_[index + 1].Offset : keys_.size();
    return std::string_view(keys_).substr(entry.Offset, end - entry.Offset);
}

// An entry's hash beside its index: sorting a bucket reads nothing else.
struct TRepeats::TSorted {
    uint64_t Hash;
    std::size_t Entry;  // entries are in line order
    bool operator<(const TSorted& other) const {
        return std::pair(Hash, Entry) < std::pair(other.Hash, other.Entry);
    }
};

// Bucket b holds Sorted from Starts[b] to Starts[b + 1].
struct TRepeats::TBuckets {
    std::unique_ptr<TSorted[]> Sorted;
    std::vector<uint32_t> Starts;
};

// The entries by the top bits of their hash, a counting sort: two passes in
// order over the hashes, no comparison. Each bucket is in entry order.
TRepeats::TBuckets TRepeats::Bucketed() const {
    const std::size_t count = entries_.size();
    const int bits = std::min(
        MostBucketBits, std::max(1, static_cast<int>(std::bit_width(count / IonsPerBucket + 1))));
    const auto bucketOf = [bits](uint64_t hash) {
        return static_cast<std::size_t>(hash >> (64 - bits));
    };
    TBuckets buckets;
    buckets.Starts.assign((std::size_t{1} << bits) + 1, 0);
    std::vector<uint32_t>& starts = buckets.Starts;
    for (const TEntry& entry : entries_) {
        ++starts[bucketOf(entry.Hash) + 1];
    }
    for (std::size_t b = 1; b < starts.size(); ++b) {
        starts[b] += starts[b - 1];
    }
    // Not cleared first: every element is written below.
    buckets.Sorted.reset(new TSorted[count]);
    std::vector<uint32_t> next(starts.begin(), starts.end() - 1);
    for (std::size_t i = 0; i < count; ++i) {
        buckets.Sorted[next[bucketOf(entries_[i].Hash)]++] = {entries_[i].Hash, i};
    }
    return buckets;
}

// Sorts one bucket by hash and then by line, and marks the repeats in each
// run of equal hashes.
void TRepeats::FindRepeatsInBucket(TSorted* first, TSorted* last,
                                   std::vector<int64_t>& firstLines) const {
    if (last - first < 2) {
        return;
    }
    // Written in entry order; sorted by hash unless it holds one hash only.
    if (std::any_of(first + 1, last, [&](const TSorted& x) { return x.Hash != first->Hash; })) {
        std::sort(first, last);
    }
    for (auto run = first; run != last;) {
        auto end = run + 1;
        while (end != last && end->Hash == run->Hash) {
            ++end;
        }
        if (end - run >= 2) {
            FindRepeatsInRun(run, end, firstLines);
        }
        run = end;
    }
}

// An entry whose key an earlier entry of its run of equal hashes has is a
// repeat of that entry's line; firstLines, by entry, is made when needed.
void TRepeats::FindRepeatsInRun(const TSorted* run, const TSorted* end,
                                std::vector<int64_t>& firstLines) const {
    std::vector<std::size_t> leaders;  // the first entry of each key of the run
    for (auto it = run; it != end; ++it) {
        const TEntry& entry = entries_[it->Entry];
        const auto leader = std::find_if(leaders.begin(), leaders.end(), [&](std::size_t l) {
            return KeyOf(entries_[l]) == KeyOf(entry);
        });
        if (leader == leaders.end()) {
            leaders.push_back(it->Entry);
        } else {
            if (firstLines.empty()) {
                firstLines.assign(entries_.size(), 0);
            }
            firstLines[it->Entry] = entries_[*leader].Line;
        }
    }
}

std::vector<TRepeats::TRepeat> TRepeats::Repeats() const {
    std::vector<TRepeat> repeats;
    if (entries_.size() < 2) {
        return repeats;
    }
    const TBuckets buckets = Bucketed();
    std::vector<int64_t> firstLines;  // by entry, 0 for an ion met first; made when needed
    for (std::size_t b = 0; b + 1 < buckets.Starts.size(); ++b) {
        FindRepeatsInBucket(buckets.Sorted.get() + buckets.Starts[b],
                            buckets.Sorted.get() + buckets.Starts[b + 1], firstLines);
    }
    for (std::size_t i = 0; i < firstLines.size(); ++i) {
        if (firstLines[i] != 0) {
            repeats.push_back({entries_[i].Line, firstLines[i]});
        }
    }
    return repeats;
}

}  // namespace saltwise
