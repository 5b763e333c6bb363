#pragma once
// What the desktop ad networks do with each load and show, so that every flow can be scripted.
// Settings are kept per network ("admob", "unity") and format ("banner", "interstitial",
// "rewarded"), optionally per unit (an AdMob unit id or a Unity Ads placement); a unit's settings
// override its format's, which override the defaults: every load fills after 0.5 s of real time,
// and the viewer watches to the end (a rewarded video stays 5 s, an interstitial 2 s).
//
// Document (`--ad-inventory FILE`), every key optional:
//   {"admob": {"rewarded": {"fill": true, "after": 0.5, "duration": 5, "viewer": "watch",
//                           "ecpm": 12.5,
//                           "units": {"ca-app-pub-.../123": {"fill": false}}},
//              "interstitial": {...}, "banner": {...}},
//    "unity": {"default_placement": "video", "rewarded": {...}, ...}}
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ads {

// What the viewer of a shown full-screen advert does.
enum class Viewer {
    Watch,           // to the end (a rewarded video pays)
    Skip,            // leaves halfway, nothing earned
    CloseEarly,      // the same, closing the advert
    EarnAfterClose,  // to the end, but the reward is reported after the advert closed
    EarnTwice,       // to the end, and the reward is reported twice
    Fail,            // the advert fails to show
};

struct AdBehaviour {
    bool fill = true;
    double after = 0.5;   // real seconds from a load to its loaded or failed event
    double duration = 2;  // real seconds a shown advert stays up when watched to the end
    Viewer viewer = Viewer::Watch;
    // US dollars per thousand impressions; each shown advert reports a thousandth of it as its
    // revenue. Nothing is reported without it.
    std::optional<double> ecpm;

    // What one shown advert earns (a thousandth of the ecpm), when the inventory gives an ecpm.
    std::optional<double> ImpressionValue() const;
};

// The fields that a shown advert's trace line gains with its revenue.
nlohmann::ordered_json RevenueTraceFields(double value);

// How one showing of a full-screen advert goes for its viewer.
struct Viewing {
    bool fails = false;     // it never comes up
    double leaveAfter = 0;  // real seconds from the show to its end
    int rewards = 0;        // reward reports of a rewarded advert: 0, 1 or 2
    bool rewardAfterClose = false;

    static Viewing Of(const AdBehaviour& behaviour);
};

class AdInventory {
  public:
    // One layer of settings; what it leaves unset comes from the layer below.
    struct Settings {
        std::optional<bool> fill;
        std::optional<double> after;
        std::optional<double> duration;
        std::optional<Viewer> viewer;
        std::optional<double> ecpm;

        // Reads {"fill", "after", "duration", "viewer", "ecpm"} and, when `units` is given, a
        // "units" object into it. Throws std::invalid_argument naming `where` and the key.
        void Read(const nlohmann::ordered_json& value, const std::string& where,
                  std::map<std::string, Settings>* units = nullptr);
        void MergeFrom(const Settings& other);
    };

    // Throws std::invalid_argument naming the key that is wrong.
    static AdInventory Parse(const nlohmann::ordered_json& document, const std::string& where);
    // Reads a file; throws std::invalid_argument naming the file and what is wrong.
    static AdInventory Load(const std::string& path);

    // What a load or show of `unit` does. `format` is "banner", "interstitial" or "rewarded".
    AdBehaviour For(const std::string& network, const std::string& format,
                    const std::string& unit) const;
    // Merges settings into a format's layer (unit empty) or a unit's.
    void Set(const std::string& network, const std::string& format, const std::string& unit,
             const Settings& settings);

    // The placement that the Unity Ads client shows when asked for its default one.
    const std::string& unityDefaultPlacement() const { return unityDefaultPlacement_; }

    static bool IsNetwork(const std::string& name);
    static bool IsFormat(const std::string& name);

  private:
    struct FormatLayer {
        Settings settings;
        std::map<std::string, Settings> units;
    };
    std::map<std::string, FormatLayer> layers_;  // by "network/format"
    std::string unityDefaultPlacement_ = "video";
};

}  // namespace ads
