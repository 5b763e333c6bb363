#include "platform/analytics/AnalyticsEventLog.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/engine/Engine.h"

namespace analytics {

namespace {

constexpr const char* kEventsFileName = "events.jsonl";

void AppendToEventsFile(const nlohmann::ordered_json& fields) {
    engine::Engine* running = engine::Engine::CurrentOrNull();
    if (!running || running->app().dataPath().empty())
        return;
    const std::filesystem::path path =
        std::filesystem::path(running->app().dataPath()) / kEventsFileName;
    // Microseconds, as in the trace.
    nlohmann::ordered_json line = {{"frame", running->time().frameCount()},
                                   {"time", std::round(running->time().time() * 1e6) / 1e6}};
    line.update(fields);
    std::ofstream file(path, std::ios::app);
    file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    file.flush();
    if (!file)
        engine::log().Error("Analytics event not saved: " + path.string() + " cannot be written");
}

}  // namespace

void TraceCall(std::string_view service, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line = {{"service", service}};
    line.update(fields);
    engine::trace().Write("analytics", line);
}

static std::map<std::pair<std::string, std::string>, int>& Counts() {
    static std::map<std::pair<std::string, std::string>, int> counts;
    return counts;
}

const std::map<std::pair<std::string, std::string>, int>& RecordedEventCounts() {
    return Counts();
}

void RecordEvent(std::string_view service, std::string_view event) {
    ++Counts()[{std::string(service), std::string(event)}];
    const nlohmann::ordered_json fields = {{"service", service}, {"event", event}};
    engine::trace().Write("analytics", fields);
    AppendToEventsFile(fields);
}

}  // namespace analytics
