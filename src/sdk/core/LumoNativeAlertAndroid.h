#pragma once
// The Android side of the native alert: through the engine's Android bridge, a new object of the
// alert plugin's class for every alert, told to show the text with the application context.
#include <string>

#include "platform/android/AndroidJavaObject.h"

namespace LumoNativePopup {

class LumoNativeAlertAndroid {
  public:
    static constexpr const char* kPluginClass = "com.lumo.pellam.lumonativepopup.LumoNativePopup";

    // Calls the plugin's "showAlertBox" with (application context, msg).
    static void showAlertBox(engine::Engine& engine, const std::string& msg);

    // The plugin object of the engine's last alert.
    static engine::AndroidJavaObject& lumoPopup(engine::Engine& engine);
};

}  // namespace LumoNativePopup
