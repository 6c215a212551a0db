#pragma once
// Colours and metrics of the stock-up, verification and period pages and of the stock-up goods
// rows. Hex colours without the mark; theme colours by their colour-map id.

#include "ECTSPublicStyle.h"

namespace ECOrderPickupStyle {
using ECTSPublicStyle::hex;
using ECTSPublicStyle::theme;

inline QFont font(double size, bool semibold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, size, QNStyleKit::Pixels::Rounded,
                            semibold ? std::optional<QFont::Weight>(QFont::DemiBold) : std::nullopt);
}

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kMainWhiteId = "kMain_white";
inline constexpr const char *kAssistSexId = "kAssist_sex";

// Goods rows.
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kCountHex = "61616A";
inline constexpr const char *kSkuHex = "8A8A8F";
inline constexpr const char *kLineHex = "E1E0E6";
inline constexpr const char *kBlueHex = "268BFF";
inline constexpr double kRowHeight = 145;
inline constexpr double kFootHeight = 10;
inline constexpr double kSelectAllHeight = 40;
inline constexpr double kNoteHeight = 30;
inline constexpr double kSpacerHeight = 10;
inline constexpr double kNoneHeight = 0.01;

// Pages (their bottom bar follows the ship pages' metrics).
inline constexpr double kArrowRowHeight = 44;
inline constexpr double kRemarkRowHeight = 50;
inline constexpr const char *kPlaceholderHex = "CACCD1";
inline constexpr int kToastType = 2;
inline constexpr double kToastSeconds = 2.0;
} // namespace ECOrderPickupStyle
