#include "platform/render/GuiLabels.h"

#include <stdexcept>

#include "platform/engine/Fields.h"

namespace engine {

void Rect::Describe(Fields<Rect>& f) {
    f.Add("x", &Rect::x).Add("y", &Rect::y).Add("width", &Rect::width).Add("height", &Rect::height);
}

void GuiStyle::Describe(Fields<GuiStyle>& f) {
    f.Add("fontSize", &GuiStyle::fontSize).Add("textColor", &GuiStyle::textColor);
}

GuiLabels& GuiLabels::Current() {
    if (auto* labels = Engine::Current().FindModule<GuiLabels>())
        return *labels;
    throw std::logic_error("no GUI labels are installed");
}

void GuiLabels::EndOfFrame() {
    lastFrame_.swap(drawing_);
    drawing_.clear();
}

}  // namespace engine
