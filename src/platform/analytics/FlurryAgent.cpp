/*
 * Records Flurry's start and its events under one service name. Settings gather in the builder
 * through chained calls, and nothing reaches the engine before Build.
 */
#include "platform/analytics/FlurryAgent.h"

#include "platform/analytics/AnalyticsEventLog.h"

namespace analytics {

namespace {
constexpr const char* kService = "flurry";
}  // namespace

FlurryAgentBuilder& FlurryAgentBuilder::WithCaptureUncaughtExceptions(bool on) {
    captureUncaughtExceptions_ = on;
    return *this;
}

FlurryAgentBuilder& FlurryAgentBuilder::WithLogEnabled(bool on) {
    logEnabled_ = on;
    return *this;
}

FlurryAgentBuilder& FlurryAgentBuilder::WithLogLevel(FlurryLogLevel level) {
    logLevel_ = level;
    return *this;
}

// Goes through TraceCall, so the start is neither counted nor written to the events file. The
// level is traced as its number, 5 for the default WARN. The builder is left unchanged, so
// building again traces another start.
void FlurryAgentBuilder::Build(engine::Engine& engine, const std::string& apiKey) const {
    TraceCall(engine, kService,
              {{"call", "start"},
               {"apiKey", apiKey},
               {"crashReporting", captureUncaughtExceptions_},
               {"logEnabled", logEnabled_},
               {"logLevel", static_cast<int>(logLevel_)}});
}

void FlurryAgent::LogEvent(engine::Engine& engine, const std::string& eventName) {
    RecordEvent(engine, kService, eventName);
}

void FlurryAgent::LogEvent(engine::Engine& engine, const std::string& eventName,
                           const nlohmann::ordered_json& parameters) {
    RecordEvent(engine, kService, eventName, parameters);
}

}  // namespace analytics
