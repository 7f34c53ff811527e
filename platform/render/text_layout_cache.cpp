/*
 * Serves finished text layouts from a hash table keyed by the whole input, and runs
 * TextLayout::Build only on a miss. Get ties it together: it advances the use clock, searches the
 * entries of equal hash, and on a miss makes room before it builds and stores. Results are shared,
 * so one that a caller still holds outlives its entry.
 */
#include "platform/render/text_layout_cache.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace platform {
namespace {
void Mix(std::size_t& h, std::size_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
}
std::size_t FloatBits(float f) {
    std::uint32_t u;
    static_assert(sizeof u == sizeof f);
    std::memcpy(&u, &f, sizeof u);
    return u;
}
}  // namespace

TextLayoutCache& TextLayoutCache::Shared() {
    static TextLayoutCache cache;
    return cache;
}

TextLayoutCache::TextLayoutCache(std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 8)) {}

// The hash only narrows the search: Get compares the full runs and settings, so a collision costs
// time and never gives a wrong layout.
std::size_t TextLayoutCache::Hash(const std::vector<TextRun>& runs, const TextLayoutSettings& s) {
    std::size_t h = runs.size();
    for (const auto& r : runs) {
        Mix(h, std::hash<std::string>{}(r.text));
        Mix(h, static_cast<std::size_t>(r.style));
        Mix(h, FloatBits(r.size));
        Mix(h, FloatBits(r.color.r) ^ (FloatBits(r.color.g) << 1) ^ (FloatBits(r.color.b) << 2) ^
                   (FloatBits(r.color.a) << 3));
        Mix(h, reinterpret_cast<std::size_t>(r.sprite));
    }
    Mix(h, FloatBits(s.width));
    Mix(h, FloatBits(s.height));
    // Both alignments run from 0 to 2, so the factor 7 keeps the pairs apart: Center with Bottom
    // gives 1 * 7 + 2 = 9.
    Mix(h, static_cast<std::size_t>(s.horizontal) * 7 + static_cast<std::size_t>(s.vertical));
    Mix(h, s.wrap);
    Mix(h, FloatBits(s.characterSpacing));
    Mix(h, FloatBits(s.lineSpacing));
    Mix(h, FloatBits(s.outlineWidth));
    Mix(h, FloatBits(s.rasterScale));
    return h;
}

std::shared_ptr<const TextLayoutResult> TextLayoutCache::Get(const std::vector<TextRun>& runs,
                                                             const TextLayoutSettings& settings) {
    ++clock_;
    std::size_t h = Hash(runs, settings);
    auto range = entries_.equal_range(h);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.settings == settings && it->second.runs == runs) {
            it->second.lastUse = clock_;
            ++hits_;
            return it->second.result;
        }
    }
    ++misses_;
    // Room is made before the insert, so the table never holds more than capacity_ entries.
    if (entries_.size() >= capacity_)
        Evict();
    auto result = std::make_shared<const TextLayoutResult>(TextLayout::Build(runs, settings));
    entries_.emplace(h, Entry{runs, settings, result, clock_});
    return result;
}

void TextLayoutCache::Evict() {
    // Drops the least recently used quarter in one sweep, so eviction stays rare.
    std::vector<std::uint64_t> uses;
    uses.reserve(entries_.size());
    for (const auto& [h, e] : entries_)
        uses.push_back(e.lastUse);
    // Each Get stamps one entry with a fresh clock value, so the stamps differ. With 16 entries
    // the cutoff is the fifth smallest; the sweep drops five and keeps 11.
    auto nth = uses.begin() + static_cast<long>(uses.size() / 4);
    std::nth_element(uses.begin(), nth, uses.end());
    std::uint64_t cutoff = *nth;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUse <= cutoff)
            it = entries_.erase(it);
        else
            ++it;
    }
}

void TextLayoutCache::Clear() {
    entries_.clear();
}

}  // namespace platform
