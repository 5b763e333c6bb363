/*
 * Rebuilds the player's guidance from live game state on every frame and keeps no copy of its own.
 * Update calls the two static text builders and writes their results to whichever widgets are set,
 * then moves and switches the door marker. The task wording depends on Level having already shown
 * or hidden the checkpoint group, which is how this code tells whether the player still has to
 * board a vehicle.
 */
#include "level/HudGuide.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "level/ArrowLookAt.h"
#include "level/Level.h"
#include "platform/engine/Transform.h"
#include "platform/vehiclekit/GameController.h"
#include "progress/SessionManager.h"

namespace {

// "Bus0" → "bus": what the player calls the vehicle.
std::string VehicleNoun(const engine::Transform& vehicle) {
    // Only digits at the end are dropped: "Car12" gives "car", and a name made of digits alone
    // falls back to "vehicle". The casts to unsigned char are needed because the character
    // functions are undefined for negative values.
    std::string name = vehicle.gameObject().name();
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        name.pop_back();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.empty() ? "vehicle" : name;
}

// Callers pass the number done plus one, so the cap matters at the end: with 3 of 3 enemies down,
// 4 is shown as "3 of 3".
std::string Of(int at, int count) {
    return std::to_string(std::min(at, count)) + " of " + std::to_string(count);
}

// The order of the tests decides the text. Enemies come first, as such a level needs no vehicle; a
// hidden checkpoint group then means the driver is not seated as required. With 3 checkpoints, a
// Checkpoint of 1 reads "Checkpoint 2 of 3" and a Checkpoint of 3 moves on to parking, as does a
// group without children.
std::string Task(const Level& level, const Level::CarsData& mission) {
    if (level.KillEnemy)
        return "Knock down the enemies (" +
               Of(SessionManager::Of(level.engine()).killedEnemy + 1,
                  SessionManager::Of(level.engine()).TotalEnemy) +
               ")";
    const engine::Transform* checkpoints = mission.Prntcheckpoints.Get();
    if (!checkpoints || !checkpoints->gameObject().activeInHierarchy()) {
        const engine::Transform* vehicle = level.VehicleToEnter();
        return "Get in the " + (vehicle ? VehicleNoun(*vehicle) : std::string("vehicle"));
    }
    const int count = checkpoints->childCount();
    if (SessionManager::Of(level.engine()).Checkpoint < count)
        return "Checkpoint " + Of(SessionManager::Of(level.engine()).Checkpoint + 1, count);
    return "Park in the bay";
}

}  // namespace

void HudGuide::Describe(engine::Fields<HudGuide>& f) {
    f.Add("objectiveLine", &HudGuide::objectiveLine)
        .Add("prompt", &HudGuide::prompt)
        .Add("doorMarker", &HudGuide::doorMarker);
}

std::string HudGuide::ObjectiveLine(engine::Engine& engine) {
    const Level* level = Level::instance(engine).Get();
    const Level::CarsData* mission = level ? level->getlevelThings() : nullptr;
    if (!mission)
        return "";
    std::string line = Task(*level, *mission);
    const ArrowLookAt* arrow = ArrowLookAt::instance(engine).Get();
    const engine::Transform* target = arrow ? arrow->CurrentTarget() : nullptr;
    const engine::Transform* player = level->PlayerBody();
    if (target && player) {
        // Height is left out so that slopes and bridges do not add to the distance: an offset of
        // (3, 10, 4) reads as 5 m.
        engine::Vector3 apart = target->position() - player->position();
        apart.y = 0;
        line += " \u00B7 " + std::to_string(std::lround(apart.Magnitude())) + " m";
    }
    return line;
}

std::string HudGuide::Prompt(engine::Engine& engine) {
    const engine::GameController* controller = engine::GameController::Instance(engine);
    return controller && controller->DoorInReach() ? "Press E to get in" : "";
}

void HudGuide::Update() {
    if (engine::Text* line = objectiveLine.Get())
        line->SetText(ObjectiveLine(engine()));
    if (engine::Text* text = prompt.Get())
        text->SetText(Prompt(engine()));
    if (engine::GameObject* marker = doorMarker.Get()) {
        const engine::GameController* controller = engine::GameController::Instance(engine());
        const engine::Vehicle* door = controller ? controller->DoorInReach() : nullptr;
        // The marker is moved before it is switched on, so it does not flash at the previous door.
        // SetActive is called only when the state really changes, not on every frame.
        if (door)
            marker->transform().SetPosition(door->ExitPosition());
        if (marker->activeSelf() != (door != nullptr))
            marker->SetActive(door != nullptr);
    }
}
