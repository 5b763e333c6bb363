#include "platform/json/JsonNode.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

std::optional<JsonNode> JsonNode::Parse(std::string_view text) {
    auto document = std::make_shared<Document>(
        Document::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/false));
    if (document->is_discarded()) {
        return std::nullopt;
    }
    const Document* root = document.get();
    return JsonNode(std::move(document), root);
}

JsonNode::JsonNode(std::shared_ptr<const Document> document, const Document* value)
    : document_(std::move(document)), value_(value) {}

JsonNode JsonNode::Child(const Document* value) const {
    return JsonNode(document_, value);
}

JsonNode JsonNode::operator[](std::string_view key) const {
    if (value_ == nullptr || !value_->is_object()) {
        return {};
    }
    const auto member = value_->find(key);
    return member == value_->end() ? JsonNode() : Child(&*member);
}

JsonNode JsonNode::operator[](std::size_t index) const {
    if (value_ == nullptr || !value_->is_array() || index >= value_->size()) {
        return {};
    }
    return Child(&(*value_)[index]);
}

std::size_t JsonNode::Count() const {
    return value_ != nullptr && value_->is_array() ? value_->size() : 0;
}

bool JsonNode::AsBool() const {
    return value_ != nullptr && value_->is_boolean() && value_->get<bool>();
}

std::optional<std::string> JsonNode::AsText() const {
    if (value_ == nullptr || !value_->is_string()) {
        return std::nullopt;
    }
    return value_->get_ref<const std::string&>();
}

std::vector<std::string> JsonNode::Keys() const {
    std::vector<std::string> keys;
    if (value_ != nullptr && value_->is_object()) {
        keys.reserve(value_->size());
        for (const auto& member : value_->items()) {
            keys.push_back(member.key());
        }
    }
    return keys;
}

}  // namespace engine
