#pragma once
// Metrics and colours of the guide-task customer pages: the customer row, its button and the
// related-task lines. Theme colours by id, hex colours without the mark. GUI thread.

#include "ECCustomerStyle.h"
#include <QColor>

namespace ECGuideTaskCustomerStyle {
using namespace ECCustomerStyle;
inline constexpr const char *kGreyButton = "CACCD1";
inline constexpr const char *kTitleColor = "333333";
inline constexpr const char *kSubtitleColor = "999999";
inline constexpr double kRelatedLeft = 50;
inline constexpr double kRelatedRight = 15;
inline constexpr double kRelatedHeight = 18;
inline constexpr double kRelatedGap = 5;
inline constexpr double kRelatedTop = 62;
inline constexpr double kMoreWidth = 60;

// A colour named either way the records name it: a theme id ("kMain_one") or hex text.
inline QColor colorOf(const QString &name)
{
    const QByteArray text = name.toLatin1();
    return name.startsWith(QLatin1Char('k')) ? theme(text.constData()) : hex(text.constData());
}
inline constexpr QColor kListPopMask(0, 0, 0, 153);
inline constexpr const char *kListLineColor = "EEEEEE";
} // namespace ECGuideTaskCustomerStyle
