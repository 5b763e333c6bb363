// A writer killed with SIGKILL at random moments must lose no write it had finished, and must
// never leave a file that SQLite cannot read.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "platform/prefs/SqlitePrefsStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kCounter = "counter";

// The child: counts on from the stored value, reporting each finished write through the pipe.
[[noreturn]] void CountUntilKilled(const fs::path& file, int reportFd) {
    try {
        engine::SqlitePrefsStore store(file);
        int value = store.GetInt(kCounter, 0);
        for (;;) {
            store.SetInt(kCounter, ++value);
            if (write(reportFd, &value, sizeof value) != sizeof value)
                _exit(3);
        }
    } catch (...) {
        _exit(4);
    }
}

// Reads one report; false at end of file or when nothing came for a long time.
bool ReadReport(int fd, int& value) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 10000) != 1)
        return false;
    return read(fd, &value, sizeof value) == sizeof value;
}

struct FileState {
    std::string integrity;
    int counter = 0;
};

// Read with plain SQLite: the store itself would move a damaged file aside and hide the fault.
// Read-only, so that closing does not checkpoint: the next writer must recover the killed one's
// WAL itself.
FileState Inspect(const fs::path& file) {
    FileState state;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        state.integrity = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'counter'", -1, &statement,
                       nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW)
        state.counter = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return state;
}

TEST(PrefsCrash, AKilledWriterLosesNoFinishedWrite) {
    constexpr int kKills = 200;
    testing_support::TempDir dir;
    const fs::path file = dir / engine::SqlitePrefsStore::kFileName;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Up to 60 finished writes, then a pause shorter than one write, so that most kills land
    // inside a commit; 0 writes kills during opening and recovery.
    std::uniform_int_distribution<int> writesBeforeKill(0, 60);
    std::uniform_int_distribution<int> pauseMicros(0, 200);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);

    int stored = 0;
    long long reportedWrites = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "after " << kill << " kills";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            CountUntilKilled(file, fds[1]);
        }
        close(fds[1]);

        int lastReported = stored;
        int value = 0;
        const int target = writesBeforeKill(random);
        for (int n = 0; n < target && ReadReport(fds[0], value); ++n)
            lastReported = value;
        usleep(static_cast<useconds_t>(pauseMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (ReadReport(fds[0], value))
            lastReported = value;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself with status " << status;
        reportedWrites += lastReported - stored;
        if (!fs::exists(file)) {
            ASSERT_EQ(lastReported, 0) << "the file vanished after kill " << kill;
            continue;  // killed before its first open created the file
        }

        const FileState state = Inspect(file);
        ASSERT_EQ(state.integrity, "ok") << "after kill " << kill;
        // The write in flight at the kill may or may not have landed; nothing before it is lost.
        ASSERT_GE(state.counter, lastReported) << "after kill " << kill;
        ASSERT_LE(state.counter, lastReported + 1) << "after kill " << kill;
        stored = state.counter;
    }
    EXPECT_GT(reportedWrites, kKills) << "the kills hardly ever met a writer at work";
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos);
    }
}

}  // namespace
