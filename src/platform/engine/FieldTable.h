#pragma once
// A class's scene-settable fields by name, each with the reader that converts its JSON value.
// Filled once per class from its static Describe(Fields<T>&), next to the class.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/LoadContext.h"

namespace engine {

class FieldTable {
  public:
    using Reader = std::function<void(void* owner, const Json& value, LoadContext& context)>;

    void Add(std::string name, Reader reader);
    // Reads every key of `fields` (a JSON object) into `owner`; an unknown key is an error.
    void ReadAll(void* owner, const Json& fields, LoadContext& context) const;
    bool Empty() const { return fields_.empty(); }

  private:
    std::vector<std::pair<std::string, Reader>> fields_;
};

}  // namespace engine
