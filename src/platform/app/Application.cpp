/*
 * Loads and checks the game's settings from a JSON file, and carries out the run's outward
 * actions: quitting, opening links and choosing SDK server addresses. Loading stops at the first
 * bad entry with a LoadError, so settings that are returned have passed each check here. Quitting
 * and opened links go to the trace, and a link is then handed to the opener when one is set. An
 * override replaces only an address that the settings already list.
 */
#include "platform/app/Application.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/app/PackageName.h"
#include "platform/base/JsonText.h"
#include "platform/base/LoadError.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"

namespace engine {

namespace {
std::string RequiredText(const nlohmann::ordered_json& document, const std::string& key,
                         const std::string& path) {
    auto it = document.find(key);
    // The order matters: `it` may be read only once the key was found, and get<std::string>()
    // throws the JSON library's own error on a value that is not a text.
    if (it == document.end() || !it->is_string() || it->get<std::string>().empty()) {
        throw LoadError(path + ": \"" + key + "\" must be a non-empty text");
    }
    return it->get<std::string>();
}
}  // namespace

AppSettings AppSettings::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw LoadError(path + ": cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    const auto parsed = ParseJson(text.str(), error);
    if (!parsed)
        throw LoadError(path + ": not valid JSON: " + error);
    const nlohmann::ordered_json& document = *parsed;
    if (!document.is_object())
        throw LoadError(path + ": expected a JSON object");
    AppSettings settings;
    settings.productName = RequiredText(document, "productName", path);
    settings.packageIdentifier = RequiredText(document, "packageIdentifier", path);
    if (!IsAndroidPackageName(settings.packageIdentifier)) {
        throw LoadError(path +
                        ": \"packageIdentifier\" must be an Android package name such as "
                        "com.example.game, got " +
                        JsonPreview(settings.packageIdentifier));
    }
    settings.version = RequiredText(document, "version", path);
    settings.platform = RequiredText(document, "platform", path);
    // Optional: without the key the map stays empty, and SdkBaseUrl then answers nothing for every
    // domain, override or not.
    if (auto urls = document.find("sdkBaseUrls"); urls != document.end()) {
        if (!urls->is_object())
            throw LoadError(path + ": \"sdkBaseUrls\" must be an object");
        for (auto it = urls->begin(); it != urls->end(); ++it) {
            const std::string where = path + ": sdkBaseUrls." + it.key();
            if (!it->is_string())
                throw LoadError(where + ": must be a text");
            std::string url = it->get<std::string>();
            if (url.rfind("https://", 0) != 0 || url.back() != '/') {
                throw LoadError(where + ": must be an https:// URL ending in \"/\"");
            }
            settings.sdkBaseUrls[it.key()] = url;
        }
    }
    return settings;
}

std::optional<std::string> Application::SdkBaseUrl(const std::string& domainName) const {
    auto setting = settings_.sdkBaseUrls.find(domainName);
    if (setting == settings_.sdkBaseUrls.end())
        return std::nullopt;
    return sdkBaseUrlOverride_ ? sdkBaseUrlOverride_ : setting->second;
}

void Application::OverrideSdkBaseUrl(const std::string& url) {
    bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 ||
                  url.rfind("file://", 0) == 0;
    if (!scheme || url.back() != '/') {
        throw std::invalid_argument(
            "SDK base URL \"" + url +
            "\" must start with http://, https:// or file:// and end in \"/\"");
    }
    sdkBaseUrlOverride_ = url;
}

void Application::Quit() {
    // Repeated calls leave a single "quit" in the trace; after CancelQuit the next call writes one
    // again.
    if (quitRequested_)
        return;
    quitRequested_ = true;
    trace_.Write("quit");
}

bool Application::IsOpenableUrl(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos)
        return false;
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "market";
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        log().Error("OpenURL refused \"" + url + "\": only http, https and market links open");
        return false;
    }
    log().Info("OpenURL " + url);
    // Traced before the opener runs, so the record does not depend on how the opener fares.
    trace_.Write("url", {{"url", url}});
    if (urlOpener_)
        urlOpener_(url);
    return true;
}

}  // namespace engine
