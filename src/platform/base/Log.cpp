/*
 * Hands each log line to every registered sink in the order they were added, after cutting an
 * overlong one. The console and file sinks turn it into one escaped line through PrintableLine,
 * while the capture sink keeps the text unescaped. The file sink tracks its descriptor and byte
 * count together: Open sets both, Write advances the count, and a descriptor of -1 means the sink
 * stays silent.
 */
#include "platform/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/base/DataFile.h"
#include "platform/base/ProgressLine.h"

namespace engine {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

// The match is exact and case-sensitive, and `level` keeps its old value when nothing matches.
bool ParseLogLevel(std::string_view text, LogLevel& level) {
    for (LogLevel candidate : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (text == LogLevelName(candidate)) {
            level = candidate;
            return true;
        }
    }
    return false;
}

void Log::Write(LogLevel level, std::string_view text) {
    std::string cut;
    if (text.size() > kMaxLineBytes) {
        // If a three-byte character starts at byte 65535, byte 65536 is a continuation byte, so
        // keep drops to 65535 and the whole character goes into the "more bytes" count.
        std::size_t keep = kMaxLineBytes;
        // Cut before a UTF-8 continuation byte, not inside a character.
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80)
            --keep;
        cut = std::string(text.substr(0, keep)) + "... " + std::to_string(text.size() - keep) +
              " more bytes";
        text = cut;
    }
    // A sink may remove itself while writing; iterate over a copy.
    auto sinks = sinks_;
    // The copied pointers also keep a sink alive until its Write returns. A sink removed during
    // this loop still gets the current line.
    for (auto& sink : sinks)
        sink->Write(level, text);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    sinks_.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

Log& log() {
    static Log instance;
    return instance;
}

std::string PrintableLine(LogLevel level, std::string_view text) {
    std::string line = std::string("[") + LogLevelName(level) + "] ";
    line.reserve(line.size() + text.size() + 1);
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
        if (byte >= 0x20 && byte != 0x7f) {
            line += c;
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else {
            char escape[8];
            // An escape character (byte 27) becomes the four characters \x1b, which fit the buffer
            // with their terminator.
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            line += escape;
        }
    }
    line += '\n';
    return line;
}

ConsoleSink::ConsoleSink(LogLevel minimum, std::FILE* stream)
    : minimum_(minimum), stream_(stream) {}

void ConsoleSink::Write(LogLevel level, std::string_view text) {
    if (level < minimum_)
        return;
    const std::string line = PrintableLine(level, text);
    if (stream_ == stdout) {
        progressLine().Print(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stream_);
    std::fflush(stream_);
}

FileSink::FileSink(std::string path, long long rotateBytes)
    : path_(std::move(path)), rotateBytes_(rotateBytes) {
    // This Open is outside any try, so an unusable file makes construction fail; a failed
    // reopening in Rotate does not.
    Open();
    if (size_ >= rotateBytes_)
        Rotate();
}

FileSink::~FileSink() {
    if (fd_ >= 0)
        ::close(fd_);
}

void FileSink::Open() {
    fd_ = OpenDataFile(path_, O_WRONLY | O_APPEND | O_CREAT);
    struct stat status {};
    // Appending continues an existing file, so its present size counts towards the limit.
    size_ = ::fstat(fd_, &status) == 0 ? status.st_size : 0;
}

void FileSink::Rotate() {
    ::close(fd_);
    // If Open throws, this -1 remains, so neither Write nor the destructor touches the closed
    // descriptor.
    fd_ = -1;
    // rename() replaces the older file; a link put in its place is replaced, not followed.
    std::error_code ignored;
    std::filesystem::rename(path_, path_ + ".1", ignored);
    try {
        Open();
    } catch (const DataFileError&) {
        // Someone swapped the file while the game ran; the rest of the run goes unlogged.
    }
}

void FileSink::Write(LogLevel level, std::string_view text) {
    if (fd_ < 0)
        return;
    const std::string line = PrintableLine(level, text);
    // With a limit of 100 and 90 bytes written, a 10-byte line still fits and an 11-byte one
    // rotates first. An empty file takes a line of any length, since rotating it would gain no
    // room.
    if (size_ > 0 && size_ + static_cast<long long>(line.size()) > rotateBytes_) {
        Rotate();
        if (fd_ < 0)
            return;
    }
    // One write per line: O_APPEND keeps lines whole even with another writer.
    const ssize_t written = ::write(fd_, line.data(), line.size());
    if (written == static_cast<ssize_t>(line.size())) {
        size_ += written;
        return;
    }
    // A full disk or a file-size limit: the file is given up first, so that the error line below
    // reaches the other sinks and does not come back here.
    const std::string why =
        written < 0 ? std::generic_category().message(errno) : "only part of a line was written";
    ::close(fd_);
    fd_ = -1;
    log().Error(path_ + ": cannot be written (" + why +
                "); the rest of this run's log is not kept in a file");
}

void CaptureSink::Write(LogLevel level, std::string_view text) {
    // The text is copied because the view may point into a temporary of Log::Write.
    lines_.push_back({level, std::string(text)});
}

bool CaptureSink::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool CaptureSink::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.level == level && l.text == text; });
}

// Counts lines whose whole text is equal, not those merely containing it.
int CaptureSink::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

}  // namespace engine
