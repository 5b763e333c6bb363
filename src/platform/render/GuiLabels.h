#pragma once
// Immediate-mode text on screen, for readouts such as a frame-rate label: a component draws its
// labels every frame (from Update) and they last for that frame. Headless, nothing is shown:
// the labels of the last finished frame are kept for tests to read.
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/engine/Engine.h"

namespace engine {

// A screen rectangle in pixels from the top left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    static void Describe(Fields<Rect>& f);
    bool operator==(const Rect&) const = default;
};

// How a label's text looks; a font size of 0 is the default size.
struct GuiStyle {
    int fontSize = 0;
    Color textColor = Color::white();
    static void Describe(Fields<GuiStyle>& f);
};

class GuiLabels : public EngineModule {
  public:
    struct Label {
        Rect rect;
        std::string text;
        GuiStyle style;
        int depth = 0;  // lower depths are drawn over higher ones
    };

    // A label of the engine's frame.
    static void Draw(Engine& engine, const Rect& rect, std::string text, const GuiStyle& style = {},
                     int depth = 0) {
        engine.Module<GuiLabels>().drawing_.push_back({rect, std::move(text), style, depth});
    }

    // In the order they were drawn.
    const std::vector<Label>& LastFrame() const { return lastFrame_; }
    void EndOfFrame() override;

  private:
    std::vector<Label> drawing_;
    std::vector<Label> lastFrame_;
};

}  // namespace engine
