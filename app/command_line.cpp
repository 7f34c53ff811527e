/*
 * Turns the arguments into a CommandLine, or into nothing plus a message in error. One loop walks
 * them, and the lambdas value and number take what follows an option by moving that loop's index.
 * The first failure ends the parse and drops what was gathered; a repeated option overwrites its
 * earlier value.
 */
#include "app/command_line.h"

#include <charconv>
#include <limits>

namespace app {
namespace {

// The whole text must be a decimal int: for 12x from_chars stores 12 but stops short of last, so
// the result is false. Empty text, a leading plus or space, and overflow fail too.
bool ParseInt(const std::string& text, int& out) {
    auto* first = text.data();
    auto* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

}  // namespace

const char* UsageText() {
    return "usage: kesto [options]\n"
           "  --headless           null video and audio, fixed step\n"
           "  --frames N           quit after N frames\n"
           "  --fixed-fps N        fixed step of 1/N s (default 60 when headless)\n"
           "  --data-dir DIR       the persistent data folder (also KESTO_DATA_DIR)\n"
           "  --screenshot FILE    write the last frame as PNG\n"
           "  --log-file FILE      also write every log line there\n"
           "  --taps FILE          scripted input: one tap a line, 'frame x y'\n"
           "  --sdk-script FILE    JSON that scripts the SDK stand-ins\n"
           "  --deep-link URL      the link the application was launched with\n"
           "  --seed N             seed of the shared random generator\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moving the shared index makes the loop's own ++i skip the value. The next argument
            // is taken as it stands, even one starting with dashes.
            out = args[++i];
            return true;
        };
        auto number = [&](int& out, int minimum) {
            std::string v;
            if (!value(v))
                return false;
            // A refused number such as -3 may already be in out; the caller then returns nullopt,
            // so it goes no further.
            if (!ParseInt(v, out) || out < minimum) {
                error = a + " needs a whole number of at least " + std::to_string(minimum) +
                        ", not '" + v + "'";
                return false;
            }
            return true;
        };
        bool ok = true;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--frames") {
            ok = number(cl.frames, 0);
        } else if (a == "--fixed-fps") {
            ok = number(cl.fixedFps, 1);
        } else if (a == "--data-dir") {
            ok = value(cl.dataDir);
            if (ok && cl.dataDir.empty()) {
                error = "--data-dir needs a folder, not an empty text";
                ok = false;
            }
        } else if (a == "--screenshot") {
            ok = value(cl.screenshot);
        } else if (a == "--log-file") {
            ok = value(cl.logFile);
        } else if (a == "--taps") {
            ok = value(cl.tapsFile);
        } else if (a == "--sdk-script") {
            ok = value(cl.sdkScript);
        } else if (a == "--deep-link") {
            ok = value(cl.deepLink);
        } else if (a == "--seed") {
            int seed = 0;
            // With int's lowest value as minimum, the range check refuses no int, so -7 passes.
            ok = number(seed, std::numeric_limits<int>::min());
            if (ok)
                cl.seed = seed;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else {
            error = "unknown option '" + a + "'";
            ok = false;
        }
        if (!ok)
            return std::nullopt;
    }
    // Done after the loop so that option order doesn't matter. Zero means not given, as number
    // refuses it: --headless alone gives 60, with --fixed-fps 30 it stays 30.
    if (cl.headless && cl.fixedFps == 0)
        cl.fixedFps = 60;
    return cl;
}

}  // namespace app
