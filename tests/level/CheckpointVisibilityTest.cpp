/*
 * Plays a level, puts the driver in a given seat or leaves him on foot, and checks whether the
 * mission's checkpoint group shows and what the arrow points at. The cases are rows of a table: an
 * optional patch changes the scene's JSON for Play, and an optional action then moves the driver.
 * A few frames run before the checks so that the level can react to the seat.
 */
#include <gtest/gtest.h>

#include <functional>

#include "level/GameplayTest.h"

namespace {

// Whether the current mission's checkpoints and the arrow show, by where the driver sits.
struct VisibilityCase {
    const char* name;
    int level;
    // Both functions may be empty: without a patch the scene is played as it stands, and without
    // an action the driver stays on foot.
    std::function<void(GameplayTest::Json&)> patch;
    std::function<void(GameplayTest&)> act;
    const char* checkpoints;  // the mission's checkpoint group
    bool shown;
    const char* arrowTarget;  // null: the arrow is off
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const VisibilityCase& c, std::ostream* os) { *os << c.name; }
};

class CheckpointVisibility : public GameplayTest,
                             public ::testing::WithParamInterface<VisibilityCase> {};

// The lambda keeps the bare pointer until the test runs, so pass a string that lives that long, as
// the literals in the table do.
auto Enter(const char* vehicle) {
    return [vehicle](GameplayTest& test) { test.EnterVehicle(vehicle); };
}

// Writes into the first component of Level1, so the field must belong to that one.
auto SetLevel1(const char* field, bool value) {
    return [field, value](GameplayTest::Json& scene) {
        GameplayTest::SceneObject(scene, "Level1")["components"][0]["fields"][field] = value;
    };
}

// The level is zero-based while the object names count from one, so level 1 goes with Level2.
const VisibilityCase kCases[] = {
    {"OnFoot", 0, {}, {}, "Level1/Checkpoints", false, nullptr},
    {"BikeSeatHiddenByHideCheckpointBike",
     0,
     {},
     Enter("Level1/Bike"),
     "Level1/Checkpoints",
     false,
     nullptr},
    {"BikeSeatShownWithoutHideCheckpointBike", 0, SetLevel1("HideCheckpointBike", false),
     Enter("Level1/Bike"), "Level1/Checkpoints", true, "Level1/Checkpoints/CP1"},
    {"CarSeat", 0, {}, Enter("Level1/Bus"), "Level1/Checkpoints", true, "Level1/Checkpoints/CP1"},
    {"CarSeatHiddenByHideCheckpointCar", 0, SetLevel1("HideCheckpointCar", true),
     Enter("Level1/Bus"), "Level1/Checkpoints", false, nullptr},
    {"BackOnFootWithoutCVehicle",
     0,
     {},
     [](GameplayTest& test) {
         test.EnterVehicle("Level1/Bus");
         test.world().Frames(2);
         // Shows that the arrow was on before the driver gets out; otherwise its being off at the
         // end would prove nothing. A failure here leaves the lambda, not the whole test.
         ASSERT_TRUE(test.Active("Arrow"));
         test.ExitVehicle();
     },
     "Level1/Checkpoints",
     false,
     nullptr},
    {"VnameMatch",
     1,
     {},
     Enter("Level2/RedBus"),
     "Level2/CheckpointsRed",
     true,
     "Level2/CheckpointsRed/CP1"},
    {"VnameMismatchLeadsToTheMissionsVehicle",
     1,
     {},
     Enter("Level2/BlueBus"),
     "Level2/CheckpointsRed",
     false,
     "Level2/RedBus"},
    {"OnFootLeadsToTheMissionsVehicle", 1, {}, {}, "Level2/CheckpointsRed", false, "Level2/RedBus"},
    {"KillEnemyOnFoot", 2, {}, {}, "Level3/Checkpoints", true, "Level3/Enemy1"},
    {"KillEnemyInTheBus", 2, {}, Enter("Level3/Bus"), "Level3/Checkpoints", true, "Level3/Enemy1"},
};

TEST_P(CheckpointVisibility, FollowsTheDriversSeat) {
    const VisibilityCase& c = GetParam();
    Play(c.level, c.patch);
    if (c.act)
        c.act(*this);
    world().Frames(3);
    EXPECT_EQ(Active(c.checkpoints), c.shown);
    EXPECT_EQ(Active("Arrow"), c.arrowTarget != nullptr);
    if (c.arrowTarget) {
        EXPECT_TRUE(LooksAt("Arrow", c.arrowTarget)) << c.arrowTarget;
    }
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, CheckpointVisibility, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
