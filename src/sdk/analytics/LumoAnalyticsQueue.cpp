/*
 * Keeps waiting events in memory and, when a data directory is set, mirrors them in a file so that
 * they outlive the process. Add writes to both, and a full batch, Tick's timer or a direct call
 * leads to Flush, which hands the events to the caller's send function and then rewrites the file
 * with what still waits. File trouble is logged, and the events held in memory still go out.
 */
#include "sdk/analytics/LumoAnalyticsQueue.h"

#include <fcntl.h>
#include <unistd.h>

#include <sstream>

#include "platform/base/DataFile.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "sdk/analytics/LumoAnalyticConstants.h"
#include "sdk/core/LumoUtils.h"

namespace {

constexpr const char* kQueueFileName = "lumo-analytics-queue.jsonl";

// Without an indent the JSON stays on one line, and a newline inside a text is escaped, so one
// line is one event: {"event":"quit"} when there are no parameters. The replace handler puts a
// substitute character for invalid UTF-8, where the default would throw.
std::string Line(const LumoAnalyticsQueue::Event& event) {
    nlohmann::ordered_json line = {{"event", event.name}};
    if (!event.params.empty())
        line["params"] = event.params;
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace

void LumoAnalyticsQueue::Configure(const engine::JsonNode& document) {
    batchSize_ =
        LumoUtils::GetNonNegativeNumber(document, LumoAnalyticConstants::KEY_AnalyticsBatchSize);
    flushSeconds_ =
        LumoUtils::GetNonNegativeNumber(document, LumoAnalyticConstants::KEY_AnalyticsFlushSeconds);
}

std::optional<std::filesystem::path> LumoAnalyticsQueue::File() const {
    if (dataPath_.empty())
        return std::nullopt;
    return std::filesystem::path(dataPath_) / kQueueFileName;
}

void LumoAnalyticsQueue::ReadLeftOver() {
    if (leftOverRead_)
        return;
    // Set before the directory is looked up, so there is one attempt per queue: UseDataDirectory
    // has to come before the first Add or Flush, or the old file is not read.
    leftOverRead_ = true;
    const std::optional<std::filesystem::path> file = File();
    if (!file)
        return;
    std::vector<Event> leftOver;
    try {
        const std::optional<std::string> text = engine::ReadDataFile(*file);
        if (!text)
            return;
        std::istringstream lines(*text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            std::string error;
            const std::optional<nlohmann::ordered_json> read = engine::ParseJson(line, error);
            if (read && read->is_object() && read->contains("event") &&
                read->at("event").is_string()) {
                // Parameters that are missing or not an object become an empty object; the event
                // itself is kept.
                const nlohmann::ordered_json params =
                    read->value("params", nlohmann::ordered_json::object());
                leftOver.push_back(
                    {read->at("event").get<std::string>(),
                     params.is_object() ? params : nlohmann::ordered_json::object()});
            } else if (!line.empty()) {
                // A line cut short by a kill mid-write, or anything else: the others still go.
                engine::log().Warning("Analytics queue " + file->string() + ": line " +
                                      std::to_string(number) + " is unreadable and dropped");
            }
        }
    } catch (const engine::DataFileError& error) {
        engine::log().Error(std::string("Analytics queue not read: ") + error.what());
        return;
    }
    // Older events go in front, which keeps the queue oldest first.
    waiting_.insert(waiting_.begin(), leftOver.begin(), leftOver.end());
}

void LumoAnalyticsQueue::Append(const Event& event) const {
    const std::optional<std::filesystem::path> file = File();
    if (!file)
        return;
    const std::string text = Line(event);
    try {
        const int fd = engine::OpenDataFile(*file, O_WRONLY | O_APPEND | O_CREAT);
        // A short write counts as a failure too. The event is then only logged as not queued in
        // the file; Add still holds it in memory.
        const bool written =
            ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(fd);
        if (!written)
            engine::log().Error("Analytics event not queued: " + file->string() +
                                " cannot be written");
    } catch (const engine::DataFileError& error) {
        engine::log().Error(std::string("Analytics event not queued: ") + error.what());
    }
}

bool LumoAnalyticsQueue::Add(Event event, double now, const Send& send) {
    if (!batching())
        return false;
    // Must precede Append: read afterwards, the file would already contain the new event, which
    // would then wait twice.
    ReadLeftOver();
    Append(event);
    waiting_.push_back(std::move(event));
    // Left-over events count too: with a batch size of 4 and 3 left over, the first Add flushes. A
    // size of 0 flushes on every Add.
    if (batchSize_ && static_cast<double>(waiting_.size()) >= *batchSize_)
        Flush(now, send);
    return true;
}

void LumoAnalyticsQueue::Tick(double now, const Send& send) {
    if (flushSeconds_ && now - lastFlush_ >= *flushSeconds_ && !waiting_.empty())
        Flush(now, send);
}

void LumoAnalyticsQueue::Flush(double now, const Send& send) {
    ReadLeftOver();
    // Moved forward even when nothing waits, so Tick measures its interval from here: with 30
    // seconds and a flush at 100, the next is due at 130.
    lastFlush_ = now;
    if (waiting_.empty())
        return;
    // Taken first: sending may queue another event.
    const std::vector<Event> batch = std::move(waiting_);
    waiting_.clear();
    for (const Event& event : batch)
        send(event);
    if (const std::optional<std::filesystem::path> file = File()) {
        try {
            std::string rest;
            // Events queued by the send function during the loop are in the file already, but the
            // rewrite replaces its whole content, so they are written again here.
            for (const Event& event : waiting_)
                rest += Line(event);
            engine::WriteDataFileAtomically(*file, rest);
        } catch (const engine::DataFileError& error) {
            engine::log().Error(std::string("Analytics queue not emptied: ") + error.what());
        }
    }
}
