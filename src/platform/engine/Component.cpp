#include "platform/engine/Component.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::TypeName() const {
    return type_->name;
}

}  // namespace engine
