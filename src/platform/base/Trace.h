#pragma once
// A run's trace: one JSON object a line, each with "frame", "time" (game seconds) and "kind".
// Tools read these lines; keep existing kinds and fields stable. Main thread only.
//
// A run owns its TraceOutput (the --trace file) and hands it to each engine it makes, so that an
// engine made later in the run writes on to the same file. Each engine has a Trace of its own over
// that output, which stamps its lines with that engine's frame and time.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class TraceOutput {
  public:
    using Fields = nlohmann::ordered_json;
    struct Stamp {
        long long frame = 0;
        double time = 0;
    };

    TraceOutput() = default;
    ~TraceOutput() { Close(); }
    TraceOutput(const TraceOutput&) = delete;
    TraceOutput& operator=(const TraceOutput&) = delete;

    // Opens the trace file (truncating it). Returns false when it cannot be written. A line that
    // cannot be written later (a full disk, a file-size limit) closes it, with an error line.
    bool Open(const std::string& path);
    void Close();

    // Writes {"frame":..,"time":..,"kind":kind, ...fields}. Also kept in memory while recording.
    void Write(const Stamp& stamp, const std::string& kind,
               const Fields& fields = Fields::object());

    // Keeps written lines in memory for tests.
    void SetRecording(bool on) { recording_ = on; }
    const std::vector<Fields>& Recorded() const { return recorded_; }
    void ClearRecorded() { recorded_.clear(); }

  private:
    std::FILE* file_ = nullptr;
    std::string path_;
    bool recording_ = false;
    std::vector<Fields> recorded_;
};

// An engine's trace: its lines, stamped with its frame and time, go to the output it was given.
class Trace {
  public:
    using Fields = TraceOutput::Fields;
    using Stamp = TraceOutput::Stamp;

    Trace(TraceOutput& output, std::function<Stamp()> stamp)
        : output_(output), stamp_(std::move(stamp)) {}
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    void Write(const std::string& kind, const Fields& fields = Fields::object()) {
        output_.Write(stamp_(), kind, fields);
    }
    TraceOutput& output() const { return output_; }

    // The output's memory copy, for tests.
    void SetRecording(bool on) { output_.SetRecording(on); }
    const std::vector<Fields>& Recorded() const { return output_.Recorded(); }
    void ClearRecorded() { output_.ClearRecorded(); }

  private:
    TraceOutput& output_;
    std::function<Stamp()> stamp_;
};

}  // namespace engine
