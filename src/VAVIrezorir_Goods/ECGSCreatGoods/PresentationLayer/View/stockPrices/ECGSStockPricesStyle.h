#pragma once
// Colours, fonts and metrics of the stock and prices page, its rows and the batch-setting
// pop-up, in design points.

#include "ECBasicStyle.h"
#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECGSStockPricesStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::System, size, QNStyleKit::Pixels::Rounded,
                            QNStyleKit::boldWeight(bold));
}

// Inputs of the rows.
inline constexpr const char *kPlaceholderColor = "CCCCCC";
inline constexpr double kPlaceholderFontSize = 15;
inline constexpr const char *kEditableTextColorId = "kMain_two";
inline constexpr const char *kDisabledTextColorId = "kMain_three";
inline constexpr const char *kTitleColorId = "kMain_two";
inline constexpr const char *kSubtleColorId = "kMain_four";
inline constexpr const char *kAccentColorId = "kMain_one";
inline constexpr const char *kLineColorId = "kAssist_seven";
inline constexpr const char *kSingleBackgroundId = "kAssist_sex";
inline constexpr double kTitleFontSize = 15;
inline constexpr double kInputFontSize = 15;
inline constexpr double kSideInset = 15;
inline constexpr int kInputRowHeight = 50;
inline constexpr int kSummaryRowHeight = 76;
inline constexpr int kMultiSetRowHeight = 96;
inline constexpr int kSingleSetRowHeight = 50;
inline constexpr int kSkuRowHeight = 148;
inline constexpr int kButtonHeight = 30;

// The page's "完成" button.
inline constexpr const char *kDoneTitleColor = "FFFFFF";
inline constexpr const char *kDoneBackground = "FF1C66";
inline constexpr double kDoneFontSize = 12;
inline constexpr int kDoneCornerRadius = 2;
inline constexpr int kFooterHeight = 30;
inline constexpr int kFooterHeightWithHomeIndicator = 64;

// The batch-setting pop-up: a dark panel on a black mask at 80 %.
inline constexpr const char *kBatchPlaceholderColor = "4D4D4D";
inline constexpr const char *kBatchPanelColor = "1F1E26";
inline constexpr const char *kBatchLineColor = "2A2933";
inline constexpr const char *kBatchTextColor = "FFFFFF";
inline constexpr const char *kBatchConfirmColor = "FF1C66";
inline constexpr double kBatchPlaceholderFontSize = 18;
inline constexpr double kBatchMaskAlpha = 0.8;
inline constexpr int kBatchPanelHeight = 230;
inline constexpr int kBatchCornerRadius = 10;

// A widget's text in `color`, also while it is disabled.
using ECBasicStyle::AllStates::setTextColor;
// The placeholder look of the rows' inputs: "CCCCCC". The inputs draw on the row, also while
// they are disabled.
inline void setPlaceholderColor(QWidget *field, const QColor &color)
{
    QPalette palette = field->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::PlaceholderText, color);
        palette.setColor(group, QPalette::Base, Qt::transparent);
    }
    field->setPalette(palette);
}
} // namespace ECGSStockPricesStyle
