#pragma once
// Colours and metrics of the order search and order filter views: theme colours by their
// colour-map id, sizes in design points.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace ECOrderSearchStyle {
using QNStyleKit::theme;
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded,
                            QNStyleKit::boldWeight(bold));
}

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainWhiteId = "kMain_white";
inline constexpr const char *kMainBlackId = "kMain_black";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kAssistSexId = "kAssist_sex";

// Store lookup.
inline constexpr double kRetrievalRowHeight = 50;
inline constexpr double kRetrievalRowInset = 15;
inline constexpr double kRetrievalFontSize = 15;

// Search bar.
inline constexpr double kSearchBarHeight = 50;
inline constexpr double kSearchFieldHeight = 30;
inline constexpr double kSearchInset = 10;
inline constexpr double kSearchFontSize = 14;
inline constexpr double kTypeButtonWidth = 72;
inline constexpr double kTypeArrowWidth = 16;
inline constexpr double kSearchButtonWidth = 44;
inline constexpr double kClearButtonWidth = 25;

// Order filter page.
inline constexpr double kFilterNavHeight = 44;
inline constexpr double kFilterTitleFontSize = 18;
inline constexpr double kFilterCloseX = 8;
inline constexpr double kFilterCloseSize = 44;
inline constexpr double kFilterBottomHeight = 60;
inline constexpr double kFilterHomeIndicator = 34;
inline constexpr double kFilterHeaderHeight = 50;
inline constexpr double kFilterHeaderInset = 15;
inline constexpr double kFilterHeaderTop = 5;
inline constexpr double kFilterHeaderLabelHeight = 40;
inline constexpr double kFilterHeaderFontSize = 15;
inline constexpr double kFilterGridInsets = 24; // left and right together
inline constexpr double kFilterGridSpacing = 10; // between choices and between lines
inline constexpr int kFilterGridColumns = 4;
inline constexpr double kFilterChoiceHeight = 30;
inline constexpr double kFilterChoiceRadius = 15;
inline constexpr double kFilterChoiceBorder = 0.5;
inline constexpr double kFilterChoiceFontSmall = 11;
inline constexpr double kFilterChoiceFontLarge = 12;
inline constexpr int kFilterChoiceShortTitle = 5; // titles shorter than this use the larger font
inline constexpr double kFilterButtonFontSize = 16;
inline constexpr double kFilterSeparatorHeight = 0.5;
inline constexpr const char *kLineId = "kAssist_seven";
} // namespace ECOrderSearchStyle
