/*
 * Passes the header's constant to the application once, in Start.
 */
#include "level/targetFrameRate.h"

#include "platform/engine/Engine.h"

void targetFrameRate::Start() {
    engine().app().SetTargetFrameRate(kFramesPerSecond);
}
