#pragma once
// Tests on a small store scene: the wallet as a root object (coin sound on it, key "CTOTALCASH")
// with the store canvas under it, and two cash displays beside it.
//
//   Wallet (cashBundlesManager, AudioSource "CoinSFX")
//     StoreCanvas (inactive; IN_APP_GameCont, rewardsByVideos)
//       StorePanel: ClaimBtn/Label, Slot1Btn/Label, Slot2Btn, StoreVideoBtn
//       BlackOut
//       Confirmation (inactive): Text
//   Display (Text, cashPlusButton), StoreBtn and VideoBtn wired to it
//   Display2 (Text, cashPlusButton)
// A second scene, "Other", holds a second wallet, "Duplicate", whose key is "Elsewhere".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/cashBundlesManager.h"
#include "economy/cashPlusButton.h"
#include "platform/engine/GameObject.h"
#include "support/InstalledStore.h"
#include "support/World.h"

class EconomyTest : public ::testing::Test {
  public:
    using Json = nlohmann::ordered_json;

    void SetUp() override;

    // The store scene as data, for a test to change before Start.
    static Json StoreScene();
    // Builds the world with `scene` (the store scene by default) and loads it.
    void Start(const Json& scene = StoreScene());

    testing_support::World& world() { return *world_; }
    engine::GameObject& Object(const std::string& path) { return world_->Object(path); }
    std::string TextOf(const std::string& path);
    bool Active(const std::string& path) { return Object(path).activeInHierarchy(); }
    void Click(const std::string& path);
    // Samples a label every frame for `seconds` and returns each new text it showed, starting
    // with the text it shows now.
    std::vector<std::string> Shown(const std::string& path, double seconds);

    InstalledStore& store() { return store_; }

  private:
    InstalledStore store_;
    std::unique_ptr<testing_support::World> world_;
};
