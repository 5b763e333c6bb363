/*
 * Keeps one record per failing unit, keyed by the caller's text. Failed updates it and answers the
 * wait, Loaded drops it, and FailureOf reads it; asking again is left to the caller.
 */
#include "sdk/ads/LumoLoadRetry.h"

#include <algorithm>
#include <cmath>

#include "sdk/core/LumoUtils.h"

void LumoLoadRetry::Configure(const engine::JsonNode& document) {
    maxSeconds_ = LumoUtils::GetNonNegativeNumber(document, KEY_LoadRetryMaxSeconds);
}

std::optional<double> LumoLoadRetry::Failed(const std::string& unit, const std::string& error,
                                            double now) {
    // Recorded even with retrying off, so FailureOf can still give the error.
    Unit& failing = failing_[unit];
    failing.lastError = error;
    if (!maxSeconds_)
        return std::nullopt;
    // 2^failures stays exact and finite: the exponent stops growing once past any cap.
    const double delay = std::min(std::ldexp(1.0, std::min(failing.failures, 62)), *maxSeconds_);
    // Raised after the delay is worked out: with a maximum of 5 the waits are 1, 2, 4, 5, 5.
    ++failing.failures;
    failing.dueAt = now + delay;
    return delay;
}

void LumoLoadRetry::Loaded(const std::string& unit) {
    failing_.erase(unit);
}

std::optional<LumoLoadRetry::Failure> LumoLoadRetry::FailureOf(const std::string& unit,
                                                               double now) const {
    const auto found = failing_.find(unit);
    if (found == failing_.end())
        return std::nullopt;
    Failure failure{found->second.lastError, std::nullopt};
    if (maxSeconds_ && found->second.dueAt > now)
        failure.retryIn = std::round((found->second.dueAt - now) * 10) / 10;
    return failure;
}
