#pragma once
// A test world: an engine on a virtual clock over a small assets folder made for the test
// (the real app.json, plus scenes given as JSON text), with the log captured. Everything a run
// changes is state of its engine, so each world starts as a fresh process would.
#include <map>
#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "support/TempDir.h"

namespace testing_support {

class World {
  public:
    // `scenes`: name and JSON text of each scene, in build-list order.
    World(const std::vector<std::pair<std::string, std::string>>& scenes,
          const std::map<std::string, std::string>& prefabs = {});
    ~World();

    engine::Engine& engine() { return *engine_; }
    // The engine's trace, its own: nothing of another world's is in it.
    engine::Trace& trace() const { return engine_->trace(); }
    engine::VirtualClock& clock() { return clock_; }
    const engine::CaptureSink& log() const { return *capture_; }
    const std::string& assetsDir() const { return assets_.path(); }

    // Loads a scene by name and runs the frame that builds it.
    void Load(const std::string& scene);
    void Frames(int count, double frameTime = 1.0 / 60.0);
    // Runs frames until `seconds` of unscaled time have passed.
    void Run(double seconds, double frameTime = 1.0 / 60.0);
    // The object at the path, inactive objects included (FindObject); throws when there is none.
    engine::GameObject& Object(const std::string& path);
    // Adds a file to the assets folder (sprites, audio manifest, materials ...): before the scene
    // that needs it loads.
    void WriteAsset(const std::string& relative, const std::string& content) {
        assets_.Write(relative, content);
    }

  private:
    TempDir assets_;
    engine::VirtualClock clock_;
    std::shared_ptr<engine::CaptureSink> capture_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
