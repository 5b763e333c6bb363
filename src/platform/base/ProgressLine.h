#pragma once
// One live line at the foot of a terminal: a long job's progress, rewritten in place. Console
// lines printed while it shows go above it (it is erased, the line printed, it is drawn again).
// Where the stream is not a terminal it prints nothing, so a log or a pipe gets whole lines only.
// Main thread only.
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class ProgressLine {
  public:
    ProgressLine(std::FILE* stream, bool live) : stream_(stream), live_(live) {}

    bool live() const { return live_; }
    // Shows the text in place of the last one, cut to the terminal's width; drawn at most ten
    // times a second, as a fast job would otherwise spend its time writing to the terminal.
    void Set(std::string text);
    // Erases the line for good (before a summary, say).
    void Clear();
    // Prints a whole line (ending in a newline) above the progress line.
    void Print(std::string_view line);

  private:
    void Erase();
    void Draw();

    std::FILE* stream_;
    bool live_;
    std::string text_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point drawn_{};
};

// The progress line of stdout: live when stdout is a terminal.
ProgressLine& progressLine();

}  // namespace engine
