/*
 * Turns JSON values into number lists, colours and component references, and reports bad input
 * through the context's Fail, which the code relies on not to return. A reference takes two steps:
 * ReadReference takes out the id and optional type name, then FindReferencedComponent picks the
 * component on the object it is given.
 */
#include "platform/engine/Fields.h"

#include <cstdlib>

namespace engine {

// Writes only as many floats as the list holds, so out needs room for maxCount. All entries are
// checked before the first write, so a bad list leaves out unchanged.
void ReadFloats(const Json& value, float* out, std::size_t minCount, std::size_t maxCount,
                LoadContext& context) {
    bool ok = value.is_array() && value.size() >= minCount && value.size() <= maxCount;
    for (std::size_t i = 0; ok && i < value.size(); ++i)
        ok = IsFloatNumber(value[i]);
    if (!ok) {
        std::string count = minCount == maxCount
                                ? std::to_string(minCount)
                                : std::to_string(minCount) + " or " + std::to_string(maxCount);
        context.Fail("expected a list of " + count + " numbers, got " + JsonPreview(value));
    }
    for (std::size_t i = 0; i < value.size(); ++i)
        out[i] = value[i].get<float>();
}

void FieldCodec<Color>::Read(const Json& value, Color& out, LoadContext& context) {
    if (value.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        const std::string text = value.get<std::string>();
        // The digits are checked here because strtol would accept a sign or stop early without an
        // error.
        bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                  text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok)
            context.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " +
                         JsonPreview(value));
        // Reads two hex digits: "#FF8000" gives 255, 128 and 0, so 1.0, about 0.502 and 0.0, with
        // alpha 1.
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) /
                   255.0f;
        };
        out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    // The preset alpha of 1 survives when the list has three numbers.
    float rgba[4] = {0, 0, 0, 1};
    ReadFloats(value, rgba, 3, 4, context);
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// Returns an empty id for null. A null componentType means that a component key is not accepted;
// otherwise the string is written only when that key is present.
std::string ReadReference(const Json& value, std::string* componentType, LoadContext& context) {
    if (value.is_null())
        return {};
    bool ok = value.is_object() && value.contains("ref") && value["ref"].is_string();
    // Rejects extra keys, so a misspelt "component" fails instead of being ignored.
    for (auto it = value.begin(); ok && it != value.end(); ++it) {
        if (it.key() == "component") {
            ok = componentType != nullptr && it->is_string();
        } else {
            ok = it.key() == "ref";
        }
    }
    if (!ok) {
        context.Fail(componentType
                         ? "expected {\"ref\": \"id\"} or {\"ref\": \"id\", \"component\": "
                           "\"Type\"}, got " +
                               JsonPreview(value)
                         : "expected {\"ref\": \"id\"}, got " + JsonPreview(value));
    }
    if (componentType && value.contains("component")) {
        *componentType = value["component"].get<std::string>();
        if (!components().Find(*componentType)) {
            context.Fail("unknown component type \"" + *componentType + "\"");
        }
    }
    return value["ref"].get<std::string>();
}

// Without a type name, the first component that matches wins. With one, the first component of
// that name decides, and a mismatch fails at once.
Component* FindReferencedComponent(GameObject& object, const std::string& typeName,
                                   bool (*matches)(Component&), const char* wanted,
                                   LoadContext& context) {
    for (auto& component : object.Components()) {
        if (!typeName.empty() && component->TypeName() != typeName)
            continue;
        if (matches(*component))
            return component.get();
        if (!typeName.empty()) {
            context.Fail(typeName + " on " + object.Path() + " is not a " + wanted);
        }
    }
    context.Fail(object.Path() + " has no " + (typeName.empty() ? std::string(wanted) : typeName));
}

}  // namespace engine
