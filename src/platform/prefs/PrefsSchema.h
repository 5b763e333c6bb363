#pragma once
// The store's SQL in one place, so that the raw-sqlite benchmark runs exactly what the store runs.
#include <sqlite3.h>

namespace engine::prefs_schema {

// BINARY collation keeps keys case-sensitive; WITHOUT ROWID stores each pair once, in key order.
inline constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "value INTEGER NOT NULL CHECK (value BETWEEN -2147483648 AND 2147483647)"
    ") WITHOUT ROWID";
inline constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
inline constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
inline constexpr const char* kExists = "SELECT 1 FROM prefs WHERE key = ?1";
inline constexpr const char* kDeleteAll = "DELETE FROM prefs";
inline constexpr const char* kSelectAll = "SELECT key, value FROM prefs ORDER BY key";

// With WAL, NORMAL makes a commit a write() into the log without an fsync: once a write has
// returned, a killed process cannot lose it, and a power cut can at most roll back the latest
// commits, never leave a damaged file. FULL adds an fsync per write (see bench/README.md).
inline constexpr const char* kJournalMode = "PRAGMA journal_mode = WAL";
inline constexpr const char* kSynchronous = "PRAGMA synchronous = NORMAL";

// The store is one connection on the main thread, so SQLite's own mutexes are not needed.
inline constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;

}  // namespace engine::prefs_schema
