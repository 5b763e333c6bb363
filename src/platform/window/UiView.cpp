/*
 * Draws the UI nodes in the order UiLayout walks them and notes, in the same pass, where they
 * landed. Draw rebuilds two lists from nothing: the targets that ButtonAt searches backwards, so
 * that the last drawn wins, and the rectangles that Panels() hands out. A click is therefore
 * tested against the places of the last Draw, not against where things have moved since.
 */
#include "platform/window/UiView.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {
constexpr Color kPlainButton{0.25f, 0.27f, 0.3f, 0.85f};
constexpr Color kPlainButtonEdge{0.9f, 0.9f, 0.9f, 0.9f};
constexpr Color kPlainButtonPressed{0.45f, 0.47f, 0.5f, 0.95f};
// A pressed button's picture is this much darker.
constexpr float kPressedShade = 0.65f;

Color Pressed(Color color) {
    return {color.r * kPressedShade, color.g * kPressedShade, color.b * kPressedShade, color.a};
}
}  // namespace

void UiView::Draw(Painter& painter, const std::vector<GameObject*>& roots, int width, int height) {
    targets_.clear();
    shown_.clear();
    UiLayout layout(static_cast<float>(width), static_cast<float>(height));
    layout.Walk(roots, [&](const UiNode& node) {
        if (node.rect.width <= 0 || node.rect.height <= 0)
            return;
        GameObject& object = *node.object;
        const auto* image = object.GetComponent<Image>();
        const auto* button = object.GetComponent<Button>();
        const bool showsImage = image && image->enabled();
        const bool pressed = button && button->enabled() && button->pressed();
        if (showsImage) {
            const auto& sprite = image->activeSprite();
            const Color tint = pressed ? Pressed(image->color()) : image->color();
            if (!sprite || !painter.DrawSprite(*sprite, node.rect, tint, image->fillAmount())) {
                // No picture, or one that could not be drawn: a flat bar stands in, cut from the
                // right. A node 200 wide with a fill of 0.25 gets a bar of 50. The full rectangle
                // still counts as shown.
                ScreenRect filled = node.rect;
                filled.width *= image->fillAmount();
                painter.FillRect(filled, tint);
            }
            shown_.push_back(node.rect);
        } else if (button && button->enabled() && !button->image()) {
            painter.FillRect(node.rect, pressed ? kPlainButtonPressed : kPlainButton);
            painter.OutlineRect(node.rect, kPlainButtonEdge, 2);
            shown_.push_back(node.rect);
        }
        if (IsHitTarget(object))
            targets_.push_back({node.rect, &object});
        if (const auto* text = object.GetComponent<Text>(); text && text->enabled()) {
            // Font sizes are in layout units: 24 at 1.5 pixels a unit is drawn at 36.
            const int size = static_cast<int>(std::lround(text->fontSize() * node.pixelsPerUnit));
            painter.DrawText(text->text(), node.rect, size, text->color());
            if (!text->text().empty())
                shown_.push_back(node.rect);
        }
    });
}

Button* UiView::ButtonAt(float x, float y) const {
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        if (!it->rect.Contains(x, y))
            continue;
        GameObject* object = it->object.Get();
        // What was drawn may be gone since; the click then falls to what lay below it.
        if (!object || !object->activeInHierarchy())
            continue;
        // Ends the search even when there is no such button: the null is what lets a panel stop a
        // click from reaching a button beneath it.
        return object->GetComponentInParent<Button>();
    }
    return nullptr;
}

}  // namespace engine
