#pragma once
// Colours, fonts and metrics of the group-buy pages. Theme ids resolve through the colour map;
// hex colours through the style kit; sizes in points.

#include "QNStyleHelpers.h"
#include "QNStyleKit.h"

#include <QColor>
#include <QString>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace VAVIrezorir_GroupBuyStyle {
using QNStyleHelpers::theme;
// Texts from the server as well as constants; an empty or unreadable one gives `fallback`,
// clear (not the shared helper's black) unless the caller names another.
inline QColor hex(const QString &text, const QColor &fallback = QColor(Qt::transparent))
{
    return QNStyleKit::hex(text, fallback);
}
// The CJK face (the shared helper's system font is the app's default face).
inline QFont font(double size, bool bold = false) { return QNStyleHelpers::cjkFont(size, bold); }
using QNStyleHelpers::screenWidth;
// The title of a plain button that names no font: the platform's default, the system font of 15.
inline constexpr double kPlainButtonTitleSize = 15;
// Backgrounds through a sheet of the widget's own, the colour with its alpha.
inline void paint(QWidget *widget, const QColor &color) { QNStyleHelpers::paintUnderSheet(widget, color, QColor::HexArgb); }

inline constexpr const char *kTitleColor = "191919";
inline constexpr const char *kGreyColor = "8A8A8F";
inline constexpr const char *kSpacerTheme = "kAssist_sex";
inline constexpr const char *kBlueColor = "2589FF";
inline constexpr const char *kDisabledColor = "C8C8CC";
// The community editor: values, hints, placeholders and its divider lines.
inline constexpr const char *kValueColor = "1B1C26";
inline constexpr const char *kHintColor = "61616A";
inline constexpr const char *kPlaceholderColor = "CACCD1";
inline constexpr const char *kLineColor = "E1E0E6";
// The workbench header's tip bar.
inline constexpr const char *kTipBackgroundColor = "FFF4E5";
// The pop-ups' cards and fields.
inline constexpr const char *kCardColor = "FFFFFF";
inline constexpr const char *kFieldColor = "F7F7FA";
// "#RRGGBB" of one of the colours above, for style sheets.
inline QString sheetColour(const char *hexText) { return QStringLiteral("#") + QString::fromLatin1(hexText); }

// The activity detail's goods rows: the struck-through original price.
inline constexpr const char *kOriginalPriceColor = "B2AEBC";
// The countdown strip: the running gradient (left to right) with white texts, and the look
// before the start (light blue, blue numbers, lighter blue captions).
inline constexpr const char *kCountDownFromColor = "FF9C25";
inline constexpr const char *kCountDownToColor = "FFBF00";
inline constexpr const char *kCountDownIdleColor = "EEF6FF";
inline constexpr const char *kCountDownNumberColor = "0064FF";
inline constexpr const char *kCountDownCaptionColor = "76ACFF";
// The buyer-information items: their text and the header's band and text.
inline constexpr const char *kFillInfoTextColor = "000000";
inline constexpr const char *kFillInfoHeaderColor = "EEF6FF";
inline constexpr const char *kFillInfoHeaderTextColor = "0064FF";

// The goods picture strip: square slots and their pitch, the price column's width.
inline constexpr int kStripSlot = 60;
inline constexpr int kStripPitch = 70;
inline constexpr int kStripPriceWidth = 80;
inline constexpr const char *kButtonTitleWhite = "FFFFFF";
inline constexpr const char *kRemindColor = "FFB025";
inline constexpr const char *kCancelRemindColor = "FFB0254D";
inline constexpr const char *kShowInfoTitleColor = "333333";
inline constexpr const char *kShowInfoContentColor = "666666";
inline constexpr const char *kWarningColor = "FF5050";
inline constexpr const char *kCountDownRunningColor = "FFB025";
inline constexpr const char *kSharePageColor = "F2F2F6";
inline constexpr const char *kShareShadowColor = "D6D2E4";
inline constexpr QColor kHeaderCaptionColor(255, 255, 255, 220);
inline constexpr const char *kHeaderTipColor = "FF8A00";
} // namespace VAVIrezorir_GroupBuyStyle
