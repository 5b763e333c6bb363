/*
 * Drives the Java bridge as a plugin wrapper would and checks both sides of it: the answers the
 * caller gets and the lines left in the trace. Static fields, constructors and methods each record
 * one line, in call order, so the checks at the end pick lines by index. Adding, removing or
 * moving a bridge call shifts those indexes and the expected count.
 */
#include <gtest/gtest.h>

#include "platform/android/AndroidBridge.h"
#include "platform/base/Trace.h"
#include "support/World.h"

using testing_support::World;

namespace {

// The way a native plugin is reached: the activity from the player class, its application
// context, then a plugin object and a call on it.
TEST(AndroidBridge, CallsReachTheTraceAndThePlatformAnswersItsOwnPart) {
    World world({{"Main", std::string(R"({"objects": []})")}});
    world.trace().SetRecording(true);
    world.trace().ClearRecorded();

    engine::AndroidJavaClass player(world.engine(), engine::AndroidBridge::kPlayerClass);
    auto activity = player.GetStatic<engine::AndroidJavaObject>("currentActivity");
    auto context = activity.Call<engine::AndroidJavaObject>("getApplicationContext");
    engine::AndroidJavaObject popup(world.engine(), "com.example.Popup");
    popup.Call("showAlertBox", context, "No video");
    EXPECT_EQ(popup.Call<int>("count", 3, true), 0) << "unknown calls answer nothing";
    // An unknown field gives an object that tests false, and the read is traced all the same.
    EXPECT_FALSE(player.GetStatic<engine::AndroidJavaObject>("nothing"));

    ASSERT_TRUE(activity);
    EXPECT_EQ(activity.className(), "android.app.Activity");
    EXPECT_EQ(context.className(), "android.app.Application");
    // Asking again must give the same object, not a new one. This call is the seventh line counted
    // below.
    EXPECT_EQ(activity.Call<engine::AndroidJavaObject>("getApplicationContext").id(), context.id());
    std::vector<nlohmann::ordered_json> lines;
    for (auto line : world.trace().Recorded()) {
        EXPECT_EQ(line["kind"], "android");
        // The stamps and the kind are taken off so that each line can be compared whole. Key order
        // counts in that comparison, since ordered_json keeps its keys in the order written.
        line.erase("frame");
        line.erase("time");
        line.erase("kind");
        lines.push_back(line);
    }
    const int popupId = popup.id();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], (nlohmann::ordered_json{{"call", "static"},
                                                {"class", "engine.android.Player"},
                                                {"field", "currentActivity"}}));
    EXPECT_EQ(lines[2], (nlohmann::ordered_json{{"call", "new"},
                                                {"class", "com.example.Popup"},
                                                {"object", popupId},
                                                {"args", nlohmann::ordered_json::array()}}));
    // An object passed as an argument is traced by its id and class, a string as itself.
    EXPECT_EQ(
        lines[3],
        (nlohmann::ordered_json{
            {"call", "method"},
            {"class", "com.example.Popup"},
            {"object", popupId},
            {"method", "showAlertBox"},
            {"args",
             {{{"object", context.id()}, {"class", "android.app.Application"}}, "No video"}}}));
    EXPECT_EQ(lines[4]["args"], nlohmann::ordered_json::parse("[3, true]"));
    // A default-made object refers to nothing Java-side, so a call on it throws.
    EXPECT_THROW(engine::AndroidJavaObject().Call("anything"), std::invalid_argument);
}

}  // namespace
