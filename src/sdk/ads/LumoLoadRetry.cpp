#include "sdk/ads/LumoLoadRetry.h"

#include <algorithm>
#include <cmath>

#include "platform/base/NumberText.h"
#include "sdk/core/LumoUtils.h"

void LumoLoadRetry::Configure(const engine::JsonNode& document) {
    maxSeconds_ = LumoUtils::GetNonNegativeNumber(document, KEY_LoadRetryMaxSeconds);
}

std::optional<double> LumoLoadRetry::Failed(const std::string& unit, const std::string& error,
                                            double now) {
    Unit& failing = failing_[unit];
    failing.lastError = error;
    if (!maxSeconds_)
        return std::nullopt;
    // 2^failures stays exact and finite: the exponent stops growing once past any cap.
    const double delay = std::min(std::ldexp(1.0, std::min(failing.failures, 62)), *maxSeconds_);
    ++failing.failures;
    failing.dueAt = now + delay;
    return delay;
}

void LumoLoadRetry::Loaded(const std::string& unit) {
    failing_.erase(unit);
}

std::string LumoLoadRetry::Describe(double now) const {
    std::string lines;
    for (const auto& [unit, failing] : failing_) {
        lines += unit + ": failed (" + failing.lastError + ")";
        if (maxSeconds_ && failing.dueAt > now)
            lines += ", retry " + std::to_string(failing.failures) + " due in " +
                     engine::NumberText(std::round((failing.dueAt - now) * 10) / 10) + " s";
        lines += "\n";
    }
    return lines;
}
