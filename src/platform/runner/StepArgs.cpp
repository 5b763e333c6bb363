/*
 * Reads typed values from one step's JSON object and turns a missing key or wrong type into a
 * ScriptError that starts with the step's place. Text, Number and Integer fetch through Raw, so a
 * missing key reads the same in each. Only is a separate check that catches misspelled keys; it
 * works only where a factory calls it.
 */
#include "platform/runner/StepArgs.h"

#include <cmath>

#include "platform/base/JsonText.h"
#include "platform/runner/ScenarioStep.h"

namespace engine {

void StepArgs::Fail(const std::string& message) const {
    throw ScriptError(where_ + ": " + message);
}

const nlohmann::ordered_json& StepArgs::Raw(const std::string& key) const {
    // The check must come first: the const operator[] of the JSON library requires the key to
    // exist.
    if (!step_.contains(key))
        Fail("needs \"" + key + "\"");
    return step_[key];
}

std::string StepArgs::Text(const std::string& key) const {
    const auto& value = Raw(key);
    if (!value.is_string())
        Fail("\"" + key + "\" must be a text, got " + JsonPreview(value));
    return value.get<std::string>();
}

double StepArgs::Number(const std::string& key) const {
    const auto& value = Raw(key);
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        Fail("\"" + key + "\" must be a number, got " + JsonPreview(value));
    }
    return value.get<double>();
}

long long StepArgs::Integer(const std::string& key) const {
    const auto& value = Raw(key);
    // 5 passes, while 5.0 is parsed as a floating-point number and refused. The upper limit also
    // keeps the conversion to long long from overflowing.
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() && value.get<unsigned long long>() > 9007199254740992ull)) {
        Fail("\"" + key + "\" must be a whole number, got " + JsonPreview(value));
    }
    return value.get<long long>();
}

void StepArgs::Only(std::initializer_list<const char*> allowed) const {
    for (auto it = step_.begin(); it != step_.end(); ++it) {
        if (it.key() == "step")
            continue;
        bool known = false;
        for (const char* key : allowed)
            known = known || it.key() == key;
        if (!known)
            Fail("unknown key \"" + it.key() + "\"");
    }
}

}  // namespace engine
