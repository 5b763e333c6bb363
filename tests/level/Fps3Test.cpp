#include <gtest/gtest.h>

#include "busgame/GameComponents.h"
#include "level/fps3.h"
#include "platform/render/GuiLabels.h"
#include "support/World.h"

using testing_support::World;

namespace {

class FrameRateReadout : public ::testing::Test {
  protected:
    void SetUp() override { RegisterGameComponents(); }

    // The one label drawn in the last frame.
    const engine::GuiLabels::Label& Drawn() {
        return world_.engine().Module<engine::GuiLabels>().LastFrame().at(0);
    }

    World world_{{{"Main", std::string(R"({"objects": [{"name": "FPS", "components": [
        {"type": "fps3", "fields": {"gui1": {"fontSize": 20}}}]}]})")}}};
};

TEST_F(FrameRateReadout, DrawsTheRoundedRateInItsRectangle) {
    world_.Load("Main");
    world_.Run(0.15);
    EXPECT_EQ(world_.engine().Module<engine::GuiLabels>().LastFrame().size(), 1u);
    EXPECT_EQ(Drawn().text, "FPS :60");
    EXPECT_EQ(Drawn().rect, (engine::Rect{5, 40, 100, 25}));
    EXPECT_EQ(Drawn().style.fontSize, 20);
    EXPECT_EQ(Drawn().depth, 2);
}

// Frame times of 2/7 and 2/9 s are rates of 3.5 and 4.5: both round to the even 4. A reading is
// taken within any five frames of 2/9 s.
TEST_F(FrameRateReadout, HalvesRoundToEven) {
    world_.Load("Main");
    const fps3& readout = *world_.Object("FPS").GetComponent<fps3>();
    world_.Frames(1, 2.0 / 7);
    EXPECT_EQ(readout.label, "FPS :4");
    // The field keeps the exact rate; only the label text is rounded.
    EXPECT_FLOAT_EQ(readout.count, 3.5f);
    world_.Run(1);
    // The reading has to leave 4 first, so that the next "FPS :4" proves a new reading. Rounding
    // halves up would make 5 of 4.5.
    ASSERT_EQ(readout.label, "FPS :60");
    world_.Frames(5, 2.0 / 9);
    EXPECT_EQ(readout.label, "FPS :4");
    EXPECT_FLOAT_EQ(readout.count, 4.5f);
}

TEST_F(FrameRateReadout, ReadsPauseWhilePaused) {
    world_.engine().time().SetTimeScale(0);
    world_.Load("Main");
    world_.Run(3);
    EXPECT_EQ(Drawn().text, "Pause");

    world_.engine().time().SetTimeScale(1);
    // Counted from the resume, 0.45 s is too short and 0.45 + 0.3 = 0.75 s is enough.
    world_.Run(0.45);
    EXPECT_EQ(Drawn().text, "Pause") << "until the pause's wait of game time is over";
    world_.Run(0.3);
    EXPECT_EQ(Drawn().text, "FPS :60");
}

// Paused in the middle of a wait of game time, which then stands still.
TEST_F(FrameRateReadout, ReadsPauseAtOnceWhenPausedBetweenReadings) {
    world_.Load("Main");
    world_.Run(0.7);
    ASSERT_EQ(Drawn().text, "FPS :60");
    world_.engine().time().SetTimeScale(0);
    world_.Frames(1);
    EXPECT_EQ(Drawn().text, "Pause");
}

}  // namespace
