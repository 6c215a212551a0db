#pragma once
// Colours, fonts, pictures and measures of the customer picker, its rows and its authorisation
// pop-up. Theme colours by their colour-map id; hex colours without the mark. Stateless.

#include "ECCustomerStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNImageAsset.h"

#include <QString>

namespace ECSettlementSelectCustomerStyle {
using ECCustomerStyle::hex;
using ECCustomerStyle::paint;
using ECCustomerStyle::setTextColor;
using ECCustomerStyle::systemFont;
using ECCustomerStyle::theme;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kGreyTextHex = "8A8A8F";
inline constexpr const char *kDarkTextHex = "61616A";
inline constexpr const char *kTitleTextHex = "191919";
inline constexpr const char *kCancelBorderHex = "CACCD1";
inline constexpr const char *kCancelFillHex = "F7F7FA";
inline constexpr const char *kTipFillHex = "FFEDED";
inline constexpr const char *kWhiteHex = "FFFFFF";
inline constexpr const char *kPopButtonBorderHex = "E1E0E6";

// The page.
inline constexpr int kSearchBarHeight = 50;
inline constexpr int kSearchButtonFontSize = 15;
inline constexpr int kBannerRowHeight = 50;
inline constexpr int kHeaderRowHeight = 51;
inline constexpr int kTipRowHeight = 42;
inline constexpr int kCustomerRowHeight = 90;

// Banner row.
inline constexpr int kBannerSideInset = 15;
inline constexpr int kBannerTop = 10;
inline constexpr int kBannerHeight = 40;
inline constexpr int kBannerFontSize = 13;
// The text starts a tenth of the screen width into the banner (75 points of a 375-point screen,
// halved).
inline int bannerTextLeft(int screenWidth) { return int(75.0 * screenWidth * 0.5 / 375.0); }

// Header row.
inline constexpr int kHeaderLeft = 15;
inline constexpr int kHeaderFontSize = 15;

// Tip row.
inline constexpr int kTipBoxSide = 15;
inline constexpr int kTipBoxBottom = 10;
inline constexpr double kTipBoxRadius = 5.5;
inline constexpr int kTipIconSize = 22;
inline constexpr int kTipIconLeft = 10;
inline constexpr int kTipTextGap = 4;
inline constexpr int kTipFontSize = 12;

// Customer row.
inline constexpr int kRowSideInset = 15;
inline constexpr int kAvatarSize = 50;
inline constexpr int kAvatarGap = 10;
inline constexpr int kNameFontSize = 16;
inline constexpr int kLineFontSize = 13;
inline constexpr int kLineHeight = 20;
inline constexpr int kButtonHeight = 30;
inline constexpr int kButtonRadius = 15;
inline constexpr int kButtonFontSize = 14;
inline constexpr int kButtonNarrow = 60;
inline constexpr int kButtonWide = 76;
// Name position: with a guide line the name sits at the top of the text block, without it lower.
inline constexpr int kNameTopWithGuide = 0;
inline constexpr int kNameBottomWithGuide = 3;
inline constexpr int kNameTopWithoutGuide = 9;
inline constexpr int kNameBottomWithoutGuide = 5;

// Authorisation pop-up.
inline constexpr int kPopPanelHeight = 400;
inline constexpr int kPopSafeAreaBottom = 34;
inline constexpr int kPopTitleTop = 20;
inline constexpr int kPopTitleHeight = 25;
inline constexpr int kPopTitleFontSize = 18;
inline constexpr int kPopCarouselTop = 35;
inline constexpr int kPopCarouselHeight = 240;
inline constexpr int kPopCardSize = 240;
inline constexpr int kPopCardGap = 25;
inline constexpr double kPopCardSideInset = 67.5;
inline constexpr int kPopCardRadius = 15;
inline constexpr int kPopCardImageInset = 20;
inline constexpr double kPopSideScale = 0.8;
inline constexpr double kPopSideOpacity = 0.3;
inline constexpr int kPopButtonTop = 25;
inline constexpr int kPopButtonWidth = 157;
inline constexpr int kPopButtonHeight = 40;
inline constexpr int kPopButtonRadius = 20;
inline constexpr int kPopButtonFontSize = 15;
inline int popBottomInset() { return PZIphoneAdaptation::isIPhoneX() ? kPopSafeAreaBottom : 0; }

inline const QString kPictureScan = QN_PICTURE("ec_openBill_scan");
inline const QString kPictureDefaultHeader = QN_PICTURE("EC_openBill_default_header.png");
inline const QString kPictureExclamation = QN_PICTURE("ExclamationMark");
inline const QString kPictureQuickScanBg = QN_PICTURE("ec_selectCustomer_quick_scan_bg");
inline const QString kPictureCardLoading = QN_PICTURE("ec_ob_balance_check_loading");
} // namespace ECSettlementSelectCustomerStyle
