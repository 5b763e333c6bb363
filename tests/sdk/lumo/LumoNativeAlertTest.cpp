/*
 * Checks how a native alert reaches the Android plugin, by reading the calls that the world's
 * trace recorded. Each alert must create a fresh plugin object and then call its show method with
 * the application context and the text. Object ids are handed out in order within an engine, so
 * the exact ids expected here also show that nothing else was created in between.
 */
#include "sdk/core/LumoNativeAlert.h"

#include <gtest/gtest.h>

#include "platform/base/Trace.h"
#include "sdk/core/LumoNativeAlertAndroid.h"
#include "support/World.h"

namespace {

using Json = nlohmann::ordered_json;
using LumoNativePopup::LumoNativeAlert;
using LumoNativePopup::LumoNativeAlertAndroid;

// The plugin calls of the world's trace, without frame and time.
std::vector<Json> PluginCalls(const testing_support::World& world) {
    std::vector<Json> calls;
    // Each line is taken by value, so erasing keys below leaves the recorded trace as it was.
    for (Json line : world.trace().Recorded()) {
        if (line["kind"] == "android" && line["class"] == LumoNativeAlertAndroid::kPluginClass) {
            line.erase("frame");
            line.erase("time");
            calls.push_back(line);
        }
    }
    return calls;
}

TEST(LumoNativeAlertTest, EachAlertIsANewPluginObjectToldTheContextAndTheText) {
    testing_support::World world({{"First", std::string(R"({"objects": []})")}});
    // Recording has to be on before the first alert, or its two calls would be missing from the
    // comparison.
    world.trace().SetRecording(true);

    engine::Engine& engine = world.engine();
    LumoNativeAlert::showAlertBox(engine, "Rewarded video not available, Try again later.");
    // Read between the two alerts, because the second one replaces the object that lumoPopup
    // returns: 3 here, 4 at the end.
    const int first = LumoNativeAlertAndroid::lumoPopup(engine).id();
    LumoNativeAlert::showAlertBox(engine, "again");

    // The activity is object 1 and its application context 2; the plugin objects follow.
    const Json context = {{"object", 2}, {"class", "android.app.Application"}};
    const std::string plugin = LumoNativeAlertAndroid::kPluginClass;
    // ordered_json compares objects key by key in insertion order, so the keys below must stand in
    // the order the trace writes them, not merely have equal values.
    EXPECT_EQ(PluginCalls(world),
              (std::vector<Json>{
                  {{"kind", "android"},
                   {"call", "new"},
                   {"class", plugin},
                   {"object", 3},
                   {"args", Json::array()}},
                  {{"kind", "android"},
                   {"call", "method"},
                   {"class", plugin},
                   {"object", 3},
                   {"method", "showAlertBox"},
                   {"args", {context, "Rewarded video not available, Try again later."}}},
                  {{"kind", "android"},
                   {"call", "new"},
                   {"class", plugin},
                   {"object", 4},
                   {"args", Json::array()}},
                  {{"kind", "android"},
                   {"call", "method"},
                   {"class", plugin},
                   {"object", 4},
                   {"method", "showAlertBox"},
                   {"args", {context, "again"}}},
              }));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(LumoNativeAlertAndroid::lumoPopup(engine).id(), 4);
}

}  // namespace
