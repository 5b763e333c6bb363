#pragma once
// A failed SQLite call, with its result code so that callers can tell a damaged file from a
// busy or unwritable one.
#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace engine {

class SqliteError : public std::runtime_error {
  public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    // Builds "<what>: <SQLite's message for the connection>".
    static SqliteError From(sqlite3* db, int code, const std::string& what) {
        return SqliteError(code, what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
    }

    // The primary result code (SQLITE_CORRUPT, SQLITE_BUSY, ...), without extended bits.
    int Code() const { return code_ & 0xff; }

  private:
    int code_;
};

}  // namespace engine
