#include "platform/base/JsonText.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Builds the document in the one pass over the text, and stops at the first value nested too deep
// before building it: no tree deeper than kMaxJsonDepth is ever made. A value goes into the
// innermost open array, or into the member of the innermost open object named by the last key,
// as the library's own parser does (a repeated key keeps its place and takes the later value).
class DepthLimitedBuilder {
  public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit DepthLimitedBuilder(Json& root) : root_(root) {}

    std::string error;
    bool tooDeep = false;

    bool null() { return Add(nullptr) != nullptr; }
    bool boolean(bool value) { return Add(value) != nullptr; }
    bool number_integer(number_integer_t value) { return Add(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) { return Add(value) != nullptr; }
    bool number_float(number_float_t value, const string_t&) { return Add(value) != nullptr; }
    bool string(string_t& value) { return Add(std::move(value)) != nullptr; }
    bool binary(binary_t& value) { return Add(Json::binary(std::move(value))) != nullptr; }
    bool key(string_t& name) {
        Json::object_t& members = open_.back()->get_ref<Json::object_t&>();
        if (members.size() == members.capacity())
            Grow(members);
        member_ = &members[std::move(name)];
        return true;
    }
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

  private:
    template <class Value>
    Json* Add(Value&& value) {
        if (open_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        if (Json& parent = *open_.back(); parent.is_array()) {
            parent.emplace_back(std::forward<Value>(value));
            return &parent.back();
        }
        *member_ = Json(std::forward<Value>(value));
        return member_;
    }
    bool Open(Json::value_t kind) {
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            tooDeep = true;
            return false;
        }
        open_.push_back(Add(kind));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    // The members' keys are constant, so a vector of them growing by itself would copy every
    // member's whole value; here the values move. No open value lies among them (the last one
    // is complete before the next key comes).
    static void Grow(Json::object_t& members) {
        Json::object_t grown;
        grown.reserve(members.empty() ? 4 : 2 * members.size());
        for (auto& member : members)
            grown.emplace_back(member.first, std::move(member.second));
        members = std::move(grown);
    }

    Json& root_;
    std::vector<Json*> open_;
    Json* member_ = nullptr;
};

constexpr std::size_t kPreviewBytes = 60;

// Stops as soon as the budget is spent, so the recursion is at most kPreviewBytes deep.
void AppendPreview(const Json& value, std::string& out) {
    if (out.size() >= kPreviewBytes)
        return;
    const auto dump = [](const Json& v) {
        // The replace handler matters because callers cut strings by bytes: half a character left
        // at the end becomes a replacement mark, where the default handler would throw.
        return v.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    if (value.is_object()) {
        out += '{';
        for (auto it = value.begin(); it != value.end() && out.size() < kPreviewBytes; ++it) {
            if (it != value.begin())
                out += ',';
            // The key is cut before it is escaped, so a huge key is never dumped whole.
            out += dump(Json(it.key().substr(0, kPreviewBytes))) + ':';
            AppendPreview(it.value(), out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (auto it = value.begin(); it != value.end() && out.size() < kPreviewBytes; ++it) {
            if (it != value.begin())
                out += ',';
            AppendPreview(*it, out);
        }
        out += ']';
    } else if (value.is_string()) {
        out += dump(Json(value.get_ref<const std::string&>().substr(0, kPreviewBytes)));
    } else {
        out += dump(value);
    }
}

// Cuts before a UTF-8 continuation byte, not inside a character.
std::string CutBefore(std::string_view text, std::size_t bytes) {
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        --bytes;
    return std::string(text.substr(0, bytes));
}

// The last branch needs a string. Numbers, booleans and null print in fewer than 60 bytes, so
// JsonPreview returns them before it gets here.
std::string SizeOf(const Json& value) {
    if (value.is_object())
        return "an object of " + std::to_string(value.size()) + " members";
    if (value.is_array())
        return "an array of " + std::to_string(value.size()) + " elements";
    return "a text of " + std::to_string(value.get_ref<const std::string&>().size()) + " bytes";
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string& error) {
    Json document;
    DepthLimitedBuilder builder(document);
    if (!Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, false)) {
        error = builder.tooDeep ? "values nested deeper than " + std::to_string(kMaxJsonDepth)
                                : builder.error;
        return std::nullopt;
    }
    return document;
}

bool IsFloatNumber(const Json& value) {
    // The comparison is made in double, before any narrowing: 1e39 is refused, and so is NaN,
    // which compares false.
    return value.is_number() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

std::string JsonPreview(const Json& value) {
    std::string out;
    AppendPreview(value, out);
    if (out.size() <= kPreviewBytes)
        return out;
    return CutBefore(out, kPreviewBytes) + "... (" + SizeOf(value) + ")";
}

std::string KeyPreview(std::string_view key) {
    if (key.size() <= kPreviewBytes)
        return std::string(key);
    return CutBefore(key, kPreviewBytes) + "... (a key of " + std::to_string(key.size()) +
           " bytes)";
}

}  // namespace engine
