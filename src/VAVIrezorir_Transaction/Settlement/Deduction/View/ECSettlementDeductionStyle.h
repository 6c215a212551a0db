#pragma once
// Colours, fonts and metrics of the settlement's deduction block and of the coupon, code and
// card pickers it opens. Hex colours without the mark; theme colours by their colour-map id.

#include "QNStyleHelpers.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QGraphicsOpacityEffect>
#include <QPalette>
#include <QWidget>

namespace ECSettlementDeductionStyle {
using QNStyleHelpers::hex;
using QNStyleHelpers::theme;
using QNStyleHelpers::systemFont;
// The design's numeric face.
using QNStyleHelpers::numberFont;
using QNStyleHelpers::setTextColor;
using QNStylePalette::setBackground;

// A view's opacity as the pickers set it (1 draws it plainly).
inline void setAlpha(QWidget *view, double alpha)
{
    if (!view)
        return;
    if (alpha >= 1.0) {
        view->setGraphicsEffect(nullptr);
        return;
    }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(view);
        view->setGraphicsEffect(effect);
    }
    effect->setOpacity(alpha);
}
inline double alpha(const QWidget *view)
{
    const auto *effect = view ? qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect()) : nullptr;
    return effect ? effect->opacity() : 1.0;
}

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kAssistSexId = "kAssist_sex";

inline constexpr const char *kWhite = "FFFFFF";
inline constexpr const char *kBlack = "000000";
inline constexpr const char *kNameText = "191919";
inline constexpr const char *kDetailText = "8A8A8F";
inline constexpr const char *kMutedText = "A3A3A3";
inline constexpr const char *kTagBorder = "BBBBBB";
inline constexpr const char *kInfoLineBackground = "FFF3DF";
inline constexpr const char *kInfoLineText = "191919";
inline constexpr const char *kFieldPlaceholder = "B2B2B2";
inline constexpr const char *kSeparator = "E1E0E6";

// Sheets of the card pickers.
inline constexpr double kSheetHeaderHeight = 50;
inline constexpr double kSheetBottomBar = 60;
inline constexpr double kSheetBottomBarHomeIndicator = 94;
inline constexpr double kSheetHomeIndicatorFooter = 34;
inline constexpr double kSheetMaxShare = 0.8;
inline constexpr double kGiftCardRowHeight = 88;
// Rows of the coupon and card lists.
inline constexpr double kCouponRowHeight = 102;
inline constexpr double kCouponRowWithReasonHeight = 132;
// Confirm buttons at the bottom of the pickers.
inline constexpr int kConfirmButtonHeight = 40;
inline constexpr int kConfirmButtonRadius = 20;
inline constexpr int kConfirmButtonSide = 15;
inline constexpr int kConfirmButtonTop = 10;
// Rows of the deduction block.
inline constexpr double kDeductionRowHeight = 50;
} // namespace ECSettlementDeductionStyle
