#pragma once
// Tests on the shipped game: its first scene (the SDK, the sound manager, the splash), the
// "MainMenu" scene with every panel and the small "Gameplay" scene, in a world on a virtual clock
// with the real store. The SDK's downloads go to a loopback port where nothing listens, so it
// falls back to its packaged configurations at once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/InstalledStore.h"
#include "support/World.h"

class MenuTest : public ::testing::Test {
  public:
    using Json = nlohmann::ordered_json;

    void SetUp() override;
    void TearDown() override;

    // Starts the game at its first scene and runs until the menu scene is up; `patch` may change
    // the menu scene's data first, and `beforeLoad` the new engine. Saved keys set before are what
    // the game finds. The trace is kept from the second frame on (after the SDK's start-up).
    void StartGame(const std::function<void(Json&)>& patch = {},
                   const std::function<void(engine::Engine&)>& beforeLoad = {});
    // The first scene only (the splash still up).
    void StartSplash();

    testing_support::World& world() { return *world_; }
    engine::GameObject& Object(const std::string& path) { return world_->Object(path); }
    bool Active(const std::string& path) { return Object(path).activeInHierarchy(); }
    std::string TextOf(const std::string& path);
    // The name of the picture an image shows (its override picture when it has one); "" for none.
    std::string PictureOf(const std::string& path);
    // Clicks as a player would; false when the click did not count.
    bool Click(const std::string& path);
    void Run(double seconds) { world_->Run(seconds); }
    void Frames(int count) { world_->Frames(count); }

    // What the trace recorded since the last ClearTrace.
    std::vector<Json> Lines(const std::string& kind) const;
    // The analytics events, as one service saw them.
    std::vector<std::string> Events() const;
    // Sounds played: "clip" for effects, "music:clip" for the music source.
    std::vector<std::string> Sounds() const;
    // The placements at which an interstitial was asked for (as the ads manager logs them).
    std::vector<std::string> Interstitials() const;
    std::vector<std::string> Urls() const;
    void ClearTrace();

    static Json& SceneObject(Json& scene, const std::string& path);

    // The saved game the engine plays on.
    InstalledStore& store() { return store_; }

  private:
    void Build(const std::function<void(Json&)>& patch);

    InstalledStore store_;
    std::size_t logMark_ = 0;  // log lines before this one are cleared
    std::unique_ptr<testing_support::World> world_;
};
