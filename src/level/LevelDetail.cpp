/*
 * Registers the level description's fields by name and, at each enable, raises a process-wide
 * event for either traffic flag that is set.
 */
#include "level/LevelDetail.h"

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

// The events carry no arguments, so a handler can't tell from the call which level raised it. With
// the default flags only onTrafficSignalEve is raised.
void LevelDetail::OnEnable() {
    if (trafficSignals)
        onTrafficSignalEve.Raise();
    if (gameoverWithTraffic)
        onTrafficGameover.Raise();
}
