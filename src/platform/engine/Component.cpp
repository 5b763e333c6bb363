#include "platform/engine/Component.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

Engine& Component::engine() const {
    if (Engine* joined = owner_->engine())
        return *joined;
    return EngineOf(*owner_);  // which says that the object is in no scene
}

const std::string& Component::TypeName() const {
    return type_->name;
}

}  // namespace engine
