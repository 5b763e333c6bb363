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

// Picks the shorter way round: from 170 to -170 the plain difference is -340, which becomes 20.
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
    // Makes the first Steer on the new path look ahead at once instead of using the old path's
    // distance.
    sinceLook_ = kLookEvery;
}

// Heads for the end of the nearest stretch, so a car placed midway does not go back to the first
// point. With points (0, 0, 0) and (10, 0, 0) and the car at (4, 0, 3), t is 40 / 100 = 0.4, the
// distance is 3 and next_ becomes 1.
void LaneDriver::JoinAt(Vector3 position) {
    const std::size_t count = points_.size();
    // A loop has one stretch more, from the last point back to the first. An open path of one
    // point has none, and next_ stays as it is.
    const std::size_t stretches = options_.loop ? count : (count > 0 ? count - 1 : 0);
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < stretches; ++i) {
        const Vector3 a = Flat(points_[i]);
        const Vector3 ab = Flat(points_[(i + 1) % count]) - a;
        const float length2 = ab.SqrMagnitude();
        // Two equal points make a stretch of no length, which is measured as a single point.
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
// world positions are dear to compute. Both lists are kept from frame to frame, along x, so that
// a car looks only at those beside it and the next frame finds them nearly in order.
struct TrafficPicture {
    struct Mover {
        Handle<Transform> handle;
        const Transform* transform;  // this frame's, for telling who is who
        Vector3 position;
    };
    struct Stop {
        Handle<TrafficStop> handle;
        Vector3 position;     // as last measured, when it was closed
        Quaternion rotation;  // the forward below is worked out only when it turns
        Vector3 forward;
    };
    struct ClosedStop {
        Vector3 position;
        Vector3 forward;
    };
    long long frame = -1;
    // The lists' change counts when they were last taken; a fresh picture takes them.
    bool taken = false;
    unsigned moverChanges = 0;
    unsigned stopChanges = 0;
    std::vector<Mover> movers;
    std::vector<Stop> stops;
    std::vector<ClosedStop> closedStops;
};

// Into order along x; `fresh` lists come in any order, the others nearly in order already.
template <class T>
void SortAlongX(std::vector<T>& items, bool fresh) {
    auto before = [](const T& a, const T& b) { return a.position.x < b.position.x; };
    if (fresh) {
        std::sort(items.begin(), items.end(), before);
        return;
    }
    // Insertion: next to nothing to do for a list that moved a little since it was in order.
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (!before(items[i], items[i - 1]))
            continue;
        T item = std::move(items[i]);
        std::size_t j = i;
        for (; j > 0 && before(item, items[j - 1]); --j)
            items[j] = std::move(items[j - 1]);
        items[j] = std::move(item);
    }
}

// Drops the entries whose object is gone and measures the others, keeping their order; `measure`
// returns false for a gone one.
template <class T, class Measure>
void MeasureAll(std::vector<T>& items, Measure measure) {
    std::size_t kept = 0;
    for (T& item : items) {
        if (measure(item)) {
            if (&items[kept] != &item)
                items[kept] = std::move(item);
            ++kept;
        }
    }
    items.resize(kept);
}

void TakeMovers(Engine& engine, TrafficPicture& picture) {
    const unsigned changes = AITrafficManager::ObstacleChanges(engine);
    const bool fresh = !picture.taken || changes != picture.moverChanges;
    if (fresh) {
        picture.moverChanges = changes;
        picture.movers.clear();
        for (const auto& handle : AITrafficManager::Obstacles(engine))
            picture.movers.push_back({handle, nullptr, {}});
    }
    MeasureAll(picture.movers, [](TrafficPicture::Mover& mover) {
        mover.transform = mover.handle.Get();
        if (!mover.transform)
            return false;
        mover.position = Flat(mover.transform->position());
        return true;
    });
    SortAlongX(picture.movers, fresh);
}

void TakeStops(Engine& engine, TrafficPicture& picture) {
    const unsigned changes = TrafficStop::Changes(engine);
    if (!picture.taken || changes != picture.stopChanges) {
        picture.stopChanges = changes;
        picture.stops.clear();
        for (const auto& handle : TrafficStop::All(engine)) {
            if (const TrafficStop* stop = handle.Get()) {
                const Transform& at = stop->transform();
                const Quaternion rotation = at.rotation();
                picture.stops.push_back(
                    {handle, Flat(at.position()), rotation, Flat(rotation * Vector3::forward())});
            }
        }
        // The closed ones are listed in this order below, so that they come nearly sorted.
        SortAlongX(picture.stops, true);
    }
    picture.closedStops.clear();
    MeasureAll(picture.stops, [&picture](TrafficPicture::Stop& entry) {
        const TrafficStop* stop = entry.handle.Get();
        if (!stop)
            return false;
        // Only a closed stop line holds anyone: an open one is measured once it closes.
        if (stop->open())
            return true;
        const Transform& at = stop->transform();
        entry.position = Flat(at.position());
        // Bit for bit, so that the forward is the one this rotation always gives.
        if (const Quaternion rotation = at.rotation();
            std::memcmp(&rotation, &entry.rotation, sizeof rotation) != 0) {
            entry.rotation = rotation;
            entry.forward = Flat(rotation * Vector3::forward());
        }
        picture.closedStops.push_back({entry.position, entry.forward});
        return true;
    });
    SortAlongX(picture.closedStops, false);
}

// Kept in the engine's state: one engine's traffic is never another's.
const TrafficPicture& Picture(Engine& engine) {
    TrafficPicture& picture = engine.State<TrafficPicture>();
    if (picture.frame == engine.time().frameCount())
        return picture;
    picture.frame = engine.time().frameCount();
    TakeMovers(engine, picture);
    TakeStops(engine, picture);
    picture.taken = true;
    return picture;
}

// The stretch of x that what lies ahead along `heading`, between `nearest` and `farthest`
// along it and within `corridor` across it, can take, widened by a unit for rounding.
struct XRange {
    float low, high;
    XRange(float x, Vector3 heading, float nearest, float farthest, float corridor) {
        const float across = corridor * std::fabs(heading.z) + 1.0f;
        low = x + std::min(heading.x * nearest, heading.x * farthest) - across;
        high = x + std::max(heading.x * nearest, heading.x * farthest) + across;
    }
};

}  // namespace

float LaneDriver::ClearAhead(const Vehicle& vehicle, Vector3 heading) const {
    const Transform& self = vehicle.transform();
    const Vector3 position = Flat(self.position());
    const Vector3 right{heading.z, 0, -heading.x};
    float clear = kLookAhead;
    // How far along the heading `at` lies when it is in the way nearer than anything so far.
    auto nearer = [&](Vector3 at, float corridor, float& along) {
        const Vector3 d = at - position;
        along = Vector3::Dot(d, heading);
        return along > 0.5f && along < clear && std::fabs(Vector3::Dot(d, right)) < corridor;
    };
    auto consider = [&](Vector3 at, float corridor) {
        if (float along; nearer(at, corridor, along))
            clear = along;
    };
    Engine& engine = vehicle.engine();
    const TrafficPicture& picture = Picture(engine);
    // Only what lies in the strip ahead can be in the way: the strip's stretch along x.
    const XRange movers(position.x, heading, 0.5f, kLookAhead, kCorridor);
    auto mover =
        std::lower_bound(picture.movers.begin(), picture.movers.end(), movers.low,
                         [](const TrafficPicture::Mover& m, float x) { return m.position.x < x; });
    for (; mover != picture.movers.end() && mover->position.x <= movers.high; ++mover) {
        if (mover->transform != &self && mover->transform != options_.ignore)
            consider(mover->position, kCorridor);
    }
    if (AITrafficManager* manager = AITrafficManager::Instance(engine)) {
        const Transform* player = manager->player();
        // The player's own vehicle carries the player along: not an obstacle to itself.
        if (float along; player && player != options_.ignore &&
                         nearer(Flat(player->position()), kCorridor, along) &&
                         !Within(player, self))
            clear = along;
    }
    // A stop line is looked at 2 units ahead of it: the strip, 2 units back.
    XRange stops(position.x, heading, 0.5f, kLookAhead, kStopLineCorridor);
    stops.low -= 2.0f * heading.x;
    stops.high -= 2.0f * heading.x;
    auto stop = std::lower_bound(
        picture.closedStops.begin(), picture.closedStops.end(), stops.low,
        [](const TrafficPicture::ClosedStop& s, float x) { return s.position.x < x; });
    for (; stop != picture.closedStops.end() && stop->position.x <= stops.high; ++stop) {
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
