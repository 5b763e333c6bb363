#include <gtest/gtest.h>

#include "support/Probe.h"
#include "support/World.h"

using testing_support::JournalWithoutPhysics;
using testing_support::Probe;
using testing_support::World;
using Steps = std::vector<std::string>;

namespace {

std::string ProbeObject(const std::string& name, const std::string& extra = "",
                        const std::string& children = "") {
    return R"({"name": ")" + name + R"(", )" + extra +
           R"("components": [{"type": "Probe", "fields": {"label": ")" + name +
           R"("}}], "children": [)" + children + "]}";
}

struct LifecycleCase {
    const char* name;
    std::string scene;
    int frames;  // after the frame that loads the scene
    Steps expected;
    friend void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {
  protected:
    void SetUp() override {
        Probe::Register();
        Probe::Journal().clear();
    }
};

TEST_P(Lifecycle, StepsRunInOrder) {
    const LifecycleCase& c = GetParam();
    World world({{"Main", c.scene}});
    world.Load("Main");
    world.Frames(c.frames);
    EXPECT_EQ(JournalWithoutPhysics(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Lifecycle,
    ::testing::Values(
        LifecycleCase{"SceneObjectsInFileOrder",
                      R"({"objects": [)" + ProbeObject("A", "", ProbeObject("B")) + "," +
                          ProbeObject("C") + "]}",
                      0,
                      {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable",
                       "A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update"}},
        LifecycleCase{"InactiveObjectsWaitUntilSwitchedOn",
                      R"({"objects": [)" + ProbeObject("A", R"("active": false, )") + "]}",
                      2,
                      {}},
        LifecycleCase{"SwitchedOnMidFrameStartsNextFrame",
                      R"({"objects": [{"name": "X", "components": [{"type": "Probe", "fields":
                          {"label": "X", "activateOnUpdate": {"ref": "y"}}}]},)" +
                          ProbeObject("Y", R"("id": "y", "active": false, )") + "]}",
                      1,
                      {"X.Awake", "X.OnEnable", "X.Start", "X.Update", "Y.Awake", "Y.OnEnable",
                       "Y.Start", "X.Update", "Y.Update"}},
        LifecycleCase{"DisabledBehaviourWakesButIsNotEnabled",
                      R"({"objects": [{"name": "D", "components": [{"type": "Probe",
                          "enabled": false, "fields": {"label": "D"}}]}]})",
                      1,
                      {"D.Awake"}}),
    [](const auto& info) { return std::string(info.param.name); });

class LifecycleFlows : public ::testing::Test {
  protected:
    void SetUp() override {
        Probe::Register();
        Probe::Journal().clear();
    }
};

TEST_F(LifecycleFlows, SwitchingOffDisablesAndDestroyRunsAtEndOfFrame) {
    World world({{"Main", R"({"objects": [)" + ProbeObject("A", "", ProbeObject("B")) + "]}"}});
    world.Load("Main");
    engine::GameObject& a = world.Object("A");
    engine::Handle<engine::GameObject> handle(&a);
    Probe::Journal().clear();

    a.SetActive(false);
    EXPECT_EQ(JournalWithoutPhysics(), (Steps{"A.OnDisable", "B.OnDisable"}));
    a.SetActive(true);
    engine::Destroy(a);
    EXPECT_TRUE(handle) << "destroy waits for the end of the frame";
    world.Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(JournalWithoutPhysics(),
              (Steps{"A.OnDisable", "B.OnDisable", "A.OnEnable", "B.OnEnable", "A.Update",
                     "B.Update", "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}));
}

TEST_F(LifecycleFlows, HandleToDestroyedObjectReadsNullAndThrowsOnUse) {
    World world({{"Main", R"({"objects": [)" + ProbeObject("A") + "]}"}});
    world.Load("Main");
    engine::Handle<Probe> probe(world.Object("A").GetComponent<Probe>());
    engine::Handle<engine::GameObject> object(&world.Object("A"));
    engine::Destroy(world.Object("A"));
    world.Frames(1);
    EXPECT_FALSE(probe);
    EXPECT_TRUE(probe == nullptr);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_THROW(probe->label, engine::NullReference);
    // A new object may take the freed slot; the old handle must not see it.
    engine::GameObject& fresh = world.engine().scenes().activeScene()->CreateObject("Fresh");
    EXPECT_FALSE(object);
    EXPECT_NE(object.Get(), &fresh);
}

TEST_F(LifecycleFlows, ExceptionInOneFrameStepIsLoggedAndOthersStillRun) {
    World world({{"Main", R"({"objects": [{"name": "Root", "children": [{"name": "Bad",
        "components": [{"type": "Probe", "fields": {"label": "Bad", "throwOnUpdate": true}}]}]},)" +
                              ProbeObject("Good") + "]}"}});
    world.Load("Main");
    world.Frames(1);
    EXPECT_EQ(Probe::Journal().back(), "Good.Update");
    EXPECT_EQ(world.log().Count("Probe.Update threw on Root/Bad: boom"), 2);
    EXPECT_TRUE(
        world.log().Contains(engine::LogLevel::Error, "Probe.Update threw on Root/Bad: boom"));
}

TEST_F(LifecycleFlows, SurvivorsStayAcrossSceneLoadsAndTheRestIsDestroyed) {
    World world(
        {{"First", R"({"objects": [)" + ProbeObject("Keeper") + "," + ProbeObject("Local") + "]}"},
         {"Second", R"({"objects": [)" + ProbeObject("Next") + "]}"}});
    world.Load("First");
    engine::DontDestroyOnLoad(world.Object("Keeper"));
    engine::Handle<engine::GameObject> keeper(&world.Object("Keeper"));
    Probe::Journal().clear();

    world.Load("Second");
    ASSERT_TRUE(keeper);
    EXPECT_EQ(world.engine().scenes().activeScene()->name(), "Second");
    EXPECT_EQ(JournalWithoutPhysics(),
              (Steps{"Local.OnDisable", "Local.OnDestroy", "Next.Awake", "Next.OnEnable",
                     "Next.Start", "Keeper.Update", "Next.Update"}));
}

}  // namespace

namespace {

TEST_F(LifecycleFlows, AnOlderWorldTornDownWhileANewerOneRunsReachesItsOwnEngine) {
    // The older world has more colliders than the newer one: torn down against the wrong
    // engine, they would be taken out of the newer world's physics.
    const std::string box = R"({"name": "Box", "components": [
        {"type": "Probe", "fields": {"label": "box"}}, {"type": "BoxCollider"}]})";
    const std::string older3 = R"({"objects": [)" + box + "," + box + "," + box + "]}";
    auto older =
        std::make_unique<World>(std::vector<std::pair<std::string, std::string>>{{"Main", older3}});
    older->Load("Main");
    World newer({{"Main", R"({"objects": [)" + box + "]}"}});
    newer.Load("Main");
    Probe::Journal().clear();

    older.reset();
    EXPECT_EQ(JournalWithoutPhysics(), (Steps{"box.OnDisable", "box.OnDestroy", "box.OnDisable",
                                              "box.OnDestroy", "box.OnDisable", "box.OnDestroy"}));
    EXPECT_EQ(&engine::Engine::Current(), &newer.engine());
    newer.Frames(2);
    EXPECT_EQ(JournalWithoutPhysics().back(), "box.Update");
}

}  // namespace
