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
    virtual void OnUnityAdsDidFinish(const std::string& placementId, ShowResult result) = 0;
    // A load of the placement failed (after OnUnityAdsDidError with the same message).
    virtual void OnUnityAdsFailedToLoad(const std::string& /*placementId*/,
                                        const std::string& /*message*/) {}
    // The revenue of a shown advert in US dollars: when a full-screen one opens, when a loaded
    // banner is first seen; only for placements whose inventory gives an "ecpm".
    virtual void OnUnityAdsPaid(const std::string& /*placementId*/, double /*value*/) {}
};

}  // namespace unityads
