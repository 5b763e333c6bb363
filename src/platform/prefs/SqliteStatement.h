#pragma once
// A prepared statement kept for the life of its connection. Every use is a Run, whose end resets
// the statement: no read transaction and no pointer to a caller's text outlives the call.
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SqliteStatement {
  public:
    class Run {
      public:
        explicit Run(sqlite3_stmt* statement) : statement_(statement) {}
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        // The text is not copied: it must outlive the run.
        Run& Bind(int index, std::string_view text);
        Run& Bind(int index, int value);
        // True while a row is ready, false when done; throws SqliteError on failure.
        bool Step();
        // The column as a 32-bit integer; nothing when it holds anything else (a loosely typed
        // column can hold a real, a text or a 64-bit number), which must not be misread.
        std::optional<int> ColumnInt(int column) const;
        std::string ColumnText(int column) const;

      private:
        sqlite3_stmt* statement_;
    };

    // Throws SqliteError when the SQL does not prepare (for example a table of another shape).
    SqliteStatement(sqlite3* db, const char* sql);

    // One use at a time: a second Start() before the first Run ends would reset it midway.
    Run Start() { return Run(handle_.get()); }

  private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    std::unique_ptr<sqlite3_stmt, Finalize> handle_;
};

}  // namespace engine
