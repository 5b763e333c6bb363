#include "platform/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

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

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes, std::streamoff at = 0) {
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
    std::sort(found.begin(), found.end());
    return found;
}

TEST(SqlitePrefsStore, KeepsEachIntegerUnderItsExactKey) {
    testing_support::TempDir dir;
    SqlitePrefsStore store(dir / SqlitePrefsStore::kFileName);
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
        EXPECT_EQ(reader.GetInt(key, 99), value) << key;
    }
    EXPECT_FALSE(reader.HasKey("SOUND"));
    EXPECT_EQ(reader.GetInt("SOUND", 99), 99);

    store.DeleteAll();
    EXPECT_TRUE(reader.AllValues().empty());
    EXPECT_FALSE(reader.HasKey("CTOTALCASH"));
    EXPECT_EQ(reader.GetInt("CTOTALCASH", 5), 5);
}

TEST(SqlitePrefsStore, ValuesOutliveTheStore) {
    testing_support::TempDir dir;
    const fs::path file = dir / SqlitePrefsStore::kFileName;
    SqlitePrefsStore(file).SetInt("CUNLOCKEDLEVELS", 4);
    EXPECT_EQ(SqlitePrefsStore(file).GetInt("CUNLOCKEDLEVELS", 0), 4);
}

struct Corruption {
    const char* name;
    std::function<void(const fs::path& file)> make;
};

void Garbage(const fs::path& file) {
    WriteFile(file, std::string(3000, '\x5a') + "this is not a database");
    WriteFile(fs::path(file.string() + "-wal"), "nor is this a log");
}

void DamagedTablePage(const fs::path& file) {
    {
        SqlitePrefsStore store(file);
        for (int i = 0; i < 400; ++i)
            store.SetInt("key" + std::to_string(i), i);
    }
    WriteFile(file, std::string(4096, '\xab'), 4096);  // page 2 is the table's root
}

void ForeignPrefsTable(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}

TEST(SqlitePrefsStore, MovesAnUnreadableFileAsideAndStartsEmpty) {
    const Corruption corruptions[] = {
        {"garbage with a garbage log", Garbage},
        {"damaged table page", DamagedTablePage},
        {"prefs table of another shape", ForeignPrefsTable},
    };
    for (const auto& corruption : corruptions) {
        SCOPED_TRACE(corruption.name);
        testing_support::TempDir dir;
        const fs::path file = dir / SqlitePrefsStore::kFileName;
        corruption.make(file);
        const std::string original = ReadFile(file);
        const std::string originalWal = ReadFile(file.string() + "-wal");

        CapturedLog log;
        {
            SqlitePrefsStore store(file);
            EXPECT_TRUE(store.AllValues().empty());
            store.SetInt("CTOTALCASH", 250);
        }
        const auto aside = MovedAside(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadFile(aside[0]) == original) << "the moved-aside file was changed";
        EXPECT_TRUE(ReadFile(aside[0].string() + "-wal") == originalWal) << "the WAL was changed";

        ASSERT_EQ(log.Lines().size(), 1u);
        const auto& line = log.Lines()[0];
        EXPECT_EQ(line.level, engine::LogLevel::Error);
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
    SqlitePrefsStore{file};
    fs::remove(file);
    WriteFile(file, std::string(2000, 'b'));
    SqlitePrefsStore{file};

    const auto aside = MovedAside(dir.path());
    ASSERT_EQ(aside.size(), 2u);
    std::map<std::string, int> contents;
    for (const auto& path : aside)
        ++contents[ReadFile(path)];
    EXPECT_EQ(contents, (std::map<std::string, int>{{std::string(2000, 'a'), 1},
                                                    {std::string(2000, 'b'), 1}}));
}

TEST(SqlitePrefsStore, RefusesAFileItCannotOpenAndMovesNothing) {
    testing_support::TempDir dir;
    const fs::path file = dir / SqlitePrefsStore::kFileName;
    fs::create_directory(file);  // a directory where the file should be
    try {
        SqlitePrefsStore store(file);
        FAIL() << "opened a directory";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_TRUE(MovedAside(dir.path()).empty());
}

}  // namespace
