/*
 * Prepares a private assets folder for a fuzzing process and runs an engine on it. The folder is
 * built on the first call of AssetsDir and removed at exit; WriteAsset puts an input into it, and
 * a FuzzEngine then reads from it. Time moves on a virtual clock, so frames need no real waiting.
 */
#include "FuzzAssets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "busgame/GameComponents.h"
#include "busgame/Platform.h"

namespace fuzzing {

namespace fs = std::filesystem;

namespace {

void RemoveAtExit() {
    // With an error code the removal does not throw, which would end the process from within an
    // exit handler.
    std::error_code ignored;
    fs::remove_all(AssetsDir(), ignored);
}

std::string MakeAssetsDir() {
    // The process id keeps fuzzers that run side by side out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("busgame-fuzz-" + std::to_string(::getpid()));
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(BUSGAME_ASSETS_DIR, dir, options);
    const fs::path fixture = fs::path(BUSGAME_TEST_FIXTURES) / "gameplay";
    // Copied after the shipped assets, so a fixture file replaces a shipped one of the same name.
    for (const char* folder : {"prefabs", "sprites", "audio"}) {
        if (fs::exists(fixture / folder))
            fs::copy(fixture / folder, dir / folder, options);
    }
    // Written last, so that this list replaces one that came with the copied assets.
    std::ofstream(dir / "build.json") << R"({"scenes": ["Fuzz"]})";
    std::ofstream(dir / "scenes" / "Fuzz.json") << R"({"objects": []})";
    return dir.string();
}

}  // namespace

const std::string& AssetsDir() {
    // Never destroyed: the exit handler that removes the folder still needs its name.
    static const std::string* dir = [] {
        auto* made = new std::string(MakeAssetsDir());
        // Registered once the folder is complete; the static initialiser runs one time, so there
        // is one handler.
        std::atexit(RemoveAtExit);
        return made;
    }();
    return *dir;
}

std::string WriteAsset(const std::string& relative, std::string_view bytes) {
    const fs::path path = fs::path(AssetsDir()) / relative;
    fs::create_directories(path.parent_path());
    // Truncating matters when a shorter input follows a longer one: no old bytes may remain at the
    // end.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

// The view borrows the input's bytes and is valid just as long as they are.
std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

FuzzEngine::FuzzEngine() {
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
    // The engine uses clock_, which is declared before engine_ and so is destroyed after it.
    engine_ = std::make_unique<engine::Engine>(clock_, engine::Engine::Settings{AssetsDir(), 1});
    engine::InstallPlatformModules(*engine_);
    // No SDK server: a scene's downloads fail at once instead of waiting for their time-out.
    engine_->app().OverrideSdkBaseUrl("http://127.0.0.1:9/");
}

FuzzEngine::~FuzzEngine() = default;

void FuzzEngine::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Each frame is a sixtieth of a second, so 60 frames advance the engine by one second.
        clock_.Advance(1.0 / 60.0);
        engine_->Frame();
    }
}

}  // namespace fuzzing
