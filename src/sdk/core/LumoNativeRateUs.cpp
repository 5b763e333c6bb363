/*
 * Builds the store link from the running app's identifier, so no package name is fixed here.
 */
#include "sdk/core/LumoNativeRateUs.h"

#include "platform/engine/Engine.h"

std::string LumoNativeRateUs::StoreLink() {
    return "market://details?id=" + engine::app().identifier();
}

void LumoNativeRateUs::openNativeRateUs() {
    engine::app().OpenURL(StoreLink());
}
