/*
 * Turns a tree of UI objects into pixel rectangles. A Frame holds a rectangle in its parent's
 * units plus the scale and offset that map those units to the canvas. Place derives a child's
 * Frame from its parent's, and ToScreen converts one to pixels. Walk hands Frames down the tree,
 * while RectOf climbs to the topmost parent first and then places the same chain downwards.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {

bool IsHitTarget(const GameObject& object) {
    // Looks only at the components, not at whether the object is active: Walk already leaves
    // inactive objects out.
    const auto* image = object.GetComponent<Image>();
    const auto* button = object.GetComponent<Button>();
    return (image && image->enabled()) || (button && button->enabled());
}

// At least 1 pixel each way keeps the scale above zero, as Canvas divides by it. A 1920 x 1080
// screen gives 1.5 pixels per unit and a canvas 1280 units wide. The scale reads screenHeight_, so
// that member must stay declared before it.
UiLayout::UiLayout(float screenWidth, float screenHeight)
    : screenWidth_(std::max(screenWidth, 1.0f)),
      screenHeight_(std::max(screenHeight, 1.0f)),
      pixelsPerCanvasUnit_(screenHeight_ / kReferenceHeight) {}

UiLayout::Frame UiLayout::Canvas() const {
    return {0, 0, screenWidth_ / pixelsPerCanvasUnit_, kReferenceHeight, {0, 0}, {1, 1}};
}

UiLayout::Frame UiLayout::Place(const Frame& parent, const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect)
        return parent;
    const Vector2 min = rect->anchorMin(), max = rect->anchorMax(), pivot = rect->pivot();
    const Vector2 size = rect->sizeDelta(), shift = rect->anchoredPosition();
    const Vector3 own = rect->localScale();
    Frame frame;
    // Anchors at 0 and 1 with a size of -20 in a parent 1280 wide give 1260, a margin of 20 in
    // all.
    frame.width = (max.x - min.x) * parent.width + size.x;
    frame.height = (max.y - min.y) * parent.height + size.y;
    // The pivot's place in the parent's units.
    const float pivotX = parent.x + parent.width * (min.x + (max.x - min.x) * pivot.x) + shift.x;
    const float pivotY = parent.y + parent.height * (min.y + (max.y - min.y) * pivot.y) + shift.y;
    frame.x = pivotX - pivot.x * frame.width;
    frame.y = pivotY - pivot.y * frame.height;
    // Scaling about the pivot: canvas = parent mapping of (pivot + own scale * (p - pivot)).
    frame.scale = {parent.scale.x * own.x, parent.scale.y * own.y};
    // Chosen so that the pivot lands where the parent's mapping puts it: with a parent scale of 1
    // and no offset, a pivot at 100 scaled by 0.5 gets offset 50, and 0.5 * 100 + 50 is 100 again.
    frame.offset = {parent.offset.x + parent.scale.x * pivotX - frame.scale.x * pivotX,
                    parent.offset.y + parent.scale.y * pivotY - frame.scale.y * pivotY};
    return frame;
}

ScreenRect UiLayout::ToScreen(const Frame& frame) const {
    const float s = pixelsPerCanvasUnit_;
    const float left = frame.offset.x + frame.scale.x * frame.x;
    // The upper edge, since y grows upwards here but downwards on the screen.
    const float top = frame.offset.y + frame.scale.y * (frame.y + frame.height);
    return {left * s, screenHeight_ - top * s, frame.width * frame.scale.x * s,
            frame.height * frame.scale.y * s};
}

void UiLayout::WalkFrom(GameObject& object, const Frame& parent,
                        const std::function<void(const UiNode&)>& visit) const {
    // An inactive object takes everything below it out of the walk.
    if (!object.activeSelf())
        return;
    const Frame frame = Place(parent, object);
    visit({&object, ToScreen(frame), frame.scale.y * pixelsPerCanvasUnit_});
    for (const auto& child : object.children())
        WalkFrom(*child, frame, visit);
}

void UiLayout::Walk(const std::vector<GameObject*>& roots,
                    const std::function<void(const UiNode&)>& visit) const {
    const Frame canvas = Canvas();
    for (GameObject* root : roots) {
        if (root->activeInHierarchy())
            WalkFrom(*root, canvas, visit);
    }
}

// Active or not, the object gets its rectangle.
ScreenRect UiLayout::RectOf(const GameObject& object) const {
    std::vector<const GameObject*> chain;
    for (const GameObject* at = &object; at; at = at->parent())
        chain.push_back(at);
    Frame frame = Canvas();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        frame = Place(frame, **it);
    return ToScreen(frame);
}

}  // namespace engine
