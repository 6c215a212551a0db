#pragma once
// Colours, fonts and metrics of the guide task pages: the task rows, the chip bar, the reminder
// card and the invitation cards. Theme ids resolve through the colour map, hex texts through the
// style kit; sizes in points.

#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace ECGuideTaskStyle {
using QNStyleHelpers::theme;
using QNStyleHelpers::hex;
inline QFont font(double size, bool bold = false) { return QNStyleHelpers::cjkFont(size, bold); }
// The app's style sheet wins over palettes: a background goes through a sheet of the widget's own.
inline void paint(QWidget *widget, const QColor &color)
{
    widget->setAutoFillBackground(true);
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("background-color: %1;").arg(color.name()));
}
inline void textColour(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

inline constexpr const char *kMainTheme = "kMain_one";
inline constexpr const char *kThirdTheme = "kMain_three";
inline constexpr const char *kGreyTheme = "kMain_four";
inline constexpr const char *kPageTheme = "kAssist_sex";

// Task rows: ended rows dim their caption, bar and button.
inline constexpr const char *kEndedCaptionColor = "191919";
inline constexpr const char *kEndedBarColor = "BBBBBB";
inline constexpr const char *kEndedButtonColor = "CACCD1";
inline constexpr const char *kBarTrackColor = "EEEEF2";
inline constexpr const char *kTagBackground = "FFF3E6";
inline constexpr const char *kTagText = "FF8A00";
// Chips: the chosen one tinted.
inline constexpr const char *kChipSelectedBackground = "E9F3FF";
inline constexpr double kChipRadius = 12.5;
inline constexpr double kChipHeight = 25;
inline constexpr double kChipBarHeight = 49;
inline constexpr double kRowHeight = 119;
inline constexpr double kListTopInset = 10;
inline constexpr QColor listPopMaskColor(int alpha) { return QColor(0, 0, 0, alpha); }
} // namespace ECGuideTaskStyle
