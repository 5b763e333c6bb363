/*
 * Keeps one list of moving obstacles for the whole program, apart from any manager object, and
 * finds the manager that holds the player and the live counts. Road users add and remove
 * themselves, and readers get the list by reference with empty handles cleared out first.
 */
#include "platform/vehiclekit/AITrafficManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace engine {

void AITrafficManager::Describe(Fields<AITrafficManager>& f) {
    f.Add("player", &AITrafficManager::player_)
        .Add("livePedestrians", &AITrafficManager::livePedestrians_)
        .Add("liveVehicles", &AITrafficManager::liveVehicles_);
}

namespace {
std::vector<Handle<Transform>>& MovingTraffic() {
    static std::vector<Handle<Transform>> traffic;
    return traffic;
}
}  // namespace

const std::vector<Handle<Transform>>& AITrafficManager::Obstacles() {
    std::erase(MovingTraffic(), Handle<Transform>());
    return MovingTraffic();
}

void AITrafficManager::AddObstacle(Transform& obstacle) {
    MovingTraffic().emplace_back(&obstacle);
}

void AITrafficManager::RemoveObstacle(Transform& obstacle) {
    std::erase(MovingTraffic(), Handle<Transform>(&obstacle));
}

AITrafficManager* AITrafficManager::Instance() {
    // The scenes are searched only while the cached handle is empty.
    if (!instance_)
        instance_ = FindObjectOfType<AITrafficManager>();
    return instance_.Get();
}

void AITrafficManager::PedestrianRemoved() {
    if (livePedestrians_ > 0)
        --livePedestrians_;
}

void AITrafficManager::VehicleRemoved() {
    if (liveVehicles_ > 0)
        --liveVehicles_;
}

void AITrafficManager::Awake() {
    // The first manager to wake keeps the place; a later one leaves it alone.
    if (!instance_)
        instance_ = this;
}

}  // namespace engine
