#pragma once
// What the goods rows of the micro-mall and the new-retail lists draw alike: the theme helpers,
// the row's colours, the check mark, the picture's two places (normal and batch), the "more"
// button and the timings of the mark's slide, the operation panel's fade and the batch bar's slide. Each list's style
// pulls this in and adds its own sizes. Theme colours by their colour-map id; hex colours without
// the mark.

#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECGoodsRowStyle {
using namespace QNStyleHelpers;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kWhiteId = "kMain_white";
inline constexpr const char *kPriceHex = "191919";
inline constexpr const char *kBadgeHex = "00000080";

inline constexpr int kImageLeading = 15;
inline constexpr int kImageLeadingBatch = 42;
inline constexpr int kMarkSize = 20;
inline constexpr int kMoreSize = 30;
inline constexpr int kAnimationMs = 300;
inline constexpr int kPanelFadeMs = 250;
// The managers' batch bar sliding in and out.
inline constexpr double kBatchBarSlideSeconds = 0.3;
} // namespace ECGoodsRowStyle
