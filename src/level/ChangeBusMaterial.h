#pragma once
// Paints the bus: when it starts it gives every material in `mats` the first colour (useColor)
// and the first main texture (useTexture); changeColor and changeTexture pick any other entry.
#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/render/Material.h"
#include "platform/res/Texture.h"

class ChangeBusMaterial : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<ChangeBusMaterial>& fields);

    void Start() override;
    // An index outside the list logs an error and changes nothing.
    void changeColor(int index);
    void changeTexture(int index);

    bool useColor = false;
    bool useTexture = false;
    std::vector<engine::Color> colors;
    std::vector<std::shared_ptr<const engine::Texture>> textures;
    std::vector<engine::Material> mats;

  private:
    bool InRange(int index, std::size_t size, const char* list) const;
};
