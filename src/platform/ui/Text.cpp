/*
 * Binds a label's text, color and font size to scene data names.
 */
#include "platform/ui/Text.h"

#include "platform/engine/Fields.h"

namespace engine {

void Text::Describe(Fields<Text>& f) {
    f.Add("text", &Text::text_).Add("color", &Text::color_).Add("fontSize", &Text::fontSize_);
}

}  // namespace engine
