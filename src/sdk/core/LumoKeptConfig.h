#pragma once
// The last configuration document of one kind (ads, analytics) that was downloaded and applied,
// kept in the data directory while the document asks for it ("KeepLastGood": true), so that a
// start on which the server fails, or need not be asked ("MinFetchIntervalSeconds"), applies it
// before the copy packaged with the app. The file holds {"fetchedAt": Unix seconds, "document":
// the server's text}, replaced atomically. A file that cannot be read as such is moved aside like
// an unreadable store and reads as no copy. Without a data directory nothing is kept.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"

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

        double AgeSeconds() const;
        // "3h 20m", "2d 4h", "45s": for the log lines that name the copy.
        std::string AgeText() const;
        // Whether the copy's own "ConfigMaxAgeDays" (no limit when absent) still allows it.
        bool Fresh() const;
        // Whether the copy's own "MinFetchIntervalSeconds" says the server need not be asked.
        bool WithinFetchInterval() const;
    };

    // `kind` names the file: "AdsMediation" keeps "lumo-AdsMediation.json".
    explicit LumoKeptConfig(std::string_view kind) : kind_(kind) {}

    // The kept copy, read afresh; nothing when there is none, no data directory, or the file was
    // unreadable (then logged and moved aside).
    std::optional<Copy> Load() const;
    // Keeps `text` when `document` asks for it, and forgets an earlier copy when it does not.
    // Failures to write are logged; the applied document stands.
    void Update(const engine::JsonNode& document, const std::string& text) const;

    // Seconds since the Unix epoch, from the system's wall clock: ages outlive a run.
    static double WallClockSeconds();

  private:
    std::optional<std::filesystem::path> File() const;

    std::string kind_;
};
