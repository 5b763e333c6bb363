/*
 * Exposes a level's descriptive fields by name and turns two of its flags into announcements. The
 * two multicasts live in the engine's state rather than in the component, so a listener can
 * subscribe without holding a LevelDetail. OnEnable raises them directly, so a listener added
 * after that moment misses the announcement.
 */
#include "level/LevelDetail.h"

#include "platform/engine/Engine.h"

void LevelDetail::Describe(engine::Fields<LevelDetail>& fields) {
    fields.Add("description", &LevelDetail::description)
        .Add("time", &LevelDetail::time)
        .Add("locationGMIndex", &LevelDetail::locationGMIndex)
        .Add("trafficSignals", &LevelDetail::trafficSignals)
        .Add("gameoverWithTraffic", &LevelDetail::gameoverWithTraffic)
        .Add("busStartPos", &LevelDetail::busStartPos)
        .Add("destination", &LevelDetail::destination)
        .Add("maxSpeed", &LevelDetail::maxSpeed)
        .Add("happySpeedLimit", &LevelDetail::happySpeedLimit)
        .Add("haveLvlStartCutScene", &LevelDetail::haveLvlStartCutScene)
        .Add("lvlStartCutSceneTime", &LevelDetail::lvlStartCutSceneTime)
        .Add("lvlStartCutScene", &LevelDetail::lvlStartCutScene)
        .Add("haveLvlEndCutScene", &LevelDetail::haveLvlEndCutScene)
        .Add("lvlEndCutSceneTime", &LevelDetail::lvlEndCutSceneTime)
        .Add("lvlEndCutScene", &LevelDetail::lvlEndCutScene);
}

namespace {
struct Announcements {
    LevelDetail::TrafficSignalEve trafficSignals;
    LevelDetail::TrafficGameover gameoverWithTraffic;
};
}  // namespace

// Both accessors ask for the same state type, so they hand out two members of one shared object
// per engine.
LevelDetail::TrafficSignalEve& LevelDetail::onTrafficSignalEve(engine::Engine& engine) {
    return engine.State<Announcements>().trafficSignals;
}

LevelDetail::TrafficGameover& LevelDetail::onTrafficGameover(engine::Engine& engine) {
    return engine.State<Announcements>().gameoverWithTraffic;
}

// The flags are tested separately: with the defaults (true and false) only the signal event is
// raised.
void LevelDetail::OnEnable() {
    if (trafficSignals)
        onTrafficSignalEve(engine()).Raise();
    if (gameoverWithTraffic)
        onTrafficGameover(engine()).Raise();
}
