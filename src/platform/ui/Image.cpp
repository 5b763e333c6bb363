/*
 * Binds an image's scene fields and limits its fill amount.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"

namespace engine {

void Image::Describe(Fields<Image>& f) {
    // The fill amount is bound to the setter, so loaded values are clamped too: 1.5 becomes 1.
    f.Add("sprite", &Image::sprite_)
        .Add("overrideSprite", &Image::overrideSprite_)
        .Add("fillAmount", &Image::SetFillAmount)
        .Add("color", &Image::color_);
}

void Image::SetFillAmount(float amount) {
    // NaN needs its own test because std::clamp would pass it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
