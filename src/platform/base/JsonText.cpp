#include "platform/base/JsonText.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Walks the text without building anything and stops at the first value nested too deep.
class DepthCheck : public nlohmann::json_sax<Json> {
  public:
    std::string error;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        error = e.what();
        return false;
    }

    bool tooDeep = false;

  private:
    bool Enter() {
        if (++depth_ > kMaxJsonDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    }
    bool Leave() {
        --depth_;
        return true;
    }
    int depth_ = 0;
};

constexpr std::size_t kPreviewBytes = 60;

// Stops as soon as the budget is spent, so the recursion is at most kPreviewBytes deep.
void AppendPreview(const Json& value, std::string& out) {
    if (out.size() >= kPreviewBytes)
        return;
    const auto dump = [](const Json& v) {
        return v.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    if (value.is_object()) {
        out += '{';
        for (auto it = value.begin(); it != value.end() && out.size() < kPreviewBytes; ++it) {
            if (it != value.begin())
                out += ',';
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

std::string SizeOf(const Json& value) {
    if (value.is_object())
        return "an object of " + std::to_string(value.size()) + " members";
    if (value.is_array())
        return "an array of " + std::to_string(value.size()) + " elements";
    return "a text of " + std::to_string(value.get_ref<const std::string&>().size()) + " bytes";
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string& error) {
    DepthCheck check;
    if (!Json::sax_parse(text, &check, nlohmann::json::input_format_t::json, true, false)) {
        error = check.tooDeep ? "values nested deeper than " + std::to_string(kMaxJsonDepth)
                              : check.error;
        return std::nullopt;
    }
    // The text is known to be good now, so the parse cannot fail.
    return Json::parse(text, nullptr, false, false);
}

bool IsFloatNumber(const Json& value) {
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
