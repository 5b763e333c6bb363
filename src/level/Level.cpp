/*
 * Runs a level's missions from counters in the engine's session state: VehicleNo selects the entry
 * of `levelthing`, while killedEnemy selects the enemy to aim at. Awake resets that state and
 * places the first mission's objects, and Start then handles its cutscene and the first enemy.
 * Update works out the checkpoints' visibility afresh each frame from the object the driver is
 * parented to, so there is no seated flag to keep in step. Kills arrive through a listener held
 * only while the level is enabled, and the last one raises GameComplete, which GamePlayManager
 * polls.
 */
#include "level/Level.h"

#include "level/ArrowLookAt.h"
#include "level/EntryAt.h"
#include "level/GamePlayManager.h"
#include "level/LevelDataCheck.h"
#include "level/ObjConvo.h"
#include "level/UIManager.h"
#include "platform/base/Log.h"
#include "progress/Constants.h"
#include "progress/SessionManager.h"

namespace {
// A type of its own gives the flag its own place in the engine's state. It belongs to the engine
// and not to a level, so replacing the level does not clear it by itself.
struct ObjectiveOnScreen {
    bool shown = false;
};
}  // namespace

bool& Level::objconv(engine::Engine& engine) {
    return engine.State<ObjectiveOnScreen>().shown;
}

namespace {

// Copies position and rotation but not scale. A null object is skipped, so callers can pass
// optional references straight in.
void PlaceAt(engine::GameObject* object, const engine::Transform& place) {
    if (!object)
        return;
    object->transform().SetPosition(place.position());
    object->transform().SetRotation(place.rotation());
}

// A missing object counts as inactive, so a mission without a cutscene never holds its objectives
// back.
bool ActiveInScene(const engine::Transform* object) {
    return object && object->gameObject().activeInHierarchy();
}

}  // namespace

void Level::CarsData::Describe(engine::Fields<CarsData>& f) {
    f.Add("Name", &CarsData::Name)
        .Add("Player", &CarsData::Player)
        .Add("StartingPoint", &CarsData::StartingPoint)
        .Add("ParkingPoint", &CarsData::ParkingPoint)
        .Add("Prntcheckpoints", &CarsData::Prntcheckpoints)
        .Add("useObjBefore", &CarsData::useObjBefore)
        .Add("Objectives", &CarsData::Objectives)
        .Add("useCutscene", &CarsData::useCutscene)
        .Add("CutsCenetime", &CarsData::CutsCenetime)
        .Add("playCutscenelast", &CarsData::playCutscenelast)
        .Add("Cutscene", &CarsData::Cutscene)
        .Add("useMoveExtrathings", &CarsData::useMoveExtrathings)
        .Add("extrathings", &CarsData::extrathings);
}

void Level::Describe(engine::Fields<Level>& f) {
    f.Add("levelthing", &Level::levelthing)
        .Add("ParkingSprite", &Level::ParkingSprite)
        .Add("useUpperStands", &Level::useUpperStands)
        .Add("UpperStand", &Level::UpperStand)
        .Add("HideCheckpointBike", &Level::HideCheckpointBike)
        .Add("HideCheckpointCar", &Level::HideCheckpointCar)
        .Add("Vname", &Level::Vname)
        .Add("KillEnemy", &Level::KillEnemy)
        .Add("Enemies", &Level::Enemies)
        .Add("CVehicle", &Level::CVehicle);
}

// Null for a negative index or one past the end, for example index 2 with two missions. The result
// points into `levelthing`, so it must not be kept across changes to that vector.
const Level::CarsData* Level::Mission(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= levelthing.size())
        return nullptr;
    return &levelthing[static_cast<std::size_t>(index)];
}

const Level::CarsData* Level::getlevelThings() const {
    return Mission(SessionManager::Of(engine()).VehicleNo);
}

void Level::Awake() {
    // Unlike the controller's slot, this one is overwritten: the level awakened last becomes the
    // current one, and OnPedestrianKilled ignores kills reported to any other.
    instance(engine()) = this;
    // The reset has to stay ahead of the lines that write this level's own values into the
    // session.
    SessionManager::Of(engine()).ResetLevelState();
    CheckLevelData(*this);
    if (const CarsData* first = Mission(0)) {
        if (const engine::GameObject* start = first->StartingPoint.Get()) {
            PlaceAt(first->Player.Get(), start->transform());
            if (first->useMoveExtrathings) {
                const int places = start->transform().childCount();
                // Pairs item i with child i of the start point and stops at the shorter list: with
                // three items and two places, the third item stays where it was.
                for (int i = 0; i < static_cast<int>(first->extrathings.size()) && i < places; ++i)
                    PlaceAt(EntryAt(first->extrathings, i), start->transform().GetChild(i));
            }
        }
        if (const engine::GameObject* parking = first->ParkingPoint.Get())
            PlaceAt(ParkingSprite.Get(), parking->transform());
    }
    SessionManager::Of(engine()).TotolVehicleInLevel = static_cast<int>(levelthing.size());
    engine::log().Info("TotalVehicleInLevel:" +
                       std::to_string(SessionManager::Of(engine()).TotolVehicleInLevel));
    engine::log().Info(std::to_string(SessionManager::Of(engine()).CurrentLevel));
}

// The id returned by Add is kept so that OnDisable removes exactly this registration; a disabled
// level therefore counts no kills.
void Level::OnEnable() {
    killListener_ =
        engine::PedestrianController::Killed(engine()).Add(*this, &Level::OnPedestrianKilled);
}

void Level::OnDisable() {
    engine::PedestrianController::Killed(engine()).Remove(killListener_);
}

void Level::Start() {
    if (useUpperStands && UpperStand)
        UpperStand->SetActive(false);
    SessionManager::Of(engine()).TotolVehicleInLevel = static_cast<int>(levelthing.size());
    noObjs = 0;
    const CarsData* first = Mission(0);
    if (first && !first->useCutscene && first->Cutscene)
        first->Cutscene->gameObject().SetActive(false);
    if (KillEnemy) {
        SessionManager::Of(engine()).TotalEnemy = static_cast<int>(Enemies.size());
        // killedEnemy doubles as the index of the next target, so the arrow goes through `Enemies`
        // in list order, whichever enemy was actually knocked down.
        ArrowLookAt::Aim(engine(), EntryAt(Enemies, SessionManager::Of(engine()).killedEnemy));
    }
    if (first && first->useCutscene && !first->playCutscenelast)
        StartCoroutine(CutscenePlay());
}

// Runs the objective texts first, then applies the checkpoint decision. Because the group is
// switched on or off here every frame, a change made to it elsewhere lasts only until the next
// update. Once VehicleNo is past the last mission there is nothing to do.
void Level::Update() {
    const CarsData* mission = getlevelThings();
    if (!mission)
        return;
    ShowNextObjective(*mission);
    const Checkpoints checkpoints = CheckpointsFor(*mission);
    if (engine::Transform* group = mission->Prntcheckpoints.Get())
        group->gameObject().SetActive(checkpoints != Checkpoints::Hidden);
    if (checkpoints == Checkpoints::ShownWithArrow) {
        if (ArrowLookAt* arrow = ArrowLookAt::instance(engine()).Get())
            arrow->TurnOnArrow();
    }
}

// Opens at most one objective per call and only when nothing is in the way: no running cutscene,
// no earlier text still marked as open, and no visible objective panel. The last test also covers
// the start objective, which GamePlayManager opens without setting the flag.
void Level::ShowNextObjective(const CarsData& mission) {
    if (!mission.useObjBefore || ActiveInScene(mission.Cutscene.Get()))
        return;
    // noObjs is the index of the next text. With two objectives, 0 and 1 are shown, and at 2 this
    // returns every time.
    if (static_cast<std::size_t>(noObjs) >= mission.Objectives.size() || objconv(engine()))
        return;
    GamePlayManager* manager = GamePlayManager::Instance(engine()).Get();
    UIManager* ui = manager ? manager->mUImanager.Get() : nullptr;
    if (!ui || (ui->ObjectivePanel && ui->ObjectivePanel->activeSelf()))
        return;
    ui->ShowObjective(mission.Objectives[static_cast<std::size_t>(noObjs)]);
    ++noObjs;
    if (ObjConvo* convo = ObjConvo::instance(engine()).Get())
        convo->ShowPics(userpic);
    // Flips with each objective, so ShowPics receives true, false, true and so on. It carries on
    // across missions, as SetNextPOsitions does not reset it.
    userpic = !userpic;
    objconv(engine()) = true;
}

engine::GameObject* Level::RequiredVehicle() const {
    return EntryAt(Vname, SessionManager::Of(engine()).VehicleNo);
}

// The order of the tests matters. Kill levels show the group without switching the arrow on; a
// driver with no parent is on foot and sees nothing. HideCheckpointBike then hides the group in a
// vehicle not tagged as a car, even the required one, whereas HideCheckpointCar counts only if no
// vehicle is required.
Level::Checkpoints Level::CheckpointsFor(const CarsData& mission) const {
    if (KillEnemy)
        return Checkpoints::Shown;
    const engine::GameObject* driver = mission.Player.Get();
    const engine::Transform* seat = driver ? driver->transform().parent() : nullptr;
    if (!seat)
        return Checkpoints::Hidden;
    const bool carSeat = seat->gameObject().tag() == Constants::car;
    if (!carSeat && HideCheckpointBike)
        return Checkpoints::Hidden;
    // A mission without a named vehicle (Vname empty, or short of this mission) takes any.
    const engine::GameObject* required = RequiredVehicle();
    if (!required)
        return carSeat && HideCheckpointCar ? Checkpoints::Hidden : Checkpoints::ShownWithArrow;
    // The vehicle sits two levels above the seat, and a shorter chain counts as the wrong vehicle.
    // The match is by name, so another object with the same name is accepted too.
    const engine::Transform* body = seat->parent();
    const engine::Transform* vehicle = body ? body->parent() : nullptr;
    return vehicle && vehicle->gameObject().name() == required->name() ? Checkpoints::ShownWithArrow
                                                                       : Checkpoints::Hidden;
}

engine::Transform* Level::FirstCheckpoint() const {
    const CarsData* mission = getlevelThings();
    engine::Transform* group = mission ? mission->Prntcheckpoints.Get() : nullptr;
    return group && group->childCount() > 0 ? &group->GetChild(0) : nullptr;
}

engine::Transform* Level::VehicleToEnter() const {
    return EntryAt(CVehicle, SessionManager::Of(engine()).VehicleNo);
}

// Climbs driver, seat, the seat's parent, vehicle. If any step is missing the driver's own
// transform is returned, so distances still work on foot.
engine::Transform* Level::PlayerBody() const {
    const CarsData* mission = getlevelThings();
    engine::GameObject* driver = mission ? mission->Player.Get() : nullptr;
    if (!driver)
        return nullptr;
    engine::Transform* body = &driver->transform();
    engine::Transform* seat = body->parent();
    engine::Transform* above = seat ? seat->parent() : nullptr;
    engine::Transform* vehicle = above ? above->parent() : nullptr;
    return vehicle ? vehicle : body;
}

// Both counters go back to 0 so that the new mission begins with its first text and first
// checkpoint. VehicleNo must already point at that mission, because FirstCheckpoint and
// getlevelThings read it.
void Level::SetNextPOsitions() {
    noObjs = 0;
    SessionManager::Of(engine()).Checkpoint = 0;
    ArrowLookAt::Aim(engine(), FirstCheckpoint());
    if (const CarsData* mission = getlevelThings()) {
        if (engine::Transform* group = mission->Prntcheckpoints.Get())
            group->gameObject().SetActive(true);
        // Only the position is taken over here, so the sprite keeps the rotation it got in Awake.
        if (ParkingSprite && mission->ParkingPoint)
            ParkingSprite->transform().SetPosition(mission->ParkingPoint->transform().position());
    }
    engine::log().Info(std::to_string(SessionManager::Of(engine()).VehicleNo));
}

engine::Routine Level::CutscenePlay() {
    const CarsData* mission = getlevelThings();
    if (!mission || !mission->Cutscene)
        co_return;
    mission->Cutscene->gameObject().SetActive(true);
    co_await engine::WaitForSeconds(mission->CutsCenetime);
    // The mission is looked up again because VehicleNo may have advanced during the wait, and a
    // pointer into `levelthing` should not be relied on across a suspension.
    if (const CarsData* now = getlevelThings(); now && now->Cutscene)
        now->Cutscene->gameObject().SetActive(false);
}

void Level::OnPedestrianKilled(engine::PedestrianController& /*pedestrian*/) {
    if (instance(engine()) != this)
        return;
    ++SessionManager::Of(engine()).killedEnemy;
    const int killed = SessionManager::Of(engine()).killedEnemy;
    const int total = SessionManager::Of(engine()).TotalEnemy;
    // `killed` already includes this kill: after the first of three, the arrow turns to entry 1.
    // After the last there is no next entry, so the arrow is left alone.
    if (KillEnemy && killed < total)
        ArrowLookAt::Aim(engine(), EntryAt(Enemies, killed));
    engine::log().Info(std::to_string(total) + ":" + std::to_string(killed));
    // Only a kill-enemy level with enemies completes on kills: elsewhere TotalEnemy is whatever
    // the last kill-enemy level left.
    if (KillEnemy && !Enemies.empty() && killed >= total)
        SessionManager::Of(engine()).GameComplete = true;
    engine::log().Error("Enemy Killed");
}
