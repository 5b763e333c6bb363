/*
 * Shows an alert by taking the application context from the player's activity and handing it to a
 * new plugin object.
 */
#include "sdk/core/LumoNativeAlertAndroid.h"

#include "platform/android/AndroidBridge.h"

namespace LumoNativePopup {

namespace {
struct LastPopup {
    engine::AndroidJavaObject popup;
};
}  // namespace

engine::AndroidJavaObject& LumoNativeAlertAndroid::lumoPopup(engine::Engine& engine) {
    // State is looked up by the LastPopup type, giving the engine's own slot.
    return engine.State<LastPopup>().popup;
}

void LumoNativeAlertAndroid::showAlertBox(engine::Engine& engine, const std::string& msg) {
    const engine::AndroidJavaObject activity =
        engine::AndroidJavaClass(engine, engine::AndroidBridge::kPlayerClass)
            .GetStatic<engine::AndroidJavaObject>(engine::AndroidBridge::kActivityField);
    const auto context = activity.Call<engine::AndroidJavaObject>("getApplicationContext");
    // A reference into the engine's state: the assignment replaces the previous alert's object and
    // keeps the new one after this call returns.
    engine::AndroidJavaObject& popup = lumoPopup(engine);
    popup = engine::AndroidJavaObject(engine, kPluginClass);
    popup.Call("showAlertBox", context, msg);
}

}  // namespace LumoNativePopup
