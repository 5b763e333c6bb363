#pragma once
// Scene data for a text that may be without value: null leaves it without value, a JSON text sets
// it. The SDK's configuration records tell a missing key from an empty text this way.
#include <optional>
#include <string>

#include "platform/engine/Fields.h"

template <>
struct engine::FieldCodec<std::optional<std::string>> {
    static void Read(const Json& value, std::optional<std::string>& out, LoadContext& context) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        std::string text;
        FieldCodec<std::string>::Read(value, text, context);
        out = std::move(text);
    }
};
