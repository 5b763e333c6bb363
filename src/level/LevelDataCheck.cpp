/*
 * Walks a level's missions and its level-wide fields in one pass and turns each gap into a logged
 * line, without changing the level or stopping at the first problem. CheckLevelData builds a
 * Report that carries the level's path, hands each mission to CheckMission, then puts the
 * level-wide fields and lists through the same Report. A level without gaps logs nothing.
 */
#include "level/LevelDataCheck.h"

#include "level/Level.h"
#include "platform/base/Log.h"

namespace {

class Report {
  public:
    explicit Report(const Level& level) : prefix_("Level " + level.gameObject().Path() + ": ") {}
    void Error(const std::string& problem) const { engine::log().Error(prefix_ + problem); }

    // A per-mission list may be empty; otherwise it needs a live entry for every mission.
    template <class T>
    void PerMission(const std::string& field, const std::vector<engine::Handle<T>>& list,
                    std::size_t missions) const {
        if (list.empty())
            return;
        if (list.size() < missions) {
            // With 3 missions, a Vname list of 2 logs "Vname has 2 entries for 3 missions". A
            // longer list is accepted, and a short one still has its existing entries tested
            // below.
            Error(field + " has " + std::to_string(list.size()) + " entries for " +
                  std::to_string(missions) + " missions");
        }
        Entries(field, list);
    }
    template <class T>
    void Entries(const std::string& field, const std::vector<engine::Handle<T>>& list) const {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i])
                Error(field + "[" + std::to_string(i) + "] is missing");
        }
    }

  private:
    std::string prefix_;
};

void CheckMission(const Report& report, const Level::CarsData& mission, std::size_t index) {
    const std::string field = "levelthing[" + std::to_string(index) + "].";
    if (!mission.Player)
        report.Error(field + "Player is missing");
    if (!mission.ParkingPoint)
        report.Error(field + "ParkingPoint is missing");
    // The child count is asked for only once the handle has tested true, so a missing parent gives
    // one message, not two.
    if (!mission.Prntcheckpoints)
        report.Error(field + "Prntcheckpoints is missing");
    else if (mission.Prntcheckpoints->childCount() == 0)
        report.Error(field + "Prntcheckpoints has no checkpoints");
    if (mission.useCutscene && !mission.Cutscene)
        report.Error(field + "Cutscene is missing");
    // Only the first mission's start is used: the level starts there.
    if (index != 0)
        return;
    if (!mission.StartingPoint) {
        report.Error(field + "StartingPoint is missing");
        return;
    }
    if (!mission.useMoveExtrathings)
        return;
    report.Entries(field + "extrathings", mission.extrathings);
    // Things and children are compared by count: 4 things with 3 children is logged, while spare
    // children are fine.
    const auto places = static_cast<std::size_t>(mission.StartingPoint->transform().childCount());
    if (mission.extrathings.size() > places) {
        report.Error(field + "extrathings has " + std::to_string(mission.extrathings.size()) +
                     " entries but StartingPoint has " + std::to_string(places) + " children");
    }
}

}  // namespace

void CheckLevelData(const Level& level) {
    const Report report(level);
    if (level.levelthing.empty())
        report.Error("levelthing is empty");
    // With no missions this loop does nothing, and the PerMission calls below compare with 0, so
    // they can report only dead entries.
    for (std::size_t i = 0; i < level.levelthing.size(); ++i)
        CheckMission(report, level.levelthing[i], i);
    if (!level.ParkingSprite)
        report.Error("ParkingSprite is missing");
    if (level.useUpperStands && !level.UpperStand)
        report.Error("UpperStand is missing");
    report.PerMission("Vname", level.Vname, level.levelthing.size());
    report.PerMission("CVehicle", level.CVehicle, level.levelthing.size());
    // An empty list matters in kill-enemy mode alone, but a dead entry is reported in either mode.
    if (level.KillEnemy && level.Enemies.empty())
        report.Error("Enemies is empty in kill-enemy mode");
    report.Entries("Enemies", level.Enemies);
}
