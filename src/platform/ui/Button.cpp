#include "platform/ui/Button.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace engine {

void Button::Describe(Fields<Button>& f) {
    f.Add("interactable", &Button::interactable_)
        .Add("image", &Button::image_)
        .Add("onClick", &Button::onClick_);
}

Image* Button::image() const {
    Image* image = image_.Get();
    return image ? image : GetComponent<Image>();
}

const char* Button::ClickRefusal() const {
    if (!gameObject().activeInHierarchy())
        return "inactive";
    if (!enabled())
        return "disabled";
    if (!interactable_)
        return "not interactable";
    return nullptr;
}

bool Button::Click() {
    if (ClickRefusal())
        return false;
    Engine::Current().lifecycle().Invoke(*this, "onClick", [this] { onClick_.Invoke(); });
    return true;
}

}  // namespace engine
