// Every object keeps the engine of its root's scene: each change of the tree must show at once on
// every object below the one that moved.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "support/World.h"

using testing_support::World;

namespace {

using Worlds = std::vector<std::pair<std::string, std::string>>;

// Mid has both a parent and a child, so moving it shows whether Leaf follows. Other is a second
// root that serves as a new parent and as a tree that has to stay as it was.
const std::string kScene = R"({"objects": [
  {"name": "Root", "children": [{"name": "Mid", "children": [{"name": "Leaf"}]}]},
  {"name": "Other"}]})";

// "Nest" holds an instance of "Inner", so an instance of it is built from two prefabs.
const std::map<std::string, std::string> kPrefabs = {
    {"Inner", R"({"name": "Inner", "children": [{"name": "InnerLeaf"}]})"},
    {"Nest", R"({"name": "Nest", "children": [{"prefab": "Inner"}]})"}};

// Checks the object first and then recurses into its children. EXPECT rather than ASSERT lets the
// walk go on after a mismatch, so each wrong object is reported with its own path. A null `engine`
// is a valid expectation, used for detached trees.
void ExpectEngineBelow(const engine::GameObject& object, const engine::Engine* engine) {
    EXPECT_EQ(object.engine(), engine) << object.Path();
    for (const auto& child : object.children())
        ExpectEngineBelow(*child, engine);
}

struct Move {
    // Becomes the test's name suffix, so it has to be unique and made of letters and digits.
    const char* name;
    // Changes the tree of `world` (`other` is a second world) and returns the object that moved.
    std::function<engine::GameObject&(World& world, World& other)> change;
    // True if the moved object should end up with the engine of `other` instead of that of
    // `world`.
    bool inOther;
};

class ReachedEngine : public testing::TestWithParam<Move> {};

TEST_P(ReachedEngine, FollowsTheRootsSceneBelowWhatMoved) {
    World world(Worlds{{"Main", kScene}}, kPrefabs);
    world.Load("Main");
    // An empty scene is loaded so that the second engine has an active scene that can adopt an
    // object.
    World other(Worlds{{"Main", R"({"objects": []})"}});
    other.Load("Main");
    engine::GameObject& moved = GetParam().change(world, other);
    ExpectEngineBelow(moved, GetParam().inOther ? &other.engine() : &world.engine());
    // Root and Other remain in `world` in each case, so what was left behind is checked as well as
    // what moved.
    for (const char* stays : {"Root", "Other"})
        ExpectEngineBelow(world.Object(stays), &world.engine());
}

INSTANTIATE_TEST_SUITE_P(
    Hierarchy, ReachedEngine,
    testing::Values(
        Move{"ToTheRoots",
             [](World& w, World&) -> engine::GameObject& {
                 w.Object("Root/Mid").transform().SetParent(nullptr);
                 // Looked up again by its new path, so the lookup also shows that Mid arrived
                 // there.
                 return w.Object("Mid");
             },
             false},
        Move{"UnderAnotherRoot",
             [](World& w, World&) -> engine::GameObject& {
                 w.Object("Root/Mid").transform().SetParent(&w.Object("Other").transform());
                 return w.Object("Other/Mid");
             },
             false},
        Move{"KeptAcrossLoads",
             [](World& w, World&) -> engine::GameObject& {
                 engine::DontDestroyOnLoad(w.Object("Other"));
                 return w.Object("Other");
             },
             false},
        Move{"NestedPrefabBuiltUnderAChild",
             [](World& w, World&) -> engine::GameObject& {
                 // The returned object is the root of the new instance, so the check walks down
                 // through Nest, Inner and InnerLeaf.
                 return engine::Instantiate(w.engine(), "Nest", &w.Object("Root/Mid").transform());
             },
             false},
        Move{"IntoAnotherEnginesScene",
             [](World& w, World& o) -> engine::GameObject& {
                 // The reference is taken before the detach because the path stops leading to Mid
                 // afterwards. It stays valid, as only the owning pointer is passed on.
                 engine::GameObject& mid = w.Object("Root/Mid");
                 std::vector<std::unique_ptr<engine::GameObject>> roots;
                 roots.push_back(engine::Hierarchy::Detach(mid));
                 o.engine().scenes().activeScene()->Adopt(std::move(roots), false);
                 return mid;
             },
             true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hierarchy, ADetachedObjectAndAllBelowItHaveNoEngine) {
    World world(Worlds{{"Main", kScene}});
    world.Load("Main");
    for (const char* path : {"Root/Mid", "Other"}) {
        engine::GameObject& object = world.Object(path);
        // The caller owns the detached tree, which is freed at the end of each pass while the
        // world still exists.
        std::unique_ptr<engine::GameObject> detached = engine::Hierarchy::Detach(object);
        ExpectEngineBelow(*detached, nullptr);
        // EngineOf throws where engine() returns null.
        EXPECT_THROW(engine::EngineOf(*detached), std::logic_error) << path;
    }
}

}  // namespace
