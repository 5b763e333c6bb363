/*
 * Checks when a button accepts a click and what the click then sets off. JSON scenes wire buttons
 * to a recording behaviour, whose shared journal shows which calls ran and in what order, while
 * the trace shows whether each click was taken and why not. Clicks arrive by object path, straight
 * on the button component, or as steps of a script. The fixtures clear journal and trace before
 * loading their scene, so a test sees just its own clicks.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "busgame/Platform.h"
#include "platform/base/Trace.h"
#include "platform/engine/Fields.h"
#include "platform/runner/ScenarioSteps.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickActions.h"
#include "platform/ui/UiSteps.h"
#include "support/World.h"

using testing_support::World;
using Calls = std::vector<std::string>;

namespace {

// The target of the scene's wired calls.
class Clicks : public engine::Behaviour {
  public:
    // One journal for the whole process, shared by all instances and tests, so it has to be
    // cleared wherever an exact list is compared.
    static Calls& Journal() {
        static Calls journal;
        return journal;
    }
    // The parameter stays unnamed because this type loads no fields. What it registers are the
    // method names that the onClick entries of the scenes refer to.
    static void Describe(engine::Fields<Clicks>&) {
        engine::ClickActions::Add("Hit", &Clicks::Hit);
        engine::ClickActions::Add("Add", &Clicks::Add);
        engine::ClickActions::Add("Say", &Clicks::Say);
        // One name, two actions: the scene's call picks by whether it gives an argument.
        engine::ClickActions::Add("Buy", static_cast<void (Clicks::*)()>(&Clicks::Buy));
        // The casts choose the overload, as &Clicks::Buy alone would be ambiguous.
        engine::ClickActions::Add("Buy", static_cast<void (Clicks::*)(int)>(&Clicks::Buy));
    }
    void Hit() { Journal().push_back("Hit"); }
    void Add(int amount) { Journal().push_back("Add " + std::to_string(amount)); }
    void Say(const std::string& text) { Journal().push_back("Say " + text); }
    void Buy() { Journal().push_back("Buy"); }
    void Buy(int bus) { Journal().push_back("Buy " + std::to_string(bus)); }
};

// Both optional pieces are pasted in front of another JSON key, so a piece that is not empty must
// end with a comma, as in "interactable": false, for Locked. The button calls Hit on the object
// with id "ui", which the scene must therefore contain with a Clicks component.
std::string ButtonObject(const std::string& name, const std::string& extra,
                         const std::string& fields = "") {
    return R"({"name": ")" + name + R"(", )" + extra + R"("components": [{"type": "Button", )" +
           R"("fields": {)" + fields +
           R"("onClick": [{"target": {"ref": "ui", "component": "Clicks"}, "method": "Hit"}]}}]})";
}

// Nearly every child of Canvas stands for one way a click can go. Folded has the zero scale on the
// parent, so its Inner button is refused for something it does not carry itself, while Flat is
// zero along one axis only. Clicks find objects by the path of their names; the ids serve the
// wired calls, such as Opener's to "hidden" and "label".
const std::string kMenu = R"({"objects": [{"id": "ui", "name": "UI", "components": [
    {"type": "Clicks"}]}, {"name": "Canvas", "children": [)" +
                          ButtonObject("Play", "") + "," +
                          ButtonObject("Locked", "", R"("interactable": false, )") + "," +
                          R"({"name": "Off", "components": [{"type": "Button", "enabled": false}]},
    {"id": "hidden", "name": "Hidden", "active": false, "children": [)" +
                          ButtonObject("Inner", "") + R"(]},
    {"id": "label", "name": "Label", "components": [{"type": "Text", "fields": {"text": "PLAY"}}]},
    {"name": "Opener", "components": [{"type": "Button", "fields": {"onClick": [
        {"target": {"ref": "hidden"}, "method": "SetActive", "argument": true},
        {"target": {"ref": "label"}, "method": "SetActive", "argument": false}]}}]},
    {"name": "Folded", "components": [{"type": "RectTransform", "fields": {"localScale": [0, 0, 0]}}],
     "children": [)" + ButtonObject("Inner", "") +
                          R"(]},
    {"name": "Flat", "components": [{"type": "RectTransform", "fields": {"localScale": [1, 0, 1]}},
        {"type": "Button"}]},
    {"name": "Blank", "components": [{"type": "Image", "enabled": false}, {"type": "Button"}]},
    {"name": "Shop", "components": [{"type": "Button", "fields": {"onClick": [
        {"target": {"ref": "ui", "component": "Clicks"}, "method": "Buy"},
        {"target": {"ref": "ui", "component": "Clicks"}, "method": "Buy", "argument": 3}]}}]},
    {"name": "Start", "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": [
        {"target": {"ref": "ui", "component": "Clicks"}, "method": "Add", "argument": 2},
        {"target": {"ref": "ui", "component": "Clicks"}, "method": "Say", "argument": "go"}]}}]}
    ]}]})";

class Buttons : public ::testing::Test {
  protected:
    void SetUp() override {
        // Registered before the load, because the scene names Clicks as a component type.
        engine::components().Register<Clicks>();
        Clicks::Journal().clear();
        world_.trace().SetRecording(true);
        world_.trace().ClearRecorded();
        world_.Load("Menu");
    }
    // Only hands the scene text over under its name; the objects come with the Load in SetUp.
    World world_{{{"Menu", kMenu}}};
};

TEST_F(Buttons, ClickCountsOnlyOnAnActiveEnabledInteractableButton) {
    struct Case {
        std::string path;
        const char* reason;  // null: clicked
    };
    const Case cases[] = {{"Canvas/Play", nullptr},
                          {"Canvas/Locked", "not interactable"},
                          {"Canvas/Off", "disabled"},
                          {"Canvas/Hidden/Inner", "inactive"},
                          {"Canvas/Label", "no button"},
                          {"Canvas/Missing", "no object"},
                          {"Canvas/Folded/Inner", "zero scale"},
                          {"Canvas/Flat", "zero scale"},
                          {"Canvas/Blank", "image disabled"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Clicks::Journal().clear();
        world_.trace().ClearRecorded();
        // The return value, the journal and the trace must agree: a refused click returns false,
        // calls nothing and still leaves its reason.
        EXPECT_EQ(engine::ClickAt(world_.engine(), c.path), c.reason == nullptr);
        EXPECT_EQ(Clicks::Journal(), c.reason ? Calls{} : Calls{"Hit"});
        // Exactly one line for each attempt, even when the path leads to no object.
        ASSERT_EQ(world_.trace().Recorded().size(), 1u);
        const auto& line = world_.trace().Recorded()[0];
        EXPECT_EQ(line["kind"], "click");
        EXPECT_EQ(line["path"], c.path);
        EXPECT_EQ(line["clicked"], c.reason == nullptr);
        // A click that was taken may have no reason key, so the lookup falls back to an empty
        // string.
        EXPECT_EQ(line.value("reason", ""), c.reason ? c.reason : "");
    }
    // Made interactable (or switched on), the same buttons count.
    world_.Object("Canvas/Locked").GetComponent<engine::Button>()->SetInteractable(true);
    world_.Object("Canvas/Hidden").SetActive(true);
    Clicks::Journal().clear();
    EXPECT_TRUE(engine::ClickAt(world_.engine(), "Canvas/Locked"));
    EXPECT_TRUE(engine::ClickAt(world_.engine(), "Canvas/Hidden/Inner"));
    // One Hit from each button: both had been refused in the table, and a single change of state
    // was enough to let them through.
    EXPECT_EQ(Clicks::Journal(), (Calls{"Hit", "Hit"}));
}

TEST_F(Buttons, WiredCallsRunFirstThenListenersWhichCanBeRemovedAndReplaced) {
    auto& button = *world_.Object("Canvas/Start").GetComponent<engine::Button>();
    // Builds a listener that adds the given text to the journal. The text is captured by value, as
    // the listener runs long after note has returned.
    auto note = [](std::string text) { return [text] { Clicks::Journal().push_back(text); }; };
    // The returned handle is what RemoveListener needs to find this one again.
    auto first = button.onClick().AddListener(note("first"));
    button.onClick().AddListener(note("second"));
    button.onClick().RemoveListener(first);
    ASSERT_TRUE(button.Click());
    // The scene's two calls come first, in the order written there, and then the one listener
    // left.
    EXPECT_EQ(Clicks::Journal(), (Calls{"Add 2", "Say go", "second"}));

    Clicks::Journal().clear();
    // Clears only what code has added. The calls wired in the scene survive, so "Add 2" and "Say
    // go" appear again below.
    button.onClick().RemoveAllListeners();
    button.onClick().AddListener(note("replacement"));
    button.Click();
    EXPECT_EQ(Clicks::Journal(), (Calls{"Add 2", "Say go", "replacement"}));
    EXPECT_EQ(button.image(), world_.Object("Canvas/Start").GetComponent<engine::Image>());
}

// Opener's targets name no component, so SetActive goes to the objects themselves. One click runs
// both calls, each with its own argument: Hidden goes on and Label goes off.
TEST_F(Buttons, WiredCallsSwitchObjectsOnAndOff) {
    ASSERT_TRUE(engine::ClickAt(world_.engine(), "Canvas/Opener"));
    EXPECT_TRUE(world_.Object("Canvas/Hidden").activeSelf());
    EXPECT_FALSE(world_.Object("Canvas/Label").activeSelf());
}

TEST_F(Buttons, ActionsOfOneNameDifferByTheirArgument) {
    ASSERT_TRUE(engine::ClickAt(world_.engine(), "Canvas/Shop"));
    // The entry without an argument reaches Buy(), and the one with 3 reaches Buy(int).
    EXPECT_EQ(Clicks::Journal(), (Calls{"Buy", "Buy 3"}));
}

TEST_F(Buttons, ThrowingListenerIsLoggedAndTheGameGoesOn) {
    auto& button = *world_.Object("Canvas/Play").GetComponent<engine::Button>();
    button.onClick().AddListener([] { throw std::runtime_error("bad handler"); });
    // The exception must not leave Click, and the click still counts as taken. Hit is in the
    // journal because the wired call ran before the throwing listener.
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(Clicks::Journal(), Calls{"Hit"});
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error,
                                      "Button.onClick threw on Canvas/Play: bad handler"));
}

TEST_F(Buttons, ClickStepOfAScript) {
    const auto script = std::filesystem::path(world_.assetsDir()) / "script.json";
    world_.WriteAsset("script.json", R"([{"step": "click", "path": "Canvas/Play"},
                                         {"step": "click", "path": "Canvas/Locked"}])");
    engine::ScenarioSteps steps;
    engine::AddPlatformSteps(steps);
    // Poll returns true for the Locked button as well: a step is done once the click has been
    // tried, whether or not the button took it. The refusal shows only in the trace.
    for (auto& step : steps.LoadScript(script.string()))
        EXPECT_TRUE(step->Poll(world_.engine()));
    EXPECT_EQ(Clicks::Journal(), Calls{"Hit"});
    EXPECT_EQ(world_.trace().Recorded().back()["reason"], "not interactable");

    world_.WriteAsset("bad.json", R"([{"step": "click", "button": "Canvas/Play"}])");
    // The step has "button" where "path" is expected, and that is reported while loading, before
    // any step is polled.
    EXPECT_THROW(
        steps.LoadScript((std::filesystem::path(world_.assetsDir()) / "bad.json").string()),
        engine::ScriptError);
}

// The offsets count upwards from the middle of the screen. At a height of 720, Top is centred 360
// - 300 = 60 pixels below the upper edge and Middle at 360. They call different methods, so the
// journal tells which of them was clicked.
const std::string kUnderBanner = R"({"objects": [{"id": "ui", "name": "UI",
    "components": [{"type": "Clicks"}]}, {"name": "Canvas", "children": [
    {"name": "Top", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [0, 300], "sizeDelta": [80, 40]}},
        {"type": "Button", "fields": {"onClick": [{"target": {"ref": "ui", "component": "Clicks"},
                                                   "method": "Hit"}]}}]},
    {"name": "Middle", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [0, 0], "sizeDelta": [80, 40]}},
        {"type": "Button", "fields": {"onClick": [{"target": {"ref": "ui", "component": "Clicks"},
                                                   "method": "Say", "argument": "middle"}]}}]}]}]})";

// Prepared in the same order as the fixture above, but with a scene that has one button near the
// upper edge and one in the centre.
class BannerCover : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::components().Register<Clicks>();
        Clicks::Journal().clear();
        world_.trace().SetRecording(true);
        world_.trace().ClearRecorded();
        world_.Load("Screen");
    }
    World world_{{{"Screen", kUnderBanner}}};
};

// A button whose middle lies under a banner (here the top 100 pixels of the 720 high screen)
// takes no click; one clear of it does.
TEST_F(BannerCover, NoClickGoesThroughABanner) {
    // The cover is a function asked about a place on the screen. This one looks only at y, which
    // grows downwards, so 60 is covered and 360 is not.
    engine::SetScreenCover(world_.engine(), [](float, float y, float, float) { return y < 100; });
    EXPECT_FALSE(engine::ClickAt(world_.engine(), "Canvas/Top"));
    EXPECT_EQ(world_.trace().Recorded().back()["reason"], "covered");
    EXPECT_TRUE(engine::ClickAt(world_.engine(), "Canvas/Middle"));
    // Had the click on Top gone through, its "Hit" would stand here before "Say middle".
    EXPECT_EQ(Clicks::Journal(), Calls{"Say middle"});
}

}  // namespace
