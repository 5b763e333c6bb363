#include "platform/vehiclekit/AIWalker.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehiclekit/AITrafficManager.h"
#include "platform/vehiclekit/Vehicle.h"

namespace engine {

namespace {
// How far from a standing vehicle's box a walker keeps: its own half width and a little air.
constexpr float kClearance = 0.45f;
// Past this much beyond the box the vehicle is forgotten.
constexpr float kForgetBeyond = 2.0f;
}  // namespace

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
    Transform& at = transform();
    float step = speed_ * static_cast<float>(Time::kFixedDeltaTime);
    const Vector3 from = at.position();
    Vector3 position = from;
    // Several points may be passed in one step when they lie close together.
    for (std::size_t tries = 0; tries < route_.size() && step > 0; ++tries) {
        Vector3 to = route_[next_] - position;
        to.y = 0;
        const float distance = to.Magnitude();
        if (distance > step) {
            position += to / distance * step;
            if (facing_ != next_) {
                at.SetRotation(Quaternion::LookRotation(to));
                facing_ = next_;
            }
            break;
        }
        position += to;
        step -= distance;
        next_ = (next_ + 1) % route_.size();
    }
    at.SetPosition(inTheWay_ ? KeepOut(from, position, route_[next_]) : position);
}

void AIWalker::OnCollisionEnter(const Collision& collision) {
    if (Rigidbody* body = collision.rigidbody) {
        if (auto* vehicle = body->GetComponent<Vehicle>(); vehicle && !vehicle->driven())
            inTheWay_ = vehicle;
    }
}

Vector3 AIWalker::KeepOut(Vector3 from, Vector3 to, Vector3 goal) {
    Vehicle* vehicle = inTheWay_.Get();
    const BoxCollider* box = vehicle ? vehicle->GetComponent<BoxCollider>() : nullptr;
    if (!box || vehicle->driven()) {
        inTheWay_ = nullptr;
        return to;
    }
    // In the box's own frame, on the ground: x across, z along.
    const Transform& frame = vehicle->transform();
    const Quaternion toLocal = frame.rotation().Inverse();
    const Vector3 centre = frame.position() + frame.rotation() * box->center();
    auto local = [&](Vector3 world) {
        Vector3 p = toLocal * (world - centre);
        p.y = 0;
        return p;
    };
    const Vector3 half{box->size().x / 2 + kClearance, 0, box->size().z / 2 + kClearance};
    const Vector3 now = local(from);
    Vector3 next = local(to);
    if (std::fabs(now.x) > half.x + kForgetBeyond || std::fabs(now.z) > half.z + kForgetBeyond) {
        inTheWay_ = nullptr;
        return to;
    }
    const float inX = half.x - std::fabs(next.x), inZ = half.z - std::fabs(next.z);
    if (inX <= 0 || inZ <= 0)
        return to;
    const float step = (next - now).Magnitude();
    // Out through the nearer side, then along it: towards the goal when it lies beyond the box's
    // side, else round the nearer corner (a goal under the box itself is passed by).
    const Vector3 aim = local(goal);
    if (std::fabs(aim.x) < half.x && std::fabs(aim.z) < half.z)
        next_ = (next_ + 1) % route_.size();  // a point under the vehicle is passed by
    auto along = [](float goalAt, float nowAt, float halfWidth) {
        const float way = std::fabs(goalAt) > halfWidth ? goalAt - nowAt : nowAt;
        return way < 0 ? -1.0f : 1.0f;
    };
    if (inX < inZ) {
        next.x = std::copysign(half.x, now.x);
        next.z = now.z + step * along(aim.z, now.z, half.z);
    } else {
        next.z = std::copysign(half.z, now.z);
        next.x = now.x + step * along(aim.x, now.x, half.x);
    }
    Vector3 world = centre + frame.rotation() * next;
    world.y = to.y;
    return world;
}

}  // namespace engine
