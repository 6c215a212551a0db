#pragma once
// Metrics, theme-colour ids and picture names of the price and stock change page and its rows.

#include "PZThemeManager.h"
#include "QNImageAsset.h"

#include <QColor>
#include <QString>

namespace ECGoodsStockUpdateStyle {
inline constexpr const char *kAccent = "kMain_one";
inline constexpr const char *kMainText = "kMain_two";
inline constexpr const char *kMinorText = "kMain_three";
inline constexpr const char *kDisabled = "kMain_four";
inline constexpr const char *kEditedDot = "kAssist_one";
inline constexpr const char *kSwitchTint = "kAssist_sex";
inline constexpr const char *kWhite = "kMain_white";
inline constexpr const char *kBackground = "kAssist_eight";
inline constexpr const char *kPlaceholderHex = "caccd1";
inline constexpr const char *kTipBackgroundHex = "fff7e6";
inline constexpr const char *kTipTextHex = "fa8c16";

inline QColor stockColor(const char *id) { return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)); }
inline QString stockColorName(const char *id) { return stockColor(id).name(); }
inline QString stockHexName(const char *hex) { return QStringLiteral("#") + QString::fromLatin1(hex); }

inline const QString kFoldOffPicture = QN_PICTURE("EC_Goods_Update_FlowOff");
inline const QString kFoldOnPicture = QN_PICTURE("EC_Goods_Update_FlowOn");
inline const QString kFoldAllOnPicture = QN_PICTURE("EC_Goods_Update_FlowAllOn");
inline const QString kFoldAllOffPicture = QN_PICTURE("EC_Goods_Update_FlowAllOff");
inline const QString kTipPicture = QN_PICTURE("EC_Goods_Update_Tips");

// Page.
constexpr int kHeaderHeight = 75;
constexpr int kHeaderHeightWithTip = 100;
constexpr int kTipHeight = 34;
constexpr int kImageSize = 50;
constexpr int kMargin = 15;
constexpr int kRowHeight = 100;
constexpr int kMultiSkuHeaderHeight = 75;
constexpr int kSingleSkuHeaderHeight = 45;
constexpr int kFooterHeight = 15;
constexpr double kLastFooterHeight = 0.1;
constexpr int kBottomBarHeight = 50;
constexpr int kBottomBarHeightWithSafeArea = 84;
constexpr int kConfirmButtonWidth = 120;
constexpr int kFoldIconSize = 16;
constexpr int kDotSize = 6;

// Input row.
constexpr int kSwitchWidth = 120;
constexpr int kSwitchHeight = 30;
constexpr int kFieldHeight = 30;
constexpr int kFontPixels = 14;

// Toasts: refused input in the middle of the screen, other messages below it.
constexpr int kRefusedToastType = 1;
constexpr int kMessageToastType = 2;
constexpr double kToastSeconds = 2.0;
} // namespace ECGoodsStockUpdateStyle

// The short name the page's sources qualify these with (no using-directive: the module's
// sources compile together, and another style's names would clash).
namespace GSUStyle = ECGoodsStockUpdateStyle;
