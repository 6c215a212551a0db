#pragma once
// Row heights and gaps of the settlement modules, shared by view models (which link no widgets)
// and views.

namespace ECSettlementMetrics {
inline constexpr double kStartPriceRowHeight = 30;
inline constexpr double kReceivablesRowHeight = 50;
inline constexpr double kSafeAreaFooterHeight = 34;
} // namespace ECSettlementMetrics
