#include "platform/vehiclekit/LaneDriver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/vehiclekit/AITrafficManager.h"
#include "platform/vehiclekit/TrafficStop.h"
#include "platform/vehiclekit/Vehicle.h"

namespace engine {

namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265f;
// A point counts as passed this near.
constexpr float kReach = 3.5f;
// What the vehicle looks at ahead: this far, this wide each side of its middle.
constexpr float kLookAhead = 30.0f;
constexpr float kCorridor = 2.2f;
constexpr float kStopLineCorridor = 4.5f;
// Distance kept to what is ahead, bumper to middle.
constexpr float kGap = 6.0f;
// The braking the driver plans with, a share of what the vehicle can do.
constexpr float kPlannedBraking = 0.45f;

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

bool Within(const Transform* transform, const Transform& ancestor) {
    for (; transform; transform = transform->parent()) {
        if (transform == &ancestor)
            return true;
    }
    return false;
}

float WrapDegrees(float degrees) {
    while (degrees > 180)
        degrees -= 360;
    while (degrees < -180)
        degrees += 360;
    return degrees;
}
}  // namespace

float LaneDriver::Yaw::Of(Vector3 v) {
    // Bit for bit: atan2 tells 0 from -0. All bits zero is atan2(0, 0), so the first ask is
    // answered right too.
    if (std::memcmp(&v, &direction, sizeof v) != 0) {
        direction = v;
        degrees = std::atan2(v.x, v.z) * kRadToDeg;
    }
    return degrees;
}

void LaneDriver::SetPath(std::vector<Vector3> points, Options options) {
    points_ = std::move(points);
    options_ = options;
    next_ = 0;
    arrived_ = points_.empty();
    sinceLook_ = kLookEvery;
}

void LaneDriver::JoinAt(Vector3 position) {
    const std::size_t count = points_.size();
    const std::size_t stretches = options_.loop ? count : (count > 0 ? count - 1 : 0);
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < stretches; ++i) {
        const Vector3 a = Flat(points_[i]);
        const Vector3 ab = Flat(points_[(i + 1) % count]) - a;
        const float length2 = ab.SqrMagnitude();
        const float t = length2 > 0
                            ? std::clamp(Vector3::Dot(Flat(position) - a, ab) / length2, 0.0f, 1.0f)
                            : 0.0f;
        const float distance = (Flat(position) - (a + ab * t)).Magnitude();
        if (distance < best) {
            best = distance;
            next_ = (i + 1) % count;
        }
    }
}

namespace {

// Where the traffic stands, measured once a frame: every car asks about all of it each step, and
// world positions are dear to compute.
struct TrafficPicture {
    struct Mover {
        const Transform* transform;  // for telling who is who only
        Vector3 position;
    };
    struct Stop {
        Vector3 position;
        Vector3 forward;
    };
    long long frame = -1;
    // Both along x, so that a car looks only at those beside it.
    std::vector<Mover> movers;
    std::vector<Stop> closedStops;
};

// Kept in the engine's state: one engine's traffic is never another's.
const TrafficPicture& Picture(Engine& engine) {
    TrafficPicture& picture = engine.State<TrafficPicture>();
    if (picture.frame == engine.time().frameCount())
        return picture;
    picture.frame = engine.time().frameCount();
    picture.movers.clear();
    for (const auto& handle : AITrafficManager::Obstacles(engine)) {
        if (const Transform* obstacle = handle.Get())
            picture.movers.push_back({obstacle, Flat(obstacle->position())});
    }
    std::sort(picture.movers.begin(), picture.movers.end(),
              [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
    picture.closedStops.clear();
    for (const auto& stop : TrafficStop::All(engine)) {
        if (!stop->open())
            picture.closedStops.push_back(
                {Flat(stop->transform().position()), Flat(stop->transform().forward())});
    }
    std::sort(picture.closedStops.begin(), picture.closedStops.end(),
              [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
    return picture;
}

}  // namespace

float LaneDriver::ClearAhead(const Vehicle& vehicle, Vector3 heading) const {
    const Vector3 position = Flat(vehicle.transform().position());
    const Vector3 right{heading.z, 0, -heading.x};
    float clear = kLookAhead;
    auto consider = [&](Vector3 at, float corridor) {
        const Vector3 d = at - position;
        const float along = Vector3::Dot(d, heading);
        if (along > 0.5f && along < clear && std::fabs(Vector3::Dot(d, right)) < corridor)
            clear = along;
    };
    const TrafficPicture& picture = Picture(vehicle.engine());
    // Nothing farther along x than the look-ahead and the corridor can be in the way.
    constexpr float kReachX = kLookAhead + kCorridor;
    auto mover =
        std::lower_bound(picture.movers.begin(), picture.movers.end(), position.x - kReachX,
                         [](const TrafficPicture::Mover& m, float x) { return m.position.x < x; });
    for (; mover != picture.movers.end() && mover->position.x <= position.x + kReachX; ++mover) {
        if (mover->transform != &vehicle.transform() && mover->transform != options_.ignore)
            consider(mover->position, kCorridor);
    }
    if (AITrafficManager* manager = AITrafficManager::Instance(vehicle.engine())) {
        const Transform* player = manager->player();
        // The player's own vehicle carries the player along: not an obstacle to itself.
        if (player && !Within(player, vehicle.transform()) && player != options_.ignore)
            consider(Flat(player->position()), kCorridor);
    }
    // A stop line is looked at 2 units ahead of it, and a unit more for rounding.
    constexpr float kStopReachX = kLookAhead + kStopLineCorridor + 3.0f;
    auto stop = std::lower_bound(
        picture.closedStops.begin(), picture.closedStops.end(), position.x - kStopReachX,
        [](const TrafficPicture::Stop& s, float x) { return s.position.x < x; });
    for (; stop != picture.closedStops.end() && stop->position.x <= position.x + kStopReachX;
         ++stop) {
        if (Vector3::Dot(stop->forward, heading) < 0.7f)
            continue;
        // A stop line just behind the bumper no longer holds the vehicle: it is in the junction.
        consider(stop->position + heading * 2.0f, kStopLineCorridor);
    }
    return clear;
}

VehicleControls LaneDriver::Steer(const Vehicle& vehicle) {
    VehicleControls controls;
    if (points_.empty()) {
        controls.handbrake = true;
        return controls;
    }
    const Vector3 position = Flat(vehicle.transform().position());
    const Vector3 heading = vehicle.heading();
    // Passed points: near one, or one left behind close by.
    while (!arrived_) {
        const Vector3 to = Flat(points_[next_]) - position;
        const float distance = to.Magnitude();
        const bool isLast = !options_.loop && next_ + 1 >= points_.size();
        const float reach = isLast && options_.stopAtEnd ? 1.0f : kReach;
        const bool passed =
            distance < reach || (!isLast && distance < 2 * kReach && Vector3::Dot(to, heading) < 0);
        if (!passed)
            break;
        if (isLast) {
            arrived_ = true;
        } else {
            next_ = (next_ + 1) % points_.size();
        }
    }
    if (arrived_ && options_.stopAtEnd) {
        controls.handbrake = true;
        return controls;
    }
    const Vector3 target = Flat(points_[std::min(next_, points_.size() - 1)]);
    const Vector3 to = target - position;
    const float turn = WrapDegrees(targetYaw_.Of(to) - headingYaw_.Of(heading));
    controls.steering = std::clamp(turn / std::max(1.0f, vehicle.maxSteerAngle()), -1.0f, 1.0f);

    // The speed wanted: cruise, less into a bend, stopping short of what is ahead.
    float wanted = std::min(options_.cruise, vehicle.topSpeed());
    const float bend = std::fabs(turn);
    if (bend > 20)
        wanted = std::min(wanted, std::max(4.0f, options_.cruise * (1 - bend / 120)));
    if (options_.turnPull > 0) {
        // The arc that meets the point from here has curvature 2 sin(turn) / distance.
        const float curvature =
            2 * std::sin(std::min(bend, 90.0f) / kRadToDeg) / std::max(1.0f, to.Magnitude());
        if (curvature > 1e-4f)
            wanted = std::min(wanted, std::max(3.0f, std::sqrt(options_.turnPull / curvature)));
    }
    const float braking = vehicle.braking() * kPlannedBraking;
    if (options_.obeyTraffic) {
        if (++sinceLook_ >= kLookEvery) {
            sinceLook_ = 0;
            clear_ = ClearAhead(vehicle, heading);
        }
        const float room = std::max(0.0f, clear_ - kGap);
        wanted = std::min(wanted, std::sqrt(2 * braking * room));
    }
    const bool last = !options_.loop && next_ + 1 >= points_.size();
    if (last && options_.stopAtEnd)
        wanted = std::min(wanted, std::sqrt(2 * braking * std::max(0.0f, to.Magnitude() - 0.5f)));

    const float speed = vehicle.speed();
    if (wanted < 0.3f && speed < 0.5f) {
        controls.handbrake = true;
    } else if (speed < wanted - 0.2f) {
        controls.throttle = std::clamp((wanted - speed) / 2.0f, 0.3f, 1.0f);
    } else if (speed > wanted + 0.5f) {
        controls.brake = std::clamp((speed - wanted) / 3.0f, 0.2f, 1.0f);
    }
    return controls;
}

}  // namespace engine
