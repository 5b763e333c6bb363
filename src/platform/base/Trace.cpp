#include "platform/base/Trace.h"

#include <cerrno>
#include <cmath>
#include <system_error>

#include "platform/base/Log.h"

namespace engine {

bool TraceOutput::Open(const std::string& path) {
    Close();
    file_ = std::fopen(path.c_str(), "w");
    path_ = path;
    return file_ != nullptr;
}

void TraceOutput::Close() {
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

void TraceOutput::Write(const Stamp& stamp, const std::string& kind, const Fields& fields) {
    if (!file_ && !recording_)
        return;
    Fields line = Fields::object();
    line["frame"] = stamp.frame;
    // Game time is a sum of frame times; microseconds are all a reader needs and keep 0.5 short.
    line["time"] = std::round(stamp.time * 1e6) / 1e6;
    line["kind"] = kind;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        line[it.key()] = it.value();
    if (file_) {
        std::string text =
            line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        if (std::fprintf(file_, "%s\n", text.c_str()) < 0 || std::fflush(file_) != 0) {
            // A full disk or a file-size limit. Closed first, so that the error line, which the
            // log sends to the trace as well, does not come back here.
            const std::string why = std::generic_category().message(errno);
            Close();
            log().Error("The trace " + path_ + " cannot be written (" + why +
                        "); its later lines are lost");
        }
    }
    if (recording_)
        recorded_.push_back(std::move(line));
}

}  // namespace engine
