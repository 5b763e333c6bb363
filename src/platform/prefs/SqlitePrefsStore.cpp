#include "platform/prefs/SqlitePrefsStore.h"

#include <iterator>
#include <stdexcept>

#include "platform/base/DataFile.h"
#include "platform/base/Log.h"
#include "platform/prefs/PrefsSchema.h"
#include "platform/prefs/SqliteError.h"

namespace engine {

namespace {

// Another instance of the game may hold the write lock for the length of one commit.
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kSidecars[] = {"-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// Moves the file and its WAL and shared-memory files aside. The sidecars go first: a kill
// between the moves must not leave an old WAL next to a new, empty store, which SQLite would
// replay into it.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside =
        UnreadableAsideName(file, {std::begin(kSidecars), std::end(kSidecars)});
    try {
        for (const char* sidecar : kSidecars) {
            if (DataFileExists(WithSuffix(file, sidecar))) {
                std::filesystem::rename(WithSuffix(file, sidecar), WithSuffix(aside, sidecar));
            }
        }
        // Only a sidecar may be what was wrong, with no store file beside it.
        if (DataFileExists(file))
            std::filesystem::rename(file, aside);
    } catch (const std::filesystem::filesystem_error& error) {
        throw std::runtime_error("cannot move the unreadable prefs store " + file.string() +
                                 " aside to " + aside.string() + ": " + error.code().message());
    }
    return aside;
}

// Runs a statement that answers with one text row, such as a pragma.
std::string QueryText(sqlite3* db, const char* sql) {
    SqliteStatement statement(db, sql);
    auto run = statement.Start();
    return run.Step() ? run.ColumnText(0) : std::string();
}

void Execute(sqlite3* db, const char* sql) {
    SqliteStatement statement(db, sql);
    auto run = statement.Start();
    while (run.Step()) {
    }
}

std::string Quoted(std::string_view key) {
    std::string quoted(1, '"');
    quoted.append(key).push_back('"');
    return quoted;
}

// The store file and its sidecars must be regular files of one name where they exist: SQLite
// would follow a link to another file, write into a hard link's other name and block for ever
// opening a named pipe. Anything else is unreadable and moved aside; a directory is not ours to
// move, so it stops the open with a message that says what it is.
void CheckFileKinds(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path path = WithSuffix(file, suffix);
        const std::string name = path.filename().string();
        std::error_code unknown;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(path, unknown)))
            throw SqliteError(SQLITE_CANTOPEN, name + " is a directory, not a regular file");
        if (auto problem = DataFileProblem(path))
            throw SqliteError(SQLITE_NOTADB, name + " " + *problem);
    }
}

// SQLite's NOFOLLOW refuses a link anywhere in the path, and a data directory below a linked home
// is common: SQLite is given the directory's real path, so that only the file itself is checked.
// A directory that cannot be resolved is left to SQLite's open to report.
std::filesystem::path InRealDirectory(const std::filesystem::path& file) {
    std::error_code unresolved;
    const std::filesystem::path dir = std::filesystem::canonical(
        file.has_parent_path() ? file.parent_path() : std::filesystem::path("."), unresolved);
    return unresolved ? file : dir / file.filename();
}

// The schema objects (tables, their indexes) of a database, in a comparable form.
std::string SchemaOf(sqlite3* db) {
    return QueryText(db,
                     "SELECT group_concat(entry, char(10)) FROM (SELECT type || ' ' || name || ' ' "
                     "|| tbl_name || ' ' || ifnull(sql, '') AS entry FROM sqlite_schema ORDER BY "
                     "type, name)");
}

// What our own store's schema reads as, made the way the store makes it.
const std::string& OurSchema() {
    static const std::string schema = [] {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
        std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> db(raw, &sqlite3_close_v2);
        Execute(db.get(), prefs_schema::kCreateTable);
        return SchemaOf(db.get());
    }();
    return schema;
}

bool MeansUnreadable(const SqliteError& error) {
    return error.Code() == SQLITE_NOTADB || error.Code() == SQLITE_CORRUPT;
}

std::string NotAnInt(const std::filesystem::path& file, std::string_view key) {
    return "Prefs store " + file.string() + ": the value of " + Quoted(key) +
           " is not a 32-bit integer; it reads as absent";
}

}  // namespace

SqlitePrefsStore::Statements::Statements(sqlite3* db)
    : select(db, prefs_schema::kSelect),
      upsert(db, prefs_schema::kUpsert),
      exists(db, prefs_schema::kExists),
      deleteAll(db, prefs_schema::kDeleteAll),
      selectAll(db, prefs_schema::kSelectAll) {}

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    std::string reason;
    try {
        Open();
        return;
    } catch (const SqliteError& error) {
        CloseConnection();
        if (!MeansUnreadable(error)) {
            throw std::runtime_error("cannot open the prefs store " + file_.string() + ": " +
                                     error.what());
        }
        reason = error.what();
    }
    const std::filesystem::path aside = MoveAside(file_);
    log().Error("Prefs store " + file_.string() + " is not a readable database (" + reason +
                "); moved it aside to " + aside.string() + " and started with an empty store");
    try {
        Open();
    } catch (const SqliteError& error) {
        CloseConnection();
        throw std::runtime_error("cannot create a new prefs store " + file_.string() + ": " +
                                 error.what());
    }
}

std::unique_ptr<sqlite3, SqlitePrefsStore::Close> SqlitePrefsStore::Connect(int flags) const {
    sqlite3* db = nullptr;
    const std::filesystem::path path = InRealDirectory(file_);
    int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
    std::unique_ptr<sqlite3, Close> connection(db);
    if (rc != SQLITE_OK)
        throw SqliteError::From(db, rc, "opening");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return connection;
}

// Read-only, so that a file which turns out unreadable is moved aside exactly as it was found:
// a writing connection would rewrite its header and delete or replay its WAL on closing.
void SqlitePrefsStore::Validate() const {
    auto db = Connect(SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    const std::string check = QueryText(db.get(), "PRAGMA quick_check");
    if (check != "ok")
        throw SqliteError(SQLITE_CORRUPT, "quick_check: " + check);
    // An empty database is ours to fill. Anything else must be exactly our table: another
    // program's database is not taken over (no table added, its journal left as it was).
    const std::string schema = SchemaOf(db.get());
    if (!schema.empty() && schema != OurSchema())
        throw SqliteError(SQLITE_NOTADB, "not a prefs store: its tables are not the game's");
}

void SqlitePrefsStore::Open() {
    CheckFileKinds(file_);
    if (DataFileExists(file_))
        Validate();
    db_ = Connect(prefs_schema::kOpenFlags);
    Execute(db_.get(), prefs_schema::kCreateTable);
    statements_.emplace(db_.get());
    const std::string mode = QueryText(db_.get(), prefs_schema::kJournalMode);
    if (mode != "wal")
        throw SqliteError(SQLITE_CANTOPEN, "journal mode stays " + mode);
    Execute(db_.get(), prefs_schema::kSynchronous);
    commits_.emplace(db_.get());
}

void SqlitePrefsStore::CloseConnection() {
    reads_.clear();
    commits_.reset();
    statements_.reset();
    db_.reset();
}

void SqlitePrefsStore::Report(const std::string& action, const std::exception& error) const {
    log().Error("Prefs store " + file_.string() + ": cannot " + action + ": " + error.what());
}

int SqlitePrefsStore::GetInt(std::string_view key, int defaultValue) {
    if (commits_->Unchanged()) {
        if (auto kept = reads_.find(key); kept != reads_.end())
            return kept->second.value_or(defaultValue);
    } else {
        reads_.clear();
        commits_->Mark();
    }
    try {
        auto run = statements_->select.Start();
        run.Bind(1, key);
        if (!run.Step()) {
            reads_.emplace(key, std::nullopt);
            return defaultValue;
        }
        if (auto value = run.ColumnInt(0)) {
            reads_.emplace(key, *value);
            return *value;
        }
        log().Error(NotAnInt(file_, key));
        return defaultValue;
    } catch (const SqliteError& error) {
        Report("read " + Quoted(key), error);
        return defaultValue;
    }
}

void SqlitePrefsStore::SetInt(std::string_view key, int value) {
    try {
        auto run = statements_->upsert.Start();
        run.Bind(1, key).Bind(2, value);
        run.Step();
    } catch (const SqliteError& error) {
        Report("store " + Quoted(key), error);
    }
}

bool SqlitePrefsStore::HasKey(std::string_view key) {
    try {
        auto run = statements_->exists.Start();
        run.Bind(1, key);
        return run.Step();
    } catch (const SqliteError& error) {
        Report("look up " + Quoted(key), error);
        return false;
    }
}

void SqlitePrefsStore::DeleteAll() {
    try {
        auto run = statements_->deleteAll.Start();
        run.Step();
    } catch (const SqliteError& error) {
        Report("erase every key", error);
    }
}

std::vector<std::pair<std::string, int>> SqlitePrefsStore::AllValues() {
    std::vector<std::pair<std::string, int>> values;
    try {
        auto run = statements_->selectAll.Start();
        while (run.Step()) {
            std::string key = run.ColumnText(0);
            if (auto value = run.ColumnInt(1)) {
                values.emplace_back(std::move(key), *value);
            } else {
                log().Error(NotAnInt(file_, key));
            }
        }
    } catch (const SqliteError& error) {
        Report("list the keys", error);
        values.clear();
    }
    return values;
}

}  // namespace engine
