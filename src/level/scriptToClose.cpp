/*
 * Enabling restarts the count, Update adds each frame's time, and passing the limit switches the
 * object off until something shows it again.
 */
#include "level/scriptToClose.h"

#include "platform/engine/Engine.h"

void scriptToClose::OnEnable() {
    engine().time().SetTimeScale(1);
    timeMax = 2.49f;
    currentTime = 0;
}

void scriptToClose::Update() {
    currentTime += static_cast<float>(engine().time().deltaTime());
    if (currentTime > timeMax)
        closeFunction();
}

void scriptToClose::closeFunction() {
    gameObject().SetActive(false);
}
