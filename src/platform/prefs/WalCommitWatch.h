#pragma once
// Tells, without a read transaction, whether any connection (this one, another in this process or
// another process) has committed to a WAL-mode database since a mark. A read transaction takes and
// drops a lock on the shared-memory index, two system calls; this compares the index's header,
// which every commit rewrites (its change counter and last frame), with the one seen at the mark.
// The header is read the way SQLite's readers read it: both of its copies, which differ while a
// writer is rewriting them. Where the index cannot be mapped, nothing ever counts as unchanged.
#include <sqlite3.h>

#include <array>
#include <cstdint>

namespace engine {

class WalCommitWatch {
  public:
    // The connection must be in WAL mode; the watch lives no longer than it.
    explicit WalCommitWatch(sqlite3* db) : db_(db) {}

    // Notes the header as it is now. Call it before reading what the mark is to guard: a commit
    // between the two then shows as a change, never the other way round.
    void Mark();
    // True while the header is the one marked: nothing was committed since.
    bool Unchanged() const;

  private:
    using Header = std::array<std::uint32_t, 12>;
    // The connection maps the index at its first read transaction in WAL mode: until then there
    // is nothing to map, and every mark fails.
    void MapIndex();
    // False while a writer is between its two copies.
    bool Read(Header& header) const;

    sqlite3* db_;
    const volatile std::uint32_t* index_ = nullptr;
    Header marked_{};
    bool hasMark_ = false;
};

}  // namespace engine
