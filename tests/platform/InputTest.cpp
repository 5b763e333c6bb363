/*
 * Presses a key through the engine's input and counts, in a behaviour ticked by the world, how
 * many frames see it go down.
 */
#include <gtest/gtest.h>

#include "platform/engine/Fields.h"
#include "support/World.h"

namespace {

// Counts the frames in which the back key reads as down.
class BackKeyWatcher : public engine::Behaviour {
  public:
    void Update() override {
        if (engine().input().GetKeyDown(engine::KeyCode::Escape))
            ++downFrames;
    }
    int downFrames = 0;
};

TEST(Input, APressedKeyIsDownForExactlyOneFrame) {
    // The scene refers to the type by its name, so it has to be registered before the load.
    engine::components().Register<BackKeyWatcher>();
    testing_support::World world(
        {{"Main",
          std::string(
              R"({"objects": [{"name": "W", "components": [{"type": "BackKeyWatcher"}]}]})")}});
    world.Load("Main");
    auto& watcher = *world.Object("W").GetComponent<BackKeyWatcher>();
    world.engine().input().Press(engine::KeyCode::Escape);
    world.Frames(3);
    EXPECT_EQ(watcher.downFrames, 1);
    // The key no longer reads as held either, although nothing here released it.
    EXPECT_FALSE(world.engine().input().GetKey(engine::KeyCode::Escape));
}

}  // namespace
