/*
 * Fills an object's fields from JSON by finding the reader registered under each key; fields that
 * the JSON leaves out are not touched.
 */
#include "platform/engine/FieldTable.h"

#include <algorithm>

namespace engine {

void FieldTable::Add(std::string name, Reader reader) {
    fields_.emplace_back(std::move(name), std::move(reader));
}

void FieldTable::ReadAll(void* owner, const Json& fields, LoadContext& context) const {
    if (!fields.is_object())
        context.Fail("expected an object of fields");
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        auto field = std::find_if(fields_.begin(), fields_.end(),
                                  [&](const auto& f) { return f.first == it.key(); });
        // Opened before the lookup is checked, so that the unknown-field failure is also raised
        // with its key in scope.
        FieldScope scope(context, it.key());
        if (field == fields_.end())
            context.Fail("unknown field");
        field->second(owner, it.value(), context);
    }
}

}  // namespace engine
