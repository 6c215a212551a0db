#pragma once
// Event type ("et") and event name ("en") values of analytics events.

inline constexpr char StatisticsEt_AUTOTRACK[] = "autotrack";
inline constexpr char StatisticsEt_CUSTOM[] = "custom";
inline constexpr char StatisticsEn_PAGESHOW[] = "pageshow";
inline constexpr char StatisticsEn_TAP[] = "sdk_tap";
inline constexpr char StatisticsEn_BACKGROUD[] = "background";
inline constexpr char StatisticsEn_FOREGROUND[] = "foreground";
inline constexpr char StatisticsEn_LAUNCH[] = "finishlaunching";
