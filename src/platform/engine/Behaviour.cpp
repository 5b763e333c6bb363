#include "platform/engine/Behaviour.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

Behaviour::~Behaviour() {
    if ((tickSlots_[0] >= 0 || tickSlots_[1] >= 0) && Engine::CurrentOrNull()) {
        Engine::Current().lifecycle().Forget(*this);
    }
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value)
        return;
    enabled_ = value;
    if (Engine* engine = Engine::CurrentOrNull())
        engine->lifecycle().EnabledChanged(*this);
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
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) {
    Engine::Current().routines().Stop(id);
}

void Behaviour::StopAllCoroutines() {
    Engine::Current().routines().StopAll(*this);
}

}  // namespace engine
