/*
 * Pairs a packaged text with its name; a missing resource gives null, while an empty file gives an
 * asset with empty text.
 */
#include "platform/res/TextAsset.h"

#include "platform/res/Assets.h"

namespace engine {

std::shared_ptr<const TextAsset> AssetTraits<TextAsset>::Find(const Assets& assets,
                                                              const std::string& name) {
    auto text = assets.LoadTextResource(name);
    if (!text)
        return nullptr;
    return std::make_shared<const TextAsset>(TextAsset{name, std::move(*text)});
}

}  // namespace engine
