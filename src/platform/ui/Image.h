#pragma once
// A UI image: its picture, an override picture shown instead while one is set, a tint, and the
// filled part (0 to 1) of a gauge. Switching the behaviour off hides the image.
#include <memory>

#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"
#include "platform/res/Sprite.h"

namespace engine {

class Image : public Behaviour {
  public:
    static void Describe(Fields<Image>& f);

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    const std::shared_ptr<const Sprite>& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite) {
        overrideSprite_ = std::move(sprite);
    }
    // What is shown: the override picture when there is one, else the picture (maybe none).
    const std::shared_ptr<const Sprite>& activeSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

  private:
    std::shared_ptr<const Sprite> sprite_;
    std::shared_ptr<const Sprite> overrideSprite_;
    float fillAmount_ = 1;
    Color color_ = Color::white();
};

}  // namespace engine
