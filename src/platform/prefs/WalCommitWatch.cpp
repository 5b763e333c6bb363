#include "platform/prefs/WalCommitWatch.h"

#include <atomic>

namespace engine {

namespace {
// SQLite's wal-index is mapped in regions of this size; a mapping request must name it.
constexpr int kIndexRegionBytes = 32768;
// The first region starts with two copies of the header, one after the other.
constexpr std::size_t kHeaderWords = 12;
}  // namespace

void WalCommitWatch::MapIndex() {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file)
        return;
    const sqlite3_io_methods* methods = file->pMethods;
    if (!methods || methods->iVersion < 2 || !methods->xShmMap)
        return;
    volatile void* region = nullptr;
    // Not extending: the connection's own mapping of the region its WAL already uses.
    if (methods->xShmMap(file, 0, kIndexRegionBytes, 0, &region) == SQLITE_OK && region)
        index_ = static_cast<const volatile std::uint32_t*>(region);
}

bool WalCommitWatch::Read(Header& header) const {
    Header second;
    for (std::size_t i = 0; i < kHeaderWords; ++i)
        header[i] = index_[i];
    // SQLite's writer rewrites the second copy, then the first; its reader reads them the other
    // way round, with a barrier between, and takes a difference for a write in progress.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    for (std::size_t i = 0; i < kHeaderWords; ++i)
        second[i] = index_[kHeaderWords + i];
    return header == second;
}

void WalCommitWatch::Mark() {
    if (!index_)
        MapIndex();
    hasMark_ = index_ && Read(marked_);
}

bool WalCommitWatch::Unchanged() const {
    Header now;
    return hasMark_ && Read(now) && now == marked_;
}

}  // namespace engine
