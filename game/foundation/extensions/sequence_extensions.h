// Random picks, weighted choice, shuffling and neighbours over collections. Every draw
// comes from the shared generator; how many draws each operation makes, and in which
// order, is part of its contract because seeded callers replay it.
//
// Draws: GetRandom 1 (0 when nothing qualifies), GetRandomDistinct up to `trials`,
// GetRandomIndex 1, GetPriorityRandomIndex 1, RemoveRandom 1, Shuffle count - 1,
// RandomFloatSequence / RandomIntSequence `length`.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace game {

class SequenceExtensions {
  public:
    SequenceExtensions() = delete;

    template <class R>
    using ValueOf = std::remove_cvref_t<std::ranges::range_value_t<R>>;

    // A uniformly drawn element, or the element type's default when the sequence is empty.
    template <std::ranges::input_range R>
    static ValueOf<R> GetRandom(const R& list) {
        return GetRandom(list, nullptr);
    }
    // A uniformly drawn element of those the predicate accepts (all of them for an empty
    // predicate); the default when none does.
    template <std::ranges::input_range R, class Pred>
    static ValueOf<R> GetRandom(const R& list, const Pred& predicate) {
        auto kept = Filter(list, predicate);
        if (kept.empty())
            return ValueOf<R>{};
        return *kept[Draw(kept.size())];
    }

    // Draws up to `trials` times and keeps the first element not in `selectedList`; when
    // every draw was already selected, the last draw.
    template <std::ranges::input_range R, std::ranges::input_range S>
    static ValueOf<R> GetRandomDistinct(const R& list, const S& selectedList, int trials = 50) {
        if (std::ranges::empty(list) || trials < 1)
            return ValueOf<R>{};
        ValueOf<R> pick{};
        for (int i = 0; i < trials; ++i) {
            pick = GetRandom(list);
            if (!Contains(selectedList, pick))
                return pick;
        }
        return pick;
    }

    // The index, in the whole list, of the first element equal to a uniformly drawn
    // accepted element; -1 when nothing is accepted.
    template <std::ranges::input_range R, class Pred>
    static int GetRandomIndex(const R& list, const Pred& predicate) {
        auto kept = Filter(list, predicate);
        if (kept.empty())
            return -1;
        const auto& pick = *kept[Draw(kept.size())];
        int index = 0;
        for (const auto& v : list) {
            if (v == pick)
                return index;
            ++index;
        }
        return -1;
    }

    // A weighted index: r is drawn among the S + 1 integers 0..S (S the sum of the
    // weights) and the first index whose running sum reaches r wins; -1 for no weights,
    // or when negative weights keep every running sum below r.
    template <std::ranges::input_range R>
    static int GetPriorityRandomIndex(const R& args) {
        std::vector<int> weights;
        for (const auto& w : args)
            weights.push_back(static_cast<int>(w));
        return PriorityIndex(weights);
    }

    // The element at the weighted index of the weights priorityPredicate gives.
    template <std::ranges::input_range R, class Priority>
    static ValueOf<R> GetRandomPriority(const R& list, const Priority& priorityPredicate) {
        return GetRandomPriority(list, nullptr, priorityPredicate);
    }
    template <std::ranges::input_range R, class Pred, class Priority>
    static ValueOf<R> GetRandomPriority(const R& list, const Pred& selectPredicate,
                                        const Priority& priorityPredicate) {
        auto kept = Filter(list, selectPredicate);
        std::vector<int> weights;
        weights.reserve(kept.size());
        for (const auto* v : kept)
            weights.push_back(static_cast<int>(priorityPredicate(*v)));
        int index = PriorityIndex(weights);
        return index < 0 ? ValueOf<R>{} : *kept[static_cast<std::size_t>(index)];
    }

    // Removes and returns a uniformly drawn element. An empty list throws
    // std::out_of_range and stays as it is.
    template <class List>
    static auto RemoveRandom(List& list) {
        if (std::ranges::empty(list))
            throw std::out_of_range("Cannot remove a random item from an empty list");
        auto it =
            std::ranges::begin(list) +
            static_cast<std::ptrdiff_t>(Draw(static_cast<std::size_t>(std::ranges::size(list))));
        ValueOf<List> item = std::move(*it);
        list.erase(it);
        return item;
    }

    // Fisher-Yates from the end: for n = count .. 2, draw k in [0, n) and swap k with n-1.
    template <std::ranges::random_access_range R>
    static void Shuffle(R& list) {
        auto n = static_cast<std::size_t>(std::ranges::size(list));
        if (n < 2)
            return;
        auto first = std::ranges::begin(list);
        while (n > 1) {
            std::size_t k = Draw(n);
            --n;
            std::ranges::iter_swap(first + static_cast<std::ptrdiff_t>(k),
                                   first + static_cast<std::ptrdiff_t>(n));
        }
    }

    // The element after the first one equal to `current`; with `loop`, the first element
    // after the last one. The default when there is none.
    template <std::ranges::forward_range R>
    static ValueOf<R> GetNext(const R& source, const ValueOf<R>& current, bool loop = false) {
        auto first = std::ranges::begin(source);
        auto last = std::ranges::end(source);
        auto it = std::ranges::find(source, current);
        if (it == last)
            return ValueOf<R>{};
        auto next = std::next(it);
        if (next != last)
            return *next;
        return loop ? *first : ValueOf<R>{};
    }

    // The element before the first one equal to `current`; with `loop`, the last element
    // before the first one. A `current` not in the sequence gives its last element; an
    // empty sequence, or the first element without `loop`, the default.
    template <std::ranges::forward_range R>
    static ValueOf<R> GetPrevious(const R& source, const ValueOf<R>& current, bool loop = false) {
        auto first = std::ranges::begin(source);
        auto last = std::ranges::end(source);
        if (first == last)
            return ValueOf<R>{};
        auto it = std::ranges::find(source, current);
        if (it == first) {
            if (!loop)
                return ValueOf<R>{};
            it = last;
        }
        auto before = first;
        for (auto scan = first; scan != it; ++scan)
            before = scan;
        return *before;
    }

    // The last count elements in order; nothing for count <= 0.
    template <std::ranges::input_range R>
    static std::vector<ValueOf<R>> TakeLast(const R& source, int count) {
        std::vector<ValueOf<R>> all(std::ranges::begin(source), std::ranges::end(source));
        if (count <= 0)
            return {};
        std::size_t skip = all.size() > static_cast<std::size_t>(count) ? all.size() - count : 0;
        return std::vector<ValueOf<R>>(all.begin() + static_cast<std::ptrdiff_t>(skip), all.end());
    }

    // Each distinct element once, in the order of its first occurrence.
    template <std::ranges::input_range R>
    static std::vector<ValueOf<R>> RemoveDuplicates(const R& list) {
        std::vector<ValueOf<R>> out;
        for (const auto& v : list)
            if (!Contains(out, v))
                out.push_back(v);
        return out;
    }

    // The mean with the sum kept in single precision; 0 for an empty sequence.
    template <std::ranges::input_range R>
    requires std::is_same_v < ValueOf<R>,
    int > || std::is_same_v<ValueOf<R>, float> static float Average(const R& numbers) {
        float sum = 0;
        std::size_t count = 0;
        for (const auto& v : numbers) {
            sum += static_cast<float>(v);
            ++count;
        }
        return count == 0 ? 0.0f : sum / static_cast<float>(count);
    }

    // `length` real draws in [minVal, maxVal] / integer draws in [minVal, maxVal).
    static std::vector<float> RandomFloatSequence(int length, float minVal, float maxVal);
    static std::vector<int> RandomIntSequence(int length, int minVal, int maxVal);

  private:
    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class Sig>
    struct IsStdFunction<std::function<Sig>> : std::true_type {};

    template <class Pred, class T>
    static bool Accepts(const Pred& predicate, const T& value) {
        if constexpr (std::is_same_v<Pred, std::nullptr_t>) {
            return true;
        } else if constexpr (IsStdFunction<Pred>::value) {
            return !predicate || static_cast<bool>(predicate(value));
        } else {
            return static_cast<bool>(predicate(value));
        }
    }

    // The accepted elements, each visited once (predicates see every element once).
    template <class R, class Pred>
    static std::vector<const ValueOf<R>*> Filter(const R& list, const Pred& predicate) {
        static_assert(std::is_lvalue_reference_v<std::ranges::range_reference_t<const R>>,
                      "picks are made from containers, not from generated sequences");
        std::vector<const ValueOf<R>*> kept;
        for (const auto& v : list)
            if (Accepts(predicate, v))
                kept.push_back(&v);
        return kept;
    }

    template <class R, class T>
    static bool Contains(const R& range, const T& value) {
        for (const auto& v : range)
            if (v == value)
                return true;
        return false;
    }

    // One draw in [0, count).
    static std::size_t Draw(std::size_t count) {
        return static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(count)));
    }

    static int PriorityIndex(const std::vector<int>& weights);
};

}  // namespace game
