/*
 * Wraps the SQLite calls for preparing, binding, stepping and reading, turning failures of the
 * first three into SqliteError. A caller starts a Run, binds parameters counted from 1, steps, and
 * reads columns counted from 0 while a row is ready. Ending the Run makes the statement ready for
 * its next use.
 */
#include "platform/prefs/SqliteStatement.h"

#include <limits>

#include "platform/prefs/SqliteError.h"

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // A length of -1 reads the SQL up to its terminating zero; the persistent flag tells SQLite
    // that the statement will be kept and reused.
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    handle_.reset(statement);
    if (rc != SQLITE_OK)
        throw SqliteError::From(db, rc, std::string("preparing \"") + sql + "\"");
}

SqliteStatement::Run::~Run() {
    // reset() repeats the last step's error, which Step() has already reported.
    sqlite3_reset(statement_);
    // A reset alone keeps the bindings, and text bound as SQLITE_STATIC would leave the statement
    // pointing at memory the caller may free.
    sqlite3_clear_bindings(statement_);
}

SqliteStatement::Run& SqliteStatement::Run::Bind(int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty key is still a key.
    const char* data = text.data() ? text.data() : "";
    int rc = sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc != SQLITE_OK)
        throw SqliteError::From(sqlite3_db_handle(statement_), rc, "binding text");
    return *this;
}

SqliteStatement::Run& SqliteStatement::Run::Bind(int index, int value) {
    int rc = sqlite3_bind_int(statement_, index, value);
    if (rc != SQLITE_OK)
        throw SqliteError::From(sqlite3_db_handle(statement_), rc, "binding int");
    return *this;
}

bool SqliteStatement::Run::Step() {
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw SqliteError::From(sqlite3_db_handle(statement_), rc, sqlite3_sql(statement_));
}

std::optional<int> SqliteStatement::Run::ColumnInt(int column) const {
    if (sqlite3_column_type(statement_, column) != SQLITE_INTEGER)
        return std::nullopt;
    // Read in 64 bits so that the range can be checked: sqlite3_column_int would cut 4294967297
    // down to 1.
    const sqlite3_int64 value = sqlite3_column_int64(statement_, column);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::string SqliteStatement::Run::ColumnText(int column) const {
    // The text is fetched before its size, because this call may convert the value to UTF-8 and
    // the byte count must be that of the converted form. SQL NULL reads as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (!text)
        return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

}  // namespace engine
