#pragma once
// Metrics, colours and fonts of the after-sale detail page, its cells, the return-logistics
// entry and its input rows.

#include "ECRightsStyle.h"

namespace ECRightsDetailStyle {
using namespace ECRightsStyle;

inline constexpr const char *kFooterText = "kAssist_one";

inline QColor goodsPanel() { return QNStyleKit::hex("F9F9F9", Qt::white); }
inline QColor buyerLine() { return QNStyleKit::hex("E1E0E6", Qt::lightGray); }

// The detail page.
constexpr double kRowHeight = 100;
constexpr double kEstimatedRowHeight = 50;
constexpr int kBarHeight = 60;
constexpr double kGoodsCellHeight = 150;
constexpr double kGoodsCellHeightWithoutOrder = 118;
constexpr double kPictureRowHeight = 80;
constexpr double kLogisticsRowHeight = 60;
constexpr double kLogisticsStepHeight = 80;
constexpr double kPromptRowHeight = 50;
constexpr int kGoodsPicture = 70;
// The note under the table: a 56-point band with a 36-point label.
constexpr int kFooterHeight = 56;
constexpr int kFooterLabelHeight = 36;
constexpr double kFooterFontSize = 14;

// The evidence pictures.
constexpr int kPictureCount = 5;
constexpr int kSmallPicture = 40;
constexpr int kPicture = 60;

// The return-logistics entry.
constexpr double kInputRowHeight = 50;
constexpr double kBuyerHeaderHeight = 60;
constexpr int kInputTitleWidth = 90;
constexpr int kInputFieldMinWidth = 100;
} // namespace ECRightsDetailStyle
