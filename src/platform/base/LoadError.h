#pragma once
#include <stdexcept>

namespace engine {

// Bad scene, prefab or asset data. The message names the file, the object path and the field.
class LoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
