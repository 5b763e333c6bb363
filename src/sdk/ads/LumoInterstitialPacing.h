#pragma once
// Interstitial pacing, each rule switched on by its key of the ads document: no interstitial
// within InterstitialStartDelaySeconds of start-up, none within InterstitialMinIntervalSeconds of
// the last one closing (or showing, while it has not closed), at most InterstitialMaxPerSession
// in this run and InterstitialMaxPerDay on the player's calendar day, counted in the data
// directory ("lumo-pacing.json") so that a restart does not reset it. Times are the engine's real
// seconds since start-up. The cross-promotion interstitial counts as one; rewarded videos do not.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"

class LumoInterstitialPacing {
  public:
    static constexpr std::string_view KEY_MinInterval = "InterstitialMinIntervalSeconds";
    static constexpr std::string_view KEY_MaxPerSession = "InterstitialMaxPerSession";
    static constexpr std::string_view KEY_MaxPerDay = "InterstitialMaxPerDay";
    static constexpr std::string_view KEY_StartDelay = "InterstitialStartDelaySeconds";

    // Takes the rules of an applied ads document; absent keys, and values that are not
    // non-negative numbers (warned), set no rule.
    void Configure(const engine::JsonNode& document);
    // Where today's count is kept: the data directory of the run the pacing serves (none: the
    // count lasts the session).
    void UseDataDirectory(std::string path) { dataPath_ = std::move(path); }

    // The rule that turns an interstitial away at `now`, with the figures that did it, e.g.
    // "InterstitialMinIntervalSeconds (12.5 s since the last one, 30 asked)"; nothing when allowed.
    std::optional<std::string> TurnedAwayBy(double now) const;
    void Shown(double now);
    void Closed(double now);

    // One line per rule in force with its counter, for the SDK debugger; empty without rules.
    std::string Describe(double now) const;

  private:
    struct Day {
        std::string date;  // "2027-01-01", the player's local calendar day
        int shown = 0;
    };
    // Today's count from the data directory; a file of another day, or none, counts 0.
    Day ReadToday() const;
    std::optional<std::filesystem::path> DayFile() const;
    void WriteDay(const Day& day) const;

    std::optional<double> minInterval_;
    std::optional<double> startDelay_;
    std::optional<double> maxPerSession_;
    std::optional<double> maxPerDay_;
    std::optional<double> lastShownOrClosed_;
    int shownThisSession_ = 0;
    std::string dataPath_;
};
