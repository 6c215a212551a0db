#pragma once
// Look and metrics shared by the sign-in, protection and password pages and their input rows.
// GUI thread (the colour helpers read the theme's brand colour at each call).

#include "UIColor_PZ.h"
#include "UIView_PZ.h"

#include <QBrush>
#include <QRect>
#include <QColor>
#include <QString>
#include <QWidget>

#include <cmath>

namespace AMLoginStyle {
inline constexpr double kRowHeight = 48;
inline constexpr double kRowCornerRadius = 4;
inline constexpr double kDividerWidth = 0.5;
inline constexpr double kDividerHeight = 16;
// The one-pixel column whose right edge is `rightEdge` (a half-point divider is drawn along it
// by QNLineView): vertical dividers end exactly where their layout says.
inline QRect hairlineColumn(double rightEdge, double top, double height)
{
    const int right = int(std::ceil(rightEdge));
    return QRect(right - 1, int(std::lround(top)), 1, int(std::lround(height)));
}
// Left and right margin of the sign-in and registration pages.
inline constexpr double kPageSide = 30;
// Margins of the password pages' input rows.
inline constexpr double kPasswordPageSide = 14;
inline constexpr double kPasswordPageTop = 10;
// The show/hide button of a password field.
inline constexpr double kEyeSize = 32;
inline const QString kSendCodeTitle = QStringLiteral("获取验证码");
// A sent code may be requested again this many seconds later.
inline constexpr qint64 kResendSeconds = 59;
// The server's SMS code kinds.
inline constexpr quint64 kLoginCodeType = 4;
inline constexpr quint64 kResetPasswordCodeType = 1;

inline QColor titleColor() { return UIColor_PZ::shex(QStringLiteral("212121")); }
inline QColor greyTextColor() { return UIColor_PZ::shex(QStringLiteral("9E9E9E")); }
inline QColor dividerColor() { return UIColor_PZ::shex(QStringLiteral("E0E0E0")); }
inline QColor rowBackgroundColor() { return UIColor_PZ::shex(QStringLiteral("F9F9F9")); }
// The welcome page.
inline constexpr const char *kWelcomeTitleHex = "333333";     // the colour map's kMain_two
inline constexpr const char *kWelcomeSubtitleHex = "999999";  // the colour map's kMain_four
inline constexpr const char *kPageDotHex = "E5E5ED";
inline constexpr const char *kOutlineButtonBorderHex = "E1E0E6";
// A password field's style sheet: the row's grey, borderless, rounded.
inline QString passwordFieldSheet()
{
    return QStringLiteral("QLineEdit { background: %1; border: none; border-radius: %2px; }")
        .arg(rowBackgroundColor().name())
        .arg(kRowCornerRadius);
}

// The grey rounded box of the phone and code/password rows.
inline void styleInputRow(QWidget *row)
{
    UIView_PZ::setBackgroundColor(row, QBrush(rowBackgroundColor()));
    UIView_PZ::setBorder(row, 0, std::nullopt, kRowCornerRadius);
}
inline constexpr const char *kTitleHex = "212121";
inline constexpr const char *kGreyTextHex = "9E9E9E";
inline constexpr const char *kRowBackgroundHex = "F9F9F9";
inline constexpr const char *kLoginButtonTitleHex = "FFFFFF";
inline constexpr const char *kLoginButtonDisabledHex = "A9D1FD";
inline constexpr const char *kPlaceholderHex = "C4C4C4";
inline constexpr QColor kPlaceholderColor(0xC7, 0xC7, 0xCD);
inline constexpr const char *kLinkHex = "68A4DE";
inline constexpr const char *kTopSubtitleHex = "B1B1B1";
} // namespace AMLoginStyle
