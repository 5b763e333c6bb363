#pragma once
// Where the desktop analytics clients put what they are sent: each call goes to the engine's trace
// (kind "analytics"), and each event is also appended to events.jsonl in the engine's data
// directory, one JSON object a line with frame, game time, service and event, and counted in the
// engine. Main thread only.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace analytics {

// Writes {"kind": "analytics", "service": service, ...fields} to the engine's trace.
void TraceCall(engine::Engine& engine, std::string_view service,
               const nlohmann::ordered_json& fields);
// Traces the event and appends it to the events file; without a data directory only traces.
// Parameters, when there are any (an object), go into both as "params".
void RecordEvent(engine::Engine& engine, std::string_view service, std::string_view event,
                 const nlohmann::ordered_json& params = nlohmann::ordered_json::object());
// How many of each event the clients were sent in the engine's run, by service and event.
const std::map<std::pair<std::string, std::string>, int>& RecordedEventCounts(
    engine::Engine& engine);

}  // namespace analytics
