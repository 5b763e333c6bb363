#pragma once
// The run's trace: one JSON object a line, each with "frame", "time" (game seconds) and "kind".
// Tools read these lines; keep existing kinds and fields stable. Process-wide, main thread only.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Trace {
  public:
    using Fields = nlohmann::ordered_json;
    struct Stamp {
        long long frame = 0;
        double time = 0;
    };

    // Opens the trace file (truncating it). Returns false when it cannot be written. A line that
    // cannot be written later (a full disk, a file-size limit) closes it, with an error line.
    bool Open(const std::string& path);
    void Close();

    // Where frame and time come from; the engine sets this when it starts.
    void SetStampSource(std::function<Stamp()> source) { stamp_ = std::move(source); }

    // Writes {"frame":..,"time":..,"kind":kind, ...fields}. Also kept in memory while recording.
    void Write(const std::string& kind, const Fields& fields = Fields::object());

    // Keeps written lines in memory for tests.
    void SetRecording(bool on) { recording_ = on; }
    const std::vector<Fields>& Recorded() const { return recorded_; }
    void ClearRecorded() { recorded_.clear(); }

  private:
    std::FILE* file_ = nullptr;
    std::string path_;
    std::function<Stamp()> stamp_;
    bool recording_ = false;
    std::vector<Fields> recorded_;
};

Trace& trace();

}  // namespace engine
