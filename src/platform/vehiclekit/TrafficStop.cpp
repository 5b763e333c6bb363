/*
 * Keeps one list of enabled stop lines per engine, together with a counter that tells holders of a
 * copy when it is out of date.
 */
#include "platform/vehiclekit/TrafficStop.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace engine {

namespace {
struct Stops {
    std::vector<Handle<TrafficStop>> enabled;
    unsigned changes = 0;
};
}  // namespace

void TrafficStop::Describe(Fields<TrafficStop>& f) {
    f.Add("open", &TrafficStop::open_);
}

const std::vector<Handle<TrafficStop>>& TrafficStop::All(Engine& engine) {
    std::vector<Handle<TrafficStop>>& stops = engine.State<Stops>().enabled;
    // Drops handles equal to an empty one without raising the counter. The caller gets the live
    // list, which enabling or disabling a stop alters.
    std::erase(stops, Handle<TrafficStop>());
    return stops;
}

unsigned TrafficStop::Changes(Engine& engine) {
    return engine.State<Stops>().changes;
}

void TrafficStop::OnEnable() {
    Stops& stops = engine().State<Stops>();
    stops.enabled.emplace_back(this);
    ++stops.changes;
}

void TrafficStop::OnDisable() {
    Stops& stops = engine().State<Stops>();
    std::erase(stops.enabled, Handle<TrafficStop>(this));
    ++stops.changes;
}

}  // namespace engine
