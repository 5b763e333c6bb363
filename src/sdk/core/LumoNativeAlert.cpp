/*
 * Passes the alert on unchanged to the Android class, which does the work.
 */
#include "sdk/core/LumoNativeAlert.h"

#include "sdk/core/LumoNativeAlertAndroid.h"

namespace LumoNativePopup {

void LumoNativeAlert::showAlertBox(engine::Engine& engine, const std::string& msg) {
    LumoNativeAlertAndroid::showAlertBox(engine, msg);
}

}  // namespace LumoNativePopup
