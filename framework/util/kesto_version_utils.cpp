/*
 * Compares version texts by turning them into lists of integers and finding the first position
 * that differs. CompareVersions has Pieces strip the internal marker and split at the dots, and
 * ParsePiece turns each part into a number, or 0 when it is malformed. Nothing here throws on bad
 * text or keeps state between calls.
 */
#include "framework/util/kesto_version_utils.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace framework {
namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<int> Pieces(std::string_view version) {
    std::string text(version);
    constexpr std::string_view kInternal = "_internal";
    // The search restarts from the front after each erase, so a marker formed by joining the two
    // remaining ends is removed too.
    for (std::size_t at = text.find(kInternal); at != std::string::npos; at = text.find(kInternal))
        text.erase(at, kInternal.size());
    std::vector<int> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = text.find('.', start);
        std::string_view piece(text.data() + start,
                               (dot == std::string::npos ? text.size() : dot) - start);
        // Empty parts are kept as 0: "1..3" gives 1, 0, 3.
        pieces.push_back(KestoVersionUtils::ParsePiece(piece));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return pieces;
}

}  // namespace

int KestoVersionUtils::ParsePiece(std::string_view piece) {
    std::string_view text = Trim(piece);
    bool negative = false;
    // One sign form is stripped at most. In "(-2)" or "+-3" a sign is left in front, which the
    // digit check below turns into 0.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = text.substr(1, text.size() - 2);
    } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text = text.substr(1);
    } else if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
        negative = text.back() == '-';
        text = text.substr(0, text.size() - 1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return 0;
    std::int64_t value = 0;
    for (char c : text) {
        if (c == ',')
            continue;  // a group separator after the first digit
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
        // The limit is 2147483648, one above the largest int, so that the magnitude of the
        // smallest int still passes. Stopping here also keeps a long run of digits from
        // overflowing the 64-bit value.
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1)
            return 0;
    }
    if (negative)
        value = -value;
    // Without a minus sign 2147483648 is out of range and gives 0.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(value);
}

int KestoVersionUtils::CompareVersions(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty())
        return 0;
    std::vector<int> left = Pieces(a);
    std::vector<int> right = Pieces(b);
    std::size_t count = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < count; ++i) {
        int x = i < left.size() ? left[i] : 0;
        int y = i < right.size() ? right[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace framework
