#pragma once
// The application's identity and settings (assets/app.json), quitting and opening URLs.
// Headless, an opened URL is only recorded in the trace; nothing is ever run through a shell.
#include <map>
#include <string>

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
    explicit Application(AppSettings settings) : settings_(std::move(settings)) {}

    const AppSettings& settings() const { return settings_; }
    const std::string& identifier() const { return settings_.packageIdentifier; }
    const std::string& version() const { return settings_.version; }
    const std::string& platform() const { return settings_.platform; }

    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    void OpenURL(const std::string& url);

    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

  private:
    AppSettings settings_;
    bool quitRequested_ = false;
    int targetFrameRate_ = -1;
};

}  // namespace engine
