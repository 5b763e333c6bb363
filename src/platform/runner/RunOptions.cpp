/*
 * Turns the command line into a RunOptions in one pass over the arguments, followed by checks that
 * need the whole line. Defaults that depend on other flags and combinations that are refused are
 * settled after that pass, so the order of the flags does not matter. The number helpers accept a
 * text only when from_chars consumes all of it, and bad input ends in a UsageError. A flag given
 * twice keeps its last value.
 */
#include "platform/runner/RunOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {

namespace {
// The frame rate of a phone game; every rule of a level runs on the physics steps regardless.
constexpr double kAutoplayFrameTime = 1.0 / 30.0;

// Leading spaces and a plus sign are refused by from_chars, and the locale plays no part. "1.5"
// passes, while "1.5s" stops before the "s" and fails the end check. The isfinite test is needed
// because from_chars also reads "inf" and "nan". The unit only words the message.
double ParsePositive(const std::string& flag, const std::string& text,
                     const char* unit = "seconds") {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0) {
        throw UsageError(flag + " needs a positive number of " + unit + ", got \"" + text + "\"");
    }
    return value;
}

// Parsing straight into an unsigned type refuses "-1" instead of wrapping it round to 4294967295,
// and 4294967296 fails as out of range.
std::uint32_t ParseSeed(const std::string& text) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw UsageError("--seed needs a whole number from 0 to 4294967295, got \"" + text + "\"");
    }
    return value;
}
// "A-B" or "A", levels counted from 1.
std::pair<int, int> ParseLevels(const std::string& text) {
    // Checks one side of the range but quotes the whole text in its message. An empty side fails,
    // so "3-" and "-3" are both refused; in "2-5-7" the second side is "5-7", which stops at its
    // dash and fails too.
    auto number = [&](std::string_view part) {
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 1 ||
            value > 999) {
            throw UsageError("--levels needs A-B or A with levels from 1, got \"" + text + "\"");
        }
        return value;
    };
    const auto dash = text.find('-');
    const std::string_view all(text);
    // Without a dash, find returns npos and substr takes the whole text, so "7" becomes {7, 7};
    // "3-8" splits into 3 and 8.
    const int first = number(all.substr(0, dash));
    const int last = dash == std::string::npos ? first : number(all.substr(dash + 1));
    // Equal ends are fine: "4-4" means level 4 alone.
    if (last < first)
        throw UsageError("--levels \"" + text + "\" ends before it starts");
    return {first, last};
}
}  // namespace

const char* RunOptions::Usage() {
    return "usage: busgame [--headless] [--autoplay [--levels A-B] [--report DIR]]\n"
           "               [--script FILE] [--monkey MINUTES] [OPTION]...\n"
           "busgame --help describes every option\n";
}

// Parse does not read this text, so a new flag needs an entry here as well as a branch there. The
// frame times quoted repeat the default of RunOptions::frameTime and kAutoplayFrameTime and have
// to change with them.
const char* RunOptions::Help() {
    return "usage: busgame [OPTION]...\n"
           "Plays the game in a window, or headless in virtual time.\n"
           "\n"
           "  --headless           no window: virtual time, as fast as the machine goes\n"
           "  --autoplay           the autopilot plays every level from the first scene; a "
           "summary\n"
           "  --levels A-B         with --autoplay: only levels A to B (from 1; A alone for one)\n"
           "  --report DIR         with --autoplay: summary.json, a map per level, index.html in "
           "DIR\n"
           "  --script FILE        play a scenario script (its steps: README.md, \"Scenario "
           "steps\")\n"
           "  --monkey MINUTES     soak with random input for MINUTES of game time, checking "
           "rules\n"
           "  --scene NAME|INDEX   the first scene, by name or build index (default: the first)\n"
           "  --seconds S          stop after S seconds of game time (headless default 10)\n"
           "  --frame-time S       one headless frame in seconds (default 1/60; autoplay 1/30)\n"
           "  --seed N             seed of the random numbers (the trace's first line names it)\n"
           "  --trace FILE         write the trace, one JSON object a line\n"
           "  --record FILE        in the window: write what is played as a script to replay\n"
           "  --data-dir DIR       saved game and log folder (autoplay, monkey: a fresh temporary "
           "one)\n"
           "  --log-level L        lowest log level on the console: info, warning (default), "
           "error\n"
           "  --verbose            print the game's own log lines on the console too\n"
           "  --sdk-base-url URL   the SDK's server for every domain (http, https or file URL)\n"
           "  --online             the SDK downloads from app.json's domains, not the shipped "
           "copy\n"
           "  --ad-inventory FILE  what the desktop ad networks do (see README.md, \"Adverts\")\n"
           "  --assets DIR         the game's data folder (default: the source tree's assets/)\n"
           "  --version            print the game's version (from app.json)\n"
           "  --help, -h           print this help\n"
           "\n"
           "Keys in the window: arrows or W A S D drive (on foot, walk), Space handbrake, E get "
           "in\n"
           "or out, F punch, Escape back; the mouse clicks buttons; closing the window quits.\n";
}

// The arguments must come without the program's name, since the first one is already read as a
// flag.
RunOptions RunOptions::Parse(const std::vector<std::string>& args) {
    RunOptions options;
    // The folder fixed at build time stands unless --assets replaces it below.
    options.assetsDir = BUSGAME_ASSETS_DIR;
    bool logLevelGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the argument after the flag and moves the index onto it, so the loop's own step
        // then passes over it. The next argument is taken whatever it looks like, even when it
        // starts with dashes. `flag` stays bound to its own element when the index moves, so
        // messages still name the right flag.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(flag + " needs a value");
            return args[++i];
        };
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (flag == "--verbose") {
            options.verbose = true;
        } else if (flag == "--online") {
            options.online = true;

        } else if (flag == "--scene") {
            options.scene = value();
        } else if (flag == "--seconds") {
            options.seconds = ParsePositive(flag, value());
        } else if (flag == "--frame-time") {
            options.frameTime = ParsePositive(flag, value());
            // Remembered apart from the value, so that an explicit 1/60 is not mistaken for the
            // default and replaced under --autoplay.
            options.frameTimeGiven = true;
        } else if (flag == "--script") {
            options.script = value();
        } else if (flag == "--monkey") {
            options.monkeyMinutes = ParsePositive(flag, value(), "minutes");
        } else if (flag == "--record") {
            options.record = value();
        } else if (flag == "--trace") {
            options.trace = value();
        } else if (flag == "--data-dir") {
            options.dataDir = value();
        } else if (flag == "--assets") {
            options.assetsDir = value();
        } else if (flag == "--sdk-base-url") {
            options.sdkBaseUrl = value();
        } else if (flag == "--ad-inventory") {
            options.adInventory = value();
        } else if (flag == "--autoplay") {
            options.autoplay = true;
        } else if (flag == "--report") {
            options.report = value();
        } else if (flag == "--levels") {
            options.levels = ParseLevels(value());
        } else if (flag == "--seed") {
            options.seed = ParseSeed(value());
        } else if (flag == "--log-level") {
            const std::string& level = value();
            // Lets an explicit level win over --verbose, whichever comes first.
            logLevelGiven = true;
            if (!ParseLogLevel(level, options.logLevel)) {
                throw UsageError("--log-level must be info, warning or error, got \"" + level +
                                 "\"");
            }
        } else {
            throw UsageError("unknown option \"" + flag + "\"");
        }
    }
    // With "--verbose --log-level error" the level stays at error, though `verbose` itself is
    // still set.
    if (options.verbose && !logLevelGiven)
        options.logLevel = LogLevel::Info;
    // Only the untouched default gives way: "--autoplay --frame-time 0.01" keeps 0.01.
    if (options.autoplay && !options.frameTimeGiven)
        options.frameTime = kAutoplayFrameTime;
    // From here on, combinations are refused rather than one flag being quietly ignored.
    if (options.levels && !options.autoplay)
        throw UsageError("--levels goes with --autoplay");
    // One asks for app.json's own domains, the other puts a single server in place of them all.
    if (options.online && options.sdkBaseUrl)
        throw UsageError("--online and --sdk-base-url cannot be combined");
    if (options.report && !options.autoplay)
        throw UsageError("--report goes with --autoplay");
    if (options.record && (options.headless || options.monkeyMinutes))
        throw UsageError("--record records the window: not with --headless or --monkey");
    // Each of the two decides by itself what is played.
    if (options.autoplay && options.script)
        throw UsageError("--autoplay and --script cannot be combined");
    // The minutes given already set the length of the run, which is why --seconds is refused as
    // well. The optionals are tested for presence, not value.
    if (options.monkeyMinutes && (options.script || options.autoplay || options.seconds))
        throw UsageError("--monkey plays on its own: no --script, --autoplay or --seconds");
    return options;
}

}  // namespace engine
