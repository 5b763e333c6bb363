/*
 * Runs small worlds built from JSON scenes and compares the order of lifecycle steps with an
 * expected list. Probe and Actor write to one static journal, so steps of different objects appear
 * in the order they ran; each fixture clears it before a test. The table cases load a scene, run
 * some frames and compare the whole journal. The flow tests change objects between frames and
 * usually clear the journal after loading, so that only the steps they cause are compared.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "support/Probe.h"
#include "support/World.h"

using testing_support::JournalWithoutPhysics;
using testing_support::Probe;
using testing_support::World;
using Steps = std::vector<std::string>;

namespace {

// The name doubles as the label, so entries read like "A.Awake". `extra` is pasted in front of the
// components and has to end with a comma, as in "\"active\": false, ". `children` holds finished
// objects separated by commas, so calls can be nested.
std::string ProbeObject(const std::string& name, const std::string& extra = "",
                        const std::string& children = "") {
    return R"({"name": ")" + name + R"(", )" + extra +
           R"("components": [{"type": "Probe", "fields": {"label": ")" + name +
           R"("}}], "children": [)" + children + "]}";
}

// A behaviour that journals its steps like Probe and does one thing (`act`) in one of them
// (`when`), to pin what the engine does about it.
class Actor : public engine::Behaviour {
  public:
    // Makes the fields settable from the scene under these names. `target` is written there as
    // {"ref": id}, with the id of another object of the scene.
    static void Describe(engine::Fields<Actor>& f) {
        f.Add("label", &Actor::label)
            .Add("when", &Actor::when)
            .Add("act", &Actor::act)
            .Add("target", &Actor::target);
    }
    void Awake() override { Step("Awake"); }
    void OnEnable() override { Step("OnEnable"); }
    void Start() override { Step("Start"); }
    void Update() override { Step("Update"); }
    void OnDisable() override { Step("OnDisable"); }
    void OnDestroy() override { Step("OnDestroy"); }
    void OnTriggerEnter(engine::Collider& other) override { Heard("Enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Heard("Stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Heard("Exit", other); }

    // `when` is compared with the step's name, such as "Start" or "Enter", and `act` picks the
    // branch in Act. With `when` left empty no step matches and the actor only journals.
    std::string label, when, act;
    engine::Handle<engine::GameObject> target;

  private:
    // Shares Probe's journal so that one list shows the order across both kinds of behaviour.
    void Note(const std::string& entry) { Probe::Journal().push_back(label + "." + entry); }
    // The journal entry names the other object, as in "Bus.Enter B", but Act gets only "Enter". An
    // actor therefore acts on the first such event, whichever collider it came from.
    void Heard(const char* what, engine::Collider& other) {
        Note(std::string(what) + " " + other.gameObject().name());
        Act(what);
    }
    // The entry is written before the act, so steps that the act sets off at once follow the step
    // that caused them: "A.Start" and then "A.OnDisable".
    void Step(const char* step) {
        Note(step);
        Act(step);
    }
    void Act(const char* step) {
        if (done_ || when != step)
            return;
        // Set before acting, because the act can run further steps of this same behaviour before
        // it returns, as SetEnabled(false) does with OnDisable. It also keeps an actor that waits
        // for "Update" from acting again in each later frame.
        done_ = true;
        if (act == "disable") {
            SetEnabled(false);
        } else if (act == "deactivate") {
            // Switches off the whole object, not just this behaviour. Done in Awake, it means that
            // OnEnable is not called at all.
            gameObject().SetActive(false);
        } else if (act == "addProbe") {
            gameObject().AddComponent<Probe>()->label = "added";
        } else if (act == "enableTarget") {
            target->GetComponent<Actor>()->SetEnabled(true);
        } else if (act == "routine" || act == "routineWaitingNothing") {
            // Both acts start the same routine; Inner looks at `act` again to choose what it waits
            // for.
            StartCoroutine(Outer());
        } else if (act == "reparent") {
            transform().SetParent(&target->transform());
        } else if (act == "destroy") {
            // Only queues the target. Its OnDisable and OnDestroy run in the flush at the end of
            // the frame, which also takes in objects queued while it is running.
            engine::Destroy(*target);
        }
    }
    // Runs up to its first wait inside StartCoroutine, so "outer 0" comes before the frame's
    // Update. It resumes after the next frame's Update and starts Inner from within the routine
    // step, which is the case under test: Inner must not be resumed again in that same step.
    engine::Routine Outer() {
        Note("outer 0");
        co_await engine::NextFrame();
        Note("outer 1");
        // Inner is started, not awaited, so Outer ends here while Inner goes on by itself.
        StartCoroutine(Inner());
    }
    engine::Routine Inner() {
        Note("inner 0");
        // A wait over at once still lasts until the next frame's routine step.
        co_await (act == "routine" ? engine::NextFrame() : engine::WaitForSeconds(0));
        Note("inner 1");
    }
    bool done_ = false;
};

// `components`: more components before the actor, each followed by a comma.
std::string ActorObject(const std::string& name, const std::string& fields,
                        const std::string& extra = "", const std::string& components = "") {
    // The label is written first and followed by a comma, so `fields` must not be empty. An actor
    // that should do nothing passes an empty `when` and `act` instead. `extra` needs its own
    // trailing comma, as in ProbeObject.
    return R"({"name": ")" + name + R"(", )" + extra + R"("components": [)" + components +
           R"({"type": "Actor", "fields": {"label": ")" + name + R"(", )" + fields + "}}]}";
}

// A trigger box on an actor's object.
const std::string kTriggerBox = R"({"type": "BoxCollider", "fields": {"isTrigger": true}}, )";

// A body standing still with a solid box, listening.
const std::string kStillBus = R"({"name": "Bus", "components": [{"type": "Rigidbody"},
    {"type": "BoxCollider"}, {"type": "Actor", "fields": {"label": "Bus"}}]})";

// One scene together with the complete journal it has to produce. Steps missing from `expected`
// matter as much as those in it, since the two lists have to be equal.
struct LifecycleCase {
    const char* name;
    std::string scene;
    int frames;  // after the frame that loads the scene
    Steps expected;
    // Found by GoogleTest when it prints a parameter, so a failure shows the case's name rather
    // than the raw bytes of the struct.
    friend void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {
  protected:
    // The scenes name both types, so they are registered before any world loads. The journal is
    // static and would otherwise still hold the steps of the test before.
    void SetUp() override {
        Probe::Register();
        engine::components().Register<Actor>();
        Probe::Journal().clear();
    }
};

TEST_P(Lifecycle, StepsRunInOrder) {
    const LifecycleCase& c = GetParam();
    World world({{"Main", c.scene}});
    world.Load("Main");
    // Load has already run one frame, so a case with 0 frames still shows everything from Awake to
    // the first Update, and a case with 1 shows two Updates.
    world.Frames(c.frames);
    EXPECT_EQ(JournalWithoutPhysics(), c.expected);
}

// In the case on the order of trigger events the bus starts over A and B, so it enters both. A
// covers x from -0.5 to 0.5 and C from 4.5 to 5.5, and the bus is 1 wide: it has left A once its
// centre is past 1 and touches C between 4 and 6. B is 100 long and is touched all the while. The
// next round of events therefore holds one exit, one enter and one stay, which is what makes their
// order visible.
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
                      {"D.Awake"}},
        LifecycleCase{
            "DisabledInItsOwnStartNeverTicks",
            R"({"objects": [)" + ActorObject("A", R"("when": "Start", "act": "disable")") + "]}",
            1,
            {"A.Awake", "A.OnEnable", "A.Start", "A.OnDisable"}},
        LifecycleCase{
            "AwakeSwitchingItsObjectOffGetsNoOnEnable",
            R"({"objects": [)" + ActorObject("A", R"("when": "Awake", "act": "deactivate")") + "]}",
            1,
            {"A.Awake"}},
        LifecycleCase{
            "AddedDuringAPassTicksFromTheNextFrame",
            R"({"objects": [)" + ActorObject("A", R"("when": "Update", "act": "addProbe")") + "]}",
            1,
            // Labelled once added, so its first two steps show no label.
            {"A.Awake", "A.OnEnable", "A.Start", "A.Update", ".Awake", ".OnEnable", "added.Start",
             "A.Update", "added.Update"}},
        LifecycleCase{
            "RoutineStartedInTheRoutinePassResumesNextFrame",
            R"({"objects": [)" + ActorObject("A", R"("when": "Start", "act": "routine")") + "]}",
            2,
            {"A.Awake", "A.OnEnable", "A.Start", "A.outer 0", "A.Update", "A.Update", "A.outer 1",
             "A.inner 0", "A.Update", "A.inner 1"}},
        LifecycleCase{"RoutineStartedInTheRoutinePassWaitsAFrameEvenForNothing",
                      R"({"objects": [)" +
                          ActorObject("A", R"("when": "Start", "act": "routineWaitingNothing")") +
                          "]}",
                      2,
                      {"A.Awake", "A.OnEnable", "A.Start", "A.outer 0", "A.Update", "A.Update",
                       "A.outer 1", "A.inner 0", "A.Update", "A.inner 1"}},
        LifecycleCase{
            "SwitchedBackOnDuringAPassTicksFromTheNextFrame",
            // B leaves the frame-step list and A puts it back at its end, in the same pass.
            R"({"objects": [)" +
                ActorObject("B", R"("when": "Update", "act": "disable")", R"("id": "b", )") + "," +
                ActorObject("A",
                            R"("when": "Update", "act": "enableTarget", "target": {"ref": "b"})") +
                "]}",
            1,
            {"B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable", "B.Start", "A.Start", "B.Update",
             "B.OnDisable", "A.Update", "B.OnEnable", "A.Update", "B.Update"}},
        LifecycleCase{"SetParentUnderAnInactiveParentDisables",
                      R"({"objects": [)" + ActorObject("A", R"("when": "Start", "act": "reparent",
                                              "target": {"ref": "off"})") +
                          R"(, {"id": "off", "name": "Off", "active": false}]})",
                      1,
                      {"A.Awake", "A.OnEnable", "A.Start", "A.OnDisable"}},
        LifecycleCase{"DestroyQueuedFromOnDestroyRunsInTheSameFlush",
                      R"({"objects": [)" + ActorObject("A", R"("when": "Update", "act": "destroy",
                                              "target": {"ref": "b"})") +
                          "," +
                          ActorObject("B", R"("when": "OnDestroy", "act": "destroy",
                                              "target": {"ref": "c"})",
                                      R"("id": "b", )") +
                          "," + ActorObject("C", R"("when": "", "act": "")", R"("id": "c", )") +
                          "]}",
                      0,
                      {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable",
                       "A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update",
                       "B.OnDisable", "B.OnDestroy", "C.OnDisable", "C.OnDestroy"}},
        LifecycleCase{
            "TriggerExitsComeBeforeEntersAndEntersBeforeStays",
            // Joined in the order C, B, A: pair order alone would give enter C, stay B, exit A.
            R"({"objects": [
                {"name": "C", "position": [5, 0, 0], "components": [
                   {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1, 1, 1]}}]},
                {"name": "B", "components": [
                   {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [100, 1, 1]}}]},
                {"name": "A", "components": [
                   {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1, 1, 1]}}]},
                {"name": "Bus", "components": [
                   {"type": "Rigidbody", "fields": {"velocity": [125, 0, 0]}},
                   {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}},
                   {"type": "Actor", "fields": {"label": "Bus"}}]}]})",
            2,
            {"Bus.Awake", "Bus.OnEnable", "Bus.Start", "Bus.Update", "Bus.Enter B", "Bus.Enter A",
             "Bus.Update", "Bus.Exit A", "Bus.Enter C", "Bus.Stay B", "Bus.Update"}},
        LifecycleCase{
            "TriggerExitsOfCollidersSwitchedOffWaitForTheDestroyFlush",
            // Early pairs with the bus before the bus heard of it, Late after; both switch
            // themselves off on hearing the enter.
            "{\"objects\": [" +
                ActorObject("Early", R"("when": "Enter", "act": "deactivate")", "", kTriggerBox) +
                "," + kStillBus + "," +
                ActorObject("Late", R"("when": "Enter", "act": "deactivate")", "", kTriggerBox) +
                "]}",
            1,
            {"Early.Awake",     "Early.OnEnable",  "Bus.Awake",       "Bus.OnEnable",
             "Late.Awake",      "Late.OnEnable",   "Early.Start",     "Bus.Start",
             "Late.Start",      "Early.Update",    "Bus.Update",      "Late.Update",
             "Early.Enter Bus", "Early.OnDisable", "Bus.Enter Early", "Bus.Enter Late",
             "Late.Enter Bus",  "Late.OnDisable",  "Bus.Update",      "Bus.Exit Early",
             "Bus.Exit Late"}},
        LifecycleCase{
            "TriggerExitOfADestroyedColliderIsToldAfterItsDestroyStepsBeforeItIsFreed",
            "{\"objects\": [" + kStillBus + "," +
                ActorObject("Gate",
                            R"("when": "Enter", "act": "destroy", "target": {"ref": "gate"})",
                            R"("id": "gate", )", kTriggerBox) +
                "]}",
            1,
            {"Bus.Awake", "Bus.OnEnable", "Gate.Awake", "Gate.OnEnable", "Bus.Start", "Gate.Start",
             "Bus.Update", "Gate.Update", "Bus.Enter Gate", "Gate.Enter Bus", "Bus.Update",
             "Gate.Update", "Gate.OnDisable", "Gate.OnDestroy", "Bus.Exit Gate"}}),
    [](const auto& info) { return std::string(info.param.name); });

// For tests that change objects between frames or use more than one world. Actor is not registered
// here, so these scenes use Probe alone.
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
    // Taken while the object is alive; it is used below to see when the object is really gone.
    engine::Handle<engine::GameObject> handle(&a);
    // Drops the steps of the load frame, so the lists below begin with the first SetActive.
    Probe::Journal().clear();

    // Takes effect within the call, without a frame: the parent is disabled first and then its
    // child.
    a.SetActive(false);
    EXPECT_EQ(JournalWithoutPhysics(), (Steps{"A.OnDisable", "B.OnDisable"}));
    a.SetActive(true);
    // The object is only marked, so it still gets its Update in the next frame before it is taken
    // down.
    engine::Destroy(a);
    EXPECT_TRUE(handle) << "destroy waits for the end of the frame";
    world.Frames(1);
    EXPECT_FALSE(handle);
    // The journal was not cleared in between, so the first two entries are those already checked
    // above. Switching on again gives OnEnable but no second Awake or Start. At the end both
    // objects are disabled before either gets OnDestroy, the parent first each time.
    EXPECT_EQ(JournalWithoutPhysics(),
              (Steps{"A.OnDisable", "B.OnDisable", "A.OnEnable", "B.OnEnable", "A.Update",
                     "B.Update", "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}));
}

TEST_F(LifecycleFlows, HandleToDestroyedObjectReadsNullAndThrowsOnUse) {
    World world({{"Main", R"({"objects": [)" + ProbeObject("A") + "]}"}});
    world.Load("Main");
    // One handle to the component and one to its object: destroying the object has to empty both.
    engine::Handle<Probe> probe(world.Object("A").GetComponent<Probe>());
    engine::Handle<engine::GameObject> object(&world.Object("A"));
    engine::Destroy(world.Object("A"));
    world.Frames(1);
    EXPECT_FALSE(probe);
    EXPECT_TRUE(probe == nullptr);
    EXPECT_EQ(object.Get(), nullptr);
    // Testing or comparing an empty handle is allowed, but reaching through it throws instead of
    // touching freed memory. The cast discards the value, as only the access matters.
    EXPECT_THROW(static_cast<void>(probe->label), engine::NullReference);
    // A new object may take the freed slot; the old handle must not see it.
    engine::GameObject& fresh = world.engine().scenes().activeScene()->CreateObject("Fresh");
    EXPECT_FALSE(object);
    EXPECT_NE(object.Get(), &fresh);
}

// Bad comes before Good in the scene, so Good is reached only if the pass goes on after the
// exception.
TEST_F(LifecycleFlows, ExceptionInOneFrameStepIsLoggedAndOthersStillRun) {
    World world({{"Main", R"({"objects": [{"name": "Root", "children": [{"name": "Bad",
        "components": [{"type": "Probe", "fields": {"label": "Bad", "throwOnUpdate": true}}]}]},)" +
                              ProbeObject("Good") + "]}"}});
    world.Load("Main");
    world.Frames(1);
    EXPECT_EQ(Probe::Journal().back(), "Good.Update");
    // Once for the frame run by Load and once for the frame after it: a behaviour that threw keeps
    // getting its Update. The message gives the full path of the object.
    EXPECT_EQ(world.log().Count("Probe.Update threw on Root/Bad: boom"), 2);
    EXPECT_TRUE(
        world.log().Contains(engine::LogLevel::Error, "Probe.Update threw on Root/Bad: boom"));
}

TEST_F(LifecycleFlows, SurvivorsStayAcrossSceneLoadsAndTheRestIsDestroyed) {
    World world(
        {{"First", R"({"objects": [)" + ProbeObject("Keeper") + "," + ProbeObject("Local") + "]}"},
         {"Second", R"({"objects": [)" + ProbeObject("Next") + "]}"}});
    world.Load("First");
    // Only Keeper is marked. Local stays an ordinary object of the first scene and serves as the
    // contrast.
    engine::DontDestroyOnLoad(world.Object("Keeper"));
    engine::Handle<engine::GameObject> keeper(&world.Object("Keeper"));
    Probe::Journal().clear();

    world.Load("Second");
    ASSERT_TRUE(keeper);
    EXPECT_EQ(world.engine().scenes().activeScene()->name(), "Second");
    // Local is taken down completely before Next wakes. Keeper has no OnDisable, Awake or Start
    // here, so it went through the load untouched, and it gets its Update ahead of Next.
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
    // Held by pointer so that it can be destroyed first. As plain locals the two worlds would go
    // in reverse order, the newer one before the older.
    auto older =
        std::make_unique<World>(std::vector<std::pair<std::string, std::string>>{{"Main", older3}});
    older->Load("Main");
    World newer({{"Main", R"({"objects": [)" + box + "]}"}});
    newer.Load("Main");
    Probe::Journal().clear();

    // Destroying a world runs OnDisable and OnDestroy of its objects right away, with no further
    // frame.
    older.reset();
    // One pair for each of the three boxes, and each box is finished before the next begins. The
    // newer world's box has the same label, so a step wrongly sent to it would make the list
    // longer.
    EXPECT_EQ(JournalWithoutPhysics(), (Steps{"box.OnDisable", "box.OnDestroy", "box.OnDisable",
                                              "box.OnDestroy", "box.OnDisable", "box.OnDestroy"}));
    // The newer world has to keep running after the teardown; its box still being updated at the
    // end shows that it lost neither its behaviour nor its place in the tick list.
    newer.Frames(2);
    EXPECT_EQ(JournalWithoutPhysics().back(), "box.Update");
}

}  // namespace

namespace {

using Worlds = std::vector<std::pair<std::string, std::string>>;

TEST_F(LifecycleFlows, AnObjectOfAnOlderWorldReachesItsOwnEngineWhileANewerOneRuns) {
    World older(Worlds{{"Main", R"({"objects": [)" + ProbeObject("A") + "]}"}});
    older.Load("Main");
    World newer(Worlds{{"Main", R"({"objects": [)" + ProbeObject("B") + "]}"}});
    newer.Load("Main");
    Probe::Journal().clear();

    // Switched off against the newer engine, A would stay in the older one's tick list and take
    // B out of the newer one's.
    older.Object("A").GetComponent<Probe>()->SetEnabled(false);
    // Each world is advanced by itself. This frame must add nothing, since A is disabled, while
    // the newer world's frame must still update B.
    older.Frames(1);
    newer.Frames(1);
    // Journals OnEnable at once. The next line switches the object off before any frame runs, so A
    // gets no Update in between.
    older.Object("A").GetComponent<Probe>()->SetEnabled(true);
    older.Object("A").SetActive(false);
    older.Frames(1);
    newer.Frames(1);
    // B has one Update for each of the two newer frames and A has none. An "A.Update" or a missing
    // "B.Update" would mean that a switch reached the wrong engine's tick list.
    EXPECT_EQ(JournalWithoutPhysics(),
              (Steps{"A.OnDisable", "B.Update", "A.OnEnable", "A.OnDisable", "B.Update"}));
}

TEST_F(LifecycleFlows, ANewerWorldTornDownLeavesTheOlderOneRunning) {
    World older(Worlds{{"Main", R"({"objects": [)" + ProbeObject("A") + "]}"}});
    older.Load("Main");
    // Held by pointer so that the newer world can end while the older one is still in use.
    auto newer =
        std::make_unique<World>(Worlds{{"Main", R"({"objects": [)" + ProbeObject("B") + "]}"}});
    newer->Load("Main");
    Probe::Journal().clear();

    newer.reset();
    older.Frames(1);
    // B's steps come from the teardown itself. The "A.Update" after them shows that the older
    // world still runs once the newer one is gone.
    EXPECT_EQ(JournalWithoutPhysics(), (Steps{"B.OnDisable", "B.OnDestroy", "A.Update"}));
}

}  // namespace
