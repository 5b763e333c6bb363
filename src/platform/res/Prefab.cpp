/*
 * Turns a prefab name into a Prefab that holds just the name, or null without such a file; the
 * JSON is not parsed here.
 */
#include "platform/res/Prefab.h"

#include "platform/res/Assets.h"

namespace engine {

std::shared_ptr<const Prefab> AssetTraits<Prefab>::Find(const Assets& assets,
                                                        const std::string& name) {
    if (!assets.HasPrefab(name))
        return nullptr;
    return std::make_shared<const Prefab>(Prefab{name});
}

}  // namespace engine
