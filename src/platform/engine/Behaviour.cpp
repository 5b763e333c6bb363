#include "platform/engine/Behaviour.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

Behaviour::~Behaviour() {
    if (lifecycle_ && (tickSlots_[0] >= 0 || tickSlots_[1] >= 0))
        lifecycle_->Forget(*this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value)
        return;
    enabled_ = value;
    if (lifecycle_)
        lifecycle_->EnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        // Switching the object off would end the routine at once; say so instead of hiding it.
        log().Error("Routine of " + TypeName() + " not started: " + gameObject().Path() +
                    " is inactive");
        return 0;
    }
    return engine().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) {
    // Routines start only on an awake behaviour, so without a lifecycle there is none to stop.
    if (lifecycle_)
        lifecycle_->routines().Stop(id);
}

}  // namespace engine
