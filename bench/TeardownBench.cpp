// Teardown as scenes grow: the frame that unloads a scene of N ticking objects, one end-of-frame
// flush that destroys N of them, and one that destroys N objects each waiting in a routine. The
// cost per object should not grow with N.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace {

namespace fs = std::filesystem;

class Ticker : public engine::Behaviour {
  public:
    // The count is a side effect, so every frame step does a small piece of real work per object.
    void Update() override { ++ticks; }
    long long ticks = 0;
};

// Waits in a routine for longer than any run.
class Waiter : public engine::Behaviour {
  public:
    void Start() override { StartCoroutine(Wait()); }

  private:
    static engine::Routine Wait() { co_await engine::WaitForSeconds(1e9); }
};

// An assets folder with the game's app.json and one empty scene to load.
class EmptySceneAssets {
  public:
    // mkdtemp fills in the X's inside the string itself, so the pattern must be writable and
    // afterwards holds the real folder name. The name listed in build.json, the scene's file name
    // and the name BM_SceneUnload loads must stay the same.
    EmptySceneAssets() {
        std::string pattern = (fs::temp_directory_path() / "bench-teardown-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = pattern;
        fs::copy_file(fs::path(BUSGAME_ASSETS_DIR) / "app.json", path_ / "app.json");
        fs::create_directory(path_ / "scenes");
        std::ofstream(path_ / "build.json") << R"({"scenes": ["Empty"]})";
        std::ofstream(path_ / "scenes" / "Empty.json") << R"({"objects": []})";
    }
    ~EmptySceneAssets() { fs::remove_all(path_); }
    EmptySceneAssets(const EmptySceneAssets&) = delete;
    EmptySceneAssets& operator=(const EmptySceneAssets&) = delete;
    std::string path() const { return path_.string(); }

  private:
    fs::path path_;
};

struct TeardownWorld {
    engine::VirtualClock clock;
    engine::Engine engine;

    explicit TeardownWorld(const EmptySceneAssets& assets) : engine(clock, {assets.path(), 1}) {}

    // N root objects with a behaviour B each, started (a ticker is in the frame-step list).
    template <class B = Ticker>
    std::vector<engine::GameObject*> Spawn(int count) {
        std::vector<engine::GameObject*> spawned;
        engine::Scene& scene = *engine.scenes().activeScene();
        for (int i = 0; i < count; ++i) {
            engine::GameObject& object = scene.CreateObject("Object" + std::to_string(i));
            object.AddComponent<B>();
            spawned.push_back(&object);
        }
        Frame();
        return spawned;
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        engine.Frame();
    }
};

void BM_SceneUnload(benchmark::State& state) {
    EmptySceneAssets assets;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<TeardownWorld>(assets);
        world->Spawn(static_cast<int>(state.range(0)));
        // The request is made untimed; the unload itself happens in the next Frame, the only timed
        // call. That frame uses up the objects, so each iteration builds a new world.
        world->engine.scenes().LoadScene("Empty");
        state.ResumeTiming();
        world->Frame();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneUnload)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

template <class B>
void DestroyFlush(benchmark::State& state) {
    EmptySceneAssets assets;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<TeardownWorld>(assets);
        for (engine::GameObject* object : world->Spawn<B>(static_cast<int>(state.range(0))))
            engine::Destroy(*object);
        state.ResumeTiming();
        world->engine.lifecycle().FlushDestroys();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DestroyFlush(benchmark::State& state) {
    DestroyFlush<Ticker>(state);
}
BENCHMARK(BM_DestroyFlush)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_DestroyWaitingRoutines(benchmark::State& state) {
    DestroyFlush<Waiter>(state);
}
BENCHMARK(BM_DestroyWaitingRoutines)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
