/*
 * Decides what a file URL answers: a file to read, a text from a map, not found or refused.
 * AllowBelow stores the base URL, and the first Resolve after it works out the folder and keeps
 * it. Resolve then checks the scheme, the folder and the location before it looks for a file or a
 * map entry.
 */
#include "platform/net/FileUrls.h"

#include "platform/net/PercentEncoding.h"
#include "platform/net/WebRequests.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

namespace engine {

namespace {

// The base URL named last, and the folder it names once worked out: that needs libcurl's URL
// parser, which is the web-request module's and is not asked for before the first request.
struct Allowed {
    std::string baseUrl;
    std::optional<std::filesystem::path> root;
};

Allowed& allowed() {
    static Allowed instance;
    return instance;
}

const std::filesystem::path& AllowedRoot() {
    Allowed& state = allowed();
    if (!state.root) {
        const auto parts = FileUrls::IsFileUrl(state.baseUrl)
                               ? webRequests().SplitUrl(state.baseUrl)
                               : std::nullopt;
        // An empty path records that no folder is allowed, so this outcome is kept too and not
        // worked out again.
        state.root = parts ? std::filesystem::weakly_canonical(parts->path).lexically_normal()
                           : std::filesystem::path();
    }
    return *state.root;
}

// Compares whole path segments: below /a/b, /a/b/c gives "c" and passes, while /a/bc gives "../bc"
// and fails, though it starts with the same characters.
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
        // Lines with fewer than two words, such as blank ones and pure comments, are skipped. "42
        // yes; # note" gives the name "42" and the answer "yes".
        if (!(words >> name >> answer))
            continue;
        if (!answer.empty() && answer.back() == ';')
            answer.pop_back();
        if (name == key)
            return answer;
        // The search goes on, as a later line may still match the key; of several defaults the
        // last one counts.
        if (name == "default")
            fallback = answer;
    }
    return fallback;
}

}  // namespace

void FileUrls::AllowBelow(const std::string& baseUrl) {
    // Clearing the root makes the next Resolve work it out from the new URL.
    allowed() = {baseUrl, std::nullopt};
}

std::string FileUrls::UrlOf(const std::filesystem::path& folder) {
    std::string url = "file://";
    for (const auto& segment : std::filesystem::absolute(folder).relative_path())
        url += "/" + PercentEncode(segment.string());
    return url + "/";
}

FileUrls::Answer FileUrls::Resolve(const std::string& url) {
    const auto parts = webRequests().SplitUrl(url);
    const std::filesystem::path& root = AllowedRoot();
    if (!parts || parts->scheme != "file")
        return {Answer::Kind::Refused, "", "not a file URL"};
    if (root.empty())
        return {Answer::Kind::Refused, "", "file URLs are not read in this run"};
    // Symbolic links and ".." are resolved before the comparison, so a link inside the folder is
    // judged by its target.
    const auto path = std::filesystem::weakly_canonical(parts->path);
    if (!Below(path, root))
        return {Answer::Kind::Refused, "", "file URLs are read only below " + root.string()};
    if (std::filesystem::is_regular_file(path) && path.extension() != ".map")
        return {Answer::Kind::File, path.string(), ""};
    if (path.extension() == ".php") {
        auto map = path;
        map.replace_extension(".map");
        const auto equals = parts->query.find('=');
        // "id=42" gives the key "42". Without "=" the key is empty, which matches no entry name
        // and leaves only the default.
        const std::string key = equals == std::string::npos ? "" : parts->query.substr(equals + 1);
        if (std::filesystem::is_regular_file(map)) {
            if (auto answer = MapEntry(map, key))
                return {Answer::Kind::Text, "", *answer};
        }
    }
    return {Answer::Kind::NotFound, "", "404 Not Found"};
}

}  // namespace engine
