/*
 * Checks getting in and out of vehicles, knocking pedestrians down and the scripted scenario
 * steps, mostly in one street built from JSON text. The fixture loads that street before each test
 * and listens to the kill event, which fills a list of who fell. A parameterised fixture on top of
 * it runs a table of actions, each with a pedestrian and whether they should fall. Tests act
 * through the controller, the components or a script, advance frames of 0.02 s where time matters,
 * and then compare parents, positions, log lines and trace records. Sitting in a vehicle shows in
 * the hierarchy: the driver becomes a child of the seat.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "busgame/Platform.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Trace.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runner/ScenarioSteps.h"
#include "platform/vehiclekit/Autopilot.h"
#include "platform/vehiclekit/Driver.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/PedestrianController.h"
#include "support/World.h"

using testing_support::World;

namespace {

using engine::Vector3;

// A car with a seat two levels down and an exit point; a van without an exit point; a wagon
// without a seat; a cart that moves but is not tagged "Vehicle"; pedestrians along z = 20.
std::string Vehicle(const std::string& name, float x, const std::string& fields,
                    const std::string& tag = "Vehicle") {
    // The ids are made from the name so that the fields text can refer to them: "Car" gives Car,
    // CarSeat and CarExit, while the path stays Car/Body/Seat. The Exit child is there for each
    // vehicle, but it serves as the exit point only if the fields refer to it, which the van's do
    // not. The fields argument must itself be a JSON object.
    return R"({"id": ")" + name + R"(", "name": ")" + name + R"(", "tag": ")" + tag +
           R"(", "position": [)" + std::to_string(x) + R"(, 0, 0], "components": [
        {"type": "Rigidbody"}, {"type": "BoxCollider", "fields": {"size": [2, 2, 4]}},
        {"type": "Vehicle", "fields": )" +
           fields + R"(}],
      "children": [{"name": "Body", "children": [{"id": ")" +
           name + R"(Seat", "name": "Seat",
                    "tag": "car"}]},
                   {"id": ")" +
           name + R"(Exit", "name": "Exit", "position": [-3, 0, 1]}]})";
}

// The x chosen decides which vehicle can hit the pedestrian: Walker at 0 stands straight ahead of
// the Car, Jogger at 30 straight ahead of the Cart. The death sounds must match clip names in the
// audio manifest the fixture writes.
std::string Pedestrian(const std::string& name, float x) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 20], "components": [{"type": "SphereCollider"}, {"type": "AudioSource"},
        {"type": "PedestrianController", "fields": {"deathSounds": ["Fall1", "Fall2"]}}]})";
}

const std::string kStreet = R"({"objects": [
    {"name": "GameController", "components": [{"type": "GameController",
                                               "fields": {"driver": {"ref": "driver"}}}]},
    {"id": "driver", "name": "Driver", "components": [{"type": "Rigidbody"},
        {"type": "Driver", "fields": {"punchCollider": {"ref": "punch"}}}],
     "children": [{"id": "punch", "name": "Punch", "tag": "punch", "components": [
        {"type": "SphereCollider", "enabled": false, "fields": {"isTrigger": true}}]}]},
    )" + Vehicle("Car", 0, R"({"seat": {"ref": "CarSeat"}, "exitPoint": {"ref": "CarExit"}})") +
                            "," + Vehicle("Van", 10, R"({"seat": {"ref": "VanSeat"}})") + "," +
                            Vehicle("Wagon", 20, "{}") + "," +
                            Vehicle("Cart", 30, R"({"seat": {"ref": "CartSeat"}})", "Untagged") +
                            "," + Pedestrian("Walker", 0) + "," + Pedestrian("Jogger", 30) + "]}";

class VehicleKit : public ::testing::Test {
  public:
    void SetUp() override {
        // Written before the scene loads, so that both death sounds named by the pedestrians have
        // an entry.
        world_.WriteAsset("audio/manifest.json",
                          R"({"clips": {"Fall1": {"length": 1}, "Fall2": {"length": 1}}})");
        world_.Load("Street");
        driver_ = &world_.Object("Driver");
        // The handler captures this fixture, so its id is kept for TearDown to remove it.
        killed_ = engine::PedestrianController::Killed(world_.engine())
                      .Add([this](engine::PedestrianController& p) {
                          falls_.push_back(p.gameObject().name());
                      });
    }
    void TearDown() override {
        // The list of falls is declared after the world and so destroyed before it; a handler left
        // in place could write to a dead list while the world goes down.
        engine::PedestrianController::Killed(world_.engine()).Remove(killed_);
    }

    engine::GameObject& Driver() { return *driver_; }
    engine::GameController& Controller() {
        return *engine::GameController::Instance(world_.engine());
    }
    engine::GameObject& Object(const std::string& path) { return world_.Object(path); }
    engine::Vehicle& VehicleAt(const std::string& path) {
        return *Object(path).GetComponent<engine::Vehicle>();
    }
    engine::Rigidbody& Body(const std::string& path) {
        return *Object(path).GetComponent<engine::Rigidbody>();
    }
    engine::Rigidbody& DriverBody() { return *Driver().GetComponent<engine::Rigidbody>(); }

    World world_{{{"Street", kStreet}}};
    // Held by handle rather than looked up by path, because the driver's path changes when it is
    // seated below a vehicle.
    engine::Handle<engine::GameObject> driver_;
    std::vector<std::string> falls_;
    engine::Multicast<engine::PedestrianController&>::Id killed_ = 0;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST_F(VehicleKit, DriverSitsInTheSeatRidesAlongAndGetsOutOnFoot) {
    engine::GameObject& driver = Driver();
    ASSERT_TRUE(Controller().GetInVehicle(driver, VehicleAt("Car")));
    EXPECT_EQ(driver.parent(), &Object("Car/Body/Seat"));
    // Three parents up from the driver: the seat, the Body, then the Car itself.
    EXPECT_EQ(driver.transform().parent()->parent()->parent(), &Object("Car").transform());
    EXPECT_EQ(Controller().drivenVehicle(), &VehicleAt("Car"));
    // A kinematic body is not moved by forces or by its own velocity, so the seated driver simply
    // follows the seat.
    EXPECT_TRUE(DriverBody().isKinematic());

    Body("Car").SetVelocity({0, 0, 5});
    // Ten steps make 0.2 s, which at a steady 5 units/s would be 1 unit; the 0.9 below leaves room
    // for the slowing.
    world_.Frames(10, 0.02);
    const Vector3 car = Object("Car").transform().position();
    EXPECT_GT(car.z, 0.9f);  // rolling on, slowed a little with no pedal pressed
    ExpectNear(driver.transform().position(), car);

    Controller().GetOutOfVehicle();
    EXPECT_EQ(driver.parent(), nullptr);
    // The car has not turned, so the exit's local offset of (-3, 0, 1) can be added to its
    // position as it is.
    ExpectNear(driver.transform().position(), car + Vector3{-3, 0, 1});  // the exit point
    EXPECT_FALSE(DriverBody().isKinematic());
    EXPECT_EQ(Controller().drivenVehicle(), nullptr);
    Controller().GetOutOfVehicle();  // nobody drives: nothing happens
    EXPECT_EQ(driver.parent(), nullptr);

    // On foot the driver walks at its body's velocity.
    DriverBody().SetVelocity({1, 0, 0});
    world_.Frames(5, 0.02);
    // Five steps of 0.02 s at 1 unit/s add 0.1 along x, taking the offset from -3 to -2.9.
    ExpectNear(driver.transform().position(), car + Vector3{-2.9f, 0, 1});
}

TEST_F(VehicleKit, ChangingVehiclesAndVehiclesWithoutExitOrSeat) {
    engine::GameObject& driver = Driver();
    ASSERT_TRUE(Controller().GetInVehicle(driver, VehicleAt("Car")));
    // The driver goes from one vehicle to the next without getting out in between, so the first
    // seat must be left empty.
    ASSERT_TRUE(Controller().GetInVehicle(driver, VehicleAt("Van")));
    EXPECT_EQ(driver.parent(), &Object("Van/Body/Seat"));
    EXPECT_EQ(Object("Car/Body/Seat").children().size(), 0u);
    Controller().GetOutOfVehicle();
    // The van stands at x 10 and is 2 wide, so its left side is at 9 and the driver is put 1 unit
    // beyond it.
    ExpectNear(driver.transform().position(), {8, 0, 0});  // beside the van's left door

    EXPECT_FALSE(Controller().GetInVehicle(driver, VehicleAt("Wagon")));
    EXPECT_TRUE(
        world_.log().Contains(engine::LogLevel::Error, "GameController: Wagon has no seat"));
    EXPECT_EQ(driver.parent(), nullptr);
}

// Seating a vehicle, or an object that holds its seat, in that seat would parent an object below
// itself: the kit refuses, and the scene stays as it was.
TEST_F(VehicleKit, ADriverThatHoldsTheVehicleIsRefused) {
    // The two holders are the vehicle itself and the Body, which lies between the vehicle and its
    // seat.
    for (const char* holder : {"Car", "Car/Body"}) {
        SCOPED_TRACE(holder);
        EXPECT_FALSE(Controller().GetInVehicle(Object(holder), VehicleAt("Car")));
        EXPECT_TRUE(world_.log().Contains(
            engine::LogLevel::Error,
            std::string("GameController: ") + holder + " cannot drive Car, which it holds"));
    }
    EXPECT_EQ(Object("Car").parent(), nullptr);
    EXPECT_EQ(Object("Car/Body/Seat").children().size(), 0u);
    EXPECT_EQ(Controller().drivenVehicle(), nullptr);
}

// A step that throws is reported like a callback's failure and the script goes on.
TEST_F(VehicleKit, AStepThatThrowsIsTracedAndTheScriptGoesOn) {
    world_.trace().SetRecording(true);
    // Cleared after loading, so that the first recorded line further down comes from the script.
    world_.trace().ClearRecorded();
    world_.WriteAsset("script.json", R"([{"step": "explode"},
        {"step": "enter_vehicle", "driver": "Driver", "vehicle": "Car"}])");
    engine::ScenarioSteps steps;
    engine::AddPlatformSteps(steps);
    // The factory only builds the step; the exception is thrown when the step is polled, inside
    // the loop below.
    steps.Add("explode", [](const engine::StepArgs&) -> std::unique_ptr<engine::ScenarioStep> {
        return std::make_unique<engine::ActionStep>(
            [](engine::Engine&) { throw std::logic_error("cannot parent Car below itself"); });
    });
    for (auto& step :
         steps.LoadScript((std::filesystem::path(world_.assetsDir()) / "script.json").string()))
        EXPECT_TRUE(step->Poll(world_.engine()));
    EXPECT_EQ(Driver().parent(), &Object("Car/Body/Seat"));
    ASSERT_FALSE(world_.trace().Recorded().empty());
    const auto& line = world_.trace().Recorded().front();
    EXPECT_EQ(line["kind"], "script");
    EXPECT_EQ(line["step"], "explode");
    EXPECT_EQ(line["problem"], "cannot parent Car below itself");
}

// No call to GetInVehicle here: the driver is seated purely by its place in the scene's hierarchy,
// and the controller must report the car straight after loading.
TEST(VehicleKitStart, ControllerFindsADriverSeatedAtStart) {
    const std::string scene = R"({"objects": [
        {"name": "GameController", "components": [{"type": "GameController",
                                                   "fields": {"driver": {"ref": "driver"}}}]},
        {"id": "car", "name": "Car", "components": [{"type": "Vehicle",
            "fields": {"seat": {"ref": "seat"}}}], "children": [{"name": "Body", "children": [
            {"id": "seat", "name": "Seat", "children": [{"id": "driver", "name": "Driver"}]}]}]}]})";
    World seated({{"Street", scene}}, {});
    seated.Load("Street");
    EXPECT_EQ(engine::GameController::Instance(seated.engine())->drivenVehicle(),
              seated.Object("Car").GetComponent<engine::Vehicle>());
}

// A second engine alive in the process, with the same street: each engine's controller, kills
// and autopilot switch are its own.
TEST_F(VehicleKit, AnotherEngineAliveKeepsItsOwnControllerKillsAndAutopilot) {
    World other{{{"Street", kStreet}}};
    other.WriteAsset("audio/manifest.json",
                     R"({"clips": {"Fall1": {"length": 1}, "Fall2": {"length": 1}}})");
    other.Load("Street");
    std::vector<std::string> otherFalls;
    engine::PedestrianController::Killed(other.engine()).Add([&](engine::PedestrianController& p) {
        otherFalls.push_back(p.gameObject().name());
    });
    engine::GameController* mine = engine::GameController::Instance(world_.engine());
    engine::GameController* theirs = engine::GameController::Instance(other.engine());
    ASSERT_TRUE(mine && theirs);
    EXPECT_EQ(&mine->engine(), &world_.engine());
    EXPECT_EQ(&theirs->engine(), &other.engine());

    // Only this world's car is sent at its walker, so a kill event shared between engines would
    // show up as a fall in the other list.
    Object("Car").transform().SetPosition({0, 0, 16});
    Body("Car").SetVelocity({0, 0, 12});
    world_.Frames(50, 0.02);
    EXPECT_EQ(falls_, std::vector<std::string>{"Walker"});
    EXPECT_TRUE(otherFalls.empty());

    engine::Autopilot::SetEnabled(other.engine(), true);
    EXPECT_FALSE(engine::Autopilot::enabled(world_.engine()));
    EXPECT_TRUE(engine::Autopilot::enabled(other.engine()));
}

// What knocks a pedestrian down: a punch, or a vehicle faster than 10 units/s.
class Knockdown;

struct KnockCase {
    const char* name;
    // Runs before any frame is advanced; it sets up the hit, and the physics steps that follow
    // carry it out.
    std::function<void(Knockdown&)> act;
    const char* pedestrian;
    bool fallen;
    // Found by googletest through argument lookup, so that a failing case is printed by its name.
    friend void PrintTo(const KnockCase& c, std::ostream* os) { *os << c.name; }
};

class Knockdown : public VehicleKit, public ::testing::WithParamInterface<KnockCase> {
  public:
    // Nobody is seated: the vehicle just rolls along +z from the given place, so that place must
    // lie before the pedestrian at z 20.
    void Drive(const std::string& vehicle, Vector3 from, float speed) {
        Object(vehicle).transform().SetPosition(from);
        Body(vehicle).SetVelocity({0, 0, speed});
    }
    // The driver punches and stands (or, seated, is driven) right at the walker.
    void PunchAtWalker(bool seated) {
        if (seated)
            Controller().GetInVehicle(Driver(), VehicleAt("Car"));
        // When seated, the car is moved to the walker and carries the driver along. It is given no
        // speed, so the car itself cannot be what knocks the walker down.
        Driver().GetComponent<engine::Driver>()->Punch();
        (seated ? Object("Car") : Driver()).transform().SetPosition({0, 0, 19.5f});
    }
};

const KnockCase kKnocks[] = {
    {"Punch", [](Knockdown& t) { t.PunchAtWalker(false); }, "Walker", true},
    {"NoPunchFromASeatedDriver", [](Knockdown& t) { t.PunchAtWalker(true); }, "Walker", false},
    {"VehicleFasterThan10",
     [](Knockdown& t) {
         // The car is 4 long, so its nose starts at 18, two units before the walker. It loses
         // little speed over that stretch and is still above 10 when it hits.
         t.Drive("Car", {0, 0, 16}, 12);
     },
     "Walker", true},
    {"VehicleAt5",
     [](Knockdown& t) {
         // Two units at about 5 units/s take under half a second, so the car does reach the walker
         // within the 1 s the test runs first.
         t.Drive("Car", {0, 0, 16}, 5);
     },
     "Walker", false},
    {"VehicleAtExactly10",
     [](Knockdown& t) {
         t.Drive("Car", {0, 0, 16}, 10);
     },
     "Walker", false},
    {"UntaggedBodyFasterThan10",
     [](Knockdown& t) {
         // The Cart is built like the others and has a Vehicle component too; only its tag
         // differs, and that alone must keep the Jogger standing.
         t.Drive("Cart", {30, 0, 16}, 12);
     },
     "Jogger", false},
};

TEST_P(Knockdown, FallsOnceWithADeathSoundAndIsRemoved10sLater) {
    const KnockCase& c = GetParam();
    c.act(*this);
    world_.Frames(50, 0.02);
    // A handle turns false once its object is destroyed, which is how the removal is seen at the
    // end. The plain controller pointer must not be used after that.
    const engine::Handle<engine::GameObject> pedestrian(&Object(c.pedestrian));
    auto* controller = pedestrian->GetComponent<engine::PedestrianController>();
    EXPECT_EQ(controller->ragdoll(), c.fallen);
    EXPECT_EQ(falls_,
              c.fallen ? std::vector<std::string>{c.pedestrian} : std::vector<std::string>{});
    auto* voice = pedestrian->GetComponent<engine::AudioSource>();
    EXPECT_EQ(voice->isPlaying(), c.fallen);
    if (c.fallen) {
        EXPECT_TRUE(voice->clip()->name == "Fall1" || voice->clip()->name == "Fall2");
        controller->Knockdown();  // a second hit changes nothing
        EXPECT_EQ(falls_.size(), 1u);
    }
    // With the first second this makes 10 s since the action, but slightly less since the fall, so
    // the pedestrian must still be there. The 60 frames after it bring the total to 11.2 s, past
    // the removal.
    world_.Frames(9 * 50, 0.02);
    EXPECT_TRUE(pedestrian);
    world_.Frames(60, 0.02);
    EXPECT_EQ(!pedestrian, c.fallen);
}

INSTANTIATE_TEST_SUITE_P(Cases, Knockdown, ::testing::ValuesIn(kKnocks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleKit, ScenarioSteps) {
    world_.trace().SetRecording(true);
    world_.trace().ClearRecorded();
    // The second exit and the last entry are meant to fail: by then nobody drives, and Walker has
    // no Vehicle component. The velocity is given to Car/Body, which has no Rigidbody of its own,
    // and must reach the one on the Car above it.
    world_.WriteAsset("script.json", R"([
        {"step": "enter_vehicle", "driver": "Driver", "vehicle": "Car"},
        {"step": "set_velocity", "object": "Car/Body", "velocity": [0, 0, 2]},
        {"step": "teleport", "object": "Van", "to": "Car"},
        {"step": "teleport", "object": "Wagon", "position": [1, 2, 3]},
        {"step": "exit_vehicle"},
        {"step": "exit_vehicle"},
        {"step": "enter_vehicle", "driver": "Driver", "vehicle": "Walker"}])");
    engine::ScenarioSteps steps;
    engine::AddPlatformSteps(steps);
    for (auto& step :
         steps.LoadScript((std::filesystem::path(world_.assetsDir()) / "script.json").string()))
        EXPECT_TRUE(step->Poll(world_.engine()));
    // Compared exactly, since no frame runs between the steps and nothing has slowed the car yet.
    EXPECT_EQ(Body("Car").velocity(), (Vector3{0, 0, 2}));
    ExpectNear(Object("Van").transform().position(), {0, 0, 0});
    ExpectNear(Object("Wagon").transform().position(), {1, 2, 3});
    EXPECT_EQ(Driver().parent(), nullptr);
    std::vector<std::string> problems;
    for (const auto& line : world_.trace().Recorded()) {
        // Other kinds of trace lines may be recorded in between, so only the script's problems are
        // gathered, in the order they arose.
        if (line["kind"] == "script")
            problems.push_back(line["problem"].get<std::string>());
    }
    EXPECT_EQ(problems, (std::vector<std::string>{"nobody drives", "Walker is not a Vehicle"}));
}

}  // namespace
