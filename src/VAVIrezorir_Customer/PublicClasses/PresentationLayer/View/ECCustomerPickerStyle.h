#pragma once
// Colours, fonts and measures of the customer pages' choice sheets (the tag value sheet, the
// option picker of the member form), the text tag pop-up and the tag cloud. Theme colours by
// their colour-map id; hex colours without the mark.

#include "ECCustomerStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNImageAsset.h"

#include <QFont>
#include <QString>

namespace ECCustomerPickerStyle {
using ECCustomerStyle::hex;
using ECCustomerStyle::setBackground;
using ECCustomerStyle::setTextColor;
using ECCustomerStyle::theme;
// The design's "PingFangSC-Regular" stands for the CJK face here.
inline QFont pickerFont(double size, bool bold = false) { return ECCustomerStyle::cjkFont(size, bold); }
// The design's system font, which the tag cloud measures its pills with; no weight, so the
// pill takes its widget's.
inline QFont systemFont(double size)
{
    return QNStyleKit::font(QNStyleKit::Family::System, size, QNStyleKit::Pixels::Rounded);
}

using ECCustomerStyle::kMainFourId;
using ECCustomerStyle::kMainOneId;
using ECCustomerStyle::kMainThreeId;
using ECCustomerStyle::kMainTwoId;
using ECCustomerStyle::kWhiteHex;
inline constexpr const char *kConfirmIdleHex = "BDDBFF";
inline constexpr const char *kRowLineHex = "ecebf1";

// The choice sheets: rows, check mark, bottom buttons, table height.
inline constexpr int kRowHeight = 50;
inline constexpr int kCheckSize = 22;
inline constexpr int kSideInset = 15;
inline constexpr int kTitleFontSize = 15;
inline constexpr int kSheetButtonHeight = 50;
inline constexpr int kSafeAreaBottom = 34;
inline constexpr int kTableMaxHeight = 400;
inline int bottomInset() { return PZIphoneAdaptation::isIPhoneX() ? kSafeAreaBottom : 0; }

// The option picker's bottom bar with its round confirm button.
inline constexpr int kPickerBarHeight = 60;
inline constexpr int kPickerConfirmTop = 10;
inline constexpr int kPickerConfirmHeight = 40;
inline constexpr int kPickerConfirmRadius = 20;
// The option picker scrolls from this many options on.
inline constexpr int kPickerScrollFrom = 8;
// The value sheet scrolls from this many values on.
inline constexpr int kSheetScrollFrom = 7;

inline const QString kPictureRadioCheck = QN_PICTURE("qn_public_selected");
inline const QString kPictureMultiCheck = QN_PICTURE("EC_ApptLIstFiltrate_select");

// The tag cloud: pills, header, footer, spacing.
inline constexpr const char *kPillChosenHex = "E9F3FF";
inline constexpr const char *kPillIdleHex = "F7F7FA";
inline constexpr const char *kHeaderTitleHex = "191919";
inline constexpr int kPillHeight = 30;
inline constexpr int kPillRadius = 15;
inline constexpr int kPillFontSize = 12;
inline constexpr int kPillTitleInset = 10;
inline constexpr int kPillTitleHeight = 18;
inline constexpr int kPillArrowInset = 30;
inline constexpr int kPillArrowSize = 15;
inline constexpr int kPillArrowRight = 5;
inline constexpr int kPillPadding = 30;
inline constexpr int kPillArrowPadding = 25;
inline constexpr int kCloudHeaderHeight = 50;
inline constexpr int kCloudFooterHeight = 44;
inline constexpr int kCloudSideInset = 15;
inline constexpr int kCloudLineSpacing = 15;
inline constexpr int kCloudGap = 10;
inline constexpr int kCloudInsetTop = 5;
inline constexpr int kCloudInsetBottom = 15;
inline constexpr int kCloudHeaderTitleSize = 15;
inline const QString kPictureTagArrow = QN_PICTURE("ECC_Filiter_More_Arrow");
inline const QString kPictureTagChosen = QN_PICTURE("ECC_Filiter_More_Sel");

// The text tag pop-up.
inline constexpr const char *kPopDimHex = "00000099"; // black at 60 %
inline constexpr int kPopWidthInset = 30;
inline constexpr int kPopHeight = 205;
inline constexpr double kPopCentreOffset = 102.5;
inline constexpr int kPopKeyboardGap = 80;
inline constexpr int kPopRadius = 8;
inline constexpr int kPopFieldHeight = 44;
inline constexpr int kPopButtonHeight = 50;
} // namespace ECCustomerPickerStyle
