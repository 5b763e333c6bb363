/*
 * Turns JSON text into nodes that point into one parsed document held in shared heap state. Parse
 * makes the root, and the index operators derive further nodes, each with a pointer, a share of
 * that state and a path for messages. The typed reads turn away a null pointer first, then let
 * IsOtherThan judge the type and log a mismatch. The pointers stay valid because nothing here
 * changes the document after Parse.
 */
#include "platform/json/JsonNode.h"

#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/base/JsonText.h"
#include "platform/base/Log.h"

namespace engine {

struct JsonNode::Shared {
    Document document;
    // Values already warned about, so that reading one value twice warns once.
    std::set<std::pair<const Document*, std::string>> warned;
};

namespace {

const char* TypeName(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::object:
            return "an object";
        case nlohmann::ordered_json::value_t::array:
            return "a list";
        case nlohmann::ordered_json::value_t::string:
            return "a text";
        case nlohmann::ordered_json::value_t::boolean:
            return "true or false";
        case nlohmann::ordered_json::value_t::null:
            return "null";
        // The library's integer, unsigned and real types all end up here.
        default:
            return "a number";
    }
}

}  // namespace

std::optional<JsonNode> JsonNode::Parse(std::string_view text) {
    std::string error;
    auto parsed = ParseJson(text, error);
    if (!parsed)
        return std::nullopt;
    auto shared = std::make_shared<Shared>();
    shared->document = std::move(*parsed);
    // Taken before shared is moved from; the move hands over ownership only, so the document keeps
    // its address.
    const Document* root = &shared->document;
    return JsonNode(std::move(shared), root, "");
}

JsonNode::JsonNode(std::shared_ptr<Shared> shared, const Document* value, std::string path)
    : shared_(std::move(shared)), value_(value), path_(std::move(path)) {}

JsonNode JsonNode::Child(const Document* value, std::string path) const {
    return JsonNode(shared_, value, std::move(path));
}

// Warnings are remembered by value and expected type in the shared state, so copies of a node
// count together: reading the number 5 twice with AsBool logs once, and a later AsText on it logs
// once more.
bool JsonNode::IsOtherThan(bool isExpected, const char* expected, const char* readsAs) const {
    if (value_ == nullptr || isExpected)
        return false;
    if (shared_->warned.emplace(value_, expected).second) {
        log().Warning("JSON value " + (path_.empty() ? std::string("at the top") : path_) + " is " +
                      TypeName(*value_) + ", not " + expected + "; it reads as " + readsAs);
    }
    return true;
}

JsonNode JsonNode::operator[](std::string_view key) const {
    // The null test must come first, since evaluating value_->is_object() already follows the
    // pointer.
    if (value_ == nullptr || IsOtherThan(value_->is_object(), "an object", "having no members"))
        return {};
    const auto member = value_->find(key);
    if (member == value_->end())
        return {};
    // The dot is left out at the root, so root["a"][2]["b"] gets the path "a"[2]."b".
    return Child(&*member, (path_.empty() ? "" : path_ + ".") + "\"" + std::string(key) + "\"");
}

JsonNode JsonNode::operator[](std::size_t index) const {
    // An index past the end is absent without a warning; only a wrong type logs.
    if (value_ == nullptr || IsOtherThan(value_->is_array(), "a list", "an empty list") ||
        index >= value_->size()) {
        return {};
    }
    return Child(&(*value_)[index], path_ + "[" + std::to_string(index) + "]");
}

std::size_t JsonNode::Count() const {
    if (value_ == nullptr || IsOtherThan(value_->is_array(), "a list", "an empty list"))
        return 0;
    return value_->size();
}

bool JsonNode::AsBool() const {
    if (value_ == nullptr || IsOtherThan(value_->is_boolean(), "true or false", "false"))
        return false;
    return value_->get<bool>();
}

std::optional<std::string> JsonNode::AsText() const {
    if (value_ == nullptr || IsOtherThan(value_->is_string(), "a text", "no text"))
        return std::nullopt;
    return value_->get_ref<const std::string&>();
}

std::optional<double> JsonNode::AsNumber() const {
    if (value_ == nullptr || IsOtherThan(value_->is_number(), "a number", "no number"))
        return std::nullopt;
    // Integers beyond 2^53 may be rounded, as a double cannot hold them all exactly.
    return value_->get<double>();
}

std::vector<std::string> JsonNode::Keys() const {
    std::vector<std::string> keys;
    if (value_ == nullptr || IsOtherThan(value_->is_object(), "an object", "having no members"))
        return keys;
    keys.reserve(value_->size());
    for (const auto& member : value_->items())
        keys.push_back(member.key());
    return keys;
}

}  // namespace engine
