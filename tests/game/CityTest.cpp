// The shipped gameplay scene: the generated city with its 13 levels, loaded from assets/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "busgame/GameComponents.h"
#include "level/GamePlayManager.h"
#include "level/SignalController.h"
#include "level/UIManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/TrafficStop.h"
#include "platform/vehiclekit/Vehicle.h"
#include "progress/PlayerPrefz.h"
#include "progress/SessionManager.h"
#include "support/InstalledStore.h"
#include "support/World.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector3;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class City : public ::testing::Test {
  protected:
    void SetUp() override { RegisterGameComponents(); }

    // Loads the shipped gameplay scene at level `level` (zero-based).
    void Play(int level) {
        const fs::path assets(BUSGAME_ASSETS_DIR);
        std::map<std::string, std::string> prefabs;
        for (const auto& entry : fs::directory_iterator(assets / "prefabs"))
            prefabs[entry.path().stem().string()] = ReadText(entry.path());
        world_ = std::make_unique<testing_support::World>(
            std::vector<std::pair<std::string, std::string>>{
                {"Splash", R"({"objects": []})"},
                {"MainMenu", R"({"objects": []})"},
                {"Gameplay", ReadText(assets / "scenes" / "Gameplay.json")}},
            prefabs);
        for (const char* folder : {"materials", "sprites"}) {
            for (const auto& entry : fs::directory_iterator(assets / folder))
                world_->WriteAsset(std::string(folder) + "/" + entry.path().filename().string(),
                                   ReadText(entry.path()));
        }
        SessionManager::CurrentLevel = level;
        world_->Load("Gameplay");
    }
    engine::GameObject& Object(const std::string& path) { return world_->Object(path); }
    void Steps(int count) { world_->Frames(count, 0.02); }
    void CloseObjective() {
        Object("HUD/ObjectivePanel/CloseBtn").GetComponent<engine::Button>()->Click();
        Steps(1);
    }
    std::string Title() { return GamePlayManager::Instance->mUImanager->titleText->text(); }
    bool ResultShown() { return Object("HUD/MainPanel").activeInHierarchy(); }

    InstalledStore store_;
    std::unique_ptr<testing_support::World> world_;
};

TEST_F(City, ATimedLevelFailsWhenTheBusStandsStill) {
    Play(1);  // "Morning rush", 150 s on the clock
    CloseObjective();
    Steps(149 * 50);
    EXPECT_FALSE(ResultShown());
    Steps(3 * 50);  // the clock runs out, and the fail panel follows 2 s later
    ASSERT_TRUE(ResultShown());
    EXPECT_EQ(Title(), "LEVEL FAILED");
    EXPECT_EQ(PlayerPrefz::GetTotalCash(), 0);
}

TEST_F(City, AKnockDownAtSpeedInAKillEnemyLevelCounts) {
    Play(3);  // "Clean streets": three enemies
    CloseObjective();
    auto* controller = engine::GameController::Instance();
    engine::GameObject& bus = Object("Level4/Bus0");
    ASSERT_TRUE(
        controller->GetInVehicle(*controller->driver(), *bus.GetComponent<engine::Vehicle>()));
    // 15 units/s straight at the first enemy, from 12 behind it.
    const Vector3 enemy = Object("Level4/Enemy1").transform().position();
    bus.transform().SetPosition(enemy - Vector3{12, 0, 0});
    bus.transform().SetEulerAngles({0, 90, 0});
    bus.GetComponent<engine::Rigidbody>()->SetVelocity({15, 0, 0});
    controller->controls().throttle = 1;
    Steps(60);
    EXPECT_EQ(SessionManager::killedEnemy, 1);
    EXPECT_EQ(SessionManager::TotalEnemy, 3);
    EXPECT_FALSE(SessionManager::GameComplete);
    // The bus drove on over the fallen enemy.
    EXPECT_GT(bus.transform().position().x, enemy.x);
}

TEST_F(City, SignalsOpenAndCloseTheirJunctionsStopLines) {
    Play(1);
    CloseObjective();  // the lights stand still while the objective panel pauses the game
    auto open = [&](const char* stop) {
        return Object(std::string("Signals/Signal11/Stop") + stop)
            .GetComponent<engine::TrafficStop>()
            ->open();
    };
    // Seconds from the start: north-south green first (10 s), then red 8 s, yellow 2 s.
    struct Phase {
        double at;
        bool northSouth, eastWest;
    };
    const Phase phases[] = {
        {5, true, false}, {14, false, true}, {19.5, false, false}, {25, true, false}};
    double now = 0;
    for (const Phase& phase : phases) {
        world_->Run(phase.at - now);
        now = phase.at;
        EXPECT_EQ(open("FromSouth"), phase.northSouth) << phase.at;
        EXPECT_EQ(open("FromNorth"), phase.northSouth) << phase.at;
        EXPECT_EQ(open("FromWest"), phase.eastWest) << phase.at;
        EXPECT_EQ(open("FromEast"), phase.eastWest) << phase.at;
    }
}

struct ChosenCase {
    int stored;
    bool unlocked;
    const char* paint;
    float topSpeed;
};

class ChosenBusCases : public City, public ::testing::WithParamInterface<ChosenCase> {};

TEST_P(ChosenBusCases, TheLevelsBusIsTheOneChosenInTheMenu) {
    engine::Prefs::SetInt("CCURRENTVEHICLE", GetParam().stored);
    if (GetParam().unlocked)
        PlayerPrefz::SetUnlockedVehicles(GetParam().stored);
    Play(0);
    engine::GameObject& bus = Object("Level1/Bus0");
    for (const char* paint : {"Yellow", "Red", "Blue", "Green", "White"}) {
        EXPECT_EQ(bus.FindChild(std::string("Body/Paint") + paint)->activeSelf(),
                  std::string(paint) == GetParam().paint)
            << paint;
    }
    EXPECT_EQ(bus.GetComponent<engine::Vehicle>()->topSpeed(), GetParam().topSpeed);
}

INSTANTIATE_TEST_SUITE_P(Stored, ChosenBusCases,
                         ::testing::Values(ChosenCase{0, false, "Yellow", 16},
                                           ChosenCase{3, true, "Green", 19},
                                           ChosenCase{4, true, "White", 20},
                                           // Stored but never bought: the first one drives.
                                           ChosenCase{3, false, "Yellow", 16},
                                           // No such bus: the first one drives.
                                           ChosenCase{9, true, "Yellow", 16}));

}  // namespace
