/*
 * Polls the punch collider each frame and, when it is found on, starts a single timed routine that
 * switches it off.
 */
#include "level/DisableCOl.h"

void DisableCOl::Describe(engine::Fields<DisableCOl>& fields) {
    fields.Add("PunchCOllider", &DisableCOl::PunchCOllider).Add("time", &DisableCOl::time);
}

void DisableCOl::Start() {
    // A missing collider is reported here, once, with this object's path.
    PunchCOllider->SetEnabled(false);
}

void DisableCOl::Update() {
    engine::SphereCollider* punch = PunchCOllider.Get();
    if (!punch || !punch->enabled() || switchOffPending_)
        return;
    // Set before the routine starts, so the following frames, which still see the collider on,
    // don't start more.
    switchOffPending_ = true;
    StartCoroutine(SwitchOffLater());
}

engine::Routine DisableCOl::SwitchOffLater() {
    co_await engine::WaitForSeconds(time);
    switchOffPending_ = false;
    if (engine::SphereCollider* punch = PunchCOllider.Get())
        punch->SetEnabled(false);
}
