/*
 * Runs the SQLite-backed store on real files in temporary directories: what it keeps, what it does
 * with a file it cannot use, and how soon it sees other writers. The helpers go round the store:
 * ReadFile and WriteFile handle raw bytes, Sql opens a plain connection, and MovedAside lists the
 * files the store has renamed. The tests with bad files prepare the path first and open the store
 * second, because the opening does the check and the move. Stores sit in inner blocks or
 * temporaries wherever the file is examined or changed after they close.
 */
#include "platform/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

using engine::SqlitePrefsStore;
using Values = std::vector<std::pair<std::string, int>>;
namespace fs = std::filesystem;

// A file that is missing or cannot be opened reads as an empty string. The tests below rely on
// this: a log that never existed compares equal to one that is still absent.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes, std::streamoff at = 0) {
    // Opening for both reading and writing keeps the existing bytes but fails if there is no file;
    // only then does the second open create one. Bytes are thus overwritten in place from `at`,
    // and whatever lies beyond them stays.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out)
        out.open(path, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Moved-aside store files (not their sidecars) in a directory, sorted by name.
std::vector<fs::path> MovedAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        bool sidecar = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with("prefs.sqlite.unreadable-") && !sidecar)
            found.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sort to give the callers a stable one.
    std::sort(found.begin(), found.end());
    return found;
}

TEST(SqlitePrefsStore, KeepsEachIntegerUnderItsExactKey) {
    testing_support::TempDir dir;
    SqlitePrefsStore store(dir / SqlitePrefsStore::kFileName);
    // Nine writes leave eight entries, because the second CTOTALCASH replaces the first. The
    // expected list below is in byte order of the keys: the empty key first, capitals before small
    // letters.
    const Values writes = {
        {"CTOTALCASH", 200},
        {"CTOTALCASH", 650},  // overwrites
        {"Sound", 1},
        {"sound", 0},  // case matters
        {"x'); DROP TABLE prefs; --", 7},
        {"", 3},
        {"Kennzeichen \xC3\xBC", -4},
        {"min", INT_MIN},
        {"max", INT_MAX},
    };
    for (const auto& [key, value] : writes)
        store.SetInt(key, value);

    const Values expected = {
        {"", 3},
        {"CTOTALCASH", 650},
        {"Kennzeichen \xC3\xBC", -4},
        {"Sound", 1},
        {"max", INT_MAX},
        {"min", INT_MIN},
        {"sound", 0},
        {"x'); DROP TABLE prefs; --", 7},
    };
    // A second connection sees every write at once: each one is committed when it returns.
    SqlitePrefsStore reader(dir / SqlitePrefsStore::kFileName);
    EXPECT_EQ(reader.AllValues(), expected);
    for (const auto& [key, value] : expected) {
        EXPECT_TRUE(reader.HasKey(key)) << key;
        // The default of 99 is none of the stored values, so a key that was not found cannot pass
        // for a hit.
        EXPECT_EQ(reader.GetInt(key, 99), value) << key;
    }
    EXPECT_FALSE(reader.HasKey("SOUND"));
    EXPECT_EQ(reader.GetInt("SOUND", 99), 99);

    // Deleted through one connection and checked through the other, which has already read these
    // keys and must not answer from what it remembers.
    store.DeleteAll();
    EXPECT_TRUE(reader.AllValues().empty());
    EXPECT_FALSE(reader.HasKey("CTOTALCASH"));
    EXPECT_EQ(reader.GetInt("CTOTALCASH", 5), 5);
}

TEST(SqlitePrefsStore, ValuesOutliveTheStore) {
    testing_support::TempDir dir;
    const fs::path file = dir / SqlitePrefsStore::kFileName;
    // Each temporary store is closed at the end of its statement, so the second one can only know
    // the value from the disk.
    SqlitePrefsStore(file).SetInt("CUNLOCKEDLEVELS", 4);
    EXPECT_EQ(SqlitePrefsStore(file).GetInt("CUNLOCKEDLEVELS", 0), 4);
}

struct Corruption {
    const char* name;
    // Leaves an unusable file at the given path, where nothing exists yet.
    std::function<void(const fs::path& file)> make;
};

void Garbage(const fs::path& file) {
    WriteFile(file, std::string(3000, '\x5a') + "this is not a database");
    // A log beside the file, so that the test can tell whether it is moved along with it
    // unchanged.
    WriteFile(fs::path(file.string() + "-wal"), "nor is this a log");
}

void DamagedTablePage(const fs::path& file) {
    {
        // The block closes the store before the page is overwritten. Closing the last connection
        // brings the logged writes into the main file; otherwise a newer copy of the page could
        // still be in the log.
        SqlitePrefsStore store(file);
        for (int i = 0; i < 400; ++i)
            store.SetInt("key" + std::to_string(i), i);
    }
    // Bytes 4096 to 8191 are the second page of 4096 bytes. The first page, with the file header
    // and the schema, stays intact, so the file still looks like a database until the table itself
    // is read.
    WriteFile(file, std::string(4096, '\xab'), 4096);  // page 2 is the table's root
}

void ForeignPrefsTable(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The table has the right name but a single text column, so finding a table called prefs is
    // not enough to accept the file.
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}

void Sql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // Runs all the statements in the string, one after the other. The error text belongs to the
    // connection and is therefore read before the close.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Another program's database, which must not get a table added or its journal switched.
void ForeignDatabase(const fs::path& file) {
    Sql(file, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('keep me')");
}

// Our table and one more: not exactly our store either.
void OurTableAndAnother(const fs::path& file) {
    // The temporary store is closed before the plain connection adds to its file.
    SqlitePrefsStore(file).SetInt("CTOTALCASH", 5);
    Sql(file, "CREATE TABLE extra (x); CREATE INDEX by_value ON prefs (value)");
}

TEST(SqlitePrefsStore, MovesAnUnreadableFileAsideAndStartsEmpty) {
    const Corruption corruptions[] = {
        {"garbage with a garbage log", Garbage},
        {"damaged table page", DamagedTablePage},
        {"prefs table of another shape", ForeignPrefsTable},
        {"another program's database", ForeignDatabase},
        {"our table with more", OurTableAndAnother},
    };
    for (const auto& corruption : corruptions) {
        SCOPED_TRACE(corruption.name);
        testing_support::TempDir dir;
        const fs::path file = dir / SqlitePrefsStore::kFileName;
        corruption.make(file);
        // Copies taken before the store first opens the file, to compare with what is moved aside.
        // Where no log exists the second copy is empty.
        const std::string original = ReadFile(file);
        const std::string originalWal = ReadFile(file.string() + "-wal");

        // Captures from here on, so that lines logged while the bad file was being made do not
        // count.
        CapturedLog log;
        {
            SqlitePrefsStore store(file);
            EXPECT_TRUE(store.AllValues().empty());
            store.SetInt("CTOTALCASH", 250);
        }
        const auto aside = MovedAside(dir.path());
        // Must stop the test on failure, since the lines below index the first entry.
        ASSERT_EQ(aside.size(), 1u);
        // Compares inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
        EXPECT_TRUE(ReadFile(aside[0]) == original) << "the moved-aside file was changed";
        EXPECT_TRUE(ReadFile(aside[0].string() + "-wal") == originalWal) << "the WAL was changed";

        ASSERT_EQ(log.Lines().size(), 1u);
        const auto& line = log.Lines()[0];
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        // The space after the path matters: the moved-aside name begins with the same path, and
        // without the space it alone would satisfy this check.
        EXPECT_NE(line.text.find(file.string() + " "), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(aside[0].string()), std::string::npos) << line.text;

        // The fresh store is a working one: it reopens quietly with what was written.
        EXPECT_EQ(SqlitePrefsStore(file).GetInt("CTOTALCASH", 0), 250);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST(SqlitePrefsStore, NeverOverwritesAnEarlierMovedAsideFile) {
    testing_support::TempDir dir;
    const fs::path file = dir / SqlitePrefsStore::kFileName;
    WriteFile(file, std::string(2000, 'a'));
    // Braces are needed here: with parentheses the statement would declare a variable called file
    // instead of opening a store.
    SqlitePrefsStore{file};
    // The opening left a fresh store under this name. It has to go, or WriteFile would only
    // overwrite its first 2000 bytes.
    fs::remove(file);
    WriteFile(file, std::string(2000, 'b'));
    SqlitePrefsStore{file};

    const auto aside = MovedAside(dir.path());
    ASSERT_EQ(aside.size(), 2u);
    // Counted by content, as the order of the names need not be the order of the moves. One of
    // each means that neither file was lost or replaced.
    std::map<std::string, int> contents;
    for (const auto& path : aside)
        ++contents[ReadFile(path)];
    EXPECT_EQ(contents, (std::map<std::string, int>{{std::string(2000, 'a'), 1},
                                                    {std::string(2000, 'b'), 1}}));
}

// What someone may put where the store or its log should be: the game neither follows a link nor
// writes into a file that has another name, nor opens anything but a regular file (a named pipe
// would block it for ever). It is moved aside.
TEST(SqlitePrefsStore, MovesLinksAndSpecialFilesAsideWithoutOpeningThem) {
    struct Case {
        const char* name;
        const char* where;  // the store file or a sidecar
        // Puts the odd file at `at`; `elsewhere` is a path in another directory that it may link
        // to.
        std::function<void(const fs::path& at, const fs::path& elsewhere)> make;
        // Text that the first logged line must contain.
        const char* problem;
    };
    // The target is a valid store, so the link itself is the only thing to object to.
    const auto storeElsewhere = [](const fs::path& elsewhere) {
        SqlitePrefsStore(elsewhere).SetInt("CTOTALCASH", 1);
    };
    const Case cases[] = {
        {"link to a store elsewhere", "",
         [&](const fs::path& at, const fs::path& elsewhere) {
             storeElsewhere(elsewhere);
             fs::create_symlink(elsewhere, at);
         },
         "prefs.sqlite is a symbolic link, not a regular file"},
        {"dangling link", "",
         [](const fs::path& at, const fs::path& elsewhere) { fs::create_symlink(elsewhere, at); },
         "is a symbolic link, not a regular file"},
        {"named pipe", "", [](const fs::path& at, const fs::path&) { mkfifo(at.c_str(), 0600); },
         "prefs.sqlite is a named pipe, not a regular file"},
        {"link as the log", "-wal",
         [](const fs::path& at, const fs::path& elsewhere) {
             WriteFile(elsewhere, "someone's file");
             fs::create_symlink(elsewhere, at);
         },
         "prefs.sqlite-wal is a symbolic link, not a regular file"},
        {"hard link to a store elsewhere", "",
         [&](const fs::path& at, const fs::path& elsewhere) {
             // The target must exist first: unlike a symbolic link, a hard link cannot be made to
             // a missing file.
             storeElsewhere(elsewhere);
             fs::create_hard_link(elsewhere, at);
         },
         "prefs.sqlite has 2 hard links"},
        {"hard link as the log", "-wal",
         [](const fs::path& at, const fs::path& elsewhere) {
             WriteFile(elsewhere, "someone's file");
             fs::create_hard_link(elsewhere, at);
         },
         "prefs.sqlite-wal has 2 hard links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir, other;
        const fs::path file = dir / SqlitePrefsStore::kFileName;
        const fs::path elsewhere = other / "target";
        c.make(fs::path(file.string() + c.where), elsewhere);
        // Empty for the dangling link and the pipe, as nothing was created at the target.
        const std::string before = ReadFile(elsewhere);
        CapturedLog log;
        {
            SqlitePrefsStore store(file);
            store.SetInt("CTOTALCASH", 250);
        }
        EXPECT_EQ(ReadFile(elsewhere), before) << "wrote through the link";
        // For the dangling link this is the telling check: opening the store through it would have
        // created the target.
        EXPECT_EQ(fs::exists(elsewhere), !before.empty());
        // With an empty suffix the store file itself was replaced and must be moved. With "-wal"
        // there was no store file yet, and MovedAside leaves out sidecars, so the list is empty.
        ASSERT_EQ(MovedAside(dir.path()).size(), *c.where ? 0u : 1u);
        // symlink_status looks at the name itself, so a link still in place would fail here even
        // if it led to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(SqlitePrefsStore(file).GetInt("CTOTALCASH", 0), 250);
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_NE(log.Lines()[0].text.find(c.problem), std::string::npos) << log.Lines()[0].text;
    }
}

// Only the store's own name is checked for links: a data directory is often reached through one
// (a linked home, a linked XDG_DATA_HOME, a linked --data-dir).
TEST(SqlitePrefsStore, ALinkAboveTheFileIsFollowed) {
    testing_support::TempDir dir;
    fs::create_directories(dir / "real/data");
    fs::create_directory_symlink(dir / "real", dir / "home");
    const fs::path file = dir / "home/data" / SqlitePrefsStore::kFileName;
    CapturedLog log;
    SqlitePrefsStore(file).SetInt("CTOTALCASH", 650);
    EXPECT_EQ(SqlitePrefsStore(file).GetInt("CTOTALCASH", 0), 650);
    // Looks along the real path, which shows that the store was written through the link and not
    // beside it.
    EXPECT_TRUE(fs::is_regular_file(dir / "real/data" / SqlitePrefsStore::kFileName));
    EXPECT_TRUE(MovedAside(dir / "real/data").empty());
    // The message is evaluated only when the check fails, and then there is a first line to show.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
}

// Nothing but our own store writes 32-bit integers, but the column is loosely typed: a value
// that is not one reads as absent, with an error, instead of as a wrapped or truncated number.
TEST(SqlitePrefsStore, AValueThatIsNotA32BitIntegerReadsAsAbsent) {
    testing_support::TempDir dir;
    const fs::path file = dir / SqlitePrefsStore::kFileName;
    SqlitePrefsStore(file).SetInt("ok", 3);
    Sql(file,
        "PRAGMA ignore_check_constraints = 1; INSERT INTO prefs VALUES ('big', 5000000000), "
        "('real', 1.5), ('text', 'abc'), ('blob', x'01')");
    CapturedLog log;
    SqlitePrefsStore store(file);
    for (const char* key : {"big", "real", "text", "blob"}) {
        EXPECT_EQ(store.GetInt(key, -1), -1) << key;
        // The key still counts as present although its value cannot be read.
        EXPECT_TRUE(store.HasKey(key)) << key;
    }
    EXPECT_EQ(store.GetInt("ok", -1), 3);
    EXPECT_EQ(store.AllValues(), (Values{{"ok", 3}}));
    // Eight lines fit one error for each of the four bad rows from GetInt and another for each
    // from AllValues, with HasKey adding none.
    EXPECT_EQ(log.Lines().size(), 8u);
    EXPECT_NE(log.Lines()[0].text.find("\"big\" is not a 32-bit integer"), std::string::npos)
        << log.Lines()[0].text;
}

// The store keeps what it read until the file changes: every commit, whoever makes it, must show
// in the very next read, also of a key that read as absent, and also after the log restarted.
TEST(SqlitePrefsStore, AReadSeesEveryCommitOfAnyConnectionAtOnce) {
    testing_support::TempDir dir;
    const fs::path file = dir / SqlitePrefsStore::kFileName;
    SqlitePrefsStore store(file);
    SqlitePrefsStore other(file);
    // Writes both keys in one statement through a new connection, after running whatever SQL is
    // given in `before`.
    auto plain = [&](const char* before, int value) {
        const std::string set = std::to_string(value);
        Sql(file, (std::string(before) + "INSERT OR REPLACE INTO prefs VALUES ('a', " + set +
                   "), ('b', " + set + ")")
                      .c_str());
    };
    // Each writer sets both keys to the same value. The checkpoint writer first empties the log,
    // so its commit lands at the start again, and a look at the log's length alone could miss it.
    const std::vector<std::pair<const char*, std::function<void(int)>>> writers = {
        {"this store",
         [&](int value) {
             store.SetInt("a", value);
             store.SetInt("b", value);
         }},
        {"another store",
         [&](int value) {
             other.SetInt("a", value);
             other.SetInt("b", value);
         }},
        {"a connection of its own", [&](int value) { plain("", value); }},
        {"a connection that restarts the log",
         [&](int value) { plain("PRAGMA wal_checkpoint(TRUNCATE); ", value); }},
        {"another process",
         [&](int value) {
             const pid_t child = fork();
             if (child == 0) {
                 plain("", value);
                 // Leaves without running destructors or exit handlers, so the child does not
                 // touch the SQLite connections inherited from the parent, which must not be used
                 // across a fork.
                 _exit(0);
             }
             // Starts at -1 so that a failed waitpid cannot look like a clean exit.
             int status = -1;
             waitpid(child, &status, 0);
             ASSERT_EQ(status, 0);
         }},
    };
    int value = 0;
    for (const auto& [writer, write] : writers) {
        // Clears the previous writer's values, so that "b" is absent again. The first writer goes
        // from 1 to 2, the second from 3 to 4, and so on; no value repeats, and a stale read
        // cannot match.
        other.DeleteAll();
        store.SetInt("a", ++value);
        // The second round can be answered from what the first one remembered, including that "b"
        // is absent. The write that follows has to undo both.
        for (int again = 0; again < 2; ++again) {
            EXPECT_EQ(store.GetInt("a", -1), value) << writer;
            EXPECT_EQ(store.GetInt("b", -1), -1) << writer;
        }
        write(++value);
        EXPECT_EQ(store.GetInt("a", -1), value) << writer;
        EXPECT_EQ(store.GetInt("b", -1), value) << writer;
    }
}

TEST(SqlitePrefsStore, RefusesAFileItCannotOpenAndMovesNothing) {
    testing_support::TempDir dir;
    const fs::path file = dir / SqlitePrefsStore::kFileName;
    fs::create_directory(file);  // a directory where the file should be
    try {
        SqlitePrefsStore store(file);
        FAIL() << "opened a directory";
    } catch (const std::runtime_error& error) {
        // Compares the whole message, so it must name both the full path and the reason.
        EXPECT_EQ(std::string(error.what()),
                  "cannot open the prefs store " + file.string() +
                      ": prefs.sqlite is a directory, not a regular file");
    }
    EXPECT_TRUE(fs::is_directory(file));
    // MovedAside goes by name alone, so it would also list a directory that had been renamed.
    EXPECT_TRUE(MovedAside(dir.path()).empty());
}

}  // namespace
