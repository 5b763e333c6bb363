// One drawn frame of the gameplay scene (the city with the HUD) in a 1280 x 720 window, on SDL's
// software renderer. Needs a display: run under xvfb-run (see README.md).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "busgame/GameComponents.h"
#include "busgame/Platform.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/window/WindowFrontEnd.h"

namespace {

// The gameplay scene running, its level started, the front-end drawing it: a store of its own
// in a scratch folder beside the binary.
struct DrawnGame {
    std::filesystem::path scratch = std::filesystem::current_path() / "window-bench-scratch";
    engine::VirtualClock clock;
    std::unique_ptr<engine::Engine> engine;
    engine::WindowFrontEnd* front = nullptr;

    DrawnGame() {
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        engine::Prefs::Install(std::make_unique<engine::SqlitePrefsStore>(
            scratch / engine::SqlitePrefsStore::kFileName));
        engine = std::make_unique<engine::Engine>(clock,
                                                  engine::Engine::Settings{BUSGAME_ASSETS_DIR, 1});
        engine::InstallPlatformModules(*engine);
        engine::SdlWindow::Options options;
        options.hidden = true;
        front = &engine->AddModule(std::make_unique<engine::WindowFrontEnd>(options));
        engine->scenes().LoadScene("Gameplay");
        for (int i = 0; i < 120; ++i) {
            clock.Advance(1.0 / 60.0);
            engine->Frame();
        }
    }
    ~DrawnGame() {
        engine.reset();
        engine::Prefs::Install(nullptr);
        std::filesystem::remove_all(scratch);
    }
};

std::unique_ptr<DrawnGame> Open(benchmark::State& state) {
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
    try {
        return std::make_unique<DrawnGame>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

void BM_WindowDrawFrame(benchmark::State& state) {
    auto game = Open(state);
    if (!game)
        return;
    for (auto _ : state) {
        game->front->Draw();
        SDL_RenderFlush(game->front->window().renderer());
    }
}
BENCHMARK(BM_WindowDrawFrame)->Unit(benchmark::kMillisecond);

void BM_WindowDrawAndPresent(benchmark::State& state) {
    auto game = Open(state);
    if (!game)
        return;
    for (auto _ : state) {
        game->front->Draw();
        game->front->window().Present();
    }
}
BENCHMARK(BM_WindowDrawAndPresent)->Unit(benchmark::kMillisecond);

}  // namespace
