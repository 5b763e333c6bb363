/*
 * Keeps the latest progress text and whether it is on screen, so that Set, Print and Clear can all
 * erase and redraw one terminal line. Only Set checks for a terminal: elsewhere no text is ever
 * stored, so Print just writes its line through.
 */
#include "platform/base/ProgressLine.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

namespace engine {

namespace {

constexpr std::chrono::milliseconds kRedrawPeriod{100};
constexpr std::size_t kDefaultWidth = 80;

std::size_t TerminalWidth(std::FILE* stream) {
    winsize size{};
    if (ioctl(fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return kDefaultWidth;
}

}  // namespace

void ProgressLine::Set(std::string text) {
    if (!live_)
        return;
    text_ = std::move(text);
    const auto now = std::chrono::steady_clock::now();
    // A text that comes too soon is kept but not drawn; the next Print, or a Set after the period,
    // shows the newest. After an erase the first Set draws at once.
    if (shown_ && now - drawn_ < kRedrawPeriod)
        return;
    drawn_ = now;
    Draw();
}

void ProgressLine::Clear() {
    Erase();
    text_.clear();
}

void ProgressLine::Print(std::string_view line) {
    Erase();
    std::fwrite(line.data(), 1, line.size(), stream_);
    if (!text_.empty())
        Draw();
    std::fflush(stream_);
}

void ProgressLine::Erase() {
    if (!shown_)
        return;
    // Back to the line's start, and clear to its end.
    std::fputs("\r\033[K", stream_);
    shown_ = false;
}

void ProgressLine::Draw() {
    // One character short of the width: a full line would wrap on some terminals.
    const std::size_t width = TerminalWidth(stream_) - 1;
    std::fputs("\r\033[K", stream_);
    std::fwrite(text_.data(), 1, std::min(text_.size(), width), stream_);
    std::fflush(stream_);
    shown_ = true;
}

ProgressLine& progressLine() {
    static ProgressLine instance(stdout, isatty(STDOUT_FILENO) == 1);
    return instance;
}

}  // namespace engine
