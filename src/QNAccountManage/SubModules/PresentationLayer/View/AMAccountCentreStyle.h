#pragma once
// Look shared by the account centre's pages: the my page, my account and its sub-pages.
// GUI thread.

#include "UIColor_PZ.h"

#include <QColor>
#include <QString>

namespace AMAccountCentreStyle {
inline constexpr double kRowHeight = 54;
inline constexpr double kAvatarRowHeight = 72;
inline constexpr double kCardCornerRadius = 8;
inline constexpr int kTopInset = 10;
inline constexpr int kSideInset = 14;
inline constexpr int kArrowSide = 14;

inline QColor pageColor() { return UIColor_PZ::shex(QStringLiteral("F9F9F9")); }
inline QColor lineColor() { return UIColor_PZ::shex(QStringLiteral("F2F2F2")); }
inline QColor textColor() { return UIColor_PZ::shex(QStringLiteral("212121")); }
inline QColor secondaryTextColor() { return UIColor_PZ::shex(QStringLiteral("757575")); }
inline QColor greyTextColor() { return UIColor_PZ::shex(QStringLiteral("9E9E9E")); }
inline QColor brandBlue() { return UIColor_PZ::shex(QStringLiteral("2589FF")); }
inline constexpr const char *kSecondaryTextHex = "757575";
inline constexpr const char *kCopyrightHex = "868DA1";
inline constexpr const char *kTextHex = "212121";
inline constexpr const char *kGreyTextHex = "9E9E9E";
inline constexpr const char *kExpiredMaskHex = "000000";
inline constexpr const char *kPageHex = "F9F9F9";
} // namespace AMAccountCentreStyle
