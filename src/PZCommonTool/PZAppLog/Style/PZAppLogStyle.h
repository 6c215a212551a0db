#pragma once
// The app-log viewer's colours, as the hex texts pz_app_log_colorWithHexString reads.

namespace PZAppLogStyle {
inline constexpr auto kPage = "#F7F7FA";        // page, table, section headers and footers
inline constexpr auto kText = "#191919";        // row titles, section titles
inline constexpr auto kHeaderText = "212121";   // "置顶列表" / "通常列表"
inline constexpr auto kSecondary = "#61616A";   // a request row's API, status and time
inline constexpr auto kDelete = "#FF5050";      // "删除", a failed request's dot
inline constexpr auto kSuccess = "#1AFD9C";     // a successful request's dot
inline constexpr auto kBlue = "#1D72FF";        // "置顶" / "取消置顶", the copy button
inline constexpr auto kRule = "#E1E1E0";        // a detail header's bottom line
inline constexpr double kActionAlpha = 0.9;     // the row actions' backgrounds
} // namespace PZAppLogStyle
