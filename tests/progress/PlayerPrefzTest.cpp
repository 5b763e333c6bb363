/*
 * Runs the saved-progress operations against a store of their own, mostly as rows of one table.
 * For each row the runner seeds the store, starts capturing the log, runs the operation, and then
 * compares its result, the store's whole contents and the logged lines. Each row gets a new engine
 * and store, so no row depends on what another one wrote. A separate test reads from an empty
 * store and checks that the reads leave it empty.
 */
#include "progress/PlayerPrefz.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

#include "progress/Constants.h"
#include "support/CapturedLog.h"
#include "support/InstalledStore.h"
#include "support/World.h"

namespace {

using engine::Engine;
using engine::LogLevel;
using engine::Prefs;
using Values = std::vector<std::pair<std::string, int>>;

struct Case {
    const char* name;
    Values before;
    std::function<int(Engine&)> run;  // returns what the operation read, or 0 for writers
    // Left empty by rows that only write; the runner then skips the comparison instead of
    // expecting 0.
    std::optional<int> result;
    // Compared whole and in order, so a stray extra key fails the row, and a row with several keys
    // has to list them in the order the store returns them.
    Values after;  // the whole store, read back from the file
    // The exact lines in order; an empty list demands that the operation logs nothing.
    std::vector<engine::CaptureSink::Line> log;
};

// An engine playing on a saved game of its own.
struct Played {
    // Runs after both members are built, so the engine already exists. The store has to be
    // installed before the first preference is read or written.
    Played() { store.InstallIn(world.engine()); }
    Engine& engine() { return world.engine(); }

    // Declared before the world so that it is destroyed after it: the engine never outlives the
    // store installed in it.
    InstalledStore store;
    testing_support::World world{{{"Main", std::string(R"({"objects": []})")}}};
};

// Lets an operation without a result fit the int-returning run of a row. The 0 is a filler that no
// row compares.
int Write(const std::function<void()>& operation) {
    operation();
    return 0;
}

// The unlock counter stops at 13: 12 becomes 13, 13 stays, and 14, the mark of unlock-all, must
// not be pulled back to 13. Cash has no floor at zero (200 - 500 gives -300) but clamps to the
// range of int. INT_MAX - 5 + 100 would pass the top by 95, and 0 - INT_MIN would pass it by
// exactly one, which is why a deduction cannot simply negate its amount and add it.
const Case kCases[] = {
    {"unlock next from a fresh install",
     {},
     [](Engine& e) { return Write([&] { PlayerPrefz::SetUnlockNextLevel(e); }); },
     {},
     {{"CUNLOCKEDLEVELS", 1}},
     {{LogLevel::Info, "Level Unlocked"}}},
    {"unlock next reaches the limit",
     {{"CUNLOCKEDLEVELS", 12}},
     [](Engine& e) { return Write([&] { PlayerPrefz::SetUnlockNextLevel(e); }); },
     {},
     {{"CUNLOCKEDLEVELS", 13}},
     {{LogLevel::Info, "Level Unlocked"}}},
    {"unlock next at the limit still logs",
     {{"CUNLOCKEDLEVELS", 13}},
     [](Engine& e) { return Write([&] { PlayerPrefz::SetUnlockNextLevel(e); }); },
     {},
     {{"CUNLOCKEDLEVELS", 13}},
     {{LogLevel::Info, "Level Unlocked"}}},
    {"unlock next leaves unlock-all alone",
     {{"CUNLOCKEDLEVELS", 14}},
     [](Engine& e) { return Write([&] { PlayerPrefz::SetUnlockNextLevel(e); }); },
     {},
     {{"CUNLOCKEDLEVELS", 14}},
     {{LogLevel::Info, "Level Unlocked"}}},
    {"unlock all stores one past the limit",
     {{"CUNLOCKEDLEVELS", 3}},
     [](Engine& e) { return Write([&] { PlayerPrefz::SetUnlockAllLevel(e); }); },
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
     [](Engine&) { return PlayerPrefz::GetTotalUnlockedLevels1(); },
     0,
     {{"CUNLOCKEDLEVELS", 5}},
     {{LogLevel::Error, "Can't GetLevel"}}},
    {"vehicle 12 has its own two-digit key",
     {{"CUNLOCKEDVEHICLES1", 0}},
     [](Engine& e) { return Write([&] { PlayerPrefz::SetUnlockedVehicles(e, 12); }); },
     {},
     {{"CUNLOCKEDVEHICLES1", 0}, {"CUNLOCKEDVEHICLES12", 1}},
     {}},
    {"vehicle 12 reads its own key",
     {{"CUNLOCKEDVEHICLES1", 0}, {"CUNLOCKEDVEHICLES12", 1}},
     [](Engine& e) { return PlayerPrefz::GetUnlockedVehicle(e, 12); },
     1,
     {{"CUNLOCKEDVEHICLES1", 0}, {"CUNLOCKEDVEHICLES12", 1}},
     {}},
    {"vehicle 0 key ends in the digit 0",
     {},
     [](Engine& e) { return Write([&] { PlayerPrefz::SetUnlockedVehicles(e, 0); }); },
     {},
     {{"CUNLOCKEDVEHICLES0", 1}},
     {}},
    {"selected vehicle",
     {},
     [](Engine& e) { return Write([&] { PlayerPrefz::SetSelectedVehicle(e, 3); }); },
     {},
     {{"CCURRENTVEHICLE", 3}},
     {}},
    {"add cash",
     {{"CTOTALCASH", 200}},
     [](Engine& e) { return Write([&] { PlayerPrefz::AddIntoTotalCash(e, 450); }); },
     {},
     {{"CTOTALCASH", 650}},
     {}},
    {"a large deduction leaves a negative balance",
     {{"CTOTALCASH", 200}},
     [](Engine& e) { return Write([&] { PlayerPrefz::deductTotalCash(e, 500); }); },
     {},
     {{"CTOTALCASH", -300}},
     {}},
    {"add saturates at the top",
     {{"CTOTALCASH", INT_MAX - 5}},
     [](Engine& e) { return Write([&] { PlayerPrefz::AddIntoTotalCash(e, 100); }); },
     {},
     {{"CTOTALCASH", INT_MAX}},
     {}},
    {"add of a negative amount saturates at the bottom",
     {{"CTOTALCASH", -1}},
     [](Engine& e) { return Write([&] { PlayerPrefz::AddIntoTotalCash(e, INT_MIN); }); },
     {},
     {{"CTOTALCASH", INT_MIN}},
     {}},
    {"deduct saturates at the bottom",
     {{"CTOTALCASH", INT_MIN + 5}},
     [](Engine& e) { return Write([&] { PlayerPrefz::deductTotalCash(e, INT_MAX); }); },
     {},
     {{"CTOTALCASH", INT_MIN}},
     {}},
    {"deduct of INT_MIN saturates at the top",
     {{"CTOTALCASH", 0}},
     [](Engine& e) { return Write([&] { PlayerPrefz::deductTotalCash(e, INT_MIN); }); },
     {},
     {{"CTOTALCASH", INT_MAX}},
     {}},
    {"rate us",
     {},
     [](Engine& e) { return Write([&] { PlayerPrefz::setRateUs(e); }); },
     {},
     {{"CRATEUS", 1}},
     {}},
    {"rate us reads the flag", {{"CRATEUS", 1}}, PlayerPrefz::getRateUs, 1, {{"CRATEUS", 1}}, {}},
    {"muting sound effects leaves the menu's Sound alone",
     {},
     [](Engine& e) {
         Prefs::SetInt(e, Constants::kKEYISSOUNDMUTE, 1);
         return Prefs::GetInt(e, "Sound", 1);
     },
     1,
     {{"sound", 1}},
     {}},
};

TEST(PlayerPrefz, Operations) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Played played;
        // Seeds the store directly, not through the operations under test, so a wrong key in one
        // of them cannot cancel itself out.
        for (const auto& [key, value] : c.before)
            played.store.SetInt(key, value);
        // Created after the setup and the seeding, so that only lines logged by the operation
        // itself count.
        CapturedLog log;
        const int result = c.run(played.engine());

        if (c.result) {
            EXPECT_EQ(result, *c.result);
        }
        // A second connection on the file: every write is in the file when it returns.
        EXPECT_EQ(engine::SqlitePrefsStore(played.store.File()).AllValues(), c.after);
        // Has to be an ASSERT: the loop below indexes both lists by the expected length. A
        // mismatch ends the whole test, so later rows do not run.
        ASSERT_EQ(log.Lines().size(), c.log.size());
        for (size_t i = 0; i < c.log.size(); ++i) {
            EXPECT_EQ(log.Lines()[i].level, c.log[i].level);
            EXPECT_EQ(log.Lines()[i].text, c.log[i].text);
        }
    }
}

TEST(PlayerPrefz, AFreshInstallReadsDefaultsAndWritesNothing) {
    Played played;
    Engine& engine = played.engine();
    EXPECT_EQ(PlayerPrefz::GetTotalUnlockedLevels(engine), 0);  // level 1 playable
    EXPECT_EQ(PlayerPrefz::GetSelectedVehicle(engine), 0);
    EXPECT_EQ(PlayerPrefz::GetUnlockedVehicle(engine, 1), 0);
    EXPECT_EQ(PlayerPrefz::GetTotalCash(engine), 0);
    EXPECT_EQ(Prefs::GetInt(engine, "PlayerCash"), 0);
    EXPECT_EQ(PlayerPrefz::getRateUs(engine), 0);
    EXPECT_EQ(Prefs::GetInt(engine, Constants::kKEYISMUSICMUTE), 0);  // music on
    EXPECT_EQ(Prefs::GetInt(engine, Constants::kKEYISSOUNDMUTE), 0);  // sound on
    // Comes after all the reads, so a getter that stored its default on the way would be caught
    // here.
    EXPECT_TRUE(Prefs::AllValues(engine).empty());
}

}  // namespace
