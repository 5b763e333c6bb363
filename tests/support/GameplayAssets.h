#pragma once
// The gameplay fixture (tests/fixtures/gameplay) as a whole game in an assets folder: the game's
// identity, its packaged resources and a build list of "Splash", "MainMenu" (both empty) and
// "Gameplay".
#include <filesystem>

#include "support/TempDir.h"

namespace testing_support {

// `extraObjects`, when that file exists, holds a JSON list of root objects added to the gameplay
// scene.
void WriteGameplayAssets(const TempDir& assets, const std::filesystem::path& extraObjects = {});

}  // namespace testing_support
