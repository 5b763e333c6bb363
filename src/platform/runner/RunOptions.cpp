/*
 * Turns the command line into a RunOptions, or throws UsageError with a message that quotes the
 * offending text or names the flag. Parse walks the arguments once, handing values to the small
 * number parsers, which accept a text only if all of it is consumed. Rules that involve several
 * flags wait until the walk is over, so flags may come in any order. When a flag with a value is
 * repeated, the last one counts.
 */
#include "platform/runner/RunOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {

namespace {
// The frame rate of a phone game; every rule of a level runs on the physics steps regardless.
constexpr double kAutoplayFrameTime = 1.0 / 30.0;

// `unit` serves just the error message; the value is returned unconverted.
double ParsePositive(const std::string& flag, const std::string& text,
                     const char* unit = "seconds") {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text such as "5s". from_chars also parses "inf" and "nan",
    // hence the isfinite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0) {
        throw UsageError(flag + " needs a positive number of " + unit + ", got \"" + text + "\"");
    }
    return value;
}

std::uint32_t ParseSeed(const std::string& text) {
    std::uint32_t value = 0;
    // For an unsigned type from_chars takes no minus sign, and 4294967296 comes back as out of
    // range instead of wrapping to 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw UsageError("--seed needs a whole number from 0 to 4294967295, got \"" + text + "\"");
    }
    return value;
}
// "A-B" or "A", levels counted from 1.
std::pair<int, int> ParseLevels(const std::string& text) {
    // Parses one end of the range, from 1 to 999. The lambda captures the whole `text` so that the
    // message quotes the full argument, not just the half that failed.
    auto number = [&](std::string_view part) {
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 1 ||
            value > 999) {
            throw UsageError("--levels needs A-B or A with levels from 1, got \"" + text + "\"");
        }
        return value;
    };
    // Only the first dash splits. "3-7" gives 3 and 7; "5" has no dash, so substr takes everything
    // and both ends are 5. "-4" and "3-" leave an empty part, and "1-2-3" leaves "2-3", so all
    // three are refused.
    const auto dash = text.find('-');
    const std::string_view all(text);
    const int first = number(all.substr(0, dash));
    const int last = dash == std::string::npos ? first : number(all.substr(dash + 1));
    if (last < first)
        throw UsageError("--levels \"" + text + "\" ends before it starts");
    return {first, last};
}
}  // namespace

const char* RunOptions::Usage() {
    return "usage: busgame [--headless] [--scene NAME|INDEX] [--seconds S] [--script FILE]\n"
           "                [--monkey MINUTES] [--trace FILE] [--data-dir DIR] [--seed N]\n"
           "                [--log-level info|warning|error] [--frame-time S]\n"
           "                [--assets DIR] [--sdk-base-url URL] [--ad-inventory FILE]\n"
           "                [--autoplay [--levels A-B]]\n";
}

RunOptions RunOptions::Parse(const std::vector<std::string>& args) {
    RunOptions options;
    options.assetsDir = BUSGAME_ASSETS_DIR;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves `i` on to the value, so the loop does not see it as a flag. It takes whatever
        // comes next, even text with leading dashes: "--scene --headless" sets the scene to
        // "--headless". Call it once per flag, as each call consumes an argument.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(flag + " needs a value");
            return args[++i];
        };
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a bad option later in the line still throws.
            options.help = true;
        } else if (flag == "--scene") {
            options.scene = value();
        } else if (flag == "--seconds") {
            options.seconds = ParsePositive(flag, value());
        } else if (flag == "--frame-time") {
            options.frameTime = ParsePositive(flag, value());
            // Recorded separately so that the autoplay default below can tell an explicit frame
            // time from the initial one.
            options.frameTimeGiven = true;
        } else if (flag == "--script") {
            options.script = value();
        } else if (flag == "--monkey") {
            options.monkeyMinutes = ParsePositive(flag, value(), "minutes");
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
        } else if (flag == "--levels") {
            options.levels = ParseLevels(value());
        } else if (flag == "--seed") {
            options.seed = ParseSeed(value());
        } else if (flag == "--log-level") {
            const std::string& level = value();
            if (!ParseLogLevel(level, options.logLevel)) {
                throw UsageError("--log-level must be info, warning or error, got \"" + level +
                                 "\"");
            }
        } else {
            throw UsageError("unknown option \"" + flag + "\"");
        }
    }
    // Needs the complete walk: "--autoplay --frame-time 0.02" must keep 0.02 just as the reverse
    // order does. Without an explicit value autoplay uses 1/30 s.
    if (options.autoplay && !options.frameTimeGiven)
        options.frameTime = kAutoplayFrameTime;
    if (options.levels && !options.autoplay)
        throw UsageError("--levels goes with --autoplay");
    if (options.autoplay && options.script)
        throw UsageError("--autoplay and --script cannot be combined");
    // --autoplay with --seconds remains allowed; it is --monkey that excludes both.
    if (options.monkeyMinutes && (options.script || options.autoplay || options.seconds))
        throw UsageError("--monkey plays on its own: no --script, --autoplay or --seconds");
    return options;
}

}  // namespace engine
