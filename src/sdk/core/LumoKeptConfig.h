#pragma once
// The last configuration document of one kind (ads, analytics, cross promotion) that was
// downloaded and applied, kept in the data directory while the document asks for it
// ("KeepLastGood": true), so that a start on which the server fails, or need not be asked
// ("MinFetchIntervalSeconds"), applies it before the copy packaged with the app. The file holds
// {"fetchedAt": Unix seconds, "document": the server's text, "attachments": {name: text}}, the
// attachments being the rest of an answer that only makes sense together with its document
// (cross promotion's controller texts and pictures); it is replaced atomically. A file that cannot
// be read as such is moved aside like an unreadable store and reads as no copy. Without a data
// directory nothing is kept.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"

namespace engine {
class Engine;
}

class LumoKeptConfig {
  public:
    // The document-level keys that steer keeping and reusing.
    static constexpr std::string_view KEY_KeepLastGood = "KeepLastGood";
    static constexpr std::string_view KEY_ConfigMaxAgeDays = "ConfigMaxAgeDays";
    static constexpr std::string_view KEY_MinFetchIntervalSeconds = "MinFetchIntervalSeconds";

    struct Copy {
        std::string text;
        engine::JsonNode document;
        double fetchedAt = 0;
        std::filesystem::path file;
        std::map<std::string, std::string> attachments;

        double AgeSeconds() const;
        // "3h 20m", "2d 4h", "45s": for the log lines that name the copy.
        std::string AgeText() const;
        // Whether the copy's own "ConfigMaxAgeDays" (no limit when absent) still allows it.
        bool Fresh() const;
        // Whether the copy's own "MinFetchIntervalSeconds" says the server need not be asked.
        bool WithinFetchInterval() const;
        // "kept copy, fetched 2h 5m ago": where the applied configuration came from.
        std::string SourceText() const;
        // The line logged when the copy is applied, `why` saying what made it so.
        std::string ApplyingText(std::string_view why) const;
    };

    // Why a kept copy is applied: the start need not ask the server, or the server failed.
    static constexpr std::string_view kWithinFetchInterval =
        "within MinFetchIntervalSeconds, not asking the server";
    static constexpr std::string_view kServerFailed = "the server gave no configuration";

    // `kind` names the file: "AdsMediation" keeps "lumo-AdsMediation.json".
    explicit LumoKeptConfig(std::string_view kind) : kind_(kind) {}

    // The kept copy in the engine's data directory, read afresh; nothing when there is none, no
    // data directory, or the file was unreadable (then logged and moved aside).
    std::optional<Copy> Load(engine::Engine& engine) const;
    // The kept copy when its MinFetchIntervalSeconds says the server need not be asked.
    std::optional<Copy> LoadWithinFetchInterval(engine::Engine& engine) const;
    // After a failed download: the kept copy when its ConfigMaxAgeDays still allows it. An older
    // one is not returned, and `tooOld` is given the line that says so.
    template <class Log>
    std::optional<Copy> LoadFresh(engine::Engine& engine, Log&& tooOld) const {
        std::optional<Copy> copy = Load(engine);
        if (copy && !copy->Fresh()) {
            tooOld("The kept configuration " + copy->file.string() + ", fetched " +
                   copy->AgeText() + " ago, is older than ConfigMaxAgeDays: not used");
            return std::nullopt;
        }
        return copy;
    }
    // Keeps `text` with its attachments when `document` asks for it, and forgets an earlier copy
    // when it does not. Failures to write are logged; the applied document stands.
    void Update(engine::Engine& engine, const engine::JsonNode& document, const std::string& text,
                const std::map<std::string, std::string>& attachments = {}) const;
    // Removes the kept copy, as after an answer that says there is nothing to keep.
    void Forget(engine::Engine& engine) const;

    // Seconds since the Unix epoch, from the system's wall clock: ages outlive a run.
    static double WallClockSeconds();

  private:
    std::optional<std::filesystem::path> File(engine::Engine& engine) const;

    std::string kind_;
};
