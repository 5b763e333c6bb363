/*
 * Checks event names against the naming rules and builds a conforming form. Configure picks the
 * mode, and Apply in the header uses Broken to decide whether a name needs attention and Fixed to
 * repair it. Characters are judged byte by byte as ASCII, whatever the locale.
 */
#include "sdk/analytics/LumoEventNameRules.h"

#include "platform/base/Log.h"
#include "sdk/analytics/LumoAnalyticConstants.h"

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAllowed(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

bool HasReservedPrefix(std::string_view name) {
    // The comparison is case-sensitive: "ga_start" is reserved, "GA_start" is not.
    for (std::string_view prefix : LumoEventNameRules::kReservedPrefixes) {
        if (name.starts_with(prefix))
            return true;
    }
    return false;
}

}  // namespace

void LumoEventNameRules::Configure(const engine::JsonNode& document) {
    mode_ = Mode::Off;
    const engine::JsonNode value = document[LumoAnalyticConstants::KEY_ValidateEventNames];
    if (!value.IsPresent())
        return;
    // A value that yields no text matches neither branch below and leaves the mode off without a
    // warning from here.
    const std::optional<std::string> text = value.AsText();
    if (text == "warn") {
        mode_ = Mode::Warn;
    } else if (text == "fix") {
        mode_ = Mode::Fix;
    } else if (text) {
        engine::log().Warning("JSON value \"" +
                              std::string(LumoAnalyticConstants::KEY_ValidateEventNames) +
                              "\" is neither \"warn\" nor \"fix\"; it is ignored");
    }
}

std::vector<std::string> LumoEventNameRules::Broken(std::string_view name) {
    std::vector<std::string> broken;
    if (name.size() > kMaxLength)
        broken.push_back("longer than 40 characters");
    std::string others;
    for (const char c : name) {
        // Lists each offending character once: "a b-c d" gives " -".
        if (!IsAllowed(c) && others.find(c) == std::string::npos)
            others += c;
    }
    if (!others.empty())
        broken.push_back("characters other than letters, digits and _ (\"" + others + "\")");
    // The empty check comes first because front() on an empty string is undefined.
    if (name.empty() || !IsLetter(name.front()))
        broken.push_back("not starting with a letter");
    if (HasReservedPrefix(name))
        broken.push_back("a reserved prefix");
    return broken;
}

// The order matters. Replacing characters can create a reserved prefix, as "ga-x" becomes "ga_x"
// and then "lumo_ga_x", and the cut comes last because the added prefixes count towards the 40. "3
// stars!" becomes "3_stars_" and then "e_3_stars_"; an empty name becomes "e_".
std::string LumoEventNameRules::Fixed(std::string_view name) {
    std::string fixed;
    for (const char c : name)
        fixed += IsAllowed(c) ? c : '_';
    if (fixed.empty() || !IsLetter(fixed.front()))
        fixed = "e_" + fixed;
    if (HasReservedPrefix(fixed))
        fixed = "lumo_" + fixed;
    if (fixed.size() > kMaxLength)
        fixed.resize(kMaxLength);
    return fixed;
}
