/*
 * Manages ownership of a coroutine frame and builds the wait descriptions that co_await moves into
 * its promise. The seconds waits fix an absolute deadline when called: at game time 10,
 * WaitForSeconds(2) stores 12.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Engine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far has no other owner, so it must be destroyed before the handle is
        // overwritten.
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

RoutineAwaiter WaitForSeconds(double seconds) {
    return {{RoutineWait::Kind::GameSeconds, engine::time().time() + seconds, 0, {}}};
}

RoutineAwaiter WaitForSecondsRealtime(double seconds) {
    return {
        {RoutineWait::Kind::RealSeconds, engine::time().realtimeSinceStartup() + seconds, 0, {}}};
}

RoutineAwaiter NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, engine::time().frameCount(), {}}};
}

RoutineAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0, 0, std::move(condition)}};
}

}  // namespace engine
