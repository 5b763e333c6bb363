/*
 * Decides whether a click on a button counts and, if so, runs its event. Click asks ClickRefusal
 * first, so both give the same answer for the same state, and then hands the event to
 * Lifecycle::Invoke.
 */
#include "platform/ui/Button.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Button::Describe(Fields<Button>& f) {
    f.Add("interactable", &Button::interactable_)
        .Add("image", &Button::image_)
        .Add("onClick", &Button::onClick_);
}

Image* Button::image() const {
    Image* image = image_.Get();
    // With no Image on the object either, this is null, and ClickRefusal then has no image to
    // check.
    return image ? image : GetComponent<Image>();
}

namespace {
// An element of scale 0 shows nothing of itself or of what lies under it.
bool UnderZeroScale(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        const RectTransform* rect = at->GetComponent<RectTransform>();
        // One flat axis is enough: a scale of (1, 0) leaves no area.
        if (rect && (rect->localScale().x == 0 || rect->localScale().y == 0))
            return true;
    }
    return false;
}
}  // namespace

// The order of the checks decides which reason is given: a disabled button on an inactive object
// reports "inactive".
const char* Button::ClickRefusal() const {
    if (!gameObject().activeInHierarchy())
        return "inactive";
    if (!enabled())
        return "disabled";
    if (UnderZeroScale(gameObject()))
        return "zero scale";
    if (const Image* shown = image(); shown && !shown->enabled())
        return "image disabled";
    if (!interactable_)
        return "not interactable";
    return nullptr;
}

bool Button::Click() {
    if (ClickRefusal())
        return false;
    Lifecycle::Invoke(*this, "onClick", [this] { onClick_.Invoke(); });
    return true;
}

}  // namespace engine
