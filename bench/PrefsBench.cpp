// The store's cost over plain SQLite: the same statements on the same kind of file, once through
// PlayerPrefz and the store, once hand-written against the sqlite3 C API. BM_WalSynchronous
// measures one committed write at each synchronous level, the figure behind the store's choice.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsSchema.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "progress/PlayerPrefz.h"

namespace {

namespace fs = std::filesystem;
namespace schema = engine::prefs_schema;

// A scratch directory next to the benchmark binary, on the disk the build lives on: /tmp may be
// a RAM disk, where an fsync costs nothing and the synchronous levels look alike.
class BenchDir {
  public:
    BenchDir() {
        std::string pattern =
            (fs::read_symlink("/proc/self/exe").parent_path() / "bench-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = pattern;
    }
    ~BenchDir() { fs::remove_all(path_); }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    fs::path File() const { return path_ / engine::SqlitePrefsStore::kFileName; }

  private:
    fs::path path_;
};

void Check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
}

// The store's file set-up, written out by hand.
sqlite3* OpenRaw(const fs::path& file, const char* synchronous) {
    sqlite3* db = nullptr;
    Check(sqlite3_open_v2(file.c_str(), &db, schema::kOpenFlags, nullptr), db);
    Check(sqlite3_exec(db, schema::kCreateTable, nullptr, nullptr, nullptr), db);
    Check(sqlite3_exec(db, schema::kJournalMode, nullptr, nullptr, nullptr), db);
    Check(sqlite3_exec(db, synchronous, nullptr, nullptr, nullptr), db);
    return db;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr), db);
    return statement;
}

void RawWrites(benchmark::State& state, const char* synchronous) {
    BenchDir dir;
    sqlite3* db = OpenRaw(dir.File(), synchronous);
    sqlite3_stmt* upsert = Prepare(db, schema::kUpsert);
    constexpr std::string_view key = "CCURRENTVEHICLE";
    int value = 0;
    for (auto _ : state) {
        sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(upsert, 2, ++value & 7);
        Check(sqlite3_step(upsert), db);
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
}

// An engine with the real store on a fresh file, for one benchmark.
class InstalledBenchStore {
  public:
    InstalledBenchStore() {
        engine::Prefs::Install(engine_, std::make_unique<engine::SqlitePrefsStore>(dir_.File()));
    }
    InstalledBenchStore(const InstalledBenchStore&) = delete;
    InstalledBenchStore& operator=(const InstalledBenchStore&) = delete;

    engine::Engine& engine() { return engine_; }

  private:
    BenchDir dir_;
    engine::VirtualClock clock_;
    engine::Engine engine_{clock_, {BUSGAME_ASSETS_DIR, 1}};
};

void BM_PrefsRead(benchmark::State& state) {
    InstalledBenchStore store;
    PlayerPrefz::AddIntoTotalCash(store.engine(), 500);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerPrefz::GetTotalCash(store.engine()));
}
BENCHMARK(BM_PrefsRead)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RawSqliteRead(benchmark::State& state) {
    BenchDir dir;
    sqlite3* db = OpenRaw(dir.File(), schema::kSynchronous);
    sqlite3_exec(db, "INSERT INTO prefs VALUES ('CTOTALCASH', 500)", nullptr, nullptr, nullptr);
    sqlite3_stmt* select = Prepare(db, schema::kSelect);
    constexpr std::string_view key = "CTOTALCASH";
    for (auto _ : state) {
        sqlite3_bind_text64(select, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        int value = 0;
        if (sqlite3_step(select) == SQLITE_ROW)
            value = sqlite3_column_int(select, 0);
        benchmark::DoNotOptimize(value);
        sqlite3_reset(select);
        sqlite3_clear_bindings(select);
    }
    sqlite3_finalize(select);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_RawSqliteRead)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsWrite(benchmark::State& state) {
    InstalledBenchStore store;
    int value = 0;
    for (auto _ : state)
        PlayerPrefz::SetSelectedVehicle(store.engine(), ++value & 7);
}
BENCHMARK(BM_PrefsWrite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RawSqliteWrite(benchmark::State& state) {
    RawWrites(state, schema::kSynchronous);
}
BENCHMARK(BM_RawSqliteWrite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WalSynchronous(benchmark::State& state) {
    const char* levels[] = {"PRAGMA synchronous = OFF", "PRAGMA synchronous = NORMAL",
                            "PRAGMA synchronous = FULL"};
    RawWrites(state, levels[state.range(0)]);
}
BENCHMARK(BM_WalSynchronous)
    ->ArgName("synchronous")
    ->DenseRange(0, 2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
