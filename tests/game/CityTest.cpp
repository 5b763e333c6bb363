// The shipped gameplay scene: the generated city with its 13 levels, loaded from assets/.
#include <gtest/gtest.h>

#include <cmath>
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

// Reads in binary mode, so image bytes come through unchanged. A file that can't be opened raises
// no error here: the result is an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Holds one world per test, built by Play. Until Play has run, world_ is null, so Object, Steps,
// Title and ResultShown may only be used after it; store() can be filled before.
class City : public ::testing::Test {
  protected:
    void SetUp() override { RegisterGameComponents(); }

    // Loads the shipped gameplay scene at level `level` (zero-based).
    void Play(int level) {
        const fs::path assets(BUSGAME_ASSETS_DIR);
        std::map<std::string, std::string> prefabs;
        // The key is the file name without its extension, so a prefab is found by its bare name.
        for (const auto& entry : fs::directory_iterator(assets / "prefabs"))
            prefabs[entry.path().stem().string()] = ReadText(entry.path());
        // Only Gameplay holds shipped content. The other two scenes exist by name but have no
        // objects, so nothing from a menu or splash screen runs in these tests.
        world_ = std::make_unique<testing_support::World>(
            std::vector<std::pair<std::string, std::string>>{
                {"Splash", R"({"objects": []})"},
                {"MainMenu", R"({"objects": []})"},
                {"Gameplay", ReadText(assets / "scenes" / "Gameplay.json")}},
            prefabs);
        // Installed before the scene loads, so that what a test stored before Play, such as the
        // chosen bus, is already there when the level starts.
        store_.InstallIn(world_->engine());
        // Copies the files under the same relative paths they have in assets/, for example
        // "textures/" plus the file name.
        for (const char* folder : {"materials", "sprites", "textures"}) {
            for (const auto& entry : fs::directory_iterator(assets / folder))
                world_->WriteAsset(std::string(folder) + "/" + entry.path().filename().string(),
                                   ReadText(entry.path()));
        }
        world_->WriteAsset("audio/manifest.json", ReadText(assets / "audio" / "manifest.json"));
        // Must be set before Load. The index is zero-based while the scene's objects count from
        // one: Play(3) is the level whose objects sit under "Level4".
        SessionManager::Of(world_->engine()).CurrentLevel = level;
        world_->Load("Gameplay");
    }
    engine::GameObject& Object(const std::string& path) { return world_->Object(path); }
    // A frame is 0.02 s, so 50 steps make one second; the tests write long waits as seconds * 50.
    void Steps(int count) { world_->Frames(count, 0.02); }
    // Clicks the panel's own button, then runs one frame so that what follows sees the game after
    // the click.
    void CloseObjective() {
        Object("HUD/ObjectivePanel/CloseBtn").GetComponent<engine::Button>()->Click();
        Steps(1);
    }
    std::string Title() {
        return GamePlayManager::Instance(world_->engine())->mUImanager->titleText->text();
    }
    bool ResultShown() { return Object("HUD/MainPanel").activeInHierarchy(); }

    InstalledStore& store() { return store_; }

    // Declared before world_ and so destroyed after it: the store outlives the engine it is
    // installed in.
    InstalledStore store_;
    std::unique_ptr<testing_support::World> world_;
};

TEST_F(City, ATimedLevelFailsWhenTheBusStandsStill) {
    Play(1);  // "Morning rush", 150 s on the clock
    CloseObjective();
    // 149 s leaves the 150 s clock just short of its end. The 3 s below bring the total to 152 s,
    // which is the clock plus the panel's 2 s delay with hardly a frame to spare, so a longer
    // delay would fail the test.
    Steps(149 * 50);
    EXPECT_FALSE(ResultShown());
    Steps(3 * 50);  // the clock runs out, and the fail panel follows 2 s later
    ASSERT_TRUE(ResultShown());
    EXPECT_EQ(Title(), "LEVEL FAILED");
    EXPECT_EQ(PlayerPrefz::GetTotalCash(world_->engine()), 0);
}

TEST_F(City, AKnockDownAtSpeedInAKillEnemyLevelCounts) {
    Play(3);  // "Clean streets": three enemies
    CloseObjective();
    auto* controller = engine::GameController::Instance(world_->engine());
    engine::GameObject& bus = Object("Level4/Bus0");
    // Boards directly, without walking the driver to the door; the bus is moved only once it has
    // its driver.
    ASSERT_TRUE(
        controller->GetInVehicle(*controller->driver(), *bus.GetComponent<engine::Vehicle>()));
    // 15 units/s straight at the first enemy, from 12 behind it.
    const Vector3 enemy = Object("Level4/Enemy1").transform().position();
    // Placed 12 units back along x, turned to face along x and given its speed the same way, so
    // the three lines have to agree on the direction.
    bus.transform().SetPosition(enemy - Vector3{12, 0, 0});
    bus.transform().SetEulerAngles({0, 90, 0});
    bus.GetComponent<engine::Rigidbody>()->SetVelocity({15, 0, 0});
    controller->controls().throttle = 1;
    // At 15 units/s the 12 units take 0.8 s, or 40 frames. The other 20 let the hit be counted and
    // the bus get past the enemy.
    Steps(60);
    EXPECT_EQ(SessionManager::Of(world_->engine()).killedEnemy, 1);
    EXPECT_EQ(SessionManager::Of(world_->engine()).TotalEnemy, 3);
    // One enemy of three is down, so the level must still be running.
    EXPECT_FALSE(SessionManager::Of(world_->engine()).GameComplete);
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
        // Counted from the start of the lights, not from the phase before; the loop runs only the
        // difference.
        double at;
        bool northSouth, eastWest;
    };
    // One sample inside each part of the 20 s cycle, away from the changes: 5 is in the first
    // green, 14 in the red, 19.5 in the yellow with both directions closed, and 25 is 5 s into the
    // second cycle.
    const Phase phases[] = {
        {5, true, false}, {14, false, true}, {19.5, false, false}, {25, true, false}};
    double now = 0;
    for (const Phase& phase : phases) {
        // Runs 5, 9, 5.5 and 5.5 s in turn.
        world_->Run(phase.at - now);
        now = phase.at;
        EXPECT_EQ(open("FromSouth"), phase.northSouth) << phase.at;
        EXPECT_EQ(open("FromNorth"), phase.northSouth) << phase.at;
        EXPECT_EQ(open("FromWest"), phase.eastWest) << phase.at;
        EXPECT_EQ(open("FromEast"), phase.eastWest) << phase.at;
    }
}

// A saved choice of bus and what the level should make of it: the one paint that shows, and the
// top speed that tells the buses apart.
struct ChosenCase {
    int stored;
    bool unlocked;
    const char* paint;
    float topSpeed;
};

class ChosenBusCases : public City, public ::testing::WithParamInterface<ChosenCase> {};

TEST_P(ChosenBusCases, TheLevelsBusIsTheOneChosenInTheMenu) {
    // The choice and its unlock flag are written before Play, since the bus is set up as the level
    // loads. For bus 3 the flag's key is "CUNLOCKEDVEHICLES3"; when the case isn't unlocked the
    // key is left unset.
    store().SetInt("CCURRENTVEHICLE", GetParam().stored);
    if (GetParam().unlocked)
        store().SetInt("CUNLOCKEDVEHICLES" + std::to_string(GetParam().stored), 1);
    Play(0);
    engine::GameObject& bus = Object("Level1/Bus0");
    // Goes through all five paints, so a second one left showing fails as surely as the right one
    // missing.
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

// Distance over the ground, with height ignored: from (0, 0, 0) to (3, 9, 4) it is 5.
float Flat(Vector3 from, Vector3 to) {
    Vector3 apart = to - from;
    apart.y = 0;
    return apart.Magnitude();
}

// Walkers go by the parked level-1 bus for a minute before anyone gets in.
TEST_F(City, WalkersDoNotPushAParkedBus) {
    Play(0);
    // Closes one panel after another while any is showing. The limit of three keeps a panel that
    // never closes from hanging the test.
    for (int i = 0; i < 3 && Object("HUD/ObjectivePanel").activeInHierarchy(); ++i)
        CloseObjective();
    // Taken after the panels are closed, so only movement during the minute of play counts.
    const Vector3 parked = Object("Level1/Bus0").transform().position();
    Steps(60 * 50);
    EXPECT_LT(Flat(parked, Object("Level1/Bus0").transform().position()), 0.05f);
}

std::string TextAt(testing_support::World& world, const std::string& path) {
    return world.Object(path).GetComponent<engine::Text>()->text();
}

// From the start to the bay: the arrow rides above the player and the HUD's line says what to
// do next, with the distance to where the arrow points.
TEST_F(City, TheArrowAndTheHudLineLeadThePlayer) {
    Play(0);
    for (int i = 0; i < 3 && Object("HUD/ObjectivePanel").activeInHierarchy(); ++i)
        CloseObjective();
    engine::GameObject& driver = Object("Driver");
    engine::GameObject& bus = Object("Level1/Bus0");
    auto* controller = engine::GameController::Instance(world_->engine());
    auto line = [&] { return TextAt(*world_, "HUD/GamePlayPanel/ObjectiveLine/Text"); };
    auto prompt = [&] { return TextAt(*world_, "HUD/GamePlayPanel/Prompt"); };
    // The arrow must be level with the player's x and z and 6 units above, whether the player is
    // the driver on foot or the bus.
    auto arrowOver = [&](const engine::GameObject& player) {
        const Vector3 arrow = Object("Arrow").transform().position();
        EXPECT_LT(Flat(arrow, player.transform().position()), 0.01f);
        EXPECT_NEAR(arrow.y, player.transform().position().y + 6, 0.01f);
    };

    const float toDoor =
        Flat(driver.transform().position(), bus.GetComponent<engine::Vehicle>()->ExitPosition());
    // The empty prompt checked below means something only if the driver starts out of the door's
    // reach.
    ASSERT_GT(toDoor, engine::GameController::kDoorReach);
    Steps(1);
    arrowOver(driver);
    // rfind with position 0 tests only the start of the text, so the distance that follows the dot
    // may be any number.
    EXPECT_EQ(line().rfind("Get in the bus \u00B7 ", 0), 0u) << line();
    EXPECT_EQ(prompt(), "");

    // Walk to the door: the prompt comes up in reach, and the key gets the driver in.
    driver.transform().SetPosition(bus.GetComponent<engine::Vehicle>()->ExitPosition() +
                                   Vector3{0, 0, 3.5f});
    Steps(1);
    EXPECT_EQ(prompt(), "Press E to get in");
    controller->GetInOrOut();
    ASSERT_EQ(controller->drivenVehicle(), bus.GetComponent<engine::Vehicle>());
    Steps(2);  // the HUD reads the checkpoints the level shows in the frame after boarding
    EXPECT_EQ(prompt(), "");
    arrowOver(bus);
    const engine::Transform& first = Object("Level1/Checkpoints0/CP1").transform();
    // The distance is rounded to whole metres, so 41.6 reads "42 m". It is measured over the
    // ground from the bus, the player now that the driver is aboard.
    EXPECT_EQ(line(),
              "Checkpoint 1 of 2 \u00B7 " +
                  std::to_string(std::lround(Flat(bus.transform().position(), first.position()))) +
                  " m");

    // Driven away, the arrow goes along.
    controller->controls().throttle = 1;
    Steps(100);
    controller->controls().throttle = 0;
    Steps(1);
    arrowOver(bus);

    // The bus is set down on each checkpoint in order instead of being driven there, with three
    // frames for the level to take note before it moves on. After the second, the line must turn
    // to the bay.
    for (const char* checkpoint : {"CP1", "CP2"}) {
        bus.transform().SetPosition(
            Object(std::string("Level1/Checkpoints0/") + checkpoint).transform().position());
        Steps(3);
    }
    EXPECT_EQ(line().rfind("Park in the bay \u00B7 ", 0), 0u) << line();
}

// An AI car beside the driver is never the one the key tries: the bus in reach is.
TEST_F(City, TheGetInKeyPassesOverAiTraffic) {
    Play(0);
    for (int i = 0; i < 3 && Object("HUD/ObjectivePanel").activeInHierarchy(); ++i)
        CloseObjective();
    auto* controller = engine::GameController::Instance(world_->engine());
    engine::GameObject& bus = Object("Level1/Bus0");
    const Vector3 door = bus.GetComponent<engine::Vehicle>()->ExitPosition();
    engine::GameObject& car = Object("AICar05");
    // The car stands 1.5 units from the bus door and the driver 3 units from it on another axis,
    // so both vehicles are close by when the key is pressed.
    car.transform().SetPosition(door + Vector3{1.5f, 0, 0});
    // Stops the car, so that it doesn't carry its traffic speed away from the spot it was just put
    // on.
    car.GetComponent<engine::Rigidbody>()->SetVelocity({});
    controller->driver()->transform().SetPosition(door + Vector3{0, 0, 3});
    Steps(1);
    controller->GetInOrOut();
    EXPECT_EQ(controller->drivenVehicle(), bus.GetComponent<engine::Vehicle>());
}

TEST_F(City, TheDoorMarkerStandsAtTheDoorInReachOnlyWhileOnFoot) {
    Play(0);
    for (int i = 0; i < 3 && Object("HUD/ObjectivePanel").activeInHierarchy(); ++i)
        CloseObjective();
    auto* controller = engine::GameController::Instance(world_->engine());
    engine::GameObject& marker = Object("DoorMarker");
    // The marker is updated as frames run, so each change of the driver's place or state needs a
    // step before the check.
    Steps(1);
    EXPECT_FALSE(marker.activeSelf()) << "the driver starts out of reach";
    const Vector3 door = Object("Level1/Bus0").GetComponent<engine::Vehicle>()->ExitPosition();
    controller->driver()->transform().SetPosition(door + Vector3{0, 0, 3});
    Steps(1);
    ASSERT_TRUE(marker.activeSelf());
    // A full distance, unlike Flat: the marker's height has to match the door's too.
    EXPECT_LT(Vector3::Distance(marker.transform().position(), door), 0.01f);
    controller->GetInOrOut();
    Steps(1);
    EXPECT_FALSE(marker.activeSelf()) << "driving";
}

TEST_F(City, KillEnemyLevelsCountTheEnemiesOnTheHudLine) {
    Play(3);  // "Clean streets": three enemies
    CloseObjective();
    // No enemy has been hit yet, so the number is that of the enemy to go for next, not of those
    // already down.
    EXPECT_EQ(TextAt(*world_, "HUD/GamePlayPanel/ObjectiveLine/Text")
                  .rfind("Knock down the enemies (1 of 3)", 0),
              0u);
}

}  // namespace
