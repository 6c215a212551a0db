#pragma once
// What the after-sale pages' style headers agree on: the theme-colour ids, the row colours and
// metrics shared by the after-sale and exchange lists, the page chrome of the operation and
// detail pages, and the toast. Each page family's header pulls these in and adds its own.
// Hex colours without the mark; theme colours by their colour-map id.

#include "ECTSPublicStyle.h"
#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECRightsStyle {
using ECTSPublicStyle::theme;

// List rows (after-sale and exchange).
using ECTSPublicStyle::hex;
using ECTSPublicStyle::setTextColor;
using ECTSPublicStyle::systemFont;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainBlackId = "kMain_black";
inline constexpr const char *kMainWhiteId = "kMain_white";
inline constexpr const char *kAssistOneId = "kAssist_one";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kGoodsBlockHex = "F9F9F9";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kSubTextHex = "8A8A8F";
inline constexpr const char *kSpacerHex = "F7F7FA";

inline constexpr int kSide = 15;
inline constexpr int kTopDeadZone = 20; // a row's top points take no touch
inline constexpr int kRowGap = 10;
inline constexpr int kLineHeight = 17;
inline constexpr double kFontSize = 13;

// Operation and detail pages.
inline constexpr const char *kWhite = "kMain_white";
inline constexpr const char *kBlack = "kMain_black";
inline constexpr const char *kGrey = "kMain_four";
inline constexpr const char *kAccent = "kMain_one";
inline constexpr const char *kGreyFill = "kAssist_sex";
inline constexpr const char *kLine = "kAssist_seven";

// Fills a view's background with one colour.
inline void paint(QWidget *view, const QColor &colour)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}
inline QFont font(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::System, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}

inline constexpr int kMargin = 15;
inline constexpr int kBarHeightWithSafeArea = 94;
inline constexpr double kSpacerHeight = 15;
inline constexpr double kNoneHeight = 0.01;

// Toasts.
inline constexpr int kToastType = 2;
inline constexpr double kToastSeconds = 2.0;
} // namespace ECRightsStyle
