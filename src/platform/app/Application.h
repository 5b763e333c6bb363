#pragma once
// The application's identity and settings (assets/app.json), quitting and opening URLs.
// Headless, an opened URL is only recorded in the trace; nothing is ever run through a shell.
// Only web and store links open (schemes http, https and market): a link from a scene or a
// server must not start whatever handles another scheme on the player's machine.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/base/Trace.h"

namespace engine {

struct AppSettings {
    std::string productName;
    std::string packageIdentifier;
    std::string version;
    std::string platform;
    // Server base URL per SDK domain name ("NORVEL_DOT_COM" ...): HTTPS, ending in "/".
    std::map<std::string, std::string> sdkBaseUrls;

    // Reads and checks app.json; throws LoadError naming the file and the key.
    static AppSettings Load(const std::string& path);
};

class Application {
  public:
    // Quitting and opened URLs are written to `trace`, its engine's.
    Application(AppSettings settings, Trace& trace)
        : settings_(std::move(settings)), trace_(trace) {}

    const AppSettings& settings() const { return settings_; }
    const std::string& identifier() const { return settings_.packageIdentifier; }
    const std::string& version() const { return settings_.version; }
    const std::string& platform() const { return settings_.platform; }

    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    // The soak plays on after the game quits: it starts the game again.
    void CancelQuit() { quitRequested_ = false; }
    // Opens (traces) a link of an allowed scheme; anything else is logged as an error and not
    // opened. Returns whether it was opened.
    bool OpenURL(const std::string& url);
    // Who opens an allowed link beyond the trace: on a desktop, the system's opener.
    void SetUrlOpener(std::function<void(const std::string&)> opener) {
        urlOpener_ = std::move(opener);
    }
    static bool IsOpenableUrl(const std::string& url);

    // The server base URL of an SDK domain: the override when one is set (tests and demos point
    // the SDK at a local server), else the setting; nothing for an unknown domain.
    std::optional<std::string> SdkBaseUrl(const std::string& domainName) const;
    // Throws std::invalid_argument unless the URL is http(s):// or file:// and ends in "/".
    void OverrideSdkBaseUrl(const std::string& url);

    // The writable folder of this installation (the prefs store, logs, event files).
    const std::string& dataPath() const { return dataPath_; }
    void SetDataPath(std::string path) { dataPath_ = std::move(path); }

    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

  private:
    AppSettings settings_;
    Trace& trace_;
    std::optional<std::string> sdkBaseUrlOverride_;
    std::string dataPath_;
    std::function<void(const std::string&)> urlOpener_;
    bool quitRequested_ = false;
    int targetFrameRate_ = -1;
};

}  // namespace engine
