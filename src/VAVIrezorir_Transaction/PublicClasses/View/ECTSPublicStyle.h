#pragma once
// Colours and metrics of the transaction module's shared views (goods cell, order section
// header and footer, combination sheet). Hex colours without the mark; theme colours by their
// colour-map id.

#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace ECTSPublicStyle {
using QNStyleHelpers::hex;
using QNStyleHelpers::theme;
using QNStyleHelpers::systemFont;

// Text colour of a label or button. Text as well as WindowText: inside a table's viewport
// (whose background role is Base) children draw with the Text role.
using QNStyleHelpers::setTextColor;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kMainWhiteId = "kMain_white";
inline constexpr const char *kMainBlackId = "kMain_black";
inline constexpr const char *kAssistOneId = "kAssist_one";
inline constexpr const char *kAssistSexId = "kAssist_sex";

inline constexpr const char *kCellContentHex = "F9F9F9";
inline constexpr const char *kTitleHex = "111111";
inline constexpr const char *kSubTextHex = "8A8A8F";
inline constexpr const char *kLineHex = "E1E0E6";

// Combination sheet.
inline constexpr double kSheetRowHeight = 80;
inline constexpr double kSheetHeaderHeight = 50;
inline constexpr double kSheetHomeIndicator = 34;
inline constexpr double kSheetMaxScreenShare = 0.66;
inline constexpr double kSheetDimAlpha = 0.6;
inline constexpr double kSheetSeconds = 0.25;
inline constexpr QColor sheetDimColor(int alpha) { return QColor(0, 0, 0, alpha); }
inline constexpr const char *kGMVTitleHex = "212121";
inline constexpr const char *kORSTitleHex = "212121";
} // namespace ECTSPublicStyle
