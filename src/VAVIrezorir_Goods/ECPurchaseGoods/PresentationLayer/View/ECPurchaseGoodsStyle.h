#pragma once
// Colours, fonts and metrics of the guide goods pages: the list rows, the search page and its
// empty result, the hot-selling ranking's rows and sort bar. Theme colours by their colour-map
// id; hex colours without the mark.

#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace ECPurchaseGoodsStyle {
using namespace QNStyleHelpers;

inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kWhiteId = "kMain_white";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kGreyHex = "999999";
inline constexpr const char *kCommissionHex = "FF6A00";
inline constexpr const char *kHotPriceHex = "61616a";

inline constexpr const char *kFieldHex = "F5F5F5";

// A filled, round-ended button in the theme's main colour, or its outline form.
inline QString roundButtonSheet(int height, bool filled)
{
    const QString main = theme(kMainOneId).name();
    return filled ? QStringLiteral("QPushButton{border:none;border-radius:%1px;background:%2;color:%3;}")
                        .arg(height / 2)
                        .arg(main, theme(kWhiteId).name())
                  : QStringLiteral("QPushButton{border:1px solid %2;border-radius:%1px;background:transparent;color:%2;}")
                        .arg(height / 2)
                        .arg(main);
}
// The search field: a grey, round-ended field without a frame.
inline QString searchFieldSheet(int height)
{
    return QStringLiteral("QLineEdit{border:none;border-radius:%1px;background:%2;padding:0 12px;color:%3;}")
        .arg(height / 2)
        .arg(hex(kFieldHex).name(), hex(kTitleHex).name());
}

// The guide goods row.
inline constexpr int kRowHeight = 128;
inline constexpr int kRowInset = 10;
inline constexpr int kRowRadius = 5;
inline constexpr int kThumbSide = 100;
inline constexpr int kShareSide = 28;
inline constexpr int kSearchHeaderHeight = 45;
inline constexpr double kPriceTagFontSize = 10;
inline constexpr int kPriceTagRadius = 7;

// The hot-selling ranking.
inline constexpr int kHotRowHeight = 100;
inline constexpr int kHotSortBarHeight = 40;
inline constexpr double kHotSectionHeaderHeight = 10;
inline constexpr double kHotSortFontSize = 15;
inline constexpr const char *kHotSellSubtitleColor = "191919";
inline constexpr const char *kQRPageBackground = "F2F2F6";
} // namespace ECPurchaseGoodsStyle
