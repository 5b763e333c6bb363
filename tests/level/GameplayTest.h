#pragma once
// Tests on the gameplay test scene (tests/fixtures/gameplay): a HUD with every panel and button,
// the kit's controller and driver, and three levels:
//   0 "Level1": timed (20 s), a start objective, one mission with three checkpoints, an end
//     cutscene of 6 s; a bus, a bike and a bystander;
//   1 "Level2": three missions (red, blue, green bus) with objective texts and cutscenes, Vname
//     and CVehicle set;
//   2 "Level3": kill-enemy mode with three enemies.
// Physics steps are 0.02 s; Steps(n) runs n frames of exactly one step each.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "level/GamePlayManager.h"
#include "level/Level.h"
#include "level/UIManager.h"
#include "platform/base/Math.h"
#include "progress/SessionManager.h"
#include "support/InstalledStore.h"
#include "support/World.h"

class GameplayTest : public ::testing::Test {
  public:
    using Json = nlohmann::ordered_json;

    void SetUp() override;

    // Builds the world and loads the gameplay scene with CurrentLevel = `level`; `patch` may
    // change the scene data first, and `beforeLoad` the world (assets, settings).
    void Play(int level, const std::function<void(Json&)>& patch = {},
              const std::function<void(testing_support::World&)>& beforeLoad = {});

    testing_support::World& world() { return *world_; }
    SessionManager& Session() { return SessionManager::Of(world_->engine()); }
    engine::GameObject& Object(const std::string& path) { return world_->Object(path); }
    bool Active(const std::string& path) { return Object(path).activeInHierarchy(); }
    std::string TextOf(const std::string& path);
    UIManager& Ui() { return *GamePlayManager::Instance(world_->engine())->mUImanager; }
    float Gauge();

    void Steps(int count) { world_->Frames(count, 0.02); }
    void EnterVehicle(const std::string& vehiclePath);
    void ExitVehicle();
    void Teleport(const std::string& path, engine::Vector3 position);
    void Click(const std::string& path);
    // Closes the objective panel and runs a frame, in which the level may open the next one.
    void CloseObjective();
    // Whether `object`'s forward points at `target`.
    bool LooksAt(const std::string& object, const std::string& target);

    // An object of the scene data, by its "Root/Child" names.
    static Json& SceneObject(Json& scene, const std::string& path);

    // The saved game the engine plays on.
    InstalledStore& store() { return store_; }

  private:
    InstalledStore store_;
    std::unique_ptr<testing_support::World> world_;
};
