/*
 * Stores the last applied configuration as one JSON file per kind and judges whether it may be
 * reused. Update writes the file, Load reads and checks it, and the Copy it returns measures its
 * age against limits found in its own document. No copy is held in memory, so each Load goes back
 * to the file. A file that fails a check is renamed out of the way, which makes Load a call that
 * can change the disk.
 */
#include "sdk/core/LumoKeptConfig.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/base/DataFile.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "sdk/core/LumoUtils.h"

namespace {

// A double, so that fractional limits work: 0.5 days gives 43200 seconds.
constexpr double kSecondsPerDay = 86400;

// The kept file's "attachments": absent, or an object of texts.
std::optional<std::map<std::string, std::string>> AttachmentsOf(
    const nlohmann::ordered_json& kept) {
    // An absent field gives this empty map, while a malformed one gives nullopt, which makes Load
    // reject the whole file.
    std::map<std::string, std::string> attachments;
    if (!kept.contains("attachments"))
        return attachments;
    const nlohmann::ordered_json& field = kept.at("attachments");
    if (!field.is_object())
        return std::nullopt;
    for (const auto& [name, value] : field.items()) {
        // One value that is no text voids the whole set; a partial set is never returned.
        if (!value.is_string())
            return std::nullopt;
        attachments.emplace(name, value.get<std::string>());
    }
    return attachments;
}

}  // namespace

double LumoKeptConfig::Copy::AgeSeconds() const {
    // Negative when the clock was set back after the fetch. Each caller settles that case itself:
    // AgeText clamps to zero, Fresh accepts it and WithinFetchInterval refuses it.
    return LumoKeptConfig::WallClockSeconds() - fetchedAt;
}

std::string LumoKeptConfig::Copy::AgeText() const {
    // A clock set back reads as a copy fetched just now.
    const long long seconds = std::max(0LL, std::llround(AgeSeconds()));
    // At most the two largest units are shown, cut off rather than rounded. 100000 seconds give
    // days 1, hours 13600 / 3600 = 3 and minutes 46, which prints "1d 3h".
    const long long days = seconds / 86400;
    const long long hours = seconds % 86400 / 3600;
    const long long minutes = seconds % 3600 / 60;
    if (days > 0)
        return std::to_string(days) + "d " + std::to_string(hours) + "h";
    if (hours > 0)
        return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
    if (minutes > 0)
        return std::to_string(minutes) + "m " + std::to_string(seconds % 60) + "s";
    return std::to_string(seconds) + "s";
}

bool LumoKeptConfig::Copy::Fresh() const {
    const std::optional<double> days =
        LumoUtils::GetNonNegativeNumber(document, KEY_ConfigMaxAgeDays);
    // Without a limit the copy is fresh at any age. The bound is inclusive: a limit of 2 days
    // still allows 172800 seconds and refuses 172801. A limit of 0 is a real limit, not the
    // absence of one.
    return !days || AgeSeconds() <= *days * kSecondsPerDay;
}

bool LumoKeptConfig::Copy::WithinFetchInterval() const {
    // The default is the reverse of Fresh: without this key the server has to be asked. The bound
    // is exclusive, so an interval of 0 never holds a fetch back.
    const std::optional<double> seconds =
        LumoUtils::GetNonNegativeNumber(document, KEY_MinFetchIntervalSeconds);
    const double age = AgeSeconds();
    // A copy from the future (the clock was set back) says nothing about the interval.
    return seconds && age >= 0 && age < *seconds;
}

std::string LumoKeptConfig::Copy::SourceText() const {
    return "kept copy, fetched " + AgeText() + " ago";
}

std::string LumoKeptConfig::Copy::ApplyingText(std::string_view why) const {
    return "Applying the kept configuration " + file.string() + ", fetched " + AgeText() +
           " ago: " + std::string(why);
}

double LumoKeptConfig::WallClockSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::optional<std::filesystem::path> LumoKeptConfig::File(engine::Engine& engine) const {
    const std::string& dataPath = engine.app().dataPath();
    // The nullopt turns Load, Forget and Update into calls that do nothing.
    if (dataPath.empty())
        return std::nullopt;
    return std::filesystem::path(dataPath) / ("lumo-" + kind_ + ".json");
}

std::optional<LumoKeptConfig::Copy> LumoKeptConfig::Load(engine::Engine& engine) const {
    const std::optional<std::filesystem::path> file = File(engine);
    if (!file)
        return std::nullopt;
    // Gathers the reason for rejection from parsing, from the checks or from a DataFileError. All
    // of these fall through to the rename and the one warning at the end.
    std::string problem;
    try {
        const std::optional<std::string> content = engine::ReadDataFile(*file);
        // No content is the ordinary case of nothing kept, so it leaves before the rename and the
        // warning.
        if (!content)
            return std::nullopt;
        const std::optional<nlohmann::ordered_json> parsed = engine::ParseJson(*content, problem);
        // Each contains() has to stand before its at(), which throws on a missing key; the handler
        // below catches DataFileError only.
        if (parsed && parsed->is_object() && parsed->contains("fetchedAt") &&
            parsed->at("fetchedAt").is_number() && parsed->contains("document") &&
            parsed->at("document").is_string()) {
            const std::string text = parsed->at("document").get<std::string>();
            std::optional<std::map<std::string, std::string>> attachments = AttachmentsOf(*parsed);
            // The document is stored as a text inside the outer JSON, so it needs a second parse.
            // The copy carries both forms, the exact text and the parsed node.
            std::optional<engine::JsonNode> document = engine::JsonNode::Parse(text);
            if (document && attachments)
                return Copy{text, std::move(*document), parsed->at("fetchedAt").get<double>(),
                            *file, std::move(*attachments)};
            // When both parts are bad, the document is the one named.
            problem = document ? "its \"attachments\" are not an object of texts"
                               : "its document is not JSON";
        } else if (parsed) {
            problem = "it holds no \"fetchedAt\" number and \"document\" text";
        }
    } catch (const engine::DataFileError& error) {
        problem = error.what();
    }
    // With an error_code the rename reports failure instead of throwing. The outcome only changes
    // the warning's wording; no copy is returned either way.
    std::error_code failed;
    const std::filesystem::path aside = engine::UnreadableAsideName(*file);
    std::filesystem::rename(*file, aside, failed);
    engine::log().Warning("Kept configuration " + file->string() + " is unreadable (" + problem +
                          "); " +
                          (failed ? "it could not be moved aside: " + failed.message()
                                  : "moved it aside to " + aside.string()));
    return std::nullopt;
}

std::optional<LumoKeptConfig::Copy> LumoKeptConfig::LoadWithinFetchInterval(
    engine::Engine& engine) const {
    std::optional<Copy> copy = Load(engine);
    if (copy && copy->WithinFetchInterval())
        return copy;
    return std::nullopt;
}

void LumoKeptConfig::Forget(engine::Engine& engine) const {
    const std::optional<std::filesystem::path> file = File(engine);
    if (!file)
        return;
    std::error_code ignored;
    // A file for which DataFileProblem reports something is left in place, and a failed removal is
    // ignored.
    if (engine::DataFileExists(*file) && !engine::DataFileProblem(*file))
        std::filesystem::remove(*file, ignored);
}

void LumoKeptConfig::Update(engine::Engine& engine, const engine::JsonNode& document,
                            const std::string& text,
                            const std::map<std::string, std::string>& attachments) const {
    const std::optional<std::filesystem::path> file = File(engine);
    if (!file)
        return;
    try {
        // The newly applied document decides, not the one already in the file.
        if (!document[KEY_KeepLastGood].AsBool()) {
            // A document that stops asking takes its kept copy with it.
            Forget(engine);
            return;
        }
        // The age counts from this call, so every successful Update starts both limits afresh.
        nlohmann::ordered_json kept = {{"fetchedAt", WallClockSeconds()}, {"document", text}};
        // Leaving out an empty map is safe, since AttachmentsOf reads the missing key as an empty
        // map.
        if (!attachments.empty())
            kept["attachments"] = attachments;
        // The replace handler swaps invalid UTF-8 in the server's text for U+FFFD; the default
        // handler would throw an exception that the catch below does not name. The -1 writes
        // everything on one line.
        engine::WriteDataFileAtomically(
            *file, kept.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    } catch (const engine::DataFileError& error) {
        engine::log().Error(std::string("Configuration not kept: ") + error.what());
    }
}
