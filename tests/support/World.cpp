/*
 * Builds the test's assets folder on disk, then an engine over it, and moves that engine on by
 * hand. Time passes only as frames advance the virtual clock, so a run does not depend on the
 * machine's speed.
 */
#include "support/World.h"

#include <filesystem>
#include <stdexcept>

#include "busgame/Platform.h"
#include "platform/engine/ObjectPath.h"
#include "platform/res/Assets.h"

namespace testing_support {

World::World(const std::vector<std::pair<std::string, std::string>>& scenes,
             const std::map<std::string, std::string>& prefabs)
    : capture_(std::make_shared<engine::CaptureSink>()) {
    assets_.Write("app.json", *engine::ReadFile(std::string(BUSGAME_ASSETS_DIR) + "/app.json"));
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [name, text] : scenes) {
        list.push_back(name);
        assets_.Write("scenes/" + name + ".json", text);
    }
    assets_.Write("build.json", nlohmann::ordered_json{{"scenes", list}}.dump());
    for (const auto& [name, text] : prefabs)
        assets_.Write("prefabs/" + name + ".json", text);
    // Added before the engine is made, so that what it logs while being set up is captured too.
    engine::log().AddSink(capture_);
    engine::RegisterPlatformComponents();
    engine_ = std::make_unique<engine::Engine>(clock_, engine::Engine::Settings{assets_.path(), 1});
    engine::InstallPlatformModules(*engine_);
}

World::~World() {
    // The engine goes first, while the sink still listens and the clock and folder it was given
    // still exist.
    engine_.reset();
    engine::log().RemoveSink(capture_);
}

void World::Load(const std::string& scene) {
    engine_->scenes().LoadScene(scene);
    Frames(1);
}

void World::Frames(int count, double frameTime) {
    for (int i = 0; i < count; ++i) {
        clock_.Advance(frameTime);
        engine_->Frame();
    }
}

void World::Run(double seconds, double frameTime) {
    // The nanosecond of slack keeps rounding in the summed frame times from costing an extra
    // frame: one second at 1/60 should take 60 frames, not 61.
    double until = clock_.Now() + seconds - 1e-9;
    while (clock_.Now() < until)
        Frames(1, frameTime);
}

engine::GameObject& World::Object(const std::string& path) {
    if (engine::GameObject* found =
            engine::FindObject(engine_->scenes(), path, engine::Inactive::Included))
        return *found;
    throw std::runtime_error("no object at " + path);
}

}  // namespace testing_support
