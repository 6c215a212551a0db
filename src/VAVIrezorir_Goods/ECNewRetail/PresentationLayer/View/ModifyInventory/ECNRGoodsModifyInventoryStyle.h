#pragma once
// Metrics, theme-colour ids, hex colours and picture names of the sellable-stock page, its rows
// and its stock change pop-up.

#include "PZThemeManager.h"
#include "QNImageAsset.h"

#include <QColor>
#include <QString>

namespace ECNRGoodsModifyInventoryStyle {
inline constexpr const char *kAccent = "kMain_one";
inline constexpr const char *kMainText = "kMain_two";
inline constexpr const char *kMinorText = "kMain_three";
inline constexpr const char *kHintText = "kMain_four";
inline constexpr const char *kWhite = "kMain_white";
inline constexpr const char *kGroundTint = "kAssist_sex";
// Hex colours, without their hash.
inline constexpr const char *kPopTitleHex = "8A8A8F";
inline constexpr const char *kPlainBorderHex = "CACCD1";
inline constexpr const char *kRuleHex = "E0E1E6";
inline constexpr const char *kCancelTitleHex = "191919";

inline QColor nrStockColor(const char *id) { return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)); }
inline QString nrStockColorName(const char *id) { return nrStockColor(id).name(); }
inline QString nrStockHexName(const char *hex) { return QStringLiteral("#") + QString::fromLatin1(hex); }

inline const QString kUnfoldedPicture = QN_PICTURE("EC_Public_DownArrows");
inline const QString kFoldedPicture = QN_PICTURE("EC_Public_UpArrows");

// Page.
constexpr int kHeaderHeight = 60;
constexpr int kImageSize = 40;
constexpr int kMargin = 15;
constexpr int kTitleGap = 10;
constexpr int kSectionHeaderHeight = 60;
constexpr int kSectionContentTop = 10;
constexpr int kSectionTextHeight = 20;
constexpr int kSectionTextRight = 50;
constexpr int kFoldButtonSize = 22;
constexpr double kNoSectionHeaderHeight = 0.01;
constexpr double kSectionFooterHeight = 0.1;
constexpr int kRowHeight = 40;
constexpr int kKindColumnEndBeforeCentre = 5;
constexpr int kStockColumnRight = 80;
constexpr int kEditButtonWidth = 50;
constexpr int kEditButtonHeight = 26;
constexpr int kEditButtonRight = 20;
constexpr int kEditButtonRadius = 13;
constexpr int kTitleFontPixels = 13;
constexpr int kSectionFontPixels = 15;
constexpr int kEditFontPixels = 14;

// Pop-up.
constexpr int kCardSideInset = 10;
constexpr int kCardHeight = 235;
constexpr int kCardRadius = 10;
constexpr int kCardAboveCentre = 30;
constexpr int kToggleWidth = 50;
constexpr int kToggleHeight = 26;
constexpr int kToggleRadius = 13;
constexpr int kFieldHeight = 75;
constexpr int kFieldRadius = 5;
constexpr int kFieldFontPixels = 30;
constexpr int kWordAreaWidth = 55;
constexpr int kWordAreaHeight = 44;
constexpr int kWordWidth = 35;
constexpr int kBottomButtonHeight = 40;
constexpr int kBottomButtonRadius = 20;
constexpr int kBottomButtonFontPixels = 15;
constexpr int kCentreGap = 3;
// The amount: ASCII digits only, at most this many (every such amount fits in 64 bits).
constexpr int kAmountMaxDigits = 18;
// The refusal toast: centred text, touches pass through to the card.
constexpr int kRefusedToastType = 1;
constexpr double kToastSeconds = 2.0;
} // namespace ECNRGoodsModifyInventoryStyle

// The short name the page's sources qualify these with (no using-directive: the module's
// sources compile together).
namespace NRStockStyle = ECNRGoodsModifyInventoryStyle;
