#pragma once
// One promoted app: its store link, its package identifier and the picture that shows it (the
// icon, the banner or the interstitial picture, depending on the list it is in).
#include <memory>
#include <string>

#include "platform/res/Sprite.h"

struct AppDetails {
    AppDetails(std::string url, std::shared_ptr<const engine::Sprite> icon, std::string packageName)
        : url(std::move(url)), packageName(std::move(packageName)), icon(std::move(icon)) {}

    std::string url;
    std::string packageName;
    std::shared_ptr<const engine::Sprite> icon;
};
