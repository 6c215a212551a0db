/*
 * Gives the page, its rows and the pop-up one set of sizes and colours. Theme colours are held as
 * ids and resolved by nrColor(), fixed colours as hex text and resolved by nrHexColor(), so a
 * constant has to go to the helper of its kind.
 */
#pragma once
// Metrics and theme-colour ids of the sales-property page, its SKU rows and the price pop-up.

#include "PZThemeManager.h"
#include "QNHexColor.h"

#include <QColor>
#include <QString>

namespace ECNRSalesPropertyStyle {
inline constexpr const char *kSectionBackground = "kAssist_sex";
inline constexpr const char *kTitleText = "kMain_four";
inline constexpr const char *kMainText = "kMain_two";
inline constexpr const char *kMinorText = "kMain_three";
inline constexpr const char *kAccent = "kMain_one";
inline constexpr const char *kWhite = "kMain_white";
// The two constants ending in Hex are colour texts for nrHexColor(), not theme ids.
inline constexpr const char *kDisabledSaveHex = "2589FF4D";
inline constexpr const char *kCardBorderHex = "EEEEEE";

// The id is looked up on each call and nothing is cached here.
inline QColor nrColor(const char *id) { return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)); }
// Text that cannot be read as a colour gives an invalid QColor instead of failing.
inline QColor nrHexColor(const char *hex) { return QNHexColor::colorWithHexString(QString::fromLatin1(hex)).value_or(QColor()); }

// SKU rows.
constexpr int kSectionHeaderHeight = 10;
// It has to stay a double: as an int, 0.01 would become 0.
constexpr double kSectionFooterHeight = 0.01;
constexpr int kEstimatedRowHeight = 50;
constexpr int kSideMargin = 20;
constexpr int kTitleTop = 15;
constexpr int kPriceTopWithTitle = 15;
constexpr int kPriceTopWithoutTitle = 5;
constexpr int kTitlePixels = 15;
constexpr int kPricePixels = 16;
constexpr int kStockPixels = 13;
constexpr int kRowBottom = 15;
constexpr int kEditButtonWidth = 72;
constexpr int kEditButtonHeight = 28;

// Price pop-up.
constexpr int kCardWidth = 315;
constexpr int kCardRadius = 8;
constexpr int kCardPadding = 20;
constexpr int kFieldHeight = 40;
constexpr int kButtonHeight = 40;
constexpr int kPopupPixels = 15;
constexpr int kPopupTitlePixels = 17;
constexpr double kMaskAlpha = 0.7;

// Toasts below the centre.
constexpr int kToastType = 2;
constexpr double kToastSeconds = 2.0;
} // namespace ECNRSalesPropertyStyle
