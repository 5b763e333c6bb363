#pragma once
// What the fuzz targets share: one assets folder per process, made from the shipped assets and
// the gameplay test fixture (so that fuzzed scenes find real prefabs, sprites and sounds), in
// which a target replaces one file per input, and an engine over it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"

namespace fuzzing {

// The folder, made on first use with a build list of the one scene "Fuzz".
const std::string& AssetsDir();

// Writes the input as a file below the assets folder and returns its path.
std::string WriteAsset(const std::string& relative, std::string_view bytes);

std::string_view AsText(const std::uint8_t* data, std::size_t size);

// An engine over the assets folder, with every component class registered and the log silenced.
// A fresh one per input: the assets cache and the scenes start empty.
class FuzzEngine {
  public:
    FuzzEngine();
    ~FuzzEngine();
    engine::Engine& engine() { return *engine_; }
    void Frames(int count);

  private:
    engine::VirtualClock clock_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace fuzzing
