/*
 * Checks when the waits of coroutines end, what stops them, and how many fixed physics steps a run
 * of frames brings. Waiter starts its routines once its scene runs and notes the results in plain
 * fields, which the tests read after advancing a World by seconds or frames. The physics cases
 * count FixedUpdate entries in the journal that Probe keeps for all its instances, so it is
 * cleared before counting.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Fields.h"
#include "support/Probe.h"
#include "support/World.h"

using testing_support::Probe;
using testing_support::World;

namespace {

// Starts one routine of each clock in Start and notes when each wait ends.
class Waiter : public engine::Behaviour {
  public:
    void Start() override {
        // Only this id is kept, since a test stops this routine from outside.
        gameWait = StartCoroutine(GameWait());
        StartCoroutine(RealWait());
        StartCoroutine(ConditionWait());
    }
    engine::Routine GameWait() {
        co_await engine::WaitForSeconds(1.0);
        gameDoneAt = engine().time().time();
    }
    engine::Routine RealWait() {
        co_await engine::WaitForSecondsRealtime(1.0);
        realDoneAt = engine().time().realtimeSinceStartup();
    }
    engine::Routine ConditionWait() {
        co_await engine::WaitUntil([this] { return release; });
        // Adds a frame after the condition is seen, so that a test can tell the two waits apart.
        co_await engine::NextFrame();
        conditionDone = true;
    }
    // Switches its own object off from inside the routine: the routine must end cleanly.
    engine::Routine SwitchSelfOff() {
        co_await engine::NextFrame();
        // This ends the routine while its own code is still running. Control returns here and goes
        // on to the next co_await, after which it must not be resumed.
        gameObject().SetActive(false);
        co_await engine::NextFrame();
        resumedAfterSwitchOff = true;
    }

    engine::Routine StopSelf() {
        co_await engine::NextFrame();
        // The frame waited before this gives the caller time to store the id that StartCoroutine
        // returns.
        StopCoroutine(selfStopping);
        co_await engine::NextFrame();
        resumedAfterStop = true;
    }

    engine::RoutineId gameWait = 0;
    engine::RoutineId selfStopping = 0;
    // A negative time means that the wait has not ended.
    double gameDoneAt = -1;
    double realDoneAt = -1;
    bool release = false;
    bool conditionDone = false;
    bool resumedAfterSwitchOff = false;
    bool resumedAfterStop = false;
};

const std::string kWaiterScene =
    R"({"objects": [{"name": "W", "components": [{"type": "Waiter"}]}]})";

class Routines : public ::testing::Test {
  protected:
    // The type must be known before a World loads a scene that names it.
    void SetUp() override { engine::components().Register<Waiter>(); }
};

TEST_F(Routines, GameWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    World world({{"Main", kWaiterScene}});
    world.Load("Main");
    auto& waiter = *world.Object("W").GetComponent<Waiter>();
    world.engine().time().SetTimeScale(0);
    world.Run(2.0);
    EXPECT_LT(waiter.gameDoneAt, 0) << "a game-time wait must not end while time stands still";
    // A wait ends on a frame, not at the exact second; 1.5 / 60 is 0.025 s, one and a half frames
    // of 1/60 s.
    EXPECT_NEAR(waiter.realDoneAt, 1.0, 1.5 / 60);

    world.engine().time().SetTimeScale(1);
    world.Run(1.0);
    // Near 1 and not 3, because the game clock did not move during the first two seconds.
    EXPECT_NEAR(waiter.gameDoneAt, 1.0, 1.5 / 60);
}

TEST_F(Routines, ConditionWaitsAndFrameWaitsResumeInLaterFrames) {
    World world({{"Main", kWaiterScene}});
    world.Load("Main");
    auto& waiter = *world.Object("W").GetComponent<Waiter>();
    world.Frames(3);
    EXPECT_FALSE(waiter.conditionDone);
    waiter.release = true;
    // This frame sees the condition come true and starts the one-frame wait; the next one ends it.
    world.Frames(1);
    EXPECT_FALSE(waiter.conditionDone) << "NextFrame waits for the following frame";
    world.Frames(1);
    EXPECT_TRUE(waiter.conditionDone);
}

TEST_F(Routines, SwitchingTheObjectOffEndsItsRoutinesEvenFromInside) {
    World world({{"Main", kWaiterScene}});
    world.Load("Main");
    auto& object = world.Object("W");
    auto& waiter = *object.GetComponent<Waiter>();
    waiter.StartCoroutine(waiter.SwitchSelfOff());
    world.Frames(3);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(waiter.resumedAfterSwitchOff);
    object.SetActive(true);
    world.Run(2.0);
    EXPECT_LT(waiter.gameDoneAt, 0) << "routines stopped by switching off do not come back";
    // ConditionWait would still be waiting, as release was never set, so a count of zero shows
    // that the routines were removed and not merely paused.
    EXPECT_EQ(world.engine().routines().Count(), 0u);
}

TEST_F(Routines, StopCoroutineEndsThatRoutineOnlyEvenFromInside) {
    World world({{"Main", kWaiterScene}});
    world.Load("Main");
    auto& waiter = *world.Object("W").GetComponent<Waiter>();
    waiter.StopCoroutine(waiter.gameWait);
    // Stopped by its own code one frame later, while GameWait is stopped from outside before its
    // second is over.
    waiter.selfStopping = waiter.StartCoroutine(waiter.StopSelf());
    world.Run(2.0);
    EXPECT_LT(waiter.gameDoneAt, 0) << "the stopped routine never resumes";
    EXPECT_FALSE(waiter.resumedAfterStop);
    EXPECT_NEAR(waiter.realDoneAt, 1.0, 1.5 / 60) << "the others run on";
}

TEST_F(Routines, WaitsRunOnTheClockOfTheirOwnEngineWithAnotherOneAlive) {
    World first({{"Main", kWaiterScene}});
    World second({{"Main", std::string(R"({"objects": []})")}});
    second.Load("Main");
    // This world has no objects; running it only moves its clock ahead.
    second.Run(5.0);
    first.Load("Main");  // the waits start while the second engine, 5 s ahead, runs too
    first.Run(2.0);
    auto& waiter = *first.Object("W").GetComponent<Waiter>();
    EXPECT_NEAR(waiter.gameDoneAt, 1.0, 1.5 / 60);
    EXPECT_NEAR(waiter.realDoneAt, 1.0, 1.5 / 60);
}

// The frame time is in real seconds, before the time scale and the cap. At full speed 60 frames of
// 1/60 s make 1 s and 50 steps, which is 0.02 s a step; at half speed the same frames make 0.5 s
// and 25 steps.
struct StepCase {
    const char* name;
    double timeScale;
    double frameTime;
    int frames;
    int expectedSteps;
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class PhysicsSteps : public ::testing::TestWithParam<StepCase> {
  protected:
    void SetUp() override {
        Probe::Register();
        Probe::Journal().clear();
    }
};

TEST_P(PhysicsSteps, AccumulatorOwesStepsForScaledTime) {
    const StepCase& c = GetParam();
    const std::string scene =
        R"({"objects": [{"name": "P", "components": [{"type": "Probe", "fields": {"label": "P"}}]}]})";
    World world({{"Main", scene}});
    world.engine().time().SetTimeScale(c.timeScale);
    world.Load("Main");
    // Drops the entries made while loading, so that only steps from the frames below are counted.
    Probe::Journal().clear();
    double before = world.engine().time().time();
    world.Frames(c.frames, c.frameTime);
    auto& journal = Probe::Journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.FixedUpdate"), c.expectedSteps);
    double perFrame = (world.engine().time().time() - before) / c.frames;
    // Game time may not advance by more than the cap per frame, even when a frame lasts 1 s; the
    // 1e-9 allows for rounding.
    EXPECT_LE(perFrame, engine::Time::kMaximumDeltaTime + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsSteps,
                         ::testing::Values(StepCase{"FullSpeed", 1.0, 1.0 / 60, 60, 50},
                                           StepCase{"HalfSpeed", 0.5, 1.0 / 60, 60, 25},
                                           StepCase{"Paused", 0.0, 1.0 / 60, 60, 0},
                                           // The loading frame leaves 1/60 s; two frames
                                           // capped at 0.3333 s bring 0.6833 s: 34 steps.
                                           StepCase{"LongFramesAreCapped", 1.0, 1.0, 2, 34}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
