#include "platform/engine/ObjectPath.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/World.h"

using engine::Inactive;
using testing_support::World;

namespace {

using Scenes = std::vector<std::pair<std::string, std::string>>;

// Tags tell apart objects that share a name.
const char* const kScene = R"({"objects": [
  {"name": "Canvas", "tag": "canvas", "children": [
    {"name": "Menu", "tag": "menu", "children": [{"name": "Play", "tag": "play"}]},
    {"name": "Panel", "tag": "off panel", "active": false, "children": [
      {"name": "Ok", "tag": "hidden ok"}]},
    {"name": "Panel", "tag": "on panel", "children": [{"name": "Ok", "tag": "shown ok"}]},
    {"name": "Row", "tag": "first row"},
    {"name": "Row", "tag": "second row", "children": [{"name": "Cell", "tag": "cell"}]}]},
  {"name": "Hidden", "tag": "hidden root", "active": false, "children": [
    {"name": "Inner", "tag": "inner"}]},
  {"name": "Canvas", "tag": "other canvas", "children": [{"name": "Late", "tag": "late"}]}]})";

struct PathCase {
    const char* path;
    const char* withInactive;     // tag found with inactive objects included; "" for none
    const char* withoutInactive;  // tag found without them
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }
};

class ObjectPaths : public ::testing::TestWithParam<PathCase> {};

std::string TagAt(World& world, const std::string& path, Inactive inactive) {
    engine::GameObject* found = engine::FindObject(world.engine().scenes(), path, inactive);
    return found ? found->tag() : "";
}

TEST_P(ObjectPaths, LeadToTheFirstObjectThePathReaches) {
    const PathCase& c = GetParam();
    World world(Scenes{{"Main", kScene}});
    world.Load("Main");
    EXPECT_EQ(TagAt(world, c.path, Inactive::Included), c.withInactive);
    EXPECT_EQ(TagAt(world, c.path, Inactive::Excluded), c.withoutInactive);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectPaths,
    ::testing::Values(
        // A root, and nested objects.
        PathCase{"Canvas", "canvas", "canvas"}, PathCase{"Canvas/Menu/Play", "play", "play"},
        // Below an inactive parent, or an inactive root.
        PathCase{"Hidden/Inner", "inner", ""}, PathCase{"Hidden", "hidden root", ""},
        // Duplicate names: the first in sibling order, or the first active one.
        PathCase{"Canvas/Panel", "off panel", "on panel"},
        PathCase{"Canvas/Panel/Ok", "hidden ok", "shown ok"},
        // A name shared by siblings leads on through each of them, and so does a root's.
        PathCase{"Canvas/Row/Cell", "cell", "cell"}, PathCase{"Canvas/Late", "late", "late"},
        // Missing: a name, a middle name, an empty name, an empty path.
        PathCase{"Canvas/Nothing", "", ""}, PathCase{"Nowhere/Play", "", ""},
        PathCase{"Canvas//Play", "", ""}, PathCase{"Canvas/Menu/", "", ""}, PathCase{"", "", ""}));

// The lookup below an object follows the same rule; game code's Find sees active objects only.
TEST(ObjectPaths, BelowAnObjectAndFindUseTheSameRule) {
    World world(Scenes{{"Main", kScene}});
    world.Load("Main");
    engine::GameObject& canvas = world.Object("Canvas");
    EXPECT_EQ(canvas.FindChild("Panel/Ok")->tag(), "hidden ok");
    EXPECT_EQ(engine::FindBelow(canvas, "Panel/Ok", Inactive::Excluded)->tag(), "shown ok");
    EXPECT_EQ(engine::FindBelow(world.Object("Hidden"), "Inner", Inactive::Excluded), nullptr);
    EXPECT_EQ(engine::Find(world.engine(), "Canvas/Panel/Ok")->tag(), "shown ok");
    EXPECT_EQ(engine::Find(world.engine(), "Hidden/Inner"), nullptr);
}

}  // namespace
