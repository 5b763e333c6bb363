// Frame-step dispatch against a bare loop of virtual calls over the same behaviours, and the cost
// of a frame whose behaviours override no step at all.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"

namespace {

class Ticker : public engine::Behaviour {
  public:
    void Update() override { ++ticks; }
    long long ticks = 0;
};

class Idle : public engine::Behaviour {};

struct BenchWorld {
    engine::VirtualClock clock;
    engine::Engine engine{clock, {BUSGAME_ASSETS_DIR, 1}};

    template <class T>
    std::vector<T*> Spawn(int count) {
        std::vector<T*> spawned;
        engine::Scene& scene = *engine.scenes().activeScene();
        for (int i = 0; i < count; ++i) {
            spawned.push_back(scene.CreateObject("Object" + std::to_string(i)).AddComponent<T>());
        }
        // One frame runs the start steps, after which every Ticker is in the frame-step list.
        Frame();
        return spawned;
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        engine.Frame();
    }
};

void BM_FrameStepDispatch(benchmark::State& state) {
    BenchWorld world;
    auto tickers = world.Spawn<Ticker>(static_cast<int>(state.range(0)));
    for (auto _ : state)
        world.engine.lifecycle().RunUpdates();
    benchmark::DoNotOptimize(tickers.front()->ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameStepDispatch)->Arg(10000);

void BM_BareVirtualCalls(benchmark::State& state) {
    BenchWorld world;
    auto tickers = world.Spawn<Ticker>(static_cast<int>(state.range(0)));
    std::vector<engine::Behaviour*> behaviours(tickers.begin(), tickers.end());
    for (auto _ : state) {
        for (engine::Behaviour* behaviour : behaviours)
            behaviour->Update();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(tickers.front()->ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareVirtualCalls)->Arg(10000);

void BM_IdleFrame(benchmark::State& state) {
    BenchWorld world;
    world.Spawn<Idle>(static_cast<int>(state.range(0)));
    for (auto _ : state)
        world.Frame();
}
BENCHMARK(BM_IdleFrame)->Arg(10000);

}  // namespace
