/*
 * Gathers steps in memory and writes them out in Save. Frames are only counted until an input or
 * the save turns them into one `frames` step, so two inputs after the same frame have none between
 * them.
 */
#include "platform/runner/ScriptRecorder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace engine {

ScriptRecorder::ScriptRecorder(std::string path) : path_(std::move(path)), file_(path_) {
    // Opened at once, so that a run whose recording would be lost does not start.
    if (!file_)
        throw std::runtime_error(path_ + ": cannot be written: " + std::strerror(errno));
}

void ScriptRecorder::FlushFrames() {
    if (frames_ > 0)
        steps_.push_back({{"step", "frames"}, {"count", frames_}});
    frames_ = 0;
}

void ScriptRecorder::Record(nlohmann::ordered_json step) {
    FlushFrames();
    steps_.push_back(std::move(step));
}

bool ScriptRecorder::Save(std::string& error) {
    FlushFrames();
    file_ << "[\n";
    for (std::size_t i = 0; i < steps_.size(); ++i)
        file_ << "  " << steps_[i].dump() << (i + 1 < steps_.size() ? ",\n" : "\n");
    file_ << "]\n";
    // Closing flushes what is still buffered, so a late write error shows in the check below.
    file_.close();
    if (!file_) {
        error = path_ + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace engine
