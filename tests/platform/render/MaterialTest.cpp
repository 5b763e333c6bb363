/*
 * Checks that a material named in a scene is one shared object, whoever refers to it. Lamp holds
 * the material in a field of its own and two renderers name it in their lists, so a change made
 * through one must show in the others. The asset files are written before the scene is loaded,
 * because loading resolves the names.
 */
#include <gtest/gtest.h>

#include "platform/engine/Fields.h"
#include "platform/render/Renderer.h"
#include "platform/res/Assets.h"
#include "support/World.h"

using testing_support::World;

namespace {

class Lamp : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<Lamp>& f) { f.Add("glass", &Lamp::glass); }
    engine::Material glass;
};

TEST(Materials, SceneNamesOneSharedMaterialWithItsProperties) {
    engine::components().Register<Lamp>();
    World world({{"Main", std::string(R"({"objects": [
        {"name": "Signal", "components": [{"type": "Lamp", "fields": {"glass": "Red"}}]},
        {"name": "Bulb", "components": [{"type": "Renderer", "fields": {"materials": ["Red"]}}]},
        {"name": "Other", "components": [{"type": "Renderer", "fields": {"materials": ["Red"]}}]}]})")}});
    world.WriteAsset("materials/Red.json", R"({"colors": {"_Color": "#FF0000",
        "_EmissionColor": [0, 0, 0]}, "textures": {"_MainTex": "Glass"}})");
    // A real picture is needed here, because the width of the decoded texture is checked below.
    world.WriteAsset("textures/Glass.png", *engine::ReadFile(std::string(BUSGAME_TEST_FIXTURES) +
                                                             "/sprites/NextButton.png"));
    world.Load("Main");

    engine::Material& glass = world.Object("Signal").GetComponent<Lamp>()->glass;
    const auto& bulb = world.Object("Bulb").GetComponent<engine::Renderer>()->materials();
    ASSERT_EQ(bulb.size(), 1u);
    EXPECT_TRUE(bulb[0] == glass);
    EXPECT_EQ(glass.name(), "Red");
    // The six-digit colour has no alpha, which is filled in as 1.
    EXPECT_EQ(glass.color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(glass.mainTexture()->width, 4);

    // Set through the lamp only; both renderers must then read the new colour.
    glass.SetColor(engine::Material::kEmissionColor, {1, 0.2f, 0, 1});
    EXPECT_EQ(bulb[0].GetColor("_EmissionColor"), (engine::Color{1, 0.2f, 0, 1}));
    EXPECT_EQ(world.Object("Other").GetComponent<engine::Renderer>()->materials()[0].GetColor(
                  "_EmissionColor"),
              (engine::Color{1, 0.2f, 0, 1}));
    EXPECT_FALSE(glass.HasColor("_SpecColor"));
    // A colour that was never set reads as all zeros, alpha included, so HasColor is the way to
    // tell it from a stored one.
    EXPECT_EQ(glass.GetColor("_SpecColor"), (engine::Color{0, 0, 0, 0}));
    // A material made in code is a separate object and equals no loaded one.
    EXPECT_FALSE(engine::Material("Fresh") == glass);
}

}  // namespace
