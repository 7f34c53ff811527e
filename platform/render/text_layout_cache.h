// Remembers laid-out text so labels that do not change cost a lookup per frame. Keys
// are the full input (runs and settings), so two labels with the same text share one
// result. Entries unused for a while are dropped; the glyph pages are never reset.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/text_layout.h"

namespace platform {

class TextLayoutCache {
  public:
    static TextLayoutCache& Shared();
    explicit TextLayoutCache(std::size_t capacity = 2048);

    std::shared_ptr<const TextLayoutResult> Get(const std::vector<TextRun>& runs,
                                                const TextLayoutSettings& settings);
    std::size_t size() const { return entries_.size(); }
    std::uint64_t hits() const { return hits_; }
    std::uint64_t misses() const { return misses_; }
    void Clear();

  private:
    struct Entry {
        std::vector<TextRun> runs;
        TextLayoutSettings settings;
        std::shared_ptr<const TextLayoutResult> result;
        std::uint64_t lastUse = 0;
    };
    static std::size_t Hash(const std::vector<TextRun>& runs, const TextLayoutSettings& s);
    void Evict();

    std::size_t capacity_;
    std::unordered_multimap<std::size_t, Entry> entries_;
    std::uint64_t clock_ = 0;
    std::uint64_t hits_ = 0, misses_ = 0;
};

}  // namespace platform
