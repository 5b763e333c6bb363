// One frame of the shipped gameplay scene: the whole city with all its AI cars and walkers
// driving and walking, traffic lights switching, the level's HUD and rules, physics and contacts.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "busgame/GameComponents.h"
#include "busgame/Platform.h"
#include "level/GamePlayManager.h"
#include "level/UIManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "progress/SessionManager.h"

namespace {

void BM_CityFrame(benchmark::State& state) {
    const auto scratch = std::filesystem::current_path() / "bench-city";
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    engine::RegisterPlatformComponents();
    RegisterGameComponents();
    {
        engine::VirtualClock clock;
        engine::Engine engine(clock, {BUSGAME_ASSETS_DIR, 1});
        engine::InstallPlatformModules(engine);
        engine::Prefs::Install(engine, std::make_unique<engine::SqlitePrefsStore>(
                                           scratch / engine::SqlitePrefsStore::kFileName));
        // "Clean streets": no clock and, once its start objective is closed, no more panels.
        SessionManager::Of(engine).CurrentLevel = 3;
        engine.scenes().LoadScene("Gameplay");
        auto frame = [&] {
            clock.Advance(engine::Time::kFixedDeltaTime);
            engine.Frame();
        };
        frame();
        // Play on: the start objective closed, and the traffic given a minute to spread out.
        GamePlayManager::Instance(engine)->mUImanager->ExitObjectivePanel();
        for (int i = 0; i < 3000; ++i)
            frame();
        for (auto _ : state)
            frame();
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(scratch);
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
