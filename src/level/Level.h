#pragma once
// A level of the gameplay scene, on the level's root object: an ordered list of vehicle missions
// (get into the mission's vehicle, drive through its checkpoints, park), or a list of enemies to
// knock down. Switching the root on sets the level up at once; every frame it shows the current
// mission's objective texts one after another and decides whether its checkpoints and the
// navigation arrow show. It also counts the pedestrians that the vehicle kit reports knocked down.
// Level data is checked at set-up: what is missing is logged once, naming the level and field,
// and the rules that need it are then skipped.
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Multicast.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/vehiclekit/PedestrianController.h"

class Level : public engine::Behaviour {
  public:
    // One mission.
    struct CarsData {
        static void Describe(engine::Fields<CarsData>& f);

        std::string Name;  // for the level designer only
        // The driver: seated, its parent is the vehicle's seat and the vehicle is three up.
        engine::Handle<engine::GameObject> Player;
        // Where the driver starts; its children are the places of `extrathings`.
        engine::Handle<engine::GameObject> StartingPoint;
        engine::Handle<engine::GameObject> ParkingPoint;
        // Parent of the checkpoints, in order.
        engine::Handle<engine::Transform> Prntcheckpoints;
        bool useObjBefore = false;
        std::vector<std::string> Objectives;
        bool useCutscene = false;
        float CutsCenetime = 0;
        // false: the cutscene plays at level start (first mission only); true: when the mission
        // becomes current after the previous vehicle parked.
        bool playCutscenelast = false;
        engine::Handle<engine::Transform> Cutscene;
        bool useMoveExtrathings = false;
        std::vector<engine::Handle<engine::GameObject>> extrathings;
    };

    // The level switched on last; null once its scene is unloaded.
    static engine::Handle<Level>& instance(engine::Engine& engine) {
        return engine::InstanceSlot<Level>::Of(engine);
    }
    // An objective opened by the engine's level is on screen; the objective panel's close button
    // clears it.
    static bool& objconv(engine::Engine& engine);

    static void Describe(engine::Fields<Level>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // The current mission (SessionManager::VehicleNo); null when there is none. For immediate use.
    const CarsData* getlevelThings() const;
    // Prepares the current mission after VehicleNo has advanced.
    void SetNextPOsitions();
    // Shows the current mission's cutscene for its time, then hides the then-current one's.
    engine::Routine CutscenePlay();

    // Child 0 of the current mission's checkpoints; null when there is none.
    engine::Transform* FirstCheckpoint() const;
    // The vehicle the arrow leads to while the checkpoints are hidden; null when the mission
    // names none.
    engine::Transform* VehicleToEnter() const;
    // Where the player is: the vehicle the current mission's driver sits in (three levels up
    // from the driver), else the driver; null when the mission names no driver.
    engine::Transform* PlayerBody() const;

    std::vector<CarsData> levelthing;
    engine::Handle<engine::GameObject> ParkingSprite;
    bool useUpperStands = false;
    engine::Handle<engine::GameObject> UpperStand;
    bool HideCheckpointBike = false;  // hide while seated in a vehicle not tagged "car"
    bool HideCheckpointCar = false;   // hide in a "car" (only while Vname is empty)
    // Per mission, optional: the vehicle (by name) that the driver must sit in.
    std::vector<engine::Handle<engine::GameObject>> Vname;
    bool KillEnemy = false;
    std::vector<engine::Handle<engine::Transform>> Enemies;
    // Per mission, optional: where the arrow points while the checkpoints are hidden.
    std::vector<engine::Handle<engine::Transform>> CVehicle;

  private:
    enum class Checkpoints { Hidden, Shown, ShownWithArrow };

    const CarsData* Mission(int index) const;
    void ShowNextObjective(const CarsData& mission);
    Checkpoints CheckpointsFor(const CarsData& mission) const;
    engine::GameObject* RequiredVehicle() const;
    void OnPedestrianKilled(engine::PedestrianController& pedestrian);

    int noObjs = 0;
    bool userpic = true;
    engine::Multicast<engine::PedestrianController&>::Id killListener_ = 0;
};
