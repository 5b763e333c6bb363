#pragma once
// The persistent store as an SQLite file: one table, statements prepared once, WAL journal, one
// committed transaction per write. A file that is not a readable store is moved aside (never
// deleted) and the store starts empty. Run-time I/O failures are logged and fall back: a failed
// read returns the default, a failed write is dropped. Main thread only.
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/prefs/WalCommitWatch.h"

namespace engine {

class SqlitePrefsStore final : public PrefsStore {
  public:
    // The store's file name inside the data directory.
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens or creates the file. Throws std::runtime_error naming the path when the file can be
    // neither opened nor moved aside (for example a busy, locked or unwritable file, or a
    // directory in its place).
    explicit SqlitePrefsStore(std::filesystem::path file);

    int GetInt(std::string_view key, int defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::pair<std::string, int>> AllValues() override;

    const std::filesystem::path& File() const { return file_; }

  private:
    struct Close {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };

    // Keys looked up by the text of a string_view, without making a string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using ReadCache = std::unordered_map<std::string, std::optional<int>, KeyHash, std::equal_to<>>;

    struct Statements {
        explicit Statements(sqlite3* db);
        SqliteStatement select;
        SqliteStatement upsert;
        SqliteStatement exists;
        SqliteStatement deleteAll;
        SqliteStatement selectAll;
    };

    // These throw SqliteError; NOTADB or CORRUPT mean the file is not a readable store.
    std::unique_ptr<sqlite3, Close> Connect(int flags) const;
    void Validate() const;
    void Open();
    void CloseConnection();
    void Report(const std::string& action, const std::exception& error) const;

    std::filesystem::path file_;
    // Declared before the statements so that they are finalized first.
    std::unique_ptr<sqlite3, Close> db_;
    std::optional<Statements> statements_;
    // What GetInt read (a value, or absent) since the file last changed: a game reads its switches
    // every frame, and a hit costs a look-up instead of a read transaction. Any commit, from this
    // connection or another, empties it on the next read.
    std::optional<WalCommitWatch> commits_;
    ReadCache reads_;
};

}  // namespace engine
