#pragma once
// Metrics and theme-colour ids of the base pages, cells and table. Colours are resolved by id
// through an installed resolver, else the loaded colour map; while neither knows the id (a
// test without the map) a colour of the application palette stands in.

#include <QColor>
#include <QString>
#include <functional>

namespace QNBaseStyle {
inline constexpr const char *kPageBackgroundColorId = "kAssist_sex";
inline constexpr const char *kSeparatorColorId = "kAssist_seven";
inline constexpr const char *kEmptyTextColorId = "kMain_four";
// Fixed colours (hex, as UIColor_PZ::shex reads them; style sheets prefix the '#').
inline constexpr const char *kBrandHex = "1D72FF";        // the colour map's kMain_one
inline constexpr const char *kPopTitleHex = "111111";     // titles of pop-up cards
inline constexpr const char *kPopBodyHex = "757575";      // body text of pop-up cards
inline constexpr const char *kGroupSpacerHex = "F7F7FA";  // the colour map's kAssist_eight
inline constexpr const char *kSelectedRowHex = "D9D9D9";  // a touched row with a grey selection
// A table's scroll indicator: opaque, the grey a phone's dark indicator shows over white.
inline constexpr const char *kScrollIndicatorHex = "A6A6A6";

inline constexpr int kPhoneWidth = 375;         // width of the phone-sized window
inline constexpr double kDefaultRowHeight = 44; // table rows nobody measured
inline constexpr double kGeneralRowHeight = 50; // paged-list rows without a template cell
inline constexpr int kSeparatorInsetLeft = 15;
inline constexpr int kSeparatorInsetRight = 15;
inline constexpr double kTableHeaderHeight = 0.1;
inline constexpr double kTableFooterHeightSafeArea = 34;
inline constexpr double kTableFooterHeight = 0.1;
inline constexpr int kRefreshHeaderHeight = 54;
inline constexpr int kRefreshFooterHeight = 44;
inline constexpr int kEmptyTextPixelSize = 15;
inline constexpr int kEmptyScrollBackMs = 500;
// The scroll indicator's bar inside the table's scroll-bar strip, in pixels.
inline constexpr int kScrollIndicatorWidth = 3;
inline constexpr int kScrollIndicatorMargin = 3;
inline constexpr int kScrollIndicatorMinLength = 36;

using ColorResolver = std::function<QColor(const QString &id)>;
void setColorResolver(ColorResolver resolver);
QColor color(const char *id);
inline constexpr const char *kClosedNoticeTextColor = "757575";
inline constexpr QColor closedNoticeDimColor(int alpha) { return QColor(0, 0, 0, alpha); }
} // namespace QNBaseStyle
