#pragma once
// The screens the icon button is laid out for; the value indexes the icon controller's models.
#include <cstdint>
#include <utility>

#include "platform/base/AssetTraits.h"

enum class ScreeName : std::int32_t {
    MainMenu = 0,
    Loading = 1,
    GamePlay = 2,
    ItemSelection = 3,
};

template <>
struct engine::EnumNames<ScreeName> {
    static constexpr std::pair<const char*, ScreeName> values[] = {
        {"MainMenu", ScreeName::MainMenu},
        {"Loading", ScreeName::Loading},
        {"GamePlay", ScreeName::GamePlay},
        {"ItemSelection", ScreeName::ItemSelection},
    };
};
