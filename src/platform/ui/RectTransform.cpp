#include "platform/ui/RectTransform.h"

#include "platform/engine/Fields.h"

namespace engine {

void RectTransform::Describe(Fields<RectTransform>& f) {
    f.Add("anchoredPosition", &RectTransform::anchoredPosition_)
        .Add("sizeDelta", &RectTransform::sizeDelta_)
        .Add("localScale", &RectTransform::localScale_);
}

}  // namespace engine
