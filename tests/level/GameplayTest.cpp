/*
 * Builds a fresh engine world around the gameplay fixture on each Play call and lets tests act on
 * it by object path. Play reads the scene and prefabs from disk, applies the caller's patch,
 * installs the saved game, writes the assets, and only then sets the level and loads. The other
 * world helpers use what Play leaves behind, so a test calls Play first. The saved game belongs to
 * the fixture and outlives each world, so a second Play in one test continues with it.
 */
#include "level/GameplayTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "busgame/GameComponents.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehiclekit/GameController.h"
#include "progress/SessionManager.h"
#include "support/SceneData.h"
#include "support/ShippedScene.h"

namespace {

const std::filesystem::path kFixture = std::filesystem::path(BUSGAME_TEST_FIXTURES) / "gameplay";

// Binary mode matters because sprite and audio bytes pass through here as well as JSON. A file
// that cannot be opened throws; an empty one gives an empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

void GameplayTest::SetUp() {
    RegisterGameComponents();
}

void GameplayTest::Play(int level, const std::function<void(Json&)>& patch,
                        const std::function<void(testing_support::World&)>& beforeLoad) {
    // Parsed anew on each call, so an earlier Play's patch does not carry over.
    Json scene = Json::parse(ReadText(kFixture / "Gameplay.json"));
    if (patch)
        patch(scene);
    std::map<std::string, std::string> prefabs;
    for (const auto& entry : std::filesystem::directory_iterator(kFixture / "prefabs"))
        prefabs[entry.path().stem().string()] = ReadText(entry.path());
    world_.reset();  // one engine at a time: the old one must go before the new one starts
    world_ = std::make_unique<testing_support::World>(
        std::vector<std::pair<std::string, std::string>>{
            {"Splash", R"({"objects": []})"},
            {"MainMenu", R"({"objects": [{"name": "Menu"}]})"},
            {"Gameplay", scene.dump()}},
        prefabs);
    store_.InstallIn(world_->engine());
    // The game's own sprites, for shipped objects a test adds; the fixture's come after them.
    for (const auto& [path, bytes] : testing_support::ShippedSprites())
        world_->WriteAsset(path, bytes);
    for (const char* folder : {"sprites", "audio"}) {
        for (const auto& entry : std::filesystem::directory_iterator(kFixture / folder)) {
            world_->WriteAsset(std::string(folder) + "/" + entry.path().filename().string(),
                               ReadText(entry.path()));
        }
    }
    if (beforeLoad)
        beforeLoad(*world_);
    // Set after beforeLoad, so a CurrentLevel written there is overwritten.
    Session().CurrentLevel = level;
    world_->Load("Gameplay");
}

std::string GameplayTest::TextOf(const std::string& path) {
    return Object(path).GetComponent<engine::Text>()->text();
}

float GameplayTest::Gauge() {
    return Object("HUD/GamePlayPanel/ParkingGauge").GetComponent<engine::Image>()->fillAmount();
}

void GameplayTest::EnterVehicle(const std::string& vehiclePath) {
    // A fatal assertion ends only this helper; the calling test runs on.
    ASSERT_TRUE(
        engine::GameController::Instance(world_->engine())
            ->GetInVehicle(Object("Driver"), *Object(vehiclePath).GetComponent<engine::Vehicle>()));
}

void GameplayTest::ExitVehicle() {
    engine::GameController::Instance(world_->engine())->GetOutOfVehicle();
}

void GameplayTest::Teleport(const std::string& path, engine::Vector3 position) {
    Object(path).transform().SetPosition(position);
}

void GameplayTest::Click(const std::string& path) {
    ASSERT_TRUE(Object(path).GetComponent<engine::Button>()->Click()) << path;
}

void GameplayTest::CloseObjective() {
    Click("HUD/ObjectivePanel/CloseBtn");
    world_->Frames(1);
}

bool GameplayTest::LooksAt(const std::string& object, const std::string& target) {
    const engine::Transform& from = Object(object).transform();
    const engine::Vector3 toTarget = Object(target).transform().position() - from.position();
    // With a forward of length 1, the dot product is the distance times the cosine of the angle,
    // so about 2.5 degrees off still passes: at 10 units it must exceed 9.99. Objects at the same
    // position give 0 > 0, which is false.
    return engine::Vector3::Dot(from.forward(), toTarget) > 0.999f * toTarget.Magnitude();
}

GameplayTest::Json& GameplayTest::SceneObject(Json& scene, const std::string& path) {
    return testing_support::SceneObject(scene, path);
}
