/*
 * Gives the analytics configuration's names as compile-time constants, so that code reading the
 * document shares one spelling.
 */
#pragma once
// The analytics configuration's keys and the name of its packaged fallback.
#include <string_view>

// Static constexpr members are implicitly inline, so including this header in several sources
// needs no separate definition.
struct LumoAnalyticConstants {
    // A resource name without extension; ReadJsonAdsDataFromFile copies it into a std::string for
    // the asset lookup.
    static constexpr std::string_view FILE_PATH_AnalyticData = "AnalyticsData";
    static constexpr std::string_view KEY_AnalyticsEnabled = "AnalyticsEnabled";
    static constexpr std::string_view KEY_DebugMode = "DebugMode";
    static constexpr std::string_view KEY_AnalyticsIDs = "AnalyticsIDs";
    static constexpr std::string_view KEY_Flurry = "Flurry";
    static constexpr std::string_view KEY_FlurryID = "FlurryID";
    static constexpr std::string_view KEY_OneSignalID = "OneSignalID";
    static constexpr std::string_view KEY_ValidateEventNames = "ValidateEventNames";
    static constexpr std::string_view KEY_AnalyticsBatchSize = "AnalyticsBatchSize";
    static constexpr std::string_view KEY_AnalyticsFlushSeconds = "AnalyticsFlushSeconds";
};
