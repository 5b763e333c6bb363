#pragma once
// Opening the game's own files in its data directory (the log, the events file, the lock file and,
// through SQLite, the store). Anyone may have put something else under those names: a symbolic
// link would make the game write wherever it points, a hard link would make it write into another
// name's file, a named pipe would block the open for ever. So a link is never followed, a file
// written to must have no other name, and only a regular file is used; anything else is refused
// with an error naming it, before any blocking open. The directories above the file may be links.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class DataFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "is a named pipe, not a regular file" and the like, for what a stat(2) mode says is not one.
std::string NotARegularFile(mode_t mode);

// Why the path cannot be one of the game's files to write ("is a symbolic link", "is a named
// pipe", "has 2 hard links" ...), or nothing when it is a regular file of one name or does not
// exist.
std::optional<std::string> DataFileProblem(const std::filesystem::path& file);

// Opens (creating when absent, mode 0644) with open(2) `flags` plus O_NOFOLLOW, O_NONBLOCK and
// O_CLOEXEC, checks that what was opened is a regular file, of one name when opened for writing,
// and clears O_NONBLOCK again. Returns the descriptor; throws DataFileError naming the file
// otherwise.
int OpenDataFile(const std::filesystem::path& file, int flags);

// Whether anything is there, a link (even a dangling one) included: links are never followed.
bool DataFileExists(const std::filesystem::path& file);

// A free name "<file>.unreadable-<UTC time>[-n]" for a file found unreadable, whose sidecar names
// (the file's name followed by each suffix) are free too, so that an earlier moved-aside file is
// never overwritten.
std::filesystem::path UnreadableAsideName(const std::filesystem::path& file,
                                          const std::vector<std::string>& sidecarSuffixes = {});

// The whole content of one of the game's files; nothing when there is none. Throws DataFileError
// naming the file when it cannot be used or read.
std::optional<std::string> ReadDataFile(const std::filesystem::path& file);

// Replaces the file's content so that a kill at any moment leaves either the old content or the
// new: written and flushed under a temporary name beside it, then renamed over it. Throws
// DataFileError naming the file when it cannot be written.
void WriteDataFileAtomically(const std::filesystem::path& file, const std::string& text);

}  // namespace engine
