/*
 * Reads a tap script into a list of frames and design points. Load bounds the bytes it takes in
 * and hands the text to Parse, which cuts it into lines, splits each with Words, converts the
 * parts with Number, and either keeps the tap or logs why it was skipped.
 */
#include "platform/input/tap_script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/core/ascii.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// The same area as in InputSystem, held as a second copy; a change must reach both, and the
// message in Parse that spells out the size.
constexpr float kDesignWidth = 1080, kDesignHeight = 1920;
// A bad line shows at most this much of itself in the log.
constexpr std::size_t kShownLineBytes = 80;

// The words are views into the line and live only as long as its text. Counting '\r' as a blank
// lets files with Windows line ends parse.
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

// The whole word must convert: "12x" stops early and fails, as does a value too large for T.
// from_chars ignores the locale and takes no leading '+'.
template <class T>
bool Number(std::string_view word, T& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::vector<ScriptedTap> TapScript::Parse(std::string_view text, std::string_view source) {
    std::vector<ScriptedTap> taps;
    std::size_t lineNo = 0;
    std::size_t badLines = 0;
    std::size_t start = 0;
    // The <= admits the empty line after a final newline, where start equals the size; the checks
    // on end stop the loop there.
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
        // Only the first fault is reported. A remark after a tap is not allowed: "10 540 960 # go"
        // has five words.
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
            if (++badLines <= kLoggedBadLines)
                Log::Errorf("Taps {} line {}: {} ('{}'); line skipped", source, lineNo, why,
                            AsciiPrintable(line, kShownLineBytes));
        } else {
            taps.push_back(tap);
        }
        if (end == text.size())
            break;
    }
    if (badLines > kLoggedBadLines)
        Log::Errorf("Taps {}: {} more bad lines skipped", source, badLines - kLoggedBadLines);
    return taps;
}

bool TapScript::Load(const std::string& path, std::vector<ScriptedTap>& out) {
    std::error_code ec;
    // Tested apart because on some platforms a folder opens as a stream without error. A path that
    // does not exist falls through to the open below.
    if (std::filesystem::is_directory(path, ec)) {
        Log::Errorf("Taps {}: a folder, not a file", path);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Errorf("Taps {}: the file cannot be read", path);
        return false;
    }
    // Read in pieces, so a file growing under us or a pipe is bounded all the same.
    std::string text;
    char piece[64 * 1024];
    // May overshoot the limit by up to one piece; that excess is how the check below knows the
    // file is too large.
    while (in && text.size() <= kMaxFileBytes) {
        in.read(piece, sizeof piece);
        text.append(piece, static_cast<std::size_t>(in.gcount()));
    }
    // The last short read sets the fail and end flags even on success, so only bad() marks a real
    // read error.
    if (in.bad()) {
        Log::Errorf("Taps {}: the file cannot be read", path);
        return false;
    }
    if (text.size() > kMaxFileBytes) {
        Log::Errorf("Taps {}: larger than {} bytes; not read", path, kMaxFileBytes);
        return false;
    }
    // Replaces out only now, so a failed load leaves it untouched. Bad lines do not make the load
    // fail.
    out = Parse(text, path);
    return true;
}

}  // namespace platform
