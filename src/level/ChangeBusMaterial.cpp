/*
 * Applies one entry of a colour or texture list to all the bus's materials. Start and the click
 * actions share changeColor and changeTexture, and both pass their index through InRange before
 * touching a material.
 */
#include "level/ChangeBusMaterial.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ClickActions.h"

void ChangeBusMaterial::Describe(engine::Fields<ChangeBusMaterial>& fields) {
    fields.Add("useColor", &ChangeBusMaterial::useColor)
        .Add("useTexture", &ChangeBusMaterial::useTexture)
        .Add("colors", &ChangeBusMaterial::colors)
        .Add("textures", &ChangeBusMaterial::textures)
        .Add("mats", &ChangeBusMaterial::mats);
    engine::ClickActions::Add("changeColor", &ChangeBusMaterial::changeColor);
    engine::ClickActions::Add("changeTexture", &ChangeBusMaterial::changeTexture);
}

// The flags govern only this first paint; a click can still change colour or texture when they are
// off. A flag set with an empty list logs an error here.
void ChangeBusMaterial::Start() {
    if (useColor)
        changeColor(0);
    if (useTexture)
        changeTexture(0);
}

void ChangeBusMaterial::changeColor(int index) {
    if (!InRange(index, colors.size(), "colors"))
        return;
    for (engine::Material& material : mats)
        material.SetColor(colors[static_cast<std::size_t>(index)]);
}

void ChangeBusMaterial::changeTexture(int index) {
    if (!InRange(index, textures.size(), "textures"))
        return;
    for (engine::Material& material : mats) {
        material.SetMainTexture(textures[static_cast<std::size_t>(index)]);
        engine::log().Info("Material Selected:" + std::to_string(index));
    }
}

// With 3 colours, 0 to 2 pass, while -1 and 3 are logged with the list's name and size and
// refused.
bool ChangeBusMaterial::InRange(int index, std::size_t size, const char* list) const {
    if (index >= 0 && static_cast<std::size_t>(index) < size)
        return true;
    engine::log().Error("ChangeBusMaterial: no entry " + std::to_string(index) + " in " + list +
                        " (" + std::to_string(size) + ") on " + gameObject().Path());
    return false;
}
