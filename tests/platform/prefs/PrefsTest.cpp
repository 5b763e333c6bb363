/*
 * Drives the static Prefs calls with and without a store behind them, and the set_pref scenario
 * step that writes through them. RunStep carries one step from JSON text through the script loader
 * to a single Poll, so a malformed step throws while loading and a good one lands in whatever
 * store is installed at that moment. A test that writes must therefore hold an InstalledStore for
 * its whole scope. PrefsTraceFields reads the values back as JSON, which closes the loop.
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

TEST(Prefs, WithoutAStoreEveryCallIsAProgrammerError) {
    // The installed store is process-wide state, so the test clears it first instead of relying on
    // what ran before it.
    Prefs::Install(nullptr);
    EXPECT_FALSE(Prefs::Installed());
    EXPECT_THROW(Prefs::GetInt("CTOTALCASH"), std::logic_error);
    EXPECT_THROW(Prefs::SetInt("CTOTALCASH", 1), std::logic_error);
    EXPECT_THROW(Prefs::HasKey("CTOTALCASH"), std::logic_error);
    EXPECT_THROW(Prefs::DeleteAll(), std::logic_error);
    EXPECT_THROW(Prefs::AllValues(), std::logic_error);
    {
        // The inner scope ends the InstalledStore's life, and its destructor must uninstall the
        // store again; otherwise later tests would inherit it.
        InstalledStore store;
        EXPECT_TRUE(Prefs::Installed());
    }
    EXPECT_FALSE(Prefs::Installed());
}

// Loads a one-step script and runs it.
void RunStep(const std::string& step) {
    testing_support::TempDir dir;
    dir.Write("script.json", "[" + step + "]");
    engine::ScenarioSteps steps;
    engine::AddPrefsSteps(steps);
    auto loaded = steps.LoadScript(dir.path() + "/script.json");
    testing_support::World world({{"Main", std::string(R"({"objects": []})")}});
    for (auto& step : loaded)
        EXPECT_TRUE(step->Poll(world.engine()));
}

TEST(Prefs, SetPrefStepsStoreValidIntegersAndRejectTheRestWhenTheScriptLoads) {
    InstalledStore store;
    RunStep(R"({"step":"set_pref","key":"CTOTALCASH","value":200})");
    // Both ends of the 32-bit range are accepted; the table below goes one past each end.
    RunStep(R"({"step":"set_pref","key":"min","value":-2147483648})");
    RunStep(R"({"step":"set_pref","key":"max","value":2147483647})");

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
    // The value 18446744073709551615 fits only an unsigned 64-bit integer; read as a signed one it
    // would become -1 and slip through a plain range check.
    for (const auto& c : bad) {
        SCOPED_TRACE(c.step);
        try {
            RunStep(c.step);
            ADD_FAILURE() << "accepted";
        } catch (const engine::ScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }

    // "max" comes before "min" although it was written later, so the dump is in key order. The
    // absence of "k" shows that the rejected steps stored nothing.
    EXPECT_EQ(engine::PrefsTraceFields().dump(),
              R"({"values":{"CTOTALCASH":200,"max":2147483647,"min":-2147483648}})");
}

TEST(Prefs, TheTraceDumpOfAnEmptyStoreIsAnEmptyObject) {
    InstalledStore store;
    EXPECT_EQ(engine::PrefsTraceFields().dump(), R"({"values":{}})");
}

}  // namespace
