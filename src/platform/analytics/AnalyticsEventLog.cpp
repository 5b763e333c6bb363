/*
 * Records analytics calls in up to three places: the engine's trace, a per-run count and a
 * JSON-lines file. RecordEvent feeds all three, while TraceCall writes to the trace alone, so
 * calls that are not events stay out of the counts and the file. Trouble opening or writing the
 * file is logged and the event stays traced and counted.
 */
#include "platform/analytics/AnalyticsEventLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/base/DataFile.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace analytics {

namespace {

constexpr const char* kEventsFileName = "events.jsonl";

using EventCounts = std::map<std::pair<std::string, std::string>, int>;

void AppendToEventsFile(engine::Engine& engine, const nlohmann::ordered_json& fields) {
    if (engine.app().dataPath().empty())
        return;
    const std::filesystem::path path =
        std::filesystem::path(engine.app().dataPath()) / kEventsFileName;
    // Microseconds, as in the trace.
    nlohmann::ordered_json line = {{"frame", engine.time().frameCount()},
                                   {"time", std::round(engine.time().time() * 1e6) / 1e6}};
    // Added after frame and time, so each line starts with those two; ordered_json keeps insertion
    // order.
    line.update(fields);
    // An indent of -1 keeps the object on one line. The replace handler substitutes invalid UTF-8,
    // where the default would throw.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    try {
        const int fd = engine::OpenDataFile(path, O_WRONLY | O_APPEND | O_CREAT);
        const ssize_t written = ::write(fd, text.data(), text.size());
        // Read before close, which may overwrite errno.
        const std::string why = written < 0 ? std::generic_category().message(errno)
                                            : "only part of the line was written";
        ::close(fd);
        // One comparison covers both failures, since -1 and a short count both differ from the
        // size.
        if (written != static_cast<ssize_t>(text.size()))
            engine::log().Error("Analytics event not saved: " + path.string() +
                                " cannot be written (" + why + ")");
    } catch (const engine::DataFileError& error) {
        engine::log().Error(std::string("Analytics event not saved: ") + error.what());
    }
}

}  // namespace

void TraceCall(engine::Engine& engine, std::string_view service,
               const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line = {{"service", service}};
    line.update(fields);
    engine.trace().Write("analytics", line);
}

const EventCounts& RecordedEventCounts(engine::Engine& engine) {
    return engine.State<EventCounts>();
}

void RecordEvent(engine::Engine& engine, std::string_view service, std::string_view event,
                 const nlohmann::ordered_json& params) {
    // A pair not seen before starts at zero, so its first event makes it 1.
    ++engine.State<EventCounts>()[{std::string(service), std::string(event)}];
    nlohmann::ordered_json fields = {{"service", service}, {"event", event}};
    if (!params.empty())
        fields["params"] = params;
    engine.trace().Write("analytics", fields);
    AppendToEventsFile(engine, fields);
}

}  // namespace analytics
