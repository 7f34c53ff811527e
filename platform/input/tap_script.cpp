#include "platform/input/tap_script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr float kDesignWidth = 1080, kDesignHeight = 1920;

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
            ++j;
        if (j > i)
            out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

template <class T>
bool Number(std::string_view word, T& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::vector<ScriptedTap> TapScript::Parse(std::string_view text, std::string_view source) {
    std::vector<ScriptedTap> taps;
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++lineNo;
        start = end + 1;
        auto words = Words(line);
        if (words.empty() || words[0].front() == '#') {
            if (end == text.size())
                break;
            continue;
        }
        ScriptedTap tap;
        const char* why = nullptr;
        if (words.size() != 3) {
            why = "expected 'frame x y'";
        } else if (!Number(words[0], tap.frame) || tap.frame < 0) {
            why = "the frame is not a whole number of 0 or more";
        } else if (!Number(words[1], tap.design.x) || !Number(words[2], tap.design.y) ||
                   !std::isfinite(tap.design.x) || !std::isfinite(tap.design.y)) {
            why = "x and y are not numbers";
        } else if (tap.design.x < 0 || tap.design.x > kDesignWidth || tap.design.y < 0 ||
                   tap.design.y > kDesignHeight) {
            why = "the point is outside the 1080 x 1920 design area";
        }
        if (why) {
            Log::Errorf("Taps {} line {}: {} ('{}'); line skipped", source, lineNo, why, line);
        } else {
            taps.push_back(tap);
        }
        if (end == text.size())
            break;
    }
    return taps;
}

bool TapScript::Load(const std::string& path, std::vector<ScriptedTap>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Errorf("Taps {}: the file cannot be read", path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = Parse(text.str(), path);
    return true;
}

}  // namespace platform
