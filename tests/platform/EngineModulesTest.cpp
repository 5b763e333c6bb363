/*
 * Looks modules up by type, first in an engine built by hand with none installed, then in those of
 * the World fixture. A module is also found by its base type, and the engine asked is the one that
 * answers, even when a newer one exists.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderWorld.h"
#include "support/World.h"

using testing_support::World;

namespace {

using Scenes = std::vector<std::pair<std::string, std::string>>;

const char* const kCameraOff =
    R"({"objects": [{"name": "Camera", "active": false, "components": [{"type": "Camera"}]}]})";

class Base : public engine::EngineModule {};
class Derived final : public Base {};

TEST(EngineModules, AMissingModuleIsNamedAndTryModuleDoesWithoutIt) {
    World world(Scenes{{"Main", R"({"objects": []})"}});
    engine::Engine bare(world.clock(), {world.assetsDir(), 1});
    EXPECT_EQ(bare.TryModule<engine::PhysicsWorld>(), nullptr);
    // A lookup that found nothing does not hold once a module of the type, or derived from it,
    // is added.
    EXPECT_EQ(bare.TryModule<Base>(), nullptr);
    // The null lookup of Base just above matters: had the engine kept that miss, the next line
    // would still get null.
    Derived& added = bare.AddModule(std::make_unique<Derived>());
    EXPECT_EQ(bare.TryModule<Base>(), &added);
    EXPECT_EQ(bare.TryModule<Derived>(), &added);
    try {
        bare.Module<engine::RenderWorld>();
        FAIL() << "a missing module was found";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "no RenderWorld module is installed");
    }
    EXPECT_EQ(&world.engine().Module<engine::RenderWorld>(),
              world.engine().TryModule<engine::RenderWorld>());
}

TEST(EngineModules, AComponentOfAnOlderWorldUsesItsOwnEnginesModule) {
    World older(Scenes{{"Main", kCameraOff}});
    older.Load("Main");
    World newer(Scenes{{"Main", R"({"objects": []})"}});
    // The camera starts inactive, so it registers here, with the newer world already built;
    // registering with the latest engine would swap the two results.
    older.Object("Camera").SetActive(true);
    EXPECT_EQ(older.engine().Module<engine::RenderWorld>().Cameras().size(), 1u);
    EXPECT_TRUE(newer.engine().Module<engine::RenderWorld>().Cameras().empty());
}

}  // namespace
