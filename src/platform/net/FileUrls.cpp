#include "platform/net/FileUrls.h"

#include "platform/net/PercentEncoding.h"

#include <curl/curl.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

namespace engine {

namespace {

std::filesystem::path& AllowedRoot() {
    static std::filesystem::path root;
    return root;
}

struct UrlParts {
    std::string scheme;
    std::string path;   // decoded, dot segments removed
    std::string query;  // decoded
};

std::optional<UrlParts> Split(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    auto part = [&](CURLUPart which, unsigned int flags) -> std::string {
        char* text = nullptr;
        if (curl_url_get(handle.get(), which, &text, flags) != CURLUE_OK)
            return "";
        std::string copy(text);
        curl_free(text);
        return copy;
    };
    return UrlParts{part(CURLUPART_SCHEME, 0), part(CURLUPART_PATH, CURLU_URLDECODE),
                    part(CURLUPART_QUERY, CURLU_URLDECODE)};
}

bool Below(const std::filesystem::path& path, const std::filesystem::path& root) {
    const auto relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

// The answer of a map file's entry for key, else of its default entry.
std::optional<std::string> MapEntry(const std::filesystem::path& map, const std::string& key) {
    std::ifstream in(map);
    std::optional<std::string> fallback;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name, answer;
        if (!(words >> name >> answer))
            continue;
        if (!answer.empty() && answer.back() == ';')
            answer.pop_back();
        if (name == key)
            return answer;
        if (name == "default")
            fallback = answer;
    }
    return fallback;
}

}  // namespace

void FileUrls::AllowBelow(const std::string& baseUrl) {
    const auto parts = IsFileUrl(baseUrl) ? Split(baseUrl) : std::nullopt;
    AllowedRoot() = parts ? std::filesystem::weakly_canonical(parts->path).lexically_normal()
                          : std::filesystem::path();
}

std::string FileUrls::UrlOf(const std::filesystem::path& folder) {
    std::string url = "file://";
    for (const auto& segment : std::filesystem::absolute(folder).relative_path())
        url += "/" + PercentEncode(segment.string());
    return url + "/";
}

FileUrls::Answer FileUrls::Resolve(const std::string& url) {
    const auto parts = Split(url);
    const std::filesystem::path& root = AllowedRoot();
    if (!parts || parts->scheme != "file")
        return {Answer::Kind::Refused, "", "not a file URL"};
    if (root.empty())
        return {Answer::Kind::Refused, "", "file URLs are not read in this run"};
    const auto path = std::filesystem::weakly_canonical(parts->path);
    if (!Below(path, root))
        return {Answer::Kind::Refused, "", "file URLs are read only below " + root.string()};
    if (std::filesystem::is_regular_file(path) && path.extension() != ".map")
        return {Answer::Kind::File, path.string(), ""};
    if (path.extension() == ".php") {
        auto map = path;
        map.replace_extension(".map");
        const auto equals = parts->query.find('=');
        const std::string key = equals == std::string::npos ? "" : parts->query.substr(equals + 1);
        if (std::filesystem::is_regular_file(map)) {
            if (auto answer = MapEntry(map, key))
                return {Answer::Kind::Text, "", *answer};
        }
    }
    return {Answer::Kind::NotFound, "", "404 Not Found"};
}

}  // namespace engine
