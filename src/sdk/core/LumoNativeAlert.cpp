/*
 * Forwards the message unchanged, which keeps the Android bridge out of the header that callers
 * include.
 */
#include "sdk/core/LumoNativeAlert.h"

#include "sdk/core/LumoNativeAlertAndroid.h"

namespace LumoNativePopup {

void LumoNativeAlert::showAlertBox(const std::string& msg) {
    LumoNativeAlertAndroid::showAlertBox(msg);
}

}  // namespace LumoNativePopup
