/*
 * Stamps each record with a frame and time, then sends it to the open file, to a list in memory
 * while recording, or to both. With neither on, Write returns before it builds anything.
 */
#include "platform/base/Trace.h"

#include <cmath>

namespace engine {

bool Trace::Open(const std::string& path) {
    Close();
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void Trace::Close() {
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

void Trace::Write(const std::string& kind, const Fields& fields) {
    if (!file_ && !recording_)
        return;
    Stamp stamp = stamp_ ? stamp_() : Stamp{};
    Fields line = Fields::object();
    line["frame"] = stamp.frame;
    // Game time is a sum of frame times; microseconds are all a reader needs and keep 0.5 short.
    line["time"] = std::round(stamp.time * 1e6) / 1e6;
    line["kind"] = kind;
    // A field named frame, time or kind replaces the stamped value, because assigning to an
    // existing key overwrites it.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        line[it.key()] = it.value();
    if (file_) {
        std::string text =
            line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        std::fprintf(file_, "%s\n", text.c_str());
        std::fflush(file_);
    }
    if (recording_)
        recorded_.push_back(std::move(line));
}

Trace& trace() {
    static Trace instance;
    return instance;
}

}  // namespace engine
