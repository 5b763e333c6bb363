/*
 * Runs a script of inspect steps against a small loaded scene and checks what each one writes to
 * the trace. The scene, its assets and the script go into a World's asset directory; the steps are
 * polled in script order, so the recorded lines are matched to them by index.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "busgame/Platform.h"
#include "platform/base/Trace.h"
#include "platform/res/Assets.h"
#include "platform/runner/ScenarioSteps.h"
#include "support/World.h"

using testing_support::World;

namespace {

// Each child of Canvas shows one side of the report: written field values, an inactive object with
// two components, and a material list beside a Rigidbody.
const char* kScene = R"({"objects": [{"name": "Canvas", "children": [
    {"name": "Cash", "position": [1, 2, 3], "components": [
        {"type": "Text", "fields": {"text": "250", "color": "#FFD700"}}]},
    {"name": "Gauge", "active": false, "components": [
        {"type": "Image", "fields": {"sprite": "Lock", "fillAmount": 0.5}},
        {"type": "Button", "fields": {"interactable": false}}]},
    {"name": "Light", "components": [
        {"type": "Renderer", "fields": {"materials": ["Red"]}}, {"type": "Rigidbody"}]}]}]})";

TEST(Inspect, WritesWhatAPlayerSeesOfTheObject) {
    World world({{std::string("Main"), std::string(kScene)}});
    world.WriteAsset("sprites/Lock.png",
                     *engine::ReadFile(std::string(BUSGAME_ASSETS_DIR) + "/sprites/Lock.png"));
    world.WriteAsset("materials/Red.json", R"({"colors": {"_Color": "#FF0000"}})");
    world.WriteAsset("script.json", R"([{"step": "inspect", "path": "Canvas/Cash"},
                                        {"step": "inspect", "path": "Canvas/Gauge"},
                                        {"step": "inspect", "path": "Canvas/Light"},
                                        {"step": "inspect", "path": "Canvas/Nothing"}])");
    world.Load("Main");
    engine::ScenarioSteps steps;
    engine::AddPlatformSteps(steps);
    world.trace().SetRecording(true);
    // Cleared after loading, so that the indexes below start at the first inspect step.
    world.trace().ClearRecorded();
    const auto script = std::filesystem::path(world.assetsDir()) / "script.json";
    // One Poll per step must be enough for an inspect to write its line.
    for (auto& step : steps.LoadScript(script.string()))
        step->Poll(world.engine());
    const auto lines = world.trace().Recorded();

    ASSERT_EQ(lines.size(), 4u);
    using Json = nlohmann::ordered_json;
    EXPECT_EQ(lines[0]["kind"], "inspect");
    EXPECT_EQ(lines[0]["active"], true);
    EXPECT_EQ(lines[0]["position"], Json::parse("[1.0, 2.0, 3.0]"));
    // The colour comes back with its alpha: "#FFD700" is reported as "#FFD700FF".
    EXPECT_EQ(lines[0]["components"],
              Json::parse(R"([{"type": "Text", "text": "250", "color": "#FFD700FF"}])"));
    EXPECT_EQ(lines[1]["active"], false);
    EXPECT_EQ(lines[1]["components"], Json::parse(R"([
        {"type": "Image", "enabled": true, "sprite": "Lock", "overrideSprite": null,
         "fillAmount": 0.5, "color": "#FFFFFFFF"},
        {"type": "Button", "enabled": true, "interactable": false}])"));
    // The Rigidbody has no entry in the expected list.
    EXPECT_EQ(lines[2]["components"], Json::parse(R"([{"type": "Renderer", "enabled": true,
        "materials": [{"name": "Red", "colors": {"_Color": "#FF0000FF"}}]}])"));
    // A path that leads nowhere still yields a line, which keeps the count at four.
    EXPECT_EQ(lines[3]["found"], false);
}

}  // namespace
