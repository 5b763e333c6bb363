/*
 * Registers the fields of the label types and turns over the label lists when a frame ends.
 */
#include "platform/render/GuiLabels.h"

#include "platform/engine/Fields.h"

namespace engine {

void Rect::Describe(Fields<Rect>& f) {
    f.Add("x", &Rect::x).Add("y", &Rect::y).Add("width", &Rect::width).Add("height", &Rect::height);
}

void GuiStyle::Describe(Fields<GuiStyle>& f) {
    f.Add("fontSize", &GuiStyle::fontSize).Add("textColor", &GuiStyle::textColor);
}

void GuiLabels::EndOfFrame() {
    // The swap also keeps the older list's storage for the next frame's labels.
    lastFrame_.swap(drawing_);
    drawing_.clear();
}

}  // namespace engine
