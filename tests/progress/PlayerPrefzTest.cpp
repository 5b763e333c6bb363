/*
 * Runs each saved-progress operation against a real store file and checks what it returned, what
 * the file then holds and what was logged. Most of the work is a table: a case seeds the store,
 * runs one operation and lists the whole expected outcome, so an unexpected extra key or log line
 * fails as well. A separate test reads a fresh install and makes sure that reading leaves it
 * empty.
 */
#include "progress/PlayerPrefz.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

#include "progress/Constants.h"
#include "support/CapturedLog.h"
#include "support/InstalledStore.h"

namespace {

using engine::LogLevel;
using engine::Prefs;
using Values = std::vector<std::pair<std::string, int>>;

// One operation with the state before and after it. The values are compared as ordered lists, so
// after must follow the order in which the store returns its keys.
struct Case {
    const char* name;
    Values before;
    std::function<int()> run;  // returns what the operation read, or 0 for writers
    // Empty for writers, whose 0 from Write says nothing and is not compared.
    std::optional<int> result;
    Values after;  // the whole store, read back from the file
    std::vector<engine::CaptureSink::Line> log;
};

// Gives an operation without a result the int that Case::run has to return.
int Write(const std::function<void()>& operation) {
    operation();
    return 0;
}

// The operations are stored as functions and run later, once the case's own store is installed.
// For the level counter the limit is 13: 12 goes to 13, 13 stays, and 14, the value of unlock-all,
// is not pulled back to 13. Cash is clamped to the range of int instead of wrapping: INT_MAX - 5
// plus 100 stays at INT_MAX, and 0 minus INT_MIN, which would be INT_MAX + 1, also gives INT_MAX.
// There is no floor at zero, so 200 - 500 is stored as -300.
const Case kCases[] = {
    {"unlock next from a fresh install",
     {},
     [] { return Write(PlayerPrefz::SetUnlockNextLevel); },
     {},
     {{"CUNLOCKEDLEVELS", 1}},
     {{LogLevel::Info, "Level Unlocked"}}},
    {"unlock next reaches the limit",
     {{"CUNLOCKEDLEVELS", 12}},
     [] { return Write(PlayerPrefz::SetUnlockNextLevel); },
     {},
     {{"CUNLOCKEDLEVELS", 13}},
     {{LogLevel::Info, "Level Unlocked"}}},
    {"unlock next at the limit still logs",
     {{"CUNLOCKEDLEVELS", 13}},
     [] { return Write(PlayerPrefz::SetUnlockNextLevel); },
     {},
     {{"CUNLOCKEDLEVELS", 13}},
     {{LogLevel::Info, "Level Unlocked"}}},
    {"unlock next leaves unlock-all alone",
     {{"CUNLOCKEDLEVELS", 14}},
     [] { return Write(PlayerPrefz::SetUnlockNextLevel); },
     {},
     {{"CUNLOCKEDLEVELS", 14}},
     {{LogLevel::Info, "Level Unlocked"}}},
    {"unlock all stores one past the limit",
     {{"CUNLOCKEDLEVELS", 3}},
     [] { return Write(PlayerPrefz::SetUnlockAllLevel); },
     {},
     {{"CUNLOCKEDLEVELS", 14}},
     {}},
    {"unlocked levels reads the counter",
     {{"CUNLOCKEDLEVELS", 5}},
     PlayerPrefz::GetTotalUnlockedLevels,
     5,
     {{"CUNLOCKEDLEVELS", 5}},
     {}},
    {"GetTotalUnlockedLevels1 never reads the store",
     {{"CUNLOCKEDLEVELS", 5}},
     PlayerPrefz::GetTotalUnlockedLevels1,
     0,
     {{"CUNLOCKEDLEVELS", 5}},
     {{LogLevel::Error, "Can't GetLevel"}}},
    {"vehicle 12 has its own two-digit key",
     {{"CUNLOCKEDVEHICLES1", 0}},
     [] { return Write([] { PlayerPrefz::SetUnlockedVehicles(12); }); },
     {},
     {{"CUNLOCKEDVEHICLES1", 0}, {"CUNLOCKEDVEHICLES12", 1}},
     {}},
    {"vehicle 12 reads its own key",
     {{"CUNLOCKEDVEHICLES1", 0}, {"CUNLOCKEDVEHICLES12", 1}},
     [] { return PlayerPrefz::GetUnlockedVehicle(12); },
     1,
     {{"CUNLOCKEDVEHICLES1", 0}, {"CUNLOCKEDVEHICLES12", 1}},
     {}},
    {"vehicle 0 key ends in the digit 0",
     {},
     [] { return Write([] { PlayerPrefz::SetUnlockedVehicles(0); }); },
     {},
     {{"CUNLOCKEDVEHICLES0", 1}},
     {}},
    {"selected vehicle",
     {},
     [] { return Write([] { PlayerPrefz::SetSelectedVehicle(3); }); },
     {},
     {{"CCURRENTVEHICLE", 3}},
     {}},
    {"add cash",
     {{"CTOTALCASH", 200}},
     [] { return Write([] { PlayerPrefz::AddIntoTotalCash(450); }); },
     {},
     {{"CTOTALCASH", 650}},
     {}},
    {"a large deduction leaves a negative balance",
     {{"CTOTALCASH", 200}},
     [] { return Write([] { PlayerPrefz::deductTotalCash(500); }); },
     {},
     {{"CTOTALCASH", -300}},
     {}},
    {"add saturates at the top",
     {{"CTOTALCASH", INT_MAX - 5}},
     [] { return Write([] { PlayerPrefz::AddIntoTotalCash(100); }); },
     {},
     {{"CTOTALCASH", INT_MAX}},
     {}},
    {"add of a negative amount saturates at the bottom",
     {{"CTOTALCASH", -1}},
     [] { return Write([] { PlayerPrefz::AddIntoTotalCash(INT_MIN); }); },
     {},
     {{"CTOTALCASH", INT_MIN}},
     {}},
    {"deduct saturates at the bottom",
     {{"CTOTALCASH", INT_MIN + 5}},
     [] { return Write([] { PlayerPrefz::deductTotalCash(INT_MAX); }); },
     {},
     {{"CTOTALCASH", INT_MIN}},
     {}},
    {"deduct of INT_MIN saturates at the top",
     {{"CTOTALCASH", 0}},
     [] { return Write([] { PlayerPrefz::deductTotalCash(INT_MIN); }); },
     {},
     {{"CTOTALCASH", INT_MAX}},
     {}},
    {"rate us", {}, [] { return Write(PlayerPrefz::setRateUs); }, {}, {{"CRATEUS", 1}}, {}},
    {"rate us reads the flag", {{"CRATEUS", 1}}, PlayerPrefz::getRateUs, 1, {{"CRATEUS", 1}}, {}},
    {"muting sound effects leaves the menu's Sound alone",
     {},
     [] {
         // The constant's key is "sound", as the expected store shows. The read uses "Sound" with
         // a fallback of 1 and adds no entry of its own.
         Prefs::SetInt(Constants::kKEYISSOUNDMUTE, 1);
         return Prefs::GetInt("Sound", 1);
     },
     1,
     {{"sound", 1}},
     {}},
};

TEST(PlayerPrefz, Operations) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new store for every case, so no case sees the values of the one before.
        InstalledStore store;
        for (const auto& [key, value] : c.before)
            Prefs::SetInt(key, value);
        // Created after the seeding, so that the lines compared are those of the operation.
        CapturedLog log;
        const int result = c.run();

        if (c.result) {
            EXPECT_EQ(result, *c.result);
        }
        // A second connection on the file: every write is in the file when it returns.
        EXPECT_EQ(engine::SqlitePrefsStore(store.File()).AllValues(), c.after);
        // Must stop the test on a mismatch, because the loop indexes both lists by the expected
        // size.
        ASSERT_EQ(log.Lines().size(), c.log.size());
        for (size_t i = 0; i < c.log.size(); ++i) {
            EXPECT_EQ(log.Lines()[i].level, c.log[i].level);
            EXPECT_EQ(log.Lines()[i].text, c.log[i].text);
        }
    }
}

// Checks the value each getter gives when its key is absent. The zeros matter to a player: the
// first level is open, there is no cash, and neither music nor sound is muted.
TEST(PlayerPrefz, AFreshInstallReadsDefaultsAndWritesNothing) {
    InstalledStore store;
    EXPECT_EQ(PlayerPrefz::GetTotalUnlockedLevels(), 0);  // level 1 playable
    EXPECT_EQ(PlayerPrefz::GetSelectedVehicle(), 0);
    EXPECT_EQ(PlayerPrefz::GetUnlockedVehicle(1), 0);
    EXPECT_EQ(PlayerPrefz::GetTotalCash(), 0);
    EXPECT_EQ(Prefs::GetInt("PlayerCash"), 0);
    EXPECT_EQ(PlayerPrefz::getRateUs(), 0);
    EXPECT_EQ(Prefs::GetInt(Constants::kKEYISMUSICMUTE), 0);  // music on
    EXPECT_EQ(Prefs::GetInt(Constants::kKEYISSOUNDMUTE), 0);  // sound on
    // Comes after all the reads, so a getter that stored its default would show up here.
    EXPECT_TRUE(Prefs::AllValues().empty());
}

}  // namespace
