/*
 * Update turns the object by `speed` without delta time, so the spin follows the frame rate: the
 * default 5 gives 300 degrees a second at 60 frames.
 */
#include "level/objectrotate.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

void objectrotate::Describe(engine::Fields<objectrotate>& fields) {
    fields.Add("speed", &objectrotate::speed);
}

void objectrotate::OnEnable() {
    engine().time().SetTimeScale(1);
}

void objectrotate::Start() {
    engine().time().SetTimeScale(1);
}

void objectrotate::Update() {
    transform().Rotate({0, speed, 0});
}
