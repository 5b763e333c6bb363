/*
 * Keeps one shared list of the enabled stop lines, which OnEnable() and OnDisable() maintain and
 * All() sweeps of empty handles.
 */
#include "platform/vehiclekit/TrafficStop.h"

#include <algorithm>

#include "platform/engine/Fields.h"

namespace engine {

namespace {
std::vector<Handle<TrafficStop>>& Stops() {
    static std::vector<Handle<TrafficStop>> stops;
    return stops;
}
}  // namespace

void TrafficStop::Describe(Fields<TrafficStop>& f) {
    f.Add("open", &TrafficStop::open_);
}

const std::vector<Handle<TrafficStop>>& TrafficStop::All() {
    std::erase(Stops(), Handle<TrafficStop>());
    // This is the live list, not a copy: enabling or disabling a stop while looping over it would
    // invalidate the loop.
    return Stops();
}

void TrafficStop::OnEnable() {
    Stops().emplace_back(this);
}

void TrafficStop::OnDisable() {
    std::erase(Stops(), Handle<TrafficStop>(this));
}

}  // namespace engine
