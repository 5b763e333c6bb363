/*
 * Plain data of a label: code may replace its string and colour through setters, while the font
 * size has only a getter.
 */
#pragma once
// A UI text label.
#include <string>

#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class Text : public Behaviour {
  public:
    static void Describe(Fields<Text>& f);

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    int fontSize() const { return fontSize_; }

  private:
    std::string text_;
    Color color_ = Color::black();
    // In the object's own layout units, not screen pixels.
    int fontSize_ = 14;
};

}  // namespace engine
