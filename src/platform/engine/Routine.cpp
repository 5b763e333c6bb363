/*
 * Manages ownership of a coroutine frame and builds the wait records that routines suspend on.
 * Deadlines stay 0 here, since RoutineScheduler::Anchor fills them in after suspension.
 */
#include "platform/engine/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        // Empties the source, so that its destructor does not destroy the frame too.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

RoutineAwaiter WaitForSeconds(double seconds) {
    return {{RoutineWait::Kind::GameSeconds, seconds, 0, 0, {}}};
}

RoutineAwaiter WaitForSecondsRealtime(double seconds) {
    return {{RoutineWait::Kind::RealSeconds, seconds, 0, 0, {}}};
}

RoutineAwaiter NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, 0, 0, {}}};
}

RoutineAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0, 0, 0, std::move(condition)}};
}

}  // namespace engine
