#pragma once
// A level's description for scenes. When switched on it announces whether the level uses traffic
// signals and whether traffic can end the game; nothing in the game listens, and nothing ends a
// level on a collision with traffic.
#include <string>

#include "platform/base/Handle.h"
#include "platform/base/Multicast.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

class LevelDetail : public engine::Behaviour {
  public:
    using TrafficSignalEve = engine::Multicast<>;
    using TrafficGameover = engine::Multicast<>;

    static void Describe(engine::Fields<LevelDetail>& fields);

    // The engine's: subscribe with Add, unsubscribe with Remove.
    static TrafficSignalEve& onTrafficSignalEve(engine::Engine& engine);
    static TrafficGameover& onTrafficGameover(engine::Engine& engine);

    void OnEnable() override;

    std::string description;
    float time = 0;
    int locationGMIndex = -1;
    bool trafficSignals = true;
    // When bus collide with traffic, game will over.
    bool gameoverWithTraffic = false;
    engine::Handle<engine::Transform> busStartPos;
    engine::Handle<engine::Transform> destination;
    float maxSpeed = 50;
    float happySpeedLimit = 45;
    bool haveLvlStartCutScene = false;
    float lvlStartCutSceneTime = 0;
    engine::Handle<engine::GameObject> lvlStartCutScene;
    bool haveLvlEndCutScene = false;
    float lvlEndCutSceneTime = 0;
    engine::Handle<engine::GameObject> lvlEndCutScene;
};
