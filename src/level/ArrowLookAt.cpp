/*
 * Turns the arrow each frame toward what the level wants next. Awake publishes it as the live
 * arrow, Start takes the level's first checkpoint, and later calls to Aim replace Target.
 */
#include "level/ArrowLookAt.h"

#include "level/Level.h"

engine::Handle<ArrowLookAt> ArrowLookAt::instance;

void ArrowLookAt::Aim(engine::Transform* target) {
    if (ArrowLookAt* arrow = instance.Get())
        arrow->Target = target;
}

void ArrowLookAt::Describe(engine::Fields<ArrowLookAt>& f) {
    f.Add("Target", &ArrowLookAt::Target);
}

void ArrowLookAt::Awake() {
    instance = this;
}

void ArrowLookAt::Start() {
    if (Level* level = Level::instance.Get())
        Target = level->FirstCheckpoint();
}

void ArrowLookAt::Update() {
    Level* level = Level::instance.Get();
    if (!level)
        return;
    const Level::CarsData* mission = level->getlevelThings();
    // Having no current mission counts as having no checkpoints, so the vehicle branch decides.
    // With checkpoints showing but no Target, the arrow keeps its heading.
    const engine::Transform* checkpoints = mission ? mission->Prntcheckpoints.Get() : nullptr;
    if (checkpoints && checkpoints->gameObject().activeInHierarchy()) {
        if (Target)
            transform().LookAt(*Target);
    } else if (engine::Transform* vehicle = level->VehicleToEnter()) {
        transform().LookAt(*vehicle);
    } else {
        gameObject().SetActive(false);
    }
}

void ArrowLookAt::TurnOnArrow() {
    gameObject().SetActive(true);
}
