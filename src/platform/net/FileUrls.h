#pragma once
// file:// URLs, read only below one folder that the runner names (the SDK server's content that
// ships with the game), so that a URL from a downloaded document can read nothing else on the
// machine. Such a folder answers as the SDK server does: a file is its body (the query is not
// part of its name), a missing one is a 404, and `Name.php` is no file but answered from the
// `Name.map` beside it (one `<key> <answer>;` a line, `#` comments, an optional `default`
// entry): the entry named by the query's one value. Process-wide, set before the first request.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class FileUrls {
  public:
    struct Answer {
        enum class Kind { File, Text, NotFound, Refused } kind = Kind::Refused;
        std::string path;  // the file, for File
        std::string text;  // the body for Text; why for NotFound and Refused
    };

    // The folder file:// URLs may read: the one a file:// base URL names; none for any other URL
    // (the default).
    static void AllowBelow(const std::string& baseUrl);
    // The file:// URL of a folder, ending in "/".
    static std::string UrlOf(const std::filesystem::path& folder);
    static bool IsFileUrl(const std::string& url) { return url.rfind("file:", 0) == 0; }
    static Answer Resolve(const std::string& url);
};

}  // namespace engine
