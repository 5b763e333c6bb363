#pragma once
// Fitting a text in its box: each line (split at "\n") is wrapped at spaces to the box's width,
// and while the lines are still wider or taller than the box the size shrinks, down to
// kMinPixelSize, where what still does not fit is left to overflow. A text that fits stays as it
// is. The measures come from whoever draws the text, in the same units as the box.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct FittedText {
    std::vector<std::string> lines;
    int pixelSize = 0;
};

class TextFit {
  public:
    static constexpr int kMinPixelSize = 8;
    // The width of one line at a size.
    using Width = std::function<float(const std::string& line, int pixelSize)>;
    // The distance from one line to the next at a size.
    using LineHeight = std::function<float(int pixelSize)>;

    static FittedText Fit(const std::string& text, float width, float height, int pixelSize,
                          const Width& measure, const LineHeight& lineHeight);
    // The lines of `text` at this size, each wrapped at spaces to `width` unless it fits as
    // written; a word wider than the box stands alone on its line.
    static std::vector<std::string> Wrap(const std::string& text, float width, int pixelSize,
                                         const Width& measure);
};

}  // namespace engine
