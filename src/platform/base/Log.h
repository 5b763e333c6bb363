#pragma once
// The engine's log: three levels and any number of sinks. Process-wide, main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);
// Parses "info", "warning" or "error"; returns false for anything else.
bool ParseLogLevel(std::string_view text, LogLevel& level);

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
  public:
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    void AddSink(std::shared_ptr<LogSink> sink);
    void RemoveSink(const std::shared_ptr<LogSink>& sink);

  private:
    std::vector<std::shared_ptr<LogSink>> sinks_;
};

// The process's log, which game and SDK code write to.
Log& log();

// Prints lines at or above a level to a stream, as "[level] text".
class ConsoleSink : public LogSink {
  public:
    explicit ConsoleSink(LogLevel minimum, std::FILE* stream = stdout);
    void Write(LogLevel level, std::string_view text) override;

  private:
    LogLevel minimum_;
    std::FILE* stream_;
};

// Appends every line to a file; flushed per line so that a killed process keeps its log.
class FileSink : public LogSink {
  public:
    explicit FileSink(const std::string& path);
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    bool IsOpen() const { return file_ != nullptr; }
    void Write(LogLevel level, std::string_view text) override;

  private:
    std::FILE* file_ = nullptr;
};

// Keeps every line for tests to read.
class CaptureSink : public LogSink {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view text) override;
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
};

}  // namespace engine
