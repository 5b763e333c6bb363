#pragma once
// The vehicle kit's AI traffic manager: one per gameplay scene, reached through Instance(). It
// knows the player's transform, which AI traffic measures its distance to, and the number of AI
// pedestrians and vehicles alive, which scene data sets and clean-up lowers as it removes them.
// It also knows what moves on the roads (AI cars and walkers), which traffic keeps away from.
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

namespace engine {

class AITrafficManager : public Behaviour {
  public:
    static void Describe(Fields<AITrafficManager>& f);
    // The live manager of the loaded scenes; null when there is none.
    static AITrafficManager* Instance(Engine& engine);
    // What moves on the roads, in the engine's scenes; AI cars and walkers join while enabled.
    static const std::vector<Handle<Transform>>& Obstacles(Engine& engine);
    // Counts the joins and leaves of Obstacles, so that what keeps its own copy of the list knows
    // when to take it again.
    static unsigned ObstacleChanges(Engine& engine);
    static void AddObstacle(Transform& obstacle);
    static void RemoveObstacle(Transform& obstacle);

    Transform* player() const { return player_.Get(); }
    void SetPlayer(Transform* player) { player_ = player; }
    int livePedestrians() const { return livePedestrians_; }
    int liveVehicles() const { return liveVehicles_; }
    // One fewer alive; a count never drops below zero.
    void PedestrianRemoved();
    void VehicleRemoved();

    void Awake() override;

  private:
    Handle<Transform> player_;
    int livePedestrians_ = 0;
    int liveVehicles_ = 0;
};

}  // namespace engine
