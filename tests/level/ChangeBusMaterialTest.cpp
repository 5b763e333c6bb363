/*
 * Checks that ChangeBusMaterial puts a chosen colour and texture on its list of materials, at
 * start and on later calls, and that an index without an entry is logged and changes nothing. The
 * fixture builds a one-object scene around the component's JSON fields, writes the materials and
 * pictures it names, and only then loads it. Loading already runs the component's start, so the
 * tests can look at its effects without running a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "busgame/GameComponents.h"
#include "level/ChangeBusMaterial.h"
#include "platform/res/Assets.h"
#include "support/World.h"

using testing_support::World;

namespace {

class BusPaint : public ::testing::Test {
  protected:
    void SetUp() override { RegisterGameComponents(); }

    // Two body materials and two pictures; `paint` holds the ChangeBusMaterial fields.
    ChangeBusMaterial& Load(const std::string& paint) {
        world_ = std::make_unique<World>(std::vector<std::pair<std::string, std::string>>{
            {"Main", R"({"objects": [{"name": "Bus", "components": [
                {"type": "ChangeBusMaterial", "fields": )" +
                         paint + "}]}]}"}});
        // The material files are empty, so they begin with no colour or texture of their own. The
        // test of missing entries relies on this when it expects none afterwards.
        for (const char* name : {"Body", "Roof"})
            world_->WriteAsset(std::string("materials/") + name + ".json", "{}");
        // Both textures are the same picture; the tests tell them apart by name alone.
        const std::string picture =
            *engine::ReadFile(std::string(BUSGAME_TEST_FIXTURES) + "/sprites/NextButton.png");
        for (const char* name : {"Stripes", "Dots"})
            world_->WriteAsset(std::string("textures/") + name + ".png", picture);
        world_->Load("Main");
        return *world_->Object("Bus").GetComponent<ChangeBusMaterial>();
    }

    std::unique_ptr<World> world_;
};

TEST_F(BusPaint, StartAppliesTheFirstColourAndTextureToEveryMaterial) {
    ChangeBusMaterial& paint = Load(R"({"useColor": true, "useTexture": true,
        "colors": [[1, 0, 0, 1], [0, 0, 1, 1]], "textures": ["Stripes", "Dots"],
        "mats": ["Body", "Roof"]})");
    for (const engine::Material& material : paint.mats) {
        EXPECT_EQ(material.color(), (engine::Color{1, 0, 0, 1})) << material.name();
        EXPECT_EQ(material.mainTexture()->name, "Stripes") << material.name();
    }
    EXPECT_EQ(world_->log().Count("Material Selected:0"), 2);

    // Index 1 is applied by direct calls, and the checks look at the second material to show that
    // a change reaches past the first.
    paint.changeColor(1);
    paint.changeTexture(1);
    EXPECT_EQ(paint.mats[1].color(), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(paint.mats[1].mainTexture()->name, "Dots");
    EXPECT_EQ(world_->log().Count("Material Selected:1"), 2);
}

TEST_F(BusPaint, MissingEntriesAreLoggedAndChangeNothing) {
    // With no colors or textures given, both lists are empty, so the start's request for entry 0
    // already misses; the (0) in the messages is the list size.
    ChangeBusMaterial& paint = Load(R"({"useColor": true, "useTexture": true, "mats": ["Body"]})");
    EXPECT_TRUE(world_->log().Contains(engine::LogLevel::Error,
                                       "ChangeBusMaterial: no entry 0 in colors (0) on Bus"));
    EXPECT_TRUE(world_->log().Contains(engine::LogLevel::Error,
                                       "ChangeBusMaterial: no entry 0 in textures (0) on Bus"));
    // A negative index must be turned away as well, leaving the material without a colour.
    paint.changeColor(-1);
    EXPECT_FALSE(paint.mats[0].HasColor(engine::Material::kColor));
    EXPECT_EQ(paint.mats[0].mainTexture(), nullptr);
}

}  // namespace
