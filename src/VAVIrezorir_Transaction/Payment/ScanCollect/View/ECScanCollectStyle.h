#pragma once
// Colours and metrics of the scan-to-collect page. Hex colours without the mark; theme colours
// by their colour-map id.

#include "PZThemeManager.h"
#include "QNHexColor.h"

#include <QColor>
#include <QFont>

namespace ECScanCollectStyle {
inline QColor hex(const char *text)
{
    return QNHexColor::colorWithHexString(QString::fromLatin1(text)).value_or(QColor(Qt::black));
}
inline QColor theme(const char *id) { return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)); }
inline QFont font(int pixels)
{
    QFont f;
    f.setPixelSize(pixels);
    return f;
}

inline constexpr const char *kEntryBarHex = "525150";
inline constexpr const char *kWhiteHex = "FFFFFF";
inline constexpr const char *kCashTitleHex = "191919";
inline constexpr double kEntrySideInset = 37.5;
inline constexpr int kEntryHeight = 40;
inline constexpr int kEntryGapAboveFrame = 26;
inline constexpr int kEntryRadius = 4;
inline constexpr int kCollectButtonWidth = 40;
inline constexpr int kAmountTitleGap = 68;
inline constexpr int kCashBarHeight = 60;
inline constexpr int kCashBarNotch = 34;
} // namespace ECScanCollectStyle
