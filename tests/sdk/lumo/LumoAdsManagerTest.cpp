// The ads manager's life cycle as the configuration loader relies on it.
#include "sdk/ads/LumoAdsManager.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/ads/AdMediationServerController.h"
#include "sdk/core/LumoAllPluginsDonotDestroy.h"
#include "support/CapturedLog.h"
#include "support/SdkWorld.h"

namespace {

using sdktest::SdkScene;
using sdktest::SdkWorld;

// Compared with == by std::count below, so level, prefix and text must all match or the line
// counts as absent.
const std::string kNoDomain =
    "error AdMediationServerController: Dear Developer Select Domain Name For Cross Promotion";

TEST(LumoAdsManagerTest, TheFirstManagerSurvivesSceneLoadsAndALaterOneRemovesItsOwnNode) {
    // Domain NONE: each start step that downloads says so once.
    SdkWorld sdk("http://127.0.0.1:9/", SdkScene{.domain = "NONE", .analytics = false});
    testing_support::World& world = sdk.world();
    sdk.Load();
    // A handle and not a reference, since the reload could destroy the manager: the handle then
    // tests false, where a reference would dangle.
    engine::Handle<LumoAdsManager> first(&sdk.ads());
    ASSERT_EQ(LumoAdsManager::Instance(world.engine()), first.Get());
    EXPECT_EQ(LumoAllPluginsDonotDestroy::instance(world.engine()),
              sdk.sdk().GetComponent<LumoAllPluginsDonotDestroy>());

    // The build list has one scene: load it again, with its own SDK node and a second manager.
    world.Load("First");
    world.Frames(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(LumoAdsManager::Instance(world.engine()), first.Get());
    int managers = 0;
    // Each root adds at most 1, because the comparison yields a bool: the sum is the number of
    // root nodes that still hold a manager.
    for (engine::GameObject* root : world.engine().scenes().Roots())
        managers += root->GetComponentInChildren<LumoAdsManager>() != nullptr;
    EXPECT_EQ(managers, 1);
    // Being in the persistent scene is what carries the manager's node over a scene load.
    EXPECT_EQ(first->gameObject().scene(), &world.engine().scenes().persistentScene());
    const std::vector<std::string> lines = sdk.SdkLines();
    // Both managers were given domain NONE, so a count of 2 would mean that the second one reached
    // its start step before its node went.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kNoDomain), 1);
}

TEST(LumoAdsManagerTest, ReceivesTheConfigurationCallbackOnlyWhileEnabled) {
    SdkWorld sdk("http://127.0.0.1:9/", SdkScene{.domain = "NONE", .analytics = false});
    sdk.Load();
    LumoAdsManager& ads = sdk.ads();
    auto& populated =
        AdMediationServerController::Instance(sdk.world().engine()).onPopulateLumoAdsParmsCallback;

    populated.Raise();
    ads.SetEnabled(false);
    populated.Raise();
    // Disabling removes the listener itself, so the second Raise reaches nobody. No other listener
    // may be registered here, or this would not hold.
    EXPECT_FALSE(populated.HasListeners());
    ads.SetEnabled(true);
    populated.Raise();
    // Three raises, the middle one while disabled: 1 + 0 + 1 = 2.
    EXPECT_EQ(ads.populateCallbackCount, 2);
}

TEST(LumoAdsManagerTest, TheGateFollowsAllEnabledAndSaysWhyItCloses) {
    SdkWorld sdk("http://127.0.0.1:9/", SdkScene{.domain = "NONE", .analytics = false});
    sdk.Load();
    LumoAdsManager& ads = sdk.ads();
    CapturedLog log;

    EXPECT_FALSE(ads.ShouldProceedForAds());
    ads._AllEnabled = true;
    EXPECT_TRUE(ads.ShouldProceedForAds());
    // Two calls but one line: the closed gate logs its reason and the open one stays quiet.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "LumoLogsManager: LumoAdsManager: Ads are disabled From Server");
}

}  // namespace
