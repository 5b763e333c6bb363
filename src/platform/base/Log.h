#pragma once
// The engine's log: three levels and any number of sinks. Process-wide, main thread only.
#include <cstddef>
#include <cstdio>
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
    // Longer lines are cut here, for every sink, and end in "... N more bytes": a server may
    // answer with megabytes, and a line is read by people.
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;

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

// The line as a console or a log file shows it: "[level] text" and a newline, with control
// characters of the text (which may come from a server or a file) written as escapes, so that no
// text can forge a line or drive the terminal.
std::string PrintableLine(LogLevel level, std::string_view text);

// Prints lines at or above a level to a stream, as "[level] text"; on stdout above its progress
// line.
class ConsoleSink : public LogSink {
  public:
    explicit ConsoleSink(LogLevel minimum, std::FILE* stream = stdout);
    void Write(LogLevel level, std::string_view text) override;

  private:
    LogLevel minimum_;
    std::FILE* stream_;
};

// Appends every line to a file, written at once so that a killed process keeps its log. The file
// is opened as one of the data directory's files (no link, no pipe: see DataFile.h). When it
// would grow beyond kRotateBytes it becomes "<file>.1", replacing the older one, and a new file
// starts. A line that cannot be written (a full disk, a file-size limit) closes the file for the
// rest of the run, with an error line to the other sinks.
class FileSink : public LogSink {
  public:
    static constexpr long long kRotateBytes = 8LL * 1024 * 1024;

    // Throws DataFileError naming the file when it cannot be used.
    explicit FileSink(std::string path, long long rotateBytes = kRotateBytes);
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    void Write(LogLevel level, std::string_view text) override;

  private:
    void Open();
    void Rotate();

    std::string path_;
    long long rotateBytes_;
    int fd_ = -1;
    long long size_ = 0;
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
