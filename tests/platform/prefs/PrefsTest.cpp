/*
 * Checks the Prefs calls, which take an engine and work on the integer store installed in it, and
 * the set_pref script step that writes through them. The worlds hold no objects, since only their
 * engine is needed. A store lives outside the engine: a test installs an InstalledStore, writes
 * through Prefs or a script step, and reads back through Prefs, the store itself or the trace
 * dump. One store can therefore serve several short-lived engines in turn, which the script test
 * uses to gather its values.
 */
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include "platform/prefs/PrefsScenario.h"
#include "platform/runner/ScenarioSteps.h"
#include "support/InstalledStore.h"
#include "support/TempDir.h"
#include "support/World.h"

namespace {

using engine::Prefs;
using Json = nlohmann::ordered_json;

// Returns the world as a temporary, built straight in the caller's variable, so it works even if
// World cannot be moved. The scene is there to be named; no test here loads it.
testing_support::World EmptyWorld() {
    return testing_support::World({{"Main", std::string(R"({"objects": []})")}});
}

TEST(Prefs, WithoutAStoreEveryCallIsAProgrammerError) {
    testing_support::World world = EmptyWorld();
    engine::Engine& engine = world.engine();
    EXPECT_FALSE(Prefs::Installed(engine));
    EXPECT_THROW(Prefs::GetInt(engine, "CTOTALCASH"), std::logic_error);
    EXPECT_THROW(Prefs::SetInt(engine, "CTOTALCASH", 1), std::logic_error);
    EXPECT_THROW(Prefs::HasKey(engine, "CTOTALCASH"), std::logic_error);
    EXPECT_THROW(Prefs::DeleteAll(engine), std::logic_error);
    EXPECT_THROW(Prefs::AllValues(engine), std::logic_error);
    InstalledStore store;
    store.InstallIn(engine);
    EXPECT_TRUE(Prefs::Installed(engine));
    // Installing null takes the store out again, so the calls go back to throwing instead of
    // reading the last store.
    Prefs::Install(engine, nullptr);
    EXPECT_FALSE(Prefs::Installed(engine));
    EXPECT_THROW(Prefs::GetInt(engine, "CTOTALCASH"), std::logic_error);
}

TEST(Prefs, TwoEnginesInOneProcessKeepTheirOwnStores) {
    InstalledStore firstSave;
    InstalledStore secondSave;
    testing_support::World first = EmptyWorld();
    firstSave.InstallIn(first.engine());
    testing_support::World second = EmptyWorld();
    secondSave.InstallIn(second.engine());

    // Each engine gets a key the other lacks, so a store shared by the process would show up in
    // the HasKey checks below.
    Prefs::SetInt(first.engine(), "CTOTALCASH", 500);
    Prefs::SetInt(second.engine(), "CUNLOCKEDLEVELS", 3);
    EXPECT_EQ(Prefs::GetInt(first.engine(), "CTOTALCASH"), 500);
    EXPECT_FALSE(Prefs::HasKey(first.engine(), "CUNLOCKEDLEVELS"));
    EXPECT_FALSE(Prefs::HasKey(second.engine(), "CTOTALCASH"));
    // Asks the second store directly, not through its engine: exactly one entry proves that the
    // first engine's write did not land here as well.
    EXPECT_EQ(secondSave.AllValues(),
              (std::vector<std::pair<std::string, int>>{{"CUNLOCKEDLEVELS", 3}}));

    Prefs::Install(second.engine(), nullptr);
    EXPECT_EQ(Prefs::GetInt(first.engine(), "CTOTALCASH"), 500)
        << "the first store stays installed";
}

// Loads a one-step script and runs it in an engine playing on `store`.
void RunStep(const InstalledStore& store, const std::string& step) {
    testing_support::TempDir dir;
    dir.Write("script.json", "[" + step + "]");
    engine::ScenarioSteps steps;
    engine::AddPrefsSteps(steps);
    // The script is read before any engine exists, so a step refused here leaves RunStep as a
    // ScriptError without having touched the store.
    auto loaded = steps.LoadScript(dir.path() + "/script.json");
    testing_support::World world = EmptyWorld();
    store.InstallIn(world.engine());
    // A set_pref step must be finished by its first poll, as nothing here runs frames between
    // polls.
    for (auto& step : loaded)
        EXPECT_TRUE(step->Poll(world.engine()));
}

TEST(Prefs, SetPrefStepsStoreValidIntegersAndRejectTheRestWhenTheScriptLoads) {
    InstalledStore store;
    RunStep(store, R"({"step":"set_pref","key":"CTOTALCASH","value":200})");
    RunStep(store, R"({"step":"set_pref","key":"min","value":-2147483648})");
    RunStep(store, R"({"step":"set_pref","key":"max","value":2147483647})");

    // Each message is only a fragment to look for. The numbers sit just outside the int range
    // whose two ends were accepted above: 2147483648 is one too many, -2147483649 one too few.
    // 18446744073709551615 does not even fit a signed 64-bit integer.
    const struct {
        const char* step;
        const char* message;
    } bad[] = {
        {R"({"step":"set_pref","value":1})", "needs \"key\""},
        {R"({"step":"set_pref","key":7,"value":1})", "\"key\" must be a text"},
        {R"({"step":"set_pref","key":"k"})", "needs \"value\""},
        {R"({"step":"set_pref","key":"k","value":"1"})", "got \"1\""},
        {R"({"step":"set_pref","key":"k","value":1.5})", "got 1.5"},
        {R"({"step":"set_pref","key":"k","value":true})", "got true"},
        {R"({"step":"set_pref","key":"k","value":2147483648})", "got 2147483648"},
        {R"({"step":"set_pref","key":"k","value":-2147483649})", "got -2147483649"},
        {R"({"step":"set_pref","key":"k","value":18446744073709551615})", "whole number"},
        {R"({"step":"set_pref","key":"k","value":1,"extra":2})", "unknown key \"extra\""},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.step);
        try {
            RunStep(store, c.step);
            ADD_FAILURE() << "accepted";
        } catch (const engine::ScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }

    // A new engine on the same store sees what the earlier runs left. The key "k" of the rejected
    // steps is missing, so none of them wrote anything before failing.
    testing_support::World world = EmptyWorld();
    store.InstallIn(world.engine());
    EXPECT_EQ(engine::PrefsTraceFields(world.engine()).dump(),
              R"({"values":{"CTOTALCASH":200,"max":2147483647,"min":-2147483648}})");
}

TEST(Prefs, TheTraceDumpOfAnEmptyStoreIsAnEmptyObject) {
    InstalledStore store;
    testing_support::World world = EmptyWorld();
    store.InstallIn(world.engine());
    EXPECT_EQ(engine::PrefsTraceFields(world.engine()).dump(), R"({"values":{}})");
}

}  // namespace
