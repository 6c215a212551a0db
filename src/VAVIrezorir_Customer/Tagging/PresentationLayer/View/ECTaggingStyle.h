#pragma once
// Colours, fonts and metrics of the tagging page, its batch header, its search-result list and
// the tag collection. Theme colours by their colour-map id; hex colours without the mark.

#include "ECCustomerStyle.h"

#include <QColor>
#include <QFont>

namespace ECTaggingStyle {
using ECCustomerStyle::hex;
using ECCustomerStyle::setTextColor;
using ECCustomerStyle::theme;
// The page's text follows the application's default face.
inline QFont systemFont(double size, bool bold = false) { return ECCustomerStyle::appFont(size, bold); }

using ECCustomerStyle::kMainFourId;
using ECCustomerStyle::kMainOneId;

// The batch header and the create-tag bar.
inline constexpr int kHeaderHeight = 50;
inline constexpr int kAvatarSize = 30;
inline constexpr int kAvatarImageSize = 25;
inline constexpr int kAvatarLeft = 15;
inline constexpr int kAvatarStep = 20;
inline constexpr int kAvatarTop = 10;
inline constexpr int kMaxAvatars = 5;

// The search-result rows.
inline constexpr int kListRowHeight = 50;
inline QColor listTitleColor() { return hex("000000"); }
inline QColor listDetailColor() { return hex("61616A"); }
inline QColor emptyKeyColor() { return hex("111111"); }
inline QColor highlightColor() { return theme(kMainOneId); }
inline QColor headerTextColor() { return theme(kMainOneId); }
inline QColor numberTextColor() { return hex("333333"); }
inline QColor disabledButtonColor() { return hex("BDDBFF"); }
inline QColor emptyTextColor() { return theme(kMainFourId); }
} // namespace ECTaggingStyle
