#pragma once
// Whether a screen shows the control that hides the icon button.
#include <cstdint>
#include <utility>

#include "platform/base/AssetTraits.h"

enum class StatusOfCrossButtonShow : std::int32_t {
    NO = 0,
    YES = 1,
};

template <>
struct engine::EnumNames<StatusOfCrossButtonShow> {
    static constexpr std::pair<const char*, StatusOfCrossButtonShow> values[] = {
        {"NO", StatusOfCrossButtonShow::NO},
        {"YES", StatusOfCrossButtonShow::YES},
    };
};
