#pragma once
// Colours, fonts and metrics of the shopping guide's workbench and its cards, in design points
// of the 375-wide screen. Views use these names, never colour literals.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace ECGuideWorkBenchStyle {
// "RRGGBB" text; white for a text that is no colour.
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::white)); }
using QNStyleKit::theme;
// "#RRGGBB" for style sheets.
inline QString css(const char *text) { return QLatin1Char('#') + QString::fromLatin1(text); }
inline QString css(const QColor &color) { return color.name(QColor::HexArgb); }

// The design's PingFang and system faces map to the CJK font the desktop has.
inline QFont font(QFont::Weight weight, double pixelSize)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, pixelSize, QNStyleKit::Pixels::Rounded, weight);
}
inline QFont semibold(double size) { return font(QFont::DemiBold, size); }
inline QFont regular(double size) { return font(QFont::Normal, size); }
inline QFont bold(double size) { return font(QFont::Bold, size); }
// The figures' digit face; the bold system face where it is not installed.
inline QFont digits(double size)
{
    const QString family = QStringLiteral("DIN Alternate");
    if (!QFontDatabase::hasFamily(family))
        return bold(size);
    QFont f(family);
    f.setPixelSize(qMax(1, int(size + 0.5)));
    f.setWeight(QFont::Bold);
    return f;
}

inline constexpr const char *kCardBackground = "F7F9FD";
inline constexpr const char *kCardBorder = "E5E9ED";
inline constexpr const char *kBlueHeader = "337DEC";
inline constexpr const char *kBehaviorText = "8A8A8F";
inline constexpr const char *kNoticeText = "191919";
inline constexpr const char *kNoticeTime = "A9A9AC";
inline constexpr const char *kSliderTrack = "E5E6E9";
inline constexpr const char *kSlider = "004DA8";
inline constexpr const char *kScopeText = "0075FF";
inline constexpr const char *kGoodsTitle = "61616A";
inline constexpr const char *kGoodsRanking = "D9A393";
inline constexpr const char *kShareButton = "E7ECF2";
inline constexpr const char *kRingProgress = "3AFFB3";
inline constexpr const char *kRingTrack = "3D96FF";
inline constexpr const char *kPageDotCurrent = "FF8C00";
inline constexpr const char *kPageDotOther = "C7C7CC";

// The shopping-guide header card.
inline constexpr const char *kShopGuideCaption = "D6E5FC";
inline constexpr double kShopGuideHeaderHeight = 140;

// The user-info bar's avatar placeholder.
inline constexpr const char *kAvatarPlaceholder = "E2E2E2";
// The my-customer card's strip and customer cards.
inline constexpr const char *kCustomerDotOther = "E5E6E9";
inline constexpr const char *kCustomerDotCurrent = "004DA8";
inline constexpr const char *kCustomerName = "191919";
inline constexpr const char *kCustomerRule = "E1E0E6";

inline constexpr double kCardRadius = 10;
inline constexpr double kHairline = 0.5;
inline constexpr double kBoardRowHeight = 68;
} // namespace ECGuideWorkBenchStyle
