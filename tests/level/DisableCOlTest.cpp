#include <gtest/gtest.h>

#include "busgame/GameComponents.h"
#include "level/DisableCOl.h"
#include "platform/physics/SphereCollider.h"
#include "support/World.h"

using testing_support::World;

namespace {

class PunchLimit : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterGameComponents();
        world_.Load("Main");
    }
    engine::SphereCollider& Punch() {
        return *world_.Object("Player/Fist").GetComponent<engine::SphereCollider>();
    }

    World world_{{{"Main", std::string(R"({"objects": [{"name": "Player", "components": [
        {"type": "DisableCOl", "fields": {"PunchCOllider": {"ref": "fist"}}}],
        "children": [{"id": "fist", "name": "Fist", "tag": "punch", "components": [
            {"type": "SphereCollider", "fields": {"isTrigger": true}}]}]}]})")}}};
};

// Off `time` seconds after the first frame that sees it on.
TEST_F(PunchLimit, PunchGoesOffThreeSecondsAfterItIsSeenOn) {
    EXPECT_FALSE(Punch().enabled()) << "off from the start";
    Punch().SetEnabled(true);
    world_.Run(2.99);
    EXPECT_TRUE(Punch().enabled());
    world_.Run(0.05);
    EXPECT_FALSE(Punch().enabled());
}

// Each punch gets its full time, however soon it follows the last one.
TEST_F(PunchLimit, ANewPunchAfterTheLastGetsItsFullTime) {
    Punch().SetEnabled(true);
    world_.Run(3.1);
    ASSERT_FALSE(Punch().enabled());
    Punch().SetEnabled(true);
    world_.Run(2.9);
    EXPECT_TRUE(Punch().enabled());
    world_.Run(0.2);
    EXPECT_FALSE(Punch().enabled());
}

// The pending switch-off ends with the player's object; the next punch is limited again.
TEST_F(PunchLimit, SwitchingThePlayerOffAndOnKeepsLimiting) {
    Punch().SetEnabled(true);
    world_.Run(1);
    world_.Object("Player").SetActive(false);
    world_.Object("Player").SetActive(true);
    world_.Run(2.9);
    EXPECT_TRUE(Punch().enabled());
    world_.Run(0.2);
    EXPECT_FALSE(Punch().enabled());
}

}  // namespace
