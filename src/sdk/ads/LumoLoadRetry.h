#pragma once
// Load retry with back-off, switched on by "LoadRetryMaxSeconds" of the ads document: a unit whose
// load failed is asked again after 1, 2, 4 ... real seconds, each wait capped at the maximum, for
// as long as its loads fail; a load that succeeds starts the unit's count again. Without the key
// no failed load is retried here (interstitials are asked again only when the game shows one).
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"

class LumoLoadRetry {
  public:
    static constexpr std::string_view KEY_LoadRetryMaxSeconds = "LoadRetryMaxSeconds";

    // Takes the maximum of an applied ads document; absent or not a non-negative number (warned)
    // switches retrying off.
    void Configure(const engine::JsonNode& document);

    // Notes the failure of `unit` at `now` and answers how long to wait before asking again;
    // nothing when retrying is off.
    std::optional<double> Failed(const std::string& unit, const std::string& error, double now);
    void Loaded(const std::string& unit);

    // The last error of a unit that has failed since its last load, and the seconds until it is
    // asked again (none when retrying is off or the request is out); nothing for a unit that has
    // not failed.
    struct Failure {
        std::string error;
        std::optional<double> retryIn;
    };
    std::optional<Failure> FailureOf(const std::string& unit, double now) const;

  private:
    struct Unit {
        int failures = 0;
        double dueAt = 0;
        std::string lastError;
    };
    std::optional<double> maxSeconds_;
    std::map<std::string, Unit> failing_;
};
