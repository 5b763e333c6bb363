// One physics step of a city: N moving bodies (buses and pedestrians) with listeners on their
// objects among 4N static colliders (buildings, checkpoint triggers, posts and the ground). The
// city grows with N, at the density of 500 movers on 1,000 x 1,000 units.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// Counts the callbacks that reach one mover: triggers on entering, staying and leaving, collisions
// on entering only. Only movers get one, so the statics' side of a contact is not counted.
class ContactCounter : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider&) override { ++contacts; }
    void OnTriggerStay(engine::Collider&) override { ++contacts; }
    void OnTriggerExit(engine::Collider&) override { ++contacts; }
    void OnCollisionEnter(const engine::Collision&) override { ++contacts; }
    long long contacts = 0;
};

constexpr float kCitySizeFor500 = 1000;
constexpr int kStaticsPerMover = 4;
constexpr int kWarmUpSteps = 200;
constexpr int kTimedSteps = 200;

struct City {
    // The order of these members matters: the engine is built on the clock, and the physics
    // reference comes from the module that the engine has just taken over.
    engine::VirtualClock clock;
    engine::Engine engine{clock, {BUSGAME_ASSETS_DIR, 1}};
    engine::PhysicsWorld& physics = engine.AddModule(std::make_unique<engine::PhysicsWorld>());
    // A fixed seed gives the same city in each run for a given number of movers. One more draw
    // anywhere in the constructor changes everything placed after it.
    std::mt19937 random{7};
    std::vector<engine::Rigidbody*> bodies;
    std::vector<ContactCounter*> counters;
    float citySize;

    float Uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    }
    engine::GameObject& Object(const std::string& name, engine::Vector3 position) {
        engine::GameObject& object = engine.scenes().activeScene()->CreateObject(name);
        object.transform().SetPosition(position);
        return object;
    }
    engine::Vector3 Spot(float height) {
        return {Uniform(0, citySize), height, Uniform(0, citySize)};
    }

    // The side grows with the square root of the movers, which keeps the density constant: 500
    // movers give 1,000 units, 5,000 give about 3,162.
    explicit City(int movers)
        : citySize(kCitySizeFor500 * std::sqrt(static_cast<float>(movers) / 500.0f)) {
        // A slab 1 unit thick with its centre at -0.5, so that its top lies at height 0.
        auto* ground = Object("Ground", {citySize / 2, -0.5f, citySize / 2})
                           .AddComponent<engine::BoxCollider>();
        ground->SetSize({citySize, 1, citySize});
        // Starts at 1 because the ground is the first static: 500 movers give 2,000 statics, the
        // ground and 1,999 others.
        for (int i = 1; i < kStaticsPerMover * movers; ++i) {
            engine::GameObject& object = Object("Static" + std::to_string(i), Spot(0));
            // Of every five statics in a row one is a checkpoint trigger, one a post and three are
            // buildings turned by up to 90 degrees.
            if (i % 5 == 0) {
                auto* checkpoint = object.AddComponent<engine::BoxCollider>();
                checkpoint->SetSize({6, 4, 2});
                checkpoint->SetIsTrigger(true);
            } else if (i % 5 == 1) {
                object.AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
            } else {
                object.transform().SetEulerAngles({0, Uniform(0, 90), 0});
                object.AddComponent<engine::BoxCollider>()->SetSize(
                    {Uniform(8, 20), Uniform(6, 30), Uniform(8, 20)});
            }
        }
        for (int i = 0; i < movers; ++i) {
            // Three movers in five are buses, so 500 movers are 300 buses and 200 walkers. A bus
            // starts at half the height of its 3 unit shell, which puts the underside at ground
            // level.
            bool bus = i % 5 < 3;
            engine::GameObject& object =
                Object((bus ? "Bus" : "Walker") + std::to_string(i), Spot(bus ? 1.5f : 0.9f));
            auto* body = object.AddComponent<engine::Rigidbody>();
            counters.push_back(object.AddComponent<ContactCounter>());
            float speed = bus ? Uniform(5, 15) : Uniform(1, 2);
            // A heading in radians over the full circle. Movement starts out level, with no
            // vertical speed.
            float heading = Uniform(0, 6.2831853f);
            body->SetVelocity({speed * std::cos(heading), 0, speed * std::sin(heading)});
            if (bus) {
                // The bus body is a child, as on the vehicles of the scenes.
                engine::GameObject& shell = Object("Shell", object.transform().position());
                shell.transform().SetParent(&object.transform());
                // Only the collider sits on the child; the body and the contact counter stay on
                // the parent.
                shell.AddComponent<engine::BoxCollider>()->SetSize({2.5f, 3, 10});
            } else {
                object.AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
            }
            bodies.push_back(body);
        }
    }

    long long Callbacks() const {
        long long total = 0;
        for (const ContactCounter* counter : counters)
            total += counter->contacts;
        return total;
    }

    // Every 200 steps the movers turn back, so that they stay in the city.
    void Step(long long index) {
        // The turn comes before the step with index 199, 399 and so on. It negates the velocity
        // that the body has by then, including what collisions made of it, and not the one it
        // started with.
        if (index % 200 == 199) {
            for (engine::Rigidbody* body : bodies)
                body->SetVelocity(-body->velocity());
        }
        // Steps the physics directly and not through a whole engine frame, so that the time
        // measured is that of the physics alone.
        physics.PhysicsStep();
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    City city(static_cast<int>(state.range(0)));
    long long steps = 0;
    // Untimed steps with indices 0 to 199, which get the first contacts and the first turn out of
    // the way. The timed steps carry on from 200 and so contain one turn as well, at 399.
    while (steps < kWarmUpSteps)
        city.Step(steps++);
    // Taken after the warm-up, so that its callbacks stay out of the average: 12,000 more
    // callbacks after 200 timed steps would be reported as 60 per step.
    long long before = city.Callbacks();
    for (auto _ : state)
        city.Step(steps++);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["callbacks_per_step"] =
        static_cast<double>(city.Callbacks() - before) / static_cast<double>(state.iterations());
}
// The number of steps is fixed because the contacts change as the city moves. If the library chose
// it by speed, a faster build would run other steps and its callback figure could not be compared.
BENCHMARK(BM_PhysicsStep)
    ->Arg(500)
    ->Arg(5000)
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
