#include "platform/base/Multicast.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/World.h"

namespace {

class Listener : public engine::Behaviour {
  public:
    void Heard(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(MulticastTest, CallsListenersInOrderAndHonoursChangesMadeWhileRaising) {
    engine::Multicast<int> signal;
    signal.Raise(0);  // no listeners: nothing happens
    std::vector<std::string> calls;
    engine::Multicast<int>::Id second = 0;
    engine::Multicast<int>::Id added = 0;
    signal.Add([&](int value) {
        calls.push_back("first " + std::to_string(value));
        // Removing a listener not yet called skips it; one added now waits for the next raise.
        signal.Remove(second);
        if (!added)
            added = signal.Add([&](int v) { calls.push_back("added " + std::to_string(v)); });
    });
    second = signal.Add([&](int value) { calls.push_back("second " + std::to_string(value)); });
    signal.Raise(1);
    signal.Raise(2);
    signal.Remove(12345);  // an id that never listened
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "added 2"}));
    EXPECT_TRUE(signal.HasListeners());
}

TEST(MulticastTest, AListenerBoundToADestroyedComponentIsSkipped) {
    testing_support::World world({{"Main", std::string(R"({"objects": [{"name": "Ear"}]})")}});
    world.Load("Main");
    Listener& listener = *world.Object("Ear").AddComponent<Listener>();
    engine::Multicast<int> signal;
    signal.Add(listener, &Listener::Heard);
    signal.Raise(1);
    EXPECT_EQ(listener.heard, std::vector<int>{1});

    engine::Destroy(world.Object("Ear"));
    world.Frames(1);
    signal.Raise(2);  // would reach freed memory if the listener held a raw pointer
    EXPECT_TRUE(signal.HasListeners());
}

}  // namespace
