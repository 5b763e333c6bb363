/*
 * Checks the traffic lights and the level details on small scenes written as JSON in the tests.
 * The controller tests load their scene through LoadController, let game time run and read the
 * lamp materials' glow back as words. The other tests each build a World of their own and look at
 * active objects, notification counts or the log. Component types are registered before each test,
 * as the scenes name them by type.
 */
#include <gtest/gtest.h>

#include <memory>

#include "busgame/GameComponents.h"
#include "level/LevelDetail.h"
#include "level/LevelManagerm.h"
#include "level/SignalController.h"
#include "level/SignalInfo.h"
#include "progress/SessionManager.h"
#include "support/World.h"

using testing_support::World;
using Light = SignalInfo::SignalLightType;

namespace {

// Lamps whose scene glow is grey; dark is black, lit their own colour.
const char* kLampMaterial = R"({"colors": {"_EmissionColor": [0.5, 0.5, 0.5, 1]}})";
// "Red", "Yellow" and "Green" are the material files that LoadController writes.
const char* kControllerScene = R"({"objects": [{"name": "Light", "components": [
    {"type": "SignalController", "fields": {
        "redMat": "Red", "redMatColorOn": [1, 0, 0, 1], "redMatColorOff": [0, 0, 0, 1],
        "yellowMat": "Yellow", "yellowMatColorOn": [1, 1, 0, 1], "yellowMatColorOff": [0, 0, 0, 1],
        "greenMat": "Green", "greenMatColorOn": [0, 1, 0, 1], "greenMatColorOff": [0, 0, 0, 1]}}]}]})";

class TrafficSignals : public ::testing::Test {
  protected:
    void SetUp() override { RegisterGameComponents(); }

    // A world with one controller on three lamp materials, loaded.
    SignalController& LoadController() {
        // A second call would replace the world, and with it the controller returned by the first.
        world_ = std::make_unique<World>(
            std::vector<std::pair<std::string, std::string>>{{"Main", kControllerScene}});
        for (const char* name : {"Red", "Yellow", "Green"})
            world_->WriteAsset(std::string("materials/") + name + ".json", kLampMaterial);
        // Loaded last, once the materials the scene names have been written.
        world_->Load("Main");
        return *world_->Object("Light").GetComponent<SignalController>();
    }
    // Valid only after LoadController, as the pointer is empty until then.
    World& world() { return *world_; }

  private:
    std::unique_ptr<World> world_;
};

// Sorts a glow into three words by exact comparison. "scene" means the material still has its grey
// from the file, so the controller has not yet set it. Any colour other than that grey and black
// counts as "lit", whichever lamp it belongs to.
std::string Glow(const engine::Material& material) {
    engine::Color c = material.GetColor(engine::Material::kEmissionColor);
    if (c == engine::Color{0.5f, 0.5f, 0.5f, 1})
        return "scene";
    if (c == engine::Color::black())
        return "dark";
    return "lit";
}

// The glow of the red, yellow and green lamps.
std::string Lamps(const SignalController& light) {
    return Glow(light.redMat) + " " + Glow(light.yellowMat) + " " + Glow(light.greenMat);
}

// The samples lie on both sides of each switch. They put the first wait at about 20 s, then red at
// 2 s, yellow at 10 s and green at 20 s, after which red returns at about 52 s. The samples after
// the last two switches leave a little more room than the earlier ones.
TEST_F(TrafficSignals, ControllerCyclesRedYellowGreenAfterItsFirstWait) {
    const SignalController& light = LoadController();

    // Game seconds since the scene's first frame, and the lamps then.
    const std::vector<std::pair<double, std::string>> samples = {
        {19.9, "scene scene scene"}, {20.1, "lit dark dark"}, {21.9, "lit dark dark"},
        {22.1, "dark lit dark"},     {31.9, "dark lit dark"}, {32.1, "dark dark lit"},
        {51.9, "dark dark lit"},     {52.2, "lit dark dark"}, {54.3, "dark lit dark"}};
    double now = 0;
    for (const auto& [at, lamps] : samples) {
        // Run takes a duration, not a point in time: from 19.9 to 20.1 it runs 0.2 s.
        world().Run(at - now);
        now = at;
        EXPECT_EQ(Lamps(light), lamps) << "at " << at << " s";
    }
}

TEST_F(TrafficSignals, ControllerStandsStillWhilePaused) {
    const SignalController& light = LoadController();
    world().Run(10);
    world().engine().time().SetTimeScale(0);
    // These 30 s must not count. The 10 s before and 9.9 s after make 19.9 s, just short of the
    // first switch, and the last 0.2 s go past it.
    world().Run(30);
    world().engine().time().SetTimeScale(1);
    world().Run(9.9);
    EXPECT_EQ(Lamps(light), "scene scene scene");
    world().Run(0.2);
    EXPECT_EQ(Lamps(light), "lit dark dark");
}

TEST_F(TrafficSignals, ChangeLightStateWithAnUnknownColourLeavesAllDark) {
    SignalController& light = LoadController();
    light.changeLightState(Light::GREEN);
    EXPECT_EQ(Lamps(light), "dark dark lit");
    // 3 is none of the named colours. Green was lit just before, so the call has to put it out as
    // well as light nothing.
    light.changeLightState(static_cast<Light>(3));
    EXPECT_EQ(Lamps(light), "dark dark dark");
}

TEST_F(TrafficSignals, SignalInfoShowsOneLampObject) {
    // This local world hides the fixture's world() accessor, whose pointer is empty here because
    // LoadController was not called.
    World world({{"Main", std::string(R"({"objects": [
        {"name": "Light", "components": [{"type": "SignalInfo", "fields": {
            "red": {"ref": "r"}, "yellow": {"ref": "y"}, "green": {"ref": "g"}}}],
         "children": [{"id": "r", "name": "R"}, {"id": "y", "name": "Y"},
                      {"id": "g", "name": "G"}]}]})")}});
    world.Load("Main");
    auto& info = *world.Object("Light").GetComponent<SignalInfo>();
    // Gives one place per lamp in the order R, Y, G, with a dash for a lamp that is off: yellow
    // alone reads "-Y-".
    auto shown = [&] {
        std::string names;
        for (const char* lamp : {"R", "Y", "G"})
            names += world.Object(std::string("Light/") + lamp).activeSelf() ? lamp : "-";
        return names;
    };
    const std::vector<std::pair<Light, std::string>> cases = {{Light::YELLOW, "-Y-"},
                                                              {Light::RED, "R--"},
                                                              {Light::GREEN, "--G"},
                                                              {static_cast<Light>(7), "---"}};
    // All cases use the same object in turn, so each one also shows that the lamp of the case
    // before went off.
    for (const auto& [type, expected] : cases) {
        info.onLight(type);
        EXPECT_EQ(shown(), expected) << static_cast<int>(type);
    }
}

// Detail objects start switched off; each flag announces its notification when switched on.
TEST_F(TrafficSignals, LevelDetailAnnouncesItsFlagsWhenSwitchedOn) {
    // Each object sets only one flag and leaves the other at its default. The counts below show
    // the defaults: trafficSignals is on and gameoverWithTraffic is off.
    World world({{"Main", std::string(R"({"objects": [
        {"name": "Both", "active": false, "components": [{"type": "LevelDetail",
            "fields": {"gameoverWithTraffic": true}}]},
        {"name": "Neither", "active": false, "components": [{"type": "LevelDetail",
            "fields": {"trafficSignals": false}}]}]})")}});
    world.Load("Main");
    // With nobody listening, switching on does nothing.
    world.Object("Both").SetActive(true);
    // Switched off again so that the next SetActive(true) is a real change.
    world.Object("Both").SetActive(false);

    int signals = 0, gameovers = 0;
    // The handlers hold references to the local counters; the ids are kept to remove them below.
    auto signalId = LevelDetail::onTrafficSignalEve(world.engine()).Add([&] { ++signals; });
    auto gameoverId = LevelDetail::onTrafficGameover(world.engine()).Add([&] { ++gameovers; });
    world.Object("Both").SetActive(true);
    world.Object("Neither").SetActive(true);
    // "Both" accounts for one of each, and "Neither" adds nothing.
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(gameovers, 1);

    LevelDetail::onTrafficSignalEve(world.engine()).Remove(signalId);
    LevelDetail::onTrafficGameover(world.engine()).Remove(gameoverId);
    // Another switch off and on would raise both counts to 2 if a handler were still attached.
    world.Object("Both").SetActive(false);
    world.Object("Both").SetActive(true);
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(gameovers, 1);
}

TEST_F(TrafficSignals, LevelManagermGivesTheCurrentLevelsDetail) {
    World world({{"Main", std::string(R"({"objects": [
        {"name": "Levels", "components": [{"type": "LevelManagerm", "fields": {"levelsInfo": [
            {"ref": "a", "component": "LevelDetail"}, {"ref": "b", "component": "LevelDetail"}]}}],
         "children": [
            {"id": "a", "name": "A", "components": [{"type": "LevelDetail"}]},
            {"id": "b", "name": "B", "components": [{"type": "LevelDetail"}]}]}]})")}});
    world.Load("Main");
    const auto& levels = *world.Object("Levels").GetComponent<LevelManagerm>();
    // The level is a zero-based index into levelsInfo, so 1 picks the second entry, B.
    SessionManager::Of(world.engine()).CurrentLevel = 1;
    EXPECT_EQ(levels.getCurrentLevel(), world.Object("Levels/B").GetComponent<LevelDetail>());

    // One past the end of the two entries: the result is null and an error is logged.
    SessionManager::Of(world.engine()).CurrentLevel = 2;
    EXPECT_EQ(levels.getCurrentLevel(), nullptr);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error,
                                     "LevelManagerm: no level detail for level 2 on Levels"));
}

}  // namespace
