#include "platform/vehiclekit/TrafficStop.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace engine {

namespace {
struct Stops {
    std::vector<Handle<TrafficStop>> enabled;
};
std::vector<Handle<TrafficStop>>& StopsOf(Engine& engine) {
    return engine.State<Stops>().enabled;
}
}  // namespace

void TrafficStop::Describe(Fields<TrafficStop>& f) {
    f.Add("open", &TrafficStop::open_);
}

const std::vector<Handle<TrafficStop>>& TrafficStop::All(Engine& engine) {
    std::vector<Handle<TrafficStop>>& stops = StopsOf(engine);
    std::erase(stops, Handle<TrafficStop>());
    return stops;
}

void TrafficStop::OnEnable() {
    StopsOf(engine()).emplace_back(this);
}

void TrafficStop::OnDisable() {
    std::erase(StopsOf(engine()), Handle<TrafficStop>(this));
}

}  // namespace engine
