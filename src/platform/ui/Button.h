#pragma once
// A UI button. A click counts only on a button that is enabled, on an active object, with an
// area a player can touch (no element from it up to its root at scale 0, its image not switched
// off) and interactable; it then runs the click's wired calls and listeners (see ClickEvent). An
// exception escaping them is logged like any callback's, and the rest of that click is skipped.
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ClickEvent.h"
#include "platform/ui/Image.h"

namespace engine {

class Button : public Behaviour {
  public:
    static void Describe(Fields<Button>& f);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // The image that shows the button: the one set in scene data, else the object's own.
    Image* image() const;
    ClickEvent& onClick() { return onClick_; }
    // Held down by the pointer, which is still on it: drawn pressed. Set by the front-end.
    bool pressed() const { return pressed_; }
    void SetPressed(bool value) { pressed_ = value; }

    // Null when a click would count; otherwise why it would not ("inactive", "disabled",
    // "zero scale", "image disabled" or "not interactable").
    const char* ClickRefusal() const;
    // Clicks when a click counts; returns whether it did.
    bool Click();

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    Handle<Image> image_;
    ClickEvent onClick_;
};

}  // namespace engine
