#pragma once
// The layout of a UI element: where it sits relative to its anchors, its size and its scale.
// Headless nothing is laid out; the values are kept for the game to set and tests to read.
// A scale of 0 hides an element from view without switching it off.
#include "platform/base/Math.h"
#include "platform/engine/Component.h"

namespace engine {

class RectTransform : public Component {
  public:
    static void Describe(Fields<RectTransform>& f);

    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

  private:
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
