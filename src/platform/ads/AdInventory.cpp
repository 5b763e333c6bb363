/*
 * Turns a JSON description of advert behaviour into answers for one network, format and unit. Load
 * reads the text and Parse checks it strictly, throwing at the first bad entry with its location.
 * What passes is stored in layers_ as optional values, so that "not given" stays distinct from
 * false or zero. For then builds the result from the defaults, the format's settings and the
 * unit's settings, the later ones winning, and Set merges changes into the same layers.
 */
#include "platform/ads/AdInventory.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/base/JsonText.h"
#include "platform/res/Assets.h"

namespace ads {

namespace {

// These are the spellings accepted in the document. A new viewer also needs a case in Viewing::Of
// and a mention in the error text of Settings::Read.
constexpr std::pair<const char*, Viewer> kViewers[] = {
    {"watch", Viewer::Watch},
    {"skip", Viewer::Skip},
    {"close_early", Viewer::CloseEarly},
    {"earn_after_close", Viewer::EarnAfterClose},
    {"earn_twice", Viewer::EarnTwice},
    {"fail", Viewer::Fail},
};
constexpr const char* kNetworks[] = {"admob", "unity"};
constexpr const char* kFormats[] = {"banner", "interstitial", "rewarded"};

// Being marked as not returning lets callers carry on after a failed check without a return of
// their own.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw std::invalid_argument(where + ": " + problem);
}

void RequireObject(const nlohmann::ordered_json& value, const std::string& where) {
    if (!value.is_object())
        Fail(where, "must be an object, got " + engine::JsonPreview(value));
}

double Seconds(const nlohmann::ordered_json& value, const std::string& where, bool zeroAllowed) {
    // The type is tested first because reading a double from a non-number would throw the JSON
    // library's own exception, without the location. Zero passes for a delay but not for a
    // duration.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
        (!zeroAllowed && value.get<double>() == 0)) {
        Fail(where, std::string("must be a ") + (zeroAllowed ? "non-negative" : "positive") +
                        " number of seconds, got " + engine::JsonPreview(value));
    }
    return value.get<double>();
}

template <std::size_t N>
bool OneOf(const std::string& name, const char* const (&names)[N]) {
    for (const char* known : names) {
        if (name == known)
            return true;
    }
    return false;
}

// Joins the pair into one map key, such as "admob/banner".
std::string Key(const std::string& network, const std::string& format) {
    return network + "/" + format;
}

}  // namespace

std::optional<double> AdBehaviour::ImpressionValue() const {
    if (!ecpm)
        return std::nullopt;
    // The rate is per thousand impressions, so 2.5 gives 0.0025 for one. Without a rate the result
    // is empty, which callers can tell apart from an advert worth 0.
    return *ecpm / 1000;
}

nlohmann::ordered_json RevenueTraceFields(double value) {
    return {{"value", value}, {"currency", "USD"}};
}

// Translates a kind of viewer into timing and rewards. For a duration of 5, watching leaves at 5
// with one reward, while skipping or closing early leaves at 2.5 and adds none.
Viewing Viewing::Of(const AdBehaviour& behaviour) {
    Viewing viewing;
    viewing.leaveAfter = behaviour.duration;
    switch (behaviour.viewer) {
        case Viewer::Watch:
            viewing.rewards = 1;
            break;
        case Viewer::Skip:
        case Viewer::CloseEarly:
            viewing.leaveAfter = behaviour.duration / 2;
            break;
        case Viewer::EarnAfterClose:
            viewing.rewards = 1;
            viewing.rewardAfterClose = true;
            break;
        case Viewer::EarnTwice:
            viewing.rewards = 2;
            break;
        case Viewer::Fail:
            viewing.fails = true;
            viewing.leaveAfter = 0;
            break;
    }
    return viewing;
}

// The units map is given only at format level. Inside a unit there is none, so a nested "units"
// key falls through to the unknown key error and the nesting stops at one level.
void AdInventory::Settings::Read(const nlohmann::ordered_json& value, const std::string& where,
                                 std::map<std::string, Settings>* units) {
    RequireObject(value, where);
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string at = where + "." + engine::KeyPreview(it.key());
        if (it.key() == "fill") {
            if (!it->is_boolean())
                Fail(at, "must be true or false, got " + engine::JsonPreview(*it));
            fill = it->get<bool>();
        } else if (it.key() == "after") {
            after = Seconds(*it, at, true);
        } else if (it.key() == "duration") {
            duration = Seconds(*it, at, false);
        } else if (it.key() == "ecpm") {
            if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0)
                Fail(at, "must be a non-negative number of dollars, got " + it->dump());
            ecpm = it->get<double>();
        } else if (it.key() == "viewer") {
            std::optional<Viewer> read;
            for (const auto& [name, known] : kViewers) {
                // The string test guards the conversion: a number or object here matches no name
                // and gets the located error below.
                if (it->is_string() && it->get<std::string>() == name)
                    read = known;
            }
            if (!read) {
                Fail(at,
                     "must be one of watch, skip, close_early, earn_after_close, earn_twice, "
                     "fail, got " +
                         engine::JsonPreview(*it));
            }
            viewer = read;
        } else if (it.key() == "units" && units) {
            RequireObject(*it, at);
            for (auto unit = it->begin(); unit != it->end(); ++unit)
                (*units)[unit.key()].Read(*unit, at + "." + engine::KeyPreview(unit.key()));
        } else {
            Fail(at, "unknown key");
        }
    }
}

// The tests ask whether a value is present, not whether it is true, so a given fill of false
// replaces an earlier true.
void AdInventory::Settings::MergeFrom(const Settings& other) {
    if (other.fill)
        fill = other.fill;
    if (other.after)
        after = other.after;
    if (other.duration)
        duration = other.duration;
    if (other.viewer)
        viewer = other.viewer;
    if (other.ecpm)
        ecpm = other.ecpm;
}

bool AdInventory::IsNetwork(const std::string& name) {
    return OneOf(name, kNetworks);
}

bool AdInventory::IsFormat(const std::string& name) {
    return OneOf(name, kFormats);
}

AdInventory AdInventory::Parse(const nlohmann::ordered_json& document, const std::string& where) {
    AdInventory inventory;
    RequireObject(document, where);
    for (auto network = document.begin(); network != document.end(); ++network) {
        const std::string at = where + ": " + engine::KeyPreview(network.key());
        if (!IsNetwork(network.key()))
            Fail(at, "unknown network (admob or unity)");
        RequireObject(*network, at);
        for (auto format = network->begin(); format != network->end(); ++format) {
            const std::string formatAt = at + "." + engine::KeyPreview(format.key());
            // Handled before the format check because it is a plain string beside the format
            // objects. Under admob the same key is rejected as an unknown format.
            if (network.key() == "unity" && format.key() == "default_placement") {
                if (!format->is_string() || format->get<std::string>().empty())
                    Fail(formatAt, "must be a placement name, got " + engine::JsonPreview(*format));
                inventory.unityDefaultPlacement_ = format->get<std::string>();
                continue;
            }
            if (!IsFormat(format.key()))
                Fail(formatAt, "unknown format (banner, interstitial or rewarded)");
            FormatLayer& layer = inventory.layers_[Key(network.key(), format.key())];
            layer.settings.Read(*format, formatAt, &layer.units);
        }
    }
    return inventory;
}

// A file that can't be read and text that isn't JSON both end in the same exception type as a bad
// entry, with the path in front.
AdInventory AdInventory::Load(const std::string& path) {
    std::string problem;
    const std::optional<std::string> text = engine::ReadFile(path, &problem);
    if (!text)
        throw std::invalid_argument(path + ": cannot be read: " + problem);
    const auto document = engine::ParseJson(*text, problem);
    if (!document)
        throw std::invalid_argument(path + ": not valid JSON: " + problem);
    return Parse(*document, path);
}

AdBehaviour AdInventory::For(const std::string& network, const std::string& format,
                             const std::string& unit) const {
    Settings merged;
    if (auto layer = layers_.find(Key(network, format)); layer != layers_.end()) {
        merged = layer->second.settings;
        // If the format says after 1 and duration 3 and the unit says duration 4, the merge gives
        // after 1 and duration 4. An unknown unit just gets the format's values.
        if (auto own = layer->second.units.find(unit); own != layer->second.units.end())
            merged.MergeFrom(own->second);
    }
    AdBehaviour behaviour;
    // The built-in duration depends on the format and is set first, so that it stands when neither
    // layer gives one.
    behaviour.duration = format == "rewarded" ? 5 : 2;
    behaviour.fill = merged.fill.value_or(behaviour.fill);
    behaviour.after = merged.after.value_or(behaviour.after);
    behaviour.duration = merged.duration.value_or(behaviour.duration);
    behaviour.viewer = merged.viewer.value_or(behaviour.viewer);
    // Has no fallback: it stays empty unless configured, and ImpressionValue then returns nothing.
    behaviour.ecpm = merged.ecpm;
    return behaviour;
}

void AdInventory::Set(const std::string& network, const std::string& format,
                      const std::string& unit, const Settings& settings) {
    // Creates the layer if needed. An empty unit addresses the format's own settings, and values
    // absent from the new settings keep what was stored before.
    FormatLayer& layer = layers_[Key(network, format)];
    (unit.empty() ? layer.settings : layer.units[unit]).MergeFrom(settings);
}

}  // namespace ads
