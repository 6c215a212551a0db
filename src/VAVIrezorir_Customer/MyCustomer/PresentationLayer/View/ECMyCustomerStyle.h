#pragma once
// Colours, fonts and metrics of the customer book's list screens: the customer row, the tab
// page's container bar, the group rows, the group tip card. Theme colours by their colour-map
// id; hex colours without the mark.

#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECMyCustomerStyle {
using namespace QNStyleHelpers;
// The design's PingFang faces: the CJK face, regular or semibold.
inline QFont pingFangFont(double size, bool semibold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded,
                            semibold ? QFont::DemiBold : QFont::Normal);
}

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kAssistFourId = "kAssist_four";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kWhiteId = "kMain_white";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kGroupKeyHex = "2589FF";
inline constexpr const char *kEmptyTextHex = "111111";

// The customer row.
inline constexpr int kRowHeight = 140;
inline constexpr int kCardMargin = 10;
inline constexpr int kCardRadius = 5;
inline constexpr int kAvatarSize = 40;
inline constexpr int kAvatarRadius = 10;
inline constexpr int kArrowSize = 16;
inline constexpr int kDealRateRight = 35;
inline constexpr int kDealRateRightBatch = 15;
inline constexpr int kLineHeight = 20;
inline constexpr double kLineFontSize = 12;

// The tab page's bar over the list, and the groups page's search button.
inline constexpr int kContainerBarHeight = 44;
inline constexpr int kSearchButtonHeight = 34;
inline constexpr int kSearchTitleInset = 10;
inline constexpr int kSortMenuGap = 10;

// The group tip card.
inline constexpr int kTipHeight = 40;
inline constexpr int kTipSide = 10;
inline constexpr int kTipRadius = 5;
} // namespace ECMyCustomerStyle
