/*
 * Chooses, frame by frame, what the autopilot should do in the running level. Update closes an
 * open objective panel first, then finds the mission's vehicle, gets the driver into it, and
 * steers for the next enemy, checkpoint or parking place. Progress is read from the session each
 * time, so the order given follows the game's own counters; just the last vehicle looked up is
 * remembered.
 */
#include "autoplay/LevelAutopilot.h"

#include <limits>

#include "level/EntryAt.h"
#include "level/GamePlayManager.h"
#include "level/Level.h"
#include "level/PlayerThings.h"
#include "level/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/vehiclekit/Autopilot.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/Vehicle.h"
#include "progress/SessionManager.h"

namespace {

// The player's vehicles of the level (those that count checkpoints), nearest first.
engine::Vehicle* NearestPlayerVehicle(const engine::GameObject& root, engine::Vector3 from) {
    engine::Vehicle* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    // A lambda cannot name itself, so it is passed to itself as an argument to recurse.
    auto visit = [&](auto& self, const engine::GameObject& object) -> void {
        // Skips the whole subtree, as children of an inactive object are inactive too.
        if (!object.activeInHierarchy())
            return;
        if (auto* vehicle = object.GetComponent<engine::Vehicle>();
            vehicle && object.GetComponent<PlayerThings>()) {
            const float distance = engine::Vector3::Distance(object.transform().position(), from);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = vehicle;
            }
        }
        for (const auto& child : object.children())
            self(self, *child);
    };
    visit(visit, root);
    return best;
}

}  // namespace

// True when a panel was open and has been told to close; Update then gives no driving order that
// frame.
bool LevelAutopilot::CloseObjective() const {
    GamePlayManager* manager = GamePlayManager::Instance(engine()).Get();
    UIManager* ui = manager ? manager->mUImanager.Get() : nullptr;
    engine::GameObject* panel = ui ? ui->ObjectivePanel.Get() : nullptr;
    if (!panel || !panel->activeInHierarchy())
        return false;
    if (auto* close = panel->GetComponentInChildren<engine::Button>()) {
        close->Click();
    } else {
        ui->ExitObjectivePanel();
    }
    return true;
}

// Tries the sources from most to least specific: the mission's named object, the mission's vehicle
// pointer, the vehicle already driven, then the nearest player vehicle in the level. Null if none
// of them yields one.
engine::Vehicle* LevelAutopilot::MissionVehicle(const Level& level,
                                                const engine::GameObject& driver) const {
    const int mission = SessionManager::Of(engine()).VehicleNo;
    if (engine::GameObject* named = EntryAt(level.Vname, mission)) {
        if (auto* vehicle = VehicleAt(*named))
            return vehicle;
    }
    if (engine::Transform* pointed = EntryAt(level.CVehicle, mission)) {
        if (auto* vehicle = VehicleAt(pointed->gameObject()))
            return vehicle;
    }
    if (engine::GameController* controller = engine::GameController::Instance(engine());
        controller && controller->drivenVehicle())
        return controller->drivenVehicle();
    return NearestPlayerVehicle(level.gameObject(), driver.transform().position());
}

engine::Vehicle* LevelAutopilot::VehicleAt(const engine::GameObject& object) const {
    engine::Vehicle* kept = found_.vehicle.Get();
    if (kept && found_.object.Get() == &object)
        return kept;
    engine::Vehicle* vehicle = object.GetComponentInParent<engine::Vehicle>();
    // Remembered when the vehicle sits on the object itself; one found on a parent is searched for
    // again at each call.
    if (vehicle && &vehicle->gameObject() == &object)
        found_ = {&object, vehicle};
    return vehicle;
}

void LevelAutopilot::Update() {
    if (!engine::Autopilot::enabled(engine()))
        return;
    engine::GameController* controller = engine::GameController::Instance(engine());
    if (!controller)
        return;
    engine::Autopilot& pilot = controller->autopilot();
    if (CloseObjective())
        return;
    Level* level = Level::instance(engine()).Get();
    const Level::CarsData* mission = level ? level->getlevelThings() : nullptr;
    engine::GameObject* driver = controller->driver();
    // Idling replaces the previous order, which would otherwise still stand with no mission, no
    // driver or the game complete.
    if (!mission || !driver || SessionManager::Of(engine()).GameComplete) {
        pilot.Idle();
        return;
    }
    engine::Vehicle* wanted = MissionVehicle(*level, *driver);
    engine::Vehicle* seated = controller->drivenVehicle();
    if (!wanted) {
        // In a level with enemies any vehicle the driver already sits in will do. Otherwise a
        // wrong one is left first, and the right one is entered on a later frame, once no vehicle
        // is driven.
        pilot.Idle();
    } else if (seated != wanted && !(level->KillEnemy && seated)) {
        if (seated) {
            pilot.LeaveVehicle();
        } else {
            pilot.Enter(*wanted);
        }
    } else if (level->KillEnemy) {
        // The number killed doubles as the index of the next target: after two kills it is entry
        // 2, the third enemy.
        engine::Transform* enemy =
            EntryAt(level->Enemies, SessionManager::Of(engine()).killedEnemy);
        if (enemy) {
            pilot.RunDown(*enemy);
        } else {
            pilot.Idle();
        }
    } else {
        engine::Transform* checkpoints = mission->Prntcheckpoints.Get();
        const int next = SessionManager::Of(engine()).Checkpoint;
        // With four checkpoints, 0 to 3 are driven through in turn; at 4 the test fails and the
        // bus goes on to park, or idles if the mission has no parking place.
        if (checkpoints && next >= 0 && next < checkpoints->childCount()) {
            pilot.DriveThrough(checkpoints->GetChild(next).position());
        } else if (engine::GameObject* parking = mission->ParkingPoint.Get()) {
            pilot.ParkAt(parking->transform().position());
        } else {
            pilot.Idle();
        }
    }
}
