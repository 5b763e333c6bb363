#pragma once
// The layout of a UI element, in canvas units with y up (see UiLayout): its anchors are points of
// the parent's rectangle (0,0 its bottom left, 1,1 its top right), the pivot a point of its own
// rectangle. With both anchors at one point the element is `sizeDelta` large and its pivot sits
// `anchoredPosition` away from that point; anchors apart stretch it with the parent, `sizeDelta`
// then adding to the stretched size. `localScale` scales it and everything below it about the
// pivot. A scale of 0 hides an element from view without switching it off.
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
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }

  private:
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Vector3 localScale_ = Vector3::one();
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
