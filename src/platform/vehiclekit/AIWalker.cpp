/*
 * Walks an object round a closed route by spending a fixed length each physics step, and lists it
 * as a traffic obstacle while enabled.
 */
#include "platform/vehiclekit/AIWalker.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/vehiclekit/AITrafficManager.h"

namespace engine {

void AIWalker::Describe(Fields<AIWalker>& f) {
    f.Add("route", &AIWalker::route_).Add("speed", &AIWalker::speed_);
}

void AIWalker::OnEnable() {
    AITrafficManager::AddObstacle(transform());
}

void AIWalker::OnDisable() {
    AITrafficManager::RemoveObstacle(transform());
}

void AIWalker::FixedUpdate() {
    if (route_.empty())
        return;
    float step = speed_ * static_cast<float>(time().fixedDeltaTime());
    Vector3 position = transform().position();
    // Several points may be passed in one step when they lie close together.
    for (std::size_t tries = 0; tries < route_.size() && step > 0; ++tries) {
        Vector3 to = route_[next_] - position;
        // Height is left out, so the walker keeps its own y whatever the route points say.
        to.y = 0;
        const float distance = to.Magnitude();
        if (distance > step) {
            position += to / distance * step;
            // The way to a point is straight, so one turn per point is enough.
            if (facing_ != next_) {
                transform().SetRotation(Quaternion::LookRotation(to));
                facing_ = next_;
            }
            break;
        }
        // With 0.5 to go and the point 0.2 away, the walker lands on it and has 0.3 left for the
        // next.
        position += to;
        step -= distance;
        next_ = (next_ + 1) % route_.size();
    }
    transform().SetPosition(position);
}

}  // namespace engine
