/*
 * Keeps the arrow over the player and turned to the current target, frame by frame. Start takes
 * the level's first checkpoint as Target, and Aim replaces it later through the shared instance
 * that Awake sets. Update passes whatever CurrentTarget picks to the game controller as well as to
 * the arrow.
 */
#include "level/ArrowLookAt.h"

#include "level/Level.h"
#include "platform/vehiclekit/GameController.h"

void ArrowLookAt::Aim(engine::Engine& engine, engine::Transform* target) {
    if (ArrowLookAt* arrow = instance(engine).Get())
        arrow->Target = target;
}

void ArrowLookAt::Describe(engine::Fields<ArrowLookAt>& f) {
    f.Add("Target", &ArrowLookAt::Target).Add("height", &ArrowLookAt::height);
}

void ArrowLookAt::Awake() {
    instance(engine()) = this;
}

void ArrowLookAt::Start() {
    if (Level* level = Level::instance(engine()).Get())
        Target = level->FirstCheckpoint();
}

// Visible checkpoints decide alone: while they show, an empty Target gives null and does not fall
// back to the vehicle.
engine::Transform* ArrowLookAt::CurrentTarget() const {
    const Level* level = Level::instance(engine()).Get();
    if (!level)
        return nullptr;
    const Level::CarsData* mission = level->getlevelThings();
    const engine::Transform* checkpoints = mission ? mission->Prntcheckpoints.Get() : nullptr;
    if (checkpoints && checkpoints->gameObject().activeInHierarchy())
        return Target.Get();
    return level->VehicleToEnter();
}

void ArrowLookAt::Update() {
    Level* level = Level::instance(engine()).Get();
    if (!level)
        return;
    // Moved before the LookAt below, so the direction is taken from this frame's position.
    if (const engine::Transform* player = level->PlayerBody())
        transform().SetPosition(player->position() + engine::Vector3::up() * height);
    const Level::CarsData* mission = level->getlevelThings();
    const engine::Transform* checkpoints = mission ? mission->Prntcheckpoints.Get() : nullptr;
    engine::Transform* target = CurrentTarget();
    // The window's minimap and edge marker show the same place.
    if (engine::GameController* controller = engine::GameController::Instance(engine()))
        controller->SetDestination(target);
    // While checkpoints show, a null target leaves the arrow on with its old direction, so a later
    // Aim takes effect without TurnOnArrow.
    if (target)
        transform().LookAt(*target);
    else if (!checkpoints || !checkpoints->gameObject().activeInHierarchy())
        gameObject().SetActive(false);
}

void ArrowLookAt::TurnOnArrow() {
    gameObject().SetActive(true);
}
