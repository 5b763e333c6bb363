/*
 * Reads files under the data root and turns them into checked scene lists, parsed JSON or raw
 * text. Disk access for contents goes through ReadFile, which Parse calls to build a document or
 * an error. Document answers from its cache first, then from a parse that Prefetch started, and
 * otherwise parses on the spot. The caches have no lock, so Document and Prefetch belong on one
 * thread; the static Parse touches no member and can run on others.
 */
#include "platform/res/Assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/base/DataFile.h"
#include "platform/base/JsonText.h"
#include "platform/base/LoadError.h"

namespace engine {

// An empty file gives an empty string, not nullopt, so callers must test the optional and not the
// text.
std::optional<std::string> ReadFile(const std::string& path, std::string* problem) {
    const auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    // Non-blocking, so that opening a named pipe with no writer returns and can be refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(std::generic_category().message(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const std::string why = NotARegularFile(status.st_mode);
        ::close(fd);
        return fail(why);
    }
    std::string text;
    char buffer[65536];
    // Reads until end of file in pieces of at most 65536 bytes: a file of 150000 bytes may arrive
    // as 65536, 65536 and 18928, then 0 ends the loop.
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        // A signal that interrupts the read before any data arrives is no failure, so the read is
        // tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // The message is built before close, which may overwrite errno.
            const std::string why = std::generic_category().message(errno);
            ::close(fd);
            return fail(why);
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name != "." && name != "..";
}

std::vector<std::string> Assets::LoadBuildList() const {
    const std::string path = PathOf("build.json");
    const auto& document = Document(path);
    // On JSON that is not an object, find returns end(), so calling it before the is_object test
    // is harmless.
    auto scenes = document.find("scenes");
    if (!document.is_object() || scenes == document.end() || !scenes->is_array() ||
        scenes->empty()) {
        throw LoadError(path + ": expected {\"scenes\": [scene names]} with at least one scene");
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const auto& name = (*scenes)[i];
        // One bad entry rejects the whole list, and the error gives its index: a number in second
        // place is reported as scenes[1].
        if (!name.is_string() || !IsPlainName(name.get<std::string>())) {
            throw LoadError(path + ": scenes[" + std::to_string(i) + "]: expected a scene name");
        }
        names.push_back(name.get<std::string>());
    }
    return names;
}

std::string Assets::ScenePath(const std::string& sceneName) const {
    return PathOf("scenes/" + sceneName + ".json");
}

std::string Assets::PrefabPath(const std::string& prefabName) const {
    return PathOf("prefabs/" + prefabName + ".json");
}

bool Assets::HasPrefab(const std::string& prefabName) const {
    return IsPlainName(prefabName) && std::filesystem::is_regular_file(PrefabPath(prefabName));
}

Assets::ParsedFile Assets::Parse(const std::string& path) {
    ParsedFile parsed;
    std::string problem;
    auto text = ReadFile(path, &problem);
    if (!text) {
        parsed.error = path + ": cannot be read: " + problem;
        return parsed;
    }
    std::string error;
    parsed.document = ParseJson(*text, error);
    if (!parsed.document)
        parsed.error = path + ": not valid JSON: " + error;
    return parsed;
}

const nlohmann::ordered_json& Assets::Document(const std::string& path) const {
    if (auto cached = documents_.find(path); cached != documents_.end())
        return cached->second;
    ParsedFile parsed;
    // A future yields its result once, so the entry is erased after get(). A failed parse is not
    // cached: the next call for that path reads the file again.
    if (auto pending = prefetched_.find(path); pending != prefetched_.end()) {
        parsed = pending->second.get();
        prefetched_.erase(pending);
    } else {
        parsed = Parse(path);
    }
    if (!parsed.document)
        throw LoadError(parsed.error);
    // Map nodes do not move when others are added, so the returned reference stays valid as more
    // documents are loaded.
    return documents_[path] = std::move(*parsed.document);
}

void Assets::Prefetch(const std::vector<std::string>& paths) const {
    for (const std::string& path : paths) {
        // Tested before std::async runs, since emplace on a pending path would start a second
        // parse and then wait for it while discarding its future.
        if (!documents_.count(path) && !prefetched_.count(path))
            prefetched_.emplace(path, std::async(std::launch::async, Parse, path));
    }
}

std::optional<std::string> Assets::LoadTextResource(const std::string& name) const {
    if (!IsPlainName(name))
        return std::nullopt;
    // The .json file wins when both exist; if it cannot be read, the .txt file is tried.
    for (const char* extension : {".json", ".txt"}) {
        if (auto text = ReadFile(PathOf("resources/" + name + extension)))
            return text;
    }
    return std::nullopt;
}

}  // namespace engine
