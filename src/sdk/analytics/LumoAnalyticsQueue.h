#pragma once
// Analytics batching, switched on by "AnalyticsBatchSize" and/or "AnalyticsFlushSeconds" of the
// analytics document: events wait in the data directory ("lumo-analytics-queue.jsonl", one
// {"event", "params"} a line, appended as they come) and are written to the services together,
// once the batch holds AnalyticsBatchSize events, AnalyticsFlushSeconds after the last flush, on
// quit (SIGTERM ends a run as a quit) and at start-up for what a killed game left. Delivery is at
// least once: a kill in the middle of a flush sends that batch again on the next start.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/JsonNode.h"

class LumoAnalyticsQueue {
  public:
    struct Event {
        std::string name;
        nlohmann::ordered_json params;
    };
    using Send = std::function<void(const Event&)>;

    // Takes the batching keys of an applied analytics document; absent ones, and values that are
    // not non-negative numbers (warned), leave batching off.
    void Configure(const engine::JsonNode& document);
    bool batching() const { return batchSize_ || flushSeconds_; }
    // Where waiting events are kept: the data directory of the run the queue serves (none: they
    // wait in memory only).
    void UseDataDirectory(std::string path) { dataPath_ = std::move(path); }

    // Queues the event (batching on: returns true, and flushes when the batch is full).
    bool Add(Event event, double now, const Send& send);
    // Flushes when AnalyticsFlushSeconds have passed since the last flush.
    void Tick(double now, const Send& send);
    // Sends every waiting event, those a killed game left in the data directory included, and
    // empties the file.
    void Flush(double now, const Send& send);

    // The waiting events, oldest first, for the SDK debugger.
    const std::vector<Event>& waiting() const { return waiting_; }
    std::optional<double> batchSize() const { return batchSize_; }
    std::optional<double> flushSeconds() const { return flushSeconds_; }

  private:
    std::optional<std::filesystem::path> File() const;
    // What an earlier run left in the file and this run has not read yet.
    void ReadLeftOver();
    void Append(const Event& event) const;

    std::optional<double> batchSize_;
    std::optional<double> flushSeconds_;
    std::vector<Event> waiting_;
    double lastFlush_ = 0;
    bool leftOverRead_ = false;
    std::string dataPath_;
};
