#pragma once
// A read-only view of one value in a parsed JSON document, for reading documents from servers and
// packaged resources. Reading never throws: a missing key, a position out of range or a value of
// another type than asked reads as absent, false, no text, no elements and no keys. A present
// value of another type than asked also logs one warning naming its key path and its type, so that
// "AllEnabled": "true" is not silently read as false. Object keys keep their document order.
// Copies are cheap and share the document, which lives as long as any node of it.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonNode {
  public:
    // An absent node.
    JsonNode() = default;
    // The document's root; nothing when the text is not exactly one JSON value.
    static std::optional<JsonNode> Parse(std::string_view text);

    bool IsPresent() const { return value_ != nullptr; }
    // The member of an object.
    JsonNode operator[](std::string_view key) const;
    // The element of an array.
    JsonNode operator[](std::size_t index) const;
    // The number of elements of an array.
    std::size_t Count() const;
    bool AsBool() const;
    std::optional<std::string> AsText() const;
    // A number of any JSON form (integer or real).
    std::optional<double> AsNumber() const;
    // The keys of an object, in document order.
    std::vector<std::string> Keys() const;

  private:
    using Document = nlohmann::ordered_json;
    struct Shared;
    JsonNode(std::shared_ptr<Shared> shared, const Document* value, std::string path);
    JsonNode Child(const Document* value, std::string path) const;
    // True when the value is present and of another type than `expected`; warns once per value.
    bool IsOtherThan(bool isExpected, const char* expected, const char* readsAs) const;

    std::shared_ptr<Shared> shared_;
    const Document* value_ = nullptr;
    std::string path_;
};

}  // namespace engine
