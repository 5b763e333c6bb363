#pragma once
// Where the game keeps what it writes (the prefs store, event files): --data-dir when given,
// else $XDG_DATA_HOME/<package identifier>/, else $HOME/.local/share/<package identifier>/.
#include <filesystem>
#include <string>

namespace engine {

class DataDirectory {
  public:
    // Resolves and prepares the directory. Throws std::runtime_error with a message naming the
    // path when it cannot be found, created or written; the runner prints it and exits 2.
    static std::filesystem::path Open(const std::string& explicitDir,
                                      const std::string& packageIdentifier);

    // The directory that Open would use; reads the environment, touches nothing.
    static std::filesystem::path Resolve(const std::string& explicitDir,
                                         const std::string& packageIdentifier);

    // Creates the directory with its parents and proves it writable with a probe file.
    static void Prepare(const std::filesystem::path& dir);
};

// One game per data directory: two games writing one store would fail each other's writes and
// move each other's files aside. Held from construction to destruction.
class DataDirectoryLock {
  public:
    static constexpr const char* kFileName = "busgame.lock";

    // Throws std::runtime_error "another game is using DIR" when another process holds it, or
    // naming the lock file when it cannot be used.
    explicit DataDirectoryLock(const std::filesystem::path& dir);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  private:
    int fd_ = -1;
};

}  // namespace engine
