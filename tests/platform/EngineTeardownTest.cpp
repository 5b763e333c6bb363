#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetworks.h"
#include "platform/ads/BannerView.h"
#include "support/World.h"

using testing_support::World;

namespace {

using Scenes = std::vector<std::pair<std::string, std::string>>;
using Notes = std::vector<std::string>;

class First : public engine::EngineModule {};

// Notes, when it goes, which modules a lookup from its destructor still finds.
class Second : public engine::EngineModule {
  public:
    Second(engine::Engine& engine, Notes& notes) : engine_(engine), notes_(notes) {}
    ~Second() override { notes_.push_back("~Second" + Seen(engine_)); }
    // A queued event, like an ad network's: its closure holds `held` until it runs or goes.
    void Queue(std::shared_ptr<void> held) {
        queued_.push_back([held] {});
    }
    void DropPending() override { queued_.clear(); }

    static std::string Seen(const engine::Engine& engine) {
        std::string seen;
        if (engine.TryModule<First>())
            seen += " First";
        if (engine.TryModule<Second>())
            seen += " Second";
        return seen;
    }

  private:
    engine::Engine& engine_;
    Notes& notes_;
    std::vector<std::function<void()>> queued_;
};

class Third : public engine::EngineModule {
  public:
    Third(engine::Engine& engine, Notes& notes) : engine_(engine), notes_(notes) {}
    ~Third() override { notes_.push_back("~Third" + Second::Seen(engine_)); }

  private:
    engine::Engine& engine_;
    Notes& notes_;
};

// What a queued closure holds: notes the modules it still finds when the last copy goes.
struct Held {
    Held(const engine::Engine& engine, Notes& notes) : engine(engine), notes(notes) {}
    const engine::Engine& engine;
    Notes& notes;
    ~Held() { notes.push_back("held" + Second::Seen(engine)); }
};

TEST(EngineTeardown, QueuedEventsGoFirstThenModulesNewestFirstUnseenOnceGone) {
    World world(Scenes{{"Main", R"({"objects": []})"}});
    Notes notes;
    {
        engine::Engine engine(world.clock(), {world.assetsDir(), 1});
        engine.AddModule(std::make_unique<First>());
        Second& second = engine.AddModule(std::make_unique<Second>(engine, notes));
        engine.AddModule(std::make_unique<Third>(engine, notes));
        second.Queue(std::make_shared<Held>(engine, notes));
    }
    EXPECT_EQ(notes, (Notes{"held First Second", "~Third First Second", "~Second First"}));
}

// The shipped case: a banner load still queued at quit holds the last view of the banner,
// whose destructor reports to the ad networks' module.
TEST(EngineTeardown, ABannerHeldByAQueuedAdEventGoesWhileTheAdNetworksStand) {
    World world(Scenes{{"Main", R"({"objects": []})"}});
    {
        engine::Engine engine(world.clock(), {world.assetsDir(), 1});
        engine.AddModule(std::make_unique<ads::AdNetworks>());
        auto banner = std::make_shared<admob::BannerView>(engine, "unit", admob::AdSize::Banner,
                                                          admob::AdPosition::Bottom);
        banner->LoadAd({});
        banner.reset();
    }
    SUCCEED() << "the engine went without touching a destroyed module";
}

}  // namespace
