// The result panel's double-reward video through the SDK as the game ships it: its packaged ads
// configuration (the server refuses the connection) and the desktop ad networks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level/GameplayTest.h"
#include "platform/ads/AdNetworks.h"
#include "platform/prefs/Prefs.h"
#include "platform/res/Assets.h"
#include "progress/SessionManager.h"

namespace {

class DoubleRewardThroughAds : public GameplayTest {
  protected:
    // Level index 2 (reward 300) with the SDK's objects beside it, completed.
    void CompleteWithAds(const std::string& inventory) {
        Play(
            2,
            [](Json& scene) {
                scene["objects"].push_back(Json::parse(R"({"name": "LumoSDK", "components": [
                    {"type": "LumoAllPluginsDonotDestroy",
                     "fields": {"_domianNameURL": "NORVEL_DOT_COM"}},
                    {"type": "LumoLogsManager"}, {"type": "LumoAdsManager"}]})"));
            },
            [&](testing_support::World& world) {
                world.WriteAsset(
                    "resources/AdsData.json",
                    *engine::ReadFile(std::string(BUSGAME_ASSETS_DIR) + "/resources/AdsData.json"));
                world.engine().app().OverrideSdkBaseUrl("http://127.0.0.1:9/");
                world.engine().Module<ads::AdNetworks>().SetInventory(
                    ads::AdInventory::Parse(Json::parse(inventory), "inventory"));
            });
        Session().GameComplete = true;
        world().Run(2.5);
        ASSERT_EQ(TextOf("HUD/MainPanel/Title"), "LEVEL COMPLETE");
        ASSERT_EQ(store().GetInt("CTOTALCASH"), 300);
    }
};

TEST_F(DoubleRewardThroughAds, AWatchedVideoPaysTwiceTheRewardOnce) {
    CompleteWithAds("{}");
    Click("HUD/MainPanel/VideoBtn");
    world().Run(12);  // watched to the end; a new advert loads after it
    EXPECT_EQ(TextOf("HUD/MainPanel/Bonus"), "600");
    EXPECT_EQ(TextOf("HUD/MainPanel/Cash"), "900");
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 900);
}

TEST_F(DoubleRewardThroughAds, ASkippedVideoPaysNothing) {
    CompleteWithAds(R"({"admob": {"rewarded": {"viewer": "skip"}}})");
    const std::string bonus = TextOf("HUD/MainPanel/Bonus");
    Click("HUD/MainPanel/VideoBtn");
    world().Run(12);
    EXPECT_EQ(TextOf("HUD/MainPanel/Bonus"), bonus);
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 300);
}

}  // namespace
