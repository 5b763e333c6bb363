/*
 * Builds a store link from the app's package identifier and has the engine open it.
 */
#include "sdk/core/LumoNativeRateUs.h"

#include "platform/engine/Engine.h"

std::string LumoNativeRateUs::StoreLink(engine::Engine& engine) {
    return "market://details?id=" + engine.app().identifier();
}

void LumoNativeRateUs::openNativeRateUs(engine::Engine& engine) {
    engine.app().OpenURL(StoreLink(engine));
}
