#pragma once
// Colours, fonts and metrics of the material share pop-up: its card, rows, result line and
// buttons. Hex colours without the mark; theme colours by their colour-map id. Sizes in points.

#include "ECBasicStyle.h"

namespace ECContentMaterialShareStyle {
using ECBasicStyle::hex;
using ECBasicStyle::theme;
using ECBasicStyle::systemFont;
using ECBasicStyle::setTextColor;

// Card.
constexpr int kCardSideInset = 15;
constexpr int kCardRadius = 10;
constexpr int kTitleTop = 30;
constexpr int kTitleSideInset = 15;
constexpr double kTitleFontSize = 18;
inline QColor titleText() { return hex("191919"); }
inline QColor cardBackground() { return hex("FFFFFF"); }

// Rows.
constexpr int kRowHeight = 27;
constexpr int kFirstRowGap = 12;
constexpr double kRowFontSize = 15;
constexpr int kIconSide = 22;
constexpr int kIconGap = 5;
constexpr int kSpinnerBox = 14;
inline QColor rowText() { return hex("61616A"); }
inline QColor countFailedText() { return hex("FF5050"); }

// Result line.
constexpr int kResultGap = 7;
constexpr double kResultFontSize = 13;
inline QColor failedText() { return hex("FF5050"); }
inline QColor hintText() { return hex("8A8A8F"); }

// Buttons.
constexpr int kButtonHeight = 40;
constexpr int kButtonTop = 30;
constexpr int kButtonInset = 10;
constexpr int kButtonGap = 10;
constexpr int kButtonRadius = 20;
constexpr double kButtonBorder = 0.5;
constexpr double kButtonFontSize = 15;
inline QColor cancelText() { return hex("191919"); }
inline QColor cancelBackground() { return hex("FFFFFF"); }
inline QColor cancelBorder() { return hex("CACCD1"); }
inline QColor operationText() { return hex("FFFFFF"); }
inline QColor operationFace() { return theme("kMain_one"); }
} // namespace ECContentMaterialShareStyle
