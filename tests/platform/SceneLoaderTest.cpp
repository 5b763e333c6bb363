/*
 * Loads scenes and prefabs given as JSON text and checks the objects that come out, or the exact
 * error when the text is wrong. Component types are registered first, then a World is made from
 * the texts, and the scene is loaded or only validated. Fielded and Stop give the loader a member
 * of each tested kind to fill, and the broken cases reuse them to provoke errors in a known field.
 * The last test covers a build list of several scenes: which error is reported, and that a
 * validated scene loads without its file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/AudioSource.h"
#include "platform/base/LoadError.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/res/Prefab.h"
#include "platform/ui/Image.h"
#include "support/Probe.h"
#include "support/World.h"

using testing_support::Probe;
using testing_support::World;

namespace {

// Scenes give this by name, through the EnumNames table below, not by number.
enum class Side { Left = 0, Right = 1 };

// A record inside a component's list, not a component itself. It holds a reference, so the loader
// has to resolve ids within list elements too.
struct Stop {
    std::string label;
    engine::Handle<engine::GameObject> marker;
    static void Describe(engine::Fields<Stop>& f) {
        f.Add("label", &Stop::label).Add("marker", &Stop::marker);
    }
};

// One member for each field kind the tests read. The keys in Describe are the ones used in the
// JSON, and they come back in messages such as "Fielded.count", so renaming one means changing the
// scenes and the expected errors as well.
class Fielded : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<Fielded>& f) {
        f.Add("count", &Fielded::count)
            .Add("speed", &Fielded::speed)
            .Add("flag", &Fielded::flag)
            .Add("title", &Fielded::title)
            .Add("offset", &Fielded::offset)
            .Add("tint", &Fielded::tint)
            .Add("side", &Fielded::side)
            .Add("numbers", &Fielded::numbers)
            .Add("stops", &Fielded::stops)
            .Add("target", &Fielded::target)
            .Add("probe", &Fielded::probe)
            .Add("spawn", &Fielded::spawn);
    }
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string title;
    engine::Vector3 offset;
    engine::Color tint;
    Side side = Side::Left;
    std::vector<int> numbers;
    std::vector<Stop> stops;
    engine::Handle<engine::GameObject> target;
    // A reference to a component: the object named by the id must carry a Probe, or the load fails
    // with "has no Probe".
    engine::Handle<Probe> probe;
    std::shared_ptr<const engine::Prefab> spawn;
};

// A component whose Component base is not at the start of the object: a polymorphic first base
// takes offset 0.
struct Tally {
    virtual ~Tally() = default;
    // Zeros at the front of the object. A field written through a pointer that was not adjusted to
    // the right base could land here, which the test below looks for.
    long long entries[4] = {};
};
class SecondBase : public Tally, public engine::Behaviour {
  public:
    static void Describe(engine::Fields<SecondBase>& f) { f.Add("count", &SecondBase::count); }
    int count = 0;
};

}  // namespace

// A specialization of an engine template cannot be declared inside the unnamed namespace, so that
// namespace is closed here and opened again after it. The order of the table is also the order of
// the names in the "expected one of Left, Right" message.
template <>
struct engine::EnumNames<Side> {
    static constexpr std::pair<const char*, Side> values[] = {{"Left", Side::Left},
                                                              {"Right", Side::Right}};
};

namespace {

// Marker's Arrow refers back to the id of its own root, which shows whether ids stay within one
// prefab. Loop names itself as its prefab, so expanding it would never end without a depth limit.
const std::map<std::string, std::string> kPrefabs = {
    {"Marker", R"({"id": "root", "name": "Marker", "tag": "tagCheckpoint",
                  "components": [{"type": "Probe", "fields": {"label": "marker"}}],
                  "children": [{"name": "Arrow", "components": [{"type": "Fielded",
                     "fields": {"target": {"ref": "root"}}}]}]})"},
    {"Loop", R"({"prefab": "Loop"})"},
};

// Scenes name component types by text, so the types must be registered before a World loads or
// validates one. SetUp runs before each test, so the same types are registered again and again in
// one run.
class SceneLoader : public ::testing::Test {
  protected:
    void SetUp() override {
        Probe::Register();
        engine::components().Register<Fielded>();
        engine::components().Register<SecondBase>();
    }
};

// A refers to "b" and "m", which stand later in the file, so references can be resolved only after
// the objects they name have been read.
TEST_F(SceneLoader, ReadsEveryFieldKindReferencesAndPrefabOverrides) {
    const std::string scene = R"({"objects": [
      {"id": "a", "name": "A", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Fielded", "fields": {
          "count": -7, "speed": 2.5, "flag": true, "title": "Bus", "offset": [0, 1, 0],
          "tint": "#FF000080", "side": "Right", "numbers": [3, 1, 2],
          "stops": [{"label": "first", "marker": {"ref": "m"}}, {"label": "second", "marker": null}],
          "target": {"ref": "b"}, "probe": {"ref": "b", "component": "Probe"}, "spawn": "Marker"}}]},
      {"id": "b", "name": "B", "components": [{"type": "Probe", "fields": {"label": "b"}}]},
      {"prefab": "Marker", "id": "m", "name": "Gate", "position": [5, 0, 0],
       "overrides": [{"path": "Arrow", "active": false},
                     {"components": [{"type": "Probe", "fields": {"label": "gate"}}]}]}
    ]})";
    World world({{"Main", scene}}, kPrefabs);
    world.Load("Main");

    auto& a = world.Object("A");
    EXPECT_EQ(a.transform().position(), (engine::Vector3{1, 2, 3}));
    EXPECT_NEAR(a.transform().eulerAngles().y, 90, 1e-3);
    const Fielded& f = *a.GetComponent<Fielded>();
    EXPECT_EQ(f.count, -7);
    EXPECT_FLOAT_EQ(f.speed, 2.5f);
    EXPECT_TRUE(f.flag);
    EXPECT_EQ(f.title, "Bus");
    EXPECT_EQ(f.offset, (engine::Vector3{0, 1, 0}));
    // The last two digits of "#FF000080" are the alpha: hex 80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(f.tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(f.side, Side::Right);
    EXPECT_EQ(f.numbers, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(f.stops.size(), 2u);
    // "m" is the id of a prefab instance, and it leads to the instance's root object, named "Gate"
    // by the scene.
    EXPECT_EQ(f.stops[0].marker.Get(), &world.Object("Gate"));
    // A null in the file leaves the handle empty and is not an error.
    EXPECT_FALSE(f.stops[1].marker);
    EXPECT_EQ(f.target.Get(), &world.Object("B"));
    EXPECT_EQ(f.probe->label, "b");
    ASSERT_TRUE(f.spawn);
    EXPECT_EQ(f.spawn->name, "Marker");

    auto& gate = world.Object("Gate");
    // The tag comes from the prefab, since the scene does not set one; the name, the position and
    // the Probe's label come from the scene. The override without a "path" applies to the root of
    // the instance, the one with "Arrow" to that child.
    EXPECT_EQ(gate.tag(), "tagCheckpoint");
    EXPECT_EQ(gate.GetComponent<Probe>()->label, "gate");
    EXPECT_EQ(gate.transform().position(), (engine::Vector3{5, 0, 0}));
    auto& arrow = world.Object("Gate/Arrow");
    EXPECT_FALSE(arrow.activeSelf());
    // "root" is an id of the prefab file, not of the scene, yet it resolves to this instance's
    // root rather than to the stored prefab.
    EXPECT_EQ(arrow.GetComponent<Fielded>()->target.Get(), &gate) << "prefab ids stay its own";

    // The same prefab made at run time, by name and below A; it is active in the hierarchy because
    // A is active too.
    auto& spawned = engine::Instantiate(world.engine(), "Marker", &a.transform());
    EXPECT_EQ(spawned.transform().parent(), &a.transform());
    EXPECT_TRUE(spawned.activeInHierarchy());
}

// Overrides are applied in file order, so for a field set twice the later one wins.
TEST_F(SceneLoader, AFieldSetTwiceInOneFileKeepsTheLastValueWithItsReferences) {
    // The second override replaces the list the first one's reference fix-ups pointed into.
    const std::string scene = R"({"objects": [
      {"id": "b", "name": "B"},
      {"id": "c", "name": "C"},
      {"prefab": "Marker", "name": "Gate", "overrides": [
        {"path": "Arrow", "components": [{"type": "Fielded", "fields": {"stops": [
           {"label": "old", "marker": {"ref": "b"}}, {"label": "old2", "marker": {"ref": "b"}}]}}]},
        {"path": "Arrow", "components": [{"type": "Fielded", "fields": {"stops": [
           {"label": "new", "marker": {"ref": "c"}}], "target": {"ref": "c"}}}]}]}
    ]})";
    World world({{"Main", scene}}, kPrefabs);
    world.Load("Main");

    const Fielded& arrow = *world.Object("Gate/Arrow").GetComponent<Fielded>();
    // One stop, not three: a list in an override replaces the earlier list and is not appended to
    // it.
    ASSERT_EQ(arrow.stops.size(), 1u);
    EXPECT_EQ(arrow.stops[0].label, "new");
    // B here would mean that a reference of the replaced list had still been applied to the new
    // one.
    EXPECT_EQ(arrow.stops[0].marker.Get(), &world.Object("C"));
    EXPECT_EQ(arrow.target.Get(), &world.Object("C"));
}

// The loader has to get from the component it created to the SecondBase around it, and the two do
// not share an address here.
TEST_F(SceneLoader, ReadsFieldsIntoAComponentWhoseComponentBaseIsNotFirst) {
    const std::string scene = R"({"objects": [{"name": "A", "components": [
                                {"type": "SecondBase", "fields": {"count": 7}}]}]})";
    World world({{"Main", scene}});
    world.Load("Main");

    const SecondBase& read = *world.Object("A").GetComponent<SecondBase>();
    EXPECT_EQ(read.count, 7);
    // The count of 7 alone does not prove that nothing else was written, so the memory of the
    // first base is checked as well.
    for (long long entry : read.entries)
        EXPECT_EQ(entry, 0);
}

// Fill amount and volume are kept within 0 to 1: 1.5 and 3 load as 1, -0.5 and -1 load as 0. The
// load succeeds with the clamped value instead of reporting an error.
TEST_F(SceneLoader, FieldsWithAnInvariantLoadThroughTheirSetters) {
    const std::string scene = R"({"objects": [
      {"name": "Over", "components": [{"type": "Image", "fields": {"fillAmount": 1.5}},
                                      {"type": "AudioSource", "fields": {"volume": 3}}]},
      {"name": "Under", "components": [{"type": "Image", "fields": {"fillAmount": -0.5}},
                                       {"type": "AudioSource", "fields": {"volume": -1}}]}
    ]})";
    World world({{"Main", scene}});
    world.Load("Main");

    // The first pair is spelled out so that the list's element type can be deduced from it; the
    // second converts to that type.
    for (auto [object, kept] : {std::pair{"Over", 1.0f}, {"Under", 0.0f}}) {
        EXPECT_FLOAT_EQ(world.Object(object).GetComponent<engine::Image>()->fillAmount(), kept);
        EXPECT_FLOAT_EQ(world.Object(object).GetComponent<engine::AudioSource>()->volume(), kept);
    }
}

// The objects text goes into the children list of an object named Root, and the message is the
// expected error without the leading asset directory. The name becomes part of the test's name, so
// it must be unique and hold only letters and digits.
struct BrokenCase {
    const char* name;
    std::string objects;
    std::string message;
    // Prints the name alone; the objects text of one case is over 100000 characters long.
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

// Takes the registration from the fixture and adds the parameter, which TestWithParam could not do
// on top of an existing fixture.
class BrokenScenes : public SceneLoader, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenScenes, NameTheFileObjectAndField) {
    const BrokenCase& c = GetParam();
    // The text is placed inside a list, so a case may hold several objects parted by commas, as
    // DuplicateId does. The wrapper is also why the object paths in the messages start with
    // "Root/".
    World world({{"Main", R"({"objects": [{"name": "Root", "children": [)" + c.objects + "]}]}"}},
                kPrefabs);
    try {
        // Validation alone must find the error; no scene is loaded here.
        world.engine().scenes().ValidateBuildList();
        FAIL() << "expected a load error";
    } catch (const engine::LoadError& e) {
        // The whole message is compared, so a change of wording in the loader has to be repeated
        // in the cases.
        EXPECT_EQ(std::string(e.what()), world.assetsDir() + "/" + c.message);
    }
}

// 4294967296 is 2 to the power 32: cut down to 32 bits it would become 0 and pass unnoticed, so
// the range has to be checked before the value is narrowed. An object without a name is shown in
// the path by its prefab: as "prefab "Ghost"" when that is unknown, as "Marker" when it is found.
// The error for Loop names the prefab's file and not the scene that uses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScenes,
    ::testing::Values(
        BrokenCase{"UnknownComponent", R"({"name": "Bus", "components": [{"type": "Rocket"}]})",
                   "scenes/Main.json: Root/Bus: unknown component type \"Rocket\""},
        BrokenCase{
            "UnknownField",
            R"({"name": "Bus", "components": [{"type": "Fielded", "fields": {"colour": 1}}]})",
            "scenes/Main.json: Root/Bus: Fielded.colour: unknown field"},
        BrokenCase{
            "WrongType",
            R"({"name": "Bus", "components": [{"type": "Fielded", "fields": {"count": "x"}}]})",
            "scenes/Main.json: Root/Bus: Fielded.count: expected a 32-bit integer, got \"x\""},
        BrokenCase{
            "IntegerOutOfRange",
            R"({"name": "Bus", "components": [{"type": "Fielded", "fields": {"count": 4294967296}}]})",
            "scenes/Main.json: Root/Bus: Fielded.count: expected a 32-bit integer, got 4294967296"},
        BrokenCase{"WrongTypeInsideRecordList",
                   R"({"name": "Bus", "components": [{"type": "Fielded", "fields":
                       {"stops": [{"label": "ok"}, {"label": 3}]}}]})",
                   "scenes/Main.json: Root/Bus: Fielded.stops[1].label: expected a text, got 3"},
        BrokenCase{
            "UnknownId",
            R"({"name": "Bus", "components": [{"type": "Fielded", "fields": {"target": {"ref": "nope"}}}]})",
            "scenes/Main.json: Root/Bus: Fielded.target: unknown id \"nope\""},
        BrokenCase{
            "ReferencedObjectLacksComponent",
            R"({"id": "x", "name": "Bus", "components": [{"type": "Fielded", "fields": {"probe": {"ref": "x"}}}]})",
            "scenes/Main.json: Root/Bus: Fielded.probe: Root/Bus has no Probe"},
        BrokenCase{
            "UnknownAsset",
            R"({"name": "Bus", "components": [{"type": "Fielded", "fields": {"spawn": "Ghost"}}]})",
            "scenes/Main.json: Root/Bus: Fielded.spawn: unknown prefab asset \"Ghost\""},
        BrokenCase{
            "UnknownEnumName",
            R"({"name": "Bus", "components": [{"type": "Fielded", "fields": {"side": "Up"}}]})",
            "scenes/Main.json: Root/Bus: Fielded.side: unknown value \"Up\" (expected one of Left, "
            "Right)"},
        BrokenCase{"UnknownObjectKey", R"({"name": "Bus", "colour": "red"})",
                   "scenes/Main.json: Root/Bus: unknown key \"colour\" in an object"},
        BrokenCase{"DuplicateId", R"({"id": "x", "name": "A"}, {"id": "x", "name": "B"})",
                   "scenes/Main.json: Root/B: duplicate id \"x\""},
        BrokenCase{"BadPosition", R"({"name": "Bus", "position": [1, 2]})",
                   "scenes/Main.json: Root/Bus: position: expected a list of 3 numbers, got [1,2]"},
        BrokenCase{"UnknownPrefab", R"({"prefab": "Ghost"})",
                   "scenes/Main.json: Root/prefab \"Ghost\": unknown prefab \"Ghost\""},
        BrokenCase{
            "OverridePathMissing", R"({"prefab": "Marker", "overrides": [{"path": "Nope"}]})",
            "scenes/Main.json: Root/Marker: override path \"Nope\" matches no child of the prefab"},
        BrokenCase{"PrefabContainsItself", R"({"prefab": "Loop"})",
                   "prefabs/Loop.json: prefab \"Loop\": prefabs nested deeper than 16: does "
                   "\"Loop\" contain itself?"}),
    [](const auto& info) { return std::string(info.param.name); });

// `count` copies of `open`, then `middle`, then `count` copies of `close`.
std::string Nested(const std::string& open, const std::string& middle, const std::string& close,
                   int count) {
    // With "[", "x", "]" and 2 the result is "[[x]]"; a count of 0 gives the middle alone. The
    // case that nests 120 brackets in a field has eight more brackets and braces opened around it,
    // 128 in all, so it just stays within the parser's limit and reaches the field's type check.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += open;
    text += middle;
    for (int i = 0; i < count; ++i)
        text += close;
    return text;
}

// What a careless generator or an attacker puts in a scene: deep nesting, huge numbers, huge
// values in an error message. Each is refused with a short message, never a crash or a stall.
INSTANTIATE_TEST_SUITE_P(
    Hostile, BrokenScenes,
    ::testing::Values(
        BrokenCase{"ChildrenTenThousandDeep",
                   Nested(R"({"name": "A", "children": [)", R"({"name": "B"})", "]}", 10000),
                   "scenes/Main.json: not valid JSON: values nested deeper than 128"},
        BrokenCase{"NumberBeyondDouble", R"({"name": "Bus", "position": [1e400, 0, 0]})",
                   "scenes/Main.json: not valid JSON: [json.exception.out_of_range.406] number "
                   "overflow parsing '1e400'"},
        BrokenCase{
            "NumberBeyondFloat",
            R"({"name": "Bus", "components": [{"type": "Fielded", "fields": {"speed": 1e300}}]})",
            "scenes/Main.json: Root/Bus: Fielded.speed: number out of range: 1e+300"},
        BrokenCase{"PositionBeyondFloat", R"({"name": "Bus", "position": [0, -1e39, 0]})",
                   "scenes/Main.json: Root/Bus: position: expected a list of 3 numbers, got "
                   "[0,-1e+39,0]"},
        BrokenCase{"DeepValueShownShort",
                   R"({"name": "Bus", "components": [{"type": "Fielded", "fields": {"count": )" +
                       Nested("[", "\"" + std::string(500, 'x') + "\"", "]", 120) + "}}]}",
                   "scenes/Main.json: Root/Bus: Fielded.count: expected a 32-bit integer, got " +
                       std::string(60, '[') + "... (an array of 1 elements)"},
        BrokenCase{"LongTextShownShort",
                   R"({"name": "Bus", "components": [{"type": "Fielded", "fields": {"count": ")" +
                       std::string(100000, 'y') + "\"}}]}",
                   "scenes/Main.json: Root/Bus: Fielded.count: expected a 32-bit integer, got \"" +
                       std::string(59, 'y') + "... (a text of 100000 bytes)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The scenes after the first are parsed beside the building of those before them; still the
// first broken one in the list is the one named, and a good list is parsed once for its loads.
TEST(BuildListCheck, NamesTheFirstBrokenSceneOfTheListThoughLaterOnesAreParsedBesideIt) {
    const std::string good = R"({"objects": [{"name": "Root"}]})";
    const std::string unknownType =
        R"({"objects": [{"name": "Bus", "components": [{"type": "Rocket"}]}]})";
    // The message is only the beginning of the expected error, after the asset directory.
    struct Case {
        std::vector<std::pair<std::string, std::string>> scenes;
        std::string message;
    };
    // In the first case C fails at parsing and B only when its objects are built, yet B must be
    // named because it stands earlier. In the second the fault is in the last scene, after two
    // good ones. In the third both scenes fail at parsing, and the first is named.
    for (const Case& c : {
             Case{{{"A", good}, {"B", unknownType}, {"C", "{"}},
                  "scenes/B.json: Bus: unknown component type \"Rocket\""},
             Case{{{"A", good}, {"B", good}, {"C", "[1,]"}}, "scenes/C.json: not valid JSON: "},
             Case{{{"A", "nope"}, {"B", "{"}}, "scenes/A.json: not valid JSON: "},
         }) {
        SCOPED_TRACE(c.message);
        World world(c.scenes);
        try {
            world.engine().scenes().ValidateBuildList();
            FAIL() << "expected a load error";
        } catch (const engine::LoadError& e) {
            // rfind with position 0 can match only at the start of the text, so this asks whether
            // the error begins with the expected one. The JSON library's own description after
            // "not valid JSON: " is left open.
            EXPECT_EQ(std::string(e.what()).rfind(world.assetsDir() + "/" + c.message, 0), 0u)
                << e.what();
        }
    }
    World world({{"A", good}, {"B", R"({"objects": [{"name": "Second"}]})"}});
    world.engine().scenes().ValidateBuildList();
    // With the file gone, the load below can only succeed from what validation has already parsed.
    std::filesystem::remove(world.assetsDir() + "/scenes/B.json");
    world.Load("B");
    EXPECT_NE(world.engine().scenes().activeScene()->roots().size(), 0u);
}

}  // namespace
