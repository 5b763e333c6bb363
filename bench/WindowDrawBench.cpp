// One drawn frame of the gameplay scene (the city with the HUD) in a 1280 x 720 window: the map on
// SDL's software renderer, and the 3D view on OpenGL (Mesa's software rasteriser under Xvfb).
// Needs a display: run under xvfb-run (see README.md).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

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

    explicit DrawnGame(bool threeD) {
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        engine = std::make_unique<engine::Engine>(clock,
                                                  engine::Engine::Settings{BUSGAME_ASSETS_DIR, 1});
        engine::InstallPlatformModules(*engine);
        engine::Prefs::Install(*engine, std::make_unique<engine::SqlitePrefsStore>(
                                            scratch / engine::SqlitePrefsStore::kFileName));
        engine::SdlWindow::Options options;
        options.hidden = true;
        options.threeD = threeD;
        front =
            &engine->AddModule(std::make_unique<engine::WindowFrontEnd>(options, engine->assets()));
        engine->scenes().LoadScene("Gameplay");
        for (int i = 0; i < 120; ++i) {
            clock.Advance(1.0 / 60.0);
            engine->Frame();
        }
    }
    ~DrawnGame() {
        engine.reset();
        std::filesystem::remove_all(scratch);
    }
};

std::unique_ptr<DrawnGame> Open(benchmark::State& state, bool threeD = false) {
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
    try {
        return std::make_unique<DrawnGame>(threeD);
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

// The 3D view of the whole city and all its traffic through the chase camera, with the HUD over
// it, drawn and finished by GL (glFinish waits until every pixel is there).
void BM_ChaseViewFrame(benchmark::State& state) {
    auto game = Open(state, true);
    if (!game)
        return;
    if (!game->front->showsThreeD()) {
        state.SkipWithError(("no 3D view: " + game->front->window().noThreeD()).c_str());
        return;
    }
    for (auto _ : state) {
        game->front->Draw();
        glFinish();
    }
    state.counters["draw_calls"] = game->front->drawCalls();
}
BENCHMARK(BM_ChaseViewFrame)->Unit(benchmark::kMillisecond);

}  // namespace
