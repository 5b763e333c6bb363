/*
 * Decides whether an interstitial may be shown, from up to four optional limits and the times and
 * counts reported back to it. Configure sets the limits, TurnedAwayBy tests them without changing
 * any state, and Shown and Closed move the state behind the next answer, so a caller has to report
 * both. The session count and last time live in memory, while the day's count is read afresh from
 * a small JSON file when the daily rule needs it. A DataFileError is logged and play goes on.
 */
#include "sdk/ads/LumoInterstitialPacing.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/base/DataFile.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
#include "sdk/core/LumoUtils.h"

namespace {

constexpr const char* kDayFileName = "lumo-pacing.json";

// Uses local time, so the count turns over at the player's own midnight. The ten characters and
// terminator fit the buffer.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

std::string Rule(std::string_view key, const std::string& figures) {
    return std::string(key) + " (" + figures + ")";
}

}  // namespace

// Replaces the limits but leaves the counters alone, so a new document is judged against what this
// session has already shown.
void LumoInterstitialPacing::Configure(const engine::JsonNode& document) {
    minInterval_ = LumoUtils::GetNonNegativeNumber(document, KEY_MinInterval);
    startDelay_ = LumoUtils::GetNonNegativeNumber(document, KEY_StartDelay);
    maxPerSession_ = LumoUtils::GetNonNegativeNumber(document, KEY_MaxPerSession);
    maxPerDay_ = LumoUtils::GetNonNegativeNumber(document, KEY_MaxPerDay);
}

// The first rule that refuses is the one named; the daily rule comes last because it reads a file.
// Time limits compare strictly: with 30 asked, 29.9 s is refused and 30 s is allowed.
std::optional<std::string> LumoInterstitialPacing::TurnedAwayBy(double now) const {
    if (startDelay_ && now < *startDelay_) {
        return Rule(KEY_StartDelay, engine::NumberText(now) + " s since start, " +
                                        engine::NumberText(*startDelay_) + " asked");
    }
    if (minInterval_ && lastShownOrClosed_ && now - *lastShownOrClosed_ < *minInterval_) {
        return Rule(KEY_MinInterval, engine::NumberText(now - *lastShownOrClosed_) +
                                         " s since the last one, " +
                                         engine::NumberText(*minInterval_) + " asked");
    }
    // The limit is a double: 0 refuses even the first, and 2.5 allows a third (2 < 2.5) but not a
    // fourth.
    if (maxPerSession_ && shownThisSession_ >= *maxPerSession_) {
        return Rule(KEY_MaxPerSession, std::to_string(shownThisSession_) + " shown, " +
                                           engine::NumberText(*maxPerSession_) + " allowed");
    }
    if (maxPerDay_) {
        const int today = ReadToday().shown;
        if (today >= *maxPerDay_) {
            return Rule(KEY_MaxPerDay, std::to_string(today) + " shown today, " +
                                           engine::NumberText(*maxPerDay_) + " allowed");
        }
    }
    return std::nullopt;
}

void LumoInterstitialPacing::Shown(double now) {
    lastShownOrClosed_ = now;
    ++shownThisSession_;
    // Read again before adding, so the first one shown after midnight is stored as 1 under the new
    // date.
    if (maxPerDay_) {
        Day day = ReadToday();
        ++day.shown;
        WriteDay(day);
    }
}

// Restarts the interval, so time on screen does not count towards it: shown at 100, closed at 130
// with 30 asked, the next may come at 160.
void LumoInterstitialPacing::Closed(double now) {
    lastShownOrClosed_ = now;
}

std::string LumoInterstitialPacing::Describe(double now) const {
    std::string lines;
    if (startDelay_)
        lines += std::string(KEY_StartDelay) + ": " + engine::NumberText(*startDelay_) + " s, " +
                 engine::NumberText(now) + " s since start\n";
    if (minInterval_) {
        lines += std::string(KEY_MinInterval) + ": " + engine::NumberText(*minInterval_) + " s, ";
        lines += lastShownOrClosed_
                     ? engine::NumberText(now - *lastShownOrClosed_) + " s since the last one\n"
                     : std::string("none shown yet\n");
    }
    if (maxPerSession_)
        lines += std::string(KEY_MaxPerSession) + ": " + std::to_string(shownThisSession_) +
                 " of " + engine::NumberText(*maxPerSession_) + "\n";
    if (maxPerDay_)
        lines += std::string(KEY_MaxPerDay) + ": " + std::to_string(ReadToday().shown) + " of " +
                 engine::NumberText(*maxPerDay_) + " today\n";
    return lines;
}

std::optional<std::filesystem::path> LumoInterstitialPacing::DayFile() const {
    if (dataPath_.empty())
        return std::nullopt;
    return std::filesystem::path(dataPath_) / kDayFileName;
}

LumoInterstitialPacing::Day LumoInterstitialPacing::ReadToday() const {
    // Starts as today with 0, which is what the early returns and the failed reads below hand
    // back.
    Day day{Today(), 0};
    const std::optional<std::filesystem::path> file = DayFile();
    if (!file)
        return day;
    try {
        const std::optional<std::string> text = engine::ReadDataFile(*file);
        if (!text)
            return day;
        std::string error;
        const std::optional<nlohmann::ordered_json> read = engine::ParseJson(*text, error);
        // A file from another day is normal and leaves 0 without a warning.
        if (read && read->is_object() && read->contains("day") && read->contains("shown") &&
            read->at("day") == day.date && read->at("shown").is_number_integer()) {
            // Bounds a damaged count: a negative one becomes 0, and the 2^30 ceiling leaves room
            // for Shown to add one without overflowing int.
            day.shown = static_cast<int>(
                std::clamp<std::int64_t>(read->at("shown").get<std::int64_t>(), 0, 1 << 30));
        } else if (!read || !read->is_object() || !read->contains("day")) {
            // Counted as none: a player is better off with one advert too many than a crash.
            engine::log().Warning("Interstitial count " + file->string() +
                                  " is unreadable; today's count starts again");
        }
    } catch (const engine::DataFileError& error) {
        engine::log().Warning(std::string("Interstitial count not read: ") + error.what());
    }
    return day;
}

void LumoInterstitialPacing::WriteDay(const Day& day) const {
    const std::optional<std::filesystem::path> file = DayFile();
    if (!file)
        return;
    try {
        engine::WriteDataFileAtomically(
            *file, nlohmann::ordered_json{{"day", day.date}, {"shown", day.shown}}.dump());
    } catch (const engine::DataFileError& error) {
        engine::log().Error(std::string("Interstitial count not saved: ") + error.what());
    }
}
