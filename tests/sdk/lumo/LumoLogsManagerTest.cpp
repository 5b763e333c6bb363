/*
 * Checks when the SDK's logger writes and what its lines look like. A small scene is loaded from
 * JSON text, lines are reported through the static calls, and the captured log is compared as
 * level and text pairs. The calls take no logger object: what they write depends on the components
 * found in the reporter's engine, so each case is set up by choosing the scene's components or by
 * flipping the ads manager's switch.
 */
#include "sdk/core/LumoLogsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "busgame/GameComponents.h"
#include "sdk/ads/AdMediationServerController.h"
#include "sdk/ads/LumoAdsManager.h"
#include "support/CapturedLog.h"
#include "support/World.h"

namespace {

using engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds just the two fields under test, with the defaulted equality that ElementsAre needs to
// compare whole lines.
struct Line {
    LogLevel level;
    std::string text;
    bool operator==(const Line&) const = default;
};

std::vector<Line> Written(const CapturedLog& log) {
    std::vector<Line> lines;
    for (const auto& line : log.Lines())
        lines.push_back({line.level, line.text});
    return lines;
}

// Each reporter kind once: a plain object, a scene node, a component seen through its base.
void LogFromEveryKindOfReporter(engine::GameObject& sdk) {
    // Held as the base type on purpose: the expected prefix is LumoAdsManager, so the name must
    // come from the object's dynamic type.
    const engine::Behaviour& ads = *sdk.GetComponent<LumoAdsManager>();
    engine::Engine& engine = ads.engine();
    LumoLogsManager::DebugLog(engine, AdMediationServerController::Instance(engine), "x");
    // A scene node is reported by its type, GameObject, and not by its own name, LumoSDK.
    LumoLogsManager::DebugLogError(sdk, "y");
    LumoLogsManager::DebugLog(ads, "z");
}

class LumoLogsManagerTest : public testing::Test {
  protected:
    // Scenes name their components by text, so the types are registered before a test loads one.
    void SetUp() override { RegisterGameComponents(); }
};

TEST_F(LumoLogsManagerTest, WritesPrefixedLinesOnlyWhileTheAdsManagersSwitchIsOn) {
    // Domain NONE: the ads manager's start step downloads nothing.
    testing_support::World world({{"First", std::string(R"({"objects": [{"name": "LumoSDK",
        "components": [{"type": "LumoAllPluginsDonotDestroy"}, {"type": "LumoLogsManager"},
        {"type": "LumoAdsManager"}]}]})")}});
    world.Load("First");
    engine::GameObject& sdk = world.Object("LumoSDK");
    // The scene text does not set the switch, so this pins that it is on by default.
    ASSERT_TRUE(sdk.GetComponent<LumoAdsManager>()->_LumoLogs);

    {
        CapturedLog log;
        LogFromEveryKindOfReporter(sdk);
        EXPECT_THAT(
            Written(log),
            ElementsAre(Line{LogLevel::Info, "LumoLogsManager: AdMediationServerController: x"},
                        Line{LogLevel::Error, "LumoLogsManager: GameObject: y"},
                        Line{LogLevel::Info, "LumoLogsManager: LumoAdsManager: z"}));
    }
    {
        sdk.GetComponent<LumoAdsManager>()->_LumoLogs = false;
        CapturedLog log;
        LogFromEveryKindOfReporter(sdk);
        EXPECT_THAT(Written(log), IsEmpty());
    }
}

TEST_F(LumoLogsManagerTest, WritesNothingWithoutALoggerOrWithoutAnAdsManager) {
    // The first scene has a logger but no ads manager to hold the switch, the second a manager but
    // no logger. Either gap silences both calls, and neither may crash.
    for (const std::string components : {
             R"([{"type": "LumoLogsManager"}])",
             R"([{"type": "LumoAllPluginsDonotDestroy"}, {"type": "LumoAdsManager"}])",
         }) {
        SCOPED_TRACE(components);
        testing_support::World world(
            {{"First", R"({"objects": [{"name": "LumoSDK", "components": )" + components + "}]}"}});
        world.Load("First");
        CapturedLog log;
        LumoLogsManager::DebugLog(world.Object("LumoSDK"), "x");
        LumoLogsManager::DebugLogError(world.Object("LumoSDK"), "y");
        EXPECT_THAT(Written(log), IsEmpty());
    }
}

}  // namespace
