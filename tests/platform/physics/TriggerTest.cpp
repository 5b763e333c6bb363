#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/ContactProbe.h"
#include "support/World.h"

using testing_support::ContactProbe;
using testing_support::World;
using Journal = ContactProbe::Journal;

namespace {

// A unit trigger box at the origin, and a ball of radius 0.5 that starts at z = -2.1 and rolls
// through it at 0.2 per physics step: it touches the box from frame 7 (z = -0.9) to frame 16
// (z = 0.9) and is clear of it at frame 17 (z = 1.1). Frames are one physics step long.
const std::string kGate =
    R"({"name": "Gate", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
        {"type": "ContactProbe"}]})";
const std::string kCar =
    R"({"name": "Car", "position": [0, 0, -2.1], "components": [
        {"type": "Rigidbody", "fields": {"velocity": [0, 0, 10]}},
        {"type": "SphereCollider"}, {"type": "ContactProbe"}]})";

std::string Scene(const std::vector<std::string>& objects) {
    std::string list;
    for (const auto& object : objects)
        list += (list.empty() ? "" : ",") + object;
    return R"({"objects": [)" + list + "]}";
}

// A bus whose trigger sits on a child of its body, rolling through a solid static wall.
const std::string kBusThroughWall =
    Scene({R"({"name": "Wall", "components": [
        {"type": "BoxCollider"}, {"type": "ContactProbe"}]})",
           R"({"name": "Bus", "position": [0, 0, -2.1], "components": [
        {"type": "Rigidbody", "fields": {"velocity": [0, 0, 10]}}, {"type": "ContactProbe"}],
        "children": [{"name": "Body", "components": [
        {"type": "SphereCollider", "fields": {"isTrigger": true}}, {"type": "ContactProbe"}]}]})"});

// A car standing still at z = -5, clear of the gate until code moves or grows the gate.
const std::string kParkedCar =
    R"({"name": "Car", "position": [0, 0, -5], "components": [
        {"type": "Rigidbody"}, {"type": "SphereCollider"}, {"type": "ContactProbe"}]})";
const std::string kGateOnAPost = R"({"name": "Post", "children": [)" + kGate + "]}";
// The car with nothing listening on it.
const std::string kQuietCar =
    R"({"name": "Car", "position": [0, 0, -2.1], "components": [
        {"type": "Rigidbody", "fields": {"velocity": [0, 0, 10]}}, {"type": "SphereCollider"}]})";
// The car with a listening nose whose own collider starts switched off.
const std::string kCarWithANose =
    R"({"name": "Car", "position": [0, 0, -2.1], "components": [
        {"type": "Rigidbody", "fields": {"velocity": [0, 0, 10]}},
        {"type": "SphereCollider"}, {"type": "ContactProbe"}],
        "children": [{"name": "Nose", "components": [
        {"type": "SphereCollider", "enabled": false}, {"type": "ContactProbe"}]}]})";

using Action = std::function<void(World&)>;

struct TriggerCase {
    const char* name;
    std::string scene;
    std::map<int, Action> before;  // run just before the frame of that number
    int lastFrame;
    Journal expected;
    friend void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }
};

class Triggers : public ::testing::TestWithParam<TriggerCase> {
  protected:
    void SetUp() override {
        ContactProbe::Register();
        ContactProbe::Heard().clear();
    }
};

TEST_P(Triggers, ReportEnterStayAndExit) {
    const TriggerCase& c = GetParam();
    World world({{"Main", c.scene}});
    world.Load("Main");
    for (int frame = 2; frame <= c.lastFrame; ++frame) {
        if (auto action = c.before.find(frame); action != c.before.end())
            action->second(world);
        world.Frames(1, 0.02);
    }
    EXPECT_EQ(ContactProbe::Folded(), c.expected);
}

const std::vector<std::string> kPassage = {"7 Enter", "8-16 Stay", "17 Exit"};

INSTANTIATE_TEST_SUITE_P(
    Cases, Triggers,
    ::testing::Values(
        TriggerCase{"PassThrough",
                    Scene({kGate, kCar}),
                    {},
                    20,
                    {{"Car<Gate", kPassage}, {"Gate<Car", kPassage}}},
        TriggerCase{
            "StopInside",
            Scene({kGate, kCar}),
            {{9,
              [](World& w) {
                  w.Object("Car").GetComponent<engine::Rigidbody>()->SetVelocity({});
              }}},
            20,
            {{"Car<Gate", {"7 Enter", "8-20 Stay"}}, {"Gate<Car", {"7 Enter", "8-20 Stay"}}}},
        // The zone covers z 0.1 to 1.1 and overlaps the gate; two static triggers never touch.
        TriggerCase{"TwoOverlappingTriggers",
                    Scene({kGate,
                           R"({"name": "Zone", "position": [0, 0, 0.6], "components": [
                               {"type": "BoxCollider", "fields": {"isTrigger": true}},
                               {"type": "ContactProbe"}]})",
                           kCar}),
                    {},
                    22,
                    {{"Car<Gate", kPassage},
                     {"Gate<Car", kPassage},
                     {"Car<Zone", {"10 Enter", "11-19 Stay", "20 Exit"}},
                     {"Zone<Car", {"10 Enter", "11-19 Stay", "20 Exit"}}}},
        // Destroyed at the end of frame 11: the gate hears the exit, the car nothing more.
        TriggerCase{"DestroyWhileInside",
                    Scene({kGate, kCar}),
                    {{11, [](World& w) { engine::Destroy(w.Object("Car")); }}},
                    20,
                    {{"Car<Gate", {"7 Enter", "8-11 Stay"}},
                     {"Gate<Car", {"7 Enter", "8-11 Stay", "11 Exit"}}}},
        // Only the car's collider goes: the car stays, so both sides hear the exit.
        TriggerCase{"DestroyTheColliderWhileInside",
                    Scene({kGate, kCar}),
                    {{11,
                      [](World& w) {
                          engine::Destroy(*w.Object("Car").GetComponent<engine::SphereCollider>());
                      }}},
                    20,
                    {{"Car<Gate", {"7 Enter", "8-11 Stay", "11 Exit"}},
                     {"Gate<Car", {"7 Enter", "8-11 Stay", "11 Exit"}}}},
        // The collider and then its object destroyed in one frame: the exits are told after the
        // collider's destroy steps and before it is freed; the car's own side still hears, as
        // its object is not yet going away when the collider is.
        TriggerCase{"DestroyTheColliderAndItsObjectWhileInside",
                    Scene({kGate, kCar}),
                    {{11,
                      [](World& w) {
                          engine::Destroy(*w.Object("Car").GetComponent<engine::SphereCollider>());
                          engine::Destroy(w.Object("Car"));
                      }}},
                    20,
                    {{"Car<Gate", {"7 Enter", "8-11 Stay", "11 Exit"}},
                     {"Gate<Car", {"7 Enter", "8-11 Stay", "11 Exit"}}}},
        // Switched off between frames 10 and 11: both sides hear the exit at the start of the
        // next step, not inside the call; switched on again inside, the car enters anew.
        TriggerCase{
            "DisableWhileInside",
            Scene({kGate, kCar}),
            {{11,
              [](World& w) {
                  w.Object("Car").GetComponent<engine::SphereCollider>()->SetEnabled(false);
              }},
             {13,
              [](World& w) {
                  w.Object("Car").GetComponent<engine::SphereCollider>()->SetEnabled(true);
              }}},
            20,
            {{"Car<Gate", {"7 Enter", "8-10 Stay", "11 Exit", "13 Enter", "14-16 Stay", "17 Exit"}},
             {"Gate<Car",
              {"7 Enter", "8-10 Stay", "11 Exit", "13 Enter", "14-16 Stay", "17 Exit"}}}},
        // Switched off and on again between two steps: the old pair's exit comes before the new
        // pair's enter.
        TriggerCase{
            "DisableAndEnableAgainWhileInside",
            Scene({kGate, kCar}),
            {{11,
              [](World& w) {
                  auto* collider = w.Object("Car").GetComponent<engine::SphereCollider>();
                  collider->SetEnabled(false);
                  collider->SetEnabled(true);
              }}},
            20,
            {{"Car<Gate", {"7 Enter", "8-10 Stay", "11 Exit", "11 Enter", "12-16 Stay", "17 Exit"}},
             {"Gate<Car",
              {"7 Enter", "8-10 Stay", "11 Exit", "11 Enter", "12-16 Stay", "17 Exit"}}}},
        TriggerCase{"DeactivateWhileInside",
                    Scene({kGate, kCar}),
                    {{11, [](World& w) { w.Object("Car").SetActive(false); }}},
                    20,
                    {{"Car<Gate", {"7 Enter", "8-10 Stay"}},
                     {"Gate<Car", {"7 Enter", "8-10 Stay", "11 Exit"}}}},
        // A static switched off before the car arrives is not met.
        TriggerCase{"StaticSwitchedOffBeforehand",
                    Scene({kGate, kCar}),
                    {{5,
                      [](World& w) {
                          w.Object("Gate").GetComponent<engine::BoxCollider>()->SetEnabled(false);
                      }}},
                    20,
                    {}},
        // Listeners are those on the objects at the time of the callback: one added inside hears
        // the rest of the passage.
        TriggerCase{"ListenerAddedWhileInside",
                    Scene({kGate, kQuietCar}),
                    {{10, [](World& w) { w.Object("Car").AddComponent<ContactProbe>(); }}},
                    20,
                    {{"Car<Gate", {"10-16 Stay", "17 Exit"}}, {"Gate<Car", kPassage}}},
        // The car's collider hands over to its nose's inside the gate: the nose's object hears
        // its pair, and so does the body's object, as for any child collider of a body.
        TriggerCase{"ColliderHandsOverToAChildInside",
                    Scene({kGate, kCarWithANose}),
                    {{9,
                      [](World& w) {
                          w.Object("Car").GetComponent<engine::SphereCollider>()->SetEnabled(false);
                          w.Object("Car/Nose").GetComponent<engine::SphereCollider>()->SetEnabled(
                              true);
                      }}},
                    20,
                    {{"Car<Gate", {"7 Enter", "8 Stay", "9 Exit", "9 Enter", "10-16 Stay", "17 Exit"}},
                     {"Gate<Car", {"7 Enter", "8 Stay", "9 Exit"}},
                     {"Nose<Gate", {"9 Enter", "10-16 Stay", "17 Exit"}},
                     {"Gate<Nose", {"9 Enter", "10-16 Stay", "17 Exit"}}}},
        TriggerCase{"TimeScaleZero",
                    Scene({kGate, kCar}),
                    {{9, [](World& w) { w.engine().time().SetTimeScale(0); }}},
                    20,
                    {{"Car<Gate", {"7 Enter", "8 Stay"}}, {"Gate<Car", {"7 Enter", "8 Stay"}}}},
        // Static colliders moved or grown by code are measured anew in the next step.
        TriggerCase{"StaticMovedOntoAParkedCar",
                    Scene({kGate, kParkedCar}),
                    {{5,
                      [](World& w) {
                          w.Object("Gate").transform().SetPosition({0, 0, -5});
                      }},
                     {8,
                      [](World& w) {
                          w.Object("Gate").transform().SetPosition({0, 0, 5});
                      }}},
                    10,
                    {{"Car<Gate", {"5 Enter", "6-7 Stay", "8 Exit"}},
                     {"Gate<Car", {"5 Enter", "6-7 Stay", "8 Exit"}}}},
        TriggerCase{"StaticMovedWithItsParent",
                    Scene({kGateOnAPost, kParkedCar}),
                    {{5,
                      [](World& w) {
                          w.Object("Post").transform().SetPosition({0, 0, -5});
                      }}},
                    7,
                    {{"Car<Gate", {"5 Enter", "6-7 Stay"}}, {"Gate<Car", {"5 Enter", "6-7 Stay"}}}},
        TriggerCase{"StaticGrownOverAParkedCar",
                    Scene({kGate, kParkedCar}),
                    {{5,
                      [](World& w) {
                          w.Object("Gate").GetComponent<engine::BoxCollider>()->SetSize({1, 1, 11});
                      }}},
                    7,
                    {{"Car<Gate", {"5 Enter", "6-7 Stay"}}, {"Gate<Car", {"5 Enter", "6-7 Stay"}}}},
        // A trigger on a child of the body, against a solid static box: the child's object and
        // the body's object both hear it.
        TriggerCase{"ChildTriggerOfBody",
                    kBusThroughWall,
                    {},
                    20,
                    {{"Bus<Wall", kPassage}, {"Body<Wall", kPassage}, {"Wall<Body", kPassage}}},
        // The body switched off inside: its collider turns static and the pair ends; the
        // body's object, which heard the enter, hears the exit too.
        TriggerCase{"ChildTriggerOfBodySwitchedOffInside",
                    kBusThroughWall,
                    {{10,
                      [](World& w) {
                          w.Object("Bus").GetComponent<engine::Rigidbody>()->SetEnabled(false);
                      }}},
                    20,
                    {{"Bus<Wall", {"7 Enter", "8-9 Stay", "10 Exit"}},
                     {"Body<Wall", {"7 Enter", "8-9 Stay", "10 Exit"}},
                     {"Wall<Body", {"7 Enter", "8-9 Stay", "10 Exit"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

class Contacts : public ::testing::Test {
  protected:
    void SetUp() override {
        ContactProbe::Register();
        ContactProbe::Heard().clear();
    }
};

TEST_F(Contacts, ThrowingListenerIsLoggedAndTheOtherSideStillHears) {
    World world({{"Main", Scene({R"({"name": "Car", "position": [0, 0, -2.1], "components": [
        {"type": "Rigidbody", "fields": {"velocity": [0, 0, 10]}}, {"type": "SphereCollider"},
        {"type": "ContactProbe", "fields": {"throwOnEnter": true}}]})",
                                 kGate})}});
    world.Load("Main");
    world.Frames(19, 0.02);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error,
                                     "ContactProbe.OnTriggerEnter threw on Car: no entry"));
    Journal expected{{"Car<Gate", kPassage}, {"Gate<Car", kPassage}};
    EXPECT_EQ(ContactProbe::Folded(), expected);
}

TEST_F(Contacts, AnotherEngineAliveInTheProcessLeavesThisOnesContactsAlone) {
    World first({{"Main", Scene({kCar, kGate})}});
    first.Load("Main");
    // Out of the car's way until the other engine is alive: moving it back must reach this
    // engine's physics, not the newer engine's.
    first.Object("Gate").transform().SetPosition({10, 0, 0});
    first.Frames(1, 0.02);
    World second({{"Main", Scene({kGate})}});
    second.Load("Main");
    first.Object("Gate").transform().SetPosition({0, 0, 0});
    first.Frames(18, 0.02);
    Journal expected{{"Car<Gate", kPassage}, {"Gate<Car", kPassage}};
    EXPECT_EQ(ContactProbe::Folded(), expected);
}

// A pickup that switches itself off when touched, after its probe has heard of it: the car is
// still told of the enter, and then of the exit.
class Pickup : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider&) override { gameObject().SetActive(false); }
};

TEST_F(Contacts, PairEndedByAListenerDuringTheEnter) {
    engine::components().Register<Pickup>();
    World world({{"Main", Scene({R"({"name": "Coin", "components": [{"type": "ContactProbe"},
        {"type": "Pickup"}, {"type": "SphereCollider", "fields": {"isTrigger": true}}]})",
                                 kCar})}});
    world.Load("Main");
    world.Frames(19, 0.02);
    Journal expected{{"Coin<Car", {"7 Enter"}}, {"Car<Coin", {"7 Enter", "7 Exit"}}};
    EXPECT_EQ(ContactProbe::Folded(), expected);
}

// Records the order of the enters it hears.
class EnterOrder : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider& other) override {
        names.push_back(other.gameObject().name());
    }
    std::vector<std::string> names;
};

TEST_F(Contacts, ManyPairsOfAStepAreToldInTheOrderTheirCollidersJoined) {
    // Enough gates for a large world's sort, laid out in another order than the file's.
    constexpr int kGates = 100;
    std::vector<std::string> objects;
    std::vector<std::string> joined;
    for (int i = 0; i < kGates; ++i) {
        const int place = (i * 37) % kGates;
        joined.push_back("Gate" + std::to_string(i));
        objects.push_back(
            R"({"name": ")" + joined.back() + R"(", "position": [)" + std::to_string(place % 10) +
            ", 0, " + std::to_string(place / 10) +
            R"(], "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}]})");
    }
    objects.push_back(R"({"name": "Car", "position": [4.5, 0, 4.5], "components": [
        {"type": "Rigidbody", "fields": {"velocity": [0, 0, 0.1]}},
        {"type": "BoxCollider", "fields": {"size": [12, 1, 12]}}, {"type": "EnterOrder"}]})");
    engine::components().Register<EnterOrder>();
    World world({{"Main", Scene(objects)}});
    world.Load("Main");
    world.Frames(2, 0.02);
    EXPECT_EQ(world.Object("Car").GetComponent<EnterOrder>()->names, joined);
}

}  // namespace
