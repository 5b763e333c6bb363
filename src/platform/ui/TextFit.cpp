#include "platform/ui/TextFit.h"

#include <algorithm>
#include <sstream>

namespace engine {

std::vector<std::string> TextFit::Wrap(const std::string& text, float width, int pixelSize,
                                       const Width& measure) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    std::string paragraph;
    // getline drops a last empty paragraph ("a\n"), which would be an empty last line.
    bool any = false;
    while (std::getline(paragraphs, paragraph)) {
        any = true;
        if (measure(paragraph, pixelSize) <= width) {
            lines.push_back(paragraph);  // as written, spacing and all
            continue;
        }
        std::istringstream words(paragraph);
        std::string word, line;
        bool empty = true;
        while (words >> word) {
            std::string longer = empty ? word : line + " " + word;
            if (!empty && measure(longer, pixelSize) > width) {
                lines.push_back(line);
                longer = word;
            }
            line = std::move(longer);
            empty = false;
        }
        lines.push_back(line);
    }
    if (!any)
        lines.emplace_back();
    return lines;
}

FittedText TextFit::Fit(const std::string& text, float width, float height, int pixelSize,
                        const Width& measure, const LineHeight& lineHeight) {
    auto fits = [&](const std::vector<std::string>& lines, int size) {
        if (lineHeight(size) * static_cast<float>(lines.size()) > height)
            return false;
        return std::all_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return measure(line, size) <= width; });
    };
    std::vector<std::string> wrapped = Wrap(text, width, pixelSize, measure);
    if (fits(wrapped, pixelSize) || pixelSize <= kMinPixelSize)
        return {std::move(wrapped), pixelSize};
    // The largest size whose wrapped lines fit, found by halving: a size that fits has every
    // smaller one fit too, near enough.
    int low = kMinPixelSize, high = pixelSize;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(Wrap(text, width, middle, measure), middle))
            low = middle;
        else
            high = middle - 1;
    }
    return {Wrap(text, width, low, measure), low};
}

}  // namespace engine
