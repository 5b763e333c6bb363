/*
 * Turns a vehicle's trigger contacts into mission progress. Checkpoint contacts advance the
 * session's Checkpoint index and move the arrow. Parking contacts add up stytime, FixedUpdate
 * turns that into BusParked, and a later contact acts on the flag by handing over or setting
 * GameComplete. The level and the managers are looked up at each use, because any of them may be
 * absent.
 */
#include "level/PlayerThings.h"

#include "level/ArrowLookAt.h"
#include "level/GamePlayManager.h"
#include "level/Level.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/vehiclekit/GameController.h"
#include "progress/Constants.h"
#include "progress/SessionManager.h"
#include "sound/GTSoundManager.h"

void PlayerThings::Describe(engine::Fields<PlayerThings>& f) {
    f.Add("parkingwait", &PlayerThings::parkingwait);
}

void PlayerThings::FixedUpdate() {
    // The comparison is strict, so even a wait of 0 needs at least one parking contact before the
    // vehicle counts as parked.
    if (stytime > parkingwait)
        BusParked = true;
}

void PlayerThings::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != Constants::tagCheckpoint)
        return;
    Level* level = Level::instance(engine()).Get();
    const Level::CarsData* mission = level ? level->getlevelThings() : nullptr;
    engine::Transform* checkpoints = mission ? mission->Prntcheckpoints.Get() : nullptr;
    if (!checkpoints)
        return;
    GTSoundManager::Request(engine(), GTSoundManager::SoundName::PurchaseSFX);
    // A reference into the session, so the increment below is the session's own count.
    int& passed = SessionManager::Of(engine()).Checkpoint;
    // Only the current checkpoint should be active; any other is not counted.
    if (passed < 0 || passed >= checkpoints->childCount()) {
        engine::log().Warning("PlayerThings: checkpoint " + other.gameObject().Path() +
                              " touched after the last one of the mission");
        return;
    }
    // `passed` is both the count and the index of the current child. With 3 checkpoints and passed
    // at 1, child 1 goes off, passed becomes 2 and child 2 comes on. The next touch makes it 3,
    // and the arrow turns to the parking point.
    checkpoints->GetChild(passed).gameObject().SetActive(false);
    ++passed;
    if (passed < checkpoints->childCount()) {
        engine::Transform& next = checkpoints->GetChild(passed);
        next.gameObject().SetActive(true);
        ArrowLookAt::Aim(engine(), &next);
    } else {
        ArrowLookAt::Aim(engine(),
                         mission->ParkingPoint ? &mission->ParkingPoint->transform() : nullptr);
    }
    engine::log().Info("checkpointDone:" + std::to_string(passed));
}

void PlayerThings::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject().tag() != Constants::tagParking)
        return;
    stytime += static_cast<float>(engine().time().fixedDeltaTime());
    // At 1.5 of 3 seconds the gauge gets 0.5. A wait of 0 or less shows it full instead of
    // dividing by it.
    if (GamePlayManager* manager = GamePlayManager::Instance(engine()).Get())
        manager->ParkingImageFilling(parkingwait > 0 ? stytime / parkingwait : 1);
    Level* level = Level::instance(engine()).Get();
    if (!BusParked || !level)
        return;
    // VehicleNo counts from 0: with 2 vehicles, vehicle 0 gives 1 < 2 and hands over, while
    // vehicle 1 gives 2 < 2 and completes the level.
    if (SessionManager::Of(engine()).VehicleNo + 1 <
        SessionManager::Of(engine()).TotolVehicleInLevel)
        HandOver(*level);
    else
        SessionManager::Of(engine()).GameComplete = true;
}

void PlayerThings::HandOver(Level& level) {
    if (engine::GameController* controller = engine::GameController::Instance(engine()))
        controller->GetOutOfVehicle();
    else
        engine::log().Error("PlayerThings: no GameController to take the driver out");
    ++SessionManager::Of(engine()).VehicleNo;
    stytime = 0;
    level.SetNextPOsitions();
    // Timer and flag must both be cleared. A flag left set would hand over again at the next
    // parking contact, and an old timer would set the flag again.
    BusParked = false;
    ResetGauge();
    // Read again after the advance, so that the cutscene flags are those of the next mission.
    const Level::CarsData* next = level.getlevelThings();
    if (next && next->useCutscene && next->playCutscenelast)
        level.StartCoroutine(level.CutscenePlay());
}

void PlayerThings::OnTriggerExit(engine::Collider& /*other*/) {
    stytime = 0;
    ResetGauge();
}

void PlayerThings::ResetGauge() const {
    if (GamePlayManager* manager = GamePlayManager::Instance(engine()).Get())
        manager->ParkingImageReset();
}
