#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>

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
    // A sink may remove itself while writing; iterate over a copy.
    auto sinks = sinks_;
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

ConsoleSink::ConsoleSink(LogLevel minimum, std::FILE* stream)
    : minimum_(minimum), stream_(stream) {}

void ConsoleSink::Write(LogLevel level, std::string_view text) {
    if (level < minimum_)
        return;
    std::fprintf(stream_, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
                 text.data());
    std::fflush(stream_);
}

FileSink::FileSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileSink::~FileSink() {
    if (file_)
        std::fclose(file_);
}

void FileSink::Write(LogLevel level, std::string_view text) {
    if (!file_)
        return;
    std::fprintf(file_, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
                 text.data());
    std::fflush(file_);
}

void CaptureSink::Write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
}

bool CaptureSink::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool CaptureSink::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.level == level && l.text == text; });
}

int CaptureSink::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

}  // namespace engine
