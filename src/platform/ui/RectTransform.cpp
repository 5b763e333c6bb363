/*
 * Binds the layout fields to their scene data names. The strings are part of the scene format, so
 * renaming one breaks scenes that use it.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/Fields.h"

namespace engine {

void RectTransform::Describe(Fields<RectTransform>& f) {
    f.Add("anchoredPosition", &RectTransform::anchoredPosition_)
        .Add("sizeDelta", &RectTransform::sizeDelta_)
        .Add("localScale", &RectTransform::localScale_)
        .Add("anchorMin", &RectTransform::anchorMin_)
        .Add("anchorMax", &RectTransform::anchorMax_)
        .Add("pivot", &RectTransform::pivot_);
}

}  // namespace engine
