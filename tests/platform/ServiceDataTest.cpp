/*
 * Feeds scenes with one mistake each through build-list validation and compares the whole error
 * text. A row's component JSON is spliced into a fixed scene beside a Panel, its extra files go
 * into the assets folder, and ValidateBuildList must then throw a LoadError that starts with that
 * folder and goes on with the row's message. Panel supplies the click actions that the wired calls
 * name, so it is registered before the world is built.
 */
#include <gtest/gtest.h>

#include "platform/base/LoadError.h"
#include "platform/engine/Fields.h"
#include "platform/ui/ClickActions.h"
#include "support/World.h"

using testing_support::World;

namespace {

// The target of the wired calls. One action takes nothing and the other takes an int, so a
// surplus, a missing and a mistyped argument can each be provoked.
class Panel : public engine::Behaviour {
  public:
    // Declares no fields, only two click actions under the names that the scene JSON gives as
    // "method". "Fly" is not added, which makes it the unknown action.
    static void Describe(engine::Fields<Panel>&) {
        engine::ClickActions::Add("Close", &Panel::Close);
        engine::ClickActions::Add("Open", &Panel::Open);
    }
    void Close() {}
    void Open(int) {}
};

struct BrokenCase {
    const char* name;
    // Spliced in after the Panel and its comma, so it must be a complete component object without
    // a comma of its own.
    std::string components;  // of the object "UI/Bus", whose id is "bus"
    // Asset path to file text. Left empty when the scene alone causes the error.
    std::map<std::string, std::string> files;
    std::string message;      // after the assets folder
    std::string logged = "";  // an error line that says more, after the assets folder
    // Makes gtest print the row's name instead of a dump of its bytes.
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenServiceData : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenServiceData, NameTheFileObjectAndField) {
    const BrokenCase& c = GetParam();
    engine::components().Register<Panel>();
    // The first piece stops inside the component list, and the tail closes the components, Bus,
    // the children, UI, the objects and the root in that order.
    World world({{"Main", R"({"objects": [{"name": "UI", "children": [{"id": "bus", "name": "Bus",
        "components": [{"type": "Panel"}, )" +
                              c.components + "]}]}]}"}});
    // The world owns the assets folder, so the files can be written only once it exists, and they
    // must be there before validation reads them.
    for (const auto& [path, text] : c.files)
        world.WriteAsset(path, text);
    try {
        world.engine().scenes().ValidateBuildList();
        // FAIL returns from the test, so the log is not checked when nothing was thrown.
        FAIL() << "expected a load error";
    } catch (const engine::LoadError& e) {
        // Equality rather than a search: the file, the object path, the field with its index and
        // the wording must all match.
        EXPECT_EQ(std::string(e.what()), world.assetsDir() + "/" + c.message);
    }
    // Used where the exception only calls the sprite unknown and the reason, a file that is no
    // PNG, goes to the log.
    if (!c.logged.empty()) {
        EXPECT_TRUE(
            world.log().Contains(engine::LogLevel::Error, world.assetsDir() + "/" + c.logged));
    }
}

// Wraps a single call in a Button's onClick list. It is the first entry, hence the "onClick[0]" in
// the expected messages.
std::string Wired(const std::string& call) {
    return R"({"type": "Button", "fields": {"onClick": [)" + call + "]}}";
}

// A valid manifest that knows only "Horn", so the lookup of "Siren" fails and not the manifest
// itself.
const std::map<std::string, std::string> kManifest = {
    {"audio/manifest.json", R"({"clips": {"Horn": {"length": 1}}})"}};

// A bad reference is reported at the scene field that holds it, but a bad service file is reported
// under its own path: the length of -1 names audio/manifest.json and the colour "red" names
// materials/Paint.json.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenServiceData,
    ::testing::Values(
        BrokenCase{"UnknownClickAction",
                   Wired(R"({"target": {"ref": "bus", "component": "Panel"}, "method": "Fly"})"),
                   {},
                   "scenes/Main.json: UI/Bus: Button.onClick[0]: Panel has no click action "
                   "\"Fly\""},
        BrokenCase{"ClickTargetWithoutComponent",
                   Wired(R"({"target": {"ref": "bus"}, "method": "Close"})"),
                   {},
                   "scenes/Main.json: UI/Bus: Button.onClick[0]: a wired call on an object (no "
                   "\"component\") must be \"SetActive\" with an \"argument\" of true or false"},
        BrokenCase{"ClickArgumentMissing",
                   Wired(R"({"target": {"ref": "bus", "component": "Panel"}, "method": "Open"})"),
                   {},
                   "scenes/Main.json: UI/Bus: Button.onClick[0]: Panel.Open needs an "
                   "\"argument\""},
        BrokenCase{"ClickArgumentOfTheWrongType",
                   Wired(R"({"target": {"ref": "bus", "component": "Panel"}, "method": "Open",
                       "argument": "two"})"),
                   {},
                   "scenes/Main.json: UI/Bus: Button.onClick[0].argument: expected a 32-bit "
                   "integer, got \"two\""},
        BrokenCase{"ClickArgumentNotTaken",
                   Wired(R"({"target": {"ref": "bus", "component": "Panel"}, "method": "Close",
                       "argument": 1})"),
                   {},
                   "scenes/Main.json: UI/Bus: Button.onClick[0]: Panel.Close takes no argument"},
        BrokenCase{"UnknownClip", R"({"type": "AudioSource", "fields": {"clip": "Siren"}})",
                   kManifest,
                   "scenes/Main.json: UI/Bus: AudioSource.clip: unknown audio asset \"Siren\""},
        BrokenCase{"ClipWithoutLength",
                   R"({"type": "AudioSource", "fields": {"clip": "Horn"}})",
                   {{"audio/manifest.json", R"({"clips": {"Horn": {"length": -1}}})"}},
                   "audio/manifest.json: clips.Horn: expected {\"length\": seconds, 0 or more}"},
        BrokenCase{"UnknownSprite",
                   R"({"type": "Image", "fields": {"sprite": "Ghost"}})",
                   {},
                   "scenes/Main.json: UI/Bus: Image.sprite: unknown sprite asset \"Ghost\""},
        BrokenCase{"SpriteThatIsNoPicture",
                   R"({"type": "Image", "fields": {"sprite": "Fake"}})",
                   {{"sprites/Fake.png", "GIF89a, not a PNG at all"}},
                   "scenes/Main.json: UI/Bus: Image.sprite: unknown sprite asset \"Fake\"",
                   "sprites/Fake.png: not a PNG picture of at most 16384 pixels a side"},
        BrokenCase{"UnknownMaterial",
                   R"({"type": "Renderer", "fields": {"materials": ["Chrome"]}})",
                   {},
                   "scenes/Main.json: UI/Bus: Renderer.materials[0]: unknown material asset "
                   "\"Chrome\""},
        BrokenCase{"MaterialWithABadColour",
                   R"({"type": "Renderer", "fields": {"materials": ["Paint"]}})",
                   {{"materials/Paint.json", R"({"colors": {"_Color": "red"}})"}},
                   "materials/Paint.json: colors._Color: expected a colour \"#RRGGBB\" or "
                   "\"#RRGGBBAA\", got \"red\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
