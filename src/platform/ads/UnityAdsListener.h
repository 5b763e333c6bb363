/*
 * Defines the callbacks an ad listener implements and the outcome handed to the finish callback,
 * with a printable name for each outcome that the trace uses.
 */
#pragma once
// What the Unity-Ads-like client tells its listeners, on the main thread.
#include <string>

namespace unityads {

enum class ShowResult { Failed, Skipped, Finished };

constexpr const char* ShowResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            return "Finished";
    }
    // Reached only for a value outside the enumerators.
    return "Unknown";
}

class IUnityAdsListener {
  public:
    virtual ~IUnityAdsListener() = default;
    virtual void OnUnityAdsReady(const std::string& placementId) = 0;
    virtual void OnUnityAdsDidError(const std::string& message) = 0;
    virtual void OnUnityAdsDidStart(const std::string& placementId) = 0;
    // One showing can report Finished twice, so handlers cannot count on a single call.
    virtual void OnUnityAdsDidFinish(const std::string& placementId, ShowResult result) = 0;
};

}  // namespace unityads
