/*
 * Shows an alert in three dependent steps: fetch the player's current activity, ask it for the
 * application context, then hand that and the text to a new plugin object.
 */
#include "sdk/core/LumoNativeAlertAndroid.h"

#include "platform/android/AndroidBridge.h"

namespace LumoNativePopup {

void LumoNativeAlertAndroid::showAlertBox(const std::string& msg) {
    const engine::AndroidJavaObject activity =
        engine::AndroidJavaClass(engine::AndroidBridge::kPlayerClass)
            .GetStatic<engine::AndroidJavaObject>(engine::AndroidBridge::kActivityField);
    const auto context = activity.Call<engine::AndroidJavaObject>("getApplicationContext");
    // Replaces the previous alert's object; the static keeps this one referenced after the call
    // returns.
    lumoPopup = engine::AndroidJavaObject(kPluginClass);
    lumoPopup.Call("showAlertBox", context, msg);
}

}  // namespace LumoNativePopup
